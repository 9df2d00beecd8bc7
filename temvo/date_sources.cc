/*
 * Turns command-line arguments, console answers or a clock time into a date and hour, or into the
 * error that says why there is none. The command line is joined into one text, cut into digit runs
 * and judged value by value; the prompts ask for the same four values and repeat until each fits.
 * All three paths check their ranges before the unchecked narrowing casts that build the result.
 * Nothing is kept between calls except what the console itself holds.
 */
#include "temvo/date_sources.h"

#include <algorithm>
#include <ctime>

#include "console/platform.h"
#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/numbers/number_text.h"

namespace stardate::temvo {

namespace {

constexpr size_t TextLimit = 255;

// The subtraction cannot wrap as long as text is never longer than TextLimit, which holds when it
// starts empty and grows only through here. A piece longer than the room left is cut, not refused.
void AppendLimited(std::string& text, std::string_view piece) {
  const size_t room = TextLimit - text.size();
  text.append(piece.substr(0, room));
}

DateSourceResult Failure(DateSourceError error) { return {{}, 0, error}; }

// The sources hold the day, the month and the year to their ranges (the
// clock's are so by nature), so all three fit a DateRecord.
DateRecord Date(int32_t day, int32_t month, int64_t year) {
  return {static_cast<DayOfMonth>(day), MonthFromNumber(month), static_cast<Year>(year)};
}

bool InRange(const NumberReading<int32_t>& reading, const ValueRange& range) {
  return reading.ok() && reading.value >= range.low && reading.value <= range.high;
}

}  // namespace

std::string JoinArguments(Arguments arguments) {
  std::string text;
  text.reserve(TextLimit);
  for (const std::string_view argument : arguments) {
    if (text.size() == TextLimit) break;  // nothing more fits
    AppendLimited(text, " ");
    AppendLimited(text, argument);
  }
  // NextDigitRun counts a run only once a character follows it, so without this blank a final "13"
  // would not be found.
  AppendLimited(text, " ");
  return text;
}

std::optional<std::string_view> NextDigitRun(std::string_view text, size_t& position) {
  // Positions are 1-based: text[position - 1] is the character at position.
  do {
    // Stepping before looking makes position 0 start at the first character, and a later call skip
    // the separator that ended the previous run.
    if (++position > text.size()) return std::nullopt;
  } while (!IsDecimalDigit(text[position - 1]));
  const size_t first = position;
  do {
    if (++position > text.size()) return std::nullopt;
  } while (IsDecimalDigit(text[position - 1]));
  return text.substr(first - 1, position - first);
}

DateSourceResult ReadCommandLineDate(Arguments arguments) {
  const std::string text = JoinArguments(arguments);
  size_t position = 0;
  // The runs are views into text, which must stay alive and unchanged until the last one is read.
  std::string_view runs[4];
  for (auto& run : runs) {
    const auto next = NextDigitRun(text, position);
    if (!next) return Failure(DateSourceError::TooFewNumbers);
    run = *next;
  }
  const auto month = ReadWholeNumber(runs[0]);
  if (!InRange(month, MonthRange)) return Failure(DateSourceError::BadMonth);
  const auto day = ReadWholeNumber(runs[1]);
  if (!InRange(day, DayRange)) return Failure(DateSourceError::BadDay);
  const auto year = ReadWholeNumber(runs[2]);
  if (!year.ok()) return Failure(DateSourceError::BadYear);
  const int fullYear = TypedYear(year.value);
  if (fullYear < 0) return Failure(DateSourceError::BadYear);
  // Read as a real number, so that a run of any length reads (and is out
  // of range) rather than failing as too large for 32 bits.
  const auto hour = ReadRealNumber(runs[3]);
  if (!hour.ok() || hour.value < HourRange.low || hour.value > HourRange.high) {
    return Failure(DateSourceError::BadHour);
  }
  return {Date(day.value, month.value, fullYear), static_cast<HourOfDay>(hour.value),
          DateSourceError::None};
}

std::optional<int32_t> AskNumber(Console& console, std::string_view noun, uint16_t low,
                                 uint16_t high) {
  for (;;) {
    Write(console, "Please specify ");
    Write(console, noun);
    Write(console, ", in the range ");
    Write(console, WholeNumberText(low));
    Write(console, " to ");
    Write(console, WholeNumberText(high));
    Write(console, ": ");
    // Flushing before the test lets a failed write show up before the call waits for input.
    Flush(console);
    if (console.writeError != 0) return std::nullopt;
    const auto line = ReadLine(console, TextLimit);
    if (!line) return std::nullopt;
    const auto answer = ReadWholeNumber(*line);
    if (InRange(answer, {noun, low, high})) return answer.value;
  }
}

DateSourceResult ReadPromptedDate(Console& console) {
  WriteLine(console);
  const ValueRange* const Questions[] = {&MonthRange, &DayRange, &YearRange, &HourRange};
  int32_t answers[4];
  for (int i = 0; i < 4; ++i) {
    const ValueRange& question = *Questions[i];
    const auto answer = AskNumber(console, question.noun, question.low, question.high);
    // AskNumber gives nullopt for both failures, so writeError is what tells a failed write from
    // ended input.
    if (!answer && console.writeError != 0) return Failure(DateSourceError::OutputFailed);
    if (!answer) {
      WriteLine(console);  // ends the pending prompt line
      return Failure(DateSourceError::InputEnded);
    }
    answers[i] = *answer;
  }
  // Answers are in the order asked, month first, while Date takes the day first.
  return {Date(answers[1], answers[0], answers[2]), static_cast<HourOfDay>(answers[3]),
          DateSourceError::None};
}

DateSourceResult ReadClockDate(int64_t now) {
  struct tm local {};
  if (!LocalTime(now, local)) return Failure(DateSourceError::ClockUnusable);
  // Widening before adding 1900 keeps a tm_year near the top of int from overflowing.
  const int64_t year = int64_t{local.tm_year} + 1900;
  if (!InYearRange(year)) return Failure(DateSourceError::ClockUnusable);
  return {Date(local.tm_mday, local.tm_mon + 1, year), static_cast<HourOfDay>(local.tm_hour),
          DateSourceError::None};
}

}  // namespace stardate::temvo

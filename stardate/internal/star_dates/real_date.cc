#include "stardate/internal/star_dates/real_date.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "stardate/internal/numbers/number_text.h"
#include "stardate/internal/star_dates/exact_arithmetic.h"
#include "stardate/internal/star_dates/month_split.h"
#include "stardate/internal/star_dates/year_part.h"

namespace stardate {

RealDate ToRealDate(Year year, double yearPart) {
  const MonthEnds& ends = BuildMonthEnds(year);
  const double hoursIntoYear = HoursOfYearPart(yearPart, ends[December]);
  const MonthStart month = FindMonth(ends, hoursIntoYear);
  const MonthSplit split = SplitMonth(month, hoursIntoYear);
  const double wholeHour = std::trunc(split.hourOfDay);
  const double minuteFraction = split.hourOfDay - wholeHour;
  return {year, month.month, split.day, static_cast<HourOfDay>(wholeHour),
          static_cast<MinuteOfHour>(std::nearbyint(minuteFraction * MinutesPerHour))};
}

std::string RealDateSentence(const RealDate& date) {
  char sentence[LongestRealDateSentence];
  return {sentence, WriteRealDateSentence(sentence, date)};
}

char* WriteRealDateSentence(char* at, const RealDate& date) {
  return WriteRealDateSentence(at, date.year, date.month, date.day, date.hour, date.minutes);
}

namespace {

// MonthNameLengths holds the length of each month's name, counted by the compiler.
constexpr std::array<uint8_t, 12> MonthNameLengths = [] {
  std::array<uint8_t, 12> lengths{};
  for (size_t m = January; m <= December; ++m) {
    lengths[m] = static_cast<uint8_t>(MonthName(static_cast<MonthOfYear>(m)).size());
  }
  return lengths;
}();

// Put copies a fixed piece of the sentence as a whole.
template <size_t Size>
char* Put(char* at, const char (&piece)[Size]) {
  std::copy_n(piece, Size - 1, at);
  return at + (Size - 1);
}

// PutSmall writes a day or an hour: one or two digits, as WriteWholeNumberText writes them.
char* PutSmall(char* at, int n) {
  if (n < 0 || n > 99) return WriteWholeNumberText(at, n);
  const auto u = static_cast<unsigned>(n);
  if (u >= 10) *at++ = static_cast<char>('0' + u / 10);
  *at = static_cast<char>('0' + u % 10);
  return at + 1;
}

}  // namespace

char* WriteRealDateSentence(char* at, int64_t year, MonthOfYear month, int day, int hour,
                            int minutes) {
  // Copies the whole row of the name at once: every sentence is longer than it.
  std::copy_n(MonthNameRows[static_cast<size_t>(month)], LongestMonthName, at);
  at += MonthNameLengths[static_cast<size_t>(month)];
  at = Put(at, " ");
  at = PutSmall(at, day);
  at = Put(at, ", ");
  at = WriteWholeNumberText(at, year);
  at = Put(at, ", at ");
  at = PutSmall(at, hour);
  at = Put(at, ":");
  if (minutes >= 0 && minutes < 100) {
    const auto m = static_cast<unsigned>(minutes);
    at[0] = static_cast<char>('0' + m / 10);
    at[1] = static_cast<char>('0' + m % 10);
    at += 2;
  } else {
    at = WriteTwoDigitText(at, static_cast<uint16_t>(minutes));
  }
  return Put(at, " o'clock.");
}

}  // namespace stardate

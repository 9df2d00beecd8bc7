// Gives temvo its date and hour from the command line, four prompts or the
// clock. A source that cannot give one says why as a DateSourceError; what
// temvo then prints is temvo's own (temvo/temvo.h).
#ifndef TEMVO_DATE_SOURCES_H_
#define TEMVO_DATE_SOURCES_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/arguments.h"
#include "console/console.h"
#include "stardate/internal/calendar/calendar.h"
#include "stardate/stardate.h"

namespace stardate::temvo {

// A DateSourceError says why a date source gave no date. Each input error's number is also the
// exit status that ends the run. OutputFailed is no input error: the
// prompts could not be written, so the run ends at once, without the usage,
// and FinishRun reports the write error.
enum class DateSourceError : uint8_t {
  None = 0,
  OutputFailed = 1,
  TooFewNumbers = 2,
  // These are the values the library refuses too, with its numbers.
  BadMonth = static_cast<uint8_t>(Status::BadMonth),
  BadDay = static_cast<uint8_t>(Status::BadDay),
  BadYear = static_cast<uint8_t>(Status::BadYear),
  BadHour = static_cast<uint8_t>(Status::BadHour),
  InputEnded = 7,
  ClockUnusable = 8,
};

// What a date source gives: a date and an hour, or, when `error` is not
// None, why not. The month typed as 1..12 is already a MonthOfYear.
struct DateSourceResult {
  DateRecord date;
  HourOfDay hour;
  DateSourceError error;
};

// A ValueRange is a value temvo reads, as its prompt names it, and the range both the
// command line and the prompts hold it to.
struct ValueRange {
  std::string_view noun;
  uint16_t low;
  uint16_t high;
};
inline constexpr ValueRange MonthRange{"a month", FirstMonthNumber, LastMonthNumber};
inline constexpr ValueRange DayRange{"a date", FirstDayOfMonth, LastDayOfMonth};
// A prompt takes no two-digit year; the command line reads 0..99 as
// 2000..2079 and 1980..1999 (TwoDigitYearWindows, stardate/internal/calendar/calendar.h)
// before it holds a year to this range.
inline constexpr ValueRange YearRange{"a year", FirstTypedYear, LastTypedYear};
inline constexpr ValueRange HourRange{"an hour", FirstHourOfDay, LastHourOfDay};

// JoinArguments joins the arguments as a blank, then each argument followed by a blank:
// {"4-11-1996", "13"} gives " 4-11-1996 13 ". Surprise: the text stops at 255 characters, so a long
// command line can lose its final blank and its last digits.
std::string JoinArguments(Arguments arguments);

// NextDigitRun gives the next run of decimal digits in text after the 1-based `position`, which
// is left on the character after the run. Any other character separates
// runs, a minus sign included. nullopt when the text ends before a run has
// ended, which a text that ends in a blank only does when no run is left.
//   text " 4-11 ", position 0 -> "4", position 3; then "11", position 6
std::optional<std::string_view> NextDigitRun(std::string_view text, size_t& position);

// Four digit runs of the joined arguments, judged in order as month
// (MonthRange), day (DayRange, not checked against the month), year and
// hour (HourRange). A year of 0..79 means 2000..2079, 80..99 means
// 1980..1999 (TwoDigitYearWindows), and any other must lie in YearRange,
// 1583..9999:
// "1-1-0079 5" is 2079, "1-1-100 5" is error 5.
// All four runs are found before any is judged: "13-1-1996" is error 2.
DateSourceResult ReadCommandLineDate(Arguments arguments);

// Writes "Please specify <noun>, in the range <low> to <high>: " and reads
// a line, of which 255 characters count, until it holds a whole number
// within low..high; a refused
// answer simply draws the prompt again. "  12", "+7" and "$C" are 12, 7 and
// 12; "12 " and "" are refused. nullopt when the input ends first, or when
// the prompt cannot be written (console.writeError is then set): endless
// input into a full or closed output must not keep the run asking.
//   AskNumber(console, "an hour", 0, 23) asks
//   "Please specify an hour, in the range 0 to 23: "
std::optional<int32_t> AskNumber(Console& console, std::string_view noun, uint16_t low,
                                 uint16_t high);

// ReadPromptedDate writes a blank line, then the month, day, year and hour prompts, each held to
// its range (no two-digit years here). When the input ends before all four are answered,
// the pending prompt line is ended and the result is error 7; when a prompt
// cannot be written, the result is OutputFailed.
DateSourceResult ReadPromptedDate(Console& console);

// ReadClockDate gives the local date and hour of the time `now`, as TZ sets the time zone;
// minutes and seconds are dropped. The caller reads the system clock.
//   now 0 under TZ=UTC -> 1-1-1970, hour 0
// Error 8 when the C library cannot give the local date (a year beyond an
// int), even where it leaves a date in `struct tm`, or when its year lies
// outside -32768..32767, the years a date holds. Any year that fits is taken
// as it is, 1583..9999 or not.
DateSourceResult ReadClockDate(int64_t now);

}  // namespace stardate::temvo

#endif  // TEMVO_DATE_SOURCES_H_

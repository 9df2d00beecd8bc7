/*
 * Turns one set of arguments into a banner followed by a usage block, a report or an error. The
 * first argument picks where the date comes from, and the three sources return the same
 * DateSourceResult, so what follows the choice is common to them. A source that fails ends the run
 * before any report line is written.
 */
#include "temvo/temvo.h"

#include <ctime>
#include <string_view>

#include "console/banner.h"
#include "stardate/internal/numbers/number_text.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate::temvo {

namespace {

int64_t SystemClock() { return static_cast<int64_t>(std::time(nullptr)); }

// None and OutputFailed have no case of their own; RunTemvo returns without coming here for
// either.
std::string_view ErrorMessage(DateSourceError error) {
  switch (error) {
    case DateSourceError::TooFewNumbers:
      return "Couldn't find sufficient numbers on the command line.";
    // The library refuses the same values with the same words.
    case DateSourceError::BadMonth:
      return StatusMessage(Status::BadMonth);
    case DateSourceError::BadDay:
      return StatusMessage(Status::BadDay);
    case DateSourceError::BadYear:
      return StatusMessage(Status::BadYear);
    case DateSourceError::BadHour:
      return StatusMessage(Status::BadHour);
    case DateSourceError::InputEnded:
      return "Input ended before a valid answer was given.";
    case DateSourceError::ClockUnusable:
      return "The system clock does not give a usable date.";
    default:
      return UnanticipatedError;
  }
}

}  // namespace

Mode ModeOf(std::string_view firstArgument) {
  if (firstArgument == "p") return Mode::Prompts;
  if (firstArgument == "c") return Mode::Clock;
  return Mode::CommandLine;
}

void WriteUsage(Console& console) {
  WriteLine(console);
  WriteLine(console, "  Usage :  TEMVO mm-dd-yyyy hour");
  WriteLine(console, "   or   :  TEMVO c  <- Current date will be converted");
  WriteLine(console, "   or   :  TEMVO p  <- Prompt for a date to be converted");
  WriteLine(console);
}

// The enumerator's value is both the number printed and the exit status, so renumbering
// DateSourceError changes what scripts see: hour 24 ends with 6.
int ErrorExit(Console& console, DateSourceError error) {
  return UsageAndErrorLine(console, WriteUsage, static_cast<uint8_t>(error), ErrorMessage(error));
}

int RunTemvo(Arguments arguments, Console& console) {
  return RunTemvo(arguments, console, SystemClock);
}

int RunTemvo(Arguments arguments, Console& console, ReadClock readClock) {
  WriteBanner(console, "TEMVO", "real date to star date");
  if (arguments.empty()) {
    WriteUsage(console);
    return 0;
  }

  const Mode mode = ModeOf(arguments[0]);
  // Only the chosen branch is evaluated, which keeps readClock uncalled outside clock mode. The
  // prompts and the clock are not given the arguments, so words after "p" or "c" have no effect.
  const DateSourceResult source = mode == Mode::Prompts ? ReadPromptedDate(console)
                                  : mode == Mode::Clock ? ReadClockDate(readClock())
                                                        : ReadCommandLineDate(arguments);
  // Must precede the general test, which would take this for an input error and write the usage to
  // an output that has already failed.
  if (source.error == DateSourceError::OutputFailed) return 1;
  if (source.error != DateSourceError::None) return ErrorExit(console, source.error);

  const DateRecord& date = source.date;
  // For 4-11-1996 at 13 the day of the year is 102, so (101 * 24 + 13) * (1000 / 8784) gives
  // 277.436, shown as the 277.44 in -327,277.44.
  const double yearPart = YearPart(date, source.hour);

  WriteLine(console);
  Write(console, "Real date = ");
  Write(console, WholeNumberText(MonthNumber(date.month)));
  Write(console, "-");
  Write(console, WholeNumberText(date.day));
  Write(console, "-");
  Write(console, WholeNumberText(date.year));
  Write(console, " ");
  Write(console, WholeNumberText(source.hour));
  WriteLine(console, ":00");
  WriteLine(console);
  Write(console, "Star date = ");
  WriteLine(console, StarDateText(date.year, yearPart));
  WriteLine(console);
  return 0;
}

}  // namespace stardate::temvo

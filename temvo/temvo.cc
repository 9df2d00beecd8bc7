#include "temvo/temvo.h"

#include <string_view>

#include "common/number_text.h"
#include "common/star_date_text.h"
#include "temvo/date_sources.h"
#include "temvo/star_date.h"

namespace {

time_t SystemClock() { return std::time(nullptr); }

}  // namespace

int RunTemvo(std::span<const char* const> arguments, Console& console) {
  return RunTemvo(arguments, console, SystemClock);
}

int RunTemvo(std::span<const char* const> arguments, Console& console, ReadClock readClock) {
  WriteLine(console, "TEMVO v1.00 - Free DOS tool: real date to star date convertor.");
  WriteLine(console, "Released 2026-12-22 by the TEMVO and KALUP developers; free to use and share.");
  if (arguments.empty()) return ErrorExit(console, kUsageOnly);

  const std::string_view mode = arguments[0];
  const DateSourceResult source = mode == "p"   ? ReadPromptedDate(console)
                                  : mode == "c" ? ReadClockDate(readClock())
                                                : ReadCommandLineDate(arguments);
  if (source.error == kOutputFailed) return kOutputFailed;
  if (source.error != 0) return ErrorExit(console, source.error);

  const DateRecord& date = source.date;
  const double yearPart = YearPart(date, source.hour);

  WriteLine(console);
  Write(console, "Real date = ");
  Write(console, WholeNumberText(MonthNumber(date.month)));
  Write(console, "-");
  Write(console, WholeNumberText(date.day));
  Write(console, "-");
  Write(console, WholeNumberText(date.year));
  Write(console, " ");
  Write(console, FixedPointText(source.hour, 0));
  WriteLine(console, ":00");
  WriteLine(console);
  Write(console, "Star date = ");
  WriteLine(console, StarDateText(date.year, yearPart));
  WriteLine(console);
  return 0;
}

#include "kalup/kalup.h"

#include "common/number_text.h"
#include "kalup/real_date.h"

int UsageExit(Console& console, uint8_t number) {
  WriteLine(console);
  WriteLine(console, "  Usage :  KALUP star date");
  WriteLine(console);
  WriteLine(console, "Example :  KALUP 41153.7");
  WriteLine(console);
  if (number > 0) {
    WriteErrorLine(console, number, number == kNotAStarDate ? "Star date is not a valid number."
                                                            : "Unanticipated error of unknown type.");
  }
  return number;
}

int RunKalup(std::span<const char* const> arguments, Console& console) {
  WriteLine(console, "KALUP v1.00 - Free DOS tool: star date to real date convertor.");
  WriteLine(console, "Released 2026-12-22 by the TEMVO and KALUP developers; free to use and share.");
  if (arguments.empty()) return UsageExit(console, 0);

  const auto star = ReadStarDate(arguments[0]);
  if (!star) return UsageExit(console, kNotAStarDate);
  if (!InDateRange(*star)) {
    WriteErrorLine(console, kStarDateOutOfRange, "Star date out of range.");
    return kStarDateOutOfRange;
  }
  const RealDate date = ToRealDate(static_cast<int16_t>(star->year), star->yearPart);

  WriteLine(console);
  Write(console, "Star date ");
  Write(console, arguments[0]);
  Write(console, " is ");
  // The echo goes out on its own before the date: should the rest not be
  // written, what was asked about is still on the screen, and a terminal
  // shows the start of the sentence at once.
  Flush(console);
  Write(console, date.monthText);
  Write(console, " ");
  Write(console, FixedPointText(date.day, 0));
  Write(console, ", ");
  Write(console, WholeNumberText(date.year));
  Write(console, ", at ");
  Write(console, WholeNumberText(date.hour));
  Write(console, ":");
  Write(console, TwoDigitText(static_cast<uint16_t>(date.minutes)));
  WriteLine(console, " o'clock.");
  return 0;
}

#include "kalup/kalup.h"

#include "console/banner.h"
#include "stardate/internal/numbers/number_text.h"
#include "stardate/internal/star_dates/real_date.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate::kalup {

namespace {

std::string_view ErrorMessage(KalupError error) {
  switch (error) {
    case KalupError::NotAStarDate:
      return StatusMessage(Status::NotAStarDate);
    case KalupError::StarDateOutOfRange:
      return StatusMessage(Status::OutOfRange);
    default:
      return UnanticipatedError;
  }
}

}  // namespace

void WriteUsage(Console& console) {
  WriteLine(console);
  WriteLine(console, "  Usage :  KALUP star date");
  WriteLine(console);
  WriteLine(console, "Example :  KALUP 41153.7");
  WriteLine(console);
}

int UsageExit(Console& console, KalupError error) {
  return UsageAndErrorLine(console, WriteUsage, static_cast<uint8_t>(error), ErrorMessage(error));
}

int RunKalup(Arguments arguments, Console& console) {
  WriteBanner(console, "KALUP", "star date to real date");
  if (arguments.empty()) {
    WriteUsage(console);
    return 0;
  }

  const auto star = ReadStarDate(arguments[0]);
  if (!star) return UsageExit(console, KalupError::NotAStarDate);
  if (!InDateRange(*star)) {
    // Out of range is no misuse: the error line alone follows the banner.
    constexpr auto error = KalupError::StarDateOutOfRange;
    WriteErrorLine(console, static_cast<uint8_t>(error), ErrorMessage(error));
    return static_cast<uint8_t>(error);
  }
  const RealDate date = ToRealDate(static_cast<Year>(star->year), star->yearPart);

  WriteLine(console);
  Write(console, "Star date ");
  Write(console, arguments[0]);
  Write(console, " is ");
  // The echo goes out on its own before the date: should the rest not be
  // written, what was asked about is still on the screen, and a terminal
  // shows the start of the sentence at once.
  Flush(console);
  WriteLine(console, RealDateSentence(date));
  return 0;
}

}  // namespace stardate::kalup

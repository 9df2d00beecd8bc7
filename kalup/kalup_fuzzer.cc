// Fuzzes a whole kalup run on one argument (the bytes up to the first NUL,
// as a command line can carry no NUL). Every run must end with a documented
// status and output of the documented shape; a sentence's fields must lie in
// their ranges and name the instant of the star date, computed here apart.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "common/number_reading.h"
#include "kalup/kalup.h"
#include "testing/expected_texts.h"
#include "testing/fuzz_check.h"
#include "testing/in_process_runs.h"

namespace stardate::kalup {

namespace {

namespace chr = std::chrono;

const std::string& Banner = expected::KalupBanner;
const std::string NotANumber = expected::KalupUsage + expected::KalupNotANumberLine;
const std::string& OutOfRange = expected::KalupOutOfRangeLine;

void CheckSentence(const std::string& argument, std::string_view rest, const std::string& out) {
  const std::string head = "\nStar date " + argument + " is ";
  CheckInvariant(rest.starts_with(head), "the argument echoed whole", out);
  rest.remove_prefix(head.size());
  const std::string sentence(rest);
  char month[16] = {};
  int day = 0, year = 0, hour = 0, consumed = 0;
  char minutes[3] = {};
  const int fields = std::sscanf(sentence.c_str(), "%15[A-Za-z] %d, %d, at %d:%2[0-9] o'clock.\n%n",
                                 month, &day, &year, &hour, minutes, &consumed);
  CheckInvariant(fields == 5 && static_cast<size_t>(consumed) == sentence.size(),
                 "a sentence's shape", out);
  unsigned m = 0;
  while (m < 12 && MonthName(static_cast<MonthOfYear>(m)) != month) ++m;
  CheckInvariant(m < 12, "a month name", out);
  const int minute = std::atoi(minutes);
  CheckInvariant(std::strlen(minutes) == 2 && minute >= 0 && minute <= 60, "minutes 00..60", out);
  CheckInvariant(hour >= 0 && hour <= 23, "hour 0..23", out);
  CheckInvariant(year >= -32768 && year <= 32767, "a 16-bit year", out);
  const auto last = static_cast<int>(static_cast<unsigned>(
      chr::year_month_day_last(chr::year{year}, chr::month_day_last(chr::month{m + 1})).day()));
  CheckInvariant(day >= 1 && day <= last + 1, "a day of the month, or one past on a month mark",
                 out);
  CheckInvariant(day <= last || (hour == 0 && minute == 0), "one past the month only at 0:00", out);

  // The instant named against one computed here: the year rounded down and
  // the hours of that year's length, in long double and std::chrono.
  const auto value = ReadRealNumber(argument);
  if (!value.ok()) return;  // temvo's printed form; its shape is checked above
  const long double s = value.value;
  const long double years = std::floor(s / 1000);
  const int y = 2323 + static_cast<int>(years);
  const long double hoursInYear = chr::year{y}.is_leap() ? 8784 : 8760;
  const long double minutesIn = (s - years * 1000) * hoursInYear * 60 / 1000;
  const chr::sys_days named = chr::year{year} / chr::month{m + 1} / chr::day{1};
  const long double namedMinutes =
      (named - chr::sys_days(chr::year{y} / chr::January / 1)).count() * 1440.0L +
      (day - 1) * 1440.0L + hour * 60 + minute;
  CheckInvariant(std::fabs(namedMinutes - minutesIn) <= 0.5L + 1e-6L * (1 + std::fabs(minutesIn)),
                 "the sentence names the star date's instant", out);
}

}  // namespace

}  // namespace stardate::kalup

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;         // NOLINT(google-build-using-namespace)
  using namespace stardate::kalup;  // NOLINT(google-build-using-namespace)
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string argument(bytes.substr(0, bytes.find('\0')));
  const FlowOutcome run = RunFlow(RunKalup, {argument});
  const std::string& out = run.output;
  CheckInvariant(out.starts_with(Banner), "the banner comes first", out);
  const std::string_view rest = std::string_view(out).substr(Banner.size());
  switch (run.status) {
    case 0:
      CheckSentence(argument, rest, out);
      break;
    case 2:
      CheckInvariant(rest == NotANumber, "the usage and error 2", out);
      break;
    case 207:
      CheckInvariant(rest == OutOfRange, "error 207", out);
      break;
    default:
      CheckInvariant(false, "a documented status", out);
  }
  return 0;
}

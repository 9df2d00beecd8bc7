// Fuzzes whole kalup runs on one argument (all the bytes, a NUL being a
// character like any other) against a reading of the argument written
// here: the number grammar's model (testing/number_grammar.h, strtod with
// the grammar's limits) or temvo's printed form, parsed apart. It predicts
// the status, 0, 2 or 207, and the output of a refusal byte for byte; a
// sentence must name the star date's instant, computed with std::chrono,
// within half a minute and a margin that does not grow with the day of the
// year.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/in_memory_run.h"
#include "kalup/kalup.h"
#include "stardate/internal/calendar/calendar.h"
#include "testing/expected_texts.h"
#include "testing/fuzz_check.h"
#include "testing/number_grammar.h"

namespace stardate::kalup {

namespace {

namespace chr = std::chrono;

constexpr long double Epoch = 2323;
constexpr long double FirstYear = -32768, LastYear = 32767;

// A Star is a star date as a year and the thousandths of it, from either form.
struct Star {
  long double year;  // whole, perhaps far outside every date
  long double part;  // 0 <= part < 1000
  bool nearEdge;     // so near a year's start that rounding may give either year
};

// temvo's form: blanks, sign?, digit+ "," digit{3} "." digit+.
std::optional<Star> PrintedForm(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const auto digits = [&](size_t at) {
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end - at;
  };
  const size_t years = digits(i);
  if (years == 0 || i + years >= text.size() || text[i + years] != ',') return std::nullopt;
  const std::string count(text.substr(i, years));
  i += years + 1;
  if (digits(i) != 3 || i + 3 >= text.size() || text[i + 3] != '.') return std::nullopt;
  const size_t fraction = digits(i + 4);
  if (fraction == 0 || i + 4 + fraction != text.size()) return std::nullopt;
  const std::string part(text.substr(i));
  const long double n = std::strtold(count.c_str(), nullptr);  // inf for a huge count
  Star star{Epoch + (negative ? -n : n), std::strtold(part.c_str(), nullptr), false};
  if (static_cast<double>(star.part) >= 1000) star = {star.year + 1, 0, true};  // 999.99999...
  return star;
}

std::optional<Star> Number(std::string_view text) {
  double value = 0;
  if (!model::RealNumber(text, value).accepted) return std::nullopt;
  const long double s = value;
  const long double years = std::floor(s / 1000);
  const long double part = s - years * 1000;
  // Within a few units of the double's last place of a year's start, the
  // split in doubles may fall on either side ("-1e-14" is 2323's first
  // instant).
  const long double edge = 1e-9L * (1 + std::fabs(s));
  const bool nearEdge = part < edge || 1000 - part < edge;
  return Star{Epoch + years, part, nearEdge};
}

bool InRange(long double year) { return year >= FirstYear && year <= LastYear; }

// NamedMinutes gives the minutes from the start of `year` to the instant a sentence names.
std::optional<long double> NamedMinutes(std::string_view sentence, int& year) {
  const std::string text(sentence);
  char month[16] = {};
  int day = 0, hour = 0, minute = 0, consumed = 0;
  char minutes[3] = {};
  if (std::sscanf(text.c_str(), "%15[A-Za-z] %d, %d, at %d:%2[0-9] o'clock.\n%n", month, &day,
                  &year, &hour, minutes, &consumed) != 5 ||
      static_cast<size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  minute = std::atoi(minutes);
  // scanf's blanks match any spacing: the sentence must be exactly these words.
  if (text != std::string(month) + " " + std::to_string(day) + ", " + std::to_string(year) +
                  ", at " + std::to_string(hour) + ":" + minutes + " o'clock.\n") {
    return std::nullopt;
  }
  unsigned m = 0;
  while (m < 12 && MonthName(static_cast<MonthOfYear>(m)) != month) ++m;
  if (m == 12 || minute > 60 || hour < 0 || hour > 23 || day < 1 || day > 32) return std::nullopt;
  const chr::sys_days first = chr::year{year} / chr::January / 1;
  const chr::sys_days monthStart = chr::year{year} / chr::month{m + 1} / 1;
  return ((monthStart - first).count() + day - 1) * 1440.0L + hour * 60 + minute;
}

}  // namespace

}  // namespace stardate::kalup

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;         // NOLINT(google-build-using-namespace)
  using namespace stardate::kalup;  // NOLINT(google-build-using-namespace)
  const std::string_view argument(reinterpret_cast<const char*>(data), size);
  const std::string_view arguments[] = {argument};
  const RunOutcome run = RunInMemory(RunKalup, arguments);
  const std::string& out = run.output;
  CheckInvariant(out.starts_with(expected::KalupBanner), "the banner comes first", out);
  const std::string_view rest = std::string_view(out).substr(expected::KalupBanner.size());

  const std::optional<Star> number = Number(argument);
  const std::optional<Star> star = number ? number : PrintedForm(argument);
  if (!star) {
    CheckInvariant(run.status == 2 && rest == expected::KalupUsage + expected::KalupNotANumberLine,
                   "no star date in either form: the usage and error 2", out);
    return 0;
  }
  // At a year's start the year may be either; otherwise the model's own.
  const bool inRange = InRange(star->year);
  if (!star->nearEdge || inRange == InRange(star->year - 1)) {
    CheckInvariant(run.status == (inRange ? 0 : 207), "0 exactly when the year is a date's", out);
  }
  if (run.status == 207) {
    CheckInvariant(rest == expected::KalupOutOfRangeLine, "error 207 alone", out);
    return 0;
  }
  CheckInvariant(run.status == 0, "a documented status", out);
  const std::string head = "\nStar date " + std::string(argument) + " is ";
  CheckInvariant(rest.starts_with(head), "the argument echoed whole", out);
  int year = 0;
  const auto named = NamedMinutes(rest.substr(head.size()), year);
  CheckInvariant(named.has_value(), "a sentence of a date and a time", out);
  // The instant from the start of the model's year, in minutes; a named
  // date in the next year is the model's year's length on.
  const long double yearLength =
      chr::year{static_cast<int>(star->year)}.is_leap() ? 527040 : 525600;
  const long double exact = star->part * yearLength / 1000;
  long double fromYear = *named;
  if (year == static_cast<int>(star->year) + 1) fromYear += yearLength;
  if (year == static_cast<int>(star->year) - 1) {
    fromYear -= chr::year{year}.is_leap() ? 527040 : 525600;
  }
  CheckInvariant(
      year >= static_cast<int>(star->year) - 1 && year <= static_cast<int>(star->year) + 1,
      "the year of the star date", out);
  CheckInvariant(std::fabs(fromYear - exact) <= 0.5L + 1e-6L,
                 "the sentence names the star date's instant, to the minute", out);
  return 0;
}

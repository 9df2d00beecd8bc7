// Fuzzes a whole temvo run: NUL-separated arguments, then, after a double
// NUL, the standard input for "p". Every run must end with a documented
// status and output of the documented shape, and a report must hold the
// star date of its own real date.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "temvo/temvo.h"
#include "testing/expected_texts.h"
#include "testing/fuzz_check.h"
#include "testing/in_process_runs.h"

namespace stardate::temvo {

namespace {

namespace chr = std::chrono;

const std::string& Banner = expected::TemvoBanner;
const std::string& Usage = expected::TemvoUsage;
const auto& Messages = expected::TemvoMessages;
const auto& Prompts = expected::TemvoPrompts;

// Skips the prompts at the start of `rest`: each of the four in turn, each
// written at least once. Returns how many different prompts were seen.
int SkipPrompts(std::string_view& rest) {
  int seen = 0;
  while (seen < 4 && rest.starts_with(Prompts[seen])) {
    while (rest.starts_with(Prompts[seen])) rest.remove_prefix(Prompts[seen].size());
    ++seen;
  }
  return seen;
}

void CheckReport(std::string_view rest, const std::string& output) {
  int month = 0, day = 0, year = 0, hour = 0, years = 0, consumed = 0;
  char part[16] = {};
  const std::string report(rest);
  const int fields =
      std::sscanf(report.c_str(), "\nReal date = %d-%d-%d %d:00\n\nStar date = %d,%15[0-9.]\n\n%n",
                  &month, &day, &year, &hour, &years, part, &consumed);
  CheckInvariant(fields == 6 && static_cast<size_t>(consumed) == report.size(), "a report's shape",
                 output);
  CheckInvariant(month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 && hour <= 23,
                 "the real date's fields in range", output);
  CheckInvariant(year >= 1583 && year <= 9999, "the year in range", output);
  const std::string partText = part;
  CheckInvariant(partText.size() == 6 && partText[3] == '.', "a year part of six characters",
                 output);
  CheckInvariant(years == year - 2323, "the years since 2323", output);
  // Independently: the hours since 1 January, from std::chrono.
  const chr::sys_days jan1 = chr::year{year} / chr::January / 1;
  const chr::sys_days date = chr::year{year} / chr::month(static_cast<unsigned>(month)) /
                             chr::day(static_cast<unsigned>(day));
  const double hoursInYear = chr::year{year}.is_leap() ? 8784 : 8760;
  const double exact =
      (static_cast<double>((date - jan1).count()) * 24 + hour) * 1000 / hoursInYear;
  CheckInvariant(std::fabs(std::strtod(part, nullptr) - exact) <= 0.005 + 1e-9,
                 "the year part agrees with the hours since 1 January", output);
}

}  // namespace

}  // namespace stardate::temvo

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;         // NOLINT(google-build-using-namespace)
  using namespace stardate::temvo;  // NOLINT(google-build-using-namespace)
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const size_t split = bytes.find(std::string_view("\0\0", 2));
  const std::string_view argumentBytes = bytes.substr(0, split);
  const std::string_view input =
      split == std::string_view::npos ? std::string_view() : bytes.substr(split + 2);
  std::vector<std::string> arguments;
  if (!argumentBytes.empty()) {
    size_t start = 0;
    for (;;) {
      const size_t nul = argumentBytes.find('\0', start);
      arguments.emplace_back(argumentBytes.substr(start, nul - start));
      if (nul == std::string_view::npos) break;
      start = nul + 1;
    }
  }
  const FlowOutcome run = RunFlow(RunTemvo, arguments, input);
  const std::string& out = run.output;
  CheckInvariant(out.starts_with(Banner), "the banner comes first", out);
  std::string_view rest(out);
  rest.remove_prefix(Banner.size());

  const bool prompted = !arguments.empty() && arguments[0] == "p";
  int prompts = 0;
  if (prompted) {
    CheckInvariant(rest.starts_with("\n"), "a blank line before the prompts", out);
    rest.remove_prefix(1);
    prompts = SkipPrompts(rest);
    CheckInvariant(prompts >= 1, "the prompts in order", out);
  }
  if (arguments.empty()) {
    CheckInvariant(run.status == 0 && rest == Usage, "no arguments: the usage and status 0", out);
  } else if (run.status == 0) {
    CheckInvariant(!prompted || prompts == 4, "all four prompts before a report", out);
    CheckReport(rest, out);
  } else {
    CheckInvariant(run.status >= 2 && run.status <= 7, "a documented status", out);
    CheckInvariant((run.status == 7) == prompted, "status 7 exactly when the prompts' input ended",
                   out);
    std::string expected = (prompted ? "\n" : "") + Usage + "\nERROR: (#" +
                           std::to_string(run.status) + ") - " + Messages[run.status] + "\n";
    CheckInvariant(rest == expected, "the usage and the error line", out);
  }
  return 0;
}

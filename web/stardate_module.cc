#include "web/stardate_module.h"

#include <cmath>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "common/in_memory_run.h"
#include "kalup/kalup.h"
#include "temvo/temvo.h"

namespace stardate {

namespace {

// The output of the last run; the page reads it before the next one.
std::string lastOutput;

// The NUL-ended texts, `size` bytes in all, one by one.
std::vector<std::string> Arguments(const char* texts, size_t size) {
  std::vector<std::string> arguments;
  for (size_t i = 0; i < size; i += arguments.back().size() + 1) arguments.emplace_back(texts + i);
  return arguments;
}

int Run(Flow flow, const char* arguments, size_t size, std::string_view input) {
  RunOutcome outcome = RunInMemory(flow, ArgumentPointers(Arguments(arguments, size)), input);
  lastOutput = std::move(outcome.output);
  return outcome.status;
}

int64_t clockTime = 0;
int64_t GivenClock() { return clockTime; }
int RunTemvoAtGivenClock(std::span<const char* const> arguments, Console& console) {
  return temvo::RunTemvo(arguments, console, GivenClock);
}

}  // namespace

}  // namespace stardate

extern "C" {

int stardate_temvo(const char* arguments, size_t size, const char* input, size_t inputSize) {
  return stardate::Run(stardate::temvo::RunTemvo, arguments, size, {input, inputSize});
}

int stardate_kalup(const char* arguments, size_t size) {
  return stardate::Run(stardate::kalup::RunKalup, arguments, size, {});
}

int stardate_temvo_at(double secondsSinceEpoch) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  // A time no time_t holds is no usable clock; the flow says so as error 8.
  const bool fits = std::fabs(secondsSinceEpoch) < 9.2e18;
  clockTime = fits ? static_cast<int64_t>(std::floor(secondsSinceEpoch)) : int64_t{1} << 62;
  static const char ClockMode[] = "c";
  return Run(RunTemvoAtGivenClock, ClockMode, sizeof ClockMode, {});
}

const char* stardate_output() { return stardate::lastOutput.data(); }
size_t stardate_output_size() { return stardate::lastOutput.size(); }
}

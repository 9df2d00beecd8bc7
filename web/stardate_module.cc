#include "web/stardate_module.h"

#include <cmath>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "kalup/kalup.h"
#include "temvo/temvo.h"

namespace stardate {

namespace {

// The output of the last run; the page reads it before the next one.
std::string lastOutput;

// The arguments as a command line hands them over: pointers into the
// NUL-ended texts, which stay in place for the run.
std::vector<const char*> Arguments(const char* texts, size_t size) {
  std::vector<const char*> arguments;
  for (size_t i = 0; i < size; i += std::string_view(texts + i).size() + 1) {
    arguments.push_back(texts + i);
  }
  return arguments;
}

template <typename Run>
int InMemory(std::string_view input, Run run) {
  lastOutput.clear();
  Console console{nullptr, nullptr, 0, &lastOutput, input};
  return run(console);
}

int64_t clockTime = 0;
int64_t GivenClock() { return clockTime; }

}  // namespace

}  // namespace stardate

extern "C" {

int stardate_temvo(const char* arguments, size_t size, const char* input, size_t inputSize) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const auto pointers = Arguments(arguments, size);
  return InMemory({input, inputSize},
                  [&](Console& console) { return temvo::RunTemvo(pointers, console); });
}

int stardate_kalup(const char* arguments, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const auto pointers = Arguments(arguments, size);
  return InMemory({}, [&](Console& console) { return kalup::RunKalup(pointers, console); });
}

int stardate_temvo_at(double secondsSinceEpoch) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  // A time no time_t holds is no usable clock; the flow says so as error 8.
  const bool fits = std::fabs(secondsSinceEpoch) < 9.2e18;
  clockTime = fits ? static_cast<int64_t>(std::floor(secondsSinceEpoch)) : int64_t{1} << 62;
  static const char* const kClockMode[] = {"c"};
  return InMemory({}, [](Console& console) {
    return temvo::RunTemvo(std::span<const char* const>(kClockMode), console, GivenClock);
  });
}

const char* stardate_output() { return stardate::lastOutput.data(); }
size_t stardate_output_size() { return stardate::lastOutput.size(); }
}

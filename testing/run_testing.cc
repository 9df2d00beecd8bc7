/*
 * Runs a program's flow inside the test process and controls the time zone seen there. RunFlow
 * hands the flow its argument pointers and a console tied to the outcome's string, then adds the
 * returned status. ScopedTimeZone changes TZ for the whole process, so nested guards must end in
 * reverse order.
 */
#include "testing/run_testing.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace stardate {

std::vector<const char*> ArgumentPointers(const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) pointers.push_back(argument.c_str());
  return pointers;
}

FlowOutcome RunFlow(Flow flow, const std::vector<std::string>& arguments,
                    std::string_view input) {
  // In memory, a run is cheap enough to repeat many thousand times, and the
  // same on every platform.
  FlowOutcome outcome{{}, 0};
  Console console{nullptr, nullptr, 0, &outcome.output, input};
  const auto pointers = ArgumentPointers(arguments);
  outcome.status = flow(pointers, console);
  return outcome;
}

std::string FixedOffsetZone(int hoursEast) {
  char zone[32];
#ifdef _WIN32
  static_cast<void>(std::snprintf(zone, sizeof zone, "UTC%d", -hoursEast));
#else
  // The number after the name counts hours west, hence the changed sign: -5 gives "<-05>5".
  static_cast<void>(std::snprintf(zone, sizeof zone, "<%c%02d>%d", hoursEast < 0 ? '-' : '+',
                                  std::abs(hoursEast), -hoursEast));
#endif
  return zone;
}

size_t LongestArgument(const std::string& path) {
#if defined(_WIN32)
  return 32767 - 1 - path.size() - 1;
#elif defined(__linux__)
  static_cast<void>(path);
  return 128 * 1024 - 1;
#else
  static_cast<void>(path);
  return 0;
#endif
}

namespace {

void SetTimeZone(const char* zone) {
#ifdef _WIN32
  // An empty value removes the variable on Windows.
  static_cast<void>(_putenv_s("TZ", zone != nullptr ? zone : ""));
  _tzset();
#else
  if (zone != nullptr) {
    setenv("TZ", zone, 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
#endif
}

}  // namespace

ScopedTimeZone::ScopedTimeZone(const char* zone) {
  const char* previous = std::getenv("TZ");
  hadZone_ = previous != nullptr;
  // Copied, because changing TZ may invalidate the pointer from getenv.
  if (hadZone_) previous_ = previous;
  SetTimeZone(zone);
}

// A TZ that was unset is removed again, not left empty.
ScopedTimeZone::~ScopedTimeZone() { SetTimeZone(hadZone_ ? previous_.c_str() : nullptr); }

}  // namespace stardate

#include "testing/time_zones.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace stardate {

std::string FixedOffsetZone(int hoursEast) {
  char zone[32];
#ifdef _WIN32
  static_cast<void>(std::snprintf(zone, sizeof zone, "UTC%d", -hoursEast));
#else
  static_cast<void>(std::snprintf(zone, sizeof zone, "<%c%02d>%d", hoursEast < 0 ? '-' : '+',
                                  std::abs(hoursEast), -hoursEast));
#endif
  return zone;
}

namespace {

void SetTimeZone(const char* zone) {
#ifdef _WIN32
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
  if (hadZone_) previous_ = previous;
  SetTimeZone(zone);
}

ScopedTimeZone::~ScopedTimeZone() { SetTimeZone(hadZone_ ? previous_.c_str() : nullptr); }

}  // namespace stardate

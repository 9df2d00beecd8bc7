/*
 * Builds TZ values and switches the whole process's time zone for the life of a guard. The guard's
 * constructor and destructor both go through SetTimeZone, which changes TZ and then has the C
 * library, or Node under Emscripten, take it up. Nested guards must end in reverse order, or an
 * outer zone comes back too early.
 */
#include "testing/time_zones.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The local time comes from JavaScript's Date, which follows Node's TZ.
EM_JS(void, SetNodeTimeZone, (const char* zone), {
  if (zone) {
    process.env.TZ = UTF8ToString(zone);
  } else {
    // Assigning undefined would store the text "undefined", so the entry is deleted.
    delete process.env.TZ;
  }
});
#endif

namespace stardate {

std::string FixedOffsetZone(int hoursEast) {
  char zone[32];
#if defined(_WIN32)
  static_cast<void>(std::snprintf(zone, sizeof zone, "UTC%d", -hoursEast));
#elif defined(__EMSCRIPTEN__)
  // JavaScript's Date takes zone names only: the Etc/GMT zones count the
  // hours west of UTC, -14..+12.
  static_cast<void>(
      std::snprintf(zone, sizeof zone, hoursEast == 0 ? "Etc/GMT" : "Etc/GMT%+d", -hoursEast));
#else
  // The number counts hours west, hence the minus: hoursEast -5 gives "<-05>5".
  static_cast<void>(std::snprintf(zone, sizeof zone, "<%c%02d>%d", hoursEast < 0 ? '-' : '+',
                                  std::abs(hoursEast), -hoursEast));
#endif
  return zone;
}

namespace {

void SetTimeZone(const char* zone) {
#if defined(_WIN32)
  static_cast<void>(_putenv_s("TZ", zone != nullptr ? zone : ""));
  _tzset();
#elif defined(__EMSCRIPTEN__)
  if (zone != nullptr) {
    setenv("TZ", zone, 1);
  } else {
    unsetenv("TZ");
  }
  SetNodeTimeZone(zone);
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
  // Copied before TZ changes, since setting it may invalidate getenv's pointer.
  const char* previous = std::getenv("TZ");
  hadZone_ = previous != nullptr;
  if (hadZone_) previous_ = previous;
  SetTimeZone(zone);
}

ScopedTimeZone::~ScopedTimeZone() { SetTimeZone(hadZone_ ? previous_.c_str() : nullptr); }

}  // namespace stardate

// Sets the time zone of a test, for what reads the local clock
// (temvo c): a guard that sets TZ and puts it back, and fixed-offset zones
// that need no time-zone database entry.
#ifndef TESTING_TIME_ZONES_H_
#define TESTING_TIME_ZONES_H_

#include <string>

namespace stardate {

// Sets TZ for the life of the guard, and puts back what was there.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool hadZone_;
  std::string previous_;
};

// TZ for a zone `hoursEast` of UTC with no summer time, in the form the C
// library takes: "<+14>-14" on POSIX systems, "UTC-14" on Windows.
std::string FixedOffsetZone(int hoursEast);

}  // namespace stardate

#endif  // TESTING_TIME_ZONES_H_

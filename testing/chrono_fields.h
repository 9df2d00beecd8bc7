// Gives a DateTime and its instant by std::chrono alone, apart from the
// library, for tests that hold the library's real times to them.
#ifndef TESTING_CHRONO_FIELDS_H_
#define TESTING_CHRONO_FIELDS_H_

#include <chrono>

#include "stardate/stardate.h"

namespace stardate {

using ChronoMilliseconds = std::chrono::sys_time<std::chrono::milliseconds>;

// ChronoNewYear gives 1 January of `y`, -32768..32768: std::chrono's years stop at -32767 and
// 32767, so a Gregorian cycle of 146097 days is counted inward at the ends.
//   ChronoNewYear(1970) == sys_days{}
std::chrono::sys_days ChronoNewYear(int y);

// ChronoFieldsOf gives the date and clock time of an instant of -32768..32768.
//   ChronoFieldsOf(sys_days{2364y / 2 / 26} + 6h + 6min + 2880ms) == {Ok, 2364, 2, 26, 6, 6, 2,
//   880}
DateTime ChronoFieldsOf(ChronoMilliseconds t);

// ChronoInstantOf gives the instant of a real time of -32768..32768, the other way.
ChronoMilliseconds ChronoInstantOf(const DateTime& t);

}  // namespace stardate

#endif  // TESTING_CHRONO_FIELDS_H_

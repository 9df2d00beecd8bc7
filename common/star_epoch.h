// The one constant both programs share about star dates.
#ifndef COMMON_STAR_EPOCH_H_
#define COMMON_STAR_EPOCH_H_

#include <cstdint>

// The year of star date 0 (its first instant); each later year adds 1000.
inline constexpr int16_t StarEpochYear = 2323;

#endif  // COMMON_STAR_EPOCH_H_

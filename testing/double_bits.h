// Gives the bits of a double, for tests that pin a value to its last bit.
#ifndef TESTING_DOUBLE_BITS_H_
#define TESTING_DOUBLE_BITS_H_

#include <cstdint>
#include <cstring>

namespace stardate {

// std::memcpy rather than std::bit_cast, which Emscripten's libc++ lacks.
//   Bits(1.0) == 0x3FF0000000000000
inline uint64_t Bits(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace stardate

#endif  // TESTING_DOUBLE_BITS_H_

// Holds a star date to another to its last bit in a test, and shows both
// to 17 digits when they differ.
#ifndef TESTING_SAME_BITS_H_
#define TESTING_SAME_BITS_H_

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

#include "stardate/stardate.h"
#include "testing/double_bits.h"

namespace stardate {

inline std::string Describe(const StarDateValue& v) {
  std::ostringstream text;
  text << std::setprecision(17) << "{" << static_cast<int>(v.status) << ", " << v.year << ", "
       << v.part << ", " << v.value << "}";
  return text.str();
}

// SameBits holds two star dates equal to the last bit: the status, the year and both doubles' bits.
inline ::testing::AssertionResult SameBits(const StarDateValue& got,
                                           const StarDateValue& expected) {
  if (got.status == expected.status && got.year == expected.year &&
      Bits(got.part) == Bits(expected.part) && Bits(got.value) == Bits(expected.value)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << Describe(got) << " is not " << Describe(expected);
}

}  // namespace stardate

#endif  // TESTING_SAME_BITS_H_

// Fuzzes the number readings against the C library's own conversions.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/number_reading.h"
#include "testing/fuzz_check.h"

namespace stardate {

namespace {

// Holds a failed reading to its contract: the value is 0 and the position counts from 1. An empty
// text fails at position 1, which is its size plus one.
template <typename T>
void CheckFailure(const NumberReading<T>& reading, std::string_view text) {
  if (reading.ok()) return;
  CheckInvariant(reading.value == 0, "a failed reading is 0", text);
  CheckInvariant(reading.position >= 1 && reading.position <= text.size() + 1,
                 "the failure position lies within the text or one past it", text);
}

}  // namespace

}  // namespace stardate

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto whole = ReadWholeNumber(text);
  const auto real = ReadRealNumber(text);
  CheckFailure(whole, text);
  CheckFailure(real, text);

  // Without the min, a text of blanks alone would pass npos to substr, which throws.
  const std::string trimmed(text.substr(std::min(text.find_first_not_of(' '), text.size())));
  const size_t dollar = trimmed.find('$');
  if (whole.ok()) {
    if (dollar == std::string::npos) {
      // An accepted decimal fits 32 bits and has nothing after its digits, so strtoll can neither
      // overflow nor stop early.
      CheckInvariant(whole.value == std::strtoll(trimmed.c_str(), nullptr, 10),
                     "decimal agrees with strtoll", text);
      CheckInvariant(real.ok() && real.value == whole.value,
                     "a whole number reads as the same real", text);
    } else {
      const std::string digits = trimmed.substr(dollar + 1);
      // Each hex digit shifts in four bits, so only the last eight remain in 32: "$123456789"
      // reads as 0x23456789.
      const std::string last8 = digits.size() > 8 ? digits.substr(digits.size() - 8) : digits;
      const auto magnitude = static_cast<uint32_t>(std::strtoul(last8.c_str(), nullptr, 16));
      // The sign stands before the "$" and negates modulo 2^32, so "-$1" is expected as
      // 0xFFFFFFFF, which is -1.
      const uint32_t expected = trimmed[0] == '-' ? 0u - magnitude : magnitude;
      CheckInvariant(static_cast<uint32_t>(whole.value) == expected,
                     "hex keeps the last eight digits", text);
    }
  }
  if (real.ok()) {
    std::string decimal = trimmed;
    if (dollar != std::string::npos) {
      // Only an exponent can hold "$"; write it in decimal for strtod.
      const size_t e = trimmed.find_first_of("eE");
      CheckInvariant(e != std::string::npos && e < dollar, "only an exponent is hexadecimal", text);
      // Keeps the mantissa and the "e" and rewrites the rest: "1e$A" becomes "1e10".
      decimal =
          trimmed.substr(0, e + 1) + std::to_string(ReadWholeNumber(trimmed.substr(e + 1)).value);
    }
    char* end = nullptr;
    // A lone "." is accepted as 0, and strtod, finding nothing to convert there, returns 0 too.
    const double expected = std::strtod(decimal.c_str(), &end);
    CheckInvariant(real.value == expected, "a real agrees with strtod", text);
  }
  return 0;
}

// Fuzzes the number readings both ways against a model of their grammar
// (testing/number_grammar.h), written apart from the readings: a text is read exactly when the
// model accepts it, a refusal names the position the model names, and a
// value is the C library's (strtoll, strtoul, strtod) for the same digits.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "stardate/internal/numbers/number_reading.h"
#include "testing/fuzz_check.h"
#include "testing/number_grammar.h"

namespace stardate {

namespace {

template <typename T>
void CheckAgainst(const NumberReading<T>& reading, const model::Verdict& verdict, double modelValue,
                  std::string_view rule, std::string_view text) {
  const std::string what(rule);
  CheckInvariant(reading.ok() == verdict.accepted,
                 (what + ": read exactly when the grammar accepts").c_str(), text);
  CheckInvariant(reading.position == verdict.position,
                 (what + ": refused where the grammar says").c_str(), text);
  if (!reading.ok()) {
    CheckInvariant(reading.value == 0, (what + ": a refusal is 0").c_str(), text);
    return;
  }
  CheckInvariant(static_cast<double>(reading.value) == modelValue &&
                     std::signbit(static_cast<double>(reading.value)) == std::signbit(modelValue),
                 (what + ": the C library's value").c_str(), text);
}

}  // namespace

}  // namespace stardate

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int64_t whole = 0;
  const model::Verdict wholeVerdict = model::WholeNumber(text, whole);
  CheckAgainst(ReadWholeNumber(text), wholeVerdict, static_cast<double>(whole), "whole", text);
  double real = 0;
  const model::Verdict realVerdict = model::RealNumber(text, real);
  CheckAgainst(ReadRealNumber(text), realVerdict, real, "real", text);
  return 0;
}

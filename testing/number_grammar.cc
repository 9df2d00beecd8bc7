#include "testing/number_grammar.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace stardate::model {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool HexDigit(char c) { return Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A Whole is the whole-number grammar read from text[at] on: sign? ("$" hex+ | digit+),
// the decimal value within 32 bits signed. `end` is where it stopped, and
// `value` its value (hexadecimal: the last eight digits, as 32 bits).
struct Whole {
  bool ok;
  size_t failAt;  // 0-based index the refusal reports
  size_t end;
  int64_t value;
};

Whole ModelWhole(std::string_view text, size_t at) {
  size_t i = at;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i < text.size() && text[i] == '$') {
    const size_t first = ++i;
    while (i < text.size() && HexDigit(text[i])) ++i;
    if (i == first) return {false, i, i, 0};
    const size_t from = i - first > 8 ? i - 8 : first;  // only the last eight count
    const std::string digits(text.substr(from, i - from));
    const auto magnitude = static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    const uint32_t bits = negative ? 0u - magnitude : magnitude;
    return {true, 0, i, static_cast<int32_t>(bits)};
  }
  const size_t first = i;
  while (i < text.size() && Digit(text[i])) ++i;
  if (i == first) return {false, i, i, 0};
  // strtoll saturates far above 32 bits, so the test below is exact.
  const std::string digits(text.substr(first, i - first));
  errno = 0;
  long long magnitude = std::strtoll(digits.c_str(), nullptr, 10);
  if (errno == ERANGE) magnitude = INT64_MAX;
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return {false, i, i, 0};  // too large: one past it
  return {true, 0, i, value};
}

size_t Blanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

}  // namespace

Verdict WholeNumber(std::string_view text, int64_t& value) {
  const Whole whole = ModelWhole(text, Blanks(text));
  if (!whole.ok) return {false, whole.failAt + 1};
  if (whole.end != text.size()) return {false, whole.end + 1};  // something left over
  value = whole.value;
  return {true, 0};
}

Verdict RealNumber(std::string_view text, double& value) {
  size_t i = Blanks(text);
  const size_t numberFirst = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t wholeFirst = i;
  while (i < text.size() && Digit(text[i])) ++i;
  const bool wholeDigits = i > wholeFirst;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && Digit(text[i])) ++i;
  } else if (!wholeDigits) {
    return {false, i + 1};
  }
  const size_t mantissaEnd = i;
  int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const Whole whole = ModelWhole(text, i + 1);
    if (!whole.ok) return {false, whole.failAt + 1};
    if (whole.value < -63 || whole.value > 63) return {false, whole.end + 1};
    exponent = whole.value;
    i = whole.end;
  }
  if (i != text.size()) return {false, i + 1};
  // strtod reads the mantissa as typed; the exponent goes in as decimal.
  std::string decimal(text.substr(numberFirst, mantissaEnd - numberFirst));
  if (decimal.find_first_of("0123456789") == std::string::npos) decimal += "0";  // "." and "-."
  decimal += "e" + std::to_string(exponent);
  errno = 0;
  value = std::strtod(decimal.c_str(), nullptr);
  // Too small to hold is no refusal: strtod gives 0, or the subnormal
  // nearest, as the reading does.
  if (errno == ERANGE && std::fabs(value) == HUGE_VAL) return {false, text.size() + 1};
  return {true, 0};
}

}  // namespace stardate::model

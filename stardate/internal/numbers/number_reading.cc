#include "stardate/internal/numbers/number_reading.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace stardate {

namespace {

int HexDigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A Scan is the result of scanning part of a text. `end` is the index after the last character
// used; on failure `failure` is the 0-based index that the position reports.
struct Scan {
  int32_t value;
  size_t end;
  bool failed;
  size_t failure;
};

Scan Fail(size_t index) { return {0, index, true, index}; }

// ScanWhole reads the whole-number rule from text[i] on, without leading blanks.
Scan ScanWhole(std::string_view text, size_t i) {
  const bool negative = ReadSign(text, i);
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  const size_t first = i;
  uint32_t hexValue = 0;
  uint64_t decimalValue = 0;
  for (; i < text.size(); ++i) {
    if (hex) {
      const int digit = HexDigitValue(text[i]);
      if (digit < 0) break;
      hexValue = (hexValue << 4) | static_cast<uint32_t>(digit);  // keeps the last eight
    } else {
      if (!IsDecimalDigit(text[i])) break;
      decimalValue = decimalValue * 10 + static_cast<uint64_t>(text[i] - '0');
      // Held just above every limit, so that no run of digits is too long.
      if (decimalValue > (uint64_t{1} << 31)) decimalValue = (uint64_t{1} << 31) + 1;
    }
  }
  if (i == first) return Fail(i);
  if (hex) {
    const uint32_t magnitude = negative ? 0u - hexValue : hexValue;
    return {static_cast<int32_t>(magnitude), i, false, 0};
  }
  const uint64_t limit = negative ? uint64_t{1} << 31 : (uint64_t{1} << 31) - 1;
  if (decimalValue > limit) return Fail(i);
  const int64_t value =
      negative ? -static_cast<int64_t>(decimalValue) : static_cast<int64_t>(decimalValue);
  return {static_cast<int32_t>(value), i, false, 0};
}

size_t SkipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

template <typename T>
NumberReading<T> Failed(size_t index) {
  return {T{0}, index + 1};
}

enum class Conversion { Exact, TooSmall, TooLarge };

// A double's correctly rounded value rests on at most its first 768
// significant digits (the longest exact halfway points between two doubles,
// next to the least normal one, have 768) and on whether any digit after
// them is nonzero. So a decimal
// of any length is kept as its first KeptDigits significant digits, a
// last "1" standing for every later digit when one of them is nonzero,
// and its exponent: a few hundred bytes, for a text of 100,000 digits too.
constexpr size_t KeptDigits = 800;
// BoundedDecimalSize holds the kept digits, the "1", "e", a sign and the digits of an int64, a NUL.
constexpr size_t BoundedDecimalSize = KeptDigits + 1 + 2 + 20 + 1;

// Writes whole "." fraction "e" exponent, exactly or as the kept digits
// say above, as digits "e" exponent, NUL-ended, into `at`, which has room
// for BoundedDecimalSize characters. Returns the end, before the NUL.
//   ("0012", "50", 3) -> "1250e1"    ("", "", 7) -> "0e0"
char* WriteBoundedDecimal(char* at, std::string_view whole, std::string_view fraction,
                          int32_t exponent) {
  // The value is digits * 10^scale, whole's and fraction's digits joined.
  auto scale = static_cast<int64_t>(exponent) - static_cast<int64_t>(fraction.size());
  char* const first = at;
  bool laterNonzero = false;
  const auto keep = [&](std::string_view digits) {
    for (const char c : digits) {
      if (at == first && c == '0') continue;  // a leading zero
      if (at - first < static_cast<ptrdiff_t>(KeptDigits)) {
        *at++ = c;
      } else {
        ++scale;
        laterNonzero = laterNonzero || c != '0';
      }
    }
  };
  keep(whole);
  keep(fraction);
  if (at == first) {
    *at++ = '0';
    scale = 0;
  } else if (laterNonzero) {
    *at++ = '1';
    --scale;
  }
  *at++ = 'e';
  at = std::to_chars(at, at + 21, scale).ptr;
  *at = '\0';
  return at;
}

// ConvertInOneOperation gives the double nearest to whole "." fraction "e" exponent, done here when
// it is a single correctly rounded operation: the digits form a whole number m of at most 2^53,
// which a double holds exactly, and the power of ten is 10^0..10^22, which it also holds; then m *
// 10^k or m / 10^k is rounded once, to the nearest (Clinger's fast path). Most texts typed are so.
// False, leaving `value`, for any other; also where doubles are evaluated
// with excess precision, which would round twice.
bool ConvertInOneOperation(std::string_view whole, std::string_view fraction, int32_t exponent,
                           double& value) {
#if FLT_EVAL_METHOD == 0
  if (whole.size() + fraction.size() > 19) return false;  // 19 digits fit 64 bits
  uint64_t digits = 0;
  for (const char c : whole) digits = digits * 10 + static_cast<uint64_t>(c - '0');
  for (const char c : fraction) digits = digits * 10 + static_cast<uint64_t>(c - '0');
  if (digits > uint64_t{1} << 53) return false;
  static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const int64_t power = int64_t{exponent} - static_cast<int64_t>(fraction.size());
  if (power < -22 || power > 22) return false;
  const auto m = static_cast<double>(digits);
  value =
      power < 0 ? m / Powers[static_cast<size_t>(-power)] : m * Powers[static_cast<size_t>(power)];
  return true;
#else
  (void)whole;
  (void)fraction;
  (void)exponent;
  (void)value;
  return false;
#endif
}

// ConvertDecimal gives the double nearest to the decimal whole "." fraction "e" exponent, whose
// text, from its first digit or point on, is `text` when `exponentIsDecimal`:
// the standard library's from_chars where it has one for floating point,
// reading the text itself when it is in a form from_chars takes, else
// strtod, which is as exact. The programs never set a locale, so strtod
// reads the C locale's form.
Conversion ConvertDecimal(std::string_view text, bool exponentIsDecimal, std::string_view whole,
                          std::string_view fraction, int32_t exponent, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  // from_chars takes digits with a point and a decimal exponent, but
  // neither a lone point nor a "$" exponent.
  std::from_chars_result read{nullptr, std::errc::invalid_argument};
  if (exponentIsDecimal && !(whole.empty() && fraction.empty())) {
    read = std::from_chars(text.data(), text.data() + text.size(), value);
  }
  if (read.ptr != text.data() + text.size()) {
    char decimal[BoundedDecimalSize];
    const char* const end = WriteBoundedDecimal(decimal, whole, fraction, exponent);
    read = std::from_chars(decimal, end, value);
  }
  if (read.ec != std::errc::result_out_of_range) return Conversion::Exact;
  // The value is out of range either way. With the exponent within -63..63, only a
  // value with a nonzero digit before the point can be too large, and only
  // one without can be too small.
  const bool wholeDigits = whole.find_first_not_of('0') != std::string_view::npos;
  return wholeDigits ? Conversion::TooLarge : Conversion::TooSmall;
#else
  (void)text;
  (void)exponentIsDecimal;
  char decimal[BoundedDecimalSize];
  WriteBoundedDecimal(decimal, whole, fraction, exponent);
  errno = 0;
  value = std::strtod(decimal, nullptr);
  if (errno != ERANGE) return Conversion::Exact;
  // Too small gives 0 or a subnormal value, too large gives HUGE_VAL.
  return std::fabs(value) == HUGE_VAL ? Conversion::TooLarge : Conversion::Exact;
#endif
}

}  // namespace

bool ReadSign(std::string_view text, size_t& i) {
  if (i >= text.size() || (text[i] != '+' && text[i] != '-')) return false;
  return text[i++] == '-';
}

NumberReading<int32_t> ReadWholeNumber(std::string_view text) {
  const Scan scan = ScanWhole(text, SkipBlanks(text));
  if (scan.failed) return Failed<int32_t>(scan.failure);
  if (scan.end != text.size()) return Failed<int32_t>(scan.end);
  return {scan.value, 0};
}

NumberReading<double> ReadRealNumber(std::string_view text) {
  size_t i = SkipBlanks(text);
  const bool negative = ReadSign(text, i);
  const size_t wholeFirst = i;
  while (i < text.size() && IsDecimalDigit(text[i])) ++i;
  const std::string_view whole = text.substr(wholeFirst, i - wholeFirst);
  std::string_view fraction;
  if (i < text.size() && text[i] == '.') {
    const size_t fractionFirst = ++i;
    while (i < text.size() && IsDecimalDigit(text[i])) ++i;
    fraction = text.substr(fractionFirst, i - fractionFirst);
  } else if (whole.empty()) {
    return Failed<double>(i);
  }
  int32_t exponent = 0;
  bool exponentIsDecimal = true;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const Scan scan = ScanWhole(text, i + 1);
    if (scan.failed) return Failed<double>(scan.failure);
    if (scan.value < -63 || scan.value > 63) return Failed<double>(scan.end);
    exponent = scan.value;
    exponentIsDecimal = text.substr(i + 1, scan.end - i - 1).find('$') == std::string_view::npos;
    i = scan.end;
  }
  if (i != text.size()) return Failed<double>(i);

  double value = 0;
  if (ConvertInOneOperation(whole, fraction, exponent, value)) {
    return {negative ? -value : value, 0};
  }
  const std::string_view decimal = text.substr(wholeFirst);
  switch (ConvertDecimal(decimal, exponentIsDecimal, whole, fraction, exponent, value)) {
    case Conversion::Exact:
      break;
    case Conversion::TooSmall:
      value = 0;
      break;
    case Conversion::TooLarge:
      return Failed<double>(i);
  }
  return {negative ? -value : value, 0};
}

}  // namespace stardate

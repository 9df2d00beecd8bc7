#include "common/number_reading.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace stardate {

namespace {

int HexDigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A scan over part of a text. `end` is the index after the last character
// used; on failure `failure` is the 0-based index that the position reports.
struct Scan {
  int32_t value;
  size_t end;
  bool failed;
  size_t failure;
};

Scan Fail(size_t index) { return {0, index, true, index}; }

// The whole-number rule from text[i] on, without leading blanks.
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

// The double nearest to `decimal`, which has the form digits "." digits
// "e" exponent: the standard library's from_chars where it has one for
// floating point, else strtod, which is as exact. The programs never set a
// locale, so strtod reads "." as the C locale does.
Conversion ConvertDecimal(const std::string& decimal, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, error] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
  if (error != std::errc::result_out_of_range) return Conversion::Exact;
  // Out of range either way. With the exponent within -63..63, only a
  // value with a nonzero digit before the point can be too large, and only
  // one without can be too small.
  const bool wholeDigits = decimal.find_first_not_of('0') < decimal.find('.');
  return wholeDigits ? Conversion::TooLarge : Conversion::TooSmall;
#else
  errno = 0;
  value = std::strtod(decimal.c_str(), nullptr);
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
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const Scan scan = ScanWhole(text, i + 1);
    if (scan.failed) return Failed<double>(scan.failure);
    if (scan.value < -63 || scan.value > 63) return Failed<double>(scan.end);
    exponent = scan.value;
    i = scan.end;
  }
  if (i != text.size()) return Failed<double>(i);

  // Hand the exact decimal to the library's correctly rounded conversion in
  // the one form it takes: digits "." digits "e" exponent.
  std::string decimal;
  decimal.reserve(whole.size() + fraction.size() + 8);
  decimal.append(whole.empty() ? std::string_view("0") : whole);
  decimal.push_back('.');
  decimal.append(fraction.empty() ? std::string_view("0") : fraction);
  decimal.push_back('e');
  decimal.append(std::to_string(exponent));
  double value = 0;
  switch (ConvertDecimal(decimal, value)) {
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

#include "stardate/internal/star_dates/star_date_text.h"

#include <algorithm>
#include <string_view>

#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/numbers/number_text.h"

namespace stardate {

namespace {

// WriteYearsAndHundredths writes the text of a year part 0 <= part < 1000, every one a date gives,
// from its hundredths: the years, a comma and "ddd.dd". Returns its end.
char* WriteYearsAndHundredths(char* at, Year year, uint64_t hundredths) {
  int64_t yearsFromEpoch = int64_t{year} - StarEpochYear;
  // Rounded up to a whole year: the first instant of the next one.
  if (hundredths == uint64_t{100000}) {  // 1000.00
    ++yearsFromEpoch;
    hundredths = 0;
  }
  at = WriteWholeNumberText(at, yearsFromEpoch);
  const auto digit = [hundredths](uint64_t power) {
    return static_cast<char>('0' + hundredths / power % 10);
  };
  at[0] = ',';
  at[1] = digit(10000);
  at[2] = digit(1000);
  at[3] = digit(100);
  at[4] = '.';
  at[5] = digit(10);
  at[6] = digit(1);
  return at + 7;
}

// The longest text is "-35091,999.99" or "-35090,000.00".
constexpr size_t LongestYearsAndHundredths = 13;
static_assert(LongestYearsAndHundredths <= LongestStarDateText);

}  // namespace

size_t WriteYearPartText(char* at, size_t room, Year year, double yearPart) {
  if (yearPart >= 0 && yearPart < StarUnitsPerYear) {
    const uint64_t hundredths = RoundedScaled(yearPart, 2);
    if (room >= LongestYearsAndHundredths) {
      return static_cast<size_t>(WriteYearsAndHundredths(at, year, hundredths) - at);
    }
    char text[LongestYearsAndHundredths];
    const auto size = static_cast<size_t>(WriteYearsAndHundredths(text, year, hundredths) - text);
    if (size <= room) std::copy(text, text + size, at);
    return size;
  }
  // A part outside a year's, which no date gives.
  char part[24];
  size_t partSize = WriteFixedPointText(part, sizeof part, yearPart, 2);
  int64_t yearsFromEpoch = int64_t{year} - StarEpochYear;
  // Rounded up to a whole year: the first instant of the next one.
  static constexpr std::string_view WholeYear = "1000.00";
  if (std::string_view(part, std::min(partSize, sizeof part)) == WholeYear) {
    ++yearsFromEpoch;
    partSize = WriteFixedPointText(part, sizeof part, 0.0, 2);
  }
  char years[20];
  const char* const yearsEnd = WriteWholeNumberText(years, yearsFromEpoch);
  const auto yearsSize = static_cast<size_t>(yearsEnd - years);
  const size_t fill = partSize < 6 ? 6 - partSize : 0;
  const size_t size = yearsSize + 1 + fill + partSize;
  if (size > room) return size;
  at = std::copy(static_cast<const char*>(years), yearsEnd, at);
  *at++ = ',';
  at = std::fill_n(at, fill, '0');
  if (partSize <= sizeof part) {
    std::copy(part, part + partSize, at);
  } else {
    WriteFixedPointText(at, partSize, yearPart, 2);  // a part far outside a year's
  }
  return size;
}

std::string StarDateText(Year year, double yearPart) {
  char text[LongestStarDateText];
  const size_t size = WriteYearPartText(text, sizeof text, year, yearPart);
  if (size <= sizeof text) return {text, size};
  // A part far outside a year's, which no date gives.
  std::string longer(size, '0');
  WriteYearPartText(longer.data(), size, year, yearPart);
  return longer;
}

std::optional<YearAndPart> ReadStarDateText(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const bool negative = ReadSign(text, i);
  int64_t years = 0;
  const size_t first = i;
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
    if (years < BeyondEveryYear) years = years * 10 + (text[i] - '0');
  }
  if (i == first || i >= text.size() || text[i] != ',') return std::nullopt;
  const std::string_view part = text.substr(i + 1);
  if (part.size() < 5 || part[3] != '.') return std::nullopt;
  for (size_t k = 0; k < part.size(); ++k) {
    if (k != 3 && !IsDecimalDigit(part[k])) return std::nullopt;
  }
  const auto reading = ReadRealNumber(part);
  if (!reading.ok()) return std::nullopt;
  return YearAndPartFrom(negative ? -years : years, reading.value);
}

std::optional<YearAndPart> ReadStarDate(std::string_view text) {
  const auto reading = ReadRealNumber(text);
  if (reading.ok()) return SplitStarDate(reading.value);
  return ReadStarDateText(text);
}

}  // namespace stardate

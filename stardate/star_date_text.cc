/*
 * Prints a star date as text and reads one back. Reading tries a real number first and the printed
 * form second, and both ways end in a YearAndPart whose part has been brought into the year.
 */
#include "stardate/star_date_text.h"

#include "common/number_reading.h"
#include "common/number_text.h"

namespace stardate {

std::string StarDateText(Year year, double yearPart) {
  std::string yearPartText = FixedPointText(yearPart, 2);
  // 5.004 becomes "5.00", four characters, and gets two zeros: "005.00".
  if (yearPartText.size() < 6) yearPartText.insert(0, 6 - yearPartText.size(), '0');
  return WholeNumberText(year - StarEpochYear) + "," + yearPartText;
}

std::optional<YearAndPart> ReadStarDateText(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  const bool negative = ReadSign(text, i);
  int64_t years = 0;
  const size_t first = i;
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
    // Past the limit the digits are still consumed but no longer counted; the last step starts
    // below 2^40, so ten times that fits in 64 bits.
    if (years < BeyondEveryYear) years = years * 10 + (text[i] - '0');
  }
  if (i == first || i >= text.size() || text[i] != ',') return std::nullopt;
  const std::string_view part = text.substr(i + 1);
  if (part.size() < 5 || part[3] != '.') return std::nullopt;
  // Checked before ReadRealNumber, which would also take forms such as an exponent.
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

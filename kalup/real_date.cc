#include "kalup/real_date.h"

#include <cmath>

#include "common/number_reading.h"
#include "kalup/month_split.h"

namespace {

constexpr int64_t kBeyondEveryYear = int64_t{1} << 40;

// Brings a part that rounding has left at or past a year's edge back into
// 0 <= part < 1000, moving the year with it.
StarYear Normalise(int64_t yearsFromEpoch, double part) {
  if (part < 0) {
    --yearsFromEpoch;
    part += 1000;
  }
  if (part >= 1000) {
    ++yearsFromEpoch;
    part -= 1000;
  }
  return {StarEpochYear + yearsFromEpoch, part};
}

// The form temvo prints: [sign] digits "," ddd "." digit {digit}.
std::optional<StarYear> ReadPrintedStarDate(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int64_t years = 0;
  const size_t first = i;
  for (; i < text.size() && IsDecimalDigit(text[i]); ++i) {
    if (years < kBeyondEveryYear) years = years * 10 + (text[i] - '0');
  }
  if (i == first || i >= text.size() || text[i] != ',') return std::nullopt;
  const std::string_view part = text.substr(i + 1);
  if (part.size() < 5 || part[3] != '.') return std::nullopt;
  for (size_t k = 0; k < part.size(); ++k) {
    if (k != 3 && !IsDecimalDigit(part[k])) return std::nullopt;
  }
  const auto reading = ReadRealNumber(part);
  if (!reading.ok()) return std::nullopt;
  return Normalise(negative ? -years : years, reading.value);
}

}  // namespace

StarYear SplitStarDate(double starDate) {
  const double count = std::floor(starDate / 1000);
  if (!(std::fabs(count) < static_cast<double>(kBeyondEveryYear))) {
    return {count < 0 ? -kBeyondEveryYear : kBeyondEveryYear, 0};
  }
  return Normalise(static_cast<int64_t>(count), starDate - count * 1000);
}

std::optional<StarYear> ReadStarDate(std::string_view text) {
  const auto reading = ReadRealNumber(text);
  if (reading.ok()) return SplitStarDate(reading.value);
  return ReadPrintedStarDate(text);
}

bool InDateRange(const StarYear& star) {
  return star.year >= INT16_MIN && star.year <= INT16_MAX;
}

RealDate ToRealDate(int16_t year, double yearPart) {
  const YearHours hours = BuildMonthEnds(year);
  const double hoursIntoYear = (yearPart * hours.hoursInYear) / 1000;
  const MonthStart month = FindMonth(hours.monthEnds, hoursIntoYear);
  const MonthSplit split = SplitMonth(month, hoursIntoYear);
  const double wholeHour = std::trunc(split.hourOfDay);
  const double minuteFraction = split.hourOfDay - wholeHour;
  return {year,
          month.month,
          split.monthText,
          split.day,
          static_cast<int32_t>(wholeHour),
          static_cast<int32_t>(std::nearbyint(minuteFraction * 60))};
}

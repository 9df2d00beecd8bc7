#include "stardate/real_date.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "stardate/exact_arithmetic.h"
#include "stardate/month_split.h"
#include "stardate/star_date.h"

namespace stardate {

RealDate ToRealDate(Year year, double yearPart) {
  const MonthEnds ends = BuildMonthEnds(year);
  const double hoursInYear = ends[December];
  const double hoursIntoYear = (yearPart * hoursInYear) / StarUnitsPerYear;
  const MonthStart month = FindMonth(ends, hoursIntoYear);
  const MonthSplit split = SplitMonth(month, hoursIntoYear);
  const double wholeHour = std::trunc(split.hourOfDay);
  const double minuteFraction = split.hourOfDay - wholeHour;
  return {year, month.month, split.day, static_cast<HourOfDay>(wholeHour),
          static_cast<MinuteOfHour>(std::nearbyint(minuteFraction * 60))};
}

std::string RealDateSentence(const RealDate& date) {
  char sentence[LongestRealDateSentence];
  return {sentence, WriteRealDateSentence(sentence, date)};
}

char* WriteRealDateSentence(char* at, const RealDate& date) {
  const auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
  put(MonthName(date.month));
  put(" ");
  at = WriteWholeNumberText(at, date.day);
  put(", ");
  at = WriteWholeNumberText(at, date.year);
  put(", at ");
  at = WriteWholeNumberText(at, date.hour);
  put(":");
  at = WriteTwoDigitText(at, static_cast<uint16_t>(date.minutes));
  put(" o'clock.");
  return at;
}

}  // namespace stardate

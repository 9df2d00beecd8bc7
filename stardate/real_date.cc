/*
 * Turns a year part into a calendar date and time, and spells that out as a sentence. ToRealDate
 * goes from the part to hours into the year, then to the month, and then to day, hour and minute.
 * Both other sentence forms end in the last function, which writes at a pointer and returns the
 * end.
 */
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
  const double hoursIntoYear = HoursOfYearPart(yearPart, ends[December]);
  const MonthStart month = FindMonth(ends, hoursIntoYear);
  const MonthSplit split = SplitMonth(month, hoursIntoYear);
  const double wholeHour = std::trunc(split.hourOfDay);
  const double minuteFraction = split.hourOfDay - wholeHour;
  // Only the minute is rounded, and the hour is already fixed: part 0.57 of 2323 is 4.9932 hours,
  // and 0.9932 * 60 = 59.59 gives minute 60 of hour 4.
  return {year, month.month, split.day, static_cast<HourOfDay>(wholeHour),
          static_cast<MinuteOfHour>(std::nearbyint(minuteFraction * MinutesPerHour))};
}

std::string RealDateSentence(const RealDate& date) {
  char sentence[LongestRealDateSentence];
  return {sentence, WriteRealDateSentence(sentence, date)};
}

char* WriteRealDateSentence(char* at, const RealDate& date) {
  return WriteRealDateSentence(at, date.year, date.month, date.day, date.hour, date.minutes);
}

// Writes no terminating null and checks no room: the caller provides for the longest sentence. The
// wide year also takes one past the 16-bit range.
char* WriteRealDateSentence(char* at, int64_t year, MonthOfYear month, int day, int hour,
                            int minutes) {
  const auto put = [&at](std::string_view text) { at = std::copy(text.begin(), text.end(), at); };
  put(MonthName(month));
  put(" ");
  at = WriteWholeNumberText(at, day);
  put(", ");
  at = WriteWholeNumberText(at, year);
  put(", at ");
  at = WriteWholeNumberText(at, hour);
  put(":");
  at = WriteTwoDigitText(at, static_cast<uint16_t>(minutes));
  put(" o'clock.");
  return at;
}

}  // namespace stardate

#include "stardate/stardate.h"

#include "calendar/calendar.h"
#include "common/console.h"
#include "stardate/real_date.h"
#include "stardate/star_date.h"
#include "stardate/star_date_text.h"
#include "stardate/values.h"

namespace stardate {

namespace {

bool Within(int value, int low, int high) { return value >= low && value <= high; }

DateTimeValues ValuesOf(const YearAndPart& star) {
  if (!InDateRange(star)) return {Status::OutOfRange, {}};
  return {Status::Ok, ToRealDate(static_cast<Year>(star.year), star.yearPart)};
}

DateTime DateTimeOf(const DateTimeValues& values) {
  if (values.status != Status::Ok) return {values.status, 0, 0, 0, 0, 0, {}};
  const RealDate& date = values.date;
  return {Status::Ok, date.year,    MonthNumber(date.month), date.day,
          date.hour,  date.minutes, RealDateSentence(date)};
}

}  // namespace

std::string_view StatusMessage(Status status) {
  switch (status) {
    case Status::Ok:
      return "";
    case Status::NotAStarDate:
      return "Star date is not a valid number.";
    case Status::BadMonth:
      return "First number out of range for a MONTH value.";
    case Status::BadDay:
      return "Second number out of range for a DAY value.";
    case Status::BadYear:
      return "Third number out of range for a YEAR value.";
    case Status::BadHour:
      return "Fourth number out of range for a HOUR value.";
    case Status::OutOfRange:
      return "Star date out of range.";
  }
  return UnanticipatedError;
}

StarDateValues StarDateValuesOf(int year, int month, int day, int hour) {
  const auto refused = [](Status status) { return StarDateValues{status, 0, 0, 0}; };
  if (!Within(month, FirstMonthNumber, LastMonthNumber)) return refused(Status::BadMonth);
  if (!Within(day, FirstDayOfMonth, LastDayOfMonth)) return refused(Status::BadDay);
  if (!InYearRange(year)) return refused(Status::BadYear);
  if (!Within(hour, FirstHourOfDay, LastHourOfDay)) return refused(Status::BadHour);
  const DateRecord date{static_cast<DayOfMonth>(day), MonthFromNumber(month),
                        static_cast<Year>(year)};
  const double part = YearPart(date, static_cast<HourOfDay>(hour));
  return {Status::Ok, date.year, part, (year - StarEpochYear) * StarUnitsPerYear + part};
}

StarDate ToStarDate(int year, int month, int day, int hour) {
  const StarDateValues values = StarDateValuesOf(year, month, day, hour);
  if (values.status != Status::Ok) return {values.status, {}, 0, 0, 0};
  return {Status::Ok, StarDateText(values.year, values.part), values.year, values.part,
          values.value};
}

DateTimeValues DateTimeValuesOf(double starDate) { return ValuesOf(SplitStarDate(starDate)); }

DateTimeValues DateTimeValuesOf(std::string_view text) {
  const auto star = ReadStarDate(text);
  if (!star) return {Status::NotAStarDate, {}};
  return ValuesOf(*star);
}

DateTime ToDateTime(std::string_view text) { return DateTimeOf(DateTimeValuesOf(text)); }

DateTime ToDateTime(double starDate) { return DateTimeOf(DateTimeValuesOf(starDate)); }

}  // namespace stardate

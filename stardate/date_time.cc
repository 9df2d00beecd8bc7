// SCRATCH: replaced by the datetime branch's unit.
#include "calendar/calendar.h"
#include "stardate/refusal.h"
#include "stardate/stardate.h"
namespace stardate {
std::string_view FieldName(Field field) noexcept {
  static constexpr std::string_view names[] = {"", "date", "year", "month", "day", "weekday", "time", "hour", "minute", "second", "millisecond", "starDate"};
  return names[static_cast<int>(field)];
}
Refusal Check(const DateTime& t) noexcept {
  if (t.month < 1 || t.month > 12) return Refuse(Status::BadMonth, Field::Month, 0) << t.month << " is not a month: the months are 1 to 12";
  if (t.day < 1 || t.day > 31) return Refuse(Status::BadDay, Field::Day, 0) << t.day << " is not a day of a month: the days are 1 to 31";
  int len = DaysInMonth[static_cast<size_t>(t.month-1)] + (t.month == 2 && IsLeapYear(static_cast<Year>(t.year)) ? 1 : 0);
  if (t.day > len) return Refuse(Status::NoSuchDay, Field::Day, 0) << MonthName(MonthFromNumber(t.month)) << " " << t.year << " has " << len << " days";
  if (t.hour < 0 || t.hour > 23) return Refuse(Status::BadHour, Field::Hour, 0) << t.hour << " is not an hour of the day: the hours are 0 to 23";
  if (t.minute < 0 || t.minute > 59) return Refuse(Status::BadMinute, Field::Minute, 0) << t.minute << " is not a minute: the minutes are 0 to 59";
  if (t.second < 0 || t.second > 59) return Refuse(Status::BadSecond, Field::Second, 0) << t.second << " is not a second: the seconds are 0 to 59";
  return {};
}
}
#include <chrono>
#include "stardate/chrono.h"
namespace stardate {
StarDateValue StarDateOf(const DateTime& t) noexcept {
  if (Check(t).status != Status::Ok) return {Check(t).status, 0, 0, 0};
  using namespace std::chrono;
  const auto ymd = year{t.year} / t.month / t.day;
  return StarDateOf(sys_days{ymd} + hours{t.hour} + minutes{t.minute} + seconds{t.second} + milliseconds{t.millisecond});
}
DateTime DateTimeOf(double s) noexcept {
  using namespace std::chrono;
  if (CivilTimeOf(s).status != Status::Ok) return {Status::OutOfRange, 0,0,0,0,0,0,0};
  const auto tp = ToSysTime(s);
  const auto d = floor<days>(tp);
  const year_month_day ymd{d};
  const hh_mm_ss hms{tp - d};
  return {Status::Ok, int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), int(hms.hours().count()), int(hms.minutes().count()), int(hms.seconds().count()), int(hms.subseconds().count())};
}
}

/*
 * Puts the calendar and star-date functions behind an interface of plain ints, doubles and
 * caller's buffers. Values are checked before they are narrowed to the 16-bit year and the other
 * small types, and a failure travels as a Status in the result. The buffer writers report through
 * std::to_chars_result instead, and the functions that return strings are built on those writers.
 */
#include "stardate/stardate.h"

#include <algorithm>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/real_date.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/internal/star_dates/year_part.h"

namespace stardate {

namespace {

// Lets a Status travel as a std::error_code: the code is the number of the Status, and message
// casts it back to look up the text.
class StatusErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "stardate"; }
  std::string message(int code) const override {
    return std::string(StatusMessage(static_cast<Status>(code)));
  }
};

// The range check has to come before the cast: year 32768 would otherwise wrap to -32768. The
// result keeps what ToRealDate gives, including a minute of 60 or a day one past the month's end.
CivilTime CivilTimeOf(const YearAndPart& star) {
  if (!InDateRange(star)) return {Status::OutOfRange, 0, 0, 0, 0, 0};
  const RealDate date = ToRealDate(static_cast<Year>(star.year), star.yearPart);
  return {Status::Ok, date.year, MonthNumber(date.month), date.day, date.hour, date.minutes};
}

// DaysOfMonth gives the days of month 1..12 of a year a date holds.
int DaysOfMonth(int year, int month) {
  return DaysInMonthOf(MonthFromNumber(month), static_cast<Year>(year));
}

// IsCivilTime tells whether a time is one CivilTimeOf gives, or one Normalized makes: the only ones
// the sentence and Normalized take.
bool IsCivilTime(const CivilTime& t) {
  // The upper limits are one wider than a calendar's: Normalized can carry the last year into the
  // next, January can show day 32, and a minute can round up to 60.
  return t.status == Status::Ok && t.year >= FirstYear && t.year <= LastYear + 1 &&
         Within(t.month, FirstMonthNumber, LastMonthNumber) &&
         Within(t.day, FirstDayOfMonth, LastDayOfMonth + 1) &&
         Within(t.hour, FirstHourOfDay, LastHourOfDay) && Within(t.minute, 0, MinutesPerHour);
}

// Both follow std::to_chars: too little room points at the end of the buffer, while a refused
// value points at its start, so nothing counts as written.
std::to_chars_result TooShort(char* last) { return {last, std::errc::value_too_large}; }
std::to_chars_result Refused(char* first) { return {first, std::errc::invalid_argument}; }

}  // namespace

std::string_view StatusMessage(Status status) noexcept {
  // With no default label, a compiler that warns of unhandled enumerators can point out a Status
  // added without a text. A number that matches no case, as an error_code may carry, gets the text
  // after the switch.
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
    case Status::NotADate:
      return "No date could be read.";
    case Status::NotATime:
      return "No time of day could be read.";
    case Status::NoSuchDay:
      return "The day is past the end of its month.";
    case Status::BadMinute:
      return "The minute is not 0 to 59.";
    case Status::BadSecond:
      return "The second is not 0 to 59.";
    case Status::BadMillisecond:
      return "The millisecond is not 0 to 999.";
    case Status::WrongWeekday:
      return "The weekday is not that date's.";
    case Status::YearOutOfRange:
      return "The year is outside -32768 to 32767.";
  }
  return UnanticipatedError;
}

const std::error_category& StatusCategory() noexcept {
  // Error categories are compared by address, so one object has to serve every code.
  static const StatusErrorCategory category;
  return category;
}

std::error_code make_error_code(Status status) noexcept {
  return {static_cast<int>(status), StatusCategory()};
}

// Compares the doubles exactly, so a value whose part is NaN is not even equal to itself.
bool operator==(const StarDateValue& a, const StarDateValue& b) noexcept {
  return a.status == b.status && a.year == b.year && a.part == b.part && a.value == b.value;
}
bool operator!=(const StarDateValue& a, const StarDateValue& b) noexcept { return !(a == b); }

// The first bad argument in the order month, day, year, hour decides the Status: month 13 with day
// 40 is BadMonth. The day is checked against 31 and not against its month, so 31 February passes
// and counts on into March.
StarDateValue StarDateOf(int year, int month, int day, int hour) noexcept {
  const auto refused = [](Status status) { return StarDateValue{status, 0, 0, 0}; };
  if (!Within(month, FirstMonthNumber, LastMonthNumber)) return refused(Status::BadMonth);
  if (!Within(day, FirstDayOfMonth, LastDayOfMonth)) return refused(Status::BadDay);
  if (!InYearRange(year)) return refused(Status::BadYear);
  if (!Within(hour, FirstHourOfDay, LastHourOfDay)) return refused(Status::BadHour);
  const DateRecord date{static_cast<DayOfMonth>(day), MonthFromNumber(month),
                        static_cast<Year>(year)};
  const double part = YearPart(date, static_cast<HourOfDay>(hour));
  return {Status::Ok, year, part, StarDateOfYearPart(static_cast<Year>(year), part)};
}

// NaN and infinities need no check of their own: SplitStarDate turns them into a year count beyond
// every date, which comes out as OutOfRange.
CivilTime CivilTimeOf(double starDate) noexcept { return CivilTimeOf(SplitStarDate(starDate)); }

// Unreadable text is NotAStarDate, while text that reads well but lies outside the years a date
// holds is OutOfRange.
CivilTime CivilTimeOf(std::string_view text) noexcept {
  const auto star = ReadStarDate(text);
  if (!star) return {Status::NotAStarDate, 0, 0, 0, 0, 0};
  return CivilTimeOf(*star);
}

// Carries a minute of 60 and a day past the month's end into the units above: 23:60 on 31 December
// 1999 becomes day 32 at 0:00, then 1 January 2000.
CivilTime Normalized(CivilTime t) noexcept {
  // The order matters: month and year must be known to be in range before DaysOfMonth converts
  // them. Whatever fails is returned unchanged.
  if (!IsCivilTime(t) || t.year > LastYear || t.day > DaysOfMonth(t.year, t.month) + 1) return t;
  if (t.minute == MinutesPerHour) {
    t.minute = 0;
    if (++t.hour == HoursPerDay) {
      t.hour = 0;
      ++t.day;
    }
  }
  // Comes after the minute's carry, which may itself have pushed the day past the end.
  if (t.day > DaysOfMonth(t.year, t.month)) {
    // Has to use the old month's length, so the month moves on only afterwards.
    t.day -= DaysOfMonth(t.year, t.month);
    if (++t.month > LastMonthNumber) {
      t.month = FirstMonthNumber;
      ++t.year;
    }
  }
  return t;
}

std::to_chars_result WriteStarDateText(char* first, char* last,
                                       const StarDateValue& value) noexcept {
  // The negated comparisons also refuse NaN, for which part < 0 would be false.
  if (value.status != Status::Ok || !InYearRange(value.year) || !(value.part >= 0) ||
      !(value.part < StarUnitsPerYear)) {
    return Refused(first);
  }
  const auto room = static_cast<size_t>(last - first);
  const size_t size = WriteYearPartText(first, room, static_cast<Year>(value.year), value.part);
  // The size is the length needed even when nothing was written, so it alone tells whether the
  // text fitted.
  if (size > room) return TooShort(last);
  return {first + size, std::errc{}};
}

std::to_chars_result WriteSentence(char* first, char* last, const CivilTime& time) noexcept {
  if (!IsCivilTime(time)) return Refused(first);
  const auto month = MonthFromNumber(time.month);
  // No sentence of a civil time is longer than SentenceSize.
  if (last - first >= static_cast<ptrdiff_t>(SentenceSize)) {
    return {WriteRealDateSentence(first, time.year, month, time.day, time.hour, time.minute),
            std::errc{}};
  }
  // The sentence writer knows no limit, so with less room the sentence is composed here and copied
  // only if it fits; a buffer that is too short is left untouched.
  char sentence[LongestRealDateSentence];
  const char* const end =
      WriteRealDateSentence(sentence, time.year, month, time.day, time.hour, time.minute);
  const auto size = static_cast<size_t>(end - sentence);
  if (size > static_cast<size_t>(last - first)) return TooShort(last);
  return {std::copy(sentence, sentence + size, first), std::errc{}};
}

StarDate ToStarDate(int year, int month, int day, int hour) {
  const StarDateValue value = StarDateOf(year, month, day, hour);
  if (value.status != Status::Ok) return {value.status, {}, 0, 0, 0};
  char text[StarDateTextSize];
  // An Ok value from StarDateOf has a year in range and a part below 1000, so it is not refused
  // here.
  const auto written = WriteStarDateText(text, text + sizeof text, value);
  return {Status::Ok, std::string(text, written.ptr), value.year, value.part, value.value};
}

namespace {

CivilTimeText WithSentence(const CivilTime& t) {
  // A failed time keeps its Status and gets an empty sentence; WriteSentence would only refuse it.
  if (t.status != Status::Ok) return {t.status, 0, 0, 0, 0, 0, {}};
  char words[SentenceSize];
  const auto written = WriteSentence(words, words + sizeof words, t);
  return {Status::Ok, t.year, t.month, t.day, t.hour, t.minute, std::string(words, written.ptr)};
}

}  // namespace

// Text that is a real number gives the same result as that number passed to the double overload.
CivilTimeText ToDateTime(std::string_view text) { return WithSentence(CivilTimeOf(text)); }

CivilTimeText ToDateTime(double starDate) { return WithSentence(CivilTimeOf(starDate)); }

}  // namespace stardate

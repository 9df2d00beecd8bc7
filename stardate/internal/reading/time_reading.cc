// Reads a time of day: the clock's forms, the 12-hour clock's
// "am" and "pm", and the words "noon" and "midnight".
#include "stardate/internal/reading/time_reading.h"

#include <cstddef>
#include <string_view>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/reading/names.h"
#include "stardate/internal/reading/scanner.h"
#include "stardate/internal/star_dates/date_time.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate {

namespace {

// Serves malformed text only; a well-formed field out of its range gets a status and message of
// its own.
Refusal NotATime(std::size_t index) {
  return Refuse(Status::NotATime, Field::Time, index)
         << "Type the time as 21:30, 9:30 pm, noon or midnight";
}

// Reads "am", "a.m.", "pm", "p.m." at the scanner, in any case: 0 for none, 1 am,
// 2 pm; taken when found.
int TakeMeridiem(Scanner& s) {
  // Nothing is taken until the whole mark has matched, so "9 p.x" is refused at the "p", 2, and
  // not somewhere inside it.
  const char first = Lower(s.Peek());
  if (first != 'a' && first != 'p') return 0;
  const int meridiem = first == 'a' ? 1 : 2;
  // A letter after the "m" makes it some other word: "9 pmx" has no mark. Any other character is
  // left for the caller to refuse, as in "9pm+" at 3.
  if (Lower(s.Peek(1)) == 'm' && !IsLetter(s.Peek(2))) {
    s.Step(2);
    return meridiem;
  }
  if (s.Peek(1) == '.' && Lower(s.Peek(2)) == 'm') {
    s.Step(3);
    // The last point is optional: "9 P.M" reads like "9 p.m.".
    s.Take('.');
    return meridiem;
  }
  return 0;
}

// Two digits of a minute or a second, after a colon.
bool TakeTwoDigits(Scanner& s, int& value, std::size_t& place) {
  // Noted before the digits are taken, so a missing field is refused where it should stand:
  // "9:30:" at 5.
  place = s.at();
  const Digits d = s.TakeDigits();
  // Exactly two digits also keep the value at 99 or less, so the cast below cannot overflow.
  if (d.count != 2) return false;
  value = static_cast<int>(d.value);
  return true;
}

}  // namespace

Refusal Placed(Refusal refusal, const FieldPlaces& places) {
  switch (refusal.field) {
    case Field::Month:
      refusal.index = places.month;
      break;
    case Field::Day:
      refusal.index = places.day;
      break;
    case Field::Hour:
      refusal.index = places.hour;
      break;
    case Field::Minute:
      refusal.index = places.minute;
      break;
    case Field::Second:
      refusal.index = places.second;
      break;
    default:
      break;
  }
  return refusal;
}

bool ReadClockTime(Scanner& s, ClockTime& t, Refusal& refusal) {
  const auto refused = [&refusal](const Refusal& why) {
    refusal = why;
    return false;
  };
  s.SkipBlanks();
  // Nothing is written to the fields, here or for "midnight": 0:00 comes from the zeros of a fresh
  // ClockTime, which the caller must pass.
  if (s.Done()) {
    t.notes = static_cast<Notes>(Note::TimeAssumed);
    return true;
  }
  if (s.AtLetter()) {
    const Word word = s.TakeWord();
    const bool noon = SameLetters(word.letters, "noon");
    if (!noon && !SameLetters(word.letters, "midnight")) return refused(NotATime(word.start));
    s.SkipBlanks();
    if (!s.Done()) return refused(NotATime(s.at()));
    if (noon) t.hour = HoursPerDay / 2;
    return true;
  }
  t.places.hour = s.at();
  const Digits hour = s.TakeDigits();
  // The count is checked before the value is used, so the hour is 99 at most.
  if (hour.count == 0 || hour.count > 2) return refused(NotATime(t.places.hour));
  t.hour = static_cast<int>(hour.value);
  if (s.Take(':')) {
    if (!TakeTwoDigits(s, t.minute, t.places.minute)) return refused(NotATime(t.places.minute));
    if (s.Take(':')) {
      if (!TakeTwoDigits(s, t.second, t.places.second)) {
        return refused(NotATime(t.places.second));
      }
      if (s.Take('.')) {
        const std::size_t at = s.at();
        const Digits ms = s.TakeDigits();
        constexpr std::size_t MillisecondDigits = 3;
        if (ms.count == 0 || ms.count > MillisecondDigits) return refused(NotATime(at));
        int value = static_cast<int>(ms.value);
        // The digits are a decimal fraction, so short ones are scaled up: ".5" gives 5, then 50,
        // then 500.
        for (std::size_t i = ms.count; i < MillisecondDigits; ++i) value *= 10;
        t.millisecond = value;
      }
    }
  }
  s.SkipBlanks();
  const int meridiem = TakeMeridiem(s);
  s.SkipBlanks();
  if (!s.Done()) return refused(NotATime(s.at()));
  if (meridiem != 0) {
    constexpr int HalfDay = HoursPerDay / 2;
    // Checked before the remainder below, which would turn "13 pm" into 1 pm and let "0 am"
    // through.
    if (t.hour < 1 || t.hour > HalfDay) {
      return refused(Refuse(Status::BadHour, Field::Hour, t.places.hour)
                     << t.hour << " is not an hour on a 12-hour clock: the hours are 1 to "
                     << HalfDay);
    }
    // The remainder turns 12 into 0 and leaves 1 to 11 alone, so "12 am" is 0, "12 pm" is 0 + 12
    // and "9 pm" is 9 + 12 = 21.
    t.hour %= HalfDay;
    if (meridiem == 2) t.hour += HalfDay;
  }
  return true;
}

TimeReading ParseTime(std::string_view text) noexcept {
  Scanner s(text);
  ClockTime clock;
  TimeReading reading;
  if (ReadClockTime(s, clock, reading.refusal)) {
    // The time of a day any date has: the first of the star dates'.
    const DateTime time{Status::Ok, StarEpochYear, FirstMonthNumber, FirstDayOfMonth,
                        clock.hour, clock.minute,  clock.second,     clock.millisecond};
    // FaultOf only finds the fault; Check, which also words the message, is called just for a time
    // that has one.
    if (FaultOf(time).status == Status::Ok) {
      reading.hour = clock.hour;
      reading.minute = clock.minute;
      reading.second = clock.second;
      reading.millisecond = clock.millisecond;
      reading.notes = clock.notes;
      return reading;
    }
    // Check gives index 0 for whatever it refuses; Placed moves it, for "9:60" to 2.
    reading.refusal = Placed(Check(time), clock.places);
  }
  // Both failures end here, with the refusal filled in by ReadClockTime or by the range check, and
  // none of the clock's fields copied.
  reading.status = reading.refusal.status;
  return reading;
}

}  // namespace stardate

// Reads a date and its time: temvo's numeric orders, the year
// first, a month's name before or after the day, a weekday checked against
// the date, and the clock's words "today", "tonight" and "now".
#include "stardate/internal/reading/date_time_reading.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/reading/names.h"
#include "stardate/internal/reading/scanner.h"
#include "stardate/internal/reading/time_reading.h"
#include "stardate/internal/star_dates/date_time.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/stardate.h"

namespace stardate {

namespace {

// WeekdayOf gives 0 (Sunday)..6 of a date of any year a date holds: 1
// January of the year 1 (day 1) was a Monday, and a day number of 0 or
// below is taken round to 0..6 as well.
int WeekdayOf(int year, int month, int day) {
  const int32_t number =
      DayNumber({static_cast<DayOfMonth>(day), MonthFromNumber(month), static_cast<Year>(year)});
  return static_cast<int>((number % DaysPerWeek + DaysPerWeek) % DaysPerWeek);
}

// Quoted gives a word quoted in a message, cut so that the message fits.
std::string_view Quoted(std::string_view word) {
  constexpr std::size_t LongestQuoted = 24;
  return word.substr(0, LongestQuoted);
}

Refusal NotADate(std::size_t index) {
  return Refuse(Status::NotADate, Field::Date, index)
         << "Type the date as July 14, 1985, 7-14-1985 or 1985-07-14";
}

// A number of a date whose value is kept exactly has nine digits at most
// (below Beyond); a longer one is quoted as typed.
constexpr std::size_t LongestDateNumber = 9;
static_assert(Beyond == 1'000'000'000);
Refusal TooLong(const Scanner& s, const Digits& number) {
  return Refuse(Status::NotADate, Field::Date, number.start)
         << "\"" << Quoted(s.Slice(number.start, number.count))
         << "\" has more digits than a day, a month or a year";
}

Refusal NotAYear(const Digits& year) {
  return Refuse(Status::BadYear, Field::CalendarYear, year.start)
         << static_cast<int64_t>(year.value) << " is not a year: the years are " << FirstTypedYear
         << " to " << LastTypedYear << ", or two digits";
}

struct DateFields {
  int year = 0, month = 0, day = 0;
  FieldPlaces places;
  Notes notes = 0;
  bool ambiguous = false;  // then the other reading is {year, day, month}
  bool clockTime = false;  // "now": the time is the clock's unless one follows
};

// TypedYearOf reads the year of a run of digits by temvo's rule; with the note it takes.
// Only a year written in one or two digits is a two-digit year: "0085" is
// the year 85, which temvo's command line would take for 1985.
bool TypedYearOf(const Digits& digits, DateFields& date) {
  constexpr std::size_t TwoDigits = 2;
  const bool twoDigits = digits.count <= TwoDigits;
  const int year = TypedYear(digits.value);
  if (year < 0 || (!twoDigits && year != digits.value)) return false;
  if (twoDigits) date.notes |= static_cast<Notes>(Note::TwoDigitYear);
  date.year = year;
  return true;
}

// TakeDateSeparator takes a separator of numbers in a numeric date: "-", "/", "." or blanks, with
// blanks allowed around the others.
bool TakeDateSeparator(Scanner& s) {
  const bool blanks = s.SkipBlanks();
  const char c = s.Peek();
  if (c == '-' || c == '/' || c == '.') {
    s.Step();
    s.SkipBlanks();
    return true;
  }
  return blanks;
}

// TakeOrdinal takes an ordinal's letters after a day: "st", "nd", "rd", "th".
void TakeOrdinal(Scanner& s) {
  const std::string_view word = s.WordAhead();
  for (const std::string_view ordinal : {"st", "nd", "rd", "th"}) {
    if (SameLetters(word, ordinal)) {
      s.Step(word.size());
      return;
    }
  }
}

// TakePunctuation takes a period, a comma or both ("Thurs., 1 January") after a word or a
// number, and the blanks around them.
void TakePunctuation(Scanner& s) {
  s.SkipBlanks();
  if (s.Take('.')) s.SkipBlanks();
  if (s.Take(',')) s.SkipBlanks();
}

// Between the parts of a date with a month's name: punctuation, or a dash
// or a slash as in "14-Jul-1985".
void TakeNameSeparator(Scanner& s) {
  TakePunctuation(s);
  if (s.Take('-') || s.Take('/')) s.SkipBlanks();
}

DateTimeReading DateRefused(const Refusal& refusal) {
  DateTimeReading reading;
  reading.time = {refusal.status, 0, 0, 0, 0, 0, 0, 0};
  reading.other = reading.time;
  reading.refusal = refusal;
  return reading;
}

// Reads a numeric date at the scanner: three numbers, year first when the first
// has four digits, else month first unless the first can only be a day.
bool ReadNumericDate(Scanner& s, DateFields& date, Refusal& refusal) {
  constexpr std::size_t YearDigits = 4;
  Digits numbers[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (i > 0 && !TakeDateSeparator(s)) {
      refusal = NotADate(s.at());
      return false;
    }
    numbers[i] = s.TakeDigits();
    if (numbers[i].count == 0) {
      refusal = NotADate(s.at());
      return false;
    }
    if (numbers[i].count > LongestDateNumber) {
      refusal = TooLong(s, numbers[i]);
      return false;
    }
  }
  const Digits& first = numbers[0];
  if (first.count == YearDigits) {
    if (!TypedYearOf(first, date)) {
      refusal = NotAYear(first);
      return false;
    }
    date.month = static_cast<int>(numbers[1].value);
    date.places.month = numbers[1].start;
    date.day = static_cast<int>(numbers[2].value);
    date.places.day = numbers[2].start;
    return true;
  }
  if (!TypedYearOf(numbers[2], date)) {
    refusal = NotAYear(numbers[2]);
    return false;
  }
  const Digits& second = numbers[1];
  const bool firstOnlyADay = first.value > LastMonthNumber && first.value <= LastDayOfMonth &&
                             second.value >= FirstMonthNumber && second.value <= LastMonthNumber;
  const Digits& month = firstOnlyADay ? second : first;
  const Digits& day = firstOnlyADay ? first : second;
  date.month = static_cast<int>(month.value);
  date.places.month = month.start;
  date.day = static_cast<int>(day.value);
  date.places.day = day.start;
  if (firstOnlyADay) {
    date.notes |= static_cast<Notes>(Note::DayFirst);
  } else if (first.value != second.value && second.value >= FirstMonthNumber &&
             second.value <= LastMonthNumber && first.value >= FirstDayOfMonth) {
    // Both numbers are months: the day-first reading is a date as well
    // whenever the month-first one is (its day, 1..12, is in every month).
    date.ambiguous = true;
  }
  return true;
}

// ReadNamedDate reads a date with its month's name: "July 14, 1985", "14 July 1985", after an
// optional weekday has been taken.
bool ReadNamedDate(Scanner& s, DateFields& date, Refusal& refusal) {
  Digits day;
  int month = 0;
  if (s.AtLetter()) {
    const Word word = s.TakeWord();
    month = MonthOfName(word.letters);
    if (month == 0) {
      refusal = Refuse(Status::NotADate, Field::Month, word.start)
                << "\"" << Quoted(word.letters) << "\" is not the name of a month";
      return false;
    }
    TakeNameSeparator(s);
    day = s.TakeDigits();
    if (day.count == 0) {
      refusal = NotADate(s.at());
      return false;
    }
    TakeOrdinal(s);
  } else {
    day = s.TakeDigits();
    TakeOrdinal(s);
    TakeNameSeparator(s);
    const Word of = {s.at(), s.WordAhead()};
    if (SameLetters(of.letters, "of")) {
      s.Step(of.letters.size());
      s.SkipBlanks();
    }
    const Word word = s.TakeWord();
    month = MonthOfName(word.letters);
    if (month == 0) {
      refusal = word.letters.empty() ? NotADate(word.start)
                                     : Refuse(Status::NotADate, Field::Month, word.start)
                                           << "\"" << Quoted(word.letters)
                                           << "\" is not the name of a month";
      return false;
    }
  }
  if (day.count > LongestDateNumber) {
    refusal = TooLong(s, day);
    return false;
  }
  TakeNameSeparator(s);
  const Digits year = s.TakeDigits();
  if (year.count == 0) {
    // "July 1985": what stands for the day is the year.
    constexpr std::size_t YearDigits = 4;
    refusal = day.count == YearDigits
                  ? Refuse(Status::NotADate, Field::Day, day.start)
                        << "The day is missing: type it before the year, as in July 14, 1985"
                  : Refuse(Status::NotADate, Field::CalendarYear, s.at())
                        << "The year is missing: type it after the day, as in July 14, 1985";
    return false;
  }
  if (year.count > LongestDateNumber) {
    refusal = TooLong(s, year);
    return false;
  }
  if (!TypedYearOf(year, date)) {
    refusal = NotAYear(year);
    return false;
  }
  date.month = month;
  date.day = static_cast<int>(day.value);
  date.places.day = day.start;
  return true;
}

// What may stand between a date and its time: blanks, a comma, a "T" (or
// "t") right after the day, "at".
void TakeTimeSeparator(Scanner& s) {
  if ((s.Peek() == 'T' || s.Peek() == 't') && IsDecimalDigit(s.Peek(1))) {
    s.Step();
    return;
  }
  TakePunctuation(s);
  if (SameLetters(s.WordAhead(), "at")) s.Step(2);
}

// Whether the date at the scanner is written with a month's name: "July
// 14, 1985", "14 July 1985", "14th July".
bool IsNamedDate(const Scanner& s) {
  if (s.AtLetter()) return true;
  Scanner ahead = s;
  ahead.TakeDigits();
  TakeNameSeparator(ahead);
  return ahead.AtLetter();
}

// Reads "today", "tonight" and "now" at the scanner: the date of the clock given
// (one that gives no real time is refused with the date), and for "now"
// its time, which a time after it replaces.
bool ReadClockDate(Scanner& s, const DateTime* now, DateFields& date, ClockTime& clock,
                   Refusal& refusal) {
  const Word word = s.TakeWord();
  if (now == nullptr) {
    refusal = Refuse(Status::NotADate, Field::Date, word.start)
              << "No clock was given to say what \"" << Quoted(word.letters)
              << "\" is: type the date, as July 14, 1985";
    return false;
  }
  date.year = now->year;
  date.month = now->month;
  date.day = now->day;
  if (ClockWordOf(word.letters) == ClockWord::Now) {
    date.clockTime = true;
    clock.hour = now->hour;
    clock.minute = now->minute;
    clock.second = now->second;
    clock.millisecond = now->millisecond;
  }
  return true;
}

DateTimeReading ReadDateTime(std::string_view text, const DateTime* now) {
  Scanner s(text);
  s.SkipBlanks();
  // A weekday first, to be checked against the date.
  int weekday = -1;
  std::size_t weekdayAt = 0;
  if (s.AtLetter()) {
    const std::string_view word = s.WordAhead();
    weekday = WeekdayOfName(word);
    if (weekday >= 0) {
      weekdayAt = s.at();
      s.Step(word.size());
      TakePunctuation(s);
    }
  }
  DateFields date;
  Refusal refusal;
  const std::size_t dateAt = s.at();
  ClockTime given;
  const bool read =
      s.AtLetter() && ClockWordOf(s.WordAhead()) != ClockWord::None
          ? ReadClockDate(s, now, date, given, refusal)
      : s.AtDigit() || s.AtLetter()
          ? (IsNamedDate(s) ? ReadNamedDate(s, date, refusal) : ReadNumericDate(s, date, refusal))
          : (refusal = NotADate(dateAt), false);
  if (!read) return DateRefused(refusal);
  TakeTimeSeparator(s);
  // "now" keeps its clock's time unless a time follows it.
  ClockTime clock;
  if (!ReadClockTime(s, clock, refusal)) return DateRefused(refusal);
  if (date.clockTime && clock.notes != 0) clock = given;
  FieldPlaces places = date.places;
  places.hour = clock.places.hour;
  places.minute = clock.places.minute;
  places.second = clock.places.second;
  DateTime time{Status::Ok, date.year,    date.month,   date.day,
                clock.hour, clock.minute, clock.second, clock.millisecond};
  if (FaultOf(time).status != Status::Ok) return DateRefused(Placed(Check(time), places));
  // A weekday settles an order both ways a date: the reading it is the
  // weekday of, day first if need be.
  if (weekday >= 0 && date.ambiguous) {
    const bool monthFirst = WeekdayOf(date.year, date.month, date.day) == weekday;
    const bool dayFirst = WeekdayOf(date.year, date.day, date.month) == weekday;
    if (monthFirst != dayFirst) date.ambiguous = false;
    if (dayFirst && !monthFirst) {
      std::swap(date.month, date.day);
      date.notes |= static_cast<Notes>(Note::DayFirst);
    }
  }
  if (weekday >= 0 && WeekdayOf(date.year, date.month, date.day) != weekday) {
    const auto month = MonthFromNumber(date.month);
    return DateRefused(
        Refuse(Status::WrongWeekday, Field::Weekday, weekdayAt)
        << MonthName(month) << " " << date.day << ", " << date.year << " was a "
        << WeekdayNames[static_cast<std::size_t>(WeekdayOf(date.year, date.month, date.day))]
        << ", not a " << WeekdayNames[static_cast<std::size_t>(weekday)]);
  }
  time.month = date.month;
  time.day = date.day;
  DateTimeReading reading;
  reading.time = time;
  reading.other = time;
  reading.notes = date.notes | clock.notes;
  if (date.ambiguous) {
    reading.notes |= static_cast<Notes>(Note::Ambiguous);
    reading.other.month = date.day;
    reading.other.day = date.month;
  }
  return reading;
}

}  // namespace

DateTimeReading ParseDateTime(std::string_view text) noexcept {
  return ReadDateTime(text, nullptr);
}

DateTimeReading ParseDateTime(std::string_view text, const DateTime& now) noexcept {
  return ReadDateTime(text, &now);
}

}  // namespace stardate

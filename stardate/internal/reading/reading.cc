// The readers of what people type: dates, times of day and star dates as
// they are written and pasted. Each reads the text once, left to right,
// with no allocation; a refusal says where the text stopped making sense.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/star_dates/date_time.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate {

namespace {

// ---------------------------------------------------------------------------
// The notes' words, built from the facts they name when the library is
// compiled.

class Sentence {
 public:
  constexpr Sentence& operator<<(std::string_view piece) {
    for (const char c : piece) text_[size_++] = c;
    return *this;
  }
  // At least `digits` digits: 0 with 2 is "00". Every fact a note names is
  // a year or a count, none below zero.
  constexpr Sentence& Number(unsigned value, int digits) {
    char reversed[12] = {};
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0 || count < digits);
    while (count > 0) text_[size_++] = reversed[--count];
    return *this;
  }
  [[nodiscard]] constexpr std::string_view view() const { return {text_, size_}; }

 private:
  char text_[160] = {};
  std::size_t size_ = 0;
};

constexpr Sentence TwoDigitYearSentence() {
  Sentence s;
  s << "The year was written in two digits, as temvo reads them: ";
  for (const TwoDigitYears& w : TwoDigitYearWindows) {
    if (&w != TwoDigitYearWindows) s << ", ";
    s.Number(w.low, 2) << " to ";
    s.Number(w.high, 2) << " are ";
    s.Number(w.low + w.century, 4) << " to ";
    s.Number(w.high + w.century, 4);
  }
  return s << ".";
}

constexpr Sentence TemvoFormSentence() {
  Sentence s;
  s << "Read as temvo prints a star date: the years since ";
  return s.Number(StarEpochYear, 4) << ", a comma, and the thousandths of the year.";
}

constexpr Sentence TwoDigitYearWords = TwoDigitYearSentence();
constexpr Sentence TemvoFormWords = TemvoFormSentence();

// ---------------------------------------------------------------------------
// Characters and words

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

constexpr std::string_view WeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
constexpr int DaysPerWeek = 7;

// A word folded to lower case, when it is no longer than the longest name
// of a month or a weekday: the names are matched on these, a length and a
// few bytes, rather than letter by letter in any case.
constexpr std::size_t LongestName = 9;  // "September", "Wednesday"
struct Folded {
  char text[LongestName] = {};
  std::size_t size = 0;
  [[nodiscard]] constexpr std::string_view view() const { return {text, size}; }
};

constexpr Folded Fold(std::string_view word) {
  Folded folded;
  if (word.size() > LongestName) return folded;  // matches nothing
  for (const char c : word) folded.text[folded.size++] = Lower(c);
  return folded;
}

// A name as people write it: whole, its first three letters, or one longer
// short form.
struct NameForms {
  Folded whole, three, other;
};

constexpr NameForms FormsOf(std::string_view name, std::string_view other) {
  return {Fold(name), Fold(name.substr(0, 3)), Fold(other)};
}

constexpr bool Matches(const NameForms& forms, const Folded& word) {
  return word.size > 0 && (word.view() == forms.whole.view() || word.view() == forms.three.view() ||
                           word.view() == forms.other.view());
}

constexpr std::array<NameForms, 12> MonthForms = [] {
  std::array<NameForms, 12> forms{};
  for (int m = January; m <= December; ++m) {
    const auto month = static_cast<MonthOfYear>(m);
    forms[static_cast<std::size_t>(m)] =
        FormsOf(MonthName(month), month == September ? "Sept" : "");
  }
  return forms;
}();

constexpr std::array<NameForms, DaysPerWeek> WeekdayForms = [] {
  constexpr std::string_view Other[] = {"", "", "Tues", "Weds", "Thurs", "", ""};
  std::array<NameForms, DaysPerWeek> forms{};
  for (std::size_t d = 0; d < forms.size(); ++d) forms[d] = FormsOf(WeekdayNames[d], Other[d]);
  return forms;
}();

// 1..12, or 0 for a word that names no month.
int MonthOfName(std::string_view word) {
  const Folded folded = Fold(word);
  for (std::size_t m = 0; m < MonthForms.size(); ++m) {
    if (Matches(MonthForms[m], folded)) return static_cast<int>(m) + 1;
  }
  return 0;
}

// 0 (Sunday)..6, or -1 for a word that names no weekday ("Thur" too).
int WeekdayOfName(std::string_view word) {
  const Folded folded = Fold(word);
  for (std::size_t d = 0; d < WeekdayForms.size(); ++d) {
    if (Matches(WeekdayForms[d], folded)) return static_cast<int>(d);
  }
  return folded.view() == "thur" ? 4 : -1;
}

// 0 (Sunday)..6 of a date of the years 1..32767: 1 January of the year 1
// (day 1) was a Monday.
int WeekdayOf(int year, int month, int day) {
  const int32_t number =
      DayNumber({static_cast<DayOfMonth>(day), MonthFromNumber(month), static_cast<Year>(year)});
  return static_cast<int>(number % DaysPerWeek);
}

// ---------------------------------------------------------------------------
// The scanner

// A run of decimal digits in the text: where it starts, how many digits it
// has, and its value (stopped at Beyond, so that nothing overflows).
struct Digits {
  std::size_t start = 0;
  std::size_t count = 0;
  int64_t value = 0;
};
constexpr int64_t Beyond = 1'000'000'000;

struct Word {
  std::size_t start = 0;
  std::string_view letters;
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  [[nodiscard]] std::size_t at() const { return at_; }
  [[nodiscard]] bool Done() const { return at_ >= text_.size(); }
  [[nodiscard]] char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }
  void Step(std::size_t count = 1) { at_ = std::min(text_.size(), at_ + count); }
  // Skips blanks; true when there were any.
  bool SkipBlanks() {
    const std::size_t from = at_;
    while (!Done() && IsBlank(text_[at_])) ++at_;
    return at_ != from;
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  Digits TakeDigits() {
    Digits d{at_, 0, 0};
    while (!Done() && IsDecimalDigit(text_[at_])) {
      d.value = std::min(Beyond, d.value * 10 + (text_[at_] - '0'));
      ++d.count;
      ++at_;
    }
    return d;
  }
  Word TakeWord() {
    const std::size_t from = at_;
    while (!Done() && IsLetter(text_[at_])) ++at_;
    return {from, text_.substr(from, at_ - from)};
  }
  [[nodiscard]] bool AtLetter() const { return IsLetter(Peek()); }
  [[nodiscard]] bool AtDigit() const { return IsDecimalDigit(Peek()); }
  [[nodiscard]] std::string_view Slice(std::size_t start, std::size_t count) const {
    return text_.substr(start, count);
  }
  // The letters ahead, without taking them.
  [[nodiscard]] std::string_view WordAhead() const {
    std::size_t end = at_;
    while (end < text_.size() && IsLetter(text_[end])) ++end;
    return text_.substr(at_, end - at_);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// ---------------------------------------------------------------------------
// Refusals

// A word quoted in a message, cut so that the message fits.
std::string_view Quoted(std::string_view word) {
  constexpr std::size_t LongestQuoted = 24;
  return word.substr(0, LongestQuoted);
}

Refusal NotADate(std::size_t index) {
  return Refuse(Status::NotADate, Field::Date, index)
         << "Type the date as July 14, 1985, 7-14-1985 or 1985-07-14";
}

Refusal NotATime(std::size_t index) {
  return Refuse(Status::NotATime, Field::Time, index)
         << "Type the time as 21:30, 9:30 pm, noon or midnight";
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

// Where the fields Check can refuse of what the readers give stand in the
// text: its year is temvo's and its millisecond three digits at most, so
// neither is ever refused.
struct FieldPlaces {
  std::size_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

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

// ---------------------------------------------------------------------------
// Times of day

struct ClockTime {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  FieldPlaces places;
  Notes notes = 0;
};

// "am", "a.m.", "pm", "p.m." at the scanner, in any case: 0 for none, 1 am,
// 2 pm; taken when found.
int TakeMeridiem(Scanner& s) {
  const char first = Lower(s.Peek());
  if (first != 'a' && first != 'p') return 0;
  const int meridiem = first == 'a' ? 1 : 2;
  if (Lower(s.Peek(1)) == 'm' && !IsLetter(s.Peek(2))) {
    s.Step(2);
    return meridiem;
  }
  if (s.Peek(1) == '.' && Lower(s.Peek(2)) == 'm') {
    s.Step(3);
    s.Take('.');
    return meridiem;
  }
  return 0;
}

// Two digits of a minute or a second, after a colon.
bool TakeTwoDigits(Scanner& s, int& value, std::size_t& place) {
  place = s.at();
  const Digits d = s.TakeDigits();
  if (d.count != 2) return false;
  value = static_cast<int>(d.value);
  return true;
}

// A time of day at the scanner, up to the end of the text: ParseTime's
// forms. The fields are checked for range by the caller, with the date.
bool ReadClockTime(Scanner& s, ClockTime& t, Refusal& refusal) {
  const auto refused = [&refusal](const Refusal& why) {
    refusal = why;
    return false;
  };
  s.SkipBlanks();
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
    if (t.hour < 1 || t.hour > HalfDay) {
      return refused(Refuse(Status::BadHour, Field::Hour, t.places.hour)
                     << t.hour << " is not an hour on a 12-hour clock: the hours are 1 to "
                     << HalfDay);
    }
    t.hour %= HalfDay;
    if (meridiem == 2) t.hour += HalfDay;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Dates

struct DateFields {
  int year = 0, month = 0, day = 0;
  FieldPlaces places;
  Notes notes = 0;
  bool ambiguous = false;  // then the other reading is {year, day, month}
  bool clockTime = false;  // "now": the time is the clock's unless one follows
};

// The year of a run of digits, by temvo's rule; with the note it takes.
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

// A separator of numbers in a numeric date: "-", "/", "." or blanks, with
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

// An ordinal's letters after a day: "st", "nd", "rd", "th".
void TakeOrdinal(Scanner& s) {
  const std::string_view word = s.WordAhead();
  for (const std::string_view ordinal : {"st", "nd", "rd", "th"}) {
    if (SameLetters(word, ordinal)) {
      s.Step(word.size());
      return;
    }
  }
}

// A period, a comma or both ("Thurs., 1 January") after a word or a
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

}  // namespace

std::string_view NoteName(Note note) noexcept {
  switch (note) {
    case Note::TwoDigitYear:
      return "two-digit-year";
    case Note::DayFirst:
      return "day-first";
    case Note::Ambiguous:
      return "ambiguous";
    case Note::TimeAssumed:
      return "time-assumed";
    case Note::TemvoForm:
      return "temvo-form";
    case Note::DigitGroups:
      return "digit-groups";
    case Note::DecimalComma:
      return "decimal-comma";
  }
  return "";
}

std::string_view NoteMessage(Note note) noexcept {
  switch (note) {
    case Note::TwoDigitYear:
      return TwoDigitYearWords.view();
    case Note::DayFirst:
      return "The first number cannot be a month, so it was read as the day: day, month, year.";
    case Note::Ambiguous:
      return "Both orders make a date: it was read month first, as temvo reads dates; day "
             "first is the other reading.";
    case Note::TimeAssumed:
      return "No time was given: 0:00, the start of the day, was taken.";
    case Note::TemvoForm:
      return TemvoFormWords.view();
    case Note::DigitGroups:
      return "The space between digit groups was read as the comma temvo prints.";
    case Note::DecimalComma:
      return "The comma was read as a decimal point.";
  }
  return "";
}

namespace {

DateTimeReading DateRefused(const Refusal& refusal) {
  DateTimeReading reading;
  reading.time = {refusal.status, 0, 0, 0, 0, 0, 0, 0};
  reading.other = reading.time;
  reading.refusal = refusal;
  return reading;
}

// A numeric date at the scanner: three numbers, year first when the first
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

// A date with its month's name: "July 14, 1985", "14 July 1985", after an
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

// The words that stand for the day of a clock: "today" and "tonight", a
// time may follow; "now", with the clock's time.
enum class ClockWord { None, Today, Now };

ClockWord ClockWordOf(std::string_view word) {
  const Folded folded = Fold(word);
  if (folded.view() == "today" || folded.view() == "tonight") return ClockWord::Today;
  return folded.view() == "now" ? ClockWord::Now : ClockWord::None;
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

// "today", "tonight" and "now" at the scanner: the date of the clock given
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

TimeReading ParseTime(std::string_view text) noexcept {
  Scanner s(text);
  ClockTime clock;
  TimeReading reading;
  if (ReadClockTime(s, clock, reading.refusal)) {
    // The time of a day any date has: the first of the star dates'.
    const DateTime time{Status::Ok, StarEpochYear, FirstMonthNumber, FirstDayOfMonth,
                        clock.hour, clock.minute,  clock.second,     clock.millisecond};
    if (FaultOf(time).status == Status::Ok) {
      reading.hour = clock.hour;
      reading.minute = clock.minute;
      reading.second = clock.second;
      reading.millisecond = clock.millisecond;
      reading.notes = clock.notes;
      return reading;
    }
    reading.refusal = Placed(Check(time), clock.places);
  }
  reading.status = reading.refusal.status;
  return reading;
}

// ---------------------------------------------------------------------------
// Star dates

namespace {

Refusal NotAStarDate(std::size_t index) {
  return Refuse(Status::NotAStarDate, Field::StarDate, index)
         << "Type a star date as a number, such as 41153.7, or as temvo prints it, such as "
            "-327,277.44";
}

StarDateReading StarRefused(const Refusal& refusal) {
  StarDateReading reading;
  reading.star = {refusal.status, 0, 0, 0};
  reading.refusal = refusal;
  return reading;
}

StarDateReading OutOfYears(std::size_t index) {
  return StarRefused(Refuse(Status::OutOfRange, Field::StarDate, index)
                     << "That star date lies outside the years " << FirstYear << " to "
                     << LastYear);
}

// A number read as kalup reads it: the double, split as CivilTimeOf splits it.
StarDateReading OfNumber(double value, Notes notes, std::size_t index) {
  const YearAndPart star = SplitStarDate(value);
  if (!InDateRange(star)) return OutOfYears(index);
  StarDateReading reading;
  reading.star = {Status::Ok, static_cast<int>(star.year), star.yearPart, value};
  reading.notes = notes;
  return reading;
}

// temvo's form: its year and part, made one value as StarDateOf makes it.
// `negative` when the form was written with a minus, which temvo never
// writes before a year count of 0: the year before 2323 is -1,..., and
// "-0,500.00" would be +500.
StarDateReading OfTemvoForm(const YearAndPart& star, Notes notes, std::size_t index,
                            bool negative) {
  if (negative && star.year == StarEpochYear) {
    return StarRefused(Refuse(Status::NotAStarDate, Field::StarDate, index)
                       << "temvo writes no -0: the years before 2323 count from -1");
  }
  if (!InDateRange(star)) return OutOfYears(index);
  const auto year = static_cast<Year>(star.year);
  StarDateReading reading;
  reading.star = {Status::Ok, year, star.yearPart, StarDateOfYearPart(year, star.yearPart)};
  reading.notes = notes | static_cast<Notes>(Note::TemvoForm);
  return reading;
}

// What a paste brings for a minus, and for a gap between digit groups, in
// UTF-8: the minus sign U+2212 and the en dash U+2013; a blank, an
// apostrophe, the no-break space U+00A0, the thin space U+2009, the narrow
// no-break space U+202F and the right single quotation mark U+2019.
constexpr std::string_view Minuses[] = {"-", "\xE2\x88\x92", "\xE2\x80\x93"};
constexpr std::string_view GroupGaps[] = {
    " ", "'", "\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF", "\xE2\x80\x99"};

// The length of the one of `forms` that `text` starts with at `at`, or 0.
template <std::size_t N>
std::size_t StartsWithOne(std::string_view text, std::size_t at,
                          const std::string_view (&forms)[N]) {
  for (const std::string_view form : forms) {
    if (text.substr(at, form.size()) == form) return form.size();
  }
  return 0;
}

bool IsTrailingPunctuation(char c) {
  return IsBlank(c) || c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
}

// The end of a label "... stardate" or "... star date" in any case, the
// last one in the text; 0 when there is none.
std::size_t LabelEnd(std::string_view text) {
  std::size_t end = 0;
  for (const std::string_view label :
       {std::string_view("stardate"), std::string_view("star date")}) {
    for (std::size_t at = 0; at + label.size() <= text.size(); ++at) {
      if (Lower(text[at]) == 's' && SameLetters(text.substr(at, label.size()), label)) {
        end = std::max(end, at + label.size());
      }
    }
  }
  return end;
}

// A pasted star date made into one kalup reads, each character with the
// place in the text it came from.
// The text put together is never longer than the text it comes from, and
// the three characters temvo's form may add: "," and ".0".
class Normalized {
 public:
  static constexpr std::size_t Room = 512;
  static constexpr std::size_t LongestPasted = Room - 3;
  void Put(char c, std::size_t from) {
    text_[size_] = c;
    from_[size_++] = from;
  }
  // Puts `c` before the character at `at` (< size): only temvo's form is
  // put so, which is read whole, so the places are not kept.
  void Insert(std::size_t at, char c) {
    std::copy_backward(text_ + at, text_ + size_, text_ + size_ + 1);
    text_[at] = c;
    ++size_;
  }
  [[nodiscard]] std::string_view view() const { return {text_, size_}; }
  // The place in the text of a 1-based position a reading failed at.
  [[nodiscard]] std::size_t From(std::size_t position, std::size_t end) const {
    return position >= 1 && position <= size_ ? from_[position - 1] : end;
  }

 private:
  // Only the first size_ of each are ever read: left unset, as setting
  // them would cost more than the reading.
  char text_[Room];
  std::size_t from_[Room];
  std::size_t size_ = 0;
};

// For a number kalup reads, the 1-based place of its exponent (or one past
// its end) when no digit stands before it, and 0 when one does: kalup reads
// a lone point, "." or "-.e5", as 0, but a person who typed no digit typed
// no star date.
std::size_t PointWithoutDigits(std::string_view number) {
  const std::size_t exponent = std::min(number.find_first_of("eE"), number.size());
  const std::string_view before = number.substr(0, exponent);
  return std::any_of(before.begin(), before.end(), IsDecimalDigit) ? 0 : exponent + 1;
}

StarDateReading ReadPasted(std::string_view text) {
  std::size_t at = LabelEnd(text);
  std::size_t end = text.size();
  while (end > at && IsTrailingPunctuation(text[end - 1])) --end;
  // After a label, what joins it to the number.
  if (at > 0) {
    while (at < end && (IsBlank(text[at]) || text[at] == ':' || text[at] == ',')) ++at;
  }
  while (at < end && IsBlank(text[at])) ++at;
  if (at == end) return StarRefused(NotAStarDate(at));
  if (end - at > Normalized::LongestPasted) {
    return StarRefused(Refuse(Status::NotAStarDate, Field::StarDate, at + Normalized::LongestPasted)
                       << "A pasted star date has "
                       << static_cast<int64_t>(Normalized::LongestPasted) << " characters at most");
  }
  // A star date out of range is refused where it starts.
  const std::size_t numberAt = at;
  Normalized n;
  const std::string_view body = text.substr(0, end);
  if (const std::size_t minus = StartsWithOne(body, at, Minuses)) {
    n.Put('-', at);
    at += minus;
  } else if (body[at] == '+') {
    n.Put('+', at++);
  }
  const auto digitsAt = [&](std::size_t i) { return i < end && IsDecimalDigit(body[i]); };
  const auto takeDigits = [&](std::size_t& i) {
    const std::size_t from = i;
    for (; digitsAt(i); ++i) n.Put(body[i], i);
    return i - from;
  };
  // The whole digits, in groups split by gaps.
  std::size_t groups = 0;
  std::size_t lastGroup = 0;
  std::size_t lastGroupAt = 0;
  for (;;) {
    lastGroupAt = n.view().size();
    lastGroup = takeDigits(at);
    if (lastGroup == 0) break;
    ++groups;
    const std::size_t gap = StartsWithOne(body, at, GroupGaps);
    if (gap == 0 || !digitsAt(at + gap)) break;
    constexpr std::size_t GroupDigits = 3;
    if (groups > 1 && lastGroup != GroupDigits) return StarRefused(NotAStarDate(at - lastGroup));
    at += gap;
  }
  constexpr std::size_t PartDigits = 3;
  Notes notes = 0;
  bool temvoForm = false;
  if (groups > 1) {
    if (lastGroup != PartDigits) return StarRefused(NotAStarDate(at - lastGroup));
    notes |= static_cast<Notes>(Note::DigitGroups);
    temvoForm = true;
  }
  // The comma: temvo's before three digits and the end or a point, else a
  // decimal comma.
  if (at < end && body[at] == ',' && !temvoForm) {
    std::size_t i = at + 1;
    while (digitsAt(i)) ++i;
    if (i - (at + 1) == PartDigits && (i == end || body[i] == '.')) {
      temvoForm = true;
      n.Put(',', at++);
      takeDigits(at);
    }
  }
  // The last group is the part: temvo's comma goes before it.
  if (temvoForm && groups > 1) n.Insert(lastGroupAt, ',');
  if (at < end && (body[at] == '.' || body[at] == ',')) {
    if (body[at] == ',') notes |= static_cast<Notes>(Note::DecimalComma);
    n.Put('.', at++);
    takeDigits(at);
  }
  if (temvoForm) {
    // temvo's form as kalup reads it has a point and digits after the part.
    const std::string_view v = n.view();
    if (v.back() == '.' || v.find('.') == std::string_view::npos) {
      if (v.back() != '.') n.Put('.', at);
      n.Put('0', at);
    }
    if (at != end) return StarRefused(NotAStarDate(at));
    const auto star = ReadStarDateText(n.view());
    if (!star) return StarRefused(NotAStarDate(at));
    return OfTemvoForm(*star, notes, numberAt, n.view()[0] == '-');
  }
  // An exponent, as kalup reads one.
  if (at < end && (body[at] == 'e' || body[at] == 'E')) {
    for (; at < end; ++at) n.Put(body[at], at);
  }
  if (at != end) return StarRefused(NotAStarDate(at));
  const auto number = ReadRealNumber(n.view());
  if (!number.ok()) return StarRefused(NotAStarDate(n.From(number.position, end)));
  if (const std::size_t noDigitAt = PointWithoutDigits(n.view())) {
    return StarRefused(NotAStarDate(n.From(noDigitAt, end)));
  }
  return OfNumber(number.value, notes, numberAt);
}

}  // namespace

StarDateReading ParseStarDate(std::string_view text) noexcept {
  // kalup's own forms, read as kalup reads them.
  const auto number = ReadRealNumber(text);
  if (number.ok()) {
    if (const std::size_t at = PointWithoutDigits(text)) return StarRefused(NotAStarDate(at - 1));
    return OfNumber(number.value, 0, 0);
  }
  if (const auto star = ReadStarDateText(text)) {
    const std::size_t signAt = text.find_first_not_of(' ');
    return OfTemvoForm(*star, 0, signAt, text[signAt] == '-');
  }
  return ReadPasted(text);
}

}  // namespace stardate

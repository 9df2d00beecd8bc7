// Holds the notes' names and plain words. The words that name a fact (the
// two-digit years' windows, the star dates' first year) are built from it
// when the library is compiled, so that they say what the readers do.
#include "stardate/internal/reading/notes.h"

#include <cstddef>
#include <string_view>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate {

namespace {

// A Sentence is put together piece by piece when the library is compiled, in
// a room of its own: the notes' words are constants, never allocated.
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

}  // namespace stardate

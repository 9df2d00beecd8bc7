// Fuzzes the readers of what people type two ways. An input whose first
// byte is even chooses a real time and a way of writing it (numeric in
// temvo's order, day first, year first, with the month's name, with a
// weekday, with a time in any of its forms) or a star date and a way of
// pasting it, writes it here, and holds the reading to exactly that time
// and the notes that way of writing calls for. Any other input is read as
// it is by all three readers, from a buffer of exactly its size, and only
// the readings' own invariants are held: a refusal names a place within
// the text and says why; what is read is a real time.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/stardate.h"
#include "testing/fuzz_check.h"

namespace stardate {

namespace {

// Choices takes the input's bytes as choices; past its end every choice is 0.
class Choices {
 public:
  explicit Choices(std::string_view bytes) : bytes_(bytes) {}
  unsigned Byte() {
    if (bytes_.empty()) return 0;
    const auto b = static_cast<unsigned char>(bytes_[0]);
    bytes_.remove_prefix(1);
    return b;
  }
  // 0..count-1.
  int Below(int count) {
    const unsigned wide = Byte() << 8 | Byte();
    return static_cast<int>(wide % static_cast<unsigned>(count));
  }
  bool Coin() { return (Byte() & 1) != 0; }

 private:
  std::string_view bytes_;
};

std::string Number(int value, int digits = 1) {
  char text[16];
  static_cast<void>(std::snprintf(text, sizeof text, "%0*d", digits, value));
  return text;
}

std::string Cased(std::string_view word, int how) {
  std::string text(word);
  for (char& c : text) {
    if (how == 1 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (how == 2 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

constexpr const char* Weekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};

int DaysIn(int year, int month) {
  return DaysInMonth[static_cast<std::size_t>(month - 1)] +
         (month == 2 && IsLeapYear(static_cast<Year>(year)) ? 1 : 0);
}

int WeekdayOf(int year, int month, int day) {
  return DayNumber(
             {static_cast<DayOfMonth>(day), MonthFromNumber(month), static_cast<Year>(year)}) %
         7;
}

std::string Describe(const DateTime& t) {
  char text[64];
  static_cast<void>(std::snprintf(text, sizeof text, "%d-%d-%d %d:%d:%d.%d status %d", t.year,
                                  t.month, t.day, t.hour, t.minute, t.second, t.millisecond,
                                  static_cast<int>(t.status)));
  return text;
}

// WriteTime writes a time of day in one of ParseTime's forms, after the date; with
// the notes it takes. `t` holds the hours, minutes, seconds, milliseconds
// that the text says.
std::string WriteTime(Choices& c, DateTime& t, Notes& notes) {
  const int form = c.Below(9);
  t.hour = c.Below(24);
  t.minute = t.second = t.millisecond = 0;
  switch (form) {
    case 0:
      notes |= static_cast<Notes>(Note::TimeAssumed);
      t.hour = 0;
      return "";
    case 1:
      return Number(t.hour, c.Coin() ? 2 : 1);
    case 2:
      t.minute = c.Below(60);
      return Number(t.hour) + ":" + Number(t.minute, 2);
    case 3:
      t.minute = c.Below(60);
      t.second = c.Below(60);
      return Number(t.hour, 2) + ":" + Number(t.minute, 2) + ":" + Number(t.second, 2);
    case 4: {
      t.minute = c.Below(60);
      t.second = c.Below(60);
      t.millisecond = c.Below(1000);
      const int digits = 1 + c.Below(3);
      // Fewer digits write a coarser millisecond: .2 is 200.
      if (digits == 1) t.millisecond -= t.millisecond % 100;
      if (digits == 2) t.millisecond -= t.millisecond % 10;
      const std::string ms = Number(t.millisecond, 3).substr(0, static_cast<std::size_t>(digits));
      return Number(t.hour) + ":" + Number(t.minute, 2) + ":" + Number(t.second, 2) + "." + ms;
    }
    case 5:
    case 6: {
      const int twelve = t.hour % 12 == 0 ? 12 : t.hour % 12;
      const bool pm = t.hour >= 12;
      static constexpr const char* Am[] = {"am", "AM", "a.m.", "A.M."};
      static constexpr const char* Pm[] = {"pm", "PM", "p.m.", "P.M."};
      const char* meridiem = (pm ? Pm : Am)[c.Below(4)];
      std::string text = Number(twelve);
      if (form == 6) {
        t.minute = c.Below(60);
        text += ":" + Number(t.minute, 2);
      }
      return text + (c.Coin() ? " " : "") + meridiem;
    }
    case 7:
      t.hour = 12;
      return Cased("noon", c.Below(3));
    default:
      t.hour = 0;
      return Cased("midnight", c.Below(3));
  }
}

// WriteAndReadDate writes a real date in one of ParseDateTime's forms, with a time, and
// the reading it must have.
void WriteAndReadDate(Choices& c) {
  DateTime want{Status::Ok, FirstTypedYear + c.Below(LastTypedYear - FirstTypedYear + 1),
                1 + c.Below(12)};
  want.day = 1 + c.Below(DaysIn(want.year, want.month));
  Notes notes = 0;
  DateTime other = want;
  // Two digits for a year of their windows, as temvo reads them.
  std::string year = Number(want.year);
  const bool twoDigits = want.year >= 1980 && want.year <= 2079 && c.Coin();
  if (twoDigits) {
    year = Number(want.year % 100, 2);
    notes |= static_cast<Notes>(Note::TwoDigitYear);
  }
  const std::string month = Number(want.month, c.Coin() ? 2 : 1);
  const std::string day = Number(want.day, c.Coin() ? 2 : 1);
  static constexpr const char* Separators[] = {"-", "/", ".", " "};
  const char* sep = Separators[c.Below(4)];
  std::string text;
  const int form = c.Below(5);
  std::string timeSeparator = " ";
  switch (form) {
    case 0:  // temvo's order
      text = month + sep + day + sep + year;
      if (want.day <= 12 && want.day != want.month) {
        notes |= static_cast<Notes>(Note::Ambiguous);
        other.month = want.day;
        other.day = want.month;
      }
      break;
    case 1:  // day first, a day that can only be a day
      want.day = 13 + c.Below(DaysIn(want.year, want.month) - 12);
      other.day = want.day;
      text = Number(want.day) + sep + month + sep + year;
      notes |= static_cast<Notes>(Note::DayFirst);
      break;
    case 2:  // year first
      if (twoDigits) {
        year = Number(want.year);
        notes &= ~static_cast<Notes>(Note::TwoDigitYear);
      }
      text = year + (sep[0] == ' ' ? "-" : sep) + Number(want.month, 2) +
             (sep[0] == ' ' ? "-" : sep) + Number(want.day, 2);
      timeSeparator = c.Coin() ? "T" : " ";
      break;
    default: {  // the month's name, before or after the day
      std::string name(MonthName(MonthFromNumber(want.month)));
      const int shortness = c.Below(3);
      if (shortness == 1) name = name.substr(0, 3);
      if (shortness == 2 && want.month == 9) name = "Sept";
      if (shortness != 0 && c.Coin()) name += ".";
      name = Cased(name, c.Below(3));
      static constexpr const char* Ordinals[] = {"", "st", "nd", "rd", "th"};
      const std::string ordinal = c.Coin() ? "" : Ordinals[c.Below(5)];
      if (c.Coin()) {
        // "14-Jul-1985", "Jul/14/1985"
        const std::string dash = c.Coin() ? "-" : "/";
        text = form == 3 ? name + dash + day + dash + year : day + dash + name + dash + year;
      } else {
        text = form == 3 ? name + " " + day + ordinal + (c.Coin() ? ", " : " ") + year
                         : day + ordinal + " " + (c.Coin() ? "of " : "") + name +
                               (c.Coin() ? ", " : " ") + year;
      }
      if (c.Coin()) timeSeparator = c.Coin() ? ", " : " at ";
    }
  }
  if (c.Coin() && !Has(notes, Note::Ambiguous)) {
    std::string weekday = Weekdays[WeekdayOf(want.year, want.month, want.day)];
    if (c.Coin()) weekday = weekday.substr(0, 3);
    text = Cased(weekday, c.Below(3)) + (c.Coin() ? ", " : " ") + text;
  }
  DateTime clock = want;
  const std::string time = WriteTime(c, clock, notes);
  // A "T" stands only before the digits of a time.
  if (timeSeparator == "T" && (time.empty() || time[0] < '0' || time[0] > '9')) timeSeparator = " ";
  if (!time.empty()) text += timeSeparator + time;
  want.hour = other.hour = clock.hour;
  want.minute = other.minute = clock.minute;
  want.second = other.second = clock.second;
  want.millisecond = other.millisecond = clock.millisecond;
  const DateTimeReading r = ParseDateTime(text);
  CheckInvariant(r.time == want,
                 ("read as written: " + Describe(r.time) + " for " + Describe(want) + ", " +
                  std::string(r.refusal.message()))
                     .c_str(),
                 text);
  CheckInvariant(r.notes == notes, "with the notes of how it was written", text);
  CheckInvariant(r.other == (Has(notes, Note::Ambiguous) ? other : want), "and the other reading",
                 text);
  CheckInvariant(StarDateOf(r.time).status == Status::Ok, "a star date of what was read", text);
}

// WriteAndReadStarDate writes a star date as a number or as temvo prints it, pasted in one of
// the forms people paste, and read back to the same value.
void WriteAndReadStarDate(Choices& c) {
  const bool temvoForm = c.Coin();
  // The years from the first star date's to the last's: temvo's form of the
  // year -32768 counts -35091 years, its star dates lie above -35091000.
  const int lowest = temvoForm ? -35091 : -35090;
  const int years = c.Below(30444 - lowest + 1) + lowest;
  const int thousandths = c.Below(100000);
  const bool negative = years < 0;
  const std::string digits = std::to_string(negative ? -years : years);
  const std::string part = Number(thousandths / 100, 3) + "." + Number(thousandths % 100, 2);
  std::string plain;   // as kalup reads it, to compare with
  std::string pasted;  // as pasted
  std::string minus = "-";
  static constexpr const char* Minuses[] = {"-", "\xE2\x88\x92", "\xE2\x80\x93"};
  if (negative) minus = Minuses[c.Below(3)];
  Notes notes = 0;
  if (temvoForm) {
    plain = (negative ? "-" : "") + digits + "," + part;
    notes |= static_cast<Notes>(Note::TemvoForm);
    if (c.Coin()) {
      static constexpr const char* Gaps[] = {
          " ", "'", "\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF", "\xE2\x80\x99"};
      pasted = (negative ? minus : "") + digits + Gaps[c.Below(6)] + part;
      notes |= static_cast<Notes>(Note::DigitGroups);
    } else {
      pasted = (negative ? minus : "") + digits + "," + part;
    }
  } else {
    plain = (negative ? "-" : "") + digits + part.substr(0, 3) + "." + part.substr(4);
    pasted = (negative ? minus : "") + digits + part.substr(0, 3) +
             (c.Coin() ? (notes |= static_cast<Notes>(Note::DecimalComma), ",") : ".") +
             part.substr(4);
  }
  if (c.Coin()) pasted = (c.Coin() ? "Captain's log, stardate " : "Star date: ") + pasted;
  if (c.Coin()) pasted += c.Coin() ? "." : "!";
  const StarDateReading want = ParseStarDate(plain);
  const StarDateReading r = ParseStarDate(pasted);
  CheckInvariant(want.star.status == Status::Ok, "kalup's form is read", plain);
  CheckInvariant(r.star == want.star, "pasted, the value kalup reads", pasted);
  CheckInvariant(r.notes == notes, "with the notes of how it was pasted", pasted);
  CheckInvariant(CivilTimeOf(plain) == CivilTimeOf(r.star.value) || temvoForm,
                 "the time kalup shows for it", pasted);
}

void CheckRefusal(const Refusal& r, Status status, std::size_t size, std::string_view text) {
  CheckInvariant(r.status == status, "the refusal's status is the value's", text);
  CheckInvariant(r.index <= size, "a refusal's place lies within the text", text);
  CheckInvariant((status == Status::Ok) == r.message().empty(),
                 "a refusal, and only a refusal, says why", text);
  CheckInvariant((status == Status::Ok) == (r.field == Field::None),
                 "a refusal, and only a refusal, names a field", text);
}

void ReadAsItIs(std::string_view bytes) {
  // A buffer of exactly the text's size: a read past it is the sanitizer's
  // to catch.
  const auto held = std::make_unique<char[]>(bytes.size());
  std::memcpy(held.get(), bytes.data(), bytes.size());
  const std::string_view text(held.get(), bytes.size());
  const DateTimeReading date = ParseDateTime(text);
  CheckRefusal(date.refusal, date.time.status, text.size(), text);
  if (date.time.status == Status::Ok) {
    CheckInvariant(Check(date.time).status == Status::Ok, "a date read is real", text);
    CheckInvariant(Check(date.other).status == Status::Ok, "its other reading too", text);
    CheckInvariant(DateTimeOf(StarDateOf(date.time).value) == date.time,
                   "a date read comes back from its star date", text);
  }
  // On a clock, what reads without one reads the same: only the words for
  // its day, which are refused without it, read otherwise.
  const DateTime now{Status::Ok, 2027, 1, 3, 19, 32, 5, 250};
  const DateTimeReading dated = ParseDateTime(text, now);
  CheckRefusal(dated.refusal, dated.time.status, text.size(), text);
  if (dated.time.status == Status::Ok) {
    CheckInvariant(Check(dated.time).status == Status::Ok, "a date read on a clock is real", text);
  }
  if (date.time.status == Status::Ok) {
    CheckInvariant(
        dated.time == date.time && dated.notes == date.notes && dated.other == date.other,
        "a date written out reads the same on a clock", text);
  }
  const TimeReading time = ParseTime(text);
  CheckRefusal(time.refusal, time.status, text.size(), text);
  const StarDateReading star = ParseStarDate(text);
  CheckRefusal(star.refusal, star.star.status, text.size(), text);
  if (star.star.status == Status::Ok) {
    CheckInvariant(std::isfinite(star.star.value), "a star date read is a number", text);
    CheckInvariant(CivilTimeOf(star.star.value).status == Status::Ok,
                   "a star date read is of the years", text);
  }
}

}  // namespace

}  // namespace stardate

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (size > 0 && data[0] % 2 == 0) {
    Choices c(bytes.substr(1));
    if (data[0] % 4 == 0) {
      WriteAndReadDate(c);
    } else {
      WriteAndReadStarDate(c);
    }
    return 0;
  }
  ReadAsItIs(bytes.substr(size > 0 ? 1 : 0));
  return 0;
}

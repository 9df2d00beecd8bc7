// File: stardate/stardate.h
//
// The star-date library gives the conversions of temvo and kalup to a program
// that wants a star date without starting either. Every value is the one
// the programs print for the same input, and every range and status is
// theirs. The header needs only the standard library and C++17; link
// StarDate::stardate (CMake: find_package(StarDate)) or
// `pkg-config --cflags --libs stardate`. <stardate/chrono.h> (C++20) adds
// std::chrono's dates and instants.
//
// A star date counts 1000 units per calendar year from the first instant of
// 1 January 2323: star date 0 is that instant, each further 1000 is one
// year later, and the part after the thousands is the share of the year
// elapsed, in thousandths of its hours (8760, or 8784 in a leap year).
//
// Two layers. The values: StarDateOf, CivilTimeOf and Normalized are
// noexcept, allocate nothing and return small structs; WriteStarDateText
// and WriteSentence write the programs' texts into the caller's buffer, as
// std::to_chars does.
//
//   stardate::StarDateValue v = stardate::StarDateOf(1996, 4, 11, 13);
//   // {Ok, 1996, 277.436..., -326722.563...}
//   char text[stardate::StarDateTextSize];
//   auto r = stardate::WriteStarDateText(text, text + sizeof text, v);
//   // std::string_view(text, r.ptr - text) == "-327,277.44"
//
//   stardate::CivilTime t = stardate::CivilTimeOf(41153.7);  // {Ok, 2364, 2, 26, 6, 6}
//   char words[stardate::SentenceSize];
//   auto s = stardate::WriteSentence(words, words + sizeof words, t);
//   // "February 26, 2364, at 6:06 o'clock."
//
// And the same with std::string: ToStarDate and ToDateTime, which are those
// plus the text.
//
// Every digit rests on double arithmetic done in a fixed order. It is all
// in the library's own compiled units, none of it in this header, so a
// caller's compiler flags (contraction into fused multiply-adds, excess
// precision, -ffast-math) can never change a printed digit.
//
// The functions keep no state between calls: any number of threads may call
// them at once.
#ifndef STARDATE_STARDATE_H_
#define STARDATE_STARDATE_H_

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace stardate {

// What became of a conversion, with the exit status of the program that
// would refuse the same input: temvo for a date and hour, kalup for a star
// date. It is an error code enum: std::error_code e = Status::BadMonth;
// e.category().name() is "stardate", e.message() is StatusMessage's text,
// and Status::Ok is no error (!e).
enum class Status : int {
  Ok = 0,
  NotAStarDate = 2,  // kalup: the text is no number and not temvo's form
  BadMonth = 3,      // temvo: the month is not 1..12
  BadDay = 4,        // temvo: the day is not 1..31
  BadYear = 5,       // the year is not -32768..32767 (for a typed date: not temvo's year)
  BadHour = 6,       // temvo: the hour is not 0..23
  // These are the library's own refusals, of a DateTime and of the readers below. No
  // program returns these; each message is a plain sentence.
  NotADate = 10,        // the text holds no date the reader knows
  NotATime = 11,        // the text holds no time of day the reader knows
  NoSuchDay = 12,       // the day lies past its month's end: 30 February
  BadMinute = 13,       // the minute is not 0..59
  BadSecond = 14,       // the second is not 0..59
  BadMillisecond = 15,  // the millisecond is not 0..999
  WrongWeekday = 16,    // the weekday written is not the date's
  YearOutOfRange = 17,  // an instant or a DateTime outside the years -32768..32767
  OutOfRange = 207      // kalup: the star date's year lies outside -32768..32767
};

// StatusMessage gives the message the program prints for `status`, after "ERROR: (#n) - ":
//   StatusMessage(Status::NotAStarDate) == "Star date is not a valid number."
//   StatusMessage(Status::BadMonth) == "First number out of range for a MONTH value."
// and for the library's own statuses a plain sentence:
//   StatusMessage(Status::NoSuchDay) == "The day is past the end of its month."
// "" for Status::Ok, and "Unanticipated error of unknown type." for a
// number that is no Status. A refusal of a DateTime or of a reader says
// more, with the values (Refusal below).
[[nodiscard]] std::string_view StatusMessage(Status status) noexcept;

// StatusCategory gives the category of Status's error codes, named "stardate".
[[nodiscard]] const std::error_category& StatusCategory() noexcept;

// Found by argument-dependent lookup, so Status converts to std::error_code.
[[nodiscard]] std::error_code make_error_code(Status status) noexcept;

// ---------------------------------------------------------------------------
// Values

// A StarDateValue holds a star date. A default one is star date 0, the first instant of 2323.
struct StarDateValue {
  Status status = Status::Ok;
  int year = 2323;   // the calendar year
  double part = 0;   // the year part, unrounded: 0 <= part < 1000
  double value = 0;  // (year - 2323) * 1000 + part, which CivilTimeOf reads back
};

// Equal when every field is; a refused value equals another refused with the
// same status.
// Out of line, so that a caller built with -Wfloat-equal is not warned of
// the doubles compared here.
[[nodiscard]] bool operator==(const StarDateValue& a, const StarDateValue& b) noexcept;
[[nodiscard]] bool operator!=(const StarDateValue& a, const StarDateValue& b) noexcept;

// StarDateOf gives the star date of `hour` o'clock on `day` `month` `year`, as temvo
// converts it, counting on past a month's end (for a strict date with
// minutes and seconds, see StarDateOf(const DateTime&) below): month
// 1..12, day 1..31, hour 0..23, and any year -32768..32767, checked in that
// order (month, day, year, hour). On a refusal every field but `status` is
// zero.
//   StarDateOf(1996, 4, 11, 13) -> {Ok, 1996, 277.436..., -326722.563...}
//   StarDateOf(2323, 1, 1, 0) -> {Ok, 2323, 0, 0}
//   StarDateOf(1996, 13, 1, 0) -> {BadMonth, 0, 0, 0}
// Surprises, kept from temvo:
// - A day past the month's end counts on into the next month:
//   StarDateOf(1900, 2, 31, 0) is the star date of 3 March 1900.
// - Before 2323 only the year count of the text is negative; the part
//   counts forward from 1 January: -327,277.44 is the value -326722.56.
// - There is no two-digit year: 96 is the year 96. That rule belongs to
//   temvo's command line.
[[nodiscard]] StarDateValue StarDateOf(int year, int month, int day, int hour) noexcept;

// A CivilTime holds a calendar date and clock time as kalup shows it. A default one is star
// date 0: January 1, 2323, at 0:00.
struct CivilTime {
  Status status = Status::Ok;
  int year = 2323;
  int month = 1;   // 1..12
  int day = 1;     // 1..31, or one past the month's length on its last hour mark
  int hour = 0;    // 0..23
  int minute = 0;  // 0..60: rounded, and the hour is not carried
};

[[nodiscard]] constexpr bool operator==(const CivilTime& a, const CivilTime& b) noexcept {
  return a.status == b.status && a.year == b.year && a.month == b.month && a.day == b.day &&
         a.hour == b.hour && a.minute == b.minute;
}
[[nodiscard]] constexpr bool operator!=(const CivilTime& a, const CivilTime& b) noexcept {
  return !(a == b);
}

// CivilTimeOf gives the date and time of a star date, as kalup shows it (for a real clock
// time to the millisecond, with no minute 60, see DateTimeOf below): the minute rounded
// to the nearest, exact halves to the even one. OutOfRange for a star date
// whose year lies outside -32768..32767 (from 30445000 up, or below
// -35091000), and for NaN and the infinities; then every field but
// `status` is zero.
//   CivilTimeOf(41153.7) -> {Ok, 2364, 2, 26, 6, 6}
//   CivilTimeOf(-0.5) -> {Ok, 2322, 12, 31, 19, 37}
// Surprises, kept from kalup (Normalized makes a clock time of them):
// - The minute is rounded and the hour not carried: 0.57 is 4:60.
// - An instant exactly on a month's last hour mark stays in that month, one
//   day past its end: 744 hours into a year is January 32 at 0:00.
// - An instant a hair below midnight is 0:00 of the next day, never 24:00:
//   13.6986301369863 is January 6, 2323, at 0:00.
[[nodiscard]] CivilTime CivilTimeOf(double starDate) noexcept;

// CivilTimeOf does the same for a star date typed as kalup reads its argument: a decimal
// number (leading blanks, a sign, a point, an exponent within -63..63), or
// the form temvo prints ("-327,277.44"). NotAStarDate for any other text
// ("41153,7", "abc", "", a trailing blank).
//   CivilTimeOf("41153.7") == CivilTimeOf(41153.7)
//   CivilTimeOf("-327,277.44") -> {Ok, 1996, 4, 11, 13, 2}
// Surprise: "-327277.44" is a number, in September 1995, not temvo's form.
[[nodiscard]] CivilTime CivilTimeOf(std::string_view text) noexcept;

// `time` as a real clock time: minute 60 carried into the next hour, and a
// day past its month's end into the next month (and year). What is already
// a clock time, and a time whose status is not Ok, comes back unchanged.
//   Normalized(CivilTimeOf(0.57)) -> {Ok, 2323, 1, 1, 5, 0}       (4:60)
//   Normalized({Ok, 2323, 1, 32, 0, 0}) -> {Ok, 2323, 2, 1, 0, 0}  (January 32)
// Over every hour of every date, Normalized(CivilTimeOf(StarDateOf(y, m, d,
// h).value)) is y-m-d h:00.
// Surprise: the last minute of 32767 can carry into the year 32768, which
// no star date reaches but Normalized does not refuse.
[[nodiscard]] CivilTime Normalized(CivilTime time) noexcept;

// ---------------------------------------------------------------------------
// Texts, written into [first, last) as std::to_chars writes: on success
// {end of the text, errc{}}; when the room is short {last,
// errc::value_too_large} and what lies in the room is unspecified. No text
// is NUL-terminated.

// StarDateTextSize is the room the longest text needs: "-35091,999.99" (13 characters) and
// "September 32, -32768, at 23:60 o'clock." (39).
inline constexpr std::size_t StarDateTextSize = 13;
inline constexpr std::size_t SentenceSize = 39;

// WriteStarDateText writes the text temvo prints for a star date after "Star date = ": the years
// since 2323, a comma, and the year part with two decimals (rounded half
// away from zero), zero-filled to six characters.
//   StarDateOf(1996, 4, 11, 13) -> "-327,277.44"    StarDateOf(2323, 1, 1, 0) -> "0,000.00"
// errc::invalid_argument, writing nothing, for a value that is no star date
// of a year -32768..32767 with 0 <= part < 1000, a refused one among them.
// Surprise: a part that rounds to 1000.00 (from 999.995 up, which only an
// instant within 26 seconds of a year's end has) is written as the next
// year's ",000.00".
[[nodiscard]] std::to_chars_result WriteStarDateText(char* first, char* last,
                                                     const StarDateValue& value) noexcept;

// WriteSentence gives the sentence kalup writes after "Star date <argument> is ":
//   CivilTimeOf(41153.7) -> "February 26, 2364, at 6:06 o'clock."
//   CivilTimeOf(0.57) -> "January 1, 2323, at 4:60 o'clock."
// The minutes have two digits and the hour none to spare. A normalized time
// is written as it is ("at 5:00"). errc::invalid_argument, writing nothing,
// for a time outside what CivilTimeOf and Normalized give (status not Ok,
// month not 1..12, day not 1..32, hour not 0..23, minute not 0..60, year
// not -32768..32768).
[[nodiscard]] std::to_chars_result WriteSentence(char* first, char* last,
                                                 const CivilTime& time) noexcept;

// ---------------------------------------------------------------------------
// Real civil times
//
// The functions above keep the programs' semantics: temvo counts a day past
// a month's end on into the next month, and kalup rounds to the minute
// without carrying the hour ("4:60"). A DateTime is a real clock time only,
// and the functions below hold to it: a strict star date of any time to the
// millisecond, and the time of a star date to the nearest millisecond.

// A DateTime is a calendar date and clock time that exists: month 1..12, day 1..the
// month's length, hour 0..23, minute and second 0..59, millisecond 0..999,
// year -32768..32767. A default one is star date 0: 1 January 2323, 0:00.
struct DateTime {
  Status status = Status::Ok;
  int year = 2323;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

[[nodiscard]] constexpr bool operator==(const DateTime& a, const DateTime& b) noexcept {
  return a.status == b.status && a.year == b.year && a.month == b.month && a.day == b.day &&
         a.hour == b.hour && a.minute == b.minute && a.second == b.second &&
         a.millisecond == b.millisecond;
}
[[nodiscard]] constexpr bool operator!=(const DateTime& a, const DateTime& b) noexcept {
  return !(a == b);
}

// What a person typed or gave, named as a form would name its field.
enum class Field : unsigned char {
  None,          // ""
  Date,          // "date": the text as a whole, where no one field is at fault
  CalendarYear,  // "year"
  Month,         // "month"
  Day,           // "day"
  Weekday,       // "weekday"
  Time,          // "time": the time of day as a whole
  Hour,          // "hour"
  Minute,        // "minute"
  Second,        // "second"
  Millisecond,   // "millisecond"
  StarDate       // "starDate"
};

// FieldName gives the name of a field, as above: FieldName(Field::StarDate) == "starDate".
[[nodiscard]] std::string_view FieldName(Field field) noexcept;

// Why a value or a text was refused, in plain words for the person who
// typed it, held here rather than allocated. With status Ok nothing was
// refused, `field` is None and the message is "".
//   Check(DateTime{Status::Ok, 1985, 2, 30}).message() == "February 1985 has 28 days"
inline constexpr std::size_t RefusalTextSize = 96;
// No order of its fields fills the 3 bytes after `field`; a caller's
// -Wpadded (clang's -Weverything has it) is not told of them, here and on
// the readings below.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpadded"
#endif
struct Refusal {
  Status status = Status::Ok;
  Field field = Field::None;
  // Where the text stopped making sense: the offset of its first byte that
  // could not be read (the text's size when it ended too soon); 0 for a
  // value given field by field.
  std::size_t index = 0;
  std::size_t size = 0;  // of the message in `text`
  char text[RefusalTextSize] = {};
  [[nodiscard]] std::string_view message() const noexcept { return {text, size}; }
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// Whether `time` is a real time of a star date's years, and if not why, for
// the first field at fault in the order year, month, day, hour, minute,
// second, millisecond (a time whose status is not Ok is taken as it is):
//   {Ok, 1985, 13, 1}  -> {BadMonth, Month, "13 is not a month: the months are 1 to 12"}
//   {Ok, 1985, 2, 30}  -> {NoSuchDay, Day, "February 1985 has 28 days"}
//   {Ok, 1985, 7, 14, 25} -> {BadHour, Hour, "25 is not an hour of the day: the hours are 0 to 23"}
//   {Ok, 40000, 1, 1}  -> {YearOutOfRange, CalendarYear, "40000 is not a year of a star date: ..."}
[[nodiscard]] Refusal Check(const DateTime& time) noexcept;

// StarDateOf gives the exact star date of a real time: the hours into its year with the
// minutes, seconds and milliseconds as their share of an hour (one
// correctly rounded division), times 1000 / hoursInYear, as
// <stardate/chrono.h> counts an instant: the same bits as StarDateOf of
// the sys_time of the same date and time, through the same code. Strict:
// what is no real time (Check) is refused with Check's status, every other
// field zero; nothing counts on.
//   StarDateOf(DateTime{Status::Ok, 1996, 4, 11, 13}) == StarDateOf(1996, 4, 11, 13), to the bit
//   StarDateOf(DateTime{Status::Ok, 1996, 4, 11, 21, 30}) -> {Ok, 1996, 278.403..., ...}
//   StarDateOf(DateTime{Status::Ok, 1996, 2, 30}) -> {NoSuchDay, 0, 0, 0}
// Surprise: StarDateOf(1996, 2, 30, 0) is 1 March; this refuses it.
[[nodiscard]] StarDateValue StarDateOf(const DateTime& time) noexcept;

// DateTimeOf gives the real time of a star date, to the nearest millisecond (exact halves to
// the later): never minute 60 nor a day past its month's end. It is the
// instant <stardate/chrono.h>'s ToSysTime gives, split into its fields.
// OutOfRange, every other field zero, as CivilTimeOf says: NaN, the
// infinities, and a star date whose year lies outside -32768..32767.
//   DateTimeOf(41153.7) -> {Ok, 2364, 2, 26, 6, 6, 2, 880}
//   DateTimeOf(0.57) -> {Ok, 2323, 1, 1, 4, 59, 35, 520}     (kalup: 4:60)
//   DateTimeOf(-0.5) -> {Ok, 2322, 12, 31, 19, 37, 12, 0}    (kalup: 19:37)
//   DateTimeOf(744 * (1000.0 / 8760)) -> {Ok, 2323, 2, 1}    (kalup: January 32)
// Over every hour, DateTimeOf(StarDateOf(t).value) == t; and over every
// millisecond t of -32768..32767 too.
// Surprise: the four largest doubles below 30445000 lie within half a
// millisecond of the end of 32767, where ToSysTime gives the first instant
// of 32768; no DateTime holds that year, and they are the last millisecond
// of 32767, {Ok, 32767, 12, 31, 23, 59, 59, 999}.
[[nodiscard]] DateTime DateTimeOf(double starDate) noexcept;

// ---------------------------------------------------------------------------
// Reading what people type
//
// ParseDateTime, ParseTime and ParseStarDate read a date, a time of day and
// a star date as people write and paste them. Each is noexcept and
// allocates nothing, and says what it understood, what it assumed (Notes)
// and, when it refuses, why (Refusal). The faces (the npm package, the
// page) call these; none has a reader of its own.

// What a reading assumed or chose, as bits of Notes.
enum class Note : unsigned {
  TwoDigitYear = 1U << 0,  // "two-digit-year": 85 was read as 1985, as temvo reads it
  DayFirst = 1U << 1,      // "day-first": the first number is over 12, so it is the day
  Ambiguous = 1U << 2,     // "ambiguous": both orders make a date; read month first
  TimeAssumed = 1U << 3,   // "time-assumed": no time was given; 0:00 was taken
  TemvoForm = 1U << 4,     // "temvo-form": temvo's years and part, "-327,277.44"
  DigitGroups = 1U << 5,   // "digit-groups": a blank between digit groups read as temvo's comma
  DecimalComma = 1U << 6   // "decimal-comma": "41153,7" read as 41153.7
};
inline constexpr Note AllNotes[] = {Note::TwoDigitYear, Note::DayFirst,  Note::Ambiguous,
                                    Note::TimeAssumed,  Note::TemvoForm, Note::DigitGroups,
                                    Note::DecimalComma};
using Notes = unsigned;
[[nodiscard]] constexpr bool Has(Notes notes, Note note) noexcept {
  return (notes & static_cast<unsigned>(note)) != 0;
}

// NoteName and NoteMessage give the name of a note, as above ("two-digit-year"), and what it says
// in plain words ("The year was written in two digits, as temvo reads them: 00 to 79 are 2000 to
// 2079, 80 to 99 are 1980 to 1999.").
[[nodiscard]] std::string_view NoteName(Note note) noexcept;
[[nodiscard]] std::string_view NoteMessage(Note note) noexcept;

// A DateTimeReading is a date and time read from a text. When time.status is Ok, `time` is what
// was read and is real; otherwise time.status is refusal.status and every
// other field of `time` is zero. `other` is the day-first reading when
// Note::Ambiguous is among the notes, and `time` itself otherwise.
// No order of its fields fills the 4 bytes of padding.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpadded"
#endif
struct DateTimeReading {
  DateTime time{};
  Notes notes = 0;
  DateTime other{};
  Refusal refusal{};
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// ParseDateTime reads a date, optionally followed by a time of day (ParseTime's forms, after a
// blank, a comma or a "T"; "at" may stand before it):
//   "7-14-1985", "07/14/1985", "7.14.1985", "7 14 1985"  month first, as temvo
//   "14.07.1985", "14/7/1985"  day first, as the first number is over 12 (DayFirst)
//   "03.07.1985"                March 7, Ambiguous: `other` is 3 July
//   "1985-07-14", "1985/07/14", "1985-07-14T21:30", "1985-07-14 21:30:15.250"
//   "July 14, 1985", "Jul 14 1985", "14 July 1985", "July 14th, 1985", "Sept. 3, 1985"
//   "Sunday, July 14, 1985"     the weekday is checked: "Monday, July 14, 1985" is
//                               refused, WrongWeekday, naming Sunday
//   "7-14-85"                   1985 (TwoDigitYear); a year of three digits or more is
//                               1583..9999 ("0085" is refused, the year 85)
//   "July 14, 1985 9:30 pm"     {Ok, 1985, 7, 14, 21, 30, 0, 0}
//   "7/14/1985"                 0:00, TimeAssumed
// Month names are English, full or short, in any case. Strict: "2-30-1985"
// is refused, NoSuchDay, "February 1985 has 28 days".
// The library has no clock: "today", "tonight" and "now" are refused here,
// NotADate, with words that say so, and read by the overload below.
[[nodiscard]] DateTimeReading ParseDateTime(std::string_view text) noexcept;

// Reads the same, with `now` the caller's clock (its local date and time), for
// the words that name it, in any case: "today" and "tonight" are its date,
// a time may follow ("today 9pm", "tonight at 21:30", else 0:00,
// TimeAssumed); "now" is its date and time, or its date with the time
// that follows.
//   ParseDateTime("today 9pm", {Status::Ok, 2027, 1, 3, 19, 32}) -> {Ok, 2027, 1, 3, 21, 0, 0, 0}
//   ParseDateTime("now", {Status::Ok, 2027, 1, 3, 19, 32}) -> {Ok, 2027, 1, 3, 19, 32, 0, 0}
// A `now` that is no real time (Check) is refused with Check's refusal.
[[nodiscard]] DateTimeReading ParseDateTime(std::string_view text, const DateTime& now) noexcept;

// A TimeReading is a time of day read from a text, for an hour field.
struct TimeReading {
  Status status = Status::Ok;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  Notes notes = 0;
  Refusal refusal{};
};

// ParseTime reads a time of day: "13", "13:30", "13:30:15", "13:30:15.250", "9 pm", "9pm", "9
// p.m.", "9:30 PM", "12 am" (0:00), "12 pm" (12:00), "noon" (12:00), "midnight" (0:00 of the day).
// "" and blanks are 0:00 with Note::TimeAssumed. Refused: "13 pm" (BadHour), "25" (BadHour), "9:60"
// (BadMinute).
[[nodiscard]] TimeReading ParseTime(std::string_view text) noexcept;

// A StarDateReading is a star date read from a text. When star.status is Ok, `star` is what was
// read; otherwise star.status is refusal.status and every other field of
// `star` is zero.
// No order of its fields fills the 4 bytes of padding.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpadded"
#endif
struct StarDateReading {
  StarDateValue star{};
  Notes notes = 0;
  Refusal refusal{};
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// ParseStarDate reads a star date as kalup reads it ("41153.7", "-0.5", "4.1153e4") or as
// temvo prints it ("-327,277.44", TemvoForm: the year 1996 and 277.44
// thousandths of it), or as people paste it:
//   "Captain's log, stardate 41153.7."  a label ending in "stardate" or
//                                       "star date", and trailing punctuation
//   "\u221241153.7", "\u201341153.7"    a minus sign or an en dash for the minus
//   "41153,7"                           DecimalComma, where no temvo form fits
//   "-297 983.33"                       DigitGroups: -297,983.33, what temvo
//                                       printed; also a no-break or thin space
//                                       or an apostrophe between the groups
// Surprise: for a star date below zero, the groups joined ("-297983.33") are
// another star date, two years off; for one from zero up the readings agree.
// NotAStarDate for what is none of these; OutOfRange for a star date whose
// year lies outside -32768..32767.
[[nodiscard]] StarDateReading ParseStarDate(std::string_view text) noexcept;

// ---------------------------------------------------------------------------
// With std::string

// A StarDate is a date and hour as a star date, with its text. Every field but `status`
// is zero or empty when the status is not Ok.
// Padded after `status` and `year`: in another order its fields would bind
// otherwise in the callers' braces and structured bindings.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpadded"
#endif
struct StarDate {
  Status status = Status::Ok;
  std::string text = "0,000.00";  // WriteStarDateText's: "-327,277.44"
  int year = 2323;
  double part = 0;
  double value = 0;
};
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// ToStarDate is StarDateOf with the text:
//   ToStarDate(1996, 4, 11, 13).text == "-327,277.44"
[[nodiscard]] StarDate ToStarDate(int year, int month, int day, int hour);

// A CivilTimeText is a star date as a calendar date and clock time as kalup shows it (minute
// 60 and all), with its sentence. Every field but `status` is zero or empty
// when the status is not Ok.
struct CivilTimeText {
  Status status = Status::Ok;
  int year = 2323;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  std::string sentence = "January 1, 2323, at 0:00 o'clock.";  // WriteSentence's
};

// ToDateTime is CivilTimeOf with the sentence:
//   ToDateTime("41153.7").sentence == "February 26, 2364, at 6:06 o'clock."
//   ToDateTime(41153.7) == ToDateTime("41153.7")
// Surprise: ToDateTime is named for the date and time kalup writes, and
// gives kalup's fields (a CivilTime's, minute 60 and all), not a DateTime;
// the real clock time of a star date is DateTimeOf's.
[[nodiscard]] CivilTimeText ToDateTime(std::string_view text);
[[nodiscard]] CivilTimeText ToDateTime(double starDate);

}  // namespace stardate

namespace std {
template <>
struct is_error_code_enum<stardate::Status> : true_type {};
}  // namespace std

#endif  // STARDATE_STARDATE_H_

// File: stardate/stardate.h
//
// The star-date library: the conversions of temvo and kalup, for a program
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
  BadYear = 5,       // the year is not -32768..32767
  BadHour = 6,       // temvo: the hour is not 0..23
  OutOfRange = 207,  // kalup: the star date's year lies outside -32768..32767
};

// The message the program prints for `status`, after "ERROR: (#n) - ":
//   StatusMessage(Status::NotAStarDate) == "Star date is not a valid number."
//   StatusMessage(Status::BadMonth) == "First number out of range for a MONTH value."
// "" for Status::Ok, and "Unanticipated error of unknown type." for a
// number that is no Status.
[[nodiscard]] std::string_view StatusMessage(Status status) noexcept;

// The category of Status's error codes, named "stardate".
[[nodiscard]] const std::error_category& StatusCategory() noexcept;

// Found by argument-dependent lookup, so Status converts to std::error_code.
[[nodiscard]] std::error_code make_error_code(Status status) noexcept;

// ---------------------------------------------------------------------------
// Values

// A star date. A default one is star date 0, the first instant of 2323.
struct StarDateValue {
  Status status = Status::Ok;
  int year = 2323;   // the calendar year
  double part = 0;   // the year part, unrounded: 0 <= part < 1000
  double value = 0;  // (year - 2323) * 1000 + part, which CivilTimeOf reads back
};

// Equal when every field is; a refused value equals another refused with the
// same status.
[[nodiscard]] constexpr bool operator==(const StarDateValue& a, const StarDateValue& b) noexcept {
  return a.status == b.status && a.year == b.year && a.part == b.part && a.value == b.value;
}
[[nodiscard]] constexpr bool operator!=(const StarDateValue& a, const StarDateValue& b) noexcept {
  return !(a == b);
}

// The star date of `hour` o'clock on `day` `month` `year`, as temvo
// converts it: month 1..12, day 1..31, hour 0..23, and any year
// -32768..32767, checked in that order (month, day, year, hour). On a
// refusal every field but `status` is zero.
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

// A calendar date and clock time as kalup shows it. A default one is star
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

// The date and time of a star date, as kalup shows it: the minute rounded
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

// The same for a star date typed as kalup reads its argument: a decimal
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

// The room the longest text needs: "-35091,999.99" (13 characters) and
// "September 32, -32768, at 23:60 o'clock." (39).
inline constexpr std::size_t StarDateTextSize = 13;
inline constexpr std::size_t SentenceSize = 39;

// The text temvo prints for a star date after "Star date = ": the years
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

// The sentence kalup writes after "Star date <argument> is ":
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
// With std::string

// A date and hour as a star date, with its text. Every field but `status`
// is zero or empty when the status is not Ok.
struct StarDate {
  Status status = Status::Ok;
  std::string text = "0,000.00";  // WriteStarDateText's: "-327,277.44"
  int year = 2323;
  double part = 0;
  double value = 0;
};

// StarDateOf with the text:
//   ToStarDate(1996, 4, 11, 13).text == "-327,277.44"
[[nodiscard]] StarDate ToStarDate(int year, int month, int day, int hour);

// A star date as a calendar date and clock time, with its sentence. Every
// field but `status` is zero or empty when the status is not Ok.
struct DateTime {
  Status status = Status::Ok;
  int year = 2323;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  std::string sentence = "January 1, 2323, at 0:00 o'clock.";  // WriteSentence's
};

// CivilTimeOf with the sentence:
//   ToDateTime("41153.7").sentence == "February 26, 2364, at 6:06 o'clock."
//   ToDateTime(41153.7) == ToDateTime("41153.7")
[[nodiscard]] DateTime ToDateTime(std::string_view text);
[[nodiscard]] DateTime ToDateTime(double starDate);

}  // namespace stardate

namespace std {
template <>
struct is_error_code_enum<stardate::Status> : true_type {};
}  // namespace std

#endif  // STARDATE_STARDATE_H_

// File: stardate/stardate.h
//
// The star-date library: the conversions of temvo and kalup as values, for
// a program that wants a star date without starting either. Every value is
// the one the programs print for the same input, and every range and
// status is theirs. The header needs only the standard library and C++17;
// link StarDate::stardate (CMake: find_package(StarDate)) or
// `pkg-config --cflags --libs stardate`.
//
// A star date counts 1000 units per calendar year from the first instant of
// 1 January 2323: star date 0 is that instant, each further 1000 is one
// year later, and the part after the thousands is the share of the year
// elapsed, in thousandths of its hours (8760, or 8784 in a leap year).
//
//   // 13:00 on 11 April 1996, as temvo converts a date and hour.
//   stardate::StarDate s = stardate::ToStarDate(1996, 4, 11, 13);
//   // s.status == Status::Ok, s.text == "-327,277.44", s.year == 1996,
//   // s.part == 277.436..., s.value == -326722.563...
//
//   // A star date as kalup reads it: a number, or temvo's printed form.
//   stardate::DateTime d = stardate::ToDateTime("41153.7");
//   // d.status == Status::Ok, d.year == 2364, d.month == 2, d.day == 26,
//   // d.hour == 6, d.minute == 6,
//   // d.sentence == "February 26, 2364, at 6:06 o'clock."
//
// The functions keep no state between calls: any number of threads may call
// them at once.
#ifndef STARDATE_STARDATE_H_
#define STARDATE_STARDATE_H_

#include <string>
#include <string_view>

namespace stardate {

// What became of a conversion, with the exit status of the program that
// would refuse the same input: temvo for a date and hour, kalup for a star
// date.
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
// and "" for Status::Ok.
std::string_view StatusMessage(Status status);

// A date and hour as a star date. Every field but `status` is zero or empty
// when the status is not Ok.
struct StarDate {
  Status status;
  std::string text;  // as temvo prints it after "Star date = ": "-327,277.44"
  int year;          // the calendar year given
  double part;       // the year part, unrounded: 0 <= part < 1000
  double value;      // (year - 2323) * 1000 + part, which ToDateTime reads back
};

// The star date of `hour` o'clock on `day` `month` `year`, as temvo
// converts it: month 1..12, day 1..31, hour 0..23, and any year
// -32768..32767, checked in that order (month, day, year, hour).
//   ToStarDate(1996, 4, 11, 13).text == "-327,277.44"
//   ToStarDate(2323, 1, 1, 0).text == "0,000.00"   ToStarDate(1996, 13, 1, 0): BadMonth
// Surprises, kept from temvo:
// - A day past the month's end counts on into the next month:
//   ToStarDate(1900, 2, 31, 0) is the star date of 3 March 1900.
// - Before 2323 only the year count of `text` is negative; the part counts
//   forward from 1 January. "-327,277.44" is the value -326722.56.
// - There is no two-digit year: 96 is the year 96. That rule belongs to
//   temvo's command line.
StarDate ToStarDate(int year, int month, int day, int hour);

// A star date as a calendar date and clock time. Every field but `status`
// is zero or empty when the status is not Ok.
struct DateTime {
  Status status;
  int year;
  int month;             // 1..12
  int day;               // 1..31, or one past the month's length on its last hour mark
  int hour;              // 0..23
  int minute;            // 0..60: rounded, and the hour is not carried
  std::string sentence;  // kalup's words after "is ": "February 26, 2364, at 6:06 o'clock."
};

// The date and time of a star date typed as kalup reads its argument: a
// decimal number (leading blanks, a sign, a point, an exponent within
// -63..63), or the form temvo prints ("-327,277.44"). NotAStarDate for any
// other text ("41153,7", "abc", "", a trailing blank); OutOfRange for a star
// date whose year lies outside -32768..32767 (from 30445000 up, or below
// -35091000).
//   ToDateTime("41153.7"): February 26, 2364, 6:06
//   ToDateTime("-327,277.44"): April 11, 1996, 13:02
//   ToDateTime("-0.5"): December 31, 2322, 19:37
// Surprises, kept from kalup:
// - The minute is rounded and the hour not carried: "0.57" is 4:60.
// - An instant exactly on a month's last hour mark stays in that month, one
//   day past its end: 744 hours into a year is January 32 at 0:00.
// - An instant a hair below midnight is 0:00 of the next day, never 24:00:
//   "13.6986301369863" is January 6, 2323, at 0:00.
// - "-327277.44" is a number, in September 1995, not temvo's form.
DateTime ToDateTime(std::string_view text);

// The same for a star date held as a double, which is what a number that
// ToDateTime(text) reads becomes: ToDateTime(41153.7) == ToDateTime("41153.7").
// NaN and the infinities are OutOfRange.
DateTime ToDateTime(double starDate);

}  // namespace stardate

#endif  // STARDATE_STARDATE_H_

/*
 * Holds the library to three kinds of evidence: tables of written-out results, star dates computed
 * separately with std::chrono, and the temvo and kalup programs themselves, run in process on the
 * same input. The conversions come first, in both directions, with refusals beside the values.
 * Then come Normalized, the writers that fill a caller's buffer, the error codes, the default
 * values and use from many threads. The string-making calls are also checked against the
 * value-returning ones under them, so a change in either layer shows.
 */
#include "stardate/stardate.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

#include "kalup/kalup.h"
#include "temvo/temvo.h"
#include "testing/chrono_star_date.h"
#include "testing/double_bits.h"
#include "testing/in_process_runs.h"

namespace stardate {

// For the tables' messages; ADL finds it here.
std::ostream& operator<<(std::ostream& out, const CivilTime& t);
// Prints the fields as they stand, so a minute 60 or a January 32 is visible in a failure message.
// The status appears as its number.
std::ostream& operator<<(std::ostream& out, const CivilTime& t) {
  return out << "{" << static_cast<int>(t.status) << ", " << t.year << "-" << t.month << "-"
             << t.day << " " << t.hour << ":" << t.minute << "}";
}

namespace {

namespace chr = std::chrono;

// Each row is checked twice, through ToStarDate and through StarDateOf, and a refusal must leave
// year, part and value at zero and the text empty.
TEST(ToStarDate, ValuesAndRefusals) {
  const struct {
    int year, month, day, hour;
    Status status;
    const char* text;
  } Cases[] = {
      {1996, 4, 11, 13, Status::Ok, "-327,277.44"},
      {2323, 1, 1, 0, Status::Ok, "0,000.00"},
      {1996, 12, 31, 23, Status::Ok, "-327,999.89"},
      {2000, 1, 1, 0, Status::Ok, "-323,000.00"},
      {1900, 2, 31, 0, Status::Ok, "-423,167.12"},  // counts on into March
      {96, 1, 1, 0, Status::Ok, "-2227,000.00"},    // no two-digit years
      {-32768, 1, 1, 0, Status::Ok, "-35091,000.00"},
      {32767, 12, 31, 23, Status::Ok, "30444,999.89"},
      {1996, 0, 1, 0, Status::BadMonth, ""},
      {1996, 13, 1, 0, Status::BadMonth, ""},
      {1996, 1, 0, 0, Status::BadDay, ""},
      {1996, 1, 32, 0, Status::BadDay, ""},
      {-32769, 1, 1, 0, Status::BadYear, ""},
      {32768, 1, 1, 0, Status::BadYear, ""},
      {1996, 1, 1, -1, Status::BadHour, ""},
      {1996, 1, 1, 24, Status::BadHour, ""},
      // The first value at fault decides, in temvo's order.
      {99999, 13, 32, 24, Status::BadMonth, ""},
      {99999, 12, 32, 24, Status::BadDay, ""},
      {99999, 12, 31, 24, Status::BadYear, ""},
  };
  // The checks do not stop at the first failure, so each message carries the date to tell the rows
  // apart.
  for (const auto& c : Cases) {
    const StarDate s = ToStarDate(c.year, c.month, c.day, c.hour);
    const std::string what = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                             std::to_string(c.day) + " " + std::to_string(c.hour);
    EXPECT_EQ(s.status, c.status) << what;
    EXPECT_EQ(s.text, c.text) << what;
    // ToStarDate is StarDateOf and its text.
    const StarDateValue v = StarDateOf(c.year, c.month, c.day, c.hour);
    EXPECT_EQ(v.status, s.status) << what;
    EXPECT_EQ(v.year, s.year) << what;
    EXPECT_EQ(v.part, s.part) << what;
    EXPECT_EQ(v.value, s.value) << what;
    if (c.status == Status::Ok) {
      EXPECT_EQ(s.year, c.year) << what;
      // The value is rebuilt from the year and the part and compared exactly. It is not the number
      // the text seems to show: "-327,277.44" means 277.44 units after -327000, or about
      // -326722.56.
      EXPECT_EQ(s.value, (c.year - 2323) * 1000.0 + s.part) << what;
    } else {
      EXPECT_EQ(s.year, 0) << what;
      EXPECT_EQ(s.part, 0) << what;
      EXPECT_EQ(s.value, 0) << what;
    }
  }
  const StarDate april = ToStarDate(1996, 4, 11, 13);
  // April 11 has 31 + 29 + 31 + 10 = 101 days before it in a leap year, so 13:00 is hour 2437 of
  // 8784, about 277.437 units.
  EXPECT_EQ(april.part, (101 * 24 + 13) * (1000.0 / 8784));
  EXPECT_NEAR(april.value, -326722.563, 0.001);
  // Both dates have 61 days before them in 1900, a common year, so the parts must be identical.
  EXPECT_EQ(ToStarDate(1900, 2, 31, 0).part, ToStarDate(1900, 3, 3, 0).part);
}

// The unrounded part and value to the last bit, against the same product
// computed here from std::chrono's hours. Kalup's split of the value, and
// so its minute, rests on that bit: one bit off at 12:00 on 2 January 2323
// changes thousands of sentences read back. Each row also gives the two
// doubles written out, checked against both. "divided" marks the hours
// where dividing by the hours of the year, rather than multiplying by the
// rounded scale, would give another last bit.
TEST(ToStarDate, UnroundedPartAndValueToTheBit) {
  const struct {
    int year, month, day, hour;
    double part, value;
    bool divided;
  } Cases[] = {
      {2323, 1, 2, 12, 0x1.070381c0e0703p+2, 0x1.070381c0e0703p+2, true},
      {2323, 1, 1, 0, 0x0p+0, 0x0p+0, false},
      {2323, 1, 1, 1, 0x1.d39474e51d394p-4, 0x1.d39474e51d394p-4, false},
      {2323, 6, 31, 9, 0x1.f0eaf57abd5eap+8, 0x1.f0eaf57abd5eap+8, true},  // 1 July
      {2323, 2, 31, 20, 0x1.52d012b404adp+7, 0x1.52d012b404adp+7, false},  // 3 March
      {2323, 12, 31, 23, 0x1.f3f1635c58d71p+9, 0x1.f3f1635c58d71p+9, false},
      {2324, 1, 1, 0, 0x0p+0, 0x1.f4p+9, false},
      {2324, 1, 1, 5, 0x1.237060fdab22p-1, 0x1.f448dc183f6adp+9, true},
      {2324, 1, 1, 23, 0x1.4f27a2bd519a5p+1, 0x1.f54f27a2bd51ap+9, true},
      {2324, 2, 29, 23, 0x1.47a4237060fdbp+7, 0x1.22f4846e0c1fbp+10, false},
      {2324, 2, 31, 23, 0x1.5291f3e04a9bcp+7, 0x1.24523e7c09538p+10, false},  // 2 March
      {2324, 12, 31, 23, 0x1.f3f16d94c01ddp+9, 0x1.f3f8b6ca600eep+10, false},
      {2322, 1, 1, 5, 0x1.243cc90f3243cp-1, -0x1.f3b6f0cdbc337p+9, true},
      {2322, 12, 31, 23, 0x1.f3f1635c58d71p+9, -0x1.d39474e51ep-4, false},
      {2023, 11, 31, 5, 0x1.c9d1d39474e51p+9, -0x1.2413171635c59p+18, true},  // 1 December
      {2000, 2, 30, 5, 0x1.4901dd7e5e317p+7, -0x1.3b44dfc450344p+18, false},  // 1 March
      {2000, 12, 31, 22, 0x1.f3e2db29803bbp+9, -0x1.3a740e926b3fep+18, false},
      {1996, 1, 1, 5, 0x1.237060fdab22p-1, -0x1.3f55db91f3e05p+18, true},
      {1996, 4, 11, 13, 0x1.156fadee47cf8p+8, -0x1.3f10a414846e1p+18, false},
      {1900, 2, 29, 13, 0x1.464176105d841p+7, -0x1.9ced37d13df45p+18, false},  // 1 March
      {1900, 2, 31, 0, 0x1.4e3f1f8fc7e3fp+7, -0x1.9cec381c0e07p+18, false},    // 3 March
      {1583, 1, 1, 0, 0x0p+0, -0x1.6954p+19, false},
      {1583, 1, 1, 1, 0x1.d39474e51d394p-4, -0x1.6953fc58d7163p+19, false},
      {1583, 12, 31, 20, 0x1.f3c58d71635c5p+9, -0x1.68d70e9ca3a73p+19, true},
      {9999, 1, 1, 5, 0x1.243cc90f3243cp-1, 0x1.d481824879922p+22, true},
      {9999, 12, 31, 23, 0x1.f3f1635c58d71p+9, 0x1.d4911f8b1ae2cp+22, false},
      {96, 7, 4, 17, 0x1.fb665a7670d86p+8, -0x1.0fc9e4cd2c4c8p+21, false},
      {-32767, 1, 1, 1, 0x1.d39474e51d394p-4, -0x1.0bb727f1635c6p+25, false},
      {-32767, 1, 1, 5, 0x1.243cc90f3243cp-1, -0x1.0bb727b6f0cdcp+25, true},
      {32767, 12, 31, 20, 0x1.f3c58d71635c5p+9, 0x1.d08dc78b1ae2cp+24, true},
      {32767, 12, 31, 23, 0x1.f3f1635c58d71p+9, 0x1.d08dc7e2c6b8bp+24, false},
  };
  for (const auto& c : Cases) {
    const std::string what = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                             std::to_string(c.day) + " " + std::to_string(c.hour);
    // The expected numbers are first checked against the table, so a mistake in either is told
    // apart from a mistake in the library.
    const ChronoStarDate expected = ChronoStarDateOf(c.year, c.month, c.day, c.hour);
    EXPECT_EQ(Bits(expected.part), Bits(c.part)) << what << std::hexfloat << " " << expected.part;
    EXPECT_EQ(Bits(expected.value), Bits(c.value))
        << what << std::hexfloat << " " << expected.value;
    // Here the product hours * 1000 is exact and the division rounds once, while the library's way
    // rounds the scale and then the product. The flag shows that the table really holds hours
    // where the two disagree; without such rows a change of formula would pass.
    const double divided =
        static_cast<double>(expected.hours) * 1000.0 / static_cast<double>(expected.hoursInYear);
    EXPECT_EQ(Bits(divided) != Bits(expected.part), c.divided) << what;
    const StarDate s = ToStarDate(c.year, c.month, c.day, c.hour);
    // A refused date has no part worth comparing, so the test stops here rather than go on to
    // report its zeros.
    ASSERT_EQ(s.status, Status::Ok) << what;
    // The bits are compared rather than the doubles, so that 0 and -0 would differ as well.
    EXPECT_EQ(Bits(s.part), Bits(c.part)) << what << std::hexfloat << " " << s.part;
    EXPECT_EQ(Bits(s.value), Bits(c.value)) << what << std::hexfloat << " " << s.value;
  }
}

// The rows expect unnormalized results, with a minute 60 and a January 32 among them. Leading
// spaces are taken and a trailing space is not. Star date 30445000 would be the first instant of
// the year 32768, just past the end, and -35091000 is the first of -32768, just inside.
TEST(ToDateTime, ValuesAndRefusals) {
  // The first row by hand: 41153.7 is year 2323 + 41 = 2364, a leap year, and 0.1537 * 8784 =
  // 1350.1 hours. Less January's 744 that leaves 606.1 hours, which is 25 days and 6.1 hours, so
  // February 26 at 6:06.
  const struct {
    const char* text;
    Status status;
    int year, month, day, hour, minute;
    const char* sentence;
  } Cases[] = {
      {"41153.7", Status::Ok, 2364, 2, 26, 6, 6, "February 26, 2364, at 6:06 o'clock."},
      {"-327,277.44", Status::Ok, 1996, 4, 11, 13, 2, "April 11, 1996, at 13:02 o'clock."},
      {"-0.5", Status::Ok, 2322, 12, 31, 19, 37, "December 31, 2322, at 19:37 o'clock."},
      {"0.57", Status::Ok, 2323, 1, 1, 4, 60, "January 1, 2323, at 4:60 o'clock."},
      {"3.125", Status::Ok, 2323, 1, 2, 3, 22, "January 2, 2323, at 3:22 o'clock."},
      {"84.93150684931507", Status::Ok, 2323, 1, 32, 0, 0, "January 32, 2323, at 0:00 o'clock."},
      {"13.6986301369863", Status::Ok, 2323, 1, 6, 0, 0, "January 6, 2323, at 0:00 o'clock."},
      {"  4.11537e4", Status::Ok, 2364, 2, 26, 6, 6, "February 26, 2364, at 6:06 o'clock."},
      {"-35091000", Status::Ok, -32768, 1, 1, 0, 0, "January 1, -32768, at 0:00 o'clock."},
      {"41153,7", Status::NotAStarDate, 0, 0, 0, 0, 0, ""},
      {"abc", Status::NotAStarDate, 0, 0, 0, 0, 0, ""},
      {"", Status::NotAStarDate, 0, 0, 0, 0, 0, ""},
      {"41153.7 ", Status::NotAStarDate, 0, 0, 0, 0, 0, ""},
      {"1e64", Status::NotAStarDate, 0, 0, 0, 0, 0, ""},
      {"30445000", Status::OutOfRange, 0, 0, 0, 0, 0, ""},
      {"-35091000.001", Status::OutOfRange, 0, 0, 0, 0, 0, ""},
      {"1e63", Status::OutOfRange, 0, 0, 0, 0, 0, ""},
  };
  for (const auto& c : Cases) {
    const CivilTimeText d = ToDateTime(c.text);
    EXPECT_EQ(d.status, c.status) << c.text;
    EXPECT_EQ(d.year, c.year) << c.text;
    EXPECT_EQ(d.month, c.month) << c.text;
    EXPECT_EQ(d.day, c.day) << c.text;
    EXPECT_EQ(d.hour, c.hour) << c.text;
    EXPECT_EQ(d.minute, c.minute) << c.text;
    EXPECT_EQ(d.sentence, c.sentence) << c.text;
    // ToDateTime is CivilTimeOf and its sentence.
    EXPECT_EQ(CivilTimeOf(std::string_view(c.text)),
              (CivilTime{d.status, d.year, d.month, d.day, d.hour, d.minute}))
        << c.text;
  }
  // The same number given as a double must read like its text. NaN and the infinities are out of
  // range, not NotAStarDate, since that status is for text that cannot be read.
  EXPECT_EQ(ToDateTime(41153.7).sentence, "February 26, 2364, at 6:06 o'clock.");
  EXPECT_EQ(ToDateTime(std::numeric_limits<double>::quiet_NaN()).status, Status::OutOfRange);
  EXPECT_EQ(ToDateTime(std::numeric_limits<double>::infinity()).status, Status::OutOfRange);
  EXPECT_EQ(ToDateTime(-std::numeric_limits<double>::infinity()).status, Status::OutOfRange);
}

TEST(StatusMessage, TheProgramsWords) {
  EXPECT_EQ(StatusMessage(Status::Ok), "");
  EXPECT_EQ(StatusMessage(Status::NotAStarDate), "Star date is not a valid number.");
  EXPECT_EQ(StatusMessage(Status::BadMonth), "First number out of range for a MONTH value.");
  EXPECT_EQ(StatusMessage(Status::BadDay), "Second number out of range for a DAY value.");
  EXPECT_EQ(StatusMessage(Status::BadYear), "Third number out of range for a YEAR value.");
  EXPECT_EQ(StatusMessage(Status::BadHour), "Fourth number out of range for a HOUR value.");
  EXPECT_EQ(StatusMessage(Status::OutOfRange), "Star date out of range.");
  // A number without a message of its own gets the general one.
  EXPECT_EQ(StatusMessage(static_cast<Status>(1)), "Unanticipated error of unknown type.");
}

// LineAfter gives the text after `prefix` on the line of `output` that starts with it.
std::string LineAfter(const std::string& output, const std::string& prefix) {
  // The newline in front ties the prefix to the start of a line, so the same words in the middle
  // of a line do not match. A prefix on the very first line is not found either.
  const size_t at = output.find("\n" + prefix);
  // The marker cannot equal a star date or a sentence, so a missing line fails the caller's
  // comparison and shows why.
  if (at == std::string::npos) return "(no such line)";
  const size_t from = at + 1 + prefix.size();
  // If no newline follows, find returns npos and the length becomes huge; substr then cuts it at
  // the end of the output.
  return output.substr(from, output.find('\n', from) - from);
}

// Minutes since 1970 of the minute `minutes` into the day `day` of a month,
// counting on past the month's end as the programs do.
chr::minutes Instant(int year, int month, int day, int minutes) {
  // Starting from the first of the month keeps the chrono date valid, and the rest is plain
  // addition. January 32 becomes February 1, and 4:60 passed as 300 minutes becomes 5:00.
  const chr::sys_days first = chr::year{year} / month / 1;
  return (first + chr::days{day - 1} + chr::minutes{minutes}).time_since_epoch();
}

// Dates spread over temvo's years, values out of range among them: the
// library's text and status are the program's, and its value reads back
// as the same instant.
TEST(ToStarDate, AgreesWithTemvo) {
  int compared = 0;
  for (int i = 0; i < 3000; ++i) {
    // 2819 and 8417 have no common factor, so the 3000 years are all different, spread over 1583
    // to 9999.
    const int year = 1583 + i * 2819 % 8417;
    const int month = i * 7 % 14;  // 0..13
    const int day = i * 11 % 33;   // 0..32
    const int hour = i * 5 % 25;   // 0..24
    const std::string date =
        std::to_string(month) + "-" + std::to_string(day) + "-" + std::to_string(year);
    // The two strings are the program's input: the date as month-day-year, then the hour.
    const FlowOutcome run = RunFlow(temvo::RunTemvo, {date, std::to_string(hour)});
    const StarDate s = ToStarDate(year, month, day, hour);
    // The enumerators' numbers are compared with the program's own status, so they may not be
    // renumbered.
    ASSERT_EQ(static_cast<int>(s.status), run.status) << date << " " << hour;
    ++compared;
    if (s.status != Status::Ok) continue;
    ASSERT_EQ(s.text, LineAfter(run.output, "Star date = ")) << date << " " << hour;
    // The value is the instant, read back to the minute (which may show
    // as minute 60 of the hour before).
    const CivilTimeText back = ToDateTime(s.value);
    ASSERT_EQ(back.status, Status::Ok) << s.value;
    // Instants are compared and not fields, because a whole hour that comes back a hair early
    // shows as 4:60 instead of 5:00, which is the same moment.
    ASSERT_EQ(Instant(back.year, back.month, back.day, back.hour * 60 + back.minute),
              Instant(year, month, day, hour * 60))
        << s.value;
  }
  EXPECT_EQ(compared, 3000);
}

// Star dates as text over kalup's whole range and past it: the library's
// sentence and status are the program's; read as a double, the same.
TEST(ToDateTime, AgreesWithKalup) {
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    // The values run from about -35185184 to 35161727, past both ends of the range at -35091000
    // and 30445000. The small second term gives them varied fractions.
    const double value = (i - 1500) * 23456.789 + i * 0.0137;
    char digits[64];
    // Seventeen significant digits are enough to read back the same double, so text and number
    // mean the same star date.
    const int length = std::snprintf(digits, sizeof digits, "%.17g", value);
    texts.emplace_back(digits, static_cast<size_t>(length));
  }
  for (int i = 0; i < 500; ++i) {
    // These are in temvo's form, with years from -4500 to 4499. Starting the part at 100 gives it
    // three whole digits without padding. The decimals are not padded, so 7 is written ".7".
    texts.push_back(std::to_string(i * 61 % 9000 - 4500) + "," +
                    std::to_string(100 + i * 37 % 900) + "." + std::to_string(i % 100));
  }
  for (const char* text : {"abc", "", "1 ", "41153,7", "3.1e7", "-3.6e7", "1e63", "$10"}) {
    texts.emplace_back(text);
  }
  for (const auto& text : texts) {
    const FlowOutcome run = RunFlow(kalup::RunKalup, {text});
    const CivilTimeText d = ToDateTime(text);
    ASSERT_EQ(static_cast<int>(d.status), run.status) << text;
    if (d.status != Status::Ok) continue;
    // The program repeats the star date as it was typed, so the text is part of the prefix to look
    // for.
    ASSERT_EQ(d.sentence, LineAfter(run.output, "Star date " + text + " is ")) << text;
    // A number read by the C library is the double that reaches the other
    // ToDateTime.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The double overload is compared only where strtod reads the whole text as one number.
    // Temvo's form, with its comma, can go through the text overload alone.
    if (end == text.c_str() + text.size() && text.find(',') == std::string::npos) {
      ASSERT_EQ(ToDateTime(value).sentence, d.sentence) << text;
    }
  }
}

// A minute 60 moves to the next hour and may carry on through day, month and year; a day one past
// its month moves to the first of the next. Anything further out has to come back unchanged, so
// February 29, 2323 becomes March 1 while February 30 stays.
TEST(Normalized, CarriesMinuteSixtyAndDaysPastTheMonth) {
  constexpr Status Ok = Status::Ok;
  const struct {
    CivilTime given, normalized;
  } Cases[] = {
      {CivilTimeOf(0.57), {Ok, 2323, 1, 1, 5, 0}},               // 4:60
      {CivilTimeOf(84.93150684931507), {Ok, 2323, 2, 1, 0, 0}},  // January 32
      {{Ok, 2323, 2, 29, 0, 0}, {Ok, 2323, 3, 1, 0, 0}},         // a common February
      {{Ok, 2324, 2, 29, 0, 0}, {Ok, 2324, 2, 29, 0, 0}},        // a leap one
      {{Ok, 2324, 2, 30, 0, 0}, {Ok, 2324, 3, 1, 0, 0}},
      {{Ok, 1900, 2, 28, 23, 60}, {Ok, 1900, 3, 1, 0, 0}},   // 1900 is common
      {{Ok, 2000, 2, 28, 23, 60}, {Ok, 2000, 2, 29, 0, 0}},  // 2000 is leap
      {{Ok, 2322, 12, 31, 23, 60}, {Ok, 2323, 1, 1, 0, 0}},  // into the next year
      {{Ok, 2322, 12, 32, 0, 0}, {Ok, 2323, 1, 1, 0, 0}},
      {{Ok, -32768, 4, 30, 23, 60}, {Ok, -32768, 5, 1, 0, 0}},
      {{Ok, 32767, 12, 31, 23, 60}, {Ok, 32768, 1, 1, 0, 0}},  // past every star date
      {{Ok, 1996, 4, 11, 13, 59}, {Ok, 1996, 4, 11, 13, 59}},  // already a clock time
      // Not what CivilTimeOf gives: left as they are.
      {{Status::OutOfRange, 0, 0, 0, 0, 0}, {Status::OutOfRange, 0, 0, 0, 0, 0}},
      {{Status::NotAStarDate, 2323, 1, 32, 0, 60}, {Status::NotAStarDate, 2323, 1, 32, 0, 60}},
      {{Ok, 2323, 13, 1, 0, 0}, {Ok, 2323, 13, 1, 0, 0}},
      {{Ok, 2323, 2, 30, 0, 0}, {Ok, 2323, 2, 30, 0, 0}},  // two past a month's end
      {{Ok, 2323, 1, 1, 24, 0}, {Ok, 2323, 1, 1, 24, 0}},
      {{Ok, 2323, 1, 1, 0, 61}, {Ok, 2323, 1, 1, 0, 61}},
      {{Ok, 2323, 1, 0, 0, 0}, {Ok, 2323, 1, 0, 0, 0}},
      {{Ok, 32768, 1, 1, 0, 60}, {Ok, 32768, 1, 1, 0, 60}},
      {{Ok, -32769, 1, 32, 0, 0}, {Ok, -32769, 1, 32, 0, 0}},
  };
  // Both sides are CivilTime, so one comparison covers the status and the five fields.
  for (const auto& c : Cases) EXPECT_EQ(Normalized(c.given), c.normalized) << c.given;
}

// Every buffer size up to the text's own: short rooms are value_too_large,
// and a room of exactly the text's size holds it.
template <typename Write>
void ExpectRoomsUpTo(const std::string& text, Write write) {
  // The room is larger than the text and filled with a mark, so that a write past the size offered
  // can be seen without leaving the string's memory.
  std::string room(text.size() + 8, '#');
  // The last size is the text's own, so the loop ends on the one case that must succeed.
  for (size_t size = 0; size <= text.size(); ++size) {
    const std::to_chars_result r = write(room.data(), room.data() + size);
    if (size < text.size()) {
      EXPECT_EQ(r.ec, std::errc::value_too_large) << text << " in " << size;
      // As with std::to_chars, a text that does not fit returns the end of the room, not the place
      // where writing stopped.
      EXPECT_EQ(r.ptr, room.data() + size) << text << " in " << size;
    } else {
      // The string below is built up to r.ptr, which marks the end of a text only on success, so a
      // failure has to stop here.
      ASSERT_EQ(r.ec, std::errc{}) << text;
      EXPECT_EQ(std::string(room.data(), r.ptr), text);
      EXPECT_EQ(room[size], '#') << "written past the room";
    }
  }
}

TEST(Writers, TheProgramsTextsInTheCallersRoom) {
  // Binds a value to its writer and leaves a call that takes just the two ends of the room, the
  // shape ExpectRoomsUpTo needs. The value is copied into the inner lambda, so the writer does not
  // depend on a temporary.
  const auto starText = [](const StarDateValue& v) {
    return [v](char* first, char* last) { return WriteStarDateText(first, last, v); };
  };
  const auto sentence = [](const CivilTime& t) {
    return [t](char* first, char* last) { return WriteSentence(first, last, t); };
  };
  ExpectRoomsUpTo("-327,277.44", starText(StarDateOf(1996, 4, 11, 13)));
  ExpectRoomsUpTo("0,000.00", starText(StarDateOf(2323, 1, 1, 0)));
  // The longest texts fill their sizes exactly.
  ExpectRoomsUpTo("-35091,999.89", starText(StarDateOf(-32768, 12, 31, 23)));
  // The size must match the longest text exactly: a minus, five digits of years, the comma and six
  // characters of part make 13.
  EXPECT_EQ(StarDateTextSize, std::string("-35091,999.99").size());
  // September is the longest month name. The writer takes a day 32 and a minute 60 for any month,
  // and does not ask whether September could have them.
  ExpectRoomsUpTo("September 32, -32768, at 23:60 o'clock.",
                  sentence({Status::Ok, -32768, 9, 32, 23, 60}));
  EXPECT_EQ(SentenceSize, std::string("September 32, -32768, at 23:60 o'clock.").size());
  ExpectRoomsUpTo("February 26, 2364, at 6:06 o'clock.", sentence(CivilTimeOf(41153.7)));
  ExpectRoomsUpTo("January 1, 2323, at 4:60 o'clock.", sentence(CivilTimeOf(0.57)));
  ExpectRoomsUpTo("January 1, 2323, at 5:00 o'clock.", sentence(Normalized(CivilTimeOf(0.57))));
  // Normalizing the last minute of 32767 gives the year 32768, which the sentence writer has to
  // accept although no star date reaches it.
  ExpectRoomsUpTo("January 1, 32768, at 0:00 o'clock.",
                  sentence(Normalized({Status::Ok, 32767, 12, 31, 23, 60})));
  // A part that rounds to a whole year is the next year's first instant.
  ExpectRoomsUpTo("1,000.00", starText({Status::Ok, 2323, 999.995, 999.995}));
  // Just below the half the part rounds down, so this text stays in its year, next to 999.995
  // above, which moves on.
  ExpectRoomsUpTo("0,999.99", starText({Status::Ok, 2323, 999.994, 999.994}));
  ExpectRoomsUpTo("30445,000.00", starText({Status::Ok, 32767, 999.999, 30444999.999}));
  // The year 2321 counts as -2, and rounding up to a whole year brings it to -1, so the carry goes
  // toward zero for negative years.
  ExpectRoomsUpTo("-1,000.00", starText({Status::Ok, 2321, 999.9999, -1000.0001}));
}

TEST(Writers, RefuseWhatNoConversionGives) {
  // One refused date, then parts just outside 0 <= part < 1000 and NaN, then years one past either
  // end.
  const StarDateValue values[] = {
      StarDateOf(1996, 13, 1, 0),  {Status::Ok, 2323, -0.001, 0},
      {Status::Ok, 2323, 1000, 0}, {Status::Ok, 2323, std::numeric_limits<double>::quiet_NaN(), 0},
      {Status::Ok, 32768, 0, 0},   {Status::Ok, -32769, 0, 0},
  };
  for (const auto& v : values) {
    char room[64] = "untouched";
    const auto r = WriteStarDateText(room, room + sizeof room, v);
    EXPECT_EQ(r.ec, std::errc::invalid_argument) << v.year << " " << v.part;
    // A refusal returns the start of the room and leaves its contents alone, while a room too
    // small returns its end. A caller can tell the two apart by the error code.
    EXPECT_EQ(r.ptr, room);
    EXPECT_STREQ(room, "untouched");
  }
  // Two refused conversions, then one field at a time just past its limit. Day 32 and minute 60
  // are missing here because the writer takes them; the first days and minutes refused are 33 and
  // 61. The year 32768 is accepted as well, so the upper limit is tried at 32769.
  const CivilTime times[] = {
      CivilTimeOf("abc"),
      CivilTimeOf(1e300),
      {Status::Ok, 2323, 0, 1, 0, 0},
      {Status::Ok, 2323, 13, 1, 0, 0},
      {Status::Ok, 2323, 1, 0, 0, 0},
      {Status::Ok, 2323, 1, 33, 0, 0},
      {Status::Ok, 2323, 1, 1, -1, 0},
      {Status::Ok, 2323, 1, 1, 24, 0},
      {Status::Ok, 2323, 1, 1, 0, -1},
      {Status::Ok, 2323, 1, 1, 0, 61},
      {Status::Ok, -32769, 1, 1, 0, 0},
      {Status::Ok, 32769, 1, 1, 0, 0},
  };
  for (const auto& t : times) {
    char room[64] = "untouched";
    const auto r = WriteSentence(room, room + sizeof room, t);
    EXPECT_EQ(r.ec, std::errc::invalid_argument) << t;
    EXPECT_EQ(r.ptr, room);
    EXPECT_STREQ(room, "untouched");
  }
}

TEST(Status, IsAnErrorCodeOfItsOwnCategory) {
  // This trait is what lets a Status convert to std::error_code without a cast in the lines below.
  static_assert(std::is_error_code_enum_v<Status>);
  const std::error_code none = Status::Ok;
  // An error_code is false when its number is 0, so Ok must stay the enumerator with that number.
  EXPECT_FALSE(none);
  for (const Status status : {Status::NotAStarDate, Status::BadMonth, Status::BadDay,
                              Status::BadYear, Status::BadHour, Status::OutOfRange}) {
    const std::error_code e = status;
    EXPECT_TRUE(e);
    EXPECT_EQ(e.value(), static_cast<int>(status));
    EXPECT_STREQ(e.category().name(), "stardate");
    EXPECT_EQ(e.message(), StatusMessage(status));
    EXPECT_EQ(e, make_error_code(status));
    // Error categories are compared by address, so StatusCategory has to return the same object on
    // each call, or equal codes would not match.
    EXPECT_EQ(&e.category(), &StatusCategory());
  }
  // Two codes are equal only if number and category both agree, so a generic error 4 is not
  // mistaken for one of these.
  EXPECT_NE(std::error_code(Status::BadDay), std::error_code(4, std::generic_category()));
}

// The value layer neither throws nor allocates, and a value made without
// an initializer holds star date 0, not whatever the memory held.
TEST(Values, DefaultedAndNoexcept) {
  // noexcept looks at its operand without running it, so the null pointers are never used.
  static_assert(noexcept(StarDateOf(1, 1, 1, 1)));
  static_assert(noexcept(CivilTimeOf(0.0)));
  static_assert(noexcept(CivilTimeOf(std::string_view())));
  static_assert(noexcept(Normalized(CivilTime{})));
  static_assert(noexcept(WriteStarDateText(nullptr, nullptr, StarDateValue{})));
  static_assert(noexcept(WriteSentence(nullptr, nullptr, CivilTime{})));
  static_assert(noexcept(StatusMessage(Status::Ok)));
  static_assert(noexcept(make_error_code(Status::Ok)));
  alignas(StarDateValue) unsigned char star[sizeof(StarDateValue)];
  // The memory is filled with a nonzero pattern before the object is made in it. A member left
  // without a default initializer could then keep the pattern and differ from the expected zero
  // point.
  std::memset(star, 0xA5, sizeof star);
  const auto* v = new (star) StarDateValue;  // default-initialized, as `StarDateValue v;` is
  const StarDateValue epoch = StarDateOf(2323, 1, 1, 0);
  EXPECT_EQ(v->status, epoch.status);
  EXPECT_EQ(v->year, epoch.year);
  EXPECT_EQ(v->part, epoch.part);
  EXPECT_EQ(v->value, epoch.value);
  alignas(CivilTime) unsigned char civil[sizeof(CivilTime)];
  std::memset(civil, 0xA5, sizeof civil);
  // Star date 0 is midnight on January 1, 2323, so the defaults are a real date and not a row of
  // zeros.
  EXPECT_EQ(*new (civil) CivilTime, CivilTimeOf(0.0));
  const StarDate s;
  // The string members count too: a default StarDate has to carry the text "0,000.00", and a
  // default CivilTimeText the matching sentence.
  EXPECT_EQ(s.text, ToStarDate(2323, 1, 1, 0).text);
  const CivilTimeText d;
  EXPECT_EQ(d.sentence, ToDateTime(0.0).sentence);
}

// Any number of threads at once: each gets what one thread alone gets.
TEST(Library, ConvertsInManyThreadsAtOnce) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "this WebAssembly build has no threads";
#else
  const auto convert = [](int seed) {
    std::string all;
    for (int i = 0; i < 2000; ++i) {
      // The seeds are 7919 apart and a run takes 2000 steps, so no two threads convert the same n.
      // A result that strayed from one thread into another would therefore show.
      const int n = seed * 7919 + i;
      // Every argument is in range by its remainder, so each step adds a text and the comparison
      // does not rest on empty refusals.
      all += ToStarDate(1583 + n % 8417, 1 + n % 12, 1 + n % 31, n % 24).text;
      all += ToDateTime(std::to_string(n * 13.37 - 5e5)).sentence;
    }
    return all;
  };
  constexpr int Threads = 8;
  std::vector<std::string> alone;
  alone.reserve(Threads);
  // The expected strings are made one after another before any thread starts, by the same
  // function.
  for (int seed = 0; seed < Threads; ++seed) alone.push_back(convert(seed));
  // Sized before the threads start, so the vector does not move its elements while they write to
  // them.
  std::vector<std::string> together(Threads);
  std::vector<std::thread> threads;
  threads.reserve(Threads);
  for (int seed = 0; seed < Threads; ++seed) {
    // The seed is captured by value because the loop goes on changing it. Each thread stores into
    // its own element, so no lock is needed.
    threads.emplace_back([&, seed] { together[static_cast<size_t>(seed)] = convert(seed); });
  }
  // Joining comes before the comparison: it ends the threads' writes and makes them visible here.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(together, alone);
#endif
}

}  // namespace

}  // namespace stardate

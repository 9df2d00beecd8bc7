#include "stardate/internal/star_dates/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <ostream>
#include <ratio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "stardate/chrono.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"
#include "testing/chrono_fields.h"
#include "testing/double_bits.h"
#include "testing/same_bits.h"

namespace stardate {

// For the tables' messages; ADL finds them here.
std::ostream& operator<<(std::ostream& out, const DateTime& t);
std::ostream& operator<<(std::ostream& out, const DateTime& t) {
  return out << "{" << static_cast<int>(t.status) << ", " << t.year << "-" << t.month << "-"
             << t.day << " " << t.hour << ":" << t.minute << ":" << t.second << "." << t.millisecond
             << "}";
}
std::ostream& operator<<(std::ostream& out, const Refusal& r);
std::ostream& operator<<(std::ostream& out, const Refusal& r) {
  return out << "{" << static_cast<int>(r.status) << ", \"" << FieldName(r.field) << "\", "
             << r.index << ", \"" << r.message() << "\"}";
}

namespace {

namespace chr = std::chrono;
using chr::sys_days;
using Milliseconds = chr::sys_time<chr::milliseconds>;

sys_days NewYear(int y) { return ChronoNewYear(y); }
DateTime FieldsOf(Milliseconds t) { return ChronoFieldsOf(t); }
Milliseconds InstantOf(const DateTime& t) { return ChronoInstantOf(t); }

// SameRefusal compares the whole of a Refusal: its status, field and index, the size of its
// message, and every byte of its room (the message, then NULs).
::testing::AssertionResult SameRefusal(const Refusal& got, Status status, Field field,
                                       std::string_view message) {
  Refusal expected;
  expected.status = status;
  expected.field = field;
  expected.size = message.size();
  std::memcpy(expected.text, message.data(), message.size());
  if (got.status == expected.status && got.field == expected.field && got.index == expected.index &&
      got.size == expected.size && std::memcmp(got.text, expected.text, RefusalTextSize) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << got << " is not " << expected;
}

// A Scramble gives a fixed sequence of pseudo-random numbers (splitmix64), the same on every
// platform.
struct Scramble {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  int64_t Below(int64_t n) { return static_cast<int64_t>(Next() % static_cast<uint64_t>(n)); }
};

constexpr int Min = std::numeric_limits<int>::min();
constexpr int Max = std::numeric_limits<int>::max();

TEST(FieldName, AsAFormNamesIt) {
  const struct {
    Field field;
    const char* name;
  } Cases[] = {
      {Field::None, ""},
      {Field::Date, "date"},
      {Field::CalendarYear, "year"},
      {Field::Month, "month"},
      {Field::Day, "day"},
      {Field::Weekday, "weekday"},
      {Field::Time, "time"},
      {Field::Hour, "hour"},
      {Field::Minute, "minute"},
      {Field::Second, "second"},
      {Field::Millisecond, "millisecond"},
      {Field::StarDate, "starDate"},
  };
  for (const auto& c : Cases) EXPECT_EQ(FieldName(c.field), c.name);
  EXPECT_EQ(FieldName(static_cast<Field>(200)), "");
}

const struct {
  DateTime time;
  Status status;
  Field field;
  const char* message;
} CheckCases[] = {
    // Real times.
    {{}, Status::Ok, Field::None, ""},
    {{Status::Ok, 1985, 7, 14, 21, 30, 15, 250}, Status::Ok, Field::None, ""},
    {{Status::Ok, 2000, 2, 29}, Status::Ok, Field::None, ""},
    {{Status::Ok, -4, 2, 29}, Status::Ok, Field::None, ""},
    {{Status::Ok, -32768, 1, 1}, Status::Ok, Field::None, ""},
    {{Status::Ok, 32767, 12, 31, 23, 59, 59, 999}, Status::Ok, Field::None, ""},
    // The year.
    {{Status::Ok, 40000, 1, 1},
     Status::YearOutOfRange,
     Field::CalendarYear,
     "40000 is not a year of a star date: the years are -32768 to 32767"},
    {{Status::Ok, 32768, 1, 1},
     Status::YearOutOfRange,
     Field::CalendarYear,
     "32768 is not a year of a star date: the years are -32768 to 32767"},
    {{Status::Ok, -32769, 1, 1},
     Status::YearOutOfRange,
     Field::CalendarYear,
     "-32769 is not a year of a star date: the years are -32768 to 32767"},
    {{Status::Ok, Min, 1, 1},
     Status::YearOutOfRange,
     Field::CalendarYear,
     "-2147483648 is not a year of a star date: the years are -32768 to 32767"},
    // The month.
    {{Status::Ok, 1985, 13, 1},
     Status::BadMonth,
     Field::Month,
     "13 is not a month: the months are 1 to 12"},
    {{Status::Ok, 1985, 0, 1},
     Status::BadMonth,
     Field::Month,
     "0 is not a month: the months are 1 to 12"},
    {{Status::Ok, 1985, -1, 1},
     Status::BadMonth,
     Field::Month,
     "-1 is not a month: the months are 1 to 12"},
    // The day, as a day of any month, and of its own.
    {{Status::Ok, 1985, 1, 0},
     Status::BadDay,
     Field::Day,
     "0 is not a day of a month: the days are 1 to 31"},
    {{Status::Ok, 1985, 1, 32},
     Status::BadDay,
     Field::Day,
     "32 is not a day of a month: the days are 1 to 31"},
    {{Status::Ok, 1985, 2, Max},
     Status::BadDay,
     Field::Day,
     "2147483647 is not a day of a month: the days are 1 to 31"},
    {{Status::Ok, 1985, 2, 30}, Status::NoSuchDay, Field::Day, "February 1985 has 28 days"},
    {{Status::Ok, 1985, 2, 29}, Status::NoSuchDay, Field::Day, "February 1985 has 28 days"},
    {{Status::Ok, 1985, 4, 31}, Status::NoSuchDay, Field::Day, "April 1985 has 30 days"},
    {{Status::Ok, 2000, 2, 30}, Status::NoSuchDay, Field::Day, "February 2000 has 29 days"},
    {{Status::Ok, 1900, 2, 29}, Status::NoSuchDay, Field::Day, "February 1900 has 28 days"},
    {{Status::Ok, -100, 2, 29}, Status::NoSuchDay, Field::Day, "February -100 has 28 days"},
    {{Status::Ok, 2023, 11, 31}, Status::NoSuchDay, Field::Day, "November 2023 has 30 days"},
    // The clock.
    {{Status::Ok, 1985, 7, 14, 25},
     Status::BadHour,
     Field::Hour,
     "25 is not an hour of the day: the hours are 0 to 23"},
    {{Status::Ok, 1985, 7, 14, 24},
     Status::BadHour,
     Field::Hour,
     "24 is not an hour of the day: the hours are 0 to 23"},
    {{Status::Ok, 1985, 7, 14, -1},
     Status::BadHour,
     Field::Hour,
     "-1 is not an hour of the day: the hours are 0 to 23"},
    {{Status::Ok, 1985, 7, 14, 21, 60},
     Status::BadMinute,
     Field::Minute,
     "60 is not a minute: the minutes are 0 to 59"},
    {{Status::Ok, 1985, 7, 14, 21, -1},
     Status::BadMinute,
     Field::Minute,
     "-1 is not a minute: the minutes are 0 to 59"},
    {{Status::Ok, 1985, 7, 14, 21, 30, 60},
     Status::BadSecond,
     Field::Second,
     "60 is not a second: the seconds are 0 to 59"},
    {{Status::Ok, 1985, 7, 14, 21, 30, -1},
     Status::BadSecond,
     Field::Second,
     "-1 is not a second: the seconds are 0 to 59"},
    {{Status::Ok, 1985, 7, 14, 21, 30, 15, 1000},
     Status::BadMillisecond,
     Field::Millisecond,
     "1000 is not a millisecond: the milliseconds are 0 to 999"},
    {{Status::Ok, 1985, 7, 14, 21, 30, 15, Min},
     Status::BadMillisecond,
     Field::Millisecond,
     "-2147483648 is not a millisecond: the milliseconds are 0 to 999"},
    // The first field at fault decides: year, month, day, hour, minute,
    // second, millisecond.
    {{Status::Ok, 40000, 13, 32, 25, 60, 60, 1000},
     Status::YearOutOfRange,
     Field::CalendarYear,
     "40000 is not a year of a star date: the years are -32768 to 32767"},
    {{Status::Ok, 1985, 13, 32, 25, 60, 60, 1000},
     Status::BadMonth,
     Field::Month,
     "13 is not a month: the months are 1 to 12"},
    {{Status::Ok, 1985, 2, 32, 25, 60, 60, 1000},
     Status::BadDay,
     Field::Day,
     "32 is not a day of a month: the days are 1 to 31"},
    {{Status::Ok, 1985, 2, 30, 25, 60, 60, 1000},
     Status::NoSuchDay,
     Field::Day,
     "February 1985 has 28 days"},
    {{Status::Ok, 1985, 2, 28, 25, 60, 60, 1000},
     Status::BadHour,
     Field::Hour,
     "25 is not an hour of the day: the hours are 0 to 23"},
    {{Status::Ok, 1985, 2, 28, 23, 60, 60, 1000},
     Status::BadMinute,
     Field::Minute,
     "60 is not a minute: the minutes are 0 to 59"},
    {{Status::Ok, 1985, 2, 28, 23, 59, 60, 1000},
     Status::BadSecond,
     Field::Second,
     "60 is not a second: the seconds are 0 to 59"},
    // A time that is already a refusal is taken as it is, whatever its
    // fields, with the status's own words.
    {{Status::BadMonth, 1985, 1, 1},
     Status::BadMonth,
     Field::None,
     "First number out of range for a MONTH value."},
    {{Status::NotADate, 0, 0, 0}, Status::NotADate, Field::None, "No date could be read."},
    {{Status::OutOfRange, 0, 0, 0}, Status::OutOfRange, Field::None, "Star date out of range."},
    {{static_cast<Status>(99), 1985, 7, 14},
     static_cast<Status>(99),
     Field::None,
     "Unanticipated error of unknown type."},
};

TEST(Check, TheFirstFieldAtFaultInPlainWords) {
  for (const auto& c : CheckCases) {
    EXPECT_TRUE(SameRefusal(Check(c.time), c.status, c.field, c.message)) << c.time;
  }
}

// The header's examples, as written there.
TEST(Check, TheHeadersExamples) {
  EXPECT_EQ(Check(DateTime{Status::Ok, 1985, 2, 30}).message(), "February 1985 has 28 days");
  const Refusal year = Check(DateTime{Status::Ok, 40000, 1, 1});
  EXPECT_EQ(year.status, Status::YearOutOfRange);
  EXPECT_EQ(year.field, Field::CalendarYear);
  EXPECT_EQ(year.message().substr(0, 36), "40000 is not a year of a star date: ");
}

// Every day 1..31 of every month of every year: Check refuses exactly the
// days std::chrono says are no date, as NoSuchDay, and takes every other.
TEST(Check, TheDaysOfEveryMonthAreChronos) {
  for (int y = -32767; y <= 32767; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      for (unsigned d = 28; d <= 31; ++d) {
        const bool real = chr::year_month_day{chr::year{y}, chr::month{m}, chr::day{d}}.ok();
        const DateTime t{Status::Ok, y, static_cast<int>(m), static_cast<int>(d), 12};
        ASSERT_EQ(Check(t).status, real ? Status::Ok : Status::NoSuchDay) << t;
      }
    }
  }
}

TEST(StarDateOfDateTime, RefusesWhatCheckRefuses) {
  for (const auto& c : CheckCases) {
    const StarDateValue expected =
        c.status == Status::Ok
            ? StarDateOf(DateTime{Status::Ok, c.time.year, c.time.month, c.time.day, c.time.hour,
                                  c.time.minute, c.time.second, c.time.millisecond})
            : StarDateValue{c.status, 0, 0, 0};
    EXPECT_TRUE(SameBits(StarDateOf(c.time), expected)) << c.time;
    EXPECT_EQ(StarDateOf(c.time).status, c.status) << c.time;
  }
  // Nothing counts on: 30 February is refused where temvo's StarDateOf
  // takes it as 1 March.
  EXPECT_TRUE(
      SameBits(StarDateOf(DateTime{Status::Ok, 1996, 2, 30}), {Status::NoSuchDay, 0, 0, 0}));
  EXPECT_TRUE(SameBits(StarDateOf(1996, 2, 30, 0), StarDateOf(1996, 3, 1, 0)));
}

// The header's examples.
TEST(StarDateOfDateTime, TheHeadersExamples) {
  EXPECT_TRUE(
      SameBits(StarDateOf(DateTime{Status::Ok, 1996, 4, 11, 13}), StarDateOf(1996, 4, 11, 13)));
  const StarDateValue halfPast = StarDateOf(DateTime{Status::Ok, 1996, 4, 11, 21, 30});
  EXPECT_EQ(halfPast.status, Status::Ok);
  EXPECT_EQ(halfPast.year, 1996);
  EXPECT_EQ(halfPast.part, (101 * 24 + 21.5) * (1000.0 / 8784));
  EXPECT_NEAR(halfPast.part, 278.403, 0.001);
  EXPECT_EQ(halfPast.value, -327000 + halfPast.part);
  EXPECT_TRUE(SameBits(StarDateOf(DateTime{}), {Status::Ok, 2323, 0, 0}));
  // The last millisecond of the years is still a star date of 32767.
  const StarDateValue last = StarDateOf(DateTime{Status::Ok, 32767, 12, 31, 23, 59, 59, 999});
  EXPECT_EQ(last.status, Status::Ok);
  EXPECT_EQ(last.year, 32767);
  EXPECT_LT(last.part, 1000.0);
  EXPECT_GT(last.part, 999.99999996);
}

// A whole hour is StarDateOf(y, m, d, h) to the bit: in every year, the
// first and last hours, those around the end of February, and some that
// walk through the year.
TEST(StarDateOfDateTime, WholeHoursAreStarDateOfToTheBit) {
  int checked = 0;
  for (int y = -32768; y <= 32767; ++y) {
    const bool leap = IsLeapYear(static_cast<Year>(y));
    const int walk = (y + 32768) * 7919;
    const int days[][2] = {{1, 1},  {2, 28},  {2, leap ? 29 : 28},
                           {3, 1},  {12, 31}, {1 + walk % 12, 1 + walk % 28},
                           {4, 30}, {7, 31}};
    for (const auto& [month, day] : days) {
      for (const int hour : {0, 1, 12, 23, walk % 24}) {
        const StarDateValue expected = StarDateOf(y, month, day, hour);
        ASSERT_EQ(expected.status, Status::Ok);
        ASSERT_TRUE(SameBits(StarDateOf(DateTime{Status::Ok, y, month, day, hour}), expected))
            << y << "-" << month << "-" << day << " " << hour;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 65536 * 8 * 5);
}

// Any millisecond is, to the bit, chrono's star date of the same instant:
// sys_days{...} + h + min + s + ms. A sample of each year, and the first
// and last millisecond of every year.
TEST(StarDateOfDateTime, AgreesWithChronoToTheBit) {
  Scramble random{2323};
  int checked = 0;
  for (int y = -32768; y <= 32767; ++y) {
    const Milliseconds first{NewYear(y)};
    const chr::milliseconds length = Milliseconds{NewYear(y + 1)} - first;
    for (int i = 0; i < 6; ++i) {
      const chr::milliseconds into = i == 0   ? chr::milliseconds{0}
                                     : i == 1 ? length - chr::milliseconds{1}
                                              : chr::milliseconds{random.Below(length.count())};
      const Milliseconds t = first + into;
      const DateTime fields = FieldsOf(t);
      ASSERT_EQ(InstantOf(fields), t) << fields;
      ASSERT_TRUE(SameBits(StarDateOf(fields), StarDateOf(t))) << fields;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 65536 * 6);
}

// A time and chrono's instant of it, the same bits whatever the duration
// the instant is counted in.
TEST(StarDateOfDateTime, SecondsAndFinerTicksAgree) {
  const DateTime t{Status::Ok, 1996, 4, 11, 13, 30, 15, 250};
  const sys_days day{chr::year{1996} / chr::April / 11};
  const Milliseconds ms =
      day + chr::hours{13} + chr::minutes{30} + chr::seconds{15} + chr::milliseconds{250};
  EXPECT_TRUE(SameBits(StarDateOf(t), StarDateOf(ms)));
  EXPECT_TRUE(SameBits(StarDateOf(t), StarDateOf(chr::sys_time<chr::nanoseconds>{ms})));
  EXPECT_TRUE(SameBits(StarDateOf(DateTime{Status::Ok, 1996, 4, 11, 13, 30, 15}),
                       StarDateOf(chr::floor<chr::seconds>(ms))));
  EXPECT_TRUE(SameBits(StarDateOf(DateTime{Status::Ok, 1996, 4, 11, 13, 30}),
                       StarDateOf(chr::floor<chr::minutes>(ms))));
}

const struct {
  double starDate;
  DateTime expected;
} DateTimeCases[] = {
    {41153.7, {Status::Ok, 2364, 2, 26, 6, 6, 2, 880}},
    {0.57, {Status::Ok, 2323, 1, 1, 4, 59, 35, 520}},  // kalup: 4:60
    {0, {Status::Ok, 2323, 1, 1, 0, 0, 0, 0}},
    {-0.0, {Status::Ok, 2323, 1, 1, 0, 0, 0, 0}},
    {-1e-14, {Status::Ok, 2323, 1, 1, 0, 0, 0, 0}},
    {-0.5, {Status::Ok, 2322, 12, 31, 19, 37, 12, 0}},              // kalup: 19:37
    {2.7397, {Status::Ok, 2323, 1, 1, 23, 59, 59, 179}},            // kalup: 23:60
    {13.6986301369863, {Status::Ok, 2323, 1, 6, 0, 0, 0, 0}},       // kalup: January 6, 0:00
    {744 * (1000.0 / 8760), {Status::Ok, 2323, 2, 1, 0, 0, 0, 0}},  // kalup: January 32
    {-327000 + 1416 * (1000.0 / 8784), {Status::Ok, 1996, 2, 29, 0, 0, 0, 0}},
    {-326722.56, {Status::Ok, 1996, 4, 11, 13, 1, 58, 656}},  // temvo's -327,277.44
    {999.9999, {Status::Ok, 2323, 12, 31, 23, 59, 56, 846}},
    // The years' ends: the first instant of -32768, and the last star
    // dates of 32767.
    {-35091000, {Status::Ok, -32768, 1, 1, 0, 0, 0, 0}},
    {-35091000 + 0.001, {Status::Ok, -32768, 1, 1, 0, 0, 31, 622}},  // a leap year: 8784 hours
    {30444000, {Status::Ok, 32767, 1, 1, 0, 0, 0, 0}},
    {30444999.99, {Status::Ok, 32767, 12, 31, 23, 54, 44, 640}},  // 315.36 s before its end
    // Within half a millisecond of the end of 32767, where ToSysTime gives
    // the first instant of 32768, the last real time of the years.
    {std::nextafter(30445000.0, 0.0), {Status::Ok, 32767, 12, 31, 23, 59, 59, 999}},
    // Refused, as CivilTimeOf refuses them.
    {std::nextafter(-35091000.0, -1e300), {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
    {30445000, {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
    {1e300, {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
    {-1e300, {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
    {std::numeric_limits<double>::infinity(), {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
    {-std::numeric_limits<double>::infinity(), {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
    {std::numeric_limits<double>::quiet_NaN(), {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
    {-std::numeric_limits<double>::quiet_NaN(), {Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(DateTimeOf, RealTimesToTheMillisecond) {
  for (const auto& c : DateTimeCases) {
    const DateTime got = DateTimeOf(c.starDate);
    EXPECT_EQ(got, c.expected) << std::setprecision(17) << c.starDate;
    // Refused exactly where CivilTimeOf refuses, and otherwise ToSysTime's
    // instant, but past the last millisecond of the years.
    EXPECT_EQ(got.status, CivilTimeOf(c.starDate).status) << c.starDate;
    if (got.status == Status::Ok && got != DateTime{Status::Ok, 32767, 12, 31, 23, 59, 59, 999}) {
      EXPECT_EQ(InstantOf(got), ToSysTime(c.starDate)) << std::setprecision(17) << c.starDate;
    }
  }
  EXPECT_EQ(DateTimeOf(0), DateTime{});
}

// A star date whose hours, as kalup computes them, are an exact half of an
// even millisecond goes to the later millisecond (half to even would not),
// in DateTimeOf and in ToSysTime alike.
TEST(DateTimeOf, AnExactHalfGoesToTheLaterMillisecondAsInToSysTime) {
  constexpr double msPerHour = 3600000.0;
  double starDate = -1;
  double half = 0;
  for (int64_t k = 0; k < 1000000 && starDate < 0; k += 2) {
    half = static_cast<double>(k) + 0.5;
    double hours = half / msPerHour;
    for (int step = 0; step < 8 && starDate < 0; ++step) {
      if (hours * msPerHour == half) {
        double s = hours * 1000.0 / 8760.0;
        for (int i = 0; i < 8; ++i) s = std::nextafter(s, 0.0);
        for (int i = 0; i < 16 && starDate < 0; ++i) {
          if ((s * 8760.0) / 1000.0 == hours) starDate = s;
          s = std::nextafter(s, 1.0);
        }
      }
      hours = std::nextafter(hours, 1.0);
    }
  }
  ASSERT_GE(starDate, 0) << "no star date near 2323's start is an exact half of a millisecond";
  const auto later = static_cast<int>(half) + 1;
  EXPECT_EQ(DateTimeOf(starDate), (DateTime{Status::Ok, 2323, 1, 1, later / 3600000,
                                            later / 60000 % 60, later / 1000 % 60, later % 1000}))
      << std::setprecision(17) << starDate << " is " << half << " ms into 2323";
  EXPECT_EQ(ToSysTime(starDate), Milliseconds{NewYear(2323)} + std::chrono::milliseconds{later})
      << std::setprecision(17) << starDate << " is " << half << " ms into 2323";
}

// The star dates just below 30445000, the end of 32767, whose nearest
// millisecond is the first of 32768 (the instant ToSysTime gives, a year no
// DateTime holds): the last millisecond of 32767, a real time.
TEST(DateTimeOf, TheLastStarDatesOf32767AreItsLastMillisecond) {
  constexpr DateTime Last{Status::Ok, 32767, 12, 31, 23, 59, 59, 999};
  double starDate = 30445000;
  int beyond = 0;
  for (;;) {
    starDate = std::nextafter(starDate, 0.0);
    if (ToSysTime(starDate) == InstantOf(Last)) break;
    EXPECT_EQ(ToSysTime(starDate), InstantOf(Last) + std::chrono::milliseconds{1});
    EXPECT_EQ(DateTimeOf(starDate), Last);
    EXPECT_EQ(Check(DateTimeOf(starDate)).status, Status::Ok);
    ++beyond;
  }
  EXPECT_EQ(DateTimeOf(starDate), Last);
  EXPECT_EQ(beyond, 4);
}

// Over a spread of star dates, every one of the years and many near 2323:
// the fields of ToSysTime's instant, split by std::chrono; and within half
// a minute of kalup's rounded time.
TEST(DateTimeOf, AgreesWithToSysTime) {
  Scramble random{41153};
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const double unit = static_cast<double>(random.Next() >> 11) / 9007199254740992.0;
    const double starDate = i % 2 ? -35091000 + unit * (30445000.0 + 35091000) : (unit - 0.5) * 2e5;
    const DateTime got = DateTimeOf(starDate);
    ASSERT_EQ(got.status, Status::Ok) << starDate;
    ASSERT_EQ(got, FieldsOf(ToSysTime(starDate))) << std::setprecision(17) << starDate;
    ASSERT_EQ(Check(got).status, Status::Ok) << got;
    const CivilTime kalup = Normalized(CivilTimeOf(starDate));
    const Milliseconds shown =
        InstantOf({Status::Ok, kalup.year, kalup.month, kalup.day, kalup.hour, kalup.minute, 0, 0});
    ASSERT_LE(chr::abs(InstantOf(got) - shown), chr::seconds{30}) << starDate;
    ++checked;
  }
  EXPECT_EQ(checked, 200000);
}

// A real time to the millisecond comes back from its star date: the first
// and last millisecond of every year, and a few between.
TEST(DateTimeOf, BringsBackEveryTimesStarDate) {
  Scramble random{1996};
  for (int y = -32768; y <= 32767; ++y) {
    const Milliseconds first{NewYear(y)};
    const chr::milliseconds length = Milliseconds{NewYear(y + 1)} - first;
    for (const chr::milliseconds into :
         {chr::milliseconds{0}, length - chr::milliseconds{1},
          chr::milliseconds{random.Below(length.count())},
          chr::milliseconds{random.Below(chr::milliseconds{chr::hours{1}}.count())}}) {
      const DateTime t = FieldsOf(first + into);
      ASSERT_EQ(DateTimeOf(StarDateOf(t).value), t) << t;
    }
  }
}

// The shared arithmetic, as stardate/internal/star_dates/date_time.h shows it.
TEST(InstantInItsYear, TheHeadersExamples) {
  EXPECT_TRUE(SameBits(StarDateOfHours(1996, 2437, 0, 0, 1), StarDateOf(1996, 4, 11, 13)));
  const TickOfYear february = MillisecondOfYearOf(41153.7);
  EXPECT_EQ(february.year, 2364);
  EXPECT_EQ(february.tick, 4860362880);
  const TickOfYear december = MillisecondOfYearOf(-0.5);
  EXPECT_EQ(december.year, 2322);
  EXPECT_EQ(december.tick, 31520232000);
  EXPECT_EQ(MillisecondOfYearOf(std::nextafter(30445000.0, 0.0)).tick, int64_t{365} * 86400000);
  EXPECT_FALSE(InYearRange(MillisecondOfYearOf(std::nan("")).year));
  EXPECT_LT(MillisecondOfYearOf(std::nan("")).year, FirstYear);
  EXPECT_GT(MillisecondOfYearOf(30445000).year, LastYear);
}

// A tick finer than the millisecond reads a year and its part as the
// millisecond does: the header's examples, and over a spread of years and
// parts, the microsecond is std::round's of the same hours, and a
// thousandth of it the millisecond where that is no nearer a half.
TEST(InstantInItsYear, AnyTickIsStdRoundsOfTheSameHours) {
  EXPECT_EQ(TickOfYearOf(YearAndPart{2364, 153.7}, 3'600'000).tick, 4860362880);
  EXPECT_EQ(TickOfYearOf(YearAndPart{2364, 153.7}, 3'600'000'000).tick, 4860362880000);
  EXPECT_EQ(TickOfYearOf(41153.7, 3'600'000).tick, MillisecondOfYearOf(41153.7).tick);
  EXPECT_FALSE(InYearRange(TickOfYearOf(std::nan(""), 3'600'000'000).year));
  EXPECT_EQ(TickOfYearOf(30445000, 3'600'000'000).tick, 0);
  Scramble random{1583};
  for (int i = 0; i < 100000; ++i) {
    const auto year = static_cast<Year>(FirstYear + random.Below(LastYear - FirstYear + 1));
    const double part = static_cast<double>(random.Next() >> 11) / 9007199254740992.0 * 1000;
    const double hours = HoursOfYearPart(part, HoursInYear(year));
    const TickOfYear micro = TickOfYearOf(YearAndPart{year, part}, 3'600'000'000);
    ASSERT_EQ(micro.year, year);
    ASSERT_EQ(micro.tick, static_cast<int64_t>(std::round(hours * 3600000000.0)))
        << std::setprecision(17) << year << " " << part;
    const TickOfYear milli = TickOfYearOf(YearAndPart{year, part}, 3'600'000);
    const double ms = hours * 3600000.0;
    if (std::abs(ms - std::floor(ms) - 0.5) > 0.01) {
      ASSERT_EQ(milli.tick, (micro.tick + 500) / 1000)
          << std::setprecision(17) << year << " " << part;
    }
  }
}

// The millisecond of a star date is std::round's of kalup's hours read
// back, over a spread of star dates of every year and of many near 2323,
// and near the halves of milliseconds, where a rounding that is not
// std::round's would show.
TEST(InstantInItsYear, TheNearestMillisecondIsStdRoundsOfKalupsHours) {
  Scramble random{8784};
  int exactHalves = 0;
  for (int i = 0; i < 300000; ++i) {
    const double unit = static_cast<double>(random.Next() >> 11) / 9007199254740992.0;
    double starDate = i % 3 == 0   ? -35091000 + unit * (30445000.0 + 35091000)
                      : i % 3 == 1 ? (unit - 0.5) * 2e5
                                   : 0;
    if (i % 3 == 2) {
      // Half a millisecond past a millisecond near 2323, give or take a bit.
      const double half = static_cast<double>(random.Below(int64_t{1} << 30)) + 0.5;
      starDate = half / 3600000.0 * (1000.0 / 8760);
      for (int64_t steps = random.Below(5); steps > 0; --steps) {
        starDate = std::nextafter(starDate, i % 2 ? 0.0 : 1.0);
      }
    }
    const YearAndPart star = SplitStarDate(starDate);
    ASSERT_TRUE(InDateRange(star)) << starDate;
    const double hours = HoursOfYearPart(star.yearPart, HoursInYear(static_cast<Year>(star.year)));
    const TickOfYear got = MillisecondOfYearOf(starDate);
    ASSERT_EQ(got.year, star.year) << starDate;
    ASSERT_EQ(got.tick, static_cast<int64_t>(std::round(hours * 3600000.0)))
        << std::setprecision(17) << starDate;
    const double ms = hours * 3600000.0;
    exactHalves += ms - std::floor(ms) == 0.5 ? 1 : 0;
  }
  EXPECT_GT(exactHalves, 1000);
}

// FirstSecondOf gives the first second of `year` after 1970, -32768..32768, from std::chrono
// (a cycle of 400 years inward at the end it does not hold).
int64_t FirstSecondOf(int year) {
  constexpr int64_t cycleSeconds = int64_t{146097} * 86400;
  const int inward = year < -32767 ? 400 : year > 32767 ? -400 : 0;
  const sys_days first = chr::year{year + inward} / chr::January / 1;
  return chr::sys_seconds{first}.time_since_epoch().count() - (inward > 0   ? cycleSeconds
                                                               : inward < 0 ? -cycleSeconds
                                                                            : 0);
}

// StarDatesOfTicks over ticks of 1 / TicksPerSecond of a second, held to
// StarDateOf of each as a local_time, bit for bit: every year's first and
// last tick and a seeded spread within it, the ends of an int64_t, and
// NaN where the tick is `missing`. Returns the ticks held.
template <int64_t TicksPerSecond>
size_t HoldTicksToStarDateOf(int64_t missing) {
  using Duration = chr::duration<int64_t, std::ratio<1, TicksPerSecond>>;
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  constexpr int64_t least = std::numeric_limits<int64_t>::min();
  // An in-range tick first, so the first refusal is not at 0.
  std::vector<int64_t> ticks = {0, -1, 1, missing, least, least + 1, most, most - 1};
  Scramble scramble{static_cast<uint64_t>(TicksPerSecond)};
  for (int year = -32768; year <= 32768; ++year) {
    const int64_t first = FirstSecondOf(year);
    const int64_t length = FirstSecondOf(year + 1) - first;
    // Only the seconds a tick of this unit holds.
    if (first <= least / TicksPerSecond || first + length >= most / TicksPerSecond) continue;
    const int64_t start = first * TicksPerSecond;
    ticks.push_back(start);
    ticks.push_back(start - 1);
    ticks.push_back(start + 1);
    for (int i = 0; i < 8; ++i) ticks.push_back(start + scramble.Below(length * TicksPerSecond));
  }
  std::vector<double> out(ticks.size(), -1.0);
  const size_t refused =
      StarDatesOfTicks(ticks.data(), ticks.size(), TicksPerSecond, missing, out.data());
  size_t firstRefused = ticks.size();
  size_t held = 0;
  for (size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i] == missing) {
      EXPECT_TRUE(std::isnan(out[i])) << ticks[i];
      continue;
    }
    const StarDateValue v = StarDateOf(chr::local_time<Duration>{Duration{ticks[i]}});
    if (v.status != Status::Ok && firstRefused == ticks.size()) firstRefused = i;
    if (Bits(out[i]) != Bits(v.value)) {
      ADD_FAILURE() << std::setprecision(17) << ticks[i] << " of 1/" << TicksPerSecond
                    << " s: " << out[i] << " is not " << v.value;
      if (++held > 10) break;
    }
  }
  EXPECT_EQ(refused, firstRefused) << "of 1/" << TicksPerSecond << " s";
  return ticks.size();
}

TEST(StarDatesOfTicks, EveryYearOfEachUnitIsStarDateOfToTheBit) {
  constexpr int64_t NaT = std::numeric_limits<int64_t>::min();
  // Every year held where the unit holds it: the second and the
  // millisecond reach the ends of the range and beyond.
  EXPECT_GT(HoldTicksToStarDateOf<1>(NaT), size_t{65536} * 11);
  EXPECT_GT(HoldTicksToStarDateOf<1'000>(NaT), size_t{65536} * 11);
  EXPECT_GT(HoldTicksToStarDateOf<1'000'000>(NaT), size_t{65536} * 11);
  // The nanosecond holds 1678..2261, where NaT is a time of its own.
  EXPECT_GT(HoldTicksToStarDateOf<1'000'000'000>(NaT), size_t{580} * 11);
  HoldTicksToStarDateOf<1'000'000'000>(12345);
  // A unit that is none of numpy's takes the loop without a constant.
  HoldTicksToStarDateOf<100>(0);
  HoldTicksToStarDateOf<1'000'000>(0);
}

TEST(StarDatesOfTicks, TheHeadersExample) {
  constexpr int64_t missing = std::numeric_limits<int64_t>::min();
  const int64_t ms[] = {0, -1, missing};
  double out[3];
  EXPECT_EQ(StarDatesOfTicks(ms, 3, 1000, missing, out), size_t{3});
  EXPECT_EQ(Bits(out[0]), Bits(StarDateOf(1970, 1, 1, 0).value));
  EXPECT_EQ(Bits(out[1]),
            Bits(StarDateOf(DateTime{Status::Ok, 1969, 12, 31, 23, 59, 59, 999}).value));
  EXPECT_TRUE(std::isnan(out[2]));
  // A refused tick is 0 and the loop goes on: the first refusal is told.
  const int64_t seconds[] = {1, int64_t{1} << 50, 2, -(int64_t{1} << 50)};
  double values[4];
  EXPECT_EQ(StarDatesOfTicks(seconds, 4, 1, missing, values), size_t{1});
  EXPECT_EQ(values[1], 0.0);
  EXPECT_EQ(values[3], 0.0);
  EXPECT_EQ(Bits(values[2]), Bits(StarDateOf(chr::sys_seconds{chr::seconds{2}}).value));
}

TEST(DateTime, DefaultedAndNoexcept) {
  static_assert(noexcept(Check(DateTime{})));
  static_assert(noexcept(StarDateOf(DateTime{})));
  static_assert(noexcept(DateTimeOf(0.0)));
  static_assert(noexcept(FieldName(Field::None)));
  EXPECT_TRUE(SameRefusal(Check(DateTime{}), Status::Ok, Field::None, ""));
  EXPECT_TRUE(SameRefusal(Refusal{}, Status::Ok, Field::None, ""));
  EXPECT_EQ(DateTimeOf(StarDateOf(DateTime{}).value), DateTime{});
}

}  // namespace

}  // namespace stardate

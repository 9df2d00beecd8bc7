// Proves what holds across both programs: temvo's star date, read back by kalup,
// names the instant temvo started from, over the whole range of dates.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "kalup/kalup.h"
#include "stardate/chrono.h"
#include "stardate/internal/star_dates/real_date.h"
#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"
#include "temvo/temvo.h"
#include "testing/chrono_fields.h"
#include "testing/chrono_star_date.h"
#include "testing/double_bits.h"
#include "testing/in_process_runs.h"

namespace stardate {

namespace {

using kalup::RunKalup;
using temvo::RunTemvo;

namespace chr = std::chrono;

// The instant a kalup sentence names, in minutes since 1970 (minute 60
// counts as the next hour's minute 0).
std::string Described(const DateTime& t) {
  char text[96];
  (void)std::snprintf(text, sizeof text, "{%d, %d-%d-%d %d:%02d:%02d.%03d}",
                      static_cast<int>(t.status), t.year, t.month, t.day, t.hour, t.minute,
                      t.second, t.millisecond);
  return text;
}

chr::sys_time<chr::minutes> SentenceInstant(const std::string& output) {
  const auto start = output.find(" is ");
  char month[16] = {};
  int day = 0, year = 0, hour = 0, minute = 0;
  if (start == std::string::npos ||
      std::sscanf(output.c_str() + start, " is %15s %d, %d, at %d:%d o'clock.", month, &day, &year,
                  &hour, &minute) != 5) {
    ADD_FAILURE() << "no sentence in: " << output;
    return {};
  }
  unsigned m = 0;
  while (m < 12 && MonthName(static_cast<MonthOfYear>(m)) != month) ++m;
  EXPECT_LT(m, 12u) << month;
  const chr::sys_days date = chr::year{year} / chr::month{m + 1} / chr::day{1};
  return date + chr::days{day - 1} + chr::hours{hour} + chr::minutes{minute};
}

std::string PrintedStarDate(const std::string& temvoOutput) {
  const auto start = temvoOutput.find("Star date = ");
  if (start == std::string::npos) return {};
  const auto end = temvoOutput.find('\n', start);
  return temvoOutput.substr(start + 12, end - start - 12);
}

TEST(RoundTrip, TemvoThenKalupComesBackWithinFourMinutes) {
  const chr::sys_days first = chr::year{1583} / chr::January / 1;
  const chr::sys_days last = chr::year{9999} / chr::December / 31;
  int checked = 0;
  for (chr::sys_days day = first; day <= last; day += chr::days{37}) {
    const int hour = checked % 24;
    const chr::year_month_day ymd{day};
    const std::string date = std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
                             std::to_string(static_cast<unsigned>(ymd.day())) + "-" +
                             std::to_string(static_cast<int>(ymd.year()));
    const FlowOutcome temvo = RunFlow(RunTemvo, {date, std::to_string(hour)});
    ASSERT_EQ(temvo.status, 0) << date;
    const std::string star = PrintedStarDate(temvo.output);
    const FlowOutcome kalup = RunFlow(RunKalup, {star});
    ASSERT_EQ(kalup.status, 0) << star;
    const auto expected = chr::sys_time<chr::minutes>(day) + chr::hours{hour};
    const auto got = SentenceInstant(kalup.output);
    ASSERT_LE(chr::abs(got - expected), chr::minutes{4})
        << date << " " << hour << " -> " << star << " -> " << kalup.output;
    ++checked;
  }
  EXPECT_GT(checked, 80000);
}

}  // namespace

namespace {

// InstantOf gives the instant a split names, in minutes: minute 60 is the next hour's minute
// 0, and a day past the month's end (only ever at 0:00, on the month's last
// hour mark) is the next month's first.
chr::sys_time<chr::minutes> InstantOf(const RealDate& date) {
  const chr::sys_days first =
      chr::year{date.year} / chr::month{static_cast<unsigned>(date.month) + 1} / 1;
  return first + chr::days{static_cast<int>(date.day) - 1} + chr::hours{date.hour} +
         chr::minutes{date.minutes};
}

// Every hour from 1 January 1583, 0:00 to 31 December 9999, 23:00: temvo's
// unrounded year part, split back by kalup, is the same date and hour to the
// minute. The dates come from std::chrono. Besides the plain form, two
// others name the same instant, and both are counted: minute 60 of the hour
// before (the hour is not carried), and midnight on a month's last hour mark,
// which stays in the earlier month as its day one past the end.
TEST(WholeDomain, EveryHourSplitsBackToItself) {
  const chr::sys_days first = chr::year{1583} / chr::January / 1;
  const chr::sys_days last = chr::year{9999} / chr::December / 31;
  int64_t hours = 0, minuteSixty = 0, onAMark = 0;
  for (chr::sys_days day = first; day <= last; day += chr::days{1}) {
    const chr::year_month_day ymd{day};
    const auto year = static_cast<int16_t>(static_cast<int>(ymd.year()));
    const auto dayOfMonth = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    const auto month = static_cast<MonthOfYear>(static_cast<unsigned>(ymd.month()) - 1);
    const DateRecord date{static_cast<int8_t>(dayOfMonth), month, year};
    for (HourOfDay hour = 0; hour < HoursPerDay; ++hour, ++hours) {
      const RealDate back = ToRealDate(year, YearPart(date, hour));
      const auto expected = chr::sys_time<chr::minutes>(day) + chr::hours{hour};
      const bool plain = back.year == year && back.month == month && back.day == dayOfMonth &&
                         back.hour == hour && back.minutes == 0;
      const bool sixty = back.minutes == 60 && InstantOf(back) == expected;
      const bool mark =
          back.hour == 0 && back.minutes == 0 && InstantOf(back) == expected &&
          back.day ==
              static_cast<int32_t>(static_cast<unsigned>(
                  chr::year_month_day_last(ymd.year(), chr::month_day_last(chr::month{
                                                           static_cast<unsigned>(back.month) + 1}))
                      .day())) +
                  1;
      minuteSixty += sixty;
      onAMark += mark;
      ASSERT_TRUE(plain || sixty || mark)
          << static_cast<int>(ymd.year()) << "-" << static_cast<unsigned>(ymd.month()) << "-"
          << dayOfMonth << " " << hour << ":00 came back as " << MonthName(back.month) << " "
          << back.day << ", " << back.year << " at " << back.hour << ":" << back.minutes;
    }
  }
  std::printf(
      "hours checked: %lld; shown as minute 60 of the hour before: %lld; "
      "as a month's day one past its end: %lld\n",
      static_cast<long long>(hours), static_cast<long long>(minuteSixty),
      static_cast<long long>(onAMark));
  EXPECT_EQ(hours, int64_t{(last - first).count() + 1} * 24);
}

}  // namespace

namespace {

// Every hour from 1 January 1583, 0:00 to 31 December 9999, 23:00, through
// the library's values: StarDateOf's unrounded part and value (which
// ToStarDate copies) are, to the bit, the documented product of the hours
// since 1 January and the rounded scale, with the hours counted by
// std::chrono; the instant of the value is that very hour to the
// millisecond; its civil time, normalized, is that date at that hour,
// minute 0; and as a DateTime, the strict StarDateOf gives the same bits
// and DateTimeOf brings them back to that very time.
TEST(WholeDomain, EveryHourIsTheDocumentedProductItsInstantAndItsClockTime) {
  const chr::sys_days first = chr::year{1583} / chr::January / 1;
  const chr::sys_days last = chr::year{9999} / chr::December / 31;
  int64_t hours = 0;
  for (chr::sys_days day = first; day <= last; day += chr::days{1}) {
    const chr::year_month_day ymd{day};
    const int year = static_cast<int>(ymd.year());
    const auto month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const auto dayOfMonth = static_cast<int>(static_cast<unsigned>(ymd.day()));
    for (int hour = 0; hour < HoursPerDay; ++hour, ++hours) {
      const StarDateValue star = StarDateOf(year, month, dayOfMonth, hour);
      const ChronoStarDate expected = ChronoStarDateOf(year, month, dayOfMonth, hour);
      ASSERT_TRUE(Bits(star.part) == Bits(expected.part) &&
                  Bits(star.value) == Bits(expected.value))
          << year << "-" << month << "-" << dayOfMonth << " " << hour << std::hexfloat << ": part "
          << star.part << " value " << star.value << ", documented " << expected.part << " and "
          << expected.value;
      ASSERT_EQ(ToSysTime(star.value), day + chr::hours{hour})
          << year << "-" << month << "-" << dayOfMonth << " " << hour << ":00 is " << star.value;
      const CivilTime back = Normalized(CivilTimeOf(star.value));
      ASSERT_TRUE(back.status == Status::Ok && back.year == year && back.month == month &&
                  back.day == dayOfMonth && back.hour == hour && back.minute == 0)
          << year << "-" << month << "-" << dayOfMonth << " " << hour << ":00 came back as "
          << back.year << "-" << back.month << "-" << back.day << " " << back.hour << ":"
          << back.minute;
      const DateTime time{Status::Ok, year, month, dayOfMonth, hour, 0, 0, 0};
      const StarDateValue strict = StarDateOf(time);
      ASSERT_TRUE(strict.status == Status::Ok && strict.year == year &&
                  Bits(strict.part) == Bits(star.part) && Bits(strict.value) == Bits(star.value))
          << year << "-" << month << "-" << dayOfMonth << " " << hour << ":00 as a DateTime";
      const DateTime clock = DateTimeOf(strict.value);
      ASSERT_TRUE(clock == time) << year << "-" << month << "-" << dayOfMonth << " " << hour
                                 << ":00 came back as " << Described(clock);
    }
  }
  EXPECT_EQ(hours, int64_t{(last - first).count() + 1} * 24);
}

}  // namespace

namespace {

// Scrambled gives a fixed sequence of pseudo-random numbers (splitmix64), the same on every
// platform.
uint64_t Scrambled(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// Takes every year -32768..32767: its first and last millisecond and 200 others
// drawn with a fixed seed, each as a DateTime split by std::chrono. The
// strict StarDateOf of the time is chrono's star date of the instant to
// the bit; DateTimeOf brings that star date back to the very time, and it
// is ToSysTime's instant, to the millisecond.
TEST(WholeDomain, MillisecondsOfEveryYearComeBackAsTheirTime) {
  constexpr int Drawn = 200;
  uint64_t seed = 32767;
  int64_t checked = 0;
  for (int y = -32768; y <= 32767; ++y) {
    const chr::sys_time<chr::milliseconds> first{ChronoNewYear(y)};
    const int64_t length = (chr::sys_time<chr::milliseconds>{ChronoNewYear(y + 1)} - first).count();
    for (int i = 0; i < Drawn + 2; ++i) {
      const int64_t into =
          i == 0   ? 0
          : i == 1 ? length - 1
                   : static_cast<int64_t>(Scrambled(seed) % static_cast<uint64_t>(length));
      const chr::sys_time<chr::milliseconds> t = first + chr::milliseconds{into};
      const DateTime time = ChronoFieldsOf(t);
      const StarDateValue star = StarDateOf(time);
      const StarDateValue instant = StarDateOf(t);
      ASSERT_TRUE(star.status == Status::Ok && star.year == instant.year &&
                  Bits(star.part) == Bits(instant.part) && Bits(star.value) == Bits(instant.value))
          << Described(time) << " is not chrono's star date of its instant";
      const DateTime back = DateTimeOf(star.value);
      ASSERT_TRUE(back == time) << Described(time) << " came back as " << Described(back);
      ASSERT_EQ(ToSysTime(star.value), t) << Described(time);
      ++checked;
    }
  }
  std::printf("milliseconds checked: %lld\n", static_cast<long long>(checked));
  EXPECT_EQ(checked, int64_t{65536} * (Drawn + 2));
}

}  // namespace

namespace {

// Every hour of a whole 400-year Gregorian cycle, across the star epoch:
// the star date as temvo prints it, read back as text, lands within four
// minutes of the start (two printed decimals of the year part are worth up
// to 2.6 minutes, and kalup rounds to the minute).
TEST(WholeDomain, EveryHourOfACycleThroughThePrintedText) {
  const chr::sys_days first = chr::year{2000} / chr::January / 1;
  const chr::sys_days end = chr::year{2400} / chr::January / 1;
  int64_t hours = 0;
  chr::minutes worst{0};
  for (chr::sys_days day = first; day < end; day += chr::days{1}) {
    const chr::year_month_day ymd{day};
    const auto year = static_cast<int16_t>(static_cast<int>(ymd.year()));
    const DateRecord date{static_cast<int8_t>(static_cast<unsigned>(ymd.day())),
                          static_cast<MonthOfYear>(static_cast<unsigned>(ymd.month()) - 1), year};
    for (HourOfDay hour = 0; hour < HoursPerDay; ++hour, ++hours) {
      const std::string text = StarDateText(year, YearPart(date, hour));
      const auto star = ReadStarDate(text);
      ASSERT_TRUE(star && InDateRange(*star)) << text;
      const RealDate back = ToRealDate(static_cast<int16_t>(star->year), star->yearPart);
      const auto error =
          chr::abs(InstantOf(back) - (chr::sys_time<chr::minutes>(day) + chr::hours{hour}));
      worst = std::max(worst, error);
      ASSERT_LE(error, chr::minutes{4}) << text;
    }
  }
  std::printf("hours checked: %lld; largest difference: %lld minutes\n",
              static_cast<long long>(hours), static_cast<long long>(worst.count()));
  EXPECT_EQ(hours, int64_t{146097} * 24);
}

}  // namespace

}  // namespace stardate

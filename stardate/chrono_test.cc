#include "stardate/chrono.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ratio>
#include <sstream>
#include <string>

#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"
#include "testing/double_bits.h"
#include "testing/same_bits.h"

namespace stardate {

namespace {

namespace chr = std::chrono;
using chr::sys_days;
using Milliseconds = chr::sys_time<chr::milliseconds>;

// NewYear gives 1 January of `y` from std::chrono alone. Its year stops at -32767, so
// -32768 is reckoned from 400 years later: a Gregorian cycle is 146097 days.
sys_days NewYear(int y) {
  constexpr int cycleYears = 400;
  constexpr chr::days cycle{146097};
  if (y < -32767) return sys_days{chr::year{y + cycleYears} / chr::January / 1} - cycle;
  if (y > 32767) return sys_days{chr::year{y - cycleYears} / chr::January / 1} + cycle;
  return sys_days{chr::year{y} / chr::January / 1};
}

// ExpectedStarDate gives the exact star date of a millisecond, computed here from std::chrono: the
// whole hours since the year's first instant, plus the rest of the hour as
// a share of it, times 1000 / the year's hours.
StarDateValue ExpectedStarDate(Milliseconds t) {
  // year_month_day has no year -32768.
  const int y = t < NewYear(-32767)
                    ? -32768
                    : static_cast<int>(chr::year_month_day{chr::floor<chr::days>(t)}.year());
  const chr::milliseconds into = t - NewYear(y);
  const auto hoursInYear = static_cast<double>(chr::hours{NewYear(y + 1) - NewYear(y)}.count());
  const auto wholeHours = static_cast<double>(chr::floor<chr::hours>(into).count());
  const double fraction = static_cast<double>((into % chr::hours{1}).count()) / 3600000.0;
  const double part = (wholeHours + fraction) * (1000.0 / hoursInYear);
  return {Status::Ok, y, part, (y - 2323) * 1000.0 + part};
}

constexpr StarDateValue Refused(Status status) { return {status, 0, 0, 0}; }

TEST(ChronoStarDateOf, YearMonthDayAsTheNumbers) {
  using chr::April;
  using chr::February;
  const struct {
    int year;
    unsigned month, day;
    int hour;
  } Cases[] = {
      {1996, 4, 11, 13},  {2323, 1, 1, 0},   {1900, 2, 31, 0},  // counts on into March
      {2001, 2, 29, 5},   {-32768, 1, 1, 0}, {32767, 12, 31, 23}, {1996, 0, 1, 0},
      {1996, 13, 1, 0},   {1996, 255, 1, 0}, {1996, 1, 0, 0},     {1996, 1, 32, 0},
      {1996, 1, 255, 0},  {1996, 1, 1, -1},  {1996, 1, 1, 24},    {1996, 13, 32, 24},
      {1996, 12, 32, 24}, {0, 1, 1, 0},
  };
  for (const auto& c : Cases) {
    const chr::year_month_day date{chr::year{c.year}, chr::month{c.month}, chr::day{c.day}};
    EXPECT_TRUE(
        SameBits(StarDateOf(date, chr::hours{c.hour}),
                 StarDateOf(c.year, static_cast<int>(c.month), static_cast<int>(c.day), c.hour)))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
  }
  EXPECT_EQ(StarDateOf(chr::year{1996} / April / 11, chr::hours{13}).status, Status::Ok);
  EXPECT_TRUE(SameBits(StarDateOf(chr::year{1900} / February / 31, chr::hours{0}),
                       StarDateOf(chr::year{1900} / chr::March / 3, chr::hours{0})));
  // An hour far outside a day's is refused, however wide its count.
  // 2^40 hours only where hours count in 64 bits (WebAssembly's count in a
  // 32-bit long, which would cut it to 0).
  constexpr bool WideHours = sizeof(chr::hours::rep) >= 8;
  for (const chr::hours hour :
       {chr::hours::min(), chr::hours{-1}, chr::hours{24},
        chr::hours{WideHours ? static_cast<chr::hours::rep>(int64_t{1} << 40) : 25},
        chr::hours::max()}) {
    EXPECT_TRUE(SameBits(StarDateOf(chr::year{1996} / April / 11, hour), Refused(Status::BadHour)))
        << hour.count();
  }
}

// Takes every year -32768..32767: its first and last hour, the hours around the
// end of February, and one more that walks through the year as the years
// go. Each is StarDateOf(y, m, d, h) to the bit, as a sys_time of hours, of
// milliseconds and of nanoseconds where they reach, and as a local_time;
// and ToSysTime brings its value back to the very hour.
TEST(ChronoStarDateOf, WholeHoursAreStarDateOfToTheBit) {
  int checked = 0;
  for (int y = -32768; y <= 32767; ++y) {
    const sys_days first = NewYear(y);
    const int days = static_cast<int>((NewYear(y + 1) - first).count());
    const int hoursInYear = days * 24;
    for (const int h :
         {0, 1, 58 * 24 + 23, 59 * 24, 59 * 24 + 1, (y & 0xffff) % hoursInYear, hoursInYear - 1}) {
      const chr::sys_time<chr::hours> t = first + chr::hours{h};
      // The date the hour falls on, counted here by std::chrono.
      const chr::sys_days day = chr::floor<chr::days>(t) + chr::days{y < -32767 ? 146097 : 0};
      const chr::year_month_day ymd{day};
      const StarDateValue expected =
          StarDateOf(y, static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day())), h % 24);
      ASSERT_EQ(expected.status, Status::Ok) << y << " " << h;
      ASSERT_TRUE(SameBits(StarDateOf(t), expected)) << y << " hour " << h;
      ASSERT_TRUE(SameBits(StarDateOf(Milliseconds{t}), expected)) << y << " hour " << h;
      ASSERT_TRUE(SameBits(StarDateOf(chr::local_time<chr::hours>{t.time_since_epoch()}), expected))
          << y << " hour " << h;
      if (y >= 1678 && y <= 2261) {
        ASSERT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::nanoseconds>{t}), expected)) << y;
      }
      ASSERT_EQ(ToSysTime(expected.value), t) << y << " hour " << h;
      ASSERT_EQ(ToLocalTime(expected.value).time_since_epoch(), t.time_since_epoch()) << y;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 65536 * 7);
}

// A few milliseconds of every year: its first and last, those around its
// middle, and one that walks through the year as the years go, and through
// its first hour (where the share of the hour is all the part). The star
// date is the one computed from std::chrono above, to the bit; ToSysTime
// brings it back to the millisecond, and so it does from 300 microseconds
// either side (a double holds a value of the years far from 2323 to about
// a quarter of a millisecond).
TEST(ChronoStarDateOf, MillisecondsOfEveryYearRoundTrip) {
  int checked = 0;
  for (int y = -32768; y <= 32767; ++y) {
    const Milliseconds first{NewYear(y)};
    const Milliseconds end{NewYear(y + 1)};
    const chr::milliseconds length = end - first;
    const auto walk = chr::milliseconds{(int64_t{y} + 32768) * 7919 * 1000003 % length.count()};
    for (const Milliseconds t : {first, first + chr::milliseconds{1}, first + length / 2,
                                 first + length / 2 - chr::milliseconds{1}, first + walk,
                                 first + walk % chr::hours{1}, end - chr::milliseconds{1}}) {
      const StarDateValue got = StarDateOf(t);
      ASSERT_TRUE(SameBits(got, ExpectedStarDate(t))) << y << " +" << (t - first).count() << "ms";
      ASSERT_TRUE(
          SameBits(StarDateOf(chr::local_time<chr::milliseconds>{t.time_since_epoch()}), got));
      ASSERT_LT(got.part, 1000.0) << y;
      ASSERT_EQ(ToSysTime(got.value), t) << y << " " << Describe(got);
      ASSERT_EQ(ToLocalTime(got.value).time_since_epoch(), t.time_since_epoch()) << y;
      const chr::sys_time<chr::microseconds> micro{t};
      ASSERT_EQ(ToSysTime(StarDateOf(micro + chr::microseconds{300}).value), t) << y;
      if (y > -32768 || t > first) {  // else a star date before the years
        ASSERT_EQ(ToSysTime(StarDateOf(micro - chr::microseconds{300}).value), t) << y;
      }
      ASSERT_EQ(ToSysTime(StarDateOf(micro + chr::microseconds{700}).value),
                t + chr::milliseconds{1})
          << y;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 65536 * 7);
}

// Near 2323 a star date holds an instant to well under a microsecond, so
// the rounding to the nearest millisecond shows: 499 microseconds past a
// millisecond is that one, 501 the next.
TEST(ChronoToSysTime, RoundsToTheNearestMillisecond) {
  for (int y = 2200; y <= 2450; y += 5) {
    const chr::sys_time<chr::microseconds> t{NewYear(y) + chr::hours{y % 8760} +
                                             chr::milliseconds{y * 37}};
    const Milliseconds ms = chr::floor<chr::milliseconds>(t);
    EXPECT_EQ(ToSysTime(StarDateOf(t + chr::microseconds{499}).value), ms) << y;
    EXPECT_EQ(ToSysTime(StarDateOf(t + chr::microseconds{501}).value), ms + chr::milliseconds{1})
        << y;
    EXPECT_EQ(ToSysTime(StarDateOf(t - chr::microseconds{499}).value), ms) << y;
    EXPECT_EQ(ToSysTime(StarDateOf(t - chr::microseconds{501}).value), ms - chr::milliseconds{1})
        << y;
  }
}

TEST(ChronoStarDateOf, EveryKindOfDurationGivesTheSameBits) {
  const sys_days day = sys_days{chr::year{1996} / chr::April / 11};
  using Frames = chr::duration<int64_t, std::ratio<1001, 30000>>;  // NTSC video frames
  for (const chr::seconds into :
       {chr::seconds{0}, chr::seconds{13 * 3600}, chr::seconds{13 * 3600 + 1200},
        chr::seconds{13 * 3600 + 1801}, chr::seconds{86399}}) {
    const chr::sys_seconds t = day + into;
    const StarDateValue expected = ExpectedStarDate(Milliseconds{t});
    EXPECT_TRUE(SameBits(StarDateOf(t), expected)) << into.count();
    EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::microseconds>{t}), expected));
    EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::nanoseconds>{t}), expected));
    EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::duration<int32_t>>{chr::duration<int32_t>{
                             static_cast<int32_t>(t.time_since_epoch().count())}}),
                         expected));
    EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::duration<uint32_t>>{chr::duration<uint32_t>{
                             static_cast<uint32_t>(t.time_since_epoch().count())}}),
                         expected));
    if (into % chr::minutes{1} == chr::seconds{0}) {
      EXPECT_TRUE(SameBits(StarDateOf(chr::floor<chr::minutes>(t)), expected)) << into.count();
    }
  }
  // A frame more is 1001/30000 s more, 33.366... ms.
  // 30000 frames are 1001 s: 1996-04-21 at 3:10:27.
  const chr::sys_time<Frames> aligned{Frames{int64_t{30000} * 829227}};
  const chr::sys_seconds alignedSeconds{chr::seconds{int64_t{1001} * 829227}};
  EXPECT_TRUE(SameBits(StarDateOf(aligned), ExpectedStarDate(Milliseconds{alignedSeconds})));
  const StarDateValue atFrame = StarDateOf(aligned + Frames{1});
  EXPECT_EQ(atFrame.year, 1996);
  EXPECT_NEAR((atFrame.part - StarDateOf(aligned).part) * 8784 / 1000 * 3600, 1001.0 / 30000, 1e-6);
  // Days are midnight; std::chrono::years are 365.2425 days.
  EXPECT_TRUE(SameBits(StarDateOf(day), StarDateOf(1996, 4, 11, 0)));
  EXPECT_TRUE(SameBits(StarDateOf(chr::local_days{chr::year{1996} / chr::April / 11}),
                       StarDateOf(1996, 4, 11, 0)));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::years>{chr::years{5}}),
                       ExpectedStarDate(Milliseconds{chr::years{5}})));
  EXPECT_TRUE(
      SameBits(StarDateOf(chr::sys_time<chr::weeks>{chr::weeks{-3}}), StarDateOf(1969, 12, 11, 0)));
}

// Ticks finer than a millisecond count: a nanosecond before 1970 is in
// 1969's last millisecond, and the count is rounded down, never towards 0.
TEST(ChronoStarDateOf, FinerTicksCount) {
  using chr::nanoseconds;
  const StarDateValue before = StarDateOf(chr::sys_time<nanoseconds>{nanoseconds{-1}});
  EXPECT_EQ(before.year, 1969);
  EXPECT_LT(before.part, 1000.0);
  EXPECT_GT(before.part, StarDateOf(Milliseconds{chr::milliseconds{-1}}).part);
  const StarDateValue half = StarDateOf(chr::sys_time<nanoseconds>{nanoseconds{1800'000'000'000}});
  EXPECT_EQ(half.part, 0.5 * (1000.0 / 8760));
  EXPECT_EQ(StarDateOf(chr::sys_time<chr::duration<int64_t, std::atto>>::max()).year, 1970);
  EXPECT_EQ(StarDateOf(chr::sys_time<chr::duration<int64_t, std::atto>>::min()).year, 1969);
  // The last nanosecond of 2000, its hours rounded to the year's length,
  // stays in 2000.
  const StarDateValue last = StarDateOf(chr::sys_time<nanoseconds>{NewYear(2001)} - nanoseconds{1});
  EXPECT_EQ(last.status, Status::Ok);
  EXPECT_EQ(last.year, 2000);
  EXPECT_LT(last.part, 1000.0);
  EXPECT_GT(last.part, 999.999999999);
  const StarDateValue lastMicro =
      StarDateOf(chr::sys_time<chr::microseconds>{NewYear(32768)} - chr::microseconds{1});
  EXPECT_EQ(lastMicro.year, 32767);
  EXPECT_LT(lastMicro.part, 1000.0);
}

TEST(ChronoStarDateOf, TheYearsEnds) {
  const Milliseconds first{NewYear(-32768)};
  const Milliseconds end{NewYear(32768)};
  EXPECT_TRUE(SameBits(StarDateOf(first), {Status::Ok, -32768, 0, -35091000}));
  EXPECT_TRUE(SameBits(StarDateOf(first - chr::milliseconds{1}), Refused(Status::YearOutOfRange)));
  EXPECT_EQ(StarDateOf(end - chr::milliseconds{1}).year, 32767);
  EXPECT_TRUE(SameBits(StarDateOf(end), Refused(Status::YearOutOfRange)));
  EXPECT_TRUE(SameBits(StarDateOf(chr::local_time<chr::milliseconds>{end.time_since_epoch()}),
                       Refused(Status::YearOutOfRange)));
  EXPECT_TRUE(SameBits(StarDateOf(chr::floor<chr::seconds>(first) - chr::seconds{1}),
                       Refused(Status::YearOutOfRange)));
  EXPECT_TRUE(SameBits(StarDateOf(chr::floor<chr::days>(end)), Refused(Status::YearOutOfRange)));
  EXPECT_EQ(StarDateOf(chr::floor<chr::days>(end) - chr::days{1}).year, 32767);
  // The words of an instant outside the years, not those of temvo's typed year.
  EXPECT_EQ(make_error_code(StarDateOf(end).status).message(),
            "The year is outside -32768 to 32767.");
}

// Any count of any duration: out of the years is YearOutOfRange, never an
// overflow (the sanitizer build checks that nothing wraps).
TEST(ChronoStarDateOf, ExtremeCountsAreRefusedWithoutOverflow) {
  using Ages = chr::duration<int64_t, std::ratio<std::numeric_limits<int64_t>::max()>>;
  using Wide = chr::duration<uint64_t>;
  using Fine = chr::duration<int64_t, std::ratio<3, std::numeric_limits<int64_t>::max() / 3>>;
  const StarDateValue outOfTheYears = Refused(Status::YearOutOfRange);
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_seconds::min()), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_seconds::max()), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(Milliseconds::min()), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(Milliseconds::max()), outOfTheYears));
  if constexpr (sizeof(chr::minutes::rep) >= 8) {
    EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::minutes>::min()), outOfTheYears));
  } else {
    // Minutes counted in 32 bits (WebAssembly's long) reach back only to
    // the year -2114, a year like any other.
    EXPECT_EQ(StarDateOf(chr::sys_time<chr::minutes>::min()).year, -2114);
  }
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::hours>::max()), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::years>::max()), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<chr::years>::min()), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<Ages>{Ages{1}}), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<Ages>{Ages{-1}}), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<Ages>{Ages{0}}), StarDateOf(1970, 1, 1, 0)));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<Wide>::max()), outOfTheYears));
  EXPECT_TRUE(SameBits(StarDateOf(chr::sys_time<Wide>{}), StarDateOf(1970, 1, 1, 0)));
  EXPECT_EQ(StarDateOf(chr::sys_time<Fine>::max()).year, 1970);
  EXPECT_EQ(StarDateOf(chr::sys_time<Fine>::min()).year, 1969);
  // Nanoseconds reach only 1677..2262: every count is a star date.
  EXPECT_EQ(StarDateOf(chr::sys_time<chr::nanoseconds>::max()).year, 2262);
  EXPECT_EQ(StarDateOf(chr::sys_time<chr::nanoseconds>::min()).year, 1677);
}

TEST(ChronoToSysTime, OutOfRangeSaturates) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const Milliseconds earliest = Milliseconds::min();
  const Milliseconds latest = Milliseconds::max();
  const double firstOf32768 = 30445000;
  const double firstOfMinus32768 = -35091000;
  const struct {
    double starDate;
    Milliseconds expected;
  } Cases[] = {
      {firstOfMinus32768, Milliseconds{NewYear(-32768)}},
      {std::nextafter(firstOfMinus32768, -infinity), earliest},
      {std::nextafter(firstOf32768, 0.0), Milliseconds{NewYear(32768)}},  // within 0.24 ms of it
      {firstOf32768, latest},
      {1e300, latest},
      {infinity, latest},
      {-1e300, earliest},
      {-infinity, earliest},
      {std::numeric_limits<double>::quiet_NaN(), earliest},
      {-std::numeric_limits<double>::quiet_NaN(), earliest},
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(ToSysTime(c.starDate), c.expected) << c.starDate;
    EXPECT_EQ(ToLocalTime(c.starDate).time_since_epoch(), c.expected.time_since_epoch())
        << c.starDate;
    // Saturated exactly where CivilTimeOf refuses.
    const bool saturated = c.expected == earliest || c.expected == latest;
    EXPECT_EQ(CivilTimeOf(c.starDate).status == Status::OutOfRange, saturated) << c.starDate;
  }
}

// The instant of a star date is kalup's, without the rounding of the
// minute: the same instant as CivilTimeOf's to within half a minute.
TEST(ChronoToSysTime, KalupsInstantUnrounded) {
  using chr::hours;
  using chr::milliseconds;
  using chr::minutes;
  const struct {
    double starDate;
    Milliseconds expected;
  } Cases[] = {
      {0, Milliseconds{NewYear(2323)}},
      {0.57, NewYear(2323) + hours{4} + minutes{59} + milliseconds{35520}},  // kalup's 4:60
      {41153.7,
       sys_days{chr::year{2364} / chr::February / 26} + hours{6} + minutes{6} + milliseconds{2880}},
      {-0.5, NewYear(2323) - hours{4} - minutes{22} - milliseconds{48000}},  // 12-31 19:37
      {-1e-14, Milliseconds{NewYear(2323)}},
  };
  for (const auto& c : Cases) {
    const Milliseconds got = ToSysTime(c.starDate);
    EXPECT_EQ(got, c.expected) << c.starDate;
    const CivilTime kalup = CivilTimeOf(c.starDate);
    const chr::sys_time<minutes> shown =
        sys_days{chr::year{kalup.year} / chr::month{static_cast<unsigned>(kalup.month)} / 1} +
        chr::days{kalup.day - 1} + hours{kalup.hour} + minutes{kalup.minute};
    EXPECT_LE(chr::abs(got - shown), chr::seconds{30}) << c.starDate;
  }
}

}  // namespace

}  // namespace stardate

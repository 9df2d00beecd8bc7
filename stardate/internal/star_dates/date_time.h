// Converts an instant within its year both ways: the star date of whole hours and
// a share of an hour into a year, and the millisecond of its year that a
// star date names. It is the one path of the real civil times of stardate.h
// (stardate/internal/star_dates/date_time.cc) and of the instants of chrono.h
// (stardate/chrono.cc), so that a DateTime and a sys_time of the same civil
// time give the same bits, and DateTimeOf and ToSysTime the same instant.
#ifndef STARDATE_INTERNAL_STAR_DATES_DATE_TIME_H_
#define STARDATE_INTERNAL_STAR_DATES_DATE_TIME_H_

#include <cstddef>
#include <cstdint>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate {

// StarDateOfHours gives the star date `wholeHours` hours into `year` (0 <= wholeHours <
// HoursInYear(year)), `secondOfHour` seconds more (0..3599) and
// `numerator` / `denominator` of a second more (0 <= numerator <
// denominator): the rest of the hour as its share of an hour, added to the
// whole hours, times 1000 / hoursInYear (YearPartOfHours). Where the
// seconds and the fraction in the hour's ticks fit a double exactly (a
// denominator up to 2^53 / 3600, the picosecond), the share is one
// correctly rounded division, so the same instant in milliseconds, in
// seconds or in nanoseconds gives the same bits. A whole hour (nothing
// more) is StarDateOf(y, m, d, h)'s part and value to the bit; an instant
// within a few nanoseconds of the year's end, whose hours round to the
// year's length, keeps the largest part below 1000.
//   StarDateOfHours(1996, 2437, 0, 0, 1) == StarDateOf(1996, 4, 11, 13)
StarDateValue StarDateOfHours(Year year, int64_t wholeHours, int64_t secondOfHour,
                              int64_t numerator, int64_t denominator);

// StarDatesOfTicks gives the star dates of `count` ticks at `ticks`, each tick 1 / `ticksPerSecond`
// of a second (1..10^9: to the nanosecond) after 1970-01-01 0:00, into `out`: each the value
// StarDateOf gives a local_time of duration<int64_t, ratio<1,
// ticksPerSecond>> with that count, to the bit, in one loop that crosses
// into no other unit. A tick equal to `missing` gives NaN (numpy's NaT is
// the least int64_t). Returns the index of the first tick outside the
// years -32768..32767, or `count`.
//   const int64_t ms[] = {0, -1, missing};
//   StarDatesOfTicks(ms, 3, 1000, missing, out) -> 3, out == {StarDateOf(1970, 1, 1, 0).value,
//     the star date of 1969-12-31 23:59:59.999, NaN}
// Surprise: a refused tick's value is 0, as StarDateOf's is, not NaN, and
// the loop goes on past it: only the first such index is told.
size_t StarDatesOfTicks(const int64_t* ticks, size_t count, int64_t ticksPerSecond, int64_t missing,
                        double* out);

// A TickOfYear is a year and a tick of it, counted from its first instant: the
// millisecond (MillisecondOfYearOf), or a finer tick (TickOfYearOf). The
// year is wide, so that a star date's year outside -32768..32767 is told.
struct TickOfYear {
  int64_t year;
  int64_t tick;
};

// MillisecondOfYearOf gives a star date as a year and the millisecond of that year it names: the
// hours into the year as kalup reads them back (HoursOfYearPart), to the
// nearest millisecond, an exact half to the later. The millisecond is
// 0..the year's length: the length itself, for a star date within half a
// millisecond of the year's end, is the next year's first instant. For a
// star date whose year lies outside -32768..32767 the year is that one,
// outside InYearRange, and the millisecond 0; NaN is below every year.
//   MillisecondOfYearOf(41153.7) -> {2364, 4860362880}   (26 February, 6:06:02.880)
//   MillisecondOfYearOf(-0.5) -> {2322, 31520232000}   (31 December, 19:37:12)
TickOfYear MillisecondOfYearOf(double starDate);

// TickOfYearOf gives a year and its part as the tick of that year it names, for ticks of
// 1 / `ticksPerHour` of an hour: MillisecondOfYearOf's reading at any
// tick, so that a finer clock than the millisecond (Python's microsecond)
// reads a star date the same way. The year is taken as it is, in range
// and with 0 <= yearPart < 1000; the tick is 0..the year's length in ticks,
// the length itself for a part within half a tick of the year's end.
//   TickOfYearOf({2364, 153.7}, 3'600'000) -> {2364, 4860362880}
//   TickOfYearOf({2364, 153.7}, 3'600'000'000) -> {2364, 4860362880000}
TickOfYear TickOfYearOf(const YearAndPart& star, int64_t ticksPerHour);

// It does the same for a star date split as kalup splits it (SplitStarDate); for a
// star date whose year lies outside -32768..32767 the year is that one and
// the tick 0, as MillisecondOfYearOf says.
TickOfYear TickOfYearOf(double starDate, int64_t ticksPerHour);

// What is wrong with a time, if anything: the status and the field of
// Check's refusal, in Check's order, without its message, for a caller
// that wants the words only when there is something to say.
//   FaultOf({Ok, 1985, 2, 30}) -> {NoSuchDay, Day}   FaultOf(DateTime{}) -> {Ok, None}
struct Fault {
  Status status;
  Field field;
};
Fault FaultOf(const DateTime& t);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_STAR_DATES_DATE_TIME_H_

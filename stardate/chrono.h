// File: stardate/chrono.h
//
// Adds std::chrono's dates and instants to <stardate/stardate.h>: the star date
// of a year_month_day and hour, the exact star date of a sys_time or a
// local_time, and the instant of a star date. C++20 (it needs <chrono>'s
// calendar); linked as stardate.h is.
//
// A star date is a civil time with no zone: a date and a clock time, as a
// calendar on a wall shows them, not an instant. Which clock it is read in
// is the caller's choice. A sys_time gives the star date of its UTC date and
// time (as system_clock counts it, with no leap seconds), a local_time that
// of whatever zone its count is in, and the same count gives the same star
// date either way:
//
//   using namespace std::chrono;
//   stardate::StarDateOf(sys_days{1996y / April / 11} + 13h)    // == StarDateOf(1996, 4, 11, 13)
//   stardate::StarDateOf(local_days{1996y / April / 11} + 13h)  // the same value, 13:00 wherever
//   stardate::StarDateOf(system_clock::now())                    // now in UTC
//   stardate::StarDateOf(current_zone()->to_local(system_clock::now()))
//     // now where the caller is (with a library that has time zones)
//   stardate::StarDateOf(sys_days{1996y / April / 11} + 13h + 30min)
//     // 277.493... thousandths into the year: half an hour on
//   stardate::ToSysTime(41153.7)  // 2364-02-26 06:06:02.880 UTC
//
// Every floating-point operation is done in the library's own compiled
// units, none of it in this header: the header does only integer
// std::chrono arithmetic and calls the functions of stardate::detail, so a
// caller's compiler flags (contraction, excess precision, -ffast-math) can
// never change a digit.
#ifndef STARDATE_CHRONO_H_
#define STARDATE_CHRONO_H_

#if __cplusplus < 202002L && !(defined(_MSVC_LANG) && _MSVC_LANG >= 202002L)
#error "<stardate/chrono.h> needs C++20 (-std=c++20, or cxx_std_20 in CMake)"
#endif

#include <chrono>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "stardate/stardate.h"

// The calendar came to libstdc++ in its release 11 and to libc++ in 8.
#if (defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 11) || \
    (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 8000)
#error "<stardate/chrono.h> needs the calendar of <chrono>: libstdc++ 11 or libc++ 8 and later"
#endif

namespace stardate {

// Not for callers: the out-of-line halves of the functions below, whose
// names and arguments may change in any release.
namespace detail {

// Gives the star date of a civil time `seconds` after 1970-01-01 0:00 (rounded
// down) and `numerator` / `denominator` of a second more, where
// 0 <= numerator < denominator. YearOutOfRange outside the years
// -32768..32767.
[[nodiscard]] StarDateValue StarDateOfSeconds(std::int64_t seconds, std::int64_t numerator,
                                              std::int64_t denominator) noexcept;

// Gives the civil time of a star date, in milliseconds after 1970-01-01 0:00:
// the nearest, exact halves to the later one. The least int64_t for NaN
// and for a star date before the year -32768, the greatest for one after
// 32767 (the infinities too).
[[nodiscard]] std::int64_t MillisecondsOfStarDate(double starDate) noexcept;

// More seconds from 1970 than any instant of -32768..32767 lies either
// side of it (about 1.1e12): a count at least this far out is refused
// before it is multiplied.
inline constexpr std::int64_t BeyondEverySecond = std::int64_t{1} << 41;

// Gives the star date of `count` ticks of `Period` after 1970-01-01 0:00, split
// into whole seconds (rounded down) and a fraction with integer operations
// that cannot overflow.
template <class Rep, class Period>
[[nodiscard]] StarDateValue StarDateOfCount(Rep count) noexcept {
  static_assert(!std::chrono::treat_as_floating_point_v<Rep>,
                "a floating-point count has no exact civil time: round it to an integer "
                "duration first (std::chrono::round<std::chrono::nanoseconds>)");
  static_assert(std::is_integral_v<Rep> && sizeof(Rep) <= sizeof(std::int64_t),
                "the count of a duration must be an integer of at most 64 bits");
  constexpr std::int64_t num = Period::num;
  constexpr std::int64_t den = Period::den;
  static_assert(den == 1 || num <= std::numeric_limits<std::int64_t>::max() / (den - 1),
                "a period whose numerator and denominator are both this large is not supported");
  if constexpr (std::is_unsigned_v<Rep> && sizeof(Rep) == sizeof(std::int64_t)) {
    if (count > static_cast<Rep>(std::numeric_limits<std::int64_t>::max())) {
      return StarDateOfSeconds(BeyondEverySecond, 0, 1);
    }
  }
  // A count of signed char is a number like any other, not a character.
  const auto ticks =
      static_cast<std::int64_t>(count);  // NOLINT(bugprone-signed-char-misuse,cert-str34-c)
  // ticks = whole * den + rest, 0 <= rest < den: the seconds are whole * num
  // and rest * num / den.
  std::int64_t whole = ticks / den;
  std::int64_t rest = ticks % den;
  if (rest < 0) {
    --whole;
    rest += den;
  }
  if (whole > BeyondEverySecond / num) return StarDateOfSeconds(BeyondEverySecond, 0, 1);
  if (whole < -(BeyondEverySecond / num)) return StarDateOfSeconds(-BeyondEverySecond, 0, 1);
  const std::int64_t restSeconds = rest * num;  // below num * den, which the period allows
  return StarDateOfSeconds(whole * num + restSeconds / den, restSeconds % den, den);
}

}  // namespace detail

// Gives the star date of `hour` o'clock on `date`: StarDateOf(year, month, day,
// hour) with the same checks in the same order, month 1..12, day 1..31,
// hour 0..23.
//   StarDateOf(1996y / April / 11, 13h) == StarDateOf(1996, 4, 11, 13)
//   StarDateOf(1996y / 13 / 1, 0h) -> {BadMonth, 0, 0, 0}
//   StarDateOf(1996y / April / 11, 24h) -> {BadHour, 0, 0, 0}
// Surprise, kept from temvo: a date that is not ok() only for its day's
// sake counts on into the next month: 1900y / February / 31 is 3 March 1900.
[[nodiscard]] inline StarDateValue StarDateOf(std::chrono::year_month_day date,
                                              std::chrono::hours hour) noexcept {
  // -1 is an hour StarDateOf refuses, as it refuses every hour not 0..23.
  const bool ofADay = hour >= std::chrono::hours{0} && hour < std::chrono::days{1};
  return StarDateOf(static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    ofADay ? static_cast<int>(hour.count()) : -1);
}

// Gives the exact star date of the UTC date and time of `time`: minutes, seconds
// and every finer tick count as the share of the year they are, so the
// hours into the year with their fraction, times 1000 / hoursInYear, as
// StarDateOf(const DateTime&) counts a time given field by field.
// YearOutOfRange (every other field zero) for an instant outside the years
// -32768..32767; the count may be anything its type holds.
//   StarDateOf(sys_days{1996y / April / 11} + 13h) == StarDateOf(1996, 4, 11, 13), to the bit
//   StarDateOf(sys_seconds{} - 1s) -> {Ok, 1969, 999.999968..., -353000.000031...}
//   StarDateOf(sys_days{year{-32767} / January / 1} - days{366}) -> {Ok, -32768, 0, -35091000}
//   and a millisecond before it, or sys_days{year{32767} / December / 31} + 24h, is
//   YearOutOfRange
// Surprises:
// - Only a whole hour gives StarDateOf(y, m, d, h)'s part: 13:30 is half an
//   hour past it, not StarDateOf(..., 13).
// - A count before 1970 is rounded down, as std::chrono::floor does: -1ms
//   is 23:59:59.999 on 31 December 1969.
// - The year -32768 is a star date's year although std::chrono::year stops
//   at -32767: its instants are accepted all the same.
// - A double holds a star date to about 0.24 ms at worst (the years far
//   from 2323), so ticks finer than that change the value by less than its
//   last bit; an instant within a few nanoseconds of a year's end has the
//   largest part below 1000, and a value that may round to the next year's
//   first.
// - A floating-point Rep is refused when compiled (static_assert): round
//   it to an integer duration first, where the rounding is the caller's.
template <class D>
[[nodiscard]] StarDateValue StarDateOf(std::chrono::sys_time<D> time) noexcept {
  return detail::StarDateOfCount<typename D::rep, typename D::period>(
      time.time_since_epoch().count());
}

// Does the same for a time in the caller's own zone: the star date of its local
// date and time, the same digits as a sys_time with the same count.
//   StarDateOf(local_days{1996y / April / 11} + 13h) == StarDateOf(1996, 4, 11, 13)
template <class D>
[[nodiscard]] StarDateValue StarDateOf(std::chrono::local_time<D> time) noexcept {
  return detail::StarDateOfCount<typename D::rep, typename D::period>(
      time.time_since_epoch().count());
}

// ToSysTime gives the instant of a star date read as UTC, to the nearest millisecond (exact
// halves to the later one). The star date is split as CivilTimeOf splits
// it, but without kalup's minute: CivilTimeOf(0.57) is 4:60, ToSysTime(0.57)
// is 4:59:35.520 on 1 January 2323. DateTimeOf gives the same instant as
// its date and clock time.
//   ToSysTime(0) == sys_days{2323y / January / 1}
//   ToSysTime(StarDateOf(1996, 4, 11, 13).value) == sys_days{1996y / April / 11} + 13h, exactly
//   ToSysTime(StarDateOf(t).value) == t for every millisecond t of -32768..32767
// Outside the range (where CivilTimeOf says OutOfRange; check it first) the
// instant saturates: sys_time<milliseconds>::max() for a star date after
// the year 32767 and +infinity, ::min() for one before -32768, -infinity
// and NaN.
[[nodiscard]] inline std::chrono::sys_time<std::chrono::milliseconds> ToSysTime(
    double starDate) noexcept {
  return std::chrono::sys_time<std::chrono::milliseconds>{
      std::chrono::milliseconds{detail::MillisecondsOfStarDate(starDate)}};
}

// ToLocalTime does the same, read in the caller's own zone: the same count as ToSysTime's.
//   ToLocalTime(0) == local_days{2323y / January / 1}
[[nodiscard]] inline std::chrono::local_time<std::chrono::milliseconds> ToLocalTime(
    double starDate) noexcept {
  return std::chrono::local_time<std::chrono::milliseconds>{
      std::chrono::milliseconds{detail::MillisecondsOfStarDate(starDate)}};
}

}  // namespace stardate

#endif  // STARDATE_CHRONO_H_

/*
 * Converts between instants and date fields by std::chrono alone. A year or instant at the ends of
 * the range is first moved 400 years inward, worked out there, and then moved back. The result
 * stays exact because the Gregorian calendar repeats after 400 years.
 */
#include "testing/chrono_fields.h"

namespace stardate {

namespace {

namespace chr = std::chrono;

constexpr int CycleYears = 400;
// 400 * 365 days and 97 leap days.
constexpr chr::days CycleDays{146097};

}  // namespace

chr::sys_days ChronoNewYear(int y) {
  if (y < -32767) return chr::sys_days{chr::year{y + CycleYears} / chr::January / 1} - CycleDays;
  if (y > 32767) return chr::sys_days{chr::year{y - CycleYears} / chr::January / 1} + CycleDays;
  return chr::sys_days{chr::year{y} / chr::January / 1};
}

DateTime ChronoFieldsOf(ChronoMilliseconds t) {
  int shiftedYears = 0;
  if (t < ChronoNewYear(-32767)) {
    t += CycleDays;
    shiftedYears = -CycleYears;
  } else if (t >= ChronoNewYear(32767)) {
    // Year 32767 takes this path too, although std::chrono holds it: it is read as 32367 and gets
    // its 400 years back below.
    t -= CycleDays;
    shiftedYears = CycleYears;
  }
  // Floor rather than truncation, so that 1 ms before 1970 falls on 31 December 1969, at
  // 23:59:59.999.
  const chr::sys_days day = chr::floor<chr::days>(t);
  const chr::year_month_day ymd{day};
  const chr::hh_mm_ss<chr::milliseconds> clock{t - day};
  return {Status::Ok,
          static_cast<int>(ymd.year()) + shiftedYears,
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count())};
}

ChronoMilliseconds ChronoInstantOf(const DateTime& t) {
  // Year 32768 is looked up as 32368, and subtracting the negative cycle then adds its days back.
  const int shift = t.year < -32767 ? CycleYears : t.year > 32767 ? -CycleYears : 0;
  const chr::sys_days day =
      chr::sys_days{chr::year{t.year + shift} / chr::month{static_cast<unsigned>(t.month)} /
                    chr::day{static_cast<unsigned>(t.day)}} -
      (shift > 0   ? CycleDays
       : shift < 0 ? -CycleDays
                   : chr::days{0});
  // In milliseconds from the day on: where an int is the count of hours
  // and minutes (WebAssembly's libc++), the minutes of far years overflow.
  return ChronoMilliseconds{day} + chr::milliseconds{chr::hours{t.hour}} +
         chr::milliseconds{chr::minutes{t.minute}} + chr::milliseconds{chr::seconds{t.second}} +
         chr::milliseconds{t.millisecond};
}

}  // namespace stardate

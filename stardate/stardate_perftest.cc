// Times the library's calls, each over a spread of inputs, with the heap
// allocations each makes (only the std::string of ToDateTime's sentence may
// allocate: a star date's text fits a string's own buffer).
//
// Beside each call runs a hand-written version of it, BM_..._HandWritten:
// a reference for speed only, the shortest code this file's author could
// write for the same outputs over these inputs. It is used by nothing, it is
// no second statement of the rules (it handles only the forms the inputs
// hold), and it is not tested as truth; before it is timed it is held to
// the library's outputs over the inputs, so that the two do the same work.
// The machines are noisy: compare a call with its reference from the same
// run, never with a figure from another.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "stardate/stardate.h"
#include "testing/counted_allocations.h"

namespace stardate {

namespace {

// ---------------------------------------------------------------------------
// The inputs: valid dates and hours of every kind of year, the star dates of
// instants between them, and those star dates as texts in the forms kalup
// reads.

constexpr size_t Inputs = 4096;  // a power of two: the index wraps with a mask

// The day is drawn from 1 to 31 whatever the month, so some of these dates, such as February 31,
// count on into the next month.
struct DateAndHour {
  int year, month, day, hour;
};

// Scrambled gives a fixed sequence of pseudo-random numbers, the same every run.
uint32_t Scrambled(uint32_t i) {
  // The products rely on unsigned wrap-around. Both multipliers are odd, and folding in a right
  // shift by xor can be undone, so different i give different results and no draw repeats over the
  // indices used here.
  uint32_t x = i * 2654435761u + 0x9E3779B9u;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  return x;
}

// Built on the first call and then kept, as the input lists below are, so a caller may hold the
// reference. The lists share their index: entry i of Values, StarDates, RealTimes and Times goes
// back to entry i here.
const std::vector<DateAndHour>& Dates() {
  static const std::vector<DateAndHour> dates = [] {
    std::vector<DateAndHour> d;
    for (uint32_t i = 0; i < Inputs; ++i) {
      // One draw serves all four fields, taken from different bit positions. The casts keep the
      // sums signed. Odd entries get years 1583 to 1583 + 8416 = 9999, even ones -32768 to 32767,
      // the full range StarDateOf accepts.
      const uint32_t r = Scrambled(i);
      // Half in the years people use, half anywhere a date can be.
      const int year =
          i % 2 ? 1583 + static_cast<int>(r % 8417) : -32768 + static_cast<int>(r % 65536);
      // The shifts leave at most 16 bits, so the casts to int cannot turn negative and the
      // remainders stay within 1..12, 1..31 and 0..23.
      d.push_back({year, 1 + static_cast<int>(r >> 16) % 12, 1 + static_cast<int>(r >> 20) % 31,
                   static_cast<int>(r >> 25) % 24});
    }
    return d;
  }();
  return dates;
}

// The unqualified StarDateOf is the library's; the reference of the same name sits in a nested
// namespace. So both sides are later fed star dates that the library made.
const std::vector<StarDateValue>& Values() {
  static const std::vector<StarDateValue> values = [] {
    std::vector<StarDateValue> v;
    for (const DateAndHour& d : Dates()) v.push_back(StarDateOf(d.year, d.month, d.day, d.hour));
    return v;
  }();
  return values;
}

// Instants between the whole hours, so that every minute occurs.
const std::vector<double>& StarDates() {
  static const std::vector<double> starDates = [] {
    std::vector<double> s;
    for (uint32_t i = 0; i < Inputs; ++i) {
      // A year is 1000 units and a common year 8760 hours, so k / 8760 is k thousandths of an
      // hour: a draw of 500 adds 0.057 units, or thirty minutes. Adding Inputs to the index takes
      // draws that the dates did not use.
      s.push_back(Values()[i].value + (Scrambled(i + Inputs) % 1000) / 8760.0);
    }
    return s;
  }();
  return starDates;
}

// Real times to the millisecond: the dates above, each day kept within its
// month, with the minutes, seconds and milliseconds drawn too.
const std::vector<DateTime>& RealTimes() {
  static const std::vector<DateTime> times = [] {
    std::vector<DateTime> t;
    for (uint32_t i = 0; i < Inputs; ++i) {
      const DateAndHour& d = Dates()[i];
      const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
      // The StarDateOf that takes a DateTime refuses a day its month does not have, so an
      // unclamped February 31 would time a refusal rather than a conversion. February 31, 2323
      // becomes February 28.
      const int length = d.month == 2 ? 28 + (leap ? 1 : 0)
                         : d.month == 4 || d.month == 6 || d.month == 9 || d.month == 11 ? 30
                                                                                         : 31;
      // The draw is split like a mixed-radix number, so the three fields do not depend on one
      // another: 3725 gives minute 5, second 2 and millisecond 1.
      const uint32_t r = Scrambled(i + 2 * Inputs);
      t.push_back({Status::Ok, d.year, d.month, d.day > length ? length : d.day, d.hour,
                   static_cast<int>(r % 60), static_cast<int>(r / 60 % 60),
                   static_cast<int>(r / 3600 % 1000)});
    }
    return t;
  }();
  return times;
}

// These are kept as CivilTimeOf gives them, without Normalized, so the sentence writers also meet
// a minute 60 where rounding produces one.
const std::vector<CivilTime>& Times() {
  static const std::vector<CivilTime> times = [] {
    std::vector<CivilTime> t;
    for (const double s : StarDates()) t.push_back(CivilTimeOf(s));
    return t;
  }();
  return times;
}

// The texts are a quarter each of: one decimal ("41153.7"), the shortest text that reads
// back as the double (up to 17 digits), temvo's form ("-327,277.44"), and
// an exponent ("4.11537e4").
const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    char text[64];
    for (uint32_t i = 0; i < Inputs; ++i) {
      const double s = StarDates()[i];
      // No form comes near 64 characters, the shortest form of a double taking at most 24, so the
      // error codes of the writers are not looked at and the end pointer alone is kept.
      char* end = text;
      switch (i % 4) {
        case 0:
          end = std::to_chars(text, text + sizeof text, s, std::chars_format::fixed, 1).ptr;
          break;
        case 1:
          end = std::to_chars(text, text + sizeof text, s).ptr;
          break;
        case 2:
          // This form is written from the whole-hour value and not from s, because the writer
          // needs the year and part that a StarDateValue holds separately.
          end = WriteStarDateText(text, text + sizeof text, Values()[i]).ptr;
          break;
        case 3:
          // Six significant digits are kept, and to_chars gives the exponent a sign and two
          // digits: 41153.7 becomes "4.11537e+04". An eight-digit star date can move by up to 50
          // units, which does no harm since both sides read the same text.
          end = std::to_chars(text, text + sizeof text, s, std::chars_format::scientific, 5).ptr;
          break;
      }
      // to_chars writes no terminating zero, so the string is built from the two pointers.
      t.emplace_back(text, end);
    }
    return t;
  }();
  return texts;
}

// ---------------------------------------------------------------------------
// The hand-written references (see the top of the file). Out of line, as the
// library's calls are.

namespace hand_written {

// Row 0 is a common year and row 1 a leap year, indexed by the bool that Leap returns. Entry m
// holds the hours before month m + 1, and entry 12 the hours of the whole year.
constexpr int16_t HoursBeforeMonth[2][13] = {
    {0, 744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760},
    {0, 744, 1440, 2184, 2904, 3648, 4368, 5112, 5856, 6576, 7320, 8040, 8784}};

// Negative years work too: C++ remainders may be negative, but they are compared with zero alone.
bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The tests run in the order month, day, year, hour, and the first one to fail gives the status,
// so a reordering would change the answer for a date with two faults.
[[gnu::noinline]] StarDateValue StarDateOf(int year, int month, int day, int hour) noexcept {
  // After the cast a month of 0 becomes the largest unsigned number, so one comparison covers both
  // ends of 1..12. The day and hour tests below work the same way.
  if (static_cast<unsigned>(month - 1) > 11) return {Status::BadMonth, 0, 0, 0};
  if (static_cast<unsigned>(day - 1) > 30) return {Status::BadDay, 0, 0, 0};
  if (year < -32768 || year > 32767) return {Status::BadYear, 0, 0, 0};
  if (static_cast<unsigned>(hour) > 23) return {Status::BadHour, 0, 0, 0};
  const bool leap = Leap(year);
  // The day is not held to the month's length. February 31, 1900 gives 744 + 30 * 24 = 1464 hours,
  // the same as March 3. The largest result, 8759 or 8783, is still an hour short of the year, so
  // the part stays below 1000.
  const int hours = HoursBeforeMonth[leap][month - 1] + (day - 1) * 24 + hour;
  // The scale is rounded first and then multiplied. hours * 1000 / 8760 can differ in the last
  // bit, for instance at 36 hours, and Same compares the bits.
  const double part = hours * (1000.0 / HoursBeforeMonth[leap][12]);
  return {Status::Ok, year, part, (year - 2323) * 1000.0 + part};
}

// Turns a count of years from 2323 and a part of a year into calendar fields. The part may lie a
// little outside 0..1000, and one carry in each direction brings it back.
CivilTime FromYearAndPart(int64_t years, double part) {
  // The order of the two carries matters. For -1e-20 the caller's floor gives year -1, and the
  // part -1e-20 + 1000 rounds to exactly 1000; the second carry turns that into year 0, part 0. A
  // tiny negative part would likewise round to 1000 in this first carry and need the second.
  if (part < 0) {
    --years;
    part += 1000;
  }
  if (part >= 1000) {
    ++years;
    part -= 1000;
  }
  const int64_t year = 2323 + years;
  // The year is tested while still 64 bits wide, before it is narrowed to int and used to choose a
  // table row.
  if (year < -32768 || year > 32767) return {Status::OutOfRange, 0, 0, 0, 0, 0};
  // Starting one entry in makes ends[m] the hour at which month m, counted from 0, is over, and
  // ends[11] the hours of the year.
  const int16_t* const ends = HoursBeforeMonth[Leap(static_cast<int>(year))] + 1;
  const double h = (part * ends[11]) / 1000;
  int month = 0;
  // The comparison is strict, so an instant exactly on a month's end stays in that month. Star
  // date 84.93150684931507 is hour 744: no end lies below it, the month remains January, and the
  // day comes out as 32.
  for (int m = 0; m < 11; ++m) month += h > ends[m];
  const int start = month > 0 ? ends[month - 1] : 0;
  double day = std::trunc((h - start) / 24 + 1);
  double hourOfDay = (24 + h) - (day * 24 + start);
  // Adding 24 can round h up to a whole day after the division above has rounded down. An h one
  // last-place unit below 120 gives day 5 and hour 24, which this carry makes day 6, hour 0.
  if (hourOfDay >= 24) {
    day += 1;
    hourOfDay -= 24;
  }
  const double wholeHour = std::trunc(hourOfDay);
  // The minute is rounded to nearest, ties to even in the default mode, and is not carried. 0.57
  // is hour 4.9932, whose 59.592 minutes become 4:60; 3.125 is hour 27.375, whose 22.5 minutes
  // become 22.
  return {Status::Ok,
          static_cast<int>(year),
          month + 1,
          static_cast<int>(day),
          static_cast<int>(wholeHour),
          static_cast<int>(std::nearbyint((hourOfDay - wholeHour) * 60))};
}

[[gnu::noinline]] CivilTime CivilTimeOf(double starDate) noexcept {
  const double count = std::floor(starDate / 1000);
  // Written as a negated comparison so that NaN fails it along with the infinities. The bound also
  // keeps the cast to int64_t within range; the exact year limits are tested later.
  if (!(std::fabs(count) < 1e12)) return {Status::OutOfRange, 0, 0, 0, 0, 0};
  return FromYearAndPart(static_cast<int64_t>(count), starDate - count * 1000);
}

// Only the forms the inputs hold: a decimal number with a decimal exponent,
// and temvo's form.
[[gnu::noinline]] CivilTime CivilTimeOf(std::string_view text) noexcept {
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* const number = p;
  bool negative = false;
  // The comparison reads the sign and the increment steps past it, so a plus is consumed too and
  // leaves negative false.
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  const char* const digits = p;
  int64_t years = 0;
  while (p < end && *p >= '0' && *p <= '9') years = years * 10 + (*p++ - '0');
  // A comma after at least one digit marks temvo's form. The sign belongs to the years alone, as
  // the part counts forward from the start of its year: "-327,277.44" passes -327 and 277.44,
  // which lands in 1996. Without a comma, years is dropped and the number is read again from its
  // start.
  if (p < end && *p == ',' && p > digits) {
    double part = 0;
    if (std::from_chars(p + 1, end, part).ptr != end) return {Status::NotAStarDate, 0, 0, 0, 0, 0};
    return FromYearAndPart(negative ? -years : years, part);
  }
  double s = 0;
  // std::from_chars accepts a leading minus but no plus, so a plus is skipped by hand. Text left
  // over after the number makes it no star date.
  const auto read = std::from_chars(number + (*number == '+'), end, s);
  if (read.ptr != end || read.ec != std::errc{}) return {Status::NotAStarDate, 0, 0, 0, 0, 0};
  return hand_written::CivilTimeOf(s);
}

constexpr int16_t DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};

// Unlike the overload above, this one tests the year first and requires a day that the month has:
// April 31 passes the test for 1..31 and then fails against 120 - 90 = 30 with NoSuchDay.
[[gnu::noinline]] StarDateValue StarDateOf(const DateTime& t) noexcept {
  const auto refused = [](Status status) { return StarDateValue{status, 0, 0, 0}; };
  if (t.status != Status::Ok) return refused(t.status);
  if (t.year < -32768 || t.year > 32767) return refused(Status::YearOutOfRange);
  if (static_cast<unsigned>(t.month - 1) > 11) return refused(Status::BadMonth);
  if (static_cast<unsigned>(t.day - 1) > 30) return refused(Status::BadDay);
  const bool leap = Leap(t.year);
  const int16_t* const before = DaysBeforeMonth[leap];
  if (t.day > before[t.month] - before[t.month - 1]) return refused(Status::NoSuchDay);
  if (static_cast<unsigned>(t.hour) > 23) return refused(Status::BadHour);
  if (static_cast<unsigned>(t.minute) > 59) return refused(Status::BadMinute);
  if (static_cast<unsigned>(t.second) > 59) return refused(Status::BadSecond);
  if (static_cast<unsigned>(t.millisecond) > 999) return refused(Status::BadMillisecond);
  const int hours = (before[t.month - 1] + t.day - 1) * 24 + t.hour;
  // The integer sum is at most 3599999, so it fits an int and the single division gives the
  // fraction of an hour, always below 1.
  const double fraction = ((t.minute * 60 + t.second) * 1000 + t.millisecond) / 3600000.0;
  double part = (hours + fraction) * (1000.0 / HoursBeforeMonth[leap][12]);
  // WriteStarDateText takes a part strictly below 1000, so the part is held to the largest double
  // under that.
  if (part >= 1000) part = std::nextafter(1000.0, 0.0);
  return {Status::Ok, t.year, part, (t.year - 2323) * 1000.0 + part};
}

// Splits the star date into years and part as the CivilTime path does, then rounds once to whole
// milliseconds and takes the fields from that integer.
[[gnu::noinline]] DateTime DateTimeOf(double starDate) noexcept {
  const DateTime refused{Status::OutOfRange, 0, 0, 0, 0, 0, 0, 0};
  const double count = std::floor(starDate / 1000);
  if (!(std::fabs(count) < 1e12)) return refused;
  int64_t years = static_cast<int64_t>(count);
  double part = starDate - count * 1000;
  if (part < 0) {
    --years;
    part += 1000;
  }
  if (part >= 1000) {
    ++years;
    part -= 1000;
  }
  const int64_t year = 2323 + years;
  if (year < -32768 || year > 32767) return refused;
  const bool leap = Leap(static_cast<int>(year));
  const double hours = (part * HoursBeforeMonth[leap][12]) / 1000;
  // Rounding before the fields are split lets a carry run through them, so no minute 60 can
  // appear. 0.57 is 4.9932 hours or 17975520 ms, which reads 4:59:35.520 where CivilTimeOf gives
  // 4:60.
  const auto ms = static_cast<int64_t>(std::round(hours * 3600000.0));
  const int64_t day = ms / 86400000;
  const int16_t* const before = DaysBeforeMonth[leap];
  // Rounding can reach the very end of the year. That day has no month in the table, so it becomes
  // January 1 of the next year.
  if (day == before[12]) return {Status::Ok, static_cast<int>(year) + 1, 1, 1, 0, 0, 0, 0};
  int month = 0;
  // The day counts from 0 here, so the comparison includes equality: day 31 is already February,
  // and 31 - 31 + 1 makes it the 1st.
  for (int m = 1; m < 12; ++m) month += day >= before[m];
  const auto ofDay = static_cast<int>(ms - day * 86400000);
  return {Status::Ok,        static_cast<int>(year),
          month + 1,         static_cast<int>(day) - before[month] + 1,
          ofDay / 3600000,   ofDay / 60000 % 60,
          ofDay / 1000 % 60, ofDay % 1000};
}

// Fills a scratch array from its right end, since the digits come out lowest first, and copies the
// used part to at. The loop body runs before its test so that 0 gives "0". Ten places hold the
// largest uint32_t. Returns the place after the last digit.
char* Digits(char* at, uint32_t n) {
  char digits[10];
  char* d = digits + sizeof digits;
  do {
    *--d = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  const auto size = static_cast<size_t>(digits + sizeof digits - d);
  std::memcpy(at, d, size);
  return at + size;
}

// The negation is done in 64 bits before narrowing. The magnitude must fit 32 bits, which years
// and year counts here do.
char* Signed(char* at, int64_t n) {
  if (n < 0) *at++ = '-';
  return Digits(at, static_cast<uint32_t>(n < 0 ? -n : n));
}

// Hundredths gives the hundredths of a part 0 <= part < 1000, rounded half away from zero
// on its exact binary value.
uint32_t Hundredths(double part) {
  uint64_t bits = 0;
  std::memcpy(&bits, &part, sizeof bits);
  // The part is not negative, so the sign bit is clear and the shift leaves the exponent field
  // alone. A zero field means zero or a subnormal, far below half a hundredth.
  const auto exponent = static_cast<int>(bits >> 52);
  if (exponent == 0) return 0;
  // The hidden top bit is put back and the significand multiplied by 100 as an integer. It stays
  // below 2^60, so nothing is lost.
  const uint64_t scaled = ((bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52) * 100;
  const int shift = 1075 - exponent;
  // Below 1000 the shift is at least 43. From 64 on it would be undefined in C++, and the result
  // would be under a sixteenth of a hundredth anyway.
  if (shift >= 64) return 0;
  // The last bit shifted out is the half, and adding it rounds. For 0.125 the shift is 55: 100 / 8
  // gives 12, the bit below is 1, and the result is 13.
  return static_cast<uint32_t>((scaled >> shift) + (scaled >> (shift - 1) & 1));
}

[[gnu::noinline]] std::to_chars_result WriteStarDateText(char* first, char* last,
                                                         const StarDateValue& v) noexcept {
  // The range test is negated so that a NaN part is refused as well.
  if (v.status != Status::Ok || !(v.part >= 0 && v.part < 1000)) {
    return {first, std::errc::invalid_argument};
  }
  // Thirteen characters hold the longest text, such as "-35091,999.89". Testing once up front
  // spares the writes below any test of their own.
  if (last - first < 13) return {last, std::errc::value_too_large};
  uint32_t hundredths = Hundredths(v.part);
  int64_t years = v.year - 2323;
  // A part of 999.995 or a little more rounds to 1000.00, which has no three-digit form, so it
  // becomes part 000.00 of the next year: 2323 then reads "1,000.00".
  if (hundredths == 100000) {
    ++years;
    hundredths = 0;
  }
  char* at = Signed(first, years);
  at[0] = ',';
  // The five digits are picked out one by one so that leading zeros stay: 27744 gives 277.44 and 0
  // gives 000.00.
  at[1] = static_cast<char>('0' + hundredths / 10000);
  at[2] = static_cast<char>('0' + hundredths / 1000 % 10);
  at[3] = static_cast<char>('0' + hundredths / 100 % 10);
  at[4] = '.';
  at[5] = static_cast<char>('0' + hundredths / 10 % 10);
  at[6] = static_cast<char>('0' + hundredths % 10);
  return {at + 7, std::errc{}};
}

[[gnu::noinline]] std::to_chars_result WriteSentence(char* first, char* last,
                                                     const CivilTime& t) noexcept {
  static constexpr char Names[12][10] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};
  static constexpr uint8_t Lengths[12] = {7, 8, 5, 5, 3, 4, 4, 6, 9, 7, 8, 8};
  if (t.status != Status::Ok || static_cast<unsigned>(t.month - 1) > 11) {
    return {first, std::errc::invalid_argument};
  }
  // The longest sentence, "September 32, -32768, at 23:60 o'clock.", has 39 characters.
  if (last - first < 39) return {last, std::errc::value_too_large};
  // Nine bytes are copied whatever the name, a fixed size being cheaper than a variable one. The
  // zeros after a short name are overwritten, because the text goes on from the name's true
  // length.
  std::memcpy(first, Names[t.month - 1], 9);
  char* at = first + Lengths[t.month - 1];
  *at++ = ' ';
  at = Digits(at, static_cast<uint32_t>(t.day));
  std::memcpy(at, ", ", 2);
  at = Signed(at + 2, t.year);
  std::memcpy(at, ", at ", 5);
  at = Digits(at + 5, static_cast<uint32_t>(t.hour));
  // The hour has no leading zero but the minute has two places, as in 6:06. A minute of 60 still
  // fits them.
  at[0] = ':';
  at[1] = static_cast<char>('0' + t.minute / 10);
  at[2] = static_cast<char>('0' + t.minute % 10);
  std::memcpy(at + 3, " o'clock.", 9);
  return {at + 12, std::errc{}};
}

[[gnu::noinline]] StarDate ToStarDate(int year, int month, int day, int hour) {
  const StarDateValue v = hand_written::StarDateOf(year, month, day, hour);
  if (v.status != Status::Ok) return {v.status, {}, 0, 0, 0};
  char text[StarDateTextSize];
  // The namespace must be spelled out: StarDateValue belongs to stardate, so argument-dependent
  // lookup would also find the library's writer and make the call ambiguous.
  const auto written = hand_written::WriteStarDateText(text, text + sizeof text, v);
  return {Status::Ok, std::string(text, written.ptr), v.year, v.part, v.value};
}

// The fields are passed on as they are, a minute 60 included, so that they match the sentence. A
// refused time gets zeros and an empty sentence.
CivilTimeText WithSentence(const CivilTime& t) {
  if (t.status != Status::Ok) return {t.status, 0, 0, 0, 0, 0, {}};
  char words[SentenceSize];
  const auto written = hand_written::WriteSentence(words, words + sizeof words, t);
  return {Status::Ok, t.year, t.month, t.day, t.hour, t.minute, std::string(words, written.ptr)};
}

[[gnu::noinline]] CivilTimeText ToDateTime(double starDate) {
  return WithSentence(hand_written::CivilTimeOf(starDate));
}

[[gnu::noinline]] CivilTimeText ToDateTime(std::string_view text) {
  return WithSentence(hand_written::CivilTimeOf(text));
}

}  // namespace hand_written

// ---------------------------------------------------------------------------
// Held equal over the inputs, before a reference is timed.

bool Same(const StarDateValue& a, const StarDateValue& b) {
  // The doubles are compared as bytes, so a difference in the last bit or in the sign of a zero
  // counts, which == would miss for the zero.
  return a.status == b.status && a.year == b.year && std::memcmp(&a.part, &b.part, 8) == 0 &&
         std::memcmp(&a.value, &b.value, 8) == 0;
}
bool Same(const std::string& a, const std::string& b) { return a == b; }
bool Same(const DateTime& a, const DateTime& b) { return a == b; }
bool Same(const CivilTime& a, const CivilTime& b) {
  return a.status == b.status && a.year == b.year && a.month == b.month && a.day == b.day &&
         a.hour == b.hour && a.minute == b.minute;
}
bool Same(const StarDate& a, const StarDate& b) {
  return a.status == b.status && a.text == b.text &&
         Same(StarDateValue{a.status, a.year, a.part, a.value},
              StarDateValue{b.status, b.year, b.part, b.value});
}
bool Same(const CivilTimeText& a, const CivilTimeText& b) {
  return a.sentence == b.sentence &&
         Same(CivilTime{a.status, a.year, a.month, a.day, a.hour, a.minute},
              CivilTime{b.status, b.year, b.month, b.day, b.hour, b.minute});
}

// Written gives a writer's text as a string, to compare.
template <typename Writer, typename Input>
std::string Written(Writer write, const Input& input) {
  char text[64];
  const auto r = write(text, text + sizeof text, input);
  // Any error becomes the same word, so two refusals count as equal even if their error codes
  // differ.
  return r.ec == std::errc{} ? std::string(text, r.ptr) : "refused";
}

// ---------------------------------------------------------------------------
// The benchmarks: `call` over the inputs in turn.

template <typename Input, typename Call>
void Measure(benchmark::State& state, const std::vector<Input>& inputs, size_t allowedAllocations,
             Call call) {
  size_t i = 0;
  // The inputs were built while the arguments were evaluated, so the allocations of their first
  // use fall before this count.
  const size_t before = AllocationsSoFar();
  for (auto _ : state) {
    // The result lives for one turn of the loop, so destroying it is part of the time measured.
    auto result = call(inputs[i++ & (Inputs - 1)]);
    benchmark::DoNotOptimize(result);
  }
  ReportAllocations(state, before, allowedAllocations);
}

// Returns false at the first difference, after marking the run as failed; the caller must then not
// enter the timed loop. The comparison runs before that loop starts, so it adds nothing to the
// time.
template <typename Library, typename Reference, typename Input>
bool Agree(benchmark::State& state, const std::vector<Input>& inputs, Library library,
           Reference reference) {
  for (const Input& input : inputs) {
    if (!Same(library(input), reference(input))) {
      state.SkipWithError("the hand-written reference differs from the library");
      return false;
    }
  }
  return true;
}

// A writer's text lands in this buffer, which the compiler must assume is
// read after every call.
char* Room() {
  static char room[64];
  char* p = room;
  benchmark::DoNotOptimize(p);
  return p;
}

// Adapts a writer to the one-argument call that Measure expects. The clobber after each write
// makes the compiler treat the buffer as read; otherwise it could drop stores that nothing uses.
template <typename Writer>
auto WriterCall(Writer write) {
  return [write, room = Room()](const auto& input) {
    const std::to_chars_result r = write(room, room + 64, input);
    benchmark::ClobberMemory();
    return r.ptr;
  };
}

// The library's names are overloaded and cannot be passed as template arguments by name alone.
// These lambdas each pick one overload, for Measure and Agree alike.
const auto LibraryStarDateOf = [](const DateAndHour& d) {
  return StarDateOf(d.year, d.month, d.day, d.hour);
};
const auto HandStarDateOf = [](const DateAndHour& d) {
  return hand_written::StarDateOf(d.year, d.month, d.day, d.hour);
};
const auto LibraryStarDateOfDateTime = [](const DateTime& t) { return StarDateOf(t); };
const auto HandStarDateOfDateTime = [](const DateTime& t) { return hand_written::StarDateOf(t); };
const auto LibraryDateTimeOf = [](double s) { return DateTimeOf(s); };
const auto HandDateTimeOf = [](double s) { return hand_written::DateTimeOf(s); };
const auto LibraryCivilTimeOfNumber = [](double s) { return CivilTimeOf(s); };
const auto HandCivilTimeOfNumber = [](double s) { return hand_written::CivilTimeOf(s); };
const auto LibraryCivilTimeOfText = [](const std::string& t) {
  return CivilTimeOf(std::string_view(t));
};
const auto HandCivilTimeOfText = [](const std::string& t) {
  return hand_written::CivilTimeOf(std::string_view(t));
};
// The writers keep their three-argument form, because WriterCall times them and Written compares
// their texts.
const auto LibraryStarDateText = [](char* first, char* last, const StarDateValue& v) {
  return WriteStarDateText(first, last, v);
};
const auto HandStarDateText = [](char* first, char* last, const StarDateValue& v) {
  return hand_written::WriteStarDateText(first, last, v);
};
const auto LibrarySentence = [](char* first, char* last, const CivilTime& t) {
  return WriteSentence(first, last, t);
};
const auto HandSentence = [](char* first, char* last, const CivilTime& t) {
  return hand_written::WriteSentence(first, last, t);
};
const auto LibraryToStarDate = [](const DateAndHour& d) {
  return ToStarDate(d.year, d.month, d.day, d.hour);
};
const auto HandToStarDate = [](const DateAndHour& d) {
  return hand_written::ToStarDate(d.year, d.month, d.day, d.hour);
};
const auto LibraryToDateTimeNumber = [](double s) { return ToDateTime(s); };
const auto HandToDateTimeNumber = [](double s) { return hand_written::ToDateTime(s); };
const auto LibraryToDateTimeText = [](const std::string& t) {
  return ToDateTime(std::string_view(t));
};
const auto HandToDateTimeText = [](const std::string& t) {
  return hand_written::ToDateTime(std::string_view(t));
};

void BM_StarDateOf(benchmark::State& state) { Measure(state, Dates(), 0, LibraryStarDateOf); }
// The pattern of the reference benchmarks below: the inputs are compared first, and a mismatch
// ends the run without a figure.
void BM_StarDateOf_HandWritten(benchmark::State& state) {
  if (Agree(state, Dates(), LibraryStarDateOf, HandStarDateOf)) {
    Measure(state, Dates(), 0, HandStarDateOf);
  }
}
BENCHMARK(BM_StarDateOf);
BENCHMARK(BM_StarDateOf_HandWritten);

void BM_StarDateOfDateTime(benchmark::State& state) {
  Measure(state, RealTimes(), 0, LibraryStarDateOfDateTime);
}
void BM_StarDateOfDateTime_HandWritten(benchmark::State& state) {
  if (Agree(state, RealTimes(), LibraryStarDateOfDateTime, HandStarDateOfDateTime)) {
    Measure(state, RealTimes(), 0, HandStarDateOfDateTime);
  }
}
BENCHMARK(BM_StarDateOfDateTime);
BENCHMARK(BM_StarDateOfDateTime_HandWritten);

void BM_DateTimeOf(benchmark::State& state) { Measure(state, StarDates(), 0, LibraryDateTimeOf); }
void BM_DateTimeOf_HandWritten(benchmark::State& state) {
  if (Agree(state, StarDates(), LibraryDateTimeOf, HandDateTimeOf)) {
    Measure(state, StarDates(), 0, HandDateTimeOf);
  }
}
BENCHMARK(BM_DateTimeOf);
BENCHMARK(BM_DateTimeOf_HandWritten);

void BM_CivilTimeOfNumber(benchmark::State& state) {
  Measure(state, StarDates(), 0, LibraryCivilTimeOfNumber);
}
void BM_CivilTimeOfNumber_HandWritten(benchmark::State& state) {
  if (Agree(state, StarDates(), LibraryCivilTimeOfNumber, HandCivilTimeOfNumber)) {
    Measure(state, StarDates(), 0, HandCivilTimeOfNumber);
  }
}
BENCHMARK(BM_CivilTimeOfNumber);
BENCHMARK(BM_CivilTimeOfNumber_HandWritten);

// The four forms take turns by index, so the figure is an average over them and not the cost of
// one form.
void BM_CivilTimeOfText(benchmark::State& state) {
  Measure(state, Texts(), 0, LibraryCivilTimeOfText);
}
void BM_CivilTimeOfText_HandWritten(benchmark::State& state) {
  if (Agree(state, Texts(), LibraryCivilTimeOfText, HandCivilTimeOfText)) {
    Measure(state, Texts(), 0, HandCivilTimeOfText);
  }
}
BENCHMARK(BM_CivilTimeOfText);
BENCHMARK(BM_CivilTimeOfText_HandWritten);

void BM_WriteStarDateText(benchmark::State& state) {
  Measure(state, Values(), 0, WriterCall(LibraryStarDateText));
}
void BM_WriteStarDateText_HandWritten(benchmark::State& state) {
  // For the comparison the writers go through Written, which makes strings; the timed call uses
  // the fixed buffer, so that no string is counted against it.
  const auto library = [](const StarDateValue& v) { return Written(LibraryStarDateText, v); };
  const auto hand = [](const StarDateValue& v) { return Written(HandStarDateText, v); };
  if (Agree(state, Values(), library, hand)) {
    Measure(state, Values(), 0, WriterCall(HandStarDateText));
  }
}
BENCHMARK(BM_WriteStarDateText);
BENCHMARK(BM_WriteStarDateText_HandWritten);

void BM_WriteSentence(benchmark::State& state) {
  Measure(state, Times(), 0, WriterCall(LibrarySentence));
}
void BM_WriteSentence_HandWritten(benchmark::State& state) {
  const auto library = [](const CivilTime& t) { return Written(LibrarySentence, t); };
  const auto hand = [](const CivilTime& t) { return Written(HandSentence, t); };
  if (Agree(state, Times(), library, hand)) {
    Measure(state, Times(), 0, WriterCall(HandSentence));
  }
}
BENCHMARK(BM_WriteSentence);
BENCHMARK(BM_WriteSentence_HandWritten);

void BM_ToStarDate(benchmark::State& state) { Measure(state, Dates(), 0, LibraryToStarDate); }
void BM_ToStarDate_HandWritten(benchmark::State& state) {
  if (Agree(state, Dates(), LibraryToStarDate, HandToStarDate)) {
    Measure(state, Dates(), 0, HandToStarDate);
  }
}
BENCHMARK(BM_ToStarDate);
BENCHMARK(BM_ToStarDate_HandWritten);

// The sentence, some 35 characters, is longer than a string holds in
// itself: one allocation a call.
void BM_ToDateTimeNumber(benchmark::State& state) {
  Measure(state, StarDates(), 1, LibraryToDateTimeNumber);
}
void BM_ToDateTimeNumber_HandWritten(benchmark::State& state) {
  if (Agree(state, StarDates(), LibraryToDateTimeNumber, HandToDateTimeNumber)) {
    Measure(state, StarDates(), 1, HandToDateTimeNumber);
  }
}
BENCHMARK(BM_ToDateTimeNumber);
BENCHMARK(BM_ToDateTimeNumber_HandWritten);

// Reading the text is allowed no allocation of its own: the limit of one is the same as for a
// number.
void BM_ToDateTimeText(benchmark::State& state) {
  Measure(state, Texts(), 1, LibraryToDateTimeText);
}
void BM_ToDateTimeText_HandWritten(benchmark::State& state) {
  if (Agree(state, Texts(), LibraryToDateTimeText, HandToDateTimeText)) {
    Measure(state, Texts(), 1, HandToDateTimeText);
  }
}
BENCHMARK(BM_ToDateTimeText);
BENCHMARK(BM_ToDateTimeText_HandWritten);

}  // namespace

}  // namespace stardate

// Uses every public type and function of the library, and is compiled
// (never linked or run) under each compiler's strictest warnings as errors
// by strict_warnings.cmake: as C++17 it includes <stardate/stardate.h>
// alone, as C++20 <stardate/chrono.h> too, with its templates instantiated
// for every kind of duration a caller may give them. A warning in a public
// header fails it; the consumer's own code must give none.
#include <stardate/stardate.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#if __cplusplus >= 202002L
#include <stardate/chrono.h>

#include <chrono>
#include <ratio>
#endif

namespace {

// Takes a view, so each call also shows that the library's text converts to one, and gives a size
// to add, so that the text counts as used.
std::size_t Used(std::string_view text) { return text.size(); }

// Like the functions after it, adds what it gets from the library to a sum that main uses, so that
// no variable or result is left unused and draws a warning of the consumer's own.
std::size_t Values() {
  std::size_t sum = 0;
  const stardate::StarDateValue value = stardate::StarDateOf(1996, 4, 11, 13);
  const stardate::StarDateValue other{};
  // Written to use both operators, == and !=, on the same pair.
  if (value == other || !(value != other)) ++sum;
  const stardate::CivilTime kalup = stardate::CivilTimeOf(0.57);
  // The explicit view chooses the overload that reads text; the call above it takes a double.
  const stardate::CivilTime typed = stardate::CivilTimeOf(std::string_view("41153.7"));
  const stardate::CivilTime clock = stardate::Normalized(kalup);
  if (kalup == typed || kalup != clock) ++sum;
  char text[stardate::StarDateTextSize];
  // The writers follow std::to_chars: they take a first and a past-the-end pointer and give back
  // the end of what they wrote, so `ptr - text` is the length.
  const std::to_chars_result written = stardate::WriteStarDateText(text, text + sizeof text, value);
  // The difference of two pointers is signed, and without the cast adding it to a size_t would
  // draw a sign-conversion warning.
  if (written.ec == std::errc{}) sum += static_cast<std::size_t>(written.ptr - text);
  char words[stardate::SentenceSize];
  const std::to_chars_result said = stardate::WriteSentence(words, words + sizeof words, typed);
  if (said.ec == std::errc{}) sum += static_cast<std::size_t>(said.ptr - words);
  return sum;
}

std::size_t Statuses() {
  std::size_t sum = 0;
  // The statuses are listed by hand, so a new one is covered here only once it is added.
  for (const stardate::Status status :
       {stardate::Status::Ok, stardate::Status::NotAStarDate, stardate::Status::BadMonth,
        stardate::Status::BadDay, stardate::Status::BadYear, stardate::Status::BadHour,
        stardate::Status::NotADate, stardate::Status::NotATime, stardate::Status::NoSuchDay,
        stardate::Status::BadMinute, stardate::Status::BadSecond, stardate::Status::BadMillisecond,
        stardate::Status::WrongWeekday, stardate::Status::YearOutOfRange,
        stardate::Status::OutOfRange}) {
    // This implicit conversion compiles only while Status is registered as an error code enum; the
    // next line calls by name the function it relies on.
    const std::error_code code = status;
    const std::error_code made = stardate::make_error_code(status);
    // Error categories are told apart by address, so StatusCategory must give the same object each
    // time.
    if (code == made && &code.category() == &stardate::StatusCategory()) {
      sum += Used(stardate::StatusMessage(status)) + code.message().size();
    }
  }
  return sum;
}

std::size_t RealTimes() {
  std::size_t sum = 0;
  // The braces fill the members in their declared order: status, year, month, day, hour, minute,
  // second, millisecond, here 1985-07-14 21:30:15.250. Reordering DateTime would change what this
  // means.
  const stardate::DateTime time{stardate::Status::Ok, 1985, 7, 14, 21, 30, 15, 250};
  const stardate::DateTime start = stardate::DateTimeOf(0);
  if (time == start || !(time != start)) ++sum;
  const stardate::Refusal refusal = stardate::Check(time);
  sum += Used(refusal.message()) + refusal.index + Used(stardate::FieldName(refusal.field));
  if (refusal.size <= stardate::RefusalTextSize && refusal.status == stardate::Status::Ok) ++sum;
  // Goes from a real time to a star date and back, using the StarDateOf overload that takes a
  // DateTime and the DateTimeOf that takes a double.
  const stardate::StarDateValue value = stardate::StarDateOf(time);
  const stardate::DateTime back = stardate::DateTimeOf(value.value);
  if (back == time) ++sum;
  for (const stardate::Field field :
       {stardate::Field::None, stardate::Field::Date, stardate::Field::CalendarYear,
        stardate::Field::Month, stardate::Field::Day, stardate::Field::Weekday,
        stardate::Field::Time, stardate::Field::Hour, stardate::Field::Minute,
        stardate::Field::Second, stardate::Field::Millisecond, stardate::Field::StarDate}) {
    sum += Used(stardate::FieldName(field));
  }
  return sum;
}

std::size_t Readings() {
  std::size_t sum = 0;
  const stardate::DateTimeReading date = stardate::ParseDateTime("July 14, 1985 9:30 pm");
  const stardate::TimeReading time = stardate::ParseTime("9:30 pm");
  const stardate::StarDateReading star =
      stardate::ParseStarDate("Captain's log, stardate 41153.7.");
  // The notes of the three readings join into one set with |, which Has then tests for each note
  // in AllNotes.
  const stardate::Notes notes = date.notes | time.notes | star.notes;
  for (const stardate::Note note : stardate::AllNotes) {
    if (stardate::Has(notes, note)) sum += Used(stardate::NoteName(note));
    sum += Used(stardate::NoteMessage(note));
  }
  if (date.time != date.other) sum += Used(date.refusal.message());
  if (time.status == stardate::Status::Ok) {
    // The four fields are added in their own type and cast once, so no signed value mixes with the
    // size_t sum.
    sum += static_cast<std::size_t>(time.hour + time.minute + time.second + time.millisecond);
  }
  sum += Used(time.refusal.message()) + Used(star.refusal.message()) + star.refusal.size;
  if (star.star.status == stardate::Status::Ok) ++sum;
  return sum;
}

std::size_t Strings() {
  const stardate::StarDate star = stardate::ToStarDate(1996, 4, 11, 13);
  // ToDateTime is called with a view and then with a double, so both overloads are compiled.
  const stardate::CivilTimeText typed = stardate::ToDateTime(std::string_view("41153.7"));
  const stardate::CivilTimeText number = stardate::ToDateTime(41153.7);
  std::size_t sum = star.text.size() + typed.sentence.size() + number.sentence.size();
  if (star.year == typed.year && star.part < star.value) ++sum;
  return sum;
}

#if __cplusplus >= 202002L
// Instantiates the StarDateOf templates for one duration type, as a system time and as a local
// time, since a warning inside a template may show only once it is instantiated.
template <class D>
std::size_t Instants(D count) {
  std::size_t sum = 0;
  const stardate::StarDateValue utc = stardate::StarDateOf(std::chrono::sys_time<D>{count});
  const stardate::StarDateValue local = stardate::StarDateOf(std::chrono::local_time<D>{count});
  if (utc == local) ++sum;
  return sum;
}

std::size_t Chrono() {
  using namespace std::chrono;
  std::size_t sum = 0;
  const stardate::StarDateValue day = stardate::StarDateOf(1996y / April / 11, 13h);
  if (day.status == stardate::Status::Ok) ++sum;
  // The standard durations from nanoseconds to years, so conversions from both finer and far
  // coarser units than a millisecond are compiled.
  sum += Instants(nanoseconds{1}) + Instants(microseconds{1}) + Instants(milliseconds{1}) +
         Instants(seconds{1}) + Instants(minutes{1}) + Instants(hours{1}) + Instants(days{1}) +
         Instants(weeks{1}) + Instants(months{1}) + Instants(years{1});
  // Durations a caller may define: narrow, unsigned and 64-bit counts, and periods that are no
  // whole number of milliseconds, such as 1/3 s (333.33... ms) and 7/3 s (2333.33... ms). These
  // are where narrowing and sign warnings are likeliest.
  sum += Instants(duration<std::int8_t>{1}) + Instants(duration<std::uint16_t, std::milli>{1}) +
         Instants(duration<unsigned>{1}) + Instants(duration<std::uint64_t, std::nano>{1}) +
         Instants(duration<std::int64_t, std::ratio<1, 3>>{1}) +
         Instants(duration<int, std::ratio<7, 3>>{1});
  // The system clock's own duration differs between standard libraries, so this compiles whichever
  // one the platform has.
  if (stardate::StarDateOf(system_clock::now()).status == stardate::Status::Ok) ++sum;
  // The types are spelled out instead of auto, so a result in a finer unit than milliseconds would
  // not compile.
  const sys_time<milliseconds> instant = stardate::ToSysTime(41153.7);
  const local_time<milliseconds> wall = stardate::ToLocalTime(41153.7);
  // A system time and a local time belong to different clocks and do not compare directly; their
  // durations since the epoch do.
  if (instant.time_since_epoch() == wall.time_since_epoch()) ++sum;
  return sum;
}
#endif

}  // namespace

int main() {
  // Calls each group, so none of these internal functions is reported as unused.
  std::size_t sum = Values() + Statuses() + RealTimes() + Readings() + Strings();
#if __cplusplus >= 202002L
  sum += Chrono();
#endif
  // The exit status depends on the sum, which makes every result above count as used.
  return sum == 0 ? 1 : 0;
}

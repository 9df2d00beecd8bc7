#include "web/engine/stardate_module.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/in_memory_run.h"
#include "kalup/kalup.h"
#include "stardate/chrono.h"
#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"
#include "temvo/temvo.h"
#include "web/engine/result_layout.h"

namespace stardate {

namespace {

// This holds the output of the last run; the page reads it before the next
// one.
std::string lastOutput;

// Reads the texts, `size` bytes in all, each as its length in four bytes
// (least significant first) and then its bytes, any NUL among them kept. A
// length beyond the bytes left is cut to them, so no text reaches past the
// end.
std::vector<std::string_view> TextsWithLengths(const char* texts, size_t size) {
  std::vector<std::string_view> arguments;
  for (size_t i = 0; size - i >= 4;) {
    const auto* length = reinterpret_cast<const unsigned char*>(texts + i);
    const size_t given = size_t{length[0]} | size_t{length[1]} << 8 | size_t{length[2]} << 16 |
                         size_t{length[3]} << 24;
    i += 4;
    const size_t taken = std::min(given, size - i);
    arguments.emplace_back(texts + i, taken);
    i += taken;
  }
  return arguments;
}

int Run(Flow flow, Arguments arguments, std::string_view input) {
  RunOutcome outcome = RunInMemory(flow, arguments, input);
  lastOutput = std::move(outcome.output);
  return outcome.status;
}

// The room of the longest of result_layout.h's layouts.
constexpr size_t LongestLayout =
    std::max({size_t{layout::StarDateReading::size}, size_t{layout::CivilTime::size},
              size_t{layout::Instant::size}, size_t{layout::DateTimeReading::size},
              size_t{layout::TimeReading::size}, size_t{layout::Refusal::size},
              size_t{layout::Note::size}, size_t{layout::Text::size}});

// This holds the numbers of the last value of the library
// (stardate_fields), laid out as result_layout.h says.
double lastFields[LongestLayout];

// Takes a whole JavaScript number as an int: one beyond an int's range
// becomes the int nearest it, which every range refuses too.
int Whole(double value) {
  if (!(value > INT_MIN)) return INT_MIN;
  if (!(value < INT_MAX)) return INT_MAX;
  return static_cast<int>(value);
}

// Takes a JavaScript time as milliseconds, rounded down: one beyond every
// year of a star date stays beyond them (and NaN is taken as the least).
std::chrono::milliseconds Milliseconds(double value) {
  constexpr double Beyond = 9.0e15;  // past every instant a Date holds, and every star date's
  if (!(value > -Beyond)) return std::chrono::milliseconds{static_cast<int64_t>(-Beyond)};
  if (!(value < Beyond)) return std::chrono::milliseconds{static_cast<int64_t>(Beyond)};
  return std::chrono::milliseconds{static_cast<int64_t>(std::floor(value))};
}

int Fields(const StarDateValue& value) {
  using Layout = layout::StarDate;
  lastFields[Layout::year] = static_cast<double>(value.year);
  lastFields[Layout::part] = value.part;
  lastFields[Layout::value] = value.value;
  return static_cast<int>(value.status);
}

// Writes a date and time's five fields from `at`.
void Fields(const CivilTime& time, double* at) {
  using Layout = layout::CivilTime;
  at[Layout::year] = time.year;
  at[Layout::month] = time.month;
  at[Layout::day] = time.day;
  at[Layout::hour] = time.hour;
  at[Layout::minute] = time.minute;
}

int Fields(const CivilTime& time) {
  Fields(time, lastFields);
  return static_cast<int>(time.status);
}

// Writes the instant of a star date as a civil time, or returns OutOfRange
// as CivilTimeOf says for it.
int TimeFields(double starDate) {
  const Status status = CivilTimeOf(starDate).status;
  if (status == Status::Ok) {
    lastFields[layout::Instant::milliseconds] =
        static_cast<double>(ToLocalTime(starDate).time_since_epoch().count());
  }
  return static_cast<int>(status);
}

// The last text asked for is written here rather than allocated: a call from
// JavaScript costs less the less it does.
constexpr size_t LongestText = StarDateTextSize > SentenceSize ? StarDateTextSize : SentenceSize;
char lastText[LongestText];

size_t Written(std::to_chars_result written) {
  return written.ec == std::errc{} ? static_cast<size_t>(written.ptr - lastText) : 0;
}

CivilTime CivilTimeFrom(double year, double month, double day, double hour, double minute) {
  return {Status::Ok, Whole(year), Whole(month), Whole(day), Whole(hour), Whole(minute)};
}

// This holds the refusal of the last real time or reading, whose texts the
// fields point at.
Refusal lastRefusal;

double Address(std::string_view text) {
  return static_cast<double>(reinterpret_cast<uintptr_t>(text.data()));
}

int Refused(Status status, Field field, size_t index, std::string_view message) {
  using Layout = layout::Refusal;
  const std::string_view name = FieldName(field);
  lastFields[Layout::field] = Address(name);
  lastFields[Layout::fieldSize] = static_cast<double>(name.size());
  lastFields[Layout::index] = static_cast<double>(index);
  lastFields[Layout::message] = Address(message);
  lastFields[Layout::messageSize] = static_cast<double>(message.size());
  return static_cast<int>(status);
}

int Refused(const Refusal& refusal) {
  lastRefusal = refusal;
  return Refused(lastRefusal.status, lastRefusal.field, lastRefusal.index, lastRefusal.message());
}

// Writes a real time's seven fields from `at`.
void Fields(const DateTime& time, double* at) {
  using Layout = layout::DateTime;
  at[Layout::year] = time.year;
  at[Layout::month] = time.month;
  at[Layout::day] = time.day;
  at[Layout::hour] = time.hour;
  at[Layout::minute] = time.minute;
  at[Layout::second] = time.second;
  at[Layout::millisecond] = time.millisecond;
}

int64_t clockTime = 0;
int64_t GivenClock() { return clockTime; }
int RunTemvoAtGivenClock(Arguments arguments, Console& console) {
  return temvo::RunTemvo(arguments, console, GivenClock);
}

void AppendRange(std::string& json, std::string_view name, int low, int high) {
  json.append("\"").append(name).append("\":[").append(std::to_string(low)).append(",");
  json.append(std::to_string(high)).append("],");
}

// Writes the ranges and names a page puts into its own words, as the flows
// hold them; see stardate_facts.
std::string Facts() {
  std::string json = "{";
  AppendRange(json, "month", temvo::MonthRange.low, temvo::MonthRange.high);
  AppendRange(json, "day", temvo::DayRange.low, temvo::DayRange.high);
  AppendRange(json, "year", temvo::YearRange.low, temvo::YearRange.high);
  AppendRange(json, "hour", temvo::HourRange.low, temvo::HourRange.high);
  AppendRange(json, "starYears", FirstYear, LastYear);
  json.append("\"twoDigitYears\":[");
  for (const auto& w : TwoDigitYearWindows) {
    if (&w != std::begin(TwoDigitYearWindows)) json.append(",");
    json.append("[").append(std::to_string(w.low)).append(",").append(std::to_string(w.high));
    json.append(",").append(std::to_string(w.century)).append("]");
  }
  json.append("],\"epochYear\":").append(std::to_string(StarEpochYear)).append(",\"months\":[");
  for (int m = January; m <= December; ++m) {
    json.append(m == January ? "\"" : ",\"")
        .append(MonthName(static_cast<MonthOfYear>(m)))
        .append("\"");
  }
  json.append("]}");
  return json;
}

}  // namespace

}  // namespace stardate

extern "C" {

size_t stardate_facts() {
  stardate::lastOutput = stardate::Facts();
  return stardate::lastOutput.size();
}

int stardate_temvo_mode(const char* text, size_t size) {
  return static_cast<int>(stardate::temvo::ModeOf(std::string_view(text, size)));
}

int stardate_temvo(const char* arguments, size_t size, const char* input, size_t inputSize) {
  return stardate::Run(stardate::temvo::RunTemvo, stardate::TextsWithLengths(arguments, size),
                       {input, inputSize});
}

int stardate_kalup(const char* arguments, size_t size) {
  return stardate::Run(stardate::kalup::RunKalup, stardate::TextsWithLengths(arguments, size), {});
}

int stardate_temvo_at(double secondsSinceEpoch) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  // A time no time_t holds is no usable clock; the flow says so as error 8.
  const bool fits = std::fabs(secondsSinceEpoch) < 9.2e18;
  clockTime = fits ? static_cast<int64_t>(std::floor(secondsSinceEpoch)) : int64_t{1} << 62;
  static constexpr std::string_view ClockMode[] = {"c"};
  return Run(RunTemvoAtGivenClock, ClockMode, {});
}

int stardate_star_date_of(double year, double month, double day, double hour) {
  using stardate::Whole;
  return stardate::Fields(stardate::StarDateOf(Whole(year), Whole(month), Whole(day), Whole(hour)));
}

int stardate_star_date_of_time(double milliseconds, int wholeHour) {
  using namespace std::chrono;  // NOLINT(google-build-using-namespace)
  using stardate::Status;
  const local_time<std::chrono::milliseconds> time{stardate::Milliseconds(milliseconds)};
  if (wholeHour == 0) return stardate::Fields(stardate::StarDateOf(time));
  // An hour's star date is temvo's of its date and hour, which refuses a
  // year beyond as BadYear, the instant's as YearOutOfRange.
  const stardate::StarDateValue hour = stardate::StarDateOf(floor<hours>(time));
  return stardate::Fields(hour.status == Status::YearOutOfRange
                              ? stardate::StarDateValue{Status::BadYear, 0, 0, 0}
                              : hour);
}

int stardate_star_date_of_local(double milliseconds, double localWeekday, double hour,
                                double minute, double second) {
  using namespace std::chrono;  // NOLINT(google-build-using-namespace)
  const sys_time<std::chrono::milliseconds> time{stardate::Milliseconds(milliseconds)};
  const sys_days day = floor<days>(time);
  // The local weekday is 0 or 1 day ahead of the UTC one, or 6: the day
  // before.
  const auto ahead =
      (weekday{static_cast<unsigned>(stardate::Whole(localWeekday))} - weekday{day}).count();
  const local_days localDay{(day + days{ahead == 6 ? -1 : ahead}).time_since_epoch()};
  const auto ofDay = hours{stardate::Whole(hour)} + minutes{stardate::Whole(minute)} +
                     seconds{stardate::Whole(second)} + (time - floor<seconds>(time));
  return stardate::Fields(stardate::StarDateOf(localDay + ofDay));
}

int stardate_civil_time_of(double starDate) {
  return stardate::Fields(stardate::CivilTimeOf(starDate));
}

int stardate_civil_time_of_text(const char* text, size_t size) {
  return stardate::Fields(stardate::CivilTimeOf(std::string_view(text, size)));
}

int stardate_normalized(double year, double month, double day, double hour, double minute) {
  return stardate::Fields(
      stardate::Normalized(stardate::CivilTimeFrom(year, month, day, hour, minute)));
}

int stardate_time_of(double starDate) { return stardate::TimeFields(starDate); }

int stardate_time_of_text(const char* text, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const std::string_view given(text, size);
  // A number as kalup reads it is that double; temvo's printed form is its
  // year and part, made one value as StarDateOf makes it (a year beyond
  // every date's is out of range before it is made one).
  const auto number = ReadRealNumber(given);
  if (number.ok()) return TimeFields(number.value);
  const auto star = ReadStarDateText(given);
  if (!star) return static_cast<int>(Status::NotAStarDate);
  if (!InDateRange(*star)) return static_cast<int>(Status::OutOfRange);
  return TimeFields(StarDateOfYearPart(static_cast<Year>(star->year), star->yearPart));
}

int stardate_star_date_of_date_time(double year, double month, double day, double hour,
                                    double minute, double second, double millisecond) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const DateTime time{Status::Ok,  Whole(year),   Whole(month),  Whole(day),
                      Whole(hour), Whole(minute), Whole(second), Whole(millisecond)};
  const StarDateValue value = StarDateOf(time);
  // Check says why, as StarDateOf refuses what Check refuses.
  return value.status == Status::Ok ? Fields(value) : Refused(Check(time));
}

int stardate_date_time_of(double starDate) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const DateTime time = DateTimeOf(starDate);
  if (time.status != Status::Ok) {
    return Refused(time.status, Field::StarDate, 0, StatusMessage(time.status));
  }
  Fields(time, lastFields);
  return 0;
}

namespace stardate {
namespace {

int DateTimeFields(const DateTimeReading& reading) {
  using Layout = layout::DateTimeReading;
  static_assert(size_t{Layout::year} == layout::DateTime::year &&
                    size_t{Layout::month} == layout::DateTime::month &&
                    size_t{Layout::day} == layout::DateTime::day &&
                    size_t{Layout::hour} == layout::DateTime::hour &&
                    size_t{Layout::minute} == layout::DateTime::minute &&
                    size_t{Layout::second} == layout::DateTime::second &&
                    size_t{Layout::millisecond} == layout::DateTime::millisecond,
                "a date and time read begins with its real time");
  if (reading.time.status != Status::Ok) return Refused(reading.refusal);
  Fields(reading.time, lastFields);
  lastFields[Layout::notes] = static_cast<double>(reading.notes);
  lastFields[Layout::ambiguous] = Has(reading.notes, Note::Ambiguous) ? 1.0 : 0.0;
  Fields(reading.other, lastFields + Layout::other);
  return 0;
}

}  // namespace
}  // namespace stardate

int stardate_parse_date_time(const char* text, size_t size) {
  return stardate::DateTimeFields(stardate::ParseDateTime(std::string_view(text, size)));
}

int stardate_parse_date_time_at(const char* text, size_t size, int year, int month, int day,
                                int hour, int minute, int second, int millisecond) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const DateTime now{Status::Ok, year, month, day, hour, minute, second, millisecond};
  return DateTimeFields(ParseDateTime(std::string_view(text, size), now));
}

int stardate_parse_time(const char* text, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const TimeReading reading = ParseTime(std::string_view(text, size));
  using Layout = layout::TimeReading;
  if (reading.status != Status::Ok) return Refused(reading.refusal);
  lastFields[Layout::hour] = reading.hour;
  lastFields[Layout::minute] = reading.minute;
  lastFields[Layout::second] = reading.second;
  lastFields[Layout::millisecond] = reading.millisecond;
  lastFields[Layout::notes] = static_cast<double>(reading.notes);
  return 0;
}

int stardate_parse_star_date(const char* text, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  const StarDateReading reading = ParseStarDate(std::string_view(text, size));
  using Layout = layout::StarDateReading;
  static_assert(size_t{Layout::year} == layout::StarDate::year &&
                    size_t{Layout::part} == layout::StarDate::part &&
                    size_t{Layout::value} == layout::StarDate::value,
                "a star date read begins with its star date");
  if (reading.star.status != Status::Ok) return Refused(reading.refusal);
  lastFields[Layout::notes] = static_cast<double>(reading.notes);
  return Fields(reading.star);
}

unsigned stardate_note(size_t index) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  if (index >= std::size(AllNotes)) return 0;
  const Note note = AllNotes[index];
  const std::string_view name = NoteName(note);
  const std::string_view message = NoteMessage(note);
  using Layout = layout::Note;
  lastFields[Layout::name] = Address(name);
  lastFields[Layout::nameSize] = static_cast<double>(name.size());
  lastFields[Layout::message] = Address(message);
  lastFields[Layout::messageSize] = static_cast<double>(message.size());
  return static_cast<unsigned>(note);
}

size_t stardate_field_name(int field) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  if (field < 0 || field > static_cast<int>(Field::StarDate)) return 0;
  const std::string_view name = FieldName(static_cast<Field>(field));
  lastFields[layout::Text::address] = Address(name);
  return name.size();
}

const double* stardate_fields() { return stardate::lastFields; }

size_t stardate_star_date_text(double year, double part, double value) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  return Written(WriteStarDateText(lastText, lastText + sizeof lastText,
                                   {Status::Ok, Whole(year), part, value}));
}

size_t stardate_sentence(double year, double month, double day, double hour, double minute) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  return Written(WriteSentence(lastText, lastText + sizeof lastText,
                               CivilTimeFrom(year, month, day, hour, minute)));
}

size_t stardate_status_message(int status) {
  const std::string_view message = stardate::StatusMessage(static_cast<stardate::Status>(status));
  stardate::lastFields[stardate::layout::Text::address] = stardate::Address(message);
  return message.size();
}

const char* stardate_text() { return stardate::lastText; }

const char* stardate_output() { return stardate::lastOutput.data(); }
size_t stardate_output_size() { return stardate::lastOutput.size(); }
}

// ---------------------------------------------------------------------------
// What kalup reads, for a page's echo (stardate_kalup_reading).

namespace stardate {

namespace {

double lastReading[layout::KalupReading::size];

const double* KalupReading(std::string_view text) {
  using Layout = layout::KalupReading;
  const CivilTime time = CivilTimeOf(text);
  lastReading[Layout::status] = static_cast<int>(time.status);
  Fields(time, lastReading + Layout::named);
  Fields(Normalized(time), lastReading + Layout::carried);
  return lastReading;
}

}  // namespace

}  // namespace stardate

extern "C" {

const double* stardate_kalup_reading(const char* text, size_t size) {
  return stardate::KalupReading(std::string_view(text, size));
}
}

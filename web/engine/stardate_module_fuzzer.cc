// Fuzzes the engine's C functions (stardate_module.h), built natively, as
// a hostile page would call them: argument buffers whose lengths lie, NULs
// and empty texts, any double for the clock and the conversions (NaN, the
// infinities, every int64), any bytes for the readers. Each call is held
// to the same run, conversion or reading made directly: the flows in
// memory with the arguments read here from the buffer, and the library
// (stardate/stardate.h, stardate/chrono.h), its refusals' fields, indexes
// and words among them. The input: a byte choosing the call, then its
// bytes. The numbers the module leaves are read by result_layout.h's
// names, as the engine writes them and the JavaScript decoder reads them.
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console/in_memory_run.h"
#include "kalup/kalup.h"
#include "stardate/chrono.h"
#include "stardate/stardate.h"
#include "temvo/temvo.h"
#include "testing/fuzz_check.h"
#include "web/engine/result_layout.h"
#include "web/engine/stardate_module.h"

namespace stardate {

namespace {

std::string Output() { return {stardate_output(), stardate_output_size()}; }

// The texts of an argument buffer, read as stardate_module.h says: a
// length in four bytes, least significant first, then that many bytes,
// or as many as are left.
std::vector<std::string_view> Texts(std::string_view buffer) {
  std::vector<std::string_view> texts;
  while (buffer.size() >= 4) {
    uint32_t length = 0;
    for (size_t i = 4; i-- > 0;) length = length << 8 | static_cast<unsigned char>(buffer[i]);
    buffer.remove_prefix(4);
    texts.push_back(buffer.substr(0, length));
    buffer.remove_prefix(texts.back().size());
  }
  return texts;
}

double DoubleOf(std::string_view bytes) {
  uint64_t bits = 0;
  for (size_t i = 0; i < 8 && i < bytes.size(); ++i) bits |= uint64_t{uint8_t(bytes[i])} << (8 * i);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// How the module takes a double where an int is due: the int nearest,
// NaN as the lowest.
int Whole(double value) {
  if (std::isnan(value) || value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

// The address the module hands JavaScript as a number, turned back into
// the pointer it was made from.
const char* Address(double number) {
  return reinterpret_cast<const char*>(  // NOLINT(performance-no-int-to-ptr)
      static_cast<uintptr_t>(number));
}

std::string Written(size_t size) { return {stardate_text(), size}; }

// What a writer writes into a room of its own, or "" when it refuses.
std::string WrittenHere(const StarDateValue& value) {
  char text[StarDateTextSize];
  const auto r = WriteStarDateText(text, text + sizeof text, value);
  return r.ec == std::errc{} ? std::string(text, r.ptr) : "";
}
std::string WrittenHere(const CivilTime& time) {
  char words[SentenceSize];
  const auto r = WriteSentence(words, words + sizeof words, time);
  return r.ec == std::errc{} ? std::string(words, r.ptr) : "";
}

// A refusal's message as the module gives it.
std::string Message(int status) {
  const size_t size = stardate_status_message(status);
  return {Address(stardate_fields()[layout::Text::address]), size};
}

void CheckStarDate(int status, const StarDateValue& want, std::string_view what) {
  using Layout = layout::StarDate;
  const double* f = stardate_fields();
  const bool ok = want.status == Status::Ok;
  CheckInvariant(status == static_cast<int>(want.status) &&
                     (!ok || (f[Layout::year] == want.year && f[Layout::part] == want.part &&
                              f[Layout::value] == want.value)),
                 "the library's star date", what);
  if (ok) {
    CheckInvariant(Written(stardate_star_date_text(f[Layout::year], f[Layout::part],
                                                   f[Layout::value])) == WrittenHere(want),
                   "the library's text", what);
  } else {
    CheckInvariant(Message(status) == StatusMessage(want.status), "the status's message", what);
  }
}

// A date and time's five fields as the module gives them from `f`.
bool SameCivilTime(const double* f, const CivilTime& t) {
  using Layout = layout::CivilTime;
  return f[Layout::year] == t.year && f[Layout::month] == t.month && f[Layout::day] == t.day &&
         f[Layout::hour] == t.hour && f[Layout::minute] == t.minute;
}

void CheckCivilTime(int status, const CivilTime& want, std::string_view what) {
  using Layout = layout::CivilTime;
  const double* f = stardate_fields();
  const bool ok = want.status == Status::Ok;
  CheckInvariant(status == static_cast<int>(want.status) && (!ok || SameCivilTime(f, want)),
                 "the library's date and time", what);
  if (ok) {
    CheckInvariant(
        Written(stardate_sentence(f[Layout::year], f[Layout::month], f[Layout::day],
                                  f[Layout::hour], f[Layout::minute])) == WrittenHere(want),
        "the library's sentence", what);
  } else {
    CheckInvariant(Message(status) == StatusMessage(want.status), "the status's message", what);
  }
}

// Checks the instant of a star date: as CivilTimeOf refuses it, else
// ToLocalTime's.
void CheckTime(int status, double starDate, std::string_view what) {
  const Status want = CivilTimeOf(starDate).status;
  CheckInvariant(status == static_cast<int>(want) &&
                     (want != Status::Ok ||
                      stardate_fields()[layout::Instant::milliseconds] ==
                          static_cast<double>(ToLocalTime(starDate).time_since_epoch().count())),
                 "the library's instant", what);
}

std::string_view TextAt(const double* address, const double* size) {
  return {Address(*address), static_cast<size_t>(*size)};
}

// A refusal of a real time or a reading as the module gives it: the
// field's name, the index and the words, each as the library gave them.
void CheckRefusal(int status, const Refusal& want, std::string_view what) {
  using Layout = layout::Refusal;
  const double* f = stardate_fields();
  CheckInvariant(status == static_cast<int>(want.status) && want.status != Status::Ok &&
                     TextAt(f + Layout::field, f + Layout::fieldSize) == FieldName(want.field) &&
                     f[Layout::index] == static_cast<double>(want.index) &&
                     TextAt(f + Layout::message, f + Layout::messageSize) == want.message(),
                 "the library's refusal", what);
}

// A real time's seven fields as the module gives them from `f`.
bool SameTime(const double* f, const DateTime& t) {
  using Layout = layout::DateTime;
  return f[Layout::year] == t.year && f[Layout::month] == t.month && f[Layout::day] == t.day &&
         f[Layout::hour] == t.hour && f[Layout::minute] == t.minute &&
         f[Layout::second] == t.second && f[Layout::millisecond] == t.millisecond;
}

// The seven fields of a DateTime from the bytes: any doubles, or, when the
// first byte is odd, numbers of two bytes each (-32768..32767), which reach
// the years, days and hours a real time has.
void TimeFields(std::string_view bytes, double (&d)[7]) {
  const bool small = !bytes.empty() && (bytes[0] & 1) != 0;
  if (!bytes.empty()) bytes.remove_prefix(1);
  for (size_t i = 0; i < 7; ++i) {
    if (!small) {
      d[i] = DoubleOf(bytes.substr(std::min(bytes.size(), 8 * i)));
      continue;
    }
    const auto byte = [&](size_t at) {
      return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0U;
    };
    d[i] = static_cast<int16_t>(static_cast<uint16_t>(byte(2 * i) | byte(2 * i + 1) << 8));
  }
}

int64_t givenClock = 0;
int64_t ReadGivenClock() { return givenClock; }
int TemvoAtGivenClock(Arguments arguments, Console& console) {
  return temvo::RunTemvo(arguments, console, ReadGivenClock);
}

void CheckRun(int status, const RunOutcome& want, std::string_view what) {
  const std::string context =
      std::string(what) + ":\n" + Output() + "\n--- directly:\n" + want.output;
  CheckInvariant(status == want.status && Output() == want.output, "the same run as directly",
                 context);
}

}  // namespace

}  // namespace stardate

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The buffers are copied so that the sanitizer sees their true ends.
  const std::string copy(bytes);
  switch (data[0] % 16) {
    case 0: {  // temvo: arguments, then after the first "\n\n" the input
      const size_t split = copy.find("\n\n");
      const std::string arguments = copy.substr(0, split);
      const std::string input = split == std::string::npos ? "" : copy.substr(split + 2);
      const std::vector<std::string_view> texts = Texts(arguments);
      if (!texts.empty() && texts[0] == "c") return 0;  // the system's clock: see case 2
      const int status =
          stardate_temvo(arguments.data(), arguments.size(), input.data(), input.size());
      CheckRun(status, RunInMemory(temvo::RunTemvo, texts, input), "temvo");
      break;
    }
    case 1: {
      const int status = stardate_kalup(copy.data(), copy.size());
      CheckRun(status, RunInMemory(kalup::RunKalup, Texts(copy)), "kalup");
      break;
    }
    case 2: {  // temvo c at any double of seconds
      const double seconds = DoubleOf(bytes);
      const int status = stardate_temvo_at(seconds);
      static constexpr std::string_view ClockMode[] = {"c"};
      if (!(std::fabs(seconds) < 9.2e18)) {
        CheckInvariant(status == 8, "no clock a time_t holds: error 8", std::to_string(seconds));
        break;
      }
      givenClock = static_cast<int64_t>(std::floor(seconds));
      CheckRun(status, RunInMemory(TemvoAtGivenClock, ClockMode), "temvo c");
      break;
    }
    case 3: {  // StarDateOf with any four doubles
      double d[4];
      for (int i = 0; i < 4; ++i)
        d[i] = DoubleOf(bytes.substr(std::min(bytes.size(), size_t(8 * i))));
      CheckStarDate(stardate_star_date_of(d[0], d[1], d[2], d[3]),
                    StarDateOf(Whole(d[0]), Whole(d[1]), Whole(d[2]), Whole(d[3])), copy);
      break;
    }
    case 4: {  // StarDateOf a local_time of any double of milliseconds, or its hour
      const double ms = DoubleOf(bytes);
      const bool wholeHour = bytes.size() > 8 && (bytes[8] & 1) != 0;
      using namespace std::chrono;  // NOLINT(google-build-using-namespace)
      // Beyond every Date's instants and every star date's the module says YearOutOfRange.
      const local_time<milliseconds> time{milliseconds{
          std::fabs(ms) < 9e15 ? static_cast<int64_t>(std::floor(ms)) : int64_t{1} << 60}};
      StarDateValue want = wholeHour ? StarDateOf(floor<hours>(time)) : StarDateOf(time);
      if (wholeHour && want.status == Status::YearOutOfRange) want = {Status::BadYear, 0, 0, 0};
      CheckStarDate(stardate_star_date_of_time(ms, wholeHour ? 1 : 0), want, std::to_string(ms));
      // A whole hour is temvo's star date of its date and hour, where
      // std::chrono's calendar has the year.
      const year_month_day date{floor<days>(time)};
      if (wholeHour && want.status == Status::Ok && date.ok()) {
        const hh_mm_ss<milliseconds> clock{time - floor<days>(time)};
        CheckStarDate(stardate_star_date_of_time(ms, 1),
                      StarDateOf(static_cast<int>(date.year()),
                                 static_cast<int>(static_cast<unsigned>(date.month())),
                                 static_cast<int>(static_cast<unsigned>(date.day())),
                                 static_cast<int>(clock.hours().count())),
                      std::to_string(ms));
      }
      // On a clock whose fields are UTC's, the local time is the same.
      if (!wholeHour && std::fabs(ms) < 9e15) {
        const sys_time<milliseconds> utc{time.time_since_epoch()};
        const sys_days day = floor<days>(utc);
        const hh_mm_ss<milliseconds> clock{utc - day};
        CheckStarDate(stardate_star_date_of_local(ms, weekday{day}.c_encoding(),
                                                  static_cast<double>(clock.hours().count()),
                                                  static_cast<double>(clock.minutes().count()),
                                                  static_cast<double>(clock.seconds().count())),
                      want, std::to_string(ms));
      }
      break;
    }
    case 5: {
      const double starDate = DoubleOf(bytes);
      CheckCivilTime(stardate_civil_time_of(starDate), CivilTimeOf(starDate),
                     std::to_string(starDate));
      CheckTime(stardate_time_of(starDate), starDate, std::to_string(starDate));
      break;
    }
    case 6: {  // Normalized of any five doubles
      double d[5];
      for (int i = 0; i < 5; ++i)
        d[i] = DoubleOf(bytes.substr(std::min(bytes.size(), size_t(8 * i))));
      const CivilTime want =
          Normalized({Status::Ok, Whole(d[0]), Whole(d[1]), Whole(d[2]), Whole(d[3]), Whole(d[4])});
      const int status = stardate_normalized(d[0], d[1], d[2], d[3], d[4]);
      CheckInvariant(status == 0 && SameCivilTime(stardate_fields(), want),
                     "the library's normalized time", copy);
      CheckInvariant(Written(stardate_sentence(d[0], d[1], d[2], d[3], d[4])) ==
                         WrittenHere(CivilTime{Status::Ok, Whole(d[0]), Whole(d[1]), Whole(d[2]),
                                               Whole(d[3]), Whole(d[4])}),
                     "the library's sentence of any fields", copy);
      break;
    }
    case 8: {  // StarDateOf of a DateTime of any seven numbers, and Check's refusal
      double d[7];
      TimeFields(bytes, d);
      const DateTime time{Status::Ok,  Whole(d[0]), Whole(d[1]), Whole(d[2]),
                          Whole(d[3]), Whole(d[4]), Whole(d[5]), Whole(d[6])};
      const StarDateValue want = StarDateOf(time);
      const int status = stardate_star_date_of_date_time(d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
      if (want.status == Status::Ok) {
        CheckStarDate(status, want, copy);
      } else {
        CheckRefusal(status, Check(time), copy);
      }
      break;
    }
    case 9: {  // DateTimeOf any double; its refusal is the star date's, in StatusMessage's words
      const double starDate = DoubleOf(bytes);
      const DateTime want = DateTimeOf(starDate);
      const int status = stardate_date_time_of(starDate);
      if (want.status == Status::Ok) {
        CheckInvariant(status == 0 && SameTime(stardate_fields(), want), "the library's real time",
                       std::to_string(starDate));
      } else {
        Refusal refusal;
        refusal.status = want.status;
        refusal.field = Field::StarDate;
        const std::string_view words = StatusMessage(want.status);
        refusal.size = words.copy(refusal.text, sizeof refusal.text);
        CheckRefusal(status, refusal, std::to_string(starDate));
      }
      break;
    }
    case 10: {
      const DateTimeReading want = ParseDateTime(copy);
      const int status = stardate_parse_date_time(copy.data(), copy.size());
      if (want.time.status != Status::Ok) {
        CheckRefusal(status, want.refusal, copy);
        break;
      }
      using Layout = layout::DateTimeReading;
      const double* f = stardate_fields();
      const bool another = Has(want.notes, Note::Ambiguous);
      CheckInvariant(status == 0 && SameTime(f, want.time) && f[Layout::notes] == want.notes &&
                         f[Layout::ambiguous] == (another ? 1 : 0) &&
                         SameTime(f + Layout::other, want.other),
                     "the library's reading of a date and time", copy);
      break;
    }
    case 11: {
      const TimeReading want = ParseTime(copy);
      const int status = stardate_parse_time(copy.data(), copy.size());
      if (want.status != Status::Ok) {
        CheckRefusal(status, want.refusal, copy);
        break;
      }
      using Layout = layout::TimeReading;
      const double* f = stardate_fields();
      CheckInvariant(status == 0 && f[Layout::hour] == want.hour &&
                         f[Layout::minute] == want.minute && f[Layout::second] == want.second &&
                         f[Layout::millisecond] == want.millisecond &&
                         f[Layout::notes] == want.notes,
                     "the library's reading of a time", copy);
      break;
    }
    case 12: {
      const StarDateReading want = ParseStarDate(copy);
      const int status = stardate_parse_star_date(copy.data(), copy.size());
      if (want.star.status != Status::Ok) {
        CheckRefusal(status, want.refusal, copy);
        break;
      }
      CheckInvariant(stardate_fields()[layout::StarDateReading::notes] == want.notes,
                     "the library's notes of a star date", copy);
      CheckStarDate(status, want.star, copy);
      break;
    }
    case 13: {  // the names of a note and of a field, by any index
      const size_t index = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
      const unsigned bit = stardate_note(index);
      if (index >= std::size(AllNotes)) {
        CheckInvariant(bit == 0, "no note past the last", copy);
      } else {
        const Note note = AllNotes[index];
        using Layout = layout::Note;
        const double* f = stardate_fields();
        CheckInvariant(
            bit == static_cast<unsigned>(note) &&
                TextAt(f + Layout::name, f + Layout::nameSize) == NoteName(note) &&
                TextAt(f + Layout::message, f + Layout::messageSize) == NoteMessage(note),
            "the library's note", copy);
      }
      // -2..13: the fields and a little either side of them.
      const int field = static_cast<int>(index % 16) - 2;
      const size_t named = stardate_field_name(field);
      if (field < 0 || field > static_cast<int>(Field::StarDate)) {
        CheckInvariant(named == 0, "no field past the last", copy);
      } else {
        const double length = static_cast<double>(named);
        CheckInvariant(TextAt(stardate_fields() + layout::Text::address, &length) ==
                           FieldName(static_cast<Field>(field)),
                       "the library's field name", copy);
      }
      break;
    }
    default: {
      const CivilTime want = CivilTimeOf(copy);
      CheckCivilTime(stardate_civil_time_of_text(copy.data(), copy.size()), want, copy);
      // The instant of a text is refused as its date and time is, and lies
      // within half a minute of kalup's minute (rounded to the nearest).
      const int status = stardate_time_of_text(copy.data(), copy.size());
      CheckInvariant(status == static_cast<int>(want.status), "the text's instant refused alike",
                     copy);
      const CivilTime clock = Normalized(want);
      if (want.status == Status::Ok && clock.year >= -32767 && clock.year <= 32767) {
        using namespace std::chrono;  // NOLINT(google-build-using-namespace)
        const sys_days day{year{clock.year} / clock.month / clock.day};
        const auto minute = day + hours{clock.hour} + minutes{clock.minute};
        const double off =
            stardate_fields()[layout::Instant::milliseconds] -
            static_cast<double>(duration_cast<milliseconds>(minute.time_since_epoch()).count());
        CheckInvariant(std::fabs(off) <= 30000, "the text's instant within kalup's minute", copy);
      }
    }
  }
  return 0;
}

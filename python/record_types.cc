// The record types the package hands out, each a RecordKind: its fields
// and docstring as help() shows them, its properties, and the check of a
// record made by a caller. records.cc makes a type of each; the checks and
// properties are C API functions, as the slots of those types call them.
#include "python/record_types.h"

#include <Python.h>
// The datetime C API comes after Python.h, as its header asks.
#include <datetime.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "python/records.h"
#include "python/refusals.h"
#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/date_time.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"
#include <pybind11/pybind11.h>

namespace py = pybind11;

namespace stardate::python {

PyTypeObject* StarDateType = nullptr;
PyTypeObject* CivilTimeType = nullptr;
PyTypeObject* DateTimeReadingType = nullptr;
PyTypeObject* TimeReadingType = nullptr;
PyTypeObject* StarDateReadingType = nullptr;

namespace {

namespace chr = std::chrono;

// FitsInt tells whether a field of a record fits in C's int, for the checks of a
// record made by a caller: one beyond an int is no value of the library's.
bool FitsInt(PyObject* value) {
  int overflow = 0;
  const long long whole = PyLong_AsLongLongAndOverflow(value, &overflow);
  return overflow == 0 && whole >= INT_MIN && whole <= INT_MAX;
}

bool NotGiven(const char* what) {
  PyErr_Format(PyExc_ValueError, "these fields are no %s the library gives", what);
  return false;
}

// Refused raises the refusal of Check as the library words it, for a check.
bool Refused(const Refusal& refusal) {
  try {
    RaiseRefusal(refusal, {});
  } catch (py::error_already_set& e) {
    e.restore();
  }
  return false;
}

// IntFields puts the ints of fields[0..count) into `to`, or gives false with a ValueError.
bool IntFields(PyObject* const* fields, int count, int* const* to, const char* what) {
  for (int i = 0; i < count; ++i) {
    if (!FitsInt(fields[i])) return NotGiven(what);
    *to[i] = static_cast<int>(PyLong_AsLong(fields[i]));
  }
  return true;
}

bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// ShortestText gives the shortest text of a double that reads back as it, in plain digits
// (`fixed`) or as to_chars chooses.
std::string ShortestText(double value, bool fixed) {
  char text[400];
  const auto written =
      fixed ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
            : std::to_chars(text, text + sizeof text, value);
  if (written.ec != std::errc{}) return {};
  return {text, written.ptr};
}

// WithDecimalComma writes a number's point as a comma, where the reader reads one: a
// fraction of three digits would be temvo's part, so it gets a fourth.
std::string WithDecimalComma(std::string number) {
  const size_t point = number.find('.');
  if (point == std::string::npos) {
    const size_t exponent = std::min(number.find('e'), number.size());
    return number.insert(exponent, ",0");
  }
  number[point] = ',';
  const size_t end = std::min(number.find('e'), number.size());
  if (end - point - 1 == 3) number.insert(end, "0");
  return number;
}

// Whether parse_star_date gives the star date `v` with `notes`: the reader,
// given the text of `v` in the forms its notes name, reads back `v`, to
// the bit, with those notes.
bool ReaderGives(const StarDateValue& v, Notes notes) {
  std::vector<std::string> texts;
  if (Has(notes, Note::TemvoForm)) {
    // The years since 2323, a comma and the part in three digits, a point
    // and its shortest fraction.
    std::string part = ShortestText(v.part, true);
    if (part.find('.') == std::string::npos) part += ".0";
    if (part[0] == '-' || part.find('.') > 3) return false;
    part.insert(0, 3 - part.find('.'), '0');
    const int64_t years = int64_t{v.year} - StarEpochYear;
    std::string text = std::to_string(years) + (Has(notes, Note::DigitGroups) ? " " : ",") + part;
    if (Has(notes, Note::DecimalComma)) text[text.rfind('.')] = ',';
    texts.push_back(text);
  } else {
    for (const bool fixed : {true, false}) {
      const std::string number = ShortestText(v.value, fixed);
      texts.push_back(Has(notes, Note::DecimalComma) ? WithDecimalComma(number) : number);
    }
  }
  for (const std::string& text : texts) {
    const StarDateReading r = ParseStarDate(text);
    if (r.star.status == Status::Ok && r.star.year == v.year && SameBits(r.star.part, v.part) &&
        SameBits(r.star.value, v.value) && r.notes == notes) {
      return true;
    }
  }
  return false;
}

// A StarDate made by a caller must be a star date the library gives, to the bit:
// one parse_star_date reads (its year, part and value), or the one
// to_star_date or star_date_of gives, the star date of the microsecond its
// year and part name (to_datetime's), of a whole hour outside datetime's
// years, where only to_star_date reaches.
bool CheckStarDate(PyObject** fields) {
  StarDateValue v{Status::Ok, 0, PyFloat_AS_DOUBLE(fields[1]), PyFloat_AS_DOUBLE(fields[2])};
  int* year[] = {&v.year};
  if (!IntFields(fields, 1, year, "star date")) return false;
  DateTime first{Status::Ok, v.year};
  if (const Refusal r = Check(first); r.status != Status::Ok) return Refused(r);
  char text[StarDateTextSize];
  if (WriteStarDateText(text, text + sizeof text, v).ec != std::errc{}) {
    return NotGiven("star date");
  }
  // The star date of a number or of temvo's text, as parse_star_date reads it.
  if (ReaderGives(v, 0) || ReaderGives(v, static_cast<Notes>(Note::TemvoForm))) return true;
  const TickOfYear at = TickOfYearOf(YearAndPart{v.year, v.part}, MicrosecondsPerHour);
  const int64_t hours = at.tick / MicrosecondsPerHour;
  const int64_t rest = at.tick % MicrosecondsPerHour;
  const bool ofDatetime = v.year >= MinYear && v.year <= MaxYear;
  if (hours >= static_cast<int64_t>(HoursInYear(static_cast<Year>(v.year))) ||
      (rest != 0 && !ofDatetime)) {
    return NotGiven("star date");
  }
  constexpr int64_t PerSecond = chr::microseconds{chr::seconds{1}}.count();
  const StarDateValue back = StarDateOfHours(static_cast<Year>(v.year), hours, rest / PerSecond,
                                             rest % PerSecond, PerSecond);
  if (back.year != v.year || !SameBits(back.part, v.part) || !SameBits(back.value, v.value)) {
    return NotGiven("star date");
  }
  return true;
}

// kalup's times are ordered as the star dates that give them: a later star
// date never gives an earlier time. The key orders them so, a refused one
// (out of range) before or after every other as its star date lies.
using TimeKey = std::array<int, 5>;
TimeKey KeyOf(const CivilTime& t, double star) {
  if (t.status != Status::Ok) return star < 0 ? TimeKey{INT_MIN} : TimeKey{INT_MAX};
  return {t.year, t.month, t.day, t.hour, t.minute};
}

// OrderOf puts the doubles in their order as int64s, and DoubleAt back.
int64_t OrderOf(double value) {
  const auto bits = std::bit_cast<int64_t>(value);
  return bits >= 0 ? bits : -(bits & INT64_MAX);
}
double DoubleAt(int64_t order) {
  return std::bit_cast<double>(order >= 0 ? order : (-order) | INT64_MIN);
}

// Whether some double star date gives `t` through `of`: the least star date
// whose time is not before it, found by halving the doubles, gives it.
bool SomeStarDateGives(const CivilTime& t, CivilTime (*of)(double)) {
  const TimeKey wanted = KeyOf(t, 0);
  int64_t low = OrderOf(-std::numeric_limits<double>::max());
  int64_t high = OrderOf(std::numeric_limits<double>::max());
  while (low < high) {
    const int64_t middle = std::midpoint(low, high);
    const double star = DoubleAt(middle);
    if (KeyOf(of(star), star) < wanted) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return of(DoubleAt(low)) == t;
}

CivilTime KalupsTime(double star) { return CivilTimeOf(star); }
CivilTime NormalizedOfStarDate(double star) { return Normalized(CivilTimeOf(star)); }

// A CivilTime made by a caller must be one to_civil_time gives (kalup's minute 60
// and day past a month's end only where some star date gives them), or
// one normalized gives of those.
bool CheckCivilTime(PyObject** fields) {
  CivilTime t{Status::Ok};
  int* parts[] = {&t.year, &t.month, &t.day, &t.hour, &t.minute};
  if (!IntFields(fields, 5, parts, "date and time")) return false;
  const CivilTime real = Normalized(t);
  const bool carried = real != t;
  if (SomeStarDateGives(t, carried ? KalupsTime : NormalizedOfStarDate)) return true;
  // Refused: in the library's words where the real time is no time at all.
  DateTime asked{Status::Ok, real.year, real.month, real.day, real.hour, real.minute};
  if (const Refusal r = Check(asked); r.status != Status::Ok) return Refused(r);
  return NotGiven("date and time");
}

// CheckNotes checks a reading's notes made by a caller: a tuple of the library's names in
// the library's order, as the reader gives them; the field is made the
// library's own tuple of them.
bool CheckNotes(PyObject** field, Notes& notes) {
  notes = 0;
  PyObject* names = *field;
  bool known = PyTuple_Check(names);
  for (Py_ssize_t i = 0; known && i < PyTuple_GET_SIZE(names); ++i) {
    PyObject* name = PyTuple_GET_ITEM(names, i);
    known = false;
    for (const Note note : AllNotes) {
      if (PyUnicode_Check(name) &&
          PyUnicode_CompareWithASCIIString(name, std::string(NoteName(note)).c_str()) == 0) {
        notes |= static_cast<Notes>(note);
        known = true;
      }
    }
  }
  py::tuple canonical = NotesOf(notes);
  if (!known || PyObject_RichCompareBool(names, canonical.ptr(), Py_EQ) != 1) {
    PyErr_Clear();
    PyErr_SetString(PyExc_ValueError,
                    "notes must be a tuple of the library's note names, in its order (NOTES)");
    return false;
  }
  Py_SETREF(*field, canonical.release().ptr());
  return true;
}

// A reading made by a caller is one the reader gives: the reader, given a
// text written from the record in the forms its notes name, reads back
// the record.
template <class... Values>
std::string Formatted(const char* format, Values... values) {
  char text[96];
  const int size = std::snprintf(text, sizeof text, format, values...);
  return {text, static_cast<size_t>(std::clamp(size, 0, static_cast<int>(sizeof text) - 1))};
}

bool CheckDateTimeReading(PyObject** fields) {
  DateTime t{Status::Ok};
  int* parts[] = {&t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second, &t.millisecond};
  if (!IntFields(fields, 7, parts, "date and time")) return false;
  if (const Refusal r = Check(t); r.status != Status::Ok) return Refused(r);
  Notes notes = 0;
  if (!CheckNotes(&fields[7], notes)) return false;
  PyObject* other = fields[8];
  if (other != Py_None &&
      !(PyDateTime_CheckExact(other) && PyDateTime_DATE_GET_TZINFO(other) == Py_None)) {
    PyErr_SetString(PyExc_TypeError, "other must be a naive datetime.datetime or None");
    return false;
  }
  if ((other != Py_None) != Has(notes, Note::Ambiguous)) {
    PyErr_SetString(PyExc_ValueError,
                    "other is the day-first reading, given with the note 'ambiguous' only");
    return false;
  }
  // The date in each form the reader knows, month first, day first, year
  // first and with the month's name; the year in two digits where it was
  // read so; the time unless it was assumed.
  const std::string year = Formatted(Has(notes, Note::TwoDigitYear) ? "%02d" : "%d",
                                     Has(notes, Note::TwoDigitYear) ? t.year % 100 : t.year);
  const std::string time =
      Has(notes, Note::TimeAssumed)
          ? std::string()
          : Formatted(" %d:%02d:%02d.%03d", t.hour, t.minute, t.second, t.millisecond);
  const std::string name(MonthName(MonthFromNumber(t.month)));
  for (const std::string& date : {Formatted("%d.%d.%s", t.month, t.day, year.c_str()),
                                  Formatted("%d.%d.%s", t.day, t.month, year.c_str()),
                                  Formatted("%s-%02d-%02d", year.c_str(), t.month, t.day),
                                  Formatted("%s %d, %s", name.c_str(), t.day, year.c_str())}) {
    const DateTimeReading r = ParseDateTime(date + time);
    if (r.time.status != Status::Ok || r.time != t || r.notes != notes) continue;
    if (other == Py_None) return true;
    const DateTime o{Status::Ok,
                     PyDateTime_GET_YEAR(other),
                     PyDateTime_GET_MONTH(other),
                     PyDateTime_GET_DAY(other),
                     PyDateTime_DATE_GET_HOUR(other),
                     PyDateTime_DATE_GET_MINUTE(other),
                     PyDateTime_DATE_GET_SECOND(other),
                     PyDateTime_DATE_GET_MICROSECOND(other) / 1000};
    if (r.other == o && PyDateTime_DATE_GET_MICROSECOND(other) % 1000 == 0) return true;
  }
  return NotGiven("date and time reading");
}

bool CheckTimeReading(PyObject** fields) {
  DateTime t{};
  int* parts[] = {&t.hour, &t.minute, &t.second, &t.millisecond};
  if (!IntFields(fields, 4, parts, "time of day")) return false;
  if (const Refusal r = Check(t); r.status != Status::Ok) return Refused(r);
  Notes notes = 0;
  if (!CheckNotes(&fields[4], notes)) return false;
  const std::string text =
      Has(notes, Note::TimeAssumed)
          ? std::string()
          : Formatted("%d:%02d:%02d.%03d", t.hour, t.minute, t.second, t.millisecond);
  const TimeReading r = ParseTime(text);
  const bool same = r.status == Status::Ok && r.hour == t.hour && r.minute == t.minute &&
                    r.second == t.second && r.millisecond == t.millisecond && r.notes == notes;
  return same || NotGiven("time reading");
}

PyObject* StarDateText(PyObject* self, void*) {
  char text[StarDateTextSize];
  const auto written = WriteStarDateText(text, text + sizeof text, StarDateFields(self));
  return PyUnicode_FromStringAndSize(text, written.ptr - text);
}

PyObject* Sentence(PyObject* self, void*) {
  char sentence[SentenceSize];
  const auto written = WriteSentence(sentence, sentence + sizeof sentence, CivilTimeFields(self));
  return PyUnicode_FromStringAndSize(sentence, written.ptr - sentence);
}

PyObject* DatetimeProperty(PyObject* self, void*) {
  DateTime t{Status::Ok};
  t.year = IntField(self, 0);
  t.month = IntField(self, 1);
  t.day = IntField(self, 2);
  t.hour = IntField(self, 3);
  t.minute = IntField(self, 4);
  t.second = IntField(self, 5);
  t.millisecond = IntField(self, 6);
  return DatetimeOf(t);
}

PyObject* TimeProperty(PyObject* self, void*) {
  return PyDateTimeAPI->Time_FromTime(
      IntField(self, 0), IntField(self, 1), IntField(self, 2),
      IntField(self, 3) * static_cast<int>(chr::microseconds{chr::milliseconds{1}}.count()),
      Py_None, PyDateTimeAPI->TimeType);
}

bool CheckStarDateReading(PyObject** fields) {
  StarDateValue v{Status::Ok, 0, PyFloat_AS_DOUBLE(fields[1]), PyFloat_AS_DOUBLE(fields[2])};
  int* year[] = {&v.year};
  if (!IntFields(fields, 1, year, "star date")) return false;
  Notes notes = 0;
  if (!CheckNotes(&fields[3], notes)) return false;
  if (ReaderGives(v, notes)) return true;
  if (const Refusal r = Check(DateTime{Status::Ok, v.year}); r.status != Status::Ok) {
    return Refused(r);
  }
  return NotGiven("star date reading");
}

PyTypeObject* MakeType(RecordKind& kind) {
  PyTypeObject* type = MakeRecordType(kind);
  if (type == nullptr) throw py::error_already_set();
  return type;
}

}  // namespace

PyObject* DatetimeOf(const DateTime& t) {
  return PyDateTimeAPI->DateTime_FromDateAndTime(
      t.year, t.month, t.day, t.hour, t.minute, t.second,
      t.millisecond * static_cast<int>(chr::microseconds{chr::milliseconds{1}}.count()), Py_None,
      PyDateTimeAPI->DateTimeType);
}

long MinYear = 0;
long MaxYear = 0;

void AddRecordTypes(py::module_& m) {
  PyDateTime_IMPORT;
  if (PyDateTimeAPI == nullptr) throw py::error_already_set();
  const py::module_ datetime = py::module_::import("datetime");
  MinYear = datetime.attr("MINYEAR").cast<long>();
  MaxYear = datetime.attr("MAXYEAR").cast<long>();
  static RecordKind starDate{
      "temvo_kalup.StarDate",
      "A star date: the calendar year, the year part (0 <= part < 1000, the thousandths of the\n"
      "year elapsed, unrounded) and the value (year - 2323) * 1000 + part. It is a number too:\n"
      "float() of it is its value, str() its text, and it compares with an int or a float as\n"
      "its value does. Made by hand, it must be one the library gives.\n\n"
      "    >>> to_star_date(1996, 4, 11, 13)\n"
      "    temvo_kalup.StarDate(year=1996, part=277.43624772313296, value=-326722.5637522769)\n"
      "    >>> star = to_star_date(1996, 4, 11, 13)\n"
      "    >>> star.text, str(star), f'{star:.2f}', star < -326722.5\n"
      "    ('-327,277.44', '-327,277.44', '-326722.56', True)",
      {{"year", "The calendar year, -32768..32767.", &PyLong_Type},
       {"part", "The thousandths of the year elapsed, unrounded: 0 <= part < 1000.", &PyFloat_Type},
       {"value", "The star date: (year - 2323) * 1000 + part.", &PyFloat_Type}},
      {{"text", StarDateText, nullptr,
        "The star date as temvo prints it: the years since 2323, a comma and the part with two\n"
        "decimals ('-327,277.44').",
        nullptr}},
      CheckStarDate,
      3,
      StarDateText};
  static RecordKind civilTime{
      "temvo_kalup.CivilTime",
      "A calendar date and clock time as kalup shows it: the minute rounded, and the hour not\n"
      "carried (0.57 is 4:60); normalized() makes a real clock time of it. Made by hand, it must\n"
      "be one some star date gives, or normalized of one.\n\n"
      "    >>> to_civil_time(41153.7).sentence\n"
      "    \"February 26, 2364, at 6:06 o'clock.\"",
      {{"year", "The calendar year.", &PyLong_Type},
       {"month", "The month, 1..12.", &PyLong_Type},
       {"day", "The day, 1..31, or one past the month's length on its last hour mark.",
        &PyLong_Type},
       {"hour", "The hour, 0..23.", &PyLong_Type},
       {"minute", "The minute, 0..60: rounded, with the hour not carried.", &PyLong_Type}},
      {{"sentence", Sentence, nullptr,
        "The sentence kalup writes: \"February 26, 2364, at 6:06 o'clock.\"", nullptr}},
      CheckCivilTime};
  static RecordKind dateTimeReading{
      "temvo_kalup.DateTimeReading",
      "A date and time read from a text by parse_date_time: what was read, the notes of what\n"
      "was assumed, and the other reading (day first) when the text was ambiguous.\n\n"
      "    >>> r = parse_date_time('03.07.1985')\n"
      "    >>> r.month, r.day, r.notes, r.other\n"
      "    (3, 7, ('ambiguous', 'time-assumed'), datetime.datetime(1985, 7, 3, 0, 0))",
      {{"year", "The calendar year.", &PyLong_Type},
       {"month", "The month, 1..12.", &PyLong_Type},
       {"day", "The day of the month.", &PyLong_Type},
       {"hour", "The hour, 0..23.", &PyLong_Type},
       {"minute", "The minute, 0..59.", &PyLong_Type},
       {"second", "The second, 0..59.", &PyLong_Type},
       {"millisecond", "The millisecond, 0..999.", &PyLong_Type},
       {"notes", "What the reading assumed or chose, as the library names it ('ambiguous').",
        &PyTuple_Type},
       {"other", "The day-first reading as a naive datetime when 'ambiguous' is noted, else None.",
        nullptr}},
      {{"datetime", DatetimeProperty, nullptr, "What was read, as a naive datetime.", nullptr}},
      CheckDateTimeReading};
  static RecordKind timeReading{
      "temvo_kalup.TimeReading",
      "A time of day read from a text by parse_time.\n\n"
      "    >>> parse_time('9:30 pm').time\n"
      "    datetime.time(21, 30)",
      {{"hour", "The hour, 0..23.", &PyLong_Type},
       {"minute", "The minute, 0..59.", &PyLong_Type},
       {"second", "The second, 0..59.", &PyLong_Type},
       {"millisecond", "The millisecond, 0..999.", &PyLong_Type},
       {"notes", "What the reading assumed ('time-assumed' for an empty text).", &PyTuple_Type}},
      {{"time", TimeProperty, nullptr, "What was read, as a datetime.time.", nullptr}},
      CheckTimeReading};
  static RecordKind starDateReading{
      "temvo_kalup.StarDateReading",
      "A star date read from a text by parse_star_date, with the notes of how it was read; a\n"
      "number, as a StarDate is.\n\n"
      "    >>> r = parse_star_date('Stardate \\u2212297 983.33.')\n"
      "    >>> r.text, r.notes\n"
      "    ('-297,983.33', ('temvo-form', 'digit-groups'))",
      {{"year", "The calendar year, -32768..32767.", &PyLong_Type},
       {"part", "The thousandths of the year elapsed: 0 <= part < 1000.", &PyFloat_Type},
       {"value", "The star date: (year - 2323) * 1000 + part.", &PyFloat_Type},
       {"notes", "How the text was read, as the library names it ('temvo-form').", &PyTuple_Type}},
      {{"text", StarDateText, nullptr, "The star date as temvo prints it ('-297,983.33').",
        nullptr}},
      CheckStarDateReading,
      3,
      StarDateText};
  StarDateType = MakeType(starDate);
  CivilTimeType = MakeType(civilTime);
  DateTimeReadingType = MakeType(dateTimeReading);
  TimeReadingType = MakeType(timeReading);
  StarDateReadingType = MakeType(starDateReading);
  m.add_object("StarDate", reinterpret_cast<PyObject*>(StarDateType));
  m.add_object("CivilTime", reinterpret_cast<PyObject*>(CivilTimeType));
  m.add_object("DateTimeReading", reinterpret_cast<PyObject*>(DateTimeReadingType));
  m.add_object("TimeReading", reinterpret_cast<PyObject*>(TimeReadingType));
  m.add_object("StarDateReading", reinterpret_cast<PyObject*>(StarDateReadingType));
}

}  // namespace stardate::python

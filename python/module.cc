// temvo_kalup._core is the star-date library for Python. This moves values
// in and out of Python's own types (int, float, str, datetime) and says
// when one is not of the type the library takes; every range, rule, text,
// name and status is the C++ library's. The records it returns (StarDate,
// CivilTime, the readings), each with its fields, docstring, properties
// and check, are record_types.cc's; records.cc makes a Python type of each.
//
// pybind11 makes the module, holds references (py::object) and carries
// exceptions; the calls and the values go through the C API. Each function
// is a METH_FASTCALL builtin bound by Bind, as Python's own builtins are:
// pybind11's m.def of the same function costs some 50 ns more a call,
// twice the call (star_date_of(datetime) 55 ns against 108, 65 against 220
// with utc=False by name; to_star_date 53 against 108, to_datetime(41153.7)
// 59 against 104, to_civil_time 86 against 130), refuses a wrong argument
// in lines that list its signatures instead of one that names the
// argument, and takes True for an int. A datetime is read through its
// fields by the datetime C API: pybind11's chrono caster takes a naive one
// in the machine's zone (mktime) and drops tzinfo. Measured with pybind11
// 2.10 and Python 3.11 on one core of a 15-core AMD EPYC virtual machine,
// timeit's best of 7 x 200,000 calls; to measure again, bind a function
// with m.def beside its builtin at the end of the module, as
// m.def("_pb_to_datetime", &ToDatetime, py::arg("star"), py::arg("tz") =
// py::none()), and time both on one core (python/bench.py gives the rates
// beside plain Python's).
#include <Python.h>
// The datetime C API comes after Python.h, as its header asks.
#include <datetime.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

#include "python/arrays.h"
#include "python/record_types.h"
#include "python/records.h"
#include "python/refusals.h"
#include "stardate/chrono.h"
#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/date_time.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"
#include <pybind11/pybind11.h>

namespace py = pybind11;

namespace stardate::python {

namespace {

namespace chr = std::chrono;

constexpr int64_t MicrosecondsPerDay = chr::microseconds{chr::days{1}}.count();

// Owned gives the reference a C API call returned, or throws the exception it
// set, so that pybind11 passes it on.
py::object Owned(PyObject* object) {
  // The reference is taken over without a new count, so pass a new reference here, not a borrowed
  // one. A null must come with a Python exception already set, since error_already_set fetches it.
  if (object == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(object);
}

// Being noreturn, it lets a branch that ends here leave variables unassigned and a function go on
// without a return, as ToDateTime does.
[[noreturn]] void WrongType(const std::string& what) { throw py::type_error(what); }

// The type's tp_name, used in messages alone. It is copied into a string, so the message does not
// depend on the type object.
std::string TypeName(py::handle value) { return Py_TYPE(value.ptr())->tp_name; }

// WholeArgument reads a whole-number argument for a field the library takes as an int. One
// beyond an int is out of every range the library has, so it is given as
// the int nearest it, which the library refuses by the field's own rule.
int WholeArgument(const char* function, const char* name, py::handle value) {
  // Python's bool is a subclass of int, so PyLong_Check accepts True. The second test keeps True
  // from passing as month 1.
  if (!PyLong_Check(value.ptr()) || PyBool_Check(value.ptr())) {
    WrongType(std::string(function) + "'s " + name + " must be an int, not " + TypeName(value));
  }
  // An int too big for a long long is reported through overflow and raises nothing, so it can go
  // on to the library's own range rules.
  int overflow = 0;
  const long long whole = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
  // -1 is both a proper value and the error mark, so the pending exception decides which it is.
  if (whole == -1 && PyErr_Occurred()) throw py::error_already_set();
  // An int may fit a long long and still not an int: 2147483648 is one past INT_MAX and must not
  // reach the cast below, which would change its value.
  if (overflow != 0 || whole > INT_MAX || whole < INT_MIN) {
    return overflow < 0 || whole < 0 ? INT_MIN : INT_MAX;
  }
  return static_cast<int>(whole);
}

// A star date is given as a number when it is a float, or an int taken as its float.
bool IsNumber(py::handle value) {
  // bool is left out for the same reason as in WholeArgument: to_date_time(True) is a type error
  // and not the star date 1.0.
  return PyFloat_Check(value.ptr()) || (PyLong_Check(value.ptr()) && !PyBool_Check(value.ptr()));
}

// NaN and the infinities are no star date, as a text that is no number is
// none: kalup's refusal of its argument, not a range's.
double NumberOf(py::handle value) {
  const double number = PyFloat_AsDouble(value.ptr());
  if (number == -1.0 && PyErr_Occurred()) throw py::error_already_set();
  if (!std::isfinite(number)) RaiseStatus(Status::NotAStarDate);
  return number;
}

// TextOf gives a text as the library reads it: its UTF-8.
std::string_view TextOf(py::handle text) {
  // The bytes belong to the str object, which caches its UTF-8, so the view holds only while that
  // str is alive. The callers pass their own argument, which outlives the call. A str with a lone
  // surrogate has no UTF-8 and raises here.
  Py_ssize_t size = 0;
  const char* bytes = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (bytes == nullptr) throw py::error_already_set();
  // The length is passed along, so a NUL character inside the text does not cut it short.
  return {bytes, static_cast<size_t>(size)};
}

// ---------------------------------------------------------------------------
// Results

py::object NewStarDate(PyTypeObject* type, const StarDateValue& v) {
  // NewRecord takes over the new references, and releases them if one of them came back null. The
  // order year, part, value is the one StarDateFields reads back.
  return Owned(NewRecord(
      type, {PyLong_FromLong(v.year), PyFloat_FromDouble(v.part), PyFloat_FromDouble(v.value)}));
}

// The status is not stored, so callers check it first. The order of the five numbers must stay
// that of CivilTimeFields and of the civilTime table in the module's init.
py::object NewCivilTime(const CivilTime& t) {
  return Owned(NewRecord(CivilTimeType,
                         {PyLong_FromLong(t.year), PyLong_FromLong(t.month), PyLong_FromLong(t.day),
                          PyLong_FromLong(t.hour), PyLong_FromLong(t.minute)}));
}

// ---------------------------------------------------------------------------
// Python's datetime

// pandas' NaT, a datetime whose fields read as the year 1: the only
// datetime not equal to itself.
bool IsNotATime(py::handle value) {
  const py::object unequal = Owned(PyObject_RichCompare(value.ptr(), value.ptr(), Py_NE));
  const int truth = PyObject_IsTrue(unequal.ptr());
  if (truth < 0) throw py::error_already_set();
  return truth == 1;
}

// CivilTimeOfPython gives the civil time a datetime or a date shows, to the microsecond: an aware
// one in its own zone, or in UTC when `utc` is asked (then it must be
// aware).
chr::local_time<chr::microseconds> CivilTimeOfPython(py::handle value, bool utc,
                                                     const char* function) {
  py::object time = py::reinterpret_borrow<py::object>(value);
  if (PyDateTime_Check(value.ptr()) && !PyDateTime_CheckExact(value.ptr()) && IsNotATime(value)) {
    RaiseStatusAt(Status::NotADate, 0, "NaT is not a time, and has no star date.");
  }
  if (PyDateTime_Check(value.ptr())) {
    if (utc) {
      PyObject* zone = PyDateTime_DATE_GET_TZINFO(value.ptr());
      if (zone == Py_None) {
        WrongType(std::string(function) +
                  " with utc=True takes an aware datetime: a naive one is already civil time");
      }
      time = Owned(PyObject_CallMethod(value.ptr(), "astimezone", "O", PyDateTime_TimeZone_UTC));
    }
  } else if (PyDate_Check(value.ptr())) {
    if (utc)
      WrongType(std::string(function) + " with utc=True takes an aware datetime, not a date");
  } else {
    WrongType(std::string(function) + " takes a datetime.datetime or a datetime.date, not " +
              TypeName(value));
  }
  PyObject* t = time.ptr();
  const chr::year_month_day date{chr::year{PyDateTime_GET_YEAR(t)},
                                 chr::month{static_cast<unsigned>(PyDateTime_GET_MONTH(t))},
                                 chr::day{static_cast<unsigned>(PyDateTime_GET_DAY(t))}};
  chr::local_time<chr::microseconds> civil{chr::local_days{date}};
  if (PyDateTime_Check(t)) {
    civil += chr::hours{PyDateTime_DATE_GET_HOUR(t)} + chr::minutes{PyDateTime_DATE_GET_MINUTE(t)} +
             chr::seconds{PyDateTime_DATE_GET_SECOND(t)} +
             chr::microseconds{PyDateTime_DATE_GET_MICROSECOND(t)};
  }
  return civil;
}

// DatetimeOfTick gives the naive (or, with a zone, aware) datetime `tick` microseconds into
// `year`, where the tick may be the year's length: the next year's first
// instant.
py::object DatetimeOfTick(int64_t year, int64_t tick, py::handle zone) {
  // Splits the tick into whole days and the rest. For 41153.7 the tick is 4,860,362,880,000: day
  // 56, with 21,962,880,000 left, which is 6:06:02.88.
  const int64_t day = tick / MicrosecondsPerDay;
  const int64_t ofDay = tick - day * MicrosecondsPerDay;
  // std::chrono's calendar holds the years of every star date a datetime
  // can show; beyond them the year alone is told.
  int64_t shownYear = year;
  chr::year_month_day date{};
  // The given year is tested before it goes into chr::year, whose range is small. A year outside
  // datetime's skips the calendar and goes straight to the error below with its own number.
  if (year >= MinYear && year <= MaxYear) {
    // Counting days from January 1 lets the calendar handle month lengths and leap years: 56 days
    // into 2364 is February 26. A tick of the full year, 366 days in 1996, lands on January 1,
    // 1997, with a clock of 0:00.
    date = chr::year_month_day{
        chr::local_days{chr::year{static_cast<int>(year)} / chr::January / 1} + chr::days{day}};
    shownYear = static_cast<int>(date.year());
  }
  // Tested on the shown year, since rounding up can move it: the end of 9999 comes out as year
  // 10000 and is refused. Past this point date has been set, as a skipped conversion ends here.
  if (shownYear < MinYear || shownYear > MaxYear) {
    PyErr_Format(PyExc_OverflowError,
                 "the star date is in the year %lld, and a datetime holds the years %ld to %ld",
                 static_cast<long long>(shownYear), MinYear, MaxYear);
    throw py::error_already_set();
  }
  // hh_mm_ss breaks the rest of the day into clock fields. The rest is under one day, so the hour
  // is at most 23 and the subseconds are at most 999,999 microseconds.
  const chr::hh_mm_ss<chr::microseconds> clock{chr::microseconds{ofDay}};
  return Owned(PyDateTimeAPI->DateTime_FromDateAndTime(
      static_cast<int>(shownYear), static_cast<int>(static_cast<unsigned>(date.month())),
      static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(clock.hours().count()),
      static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()),
      static_cast<int>(clock.subseconds().count()), zone.ptr(), PyDateTimeAPI->DateTimeType));
}

// ---------------------------------------------------------------------------
// The functions

py::object ToStarDate(py::handle year, py::handle month, py::handle day, py::handle hour) {
  // The Python name of the function, as the type errors of WholeArgument print it.
  constexpr const char* name = "to_star_date";
  const StarDateValue v =
      StarDateOf(WholeArgument(name, "year", year), WholeArgument(name, "month", month),
                 WholeArgument(name, "day", day), WholeArgument(name, "hour", hour));
  // The status is tested before the record is built, so a refused conversion never becomes a
  // StarDate.
  if (v.status != Status::Ok) RaiseStatus(v.status);
  return NewStarDate(StarDateType, v);
}

// kalup's fields of a star date; `function` is the name called, for a
// wrong type.
py::object CivilTimeOfStar(const char* function, py::handle star) {
  CivilTime t;
  if (PyUnicode_Check(star.ptr())) {
    t = CivilTimeOf(TextOf(star));
  } else if (IsNumber(star)) {
    t = CivilTimeOf(NumberOf(star));
  } else {
    WrongType(std::string(function) + " takes a float or a str, not " + TypeName(star));
  }
  if (t.status != Status::Ok) RaiseStatus(t.status);
  return NewCivilTime(t);
}

py::object ToCivilTime(py::handle star) { return CivilTimeOfStar("to_civil_time", star); }
py::object ToDateTime(py::handle star) { return CivilTimeOfStar("to_date_time", star); }

py::object NormalizedOf(py::handle time) {
  if (Py_TYPE(time.ptr()) != CivilTimeType) {
    WrongType("normalized takes a CivilTime (to_civil_time's), not " + TypeName(time));
  }
  return NewCivilTime(Normalized(CivilTimeFields(time.ptr())));
}

py::object StarDateOfPython(py::handle time, bool utc) {
  // The civil time goes in as a chrono local_time in microseconds, so this is another overload of
  // StarDateOf than the one ToStarDate calls.
  const StarDateValue v = StarDateOf(CivilTimeOfPython(time, utc, "star_date_of"));
  if (v.status != Status::Ok) RaiseStatus(v.status);
  return NewStarDate(StarDateType, v);
}

py::object ToDatetime(py::handle star, py::handle zone) {
  // A wrong tz is refused before the star date is looked at. None passes and gives a naive
  // datetime.
  if (!zone.is_none() && !PyTZInfo_Check(zone.ptr())) {
    WrongType("to_datetime's tz must be a datetime.tzinfo (a zoneinfo.ZoneInfo), not " +
              TypeName(zone));
  }
  TickOfYear at{};
  PyTypeObject* type = Py_TYPE(star.ptr());
  // Both types start with year and part, so the same two slots serve. The stored value is not
  // used, as it is the coarser of the two numbers.
  if (type == StarDateType || type == StarDateReadingType) {
    // The year and part, which hold the microsecond in every year.
    at = TickOfYearOf(
        YearAndPart{IntField(star.ptr(), 0), PyFloat_AS_DOUBLE(FieldOf(star.ptr(), 1))},
        MicrosecondsPerHour);
  } else if (IsNumber(star)) {
    // A lone float is coarser far from 2323. Near -326722.56 neighbouring doubles are 2^-34 apart,
    // about 1.8 microseconds in a leap year, while near a part of 277.4 they are 2^-44 apart,
    // about 0.002 microseconds.
    at = TickOfYearOf(NumberOf(star), MicrosecondsPerHour);
    // A float can name a year far beyond the library's, so the range is tested here. A record
    // needs no such test, its year having been accepted when it was made.
    if (!InYearRange(at.year)) RaiseStatus(Status::OutOfRange);
  } else {
    WrongType("to_datetime takes a StarDate or a float, not " + TypeName(star));
  }
  return DatetimeOfTick(at.year, at.tick, zone);
}

// ReaderText gives a reader's text: a str, and nothing else.
std::string_view ReaderText(const char* function, py::handle text) {
  // The test must come before TextOf, which needs a str. Bytes and numbers are refused, with the
  // reader's Python name in the message.
  if (!PyUnicode_Check(text.ptr()))
    WrongType(std::string(function) + " takes a str, not " + TypeName(text));
  return TextOf(text);
}

py::object ParseDateTimeOf(py::handle text) {
  const std::string_view bytes = ReaderText("parse_date_time", text);
  const DateTimeReading r = ParseDateTime(bytes);
  if (r.time.status != Status::Ok) RaiseRefusal(r.refusal, bytes);
  const DateTime& t = r.time;
  py::object other = Has(r.notes, Note::Ambiguous) ? Owned(DatetimeOf(r.other)) : py::none();
  return Owned(NewRecord(
      DateTimeReadingType,
      {PyLong_FromLong(t.year), PyLong_FromLong(t.month), PyLong_FromLong(t.day),
       PyLong_FromLong(t.hour), PyLong_FromLong(t.minute), PyLong_FromLong(t.second),
       PyLong_FromLong(t.millisecond), NotesOf(r.notes).release().ptr(), other.release().ptr()}));
}

// Follows the same path as ParseDateTimeOf: read, refuse with the text at hand, then build the
// record. There is no second reading to carry.
py::object ParseTimeOf(py::handle text) {
  const std::string_view bytes = ReaderText("parse_time", text);
  const TimeReading r = ParseTime(bytes);
  if (r.status != Status::Ok) RaiseRefusal(r.refusal, bytes);
  return Owned(
      NewRecord(TimeReadingType,
                {PyLong_FromLong(r.hour), PyLong_FromLong(r.minute), PyLong_FromLong(r.second),
                 PyLong_FromLong(r.millisecond), NotesOf(r.notes).release().ptr()}));
}

// The first three fields have StarDate's layout, which is what lets ToDatetime and StarDateText
// take this record too. The notes come after them.
py::object ParseStarDateOf(py::handle text) {
  const std::string_view bytes = ReaderText("parse_star_date", text);
  const StarDateReading r = ParseStarDate(bytes);
  if (r.star.status != Status::Ok) RaiseRefusal(r.refusal, bytes);
  const StarDateValue& v = r.star;
  return Owned(NewRecord(StarDateReadingType,
                         {PyLong_FromLong(v.year), PyFloat_FromDouble(v.part),
                          PyFloat_FromDouble(v.value), NotesOf(r.notes).release().ptr()}));
}

// ---------------------------------------------------------------------------
// The calls from Python

// Bind binds the arguments of a call to the function's parameters as Python
// binds them: the first `positional` by place or by name, the rest by name
// only, the first `required` needed; `bound` gets each (nullptr where none
// was given). A misuse is one TypeError of one line, in Python's words.
template <size_t N>
bool Bind(const char* function, const char* const (&names)[N], size_t positional, size_t required,
          PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames, PyObject* (&bound)[N]) {
  const auto given = static_cast<size_t>(nargs);
  if (given > positional) {
    PyErr_Format(PyExc_TypeError, "%s() takes %s%zu positional argument%s but %zd %s given",
                 function, required < positional ? "at most " : "", positional,
                 positional == 1 ? "" : "s", nargs, nargs == 1 ? "was" : "were");
    return false;
  }
  for (size_t i = 0; i < N; ++i) bound[i] = i < given ? args[i] : nullptr;
  const Py_ssize_t named = kwnames == nullptr ? 0 : PyTuple_GET_SIZE(kwnames);
  for (Py_ssize_t k = 0; k < named; ++k) {
    PyObject* key = PyTuple_GET_ITEM(kwnames, k);
    size_t i = 0;
    while (i < N && PyUnicode_CompareWithASCIIString(key, names[i]) != 0) ++i;
    if (i == N) {
      PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%U'", function, key);
      return false;
    }
    if (bound[i] != nullptr) {
      PyErr_Format(PyExc_TypeError, "%s() got multiple values for argument '%U'", function, key);
      return false;
    }
    bound[i] = args[nargs + k];
  }
  for (size_t i = 0; i < required && i < N; ++i) {
    if (bound[i] == nullptr) {
      PyErr_Format(PyExc_TypeError, "%s() missing required argument '%s'", function, names[i]);
      return false;
    }
  }
  return true;
}

// Guarded gives the result of `call`, or nullptr with its exception set.
template <class Call>
PyObject* Guarded(Call call) {
  try {
    return call().release().ptr();
  } catch (py::error_already_set& e) {
    e.restore();
  } catch (py::builtin_exception& e) {
    e.set_error();
  } catch (const std::exception& e) {
    PyErr_SetString(PyExc_RuntimeError, e.what());
  }
  return nullptr;
}

// Calls a function of one argument, by position or by name.
template <py::object (*Of)(py::handle)>
PyObject* OneArgumentCall(const char* function, const char* name, PyObject* const* args,
                          Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* a[1];
  const char* const names[1] = {name};
  if (!Bind(function, names, 1, 1, args, nargs, kwnames, a)) return nullptr;
  return Guarded([&] { return Of(a[0]); });
}

PyObject* ToStarDateCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* a[4];
  if (!Bind("to_star_date", {"year", "month", "day", "hour"}, 4, 4, args, nargs, kwnames, a)) {
    return nullptr;
  }
  return Guarded([&] { return ToStarDate(a[0], a[1], a[2], a[3]); });
}

PyObject* ToCivilTimeCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return OneArgumentCall<ToCivilTime>("to_civil_time", "star", args, nargs, kwnames);
}

constexpr const char* DateTimeDeprecated =
    "to_date_time is deprecated and goes in the next release: call to_civil_time, its new name";

// to_civil_time's old name, kept one release: too like to_datetime, which
// gives a datetime. It warns at the caller's line (a builtin has no frame
// of its own: level 1 is the caller's), then does as it always did.
PyObject* ToDateTimeCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  if (PyErr_WarnEx(PyExc_DeprecationWarning, DateTimeDeprecated, 1) != 0) return nullptr;
  return OneArgumentCall<ToDateTime>("to_date_time", "star", args, nargs, kwnames);
}

PyObject* NormalizedCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return OneArgumentCall<NormalizedOf>("normalized", "time", args, nargs, kwnames);
}

PyObject* StarDateOfCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* a[2];
  if (!Bind("star_date_of", {"time", "utc"}, 1, 1, args, nargs, kwnames, a)) return nullptr;
  if (a[1] != nullptr && !PyBool_Check(a[1])) {
    PyErr_Format(PyExc_TypeError, "star_date_of's utc must be a bool, not %s",
                 Py_TYPE(a[1])->tp_name);
    return nullptr;
  }
  return Guarded([&] { return StarDateOfPython(a[0], a[1] == Py_True); });
}

PyObject* ToDatetimeCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  PyObject* a[2];
  if (!Bind("to_datetime", {"star", "tz"}, 2, 1, args, nargs, kwnames, a)) return nullptr;
  return Guarded([&] { return ToDatetime(a[0], a[1] == nullptr ? Py_None : a[1]); });
}

PyObject* ParseDateTimeCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return OneArgumentCall<ParseDateTimeOf>("parse_date_time", "text", args, nargs, kwnames);
}

PyObject* ParseTimeCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return OneArgumentCall<ParseTimeOf>("parse_time", "text", args, nargs, kwnames);
}

PyObject* ParseStarDateCall(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return OneArgumentCall<ParseStarDateOf>("parse_star_date", "text", args, nargs, kwnames);
}

}  // namespace

}  // namespace stardate::python

PYBIND11_MODULE(_core, m) {
  using namespace stardate::python;
  PyDateTime_IMPORT;
  if (PyDateTimeAPI == nullptr) throw py::error_already_set();
  // Each docstring opens with its own signature, in Python's types.
  py::options options;
  options.disable_function_signatures();
  m.doc() = "The star-date library in C++, for the package temvo_kalup; import temvo_kalup.";
  // __version__ is the project's version, from its one home (CMakeLists.txt's project()).
  m.attr("__version__") = STARDATE_VERSION;
  AddRecordTypes(m);

  // The functions take their arguments as Python's own builtins do.
  static PyMethodDef functions[] = {
      {"to_star_date", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(ToStarDateCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "to_star_date(year, month, day, hour) -> StarDate\n\n"
       "The star date of `hour` o'clock on `day` `month` `year`, as temvo converts it: month\n"
       "1..12, day 1..31, hour 0..23 and year -32768..32767, checked in that order, each refusal\n"
       "a StarDateError with temvo's status and message. A day past the month's end counts on\n"
       "into the next month, as temvo counts it (for a strict date, see star_date_of).\n\n"
       "    >>> to_star_date(1996, 4, 11, 13).text\n"
       "    '-327,277.44'"},
      {"to_civil_time",
       reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(ToCivilTimeCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "to_civil_time(star) -> CivilTime\n\n"
       "The date and time of a star date, a float or a str as kalup reads its argument, as\n"
       "kalup shows it: the minute rounded, the hour not carried (see normalized). A text kalup\n"
       "does not read, and a star date outside the years -32768..32767, raise StarDateError.\n"
       "For a real datetime, see to_datetime.\n\n"
       "    >>> to_civil_time('41153.7').sentence\n"
       "    \"February 26, 2364, at 6:06 o'clock.\""},
      {"to_date_time", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(ToDateTimeCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "to_date_time(star) -> CivilTime\n\n"
       "Deprecated: to_civil_time's old name, which goes in the next release. It gives what\n"
       "to_civil_time gives, after a DeprecationWarning.\n\n"
       "    >>> import warnings\n"
       "    >>> with warnings.catch_warnings(record=True) as caught:\n"
       "    ...     warnings.simplefilter('always')\n"
       "    ...     to_date_time('41153.7') == to_civil_time('41153.7')\n"
       "    True\n"
       "    >>> print(caught[0].message)\n"
       "    to_date_time is deprecated and goes in the next release: call to_civil_time, its new\n"
       "    name"},
      {"normalized", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(NormalizedCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "normalized(time) -> CivilTime\n\n"
       "kalup's date and time as a real clock time: minute 60 carried into the next hour, and a\n"
       "day past its month's end into the next month (and year).\n\n"
       "    >>> normalized(to_civil_time(0.57)).sentence\n"
       "    \"January 1, 2323, at 5:00 o'clock.\""},
      {"star_date_of", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(StarDateOfCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "star_date_of(time, *, utc=False) -> StarDate\n\n"
       "The exact star date of a datetime.datetime or a datetime.date (its midnight): the\n"
       "hours into the year with the minutes, seconds and microseconds as their share of an\n"
       "hour, times 1000 / the year's hours. A naive datetime is civil time; an aware one is\n"
       "taken in its own zone (its wall clock), or in UTC with utc=True.\n\n"
       "    >>> import datetime\n"
       "    >>> star_date_of(datetime.datetime(1996, 4, 11, 13)).text\n"
       "    '-327,277.44'\n"
       "    >>> star_date_of(datetime.date(2323, 1, 1)).value\n"
       "    0.0"},
      {"to_datetime", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(ToDatetimeCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "to_datetime(star, tz=None) -> datetime.datetime\n\n"
       "The civil time of a star date to the nearest microsecond (an exact half to the later),\n"
       "as a naive datetime, or with tz the aware datetime of that wall time in that zone\n"
       "(fold 0). `star` is a float, or a StarDate (or StarDateReading), whose year and part\n"
       "keep the microsecond in every year where a float far from 2323 cannot: round trips\n"
       "to_datetime(star_date_of(t)) == t are exact. A star date outside the years\n"
       "-32768..32767 raises StarDateError; one outside datetime's years 1..9999 OverflowError.\n\n"
       "    >>> to_datetime(41153.7)\n"
       "    datetime.datetime(2364, 2, 26, 6, 6, 2, 880000)"},
      {"parse_date_time",
       reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(ParseDateTimeCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "parse_date_time(text) -> DateTimeReading\n\n"
       "A date, with an optional time of day, as people write it: temvo's month-day-year\n"
       "('7-14-1985'), day first where the first number can only be a day ('14.07.1985'),\n"
       "year first ('1985-07-14T21:30'), English month names ('July 14, 1985 9:30 pm'), a\n"
       "weekday checked against the date. The notes say what was assumed; a text that is no\n"
       "real date raises StarDateError, with the field and the index where it stopped.\n\n"
       "    >>> parse_date_time('July 14, 1985 9:30 pm').datetime\n"
       "    datetime.datetime(1985, 7, 14, 21, 30)"},
      {"parse_time", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(ParseTimeCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "parse_time(text) -> TimeReading\n\n"
       "A time of day as people write it: '13', '13:30:15.250', '9 pm', '12 am', 'noon'.\n\n"
       "    >>> parse_time('9:30 pm').hour\n"
       "    21"},
      {"parse_star_date",
       reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(ParseStarDateCall)),
       METH_FASTCALL | METH_KEYWORDS,
       "parse_star_date(text) -> StarDateReading\n\n"
       "A star date as kalup reads it ('41153.7'), as temvo prints it ('-327,277.44') or as\n"
       "people paste it ('Captain's log, stardate 41153.7.', a minus sign, '41153,7',\n"
       "'-297 983.33'), with notes of how it was read.\n\n"
       "    >>> parse_star_date('41153,7').value\n"
       "    41153.7"},
      {nullptr, nullptr, 0, nullptr}};
  if (PyModule_AddFunctions(m.ptr(), functions) != 0) throw py::error_already_set();
  AddRefusals(m);
  AddArrays(m);
}

// The record types the package hands out: StarDate, CivilTime,
// DateTimeReading, TimeReading and StarDateReading. Each is a RecordKind
// (records.h makes the type of it): its fields, its docstring, its
// properties (a StarDate's text, a CivilTime's sentence, a reading's
// datetime or time) and the check that a record made by a caller is one
// the library gives.
#ifndef PYTHON_RECORD_TYPES_H_
#define PYTHON_RECORD_TYPES_H_

#include <Python.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

#include "python/records.h"
#include "stardate/stardate.h"
#include <pybind11/pybind11.h>

namespace stardate::python {

// The types, set by AddRecordTypes, and the years a datetime holds
// (datetime.MINYEAR and MAXYEAR), which it reads at import.
extern long MinYear;
extern long MaxYear;
extern PyTypeObject* StarDateType;
extern PyTypeObject* CivilTimeType;
extern PyTypeObject* DateTimeReadingType;
extern PyTypeObject* TimeReadingType;
extern PyTypeObject* StarDateReadingType;

// Makes the five types and adds them to `m` by their names. A StarDate
// outside the years a datetime holds, MinYear to MaxYear, is one of a
// whole hour.
void AddRecordTypes(pybind11::module_& m);

// The microseconds of an hour: the ticks a star date's time is counted in.
inline constexpr int64_t MicrosecondsPerHour =
    std::chrono::microseconds{std::chrono::hours{1}}.count();

// The int field at `index` of a record of these types.
inline int IntField(PyObject* record, std::size_t index) {
  return static_cast<int>(PyLong_AsLong(FieldOf(record, index)));
}

// The fields of a StarDate (or StarDateReading) and of a CivilTime as the
// library's values.
inline StarDateValue StarDateFields(PyObject* record) {
  return {Status::Ok, IntField(record, 0), PyFloat_AS_DOUBLE(FieldOf(record, 1)),
          PyFloat_AS_DOUBLE(FieldOf(record, 2))};
}

inline CivilTime CivilTimeFields(PyObject* record) {
  return {Status::Ok,          IntField(record, 0), IntField(record, 1),
          IntField(record, 2), IntField(record, 3), IntField(record, 4)};
}

// The naive datetime of `t` to the millisecond (a new reference), or
// nullptr with an exception set: a DateTimeReading's datetime and other.
PyObject* DatetimeOf(const DateTime& t);

}  // namespace stardate::python

#endif  // PYTHON_RECORD_TYPES_H_

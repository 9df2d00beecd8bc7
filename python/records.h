// Makes the package's results Python types of their own: immutable records
// with named fields, made in C so that a conversion costs one allocation.
// Each record type has read-only fields (and so no __dict__: __slots__
// names them), __match_args__ in the same order, a __repr__ that evaluates
// back (temvo_kalup.StarDate(year=1996, part=..., value=...)), equality,
// ordering and hashing by its fields in order (a record that is a number
// also as that number, below), and pickling; a field made from the others
// (a StarDate's text) is a property that asks the library. A record made by
// a caller is held to its kind's check; no record is tracked by the cyclic
// garbage collector. The package's own kinds are in record_types.cc.
#ifndef PYTHON_RECORDS_H_
#define PYTHON_RECORDS_H_

#include <Python.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace stardate::python {

// What a record type is made of. `check` is given the fields of a record
// made by a caller (StarDate(...)) in order, each already of its field's
// own Python type (a subclass's value made the type's), and says whether
// they are a record the library gives: returning false with an exception
// set refuses them. It may put the library's own object in place of an
// equal field (the one tuple of a set of notes), releasing the field's.
// A record is not tracked by the cyclic garbage collector, so its fields
// hold only values that refer to nothing: a field of any type (nullptr)
// is `check`'s to hold to that.
struct RecordField {
  const char* name;
  const char* doc;
  PyTypeObject* type;  // nullptr: any object (it is `check`'s to judge)
};
struct RecordKind {
  const char* name;  // "temvo_kalup.StarDate"
  const char* doc;
  std::vector<RecordField> fields;
  std::vector<PyGetSetDef> properties;  // without the terminating entry
  bool (*check)(PyObject** fields) = nullptr;
  // `number` says whether a record is a number (a star date): 1 + the index of the float
  // field that is its value, or 0. Such a record is float() of that field,
  // equal to a number (int or float) and ordered with it as that field is,
  // and hashed as it; str() and format(record, "") are `text`, and any
  // other format string formats the value (format(star, ".2f")).
  std::size_t number = 0;
  getter text = nullptr;
};

// MakeRecordType makes a new record type, or gives nullptr with an exception set. The kind must
// outlive the type (record_types.cc keeps its kinds in statics).
PyTypeObject* MakeRecordType(RecordKind& kind);

// NewRecord makes a new record of `type` holding `fields` (new references, all stolen,
// none null), or gives nullptr with an exception set when one is null: a
// failed PyLong_FromLong in the list fails the record.
PyObject* NewRecord(PyTypeObject* type, std::initializer_list<PyObject*> fields);

// FieldOf gives the field at `index` of a record of a type made here (a borrowed
// reference).
PyObject* FieldOf(PyObject* record, std::size_t index);

}  // namespace stardate::python

#endif  // PYTHON_RECORDS_H_

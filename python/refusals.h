// Raises the package's refusals and names its notes: StarDateError with the
// library's status, code, field, index and message, and a reading's notes
// as the library names them.
#ifndef PYTHON_REFUSALS_H_
#define PYTHON_REFUSALS_H_

#include <Python.h>

#include <cstddef>
#include <string_view>

#include "stardate/stardate.h"
#include <pybind11/pybind11.h>

namespace stardate::python {

// Raises StarDateError for a conversion refused with `status`: the
// message is StatusMessage's, the field the status's own, the index 0.
[[noreturn]] void RaiseStatus(Status status);

// Does the same for the element at `index` of an array: its index is the
// element's.
[[noreturn]] void RaiseStatusAt(Status status, std::size_t index);

// Does the same with the module's own message, for what only Python has (NaT,
// pandas' years): the status, code and field stay the library's.
[[noreturn]] void RaiseStatusAt(Status status, std::size_t index, std::string_view message);

// Raises StarDateError for a refusal of the readers or of a real time,
// with its field, its message, and its index as an index of the str whose
// UTF-8 is `text` (a code point's, not a byte's).
[[noreturn]] void RaiseRefusal(const Refusal& refusal, std::string_view text);

// NotesOf gives the names of the notes among `notes`, in the library's order, as one
// tuple made once for each set of them.
pybind11::tuple NotesOf(Notes notes);

// Whether every item of the tuple `names` is a note's name.
bool AreNoteNames(PyObject* names);

// status_code, status_field, note_message and NOTES.
void AddRefusals(pybind11::module_& m);

}  // namespace stardate::python

#endif  // PYTHON_REFUSALS_H_

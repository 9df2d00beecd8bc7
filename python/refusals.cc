/*
 * Turns the library's statuses and refusals into a thrown StarDateError, and its notes into Python
 * strings and tuples. The public raising functions settle a message, a field name and an index,
 * then hand over to Raise, which sets the Python error and throws it as py::error_already_set.
 * Note tuples and the exception class are kept in function statics once made, so callers need the
 * GIL.
 */
#include "python/refusals.h"

#include <Python.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "python/status_codes.h"
#include "stardate/stardate.h"
#include <pybind11/pybind11.h>

namespace py = pybind11;

namespace stardate::python {

namespace {

// FieldCount counts the fields, from the first (None, "") to the last the library names.
constexpr auto FieldCount = static_cast<std::size_t>(Field::StarDate) + 1;

// An unknown status gives an empty view: status_code turns that into None, and FieldOfStatus falls
// back to the star date's field.
std::string_view CodeOf(int status) {
  for (const StatusCode& code : StatusCodes) {
    if (code.status == status) return code.name;
  }
  return {};
}

// FieldOfStatus gives the field a status is about, as the npm package names it: the field
// whose name the code holds, the longest (NotAStarDate's is "starDate",
// not "date"); the star date's for a code that holds none (kalup's
// OutOfRange).
std::string_view FieldOfStatus(int status) {
  const std::string_view code = CodeOf(status);
  std::string_view found = FieldName(Field::StarDate);
  std::size_t longest = 0;
  // Starts at 1 because field 0 is named "" and has no first letter to capitalize.
  for (std::size_t i = 1; i < FieldCount; ++i) {
    const std::string_view name = FieldName(static_cast<Field>(i));
    std::string capitalized(name);
    // Relies on names beginning with a lowercase ASCII letter: "month" becomes "Month", which is
    // found in "BadMonth".
    capitalized[0] = static_cast<char>(capitalized[0] - 'a' + 'A');
    if (code.find(capitalized) != std::string_view::npos && name.size() > longest) {
      found = name;
      longest = name.size();
    }
  }
  return found;
}

py::str Str(std::string_view text) {
  return py::reinterpret_steal<py::str>(
      PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size())));
}

// StarDateError, from the package's own module (temvo_kalup._errors), which
// imports this one: found when it is first raised.
[[noreturn]] void Raise(int status, std::string_view message, std::string_view field,
                        std::size_t index) {
  // Keeps its reference for the life of the process. A failed import throws before the assignment,
  // so the next call tries again.
  static PyObject* errorType = nullptr;
  if (errorType == nullptr) {
    errorType = py::module_::import("temvo_kalup._errors")
                    .attr("StarDateError")
                    .cast<py::object>()
                    .release()
                    .ptr();
  }
  // The two Str temporaries live until the call returns, so their bare pointers stay valid
  // throughout it.
  PyObject* error = PyObject_CallFunction(errorType, "iOOn", status, Str(message).ptr(),
                                          Str(field).ptr(), static_cast<Py_ssize_t>(index));
  if (error == nullptr) throw py::error_already_set();
  PyErr_SetObject(errorType, error);
  // PyErr_SetObject took a reference of its own, so this one is dropped. The error must be set
  // before the throw, because error_already_set picks it up when constructed.
  Py_DECREF(error);
  throw py::error_already_set();
}

// One slot for each subset of the notes: n notes need 2^n slots.
constexpr std::size_t NoteSets = std::size_t{1} << std::size(AllNotes);

}  // namespace

void RaiseStatus(Status status) {
  const auto number = static_cast<int>(status);
  Raise(number, StatusMessage(status), FieldOfStatus(number), 0);
}

void RaiseStatusAt(Status status, std::size_t index) {
  const auto number = static_cast<int>(status);
  Raise(number, StatusMessage(status), FieldOfStatus(number), index);
}

void RaiseStatusAt(Status status, std::size_t index, std::string_view message) {
  const auto number = static_cast<int>(status);
  Raise(number, message, FieldOfStatus(number), index);
}

void RaiseRefusal(const Refusal& refusal, std::string_view text) {
  // The code points before the byte: every byte that does not continue one.
  std::size_t index = 0;
  // With "é5" (bytes C3 A9 35) and a byte index of 2, only C3 counts, so the index becomes 1. An
  // index past the end stops at the text's length.
  for (std::size_t i = 0; i < refusal.index && i < text.size(); ++i) {
    index += (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U ? 1U : 0U;
  }
  Raise(static_cast<int>(refusal.status), refusal.message(), FieldName(refusal.field), index);
}

py::tuple NotesOf(Notes notes) {
  static std::array<PyObject*, NoteSets> made{};
  const std::size_t set = notes % NoteSets;
  // A slot is filled only once its tuple is complete, so an exception on the way leaves it null
  // for the next call.
  if (made[set] == nullptr) {
    py::list names;
    for (const Note note : AllNotes) {
      if (Has(notes, note)) names.append(Str(NoteName(note)));
    }
    made[set] = py::tuple(names).release().ptr();
  }
  // The table keeps its own reference and the caller gets another to the same tuple.
  return py::reinterpret_borrow<py::tuple>(made[set]);
}

// The item macros check nothing, so `names` must already be a tuple. An empty one passes, and
// neither order nor repeats are looked at.
bool AreNoteNames(PyObject* names) {
  for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(names); ++i) {
    PyObject* name = PyTuple_GET_ITEM(names, i);
    if (!PyUnicode_Check(name)) return false;
    bool known = false;
    for (const Note note : AllNotes) {
      const std::string_view n = NoteName(note);
      known = known || PyUnicode_CompareWithASCIIString(name, std::string(n).c_str()) == 0;
    }
    if (!known) return false;
  }
  return true;
}

void AddRefusals(py::module_& m) {
  m.def(
      "status_code",
      [](int status) -> py::object {
        const std::string_view code = CodeOf(status);
        // Both arms are made py::object because a conditional expression needs one common type.
        return code.empty() ? py::object(py::none()) : py::object(Str(code));
      },
      py::arg("status"),
      "The name of the library's Status numbered `status` ('BadMonth'), or None.");
  m.def(
      "status_field", [](int status) { return Str(FieldOfStatus(status)); }, py::arg("status"),
      "The field a refusal with `status` is about when the library names none ('month').");
  // Filled in one loop, so NOTES and the keys of NOTE_MESSAGES run in the same order.
  py::list names;
  py::dict messages;
  for (const Note note : AllNotes) {
    names.append(Str(NoteName(note)));
    messages[Str(NoteName(note))] = Str(NoteMessage(note));
  }
  m.attr("NOTES") = py::tuple(names);
  m.attr("NOTE_MESSAGES") = messages;
}

}  // namespace stardate::python

// Makes the record types with the C API (PyType_FromSpec), not as
// pybind11's py::class_: a record is the object header and its fields as
// Python objects, made in one allocation and read by a member descriptor.
// A py::class_ of the same three fields (def_readonly), made by the same
// METH_O call, took 115 ns against 40, a field read 85 ns against 16 (its
// getter is a pybind11 call that makes a new float each time), and
// 200,000 kept in a list 100 ns a record against 65; what a record is
// besides (immutable, hashed, ordered and pickled by its fields,
// __match_args__, a number where it is a star date) would be the same
// slots written for pybind11. Measured with pybind11 2.10 and Python 3.11
// on one core of a 15-core AMD EPYC virtual machine, timeit's best of
// 7 x 200,000; to measure again, build a module of a py::class_ beside a
// type of MakeRecordType with the same fields and time both on one core.
#include "python/records.h"

#include <structmember.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace stardate::python {

namespace {

// A Record is the object header and its fields, as many as its type has.
struct Record {
  // The array is declared with one element but used with more: the type's basicsize reserves the
  // real number of slots.
  PyObject_HEAD PyObject* fields[1];
};

constexpr Py_ssize_t FieldsOffset = offsetof(Record, fields);

Py_ssize_t FieldCount(PyTypeObject* type) {
  // The count is worked out from the size MakeRecordType set. With a 16-byte header and 8-byte
  // pointers, StarDate has 16 + 3 * 8 = 40 bytes, and (40 - 16) / 8 gives back 3.
  return (type->tp_basicsize - FieldsOffset) / static_cast<Py_ssize_t>(sizeof(PyObject*));
}

PyObject** Fields(PyObject* self) {
  return reinterpret_cast<PyObject**>(reinterpret_cast<char*>(self) + FieldsOffset);
}

// Kinds holds the kinds of the types made here, by the type's address: a handful,
// looked up only when a caller makes or prints a record.
std::vector<std::pair<PyTypeObject*, RecordKind*>>& Kinds() {
  // Entries are added and not removed, and the RecordKind is not owned, so it must live as long as
  // its type.
  static std::vector<std::pair<PyTypeObject*, RecordKind*>> kinds;
  return kinds;
}

RecordKind* KindOf(PyTypeObject* type) {
  // The type itself is tried first and then its bases, so the nearest known kind wins. Null means
  // that no record type is in the chain.
  for (PyTypeObject* t = type; t != nullptr; t = t->tp_base) {
    for (const auto& [known, kind] : Kinds()) {
      if (known == t) return kind;
    }
  }
  return nullptr;
}

// FieldTuple gives the fields as a tuple, in order: for hashing, ordering and pickling.
PyObject* FieldTuple(PyObject* self) {
  const Py_ssize_t count = FieldCount(Py_TYPE(self));
  PyObject* tuple = PyTuple_New(count);
  if (tuple == nullptr) return nullptr;
  PyObject** fields = Fields(self);
  for (Py_ssize_t i = 0; i < count; ++i) {
    // PyTuple_SET_ITEM takes over a reference, so each field gets one more first and the record
    // keeps its own.
    Py_INCREF(fields[i]);
    PyTuple_SET_ITEM(tuple, i, fields[i]);
  }
  return tuple;
}

// A record is no part of the cyclic garbage collector: it holds only
// values that hold nothing (exact ints and floats, a tuple of str, a naive
// datetime or None), so it can never be in a cycle, and a list of a
// million of them costs the collector nothing.
void RecordDealloc(PyObject* self) {
  PyTypeObject* type = Py_TYPE(self);
  PyObject** fields = Fields(self);
  for (Py_ssize_t i = 0, count = FieldCount(type); i < count; ++i) Py_CLEAR(fields[i]);
  type->tp_free(self);
  Py_DECREF(type);
}

// StarDate(year, part, value) takes every field, positionally or by name:
// each of its field's type (an int for a float field is taken as its
// float), then the kind's check.
PyObject* RecordNew(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  RecordKind* kind = KindOf(type);
  if (kind == nullptr) {
    PyErr_SetString(PyExc_TypeError, "not a record type of temvo_kalup");
    return nullptr;
  }
  const auto count = static_cast<Py_ssize_t>(kind->fields.size());
  const Py_ssize_t given = PyTuple_GET_SIZE(args);
  if (given > count) {
    PyErr_Format(PyExc_TypeError, "%s takes %zd fields, not %zd", type->tp_name, count, given);
    return nullptr;
  }
  std::vector<PyObject*> values(static_cast<size_t>(count), nullptr);
  for (Py_ssize_t i = 0; i < given; ++i) values[static_cast<size_t>(i)] = PyTuple_GET_ITEM(args, i);
  if (kwargs != nullptr) {
    PyObject* key = nullptr;
    PyObject* value = nullptr;
    Py_ssize_t at = 0;
    while (PyDict_Next(kwargs, &at, &key, &value)) {
      Py_ssize_t i = 0;
      for (; i < count; ++i) {
        if (PyUnicode_CompareWithASCIIString(key, kind->fields[static_cast<size_t>(i)].name) == 0) {
          break;
        }
      }
      if (i == count) {
        PyErr_Format(PyExc_TypeError, "%s has no field %R", type->tp_name, key);
        return nullptr;
      }
      if (values[static_cast<size_t>(i)] != nullptr) {
        PyErr_Format(PyExc_TypeError, "%s got the field %R twice", type->tp_name, key);
        return nullptr;
      }
      values[static_cast<size_t>(i)] = value;
    }
  }
  std::vector<PyObject*> owned;
  owned.reserve(values.size());
  auto release = [&owned] {
    for (PyObject* o : owned) Py_DECREF(o);
  };
  for (size_t i = 0; i < values.size(); ++i) {
    const RecordField& field = kind->fields[i];
    PyObject* value = values[i];
    if (value == nullptr) {
      PyErr_Format(PyExc_TypeError, "%s needs its field %s", type->tp_name, field.name);
      release();
      return nullptr;
    }
    if (field.type == &PyFloat_Type && PyLong_Check(value) && !PyBool_Check(value)) {
      value = PyNumber_Float(value);
      if (value == nullptr) {
        release();
        return nullptr;
      }
    } else {
      const bool wrong =
          field.type != nullptr && (PyBool_Check(value) || !PyObject_TypeCheck(value, field.type));
      if (wrong) {
        PyErr_Format(PyExc_TypeError, "%s's %s must be %s, not %s", type->tp_name, field.name,
                     field.type->tp_name, Py_TYPE(value)->tp_name);
        release();
        return nullptr;
      }
      // A subclass's value as the field's own type: what an int subclass
      // might hold besides its number (a __dict__) is no part of a record.
      value = field.type == nullptr || Py_IS_TYPE(value, field.type) ? Py_NewRef(value)
              : field.type == &PyLong_Type                           ? PyNumber_Index(value)
              : field.type == &PyFloat_Type ? PyFloat_FromDouble(PyFloat_AS_DOUBLE(value))
                                            : PySequence_Tuple(value);
      if (value == nullptr) {
        release();
        return nullptr;
      }
    }
    owned.push_back(value);
  }
  if (kind->check != nullptr && !kind->check(owned.data())) {
    release();
    return nullptr;
  }
  PyObject* self = type->tp_alloc(type, 0);
  if (self == nullptr) {
    release();
    return nullptr;
  }
  PyObject** fields = Fields(self);
  for (size_t i = 0; i < owned.size(); ++i) fields[i] = owned[i];
  return self;
}

PyObject* RecordRepr(PyObject* self) {
  RecordKind* kind = KindOf(Py_TYPE(self));
  std::string text = Py_TYPE(self)->tp_name;
  text += "(";
  PyObject** fields = Fields(self);
  for (size_t i = 0; i < kind->fields.size(); ++i) {
    PyObject* repr = PyObject_Repr(fields[i]);
    if (repr == nullptr) return nullptr;
    const char* utf8 = PyUnicode_AsUTF8(repr);
    if (utf8 == nullptr) {
      Py_DECREF(repr);
      return nullptr;
    }
    // The text is copied into the string before repr is released, because utf8 points into that
    // object.
    if (i != 0) text += ", ";
    text += kind->fields[i].name;
    text += "=";
    text += utf8;
    Py_DECREF(repr);
  }
  text += ")";
  return PyUnicode_FromStringAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
}

// NumberOf gives the value of a record that is a number, a borrowed reference, or
// nullptr for one that is not.
PyObject* NumberOf(PyObject* self) {
  const RecordKind* kind = KindOf(Py_TYPE(self));
  return kind->number == 0 ? nullptr : Fields(self)[kind->number - 1];
}

bool IsNumber(PyObject* value) {
  return PyFloat_Check(value) || (PyLong_Check(value) && !PyBool_Check(value));
}

// A record that is a number hashes as its value, as it equals it; others
// as the tuple of their fields.
Py_hash_t RecordHash(PyObject* self) {
  if (PyObject* number = NumberOf(self)) return PyObject_Hash(number);
  PyObject* tuple = FieldTuple(self);
  if (tuple == nullptr) return -1;
  const Py_hash_t hash = PyObject_Hash(tuple);
  Py_DECREF(tuple);
  return hash;
}

// Records of one type compare as their fields in order do; a record that
// is a number and an int or a float as its value does; a record and
// anything else are unequal and unordered.
PyObject* RecordCompare(PyObject* self, PyObject* other, int op) {
  if (Py_TYPE(self) != Py_TYPE(other)) {
    PyObject* number = NumberOf(self);
    if (number == nullptr || !IsNumber(other)) Py_RETURN_NOTIMPLEMENTED;
    return PyObject_RichCompare(number, other, op);
  }
  PyObject* mine = FieldTuple(self);
  if (mine == nullptr) return nullptr;
  PyObject* theirs = FieldTuple(other);
  if (theirs == nullptr) {
    Py_DECREF(mine);
    return nullptr;
  }
  PyObject* result = PyObject_RichCompare(mine, theirs, op);
  Py_DECREF(mine);
  Py_DECREF(theirs);
  return result;
}

PyObject* RecordFloat(PyObject* self) { return Py_NewRef(NumberOf(self)); }

PyObject* RecordStr(PyObject* self) { return KindOf(Py_TYPE(self))->text(self, nullptr); }

// format(star, "") is its text, as str() is; any other format is the value's.
PyObject* RecordFormat(PyObject* self, PyObject* format) {
  if (!PyUnicode_Check(format)) {
    PyErr_Format(PyExc_TypeError, "__format__ takes a str, not %s", Py_TYPE(format)->tp_name);
    return nullptr;
  }
  if (PyUnicode_GetLength(format) == 0) return RecordStr(self);
  return PyObject_Format(NumberOf(self), format);
}

PyObject* RecordReduce(PyObject* self, PyObject*) {
  PyObject* tuple = FieldTuple(self);
  if (tuple == nullptr) return nullptr;
  // N hands over the tuple's reference, while O adds one to the type. Unpickling calls the type
  // with these fields, so they pass through RecordNew and its check again.
  return Py_BuildValue("(ON)", reinterpret_cast<PyObject*>(Py_TYPE(self)), tuple);
}

PyMethodDef RecordMethods[] = {
    {"__reduce__", RecordReduce, METH_NOARGS, "The record's type and fields, for pickle and copy."},
    {nullptr, nullptr, 0, nullptr}};

PyMethodDef NumberMethods[] = {
    {"__reduce__", RecordReduce, METH_NOARGS, "The record's type and fields, for pickle and copy."},
    {"__format__", RecordFormat, METH_O,
     "format(star, format): its text for an empty format, else format(star.value, format)."},
    {nullptr, nullptr, 0, nullptr}};

}  // namespace

PyTypeObject* MakeRecordType(RecordKind& kind) {
  // Each kind's tables live as long as the type: kept in statics here.
  static std::vector<std::vector<PyMemberDef>> members;
  static std::vector<std::vector<PyGetSetDef>> properties;
  static std::vector<std::vector<PyType_Slot>> slots;
  auto& fieldMembers = members.emplace_back();
  for (size_t i = 0; i < kind.fields.size(); ++i) {
    fieldMembers.push_back({kind.fields[i].name, T_OBJECT_EX,
                            FieldsOffset + static_cast<Py_ssize_t>(i * sizeof(PyObject*)), READONLY,
                            kind.fields[i].doc});
  }
  fieldMembers.push_back({nullptr, 0, 0, 0, nullptr});
  auto& getters = properties.emplace_back(kind.properties);
  getters.push_back({nullptr, nullptr, nullptr, nullptr, nullptr});
  auto& typeSlots = slots.emplace_back(
      std::vector<PyType_Slot>{{Py_tp_doc, const_cast<char*>(kind.doc)},
                               {Py_tp_new, reinterpret_cast<void*>(RecordNew)},
                               {Py_tp_dealloc, reinterpret_cast<void*>(RecordDealloc)},
                               {Py_tp_repr, reinterpret_cast<void*>(RecordRepr)},
                               {Py_tp_hash, reinterpret_cast<void*>(RecordHash)},
                               {Py_tp_richcompare, reinterpret_cast<void*>(RecordCompare)},
                               {Py_tp_methods, kind.number != 0 ? NumberMethods : RecordMethods},
                               {Py_tp_members, fieldMembers.data()},
                               {Py_tp_getset, getters.data()}});
  if (kind.number != 0) {
    typeSlots.push_back({Py_nb_float, reinterpret_cast<void*>(RecordFloat)});
    typeSlots.push_back({Py_tp_str, reinterpret_cast<void*>(RecordStr)});
  }
  typeSlots.push_back({0, nullptr});
  PyType_Spec typeShape{kind.name,
                        static_cast<int>(FieldsOffset + static_cast<Py_ssize_t>(kind.fields.size() *
                                                                                sizeof(PyObject*))),
                        0, Py_TPFLAGS_DEFAULT | Py_TPFLAGS_IMMUTABLETYPE, typeSlots.data()};
  auto* type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&typeShape));
  if (type == nullptr) return nullptr;
  Kinds().emplace_back(type, &kind);
  // What Python's own records say of themselves: the fields for match, and
  // their names as __slots__ (a record has no __dict__).
  PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(kind.fields.size()));
  if (names == nullptr) return nullptr;
  for (size_t i = 0; i < kind.fields.size(); ++i) {
    PyObject* name = PyUnicode_FromString(kind.fields[i].name);
    if (name == nullptr) {
      Py_DECREF(names);
      return nullptr;
    }
    PyTuple_SET_ITEM(names, static_cast<Py_ssize_t>(i), name);
  }
  // An immutable type's dict is set through its __dict__ before it is used.
  const bool set = PyDict_SetItemString(type->tp_dict, "__match_args__", names) == 0 &&
                   PyDict_SetItemString(type->tp_dict, "__slots__", names) == 0;
  Py_DECREF(names);
  if (!set) return nullptr;
  PyType_Modified(type);
  return type;
}

// Takes over the references in fields, even on failure, so callers can pass fresh results
// untested: one null makes the rest be released and null returned. The list must have one entry
// per field, in order.
PyObject* NewRecord(PyTypeObject* type, std::initializer_list<PyObject*> fields) {
  bool complete = true;
  for (PyObject* field : fields) complete = complete && field != nullptr;
  PyObject* self = complete ? type->tp_alloc(type, 0) : nullptr;
  if (self == nullptr) {
    for (PyObject* field : fields) Py_XDECREF(field);
    return nullptr;
  }
  PyObject** slots = Fields(self);
  for (PyObject* field : fields) *slots++ = field;
  return self;
}

// A borrowed reference, valid while the record lives. The index is not checked against the type's
// field count.
PyObject* FieldOf(PyObject* record, std::size_t index) { return Fields(record)[index]; }

}  // namespace stardate::python

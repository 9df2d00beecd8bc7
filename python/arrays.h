// Declares the package's array functions: star_dates_of and datetimes_of over numpy
// arrays, each a loop in C++ with the GIL released.
#ifndef PYTHON_ARRAYS_H_
#define PYTHON_ARRAYS_H_

#include <pybind11/pybind11.h>

namespace stardate::python {

void AddArrays(pybind11::module_& m);

}  // namespace stardate::python

#endif  // PYTHON_ARRAYS_H_

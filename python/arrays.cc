/*
 * Converts whole numpy arrays between datetime64 and float64 star dates for Python. Each direction
 * checks the element type, brings the input to one contiguous layout, and runs its loop over raw
 * pointers with the GIL released. No Python exception can be raised there, so the loop leaves the
 * index of the first refused element, or the size if there is none, and the refusal is raised once
 * the GIL is held again.
 */
#include "python/arrays.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ratio>
#include <string>

#include "python/refusals.h"
#include "stardate/chrono.h"
#include "stardate/date_time.h"
#include "stardate/stardate.h"
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

namespace py = pybind11;
using namespace pybind11::literals;

namespace stardate::python {

namespace {

// numpy's NaT, the least int64 of a datetime64.
constexpr std::int64_t NotATime = std::numeric_limits<std::int64_t>::min();

// numpy, imported at the first call: the module imports without it. Kept
// for the life of the process (never released, as Python may be finalised
// before a static's destructor runs).
py::module_& Numpy() {
  // If the import throws, the static stays uninitialised and the next call tries again.
  static auto* numpy = new py::module_(py::module_::import("numpy"));
  return *numpy;
}

[[noreturn]] void RefusedAt(Status status, std::size_t index) { RaiseStatusAt(status, index); }

py::object StarDatesOf(py::handle values) {
  py::module_& np = Numpy();
  py::array array = np.attr("asarray")(values);
  if (array.dtype().kind() != 'M') {
    throw py::type_error("star_dates_of takes an array of datetime64, not of " +
                         std::string(py::str(array.dtype())));
  }
  // The pair is the unit and its multiple: datetime64[10ms] gives "ms" and 10.
  const py::tuple unitAndCount = np.attr("datetime_data")(array.dtype());
  std::string unit = unitAndCount[0].cast<std::string>();
  const auto count = unitAndCount[1].cast<long long>();
  // The units a loop takes are s, ms, us and ns; a coarser one is
  // converted to seconds first, exactly, and a multiple of one to the unit.
  const bool loopUnit = unit == "s" || unit == "ms" || unit == "us" || unit == "ns";
  // This must come before the fallback to seconds, which would take a finer unit such as ps for a
  // coarse one and lose its fraction.
  if (unit == "ps" || unit == "fs" || unit == "as" || unit == "generic") {
    throw py::type_error("star_dates_of takes datetime64 of a unit from Y to ns, not " + unit);
  }
  if (!loopUnit) unit = "s";
  // After this one tick is one whole unit: 3 ticks of 10ms become 30 of ms, and 1 of D becomes
  // 86400 of s.
  if (!loopUnit || count != 1) array = array.attr("astype")("datetime64[" + unit + "]");
  // The view reads the same eight bytes as plain counts, with NaT as the least int64.
  const py::array_t<std::int64_t, py::array::c_style> ticks =
      np.attr("ascontiguousarray")(array).attr("view")("int64");
  py::array_t<double> out(std::vector<py::ssize_t>(ticks.shape(), ticks.shape() + ticks.ndim()));
  const std::int64_t* in = ticks.data();
  double* to = out.mutable_data();
  const auto size = static_cast<std::size_t>(ticks.size());
  const std::size_t refused = [&] {
    // The pointers and the size are taken beforehand, as no Python object may be touched until
    // this scope ends.
    py::gil_scoped_release released;
    // The library's loop: no call per element between its compiled units.
    const std::int64_t ticksPerSecond = unit == "s"    ? 1
                                        : unit == "ms" ? std::milli::den
                                        : unit == "us" ? std::micro::den
                                                       : std::nano::den;
    return StarDatesOfTicks(in, size, ticksPerSecond, NotATime, to);
  }();
  if (refused != size) RefusedAt(Status::YearOutOfRange, refused);
  return out;
}

py::object DatetimesOf(py::handle values) {
  py::module_& np = Numpy();
  py::array array = np.attr("asarray")(values);
  const char kind = array.dtype().kind();
  // Booleans, complex numbers, strings and objects are refused here, before the forced cast below
  // could convert them.
  if (kind != 'f' && kind != 'i' && kind != 'u') {
    throw py::type_error("datetimes_of takes an array of star dates as float64, not of " +
                         std::string(py::str(array.dtype())));
  }
  const py::array_t<double, py::array::c_style | py::array::forcecast> stars =
      np.attr("ascontiguousarray")(array, "dtype"_a = "float64");
  py::array out = np.attr("empty_like")(stars, "dtype"_a = "datetime64[ms]");
  // This view shares out's memory, so writing the counts through it fills the array that is
  // returned.
  py::array_t<std::int64_t> milliseconds = out.attr("view")("int64");
  const double* in = stars.data();
  std::int64_t* to = milliseconds.mutable_data();
  const auto size = static_cast<std::size_t>(stars.size());
  // The size is no valid index, so it stands for no refusal; an empty array passes the same way.
  std::size_t refused = size;
  {
    py::gil_scoped_release released;
    for (std::size_t i = 0; i < size; ++i) {
      if (std::isnan(in[i])) {
        to[i] = NotATime;
        continue;
      }
      // The least count has the same bits as NaT, so without the check below a star date too far
      // back would pass for a missing time.
      const std::int64_t ms = ToLocalTime(in[i]).time_since_epoch().count();
      // ToLocalTime saturates outside the years: the least and the greatest count.
      const bool outside = ms == NotATime || ms == std::numeric_limits<std::int64_t>::max();
      // Only the first index is kept. The loop runs on, but its output is dropped when the refusal
      // is raised.
      if (outside && refused == size) refused = i;
      to[i] = outside ? NotATime : ms;
    }
  }
  if (refused != size) RefusedAt(Status::OutOfRange, refused);
  return out;
}

}  // namespace

void AddArrays(py::module_& m) {
  // The py::arg names are part of the Python interface: callers may pass them as keywords, so
  // renaming one breaks them.
  m.def("star_dates_of", &StarDatesOf, py::arg("times"),
        "star_dates_of(times) -> numpy.ndarray[float64]\n\n"
        "The exact star dates of a numpy datetime64 array of any unit, each as star_date_of\n"
        "takes its naive datetime: NaT gives NaN, and the shape is kept. The loop runs in C++\n"
        "with the GIL released. A time outside the years -32768..32767 raises StarDateError,\n"
        "whose index is the first such element's (in the flattened array).\n\n"
        "    >>> import numpy as np\n"
        "    >>> star_dates_of(np.array(['2323-01-01', 'NaT'], dtype='datetime64[ms]'))\n"
        "    array([ 0., nan])");
  // The example by hand: 2364 has 8784 hours, so 153.7 thousandths of it are 1350.1008 hours. Less
  // January's 744 and 25 days of 24, 6.1008 hours are left on February 26, which is 6:06:02.880.
  m.def("datetimes_of", &DatetimesOf, py::arg("stars"),
        "datetimes_of(stars) -> numpy.ndarray[datetime64[ms]]\n\n"
        "The civil times of float64 star dates to the nearest millisecond, as datetime64[ms]:\n"
        "NaN gives NaT, and the shape is kept. The loop runs in C++ with the GIL released. A\n"
        "star date outside the years -32768..32767 raises StarDateError, whose index is the\n"
        "first such element's.\n\n"
        "    >>> datetimes_of(np.array([41153.7]))\n"
        "    array(['2364-02-26T06:06:02.880'], dtype='datetime64[ms]')");
}

}  // namespace stardate::python

#include "python/arrays.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <ratio>
#include <string>
#include <vector>

#include "python/refusals.h"
#include "stardate/chrono.h"
#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/star_dates/date_time.h"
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

// NativeOrder gives an array of values as this machine holds them: one of another byte
// order (a file's, as numpy.frombuffer or a FITS or HDF5 reader gives it)
// is converted first, as numpy converts it.
py::array NativeOrder(py::array array) {
  const py::dtype dtype = array.dtype();
  if (dtype.attr("isnative").cast<bool>()) return array;
  return array.attr("astype")(dtype.attr("newbyteorder")("="));
}

// EmptyLike makes a new C-ordered array of `like`'s shape, a 0-d one too.
py::array EmptyLike(const py::array& like, const char* dtype) {
  return Numpy().attr("empty")(like.attr("shape"), "dtype"_a = dtype);
}

// a / b rounded down, b > 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return q - (a % b < 0 ? 1 : 0);
}

// A Refused holds the first element refused and why, of those a loop has looked at.
struct Refused {
  std::size_t index = 0;
  Status status = Status::Ok;

  void At(std::size_t i, Status why) {
    if (status == Status::Ok || i < index) {
      index = i;
      status = why;
    }
  }
};

// A Period is a datetime64 unit of a fixed length, as ticks of num / den of a second
// in lowest terms (ms is 1 / 1000, 7D is 604800 / 1, 3ns is 3 / 10^9);
// {0, 0} for the calendar's units, Y and M.
struct Period {
  std::int64_t num;
  std::int64_t den;
};

Period PeriodOf(const std::string& unit, std::int64_t count) {
  const Period base = unit == "W"    ? Period{604800, 1}
                      : unit == "D"  ? Period{86400, 1}
                      : unit == "h"  ? Period{3600, 1}
                      : unit == "m"  ? Period{60, 1}
                      : unit == "s"  ? Period{1, 1}
                      : unit == "ms" ? Period{1, std::milli::den}
                      : unit == "us" ? Period{1, std::micro::den}
                      : unit == "ns" ? Period{1, std::nano::den}
                                     : Period{0, 0};
  if (base.num == 0) return base;
  const std::int64_t num = base.num * count;  // numpy's count is below 2^31
  const std::int64_t common = std::gcd(num, base.den);
  return {num / common, base.den / common};
}

// Y and M as seconds: each value's year checked in the range first, then
// numpy's own calendar for those in it (exact there), the others refused.
py::array_t<std::int64_t> SecondsOfCalendarUnit(const py::array& native, bool months,
                                                std::int64_t count, Refused& refused) {
  py::module_& np = Numpy();
  // A copy in C order, as the loop and a refusal's index count the elements.
  py::array_t<std::int64_t> values =
      np.attr("array")(native.attr("view")("int64"), py::arg("order") = "C");
  std::int64_t* v = values.mutable_data();
  const auto size = static_cast<std::size_t>(values.size());
  {
    py::gil_scoped_release released;
    for (std::size_t i = 0; i < size; ++i) {
      if (v[i] == NotATime) continue;
      // The years or months from 1970: a product beyond an int64_t is
      // beyond every year.
      std::int64_t units = 0;
      const bool beyond = __builtin_mul_overflow(v[i], count, &units);
      const std::int64_t years = months ? FloorDivide(units, 12) : units;
      if (beyond || years < FirstYear - 1970 || years > LastYear - 1970) {
        refused.At(i, Status::YearOutOfRange);
        v[i] = 0;
      }
    }
  }
  return np.attr("ascontiguousarray")(
      values.attr("view")(native.dtype()).attr("astype")("datetime64[s]").attr("view")("int64"));
}

py::object StarDatesOf(py::handle values) {
  py::module_& np = Numpy();
  py::array array = np.attr("asarray")(values);
  if (array.dtype().kind() != 'M') {
    throw py::type_error("star_dates_of takes an array of datetime64, not of " +
                         std::string(py::str(array.dtype())));
  }
  const py::tuple unitAndCount = np.attr("datetime_data")(array.dtype());
  const auto unit = unitAndCount[0].cast<std::string>();
  const auto count = unitAndCount[1].cast<std::int64_t>();
  if (unit == "ps" || unit == "fs" || unit == "as" || unit == "generic") {
    throw py::type_error("star_dates_of takes datetime64 of a unit from Y to ns, not " + unit);
  }
  array = NativeOrder(array);
  Refused refused;
  // The ticks of a loop: the values themselves in a unit of 1 / den of a
  // second, or (below) a copy made so.
  Period period = PeriodOf(unit, count);
  py::array_t<std::int64_t, py::array::c_style> ticks;
  if (period.num == 0) {
    ticks = SecondsOfCalendarUnit(array, unit == "M", count, refused);
    period = {1, 1};
  } else {
    ticks = np.attr("ascontiguousarray")(array).attr("view")("int64");
  }
  const auto size = static_cast<std::size_t>(ticks.size());
  py::array_t<double> out = EmptyLike(array, "float64");
  double* to = out.mutable_data();
  {
    py::gil_scoped_release released;
    const std::int64_t* in = ticks.data();
    // A whole number of seconds or a multiple of a tick (7D, 3ms): the
    // ticks of 1 / den of a second, multiplied without overflow; an
    // element whose ticks an int64_t does not hold is converted apart.
    std::vector<std::int64_t> multiplied;
    std::vector<std::size_t> apart;
    if (period.num != 1) {
      multiplied.resize(size);
      for (std::size_t i = 0; i < size; ++i) {
        std::int64_t& tick = multiplied[i];
        if (in[i] == NotATime) {
          tick = NotATime;
        } else if (__builtin_mul_overflow(in[i], period.num, &tick) || tick == NotATime) {
          apart.push_back(i);
          tick = 0;
        }
      }
      in = multiplied.data();
    }
    // The library's loop: no call per element between its compiled units.
    const std::size_t first = StarDatesOfTicks(in, size, period.den, NotATime, to);
    if (first != size) refused.At(first, Status::YearOutOfRange);
    for (const std::size_t i : apart) {
      // The whole seconds, rounded down, and the ticks of 1 / den more, as
      // the library splits a count of a duration: below den, rest * num
      // fits an int64_t (num is below 2^31 where den is not 1).
      std::int64_t whole = FloorDivide(ticks.data()[i], period.den);
      const std::int64_t rest = ticks.data()[i] - whole * period.den;
      std::int64_t seconds = 0;
      if (__builtin_mul_overflow(whole, period.num, &seconds) ||
          __builtin_add_overflow(seconds, rest * period.num / period.den, &seconds)) {
        seconds = whole < 0 ? -detail::BeyondEverySecond : detail::BeyondEverySecond;
      }
      const StarDateValue v =
          detail::StarDateOfSeconds(seconds, rest * period.num % period.den, period.den);
      if (v.status != Status::Ok) refused.At(i, v.status);
      to[i] = v.value;
    }
  }
  if (refused.status != Status::Ok) RaiseStatusAt(refused.status, refused.index);
  return out;
}

// `within`, when given, is (first, last, message): the milliseconds of
// the first and the last time a caller can hold, and what to say of a time
// outside them (pandas' nanoseconds).
py::object DatetimesOf(py::handle values, py::handle within) {
  py::module_& np = Numpy();
  py::array array = np.attr("asarray")(values);
  const char kind = array.dtype().kind();
  if (kind != 'f' && kind != 'i' && kind != 'u') {
    throw py::type_error("datetimes_of takes an array of star dates as float64, not of " +
                         std::string(py::str(array.dtype())));
  }
  // asarray to float64 keeps a 0-d array's shape and reads any byte order.
  const py::array_t<double, py::array::c_style | py::array::forcecast> stars =
      np.attr("asarray")(array, "dtype"_a = "float64", "order"_a = "C");
  py::array out = EmptyLike(stars, "datetime64[ms]");
  py::array_t<std::int64_t> milliseconds = out.attr("view")("int64");
  std::int64_t first = std::numeric_limits<std::int64_t>::min() + 1;
  std::int64_t last = std::numeric_limits<std::int64_t>::max() - 1;
  std::string beyond;
  if (!within.is_none()) {
    const py::tuple bounds = within.cast<py::tuple>();
    first = bounds[0].cast<std::int64_t>();
    last = bounds[1].cast<std::int64_t>();
    beyond = bounds[2].cast<std::string>();
  }
  const double* in = stars.data();
  std::int64_t* to = milliseconds.mutable_data();
  const auto size = static_cast<std::size_t>(stars.size());
  Refused refused;
  bool held = true;  // whether what is refused is the library's refusal, not the caller's
  {
    py::gil_scoped_release released;
    for (std::size_t i = 0; i < size; ++i) {
      if (std::isnan(in[i])) {
        to[i] = NotATime;
        continue;
      }
      const std::int64_t ms = ToLocalTime(in[i]).time_since_epoch().count();
      // ToLocalTime saturates outside the years: the least and the greatest
      // count, for the infinities too, which are no star date.
      const bool saturated = ms == NotATime || ms == std::numeric_limits<std::int64_t>::max();
      const bool ours = ms < first || ms > last;  // beyond the caller's times
      const Status why = std::isinf(in[i])   ? Status::NotAStarDate
                         : saturated || ours ? Status::OutOfRange
                                             : Status::Ok;
      if (why != Status::Ok && refused.status == Status::Ok) {
        refused.At(i, why);
        held = saturated || !ours;
      }
      to[i] = ms;
    }
  }
  if (refused.status != Status::Ok) {
    if (held) RaiseStatusAt(refused.status, refused.index);
    RaiseStatusAt(refused.status, refused.index, beyond);
  }
  return out;
}

}  // namespace

void AddArrays(py::module_& m) {
  m.def("star_dates_of", &StarDatesOf, py::arg("times"),
        "star_dates_of(times) -> numpy.ndarray[float64]\n\n"
        "The exact star dates of a numpy datetime64 array of any unit from Y to ns (a multiple\n"
        "too) and either byte order, each as star_date_of takes its naive datetime: NaT gives\n"
        "NaN, and the shape is kept, a 0-d one too. The loop runs in C++ with the GIL released.\n"
        "A time outside the years -32768..32767, in any unit, raises StarDateError, whose index\n"
        "is the first such element's (in the flattened array).\n\n"
        "    >>> import numpy as np\n"
        "    >>> star_dates_of(np.array(['2323-01-01', 'NaT'], dtype='datetime64[ms]'))\n"
        "    array([ 0., nan])");
  m.def("datetimes_of", &DatetimesOf, py::arg("stars"), py::kw_only(),
        py::arg("within") = py::none(),
        "datetimes_of(stars, *, within=None) -> numpy.ndarray[datetime64[ms]]\n\n"
        "The civil times of float64 star dates (of either byte order) to the nearest\n"
        "millisecond, as datetime64[ms]: NaN gives NaT, and the shape is kept, a 0-d one too.\n"
        "The loop runs in C++ with the GIL released. An infinity, which is no star date, and a\n"
        "star date outside the years -32768..32767 raise StarDateError, whose index is the\n"
        "first such element's; so does a time outside within's (first, last, message), in\n"
        "milliseconds, with that message.\n\n"
        "    >>> datetimes_of(np.array([41153.7]))\n"
        "    array(['2364-02-26T06:06:02.880'], dtype='datetime64[ms]')");
}

}  // namespace stardate::python

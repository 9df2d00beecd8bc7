"""Runs the array functions over pandas and Dask as well as numpy arrays.

A pandas Series goes through the same C++ loops as its values and comes
back with its index and name; a Dask array or Series comes back a Dask
array or Series of the same chunks or partitions, each converted when it
is computed, wherever Dask computes it. pandas and Dask are imported only
when one of theirs is given.
"""

import functools
import sys

from . import _core


def _kind(values):
    """Gives 'series', 'index' (a pandas DatetimeIndex), 'dask-array' or
    'dask-series' for what is none of numpy's, else None."""
    pandas = sys.modules.get("pandas")
    if pandas is not None:
        if isinstance(values, pandas.Series):
            return "series"
        if isinstance(values, pandas.DatetimeIndex):
            return "index"
    array = sys.modules.get("dask.array")
    if array is not None and isinstance(values, array.Array):
        return "dask-array"
    frame = sys.modules.get("dask.dataframe")
    if frame is not None and isinstance(values, frame.Series):
        return "dask-series"
    return None


def _wall_clock(values, utc):
    """Gives the naive datetime64 of a pandas Series or DatetimeIndex: with a time
    zone, its wall clock there, or its UTC time with utc=True."""
    pandas = sys.modules["pandas"]
    zone = None
    if pandas.api.types.is_datetime64_any_dtype(values):
        values = pandas.DatetimeIndex(values)
        zone = values.tz
    if utc and zone is None:
        raise TypeError("star_dates_of with utc=True takes times with a time zone")
    if zone is not None:
        values = (values.tz_convert("UTC") if utc else values).tz_localize(None)
    return values.to_numpy()


# Each block or partition of Dask's goes through a function of this module,
# which pickles by its name for a worker process (a C++ function pickles not).
def _star_dates_of_block(block):
    return _core.star_dates_of(block)


def _datetimes_of_block(block):
    return _core.datetimes_of(block)


def star_dates_of(times, *, utc=False):
    """The exact star dates of datetime64 values, as float64: NaT gives NaN.

    ``times`` is a numpy datetime64 array of any unit from years to
    nanoseconds and of either byte order (or what numpy.asarray makes one
    of), whose shape is kept; a pandas Series of datetimes, whose index and
    name are kept; a pandas DatetimeIndex, whose star dates come as an
    array; or a Dask array or Series, which comes back lazy, the same
    chunks or partitions. Times with a time zone are taken in their own
    zone (the wall clock), or in UTC with ``utc=True``, as star_date_of
    takes an aware datetime. The loop runs in C++ with the GIL released.

        >>> import numpy as np
        >>> star_dates_of(np.array(['2323-01-01', '1996-04-11T13'], dtype='datetime64[s]'))
        array([      0.        , -326722.56375228])
    """
    if not isinstance(utc, bool):
        raise TypeError(f"star_dates_of's utc must be a bool, not {type(utc).__name__}")
    kind = _kind(times)
    if kind == "dask-array":
        if utc:
            raise TypeError("star_dates_of with utc=True takes times with a time zone")
        return times.map_blocks(_star_dates_of_block, dtype="float64")
    if kind == "dask-series":
        return times.map_partitions(star_dates_of, utc=utc, meta=star_dates_of(times._meta, utc=utc))
    if kind is None:
        if utc:
            raise TypeError("star_dates_of with utc=True takes times with a time zone")
        return _core.star_dates_of(times)
    stars = _core.star_dates_of(_wall_clock(times, utc))
    if kind == "index":
        return stars
    return sys.modules["pandas"].Series(stars, index=times.index, name=times.name)


@functools.cache
def _pandas_times(pandas):
    """Gives (first, last, message) of the times a pandas Series holds, in
    milliseconds, where it holds fewer than datetime64[ms] (pandas 1 holds
    nanoseconds only); else None."""
    numpy = sys.modules["numpy"]
    if pandas.Series(numpy.empty(0, "datetime64[ms]")).dtype == numpy.dtype("datetime64[ms]"):
        return None
    first = numpy.datetime64(pandas.Timestamp.min.ceil("ms"), "ms")
    last = numpy.datetime64(pandas.Timestamp.max.floor("ms"), "ms")
    return (int(first.astype("int64")), int(last.astype("int64")),
            f"A pandas {pandas.__version__} Series holds the times from {first} to {last} only: "
            "pass the array, datetimes_of(stars.to_numpy()), for datetime64[ms] of every year.")


def datetimes_of(stars):
    """The civil times of star dates to the millisecond, as datetime64[ms]: NaN gives NaT.

    ``stars`` is a float64 array of either byte order (or what
    numpy.asarray makes one of), whose shape is kept; a pandas Series,
    whose index and name are kept; or a Dask array or Series, which comes
    back lazy, the same chunks or partitions. An infinity is no star date
    (StarDateError, as to_datetime says of NaN too). A Series under
    pandas 1 holds its datetimes in nanoseconds, the years 1677..2262: a
    star date outside them (star date 0 among them) raises StarDateError,
    and its array, datetimes_of(stars.to_numpy()), holds every year. The
    loop runs in C++ with the GIL released.

        >>> import numpy as np
        >>> datetimes_of(np.array([41153.7, np.nan]))
        array(['2364-02-26T06:06:02.880',                     'NaT'], dtype='datetime64[ms]')
    """
    kind = _kind(stars)
    if kind == "dask-array":
        return stars.map_blocks(_datetimes_of_block, dtype="datetime64[ms]")
    if kind == "dask-series":
        return stars.map_partitions(datetimes_of, meta=datetimes_of(stars._meta))
    if kind != "series":
        return _core.datetimes_of(stars)
    pandas = sys.modules["pandas"]
    times = _core.datetimes_of(stars.to_numpy(), within=_pandas_times(pandas))
    return pandas.Series(times, index=stars.index, name=stars.name)

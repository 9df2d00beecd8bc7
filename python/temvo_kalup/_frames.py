"""The array functions over pandas Series as well as numpy arrays.

A Series goes through the same C++ loops as its values and comes back with
its index and name; pandas is imported only when a Series is given.
"""

import sys

from . import _core


def _series(values):
    pandas = sys.modules.get("pandas")
    if pandas is not None and isinstance(values, pandas.Series):
        return pandas
    return None


def star_dates_of(times, *, utc=False):
    """The exact star dates of datetime64 values, as float64: NaT gives NaN.

    ``times`` is a numpy datetime64 array of any unit from years to
    nanoseconds (or what numpy.asarray makes one of), or a pandas Series of
    datetimes, whose index and name are kept. A Series with a time zone is
    taken in its own zone (its wall clock), or in UTC with ``utc=True``, as
    star_date_of takes an aware datetime. The loop runs in C++ with the GIL
    released.

        >>> import numpy as np
        >>> star_dates_of(np.array(['2323-01-01', '1996-04-11T13'], dtype='datetime64[s]'))
        array([      0.        , -326722.56375228])
    """
    if not isinstance(utc, bool):
        raise TypeError(f"star_dates_of's utc must be a bool, not {type(utc).__name__}")
    pandas = _series(times)
    if pandas is None:
        if utc:
            raise TypeError("star_dates_of with utc=True takes a pandas Series with a time zone")
        return _core.star_dates_of(times)
    values = times
    zone = getattr(values.dt, "tz", None) if pandas.api.types.is_datetime64_any_dtype(values) else None
    if utc and zone is None:
        raise TypeError("star_dates_of with utc=True takes a Series with a time zone")
    if zone is not None:
        values = values.dt.tz_convert("UTC") if utc else values
        values = values.dt.tz_localize(None)
    return pandas.Series(_core.star_dates_of(values.to_numpy()), index=times.index, name=times.name)


def datetimes_of(stars):
    """The civil times of star dates to the millisecond, as datetime64[ms]: NaN gives NaT.

    ``stars`` is a float64 array (or what numpy.asarray makes one of), or
    a pandas Series, whose index and name are kept (pandas 1 holds its
    datetimes in nanoseconds, the years 1677..2262). The loop runs in C++
    with the GIL released.

        >>> import numpy as np
        >>> datetimes_of(np.array([41153.7, np.nan]))
        array(['2364-02-26T06:06:02.880',                     'NaT'], dtype='datetime64[ms]')
    """
    pandas = _series(stars)
    if pandas is None:
        return _core.datetimes_of(stars)
    return pandas.Series(_core.datetimes_of(stars.to_numpy()), index=stars.index, name=stars.name)

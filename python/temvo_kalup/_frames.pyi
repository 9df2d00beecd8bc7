# Types of the array functions of temvo_kalup, which take and give numpy
# arrays: a stub of its own, so that only a program that uses them needs
# numpy's types (temvo_kalup/__init__.pyi imports these from here).
from typing import Any, Protocol, TypeVar, overload

import numpy as np
import numpy.typing as npt

# A pandas Series goes through the array functions too, and comes back a
# Series with its index kept (a DatetimeIndex gives an array; a Dask array
# or Series comes back lazy, one of Dask's). pandas has no types of its own,
# so a Series is told apart by what an array has not (an index and
# to_numpy); where pandas and Dask are untyped, what they give is Any.
class _Series(Protocol):
    @property
    def index(self) -> Any: ...
    def to_numpy(self) -> npt.NDArray[Any]: ...

_SeriesT = TypeVar("_SeriesT", bound=_Series)

@overload
def star_dates_of(times: _SeriesT, *, utc: bool = False) -> _SeriesT: ...
@overload
def star_dates_of(times: npt.ArrayLike, *, utc: bool = False) -> npt.NDArray[np.float64]: ...
@overload
def datetimes_of(stars: _SeriesT) -> _SeriesT: ...
@overload
def datetimes_of(stars: npt.ArrayLike) -> npt.NDArray[np.datetime64]: ...

"""The arrays: star_dates_of and datetimes_of against the scalar functions
element by element, in every unit; NaT and NaN; pandas Series with their
index; Dask arrays chunk by chunk."""

import datetime as dt

import numpy as np
import pandas as pd
import pytest
from hypothesis import given
from hypothesis import strategies as st

import temvo_kalup as tk

# Milliseconds from 1583 to 9999, the years a datetime and the readers share.
FIRST_MS = int(np.datetime64("1583-01-01T00:00", "ms").astype(np.int64))
LAST_MS = int(np.datetime64("9999-12-31T23:59:59.999", "ms").astype(np.int64))


def sample(count, unit, seed=2323):
    per_ms = {"s": 1e-3, "ms": 1, "us": 1e3, "ns": 1e6}[unit]
    low, high = FIRST_MS, LAST_MS
    if unit == "ns":  # a datetime64[ns] holds 1678..2261
        low, high = -9_000_000_000_000, 9_000_000_000_000
    ticks = np.random.default_rng(seed).integers(int(low * per_ms), int(high * per_ms), count)
    return ticks.astype(f"datetime64[{unit}]")


@pytest.mark.parametrize("unit", ["s", "ms", "us", "ns"])
def test_star_dates_of_is_star_date_of_each(unit):
    times = sample(2000, unit)
    stars = tk.star_dates_of(times)
    assert stars.dtype == np.float64 and stars.shape == times.shape
    for time, star in zip(times, stars):
        # datetime64 to datetime keeps microseconds: a ns sample is rounded by a tick first.
        expected = tk.star_date_of(time.astype("datetime64[us]").astype(dt.datetime)).value
        if unit == "ns":
            assert star == pytest.approx(expected, abs=1e-9)
        else:
            assert star == expected


@pytest.mark.parametrize("unit", ["Y", "M", "W", "D", "h", "m", "10ms"])
def test_a_coarser_unit_or_a_multiple_is_the_same_instant(unit):
    times = np.array(["1996-04-11T13:30", "2323-01-01", "9999-12-31T23:00"], dtype="datetime64[m]").astype(f"datetime64[{unit}]")
    assert (tk.star_dates_of(times) == tk.star_dates_of(times.astype("datetime64[ms]"))).all()


def test_nat_is_nan_and_the_shape_is_kept():
    times = np.array([["2323-01-01", "NaT"], ["NaT", "1996-04-11T13"]], dtype="datetime64[s]")
    stars = tk.star_dates_of(times)
    assert stars.shape == (2, 2)
    assert np.isnan(stars[0, 1]) and np.isnan(stars[1, 0])
    assert stars[0, 0] == 0 and stars[1, 1] == tk.to_star_date(1996, 4, 11, 13).value
    back = tk.datetimes_of(stars)
    assert back.dtype == np.dtype("datetime64[ms]") and back.shape == (2, 2)
    assert np.isnat(back[0, 1]) and back[1, 1] == np.datetime64("1996-04-11T13", "ms")


def test_a_strided_view_is_read_as_its_elements():
    times = sample(100, "ms")
    assert (tk.star_dates_of(times[::3]) == tk.star_dates_of(times)[::3]).all()
    stars = tk.star_dates_of(times)
    assert (tk.datetimes_of(stars[::-2]) == tk.datetimes_of(stars)[::-2]).all()


def test_datetimes_of_round_trips_every_millisecond_sample():
    times = sample(20000, "ms")
    assert (tk.datetimes_of(tk.star_dates_of(times)) == times).all()


@given(st.lists(st.floats(-35091000, 30444999), max_size=50))
def test_datetimes_of_is_the_nearest_millisecond_of_to_datetime(values):
    values = [v for v in values if -2321999 < v < 7676999]  # the years of a datetime
    got = tk.datetimes_of(np.array(values, dtype=np.float64))
    for value, ms in zip(values, got):
        exact = tk.to_datetime(value)
        assert abs(ms.astype(dt.datetime) - exact) <= dt.timedelta(microseconds=500)


def test_ints_are_star_dates_too():
    assert (tk.datetimes_of(np.array([0, 41153])) == tk.datetimes_of(np.array([0.0, 41153.0]))).all()


@pytest.mark.parametrize("call, error", [
    (lambda: tk.star_dates_of(np.array([1.0, 2.0])), TypeError),
    (lambda: tk.star_dates_of(np.array(["x"])), TypeError),
    (lambda: tk.datetimes_of(np.array(["2323-01-01"], dtype="datetime64[s]")), TypeError),
    (lambda: tk.datetimes_of(np.array(["41153.7"])), TypeError),
    (lambda: tk.star_dates_of(np.array([0, 1], dtype="datetime64[ps]")), TypeError),
])
def test_a_wrong_dtype_is_a_type_error(call, error):
    with pytest.raises(error):
        call()


def test_a_refusal_names_the_first_element_refused():
    with pytest.raises(tk.StarDateError) as refused:
        tk.datetimes_of(np.array([0.0, np.nan, 1e12, -1e12]))
    assert (refused.value.code, refused.value.index) == ("OutOfRange", 2)
    far = np.array(["2000-01-01", "40000-01-01", "NaT"], dtype="datetime64[s]")
    with pytest.raises(tk.StarDateError) as refused:
        tk.star_dates_of(far)
    assert (refused.value.code, refused.value.index) == ("YearOutOfRange", 1)


def test_a_series_keeps_its_index_and_name():
    index = pd.Index(["a", "b", "c"], name="key")
    # pandas 1 holds its times in nanoseconds, 1678..2261.
    times = pd.Series(pd.to_datetime(["1996-04-11 13:00", None, "2200-01-01"]), index=index, name="when")
    stars = tk.star_dates_of(times)
    assert isinstance(stars, pd.Series)
    assert stars.index.equals(index) and stars.name == "when"
    assert stars["a"] == tk.to_star_date(1996, 4, 11, 13).value and np.isnan(stars["b"]) and stars["c"] == -123000
    back = tk.datetimes_of(stars)
    assert isinstance(back, pd.Series) and back.index.equals(index)
    assert back["a"] == pd.Timestamp("1996-04-11 13:00") and pd.isna(back["b"])


def test_a_series_with_a_zone_is_its_wall_clock_or_utc():
    wall = pd.Series(pd.to_datetime(["2021-11-07 01:30", "2021-03-14 12:00", "2021-07-01 00:05"]))
    aware = wall.dt.tz_localize("America/New_York", ambiguous=[True, False, False])
    assert (tk.star_dates_of(aware) == tk.star_dates_of(wall)).all()
    in_utc = aware.dt.tz_convert("UTC").dt.tz_localize(None)
    assert (tk.star_dates_of(aware, utc=True) == tk.star_dates_of(in_utc)).all()
    for stamp, star in zip(aware, tk.star_dates_of(aware, utc=True)):
        assert star == tk.star_date_of(stamp.to_pydatetime(), utc=True).value
    with pytest.raises(TypeError):
        tk.star_dates_of(wall, utc=True)


def test_a_dask_array_converts_chunk_by_chunk():
    import dask.array as da
    times = sample(10_000, "ms")
    lazy = da.from_array(times, chunks=1_000)
    stars = da.map_blocks(tk.star_dates_of, lazy, dtype=np.float64)
    computed = stars.compute(scheduler="threads")
    assert (computed == tk.star_dates_of(times)).all()
    back = da.map_blocks(tk.datetimes_of, stars, dtype="datetime64[ms]").compute(scheduler="threads")
    assert (back == times).all()

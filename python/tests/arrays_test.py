"""Tests the arrays: star_dates_of and datetimes_of against the scalar functions
element by element, in every unit; NaT and NaN; pandas Series with their
index; Dask arrays chunk by chunk; either byte order; every unit's
range."""

import datetime as dt
import logging
import math
import os
import re
import sys
from fractions import Fraction

import numpy as np
import pandas as pd
import pytest
from hypothesis import given
from hypothesis import strategies as st

import temvo_kalup as tk

# FIRST_MS and LAST_MS bound the milliseconds from 1583 to 9999, the years a
# datetime and the readers share.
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


@pytest.mark.parametrize("unit", ["Y", "M", "D", "m", "s", "ms", "us", "ns", "10ms", "3ns"])
def test_either_byte_order_gives_the_same_values(unit):
    native = np.array(["1996-04-11T13:30", "2000-01-01", "NaT", "2200-12-31T23:59"],
                      dtype="datetime64[m]").astype(f"datetime64[{unit}]")
    stars = tk.star_dates_of(native)
    big = native.astype(native.dtype.newbyteorder(">"))
    # As a file gives it: read-only bytes in the file's order.
    read = np.frombuffer(big.tobytes(), dtype=big.dtype)
    for times in (big, read, big[::-1][::-1]):
        np.testing.assert_array_equal(tk.star_dates_of(times), stars)
    for other in (stars.astype(">f8"), np.frombuffer(stars.astype(">f8").tobytes(), ">f8")):
        np.testing.assert_array_equal(tk.datetimes_of(other), tk.datetimes_of(stars))
    whole = np.array([0, 41153, -326722], dtype=">i8")
    np.testing.assert_array_equal(tk.datetimes_of(whole), tk.datetimes_of(whole.astype(np.float64)))


def test_a_0d_array_keeps_its_shape():
    stars = tk.star_dates_of(np.array(np.datetime64("2323-01-01")))
    assert stars.shape == () and stars == 0
    assert tk.star_dates_of(np.datetime64("1996-04-11T13", "s")).shape == ()
    back = tk.datetimes_of(np.array(41153.7))
    assert back.shape == () and back == np.datetime64("2364-02-26T06:06:02.880")
    assert tk.datetimes_of(np.float64(0.0)).shape == ()


# FIRST_S and END_S are the seconds from 1970 of the first instant of the
# year -32768 and of the one past 32767, as numpy's own calendar counts them.
FIRST_S, END_S = (int(s) for s in np.array([-32768 - 1970, 32768 - 1970], "datetime64[Y]")
                  .astype("datetime64[s]").astype(np.int64))
SECONDS = {"W": 604800, "D": 86400, "h": 3600, "m": 60, "s": 1, "ms": Fraction(1, 10**3),
           "us": Fraction(1, 10**6), "ns": Fraction(1, 10**9)}


def ends_of(unit):
    """Gives the first and the last value of a unit (such as '7D' or '2Y') inside
    the years -32768..32767, and the finer unit numpy converts them to exactly."""
    count, base = re.fullmatch(r"(\d*)(\w+)", unit).groups()
    count = int(count or 1)
    if base in ("Y", "M"):
        per_year = 12 if base == "M" else 1
        first, last = (-32768 - 1970) * per_year, (32767 - 1970) * per_year + per_year - 1
        return -(-first // count), last // count, "datetime64[s]"
    period = SECONDS[base] * count
    finer = "s" if base in ("W", "D", "h", "m", "s") else base
    return math.ceil(FIRST_S / period), math.ceil(END_S / period) - 1, f"datetime64[{finer}]"


BIG = 2**62
LEAST, MOST = np.iinfo(np.int64).min + 1, np.iinfo(np.int64).max  # the least int64 is NaT


@pytest.mark.parametrize("unit", ["Y", "2Y", "M", "5M", "W", "7D", "D", "h", "m", "s", "1500ms",
                                  "ms", "3ms", "us", "7us"])
def test_every_unit_is_refused_outside_the_years_and_taken_to_their_ends(unit):
    first, last, finer = ends_of(unit)
    dtype = f"datetime64[{unit}]"
    for beyond in (first - 1, last + 1, BIG, -BIG, MOST, LEAST):
        with pytest.raises(tk.StarDateError) as refused:
            tk.star_dates_of(np.array([0, beyond, LEAST - 1], dtype="int64").view(dtype))
        assert (refused.value.code, refused.value.index) == ("YearOutOfRange", 1), beyond
    # The index is the element's in C order, whatever the array's layout.
    grid = np.asfortranarray(np.array([[0, first - 1], [1, 2]], dtype="int64").view(dtype))
    with pytest.raises(tk.StarDateError) as refused:
        tk.star_dates_of(grid)
    assert refused.value.index == 1
    wide = np.asfortranarray(np.array([[0, 40], [2, 3]], dtype="int64").view(dtype))
    assert (tk.star_dates_of(wide) == tk.star_dates_of(np.ascontiguousarray(wide))).all()
    ends = np.array([first, last], dtype="int64").view(dtype)
    stars = tk.star_dates_of(ends)
    assert (stars == tk.star_dates_of(ends.astype(finer))).all()
    # The last microsecond's value may round to the next year's first: its part does not.
    assert -35091000 <= stars[0] < stars[1] <= 30445000


def test_nanoseconds_hold_no_year_outside_and_their_multiples_are_exact_beyond_an_int64():
    # 1678..2262 in nanoseconds; 4e18 of 3 ns is in 2350, 1.2e19 ns.
    assert np.isfinite(tk.star_dates_of(np.array([LEAST, MOST], dtype="int64").view("datetime64[ns]"))).all()
    far = np.array([4 * 10**18, -4 * 10**18, MOST - MOST % 1000], dtype="int64").view("datetime64[3ns]")
    assert (tk.star_dates_of(far) == tk.star_dates_of((far.view("int64") // 1000 * 3).view("datetime64[us]"))).all()


def test_infinities_are_no_star_dates_and_nan_is_nat():
    with pytest.raises(tk.StarDateError) as refused:
        tk.datetimes_of(np.array([0.0, np.nan, -np.inf, 1e12]))
    assert (refused.value.code, refused.value.index) == ("NotAStarDate", 2)
    assert str(refused.value) == "Star date is not a valid number."
    with pytest.raises(tk.StarDateError) as refused:
        tk.datetimes_of(np.array([np.nan, 1e12, np.inf]))
    assert (refused.value.code, refused.value.index) == ("OutOfRange", 1)
    assert np.isnat(tk.datetimes_of(np.array([np.nan]))).all()


@pytest.mark.parametrize("kind", [pd.Series, pd.DatetimeIndex])
def test_times_with_a_zone_are_their_wall_clock_or_utc(kind):
    wall = pd.DatetimeIndex(["2021-11-07 01:30", "2021-03-14 12:00", "2021-07-01 00:05", None])
    aware = kind(wall.tz_localize("America/New_York", ambiguous=[True, False, False, False]))
    in_utc = pd.DatetimeIndex(aware).tz_convert("UTC").tz_localize(None)
    np.testing.assert_array_equal(np.asarray(tk.star_dates_of(aware)), tk.star_dates_of(wall))
    np.testing.assert_array_equal(np.asarray(tk.star_dates_of(aware, utc=True)), tk.star_dates_of(in_utc))
    assert np.asarray(tk.star_dates_of(aware, utc=True))[0] == tk.star_date_of(aware[0].to_pydatetime(), utc=True).value
    with pytest.raises(TypeError):
        tk.star_dates_of(kind(wall), utc=True)


PANDAS_HOLDS_MS = pd.Series(np.empty(0, "datetime64[ms]")).dtype == np.dtype("datetime64[ms]")


@pytest.mark.skipif(PANDAS_HOLDS_MS, reason="this pandas holds a Series of datetime64[ms] in every year")
def test_a_series_past_pandas_nanoseconds_names_them_and_its_array():
    stars = pd.Series([-100000.0, np.nan, 0.0, -400000.0], index=list("abcd"))
    with pytest.raises(tk.StarDateError) as refused:
        tk.datetimes_of(stars)
    first, last = (np.datetime64(t, "ms") for t in (pd.Timestamp.min.ceil("ms"), pd.Timestamp.max.floor("ms")))
    assert (refused.value.code, refused.value.index) == ("OutOfRange", 2)
    assert str(refused.value) == (
        f"A pandas {pd.__version__} Series holds the times from {first} to {last} only: pass the "
        "array, datetimes_of(stars.to_numpy()), for datetime64[ms] of every year.")
    assert tk.datetimes_of(stars.to_numpy())[2] == np.datetime64("2323-01-01", "ms")
    # The library's own refusal stays the library's.
    with pytest.raises(tk.StarDateError) as refused:
        tk.datetimes_of(pd.Series([1e12, 0.0]))
    assert str(refused.value) == "Star date out of range."
    ends = tk.star_dates_of(np.array([first, last]))
    assert (tk.datetimes_of(pd.Series(ends)).to_numpy() == np.array([first, last]).astype("datetime64[ns]")).all()


@pytest.fixture(scope="module")
def client():
    """Gives a Dask cluster of two worker processes on this machine, closed after."""
    import distributed
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                                  dashboard_address="127.0.0.1:0", silence_logs=logging.ERROR) as cluster:
        with distributed.Client(cluster) as client:
            yield client


def test_a_dask_array_stays_lazy_chunk_by_chunk_on_other_processes(client):
    import dask.array as da
    times = sample(10_000, "ms")
    times[17] = np.datetime64("NaT")
    lazy = da.from_array(times, chunks=1_000)
    stars = tk.star_dates_of(lazy)
    assert isinstance(stars, da.Array) and stars.chunks == lazy.chunks and stars.dtype == np.float64
    np.testing.assert_array_equal(client.compute(stars).result(), tk.star_dates_of(times))
    back = tk.datetimes_of(stars)
    assert isinstance(back, da.Array) and back.chunks == lazy.chunks
    np.testing.assert_array_equal(client.compute(back).result(), times)
    workers = client.run(lambda: (os.getpid(), "temvo_kalup._core" in sys.modules))
    assert all(pid != os.getpid() and imported for pid, imported in workers.values())
    # Nothing is converted until it is asked for: a refusal comes from a worker then.
    far = tk.star_dates_of(da.from_array(np.array(["2000", "40000"], "datetime64[s]"), chunks=1))
    with pytest.raises(tk.StarDateError) as refused:
        client.compute(far).result()
    assert refused.value.code == "YearOutOfRange"


@pytest.mark.parametrize("zone", [None, "Asia/Kathmandu"])
def test_a_dask_series_keeps_its_partitions_and_index(client, zone):
    import dask.dataframe as dd
    times = pd.Series(sample(2_000, "ns"), index=[f"k{i:04}" for i in range(2_000)], name="t")
    times = times.dt.tz_localize(zone, nonexistent="shift_forward") if zone else times
    frame = pd.DataFrame({"t": times, "x": np.arange(2_000)})
    lazy = dd.from_pandas(frame, npartitions=4)["t"]
    utc = zone is not None
    stars = tk.star_dates_of(lazy, utc=utc)
    assert isinstance(stars, dd.Series) and stars.divisions == lazy.divisions
    pd.testing.assert_series_equal(client.compute(stars).result(), tk.star_dates_of(times, utc=utc))
    back = tk.datetimes_of(stars)
    assert isinstance(back, dd.Series) and back.divisions == lazy.divisions
    pd.testing.assert_series_equal(client.compute(back).result(), tk.datetimes_of(tk.star_dates_of(times, utc=utc)))

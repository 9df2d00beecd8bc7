"""Tests Python's own times: star_date_of of a datetime or a date, to_datetime of
a star date, and their round trips, held against Python's own datetime
arithmetic; zones with gaps and folds."""

import calendar
import datetime as dt
import random
import zoneinfo

import pytest
from hypothesis import given
from hypothesis import strategies as st

import temvo_kalup as tk

UTC = dt.timezone.utc


def hours_into_year(t):
    """Counts the hours since 1 January of t's year, by Python's own arithmetic."""
    return (t - dt.datetime(t.year, 1, 1)) / dt.timedelta(hours=1)


def year_hours(year):
    return 24 * (366 if calendar.isleap(year) else 365)


@given(st.datetimes(min_value=dt.datetime(1, 1, 1), max_value=dt.datetime(9999, 12, 31, 23)))
def test_a_whole_hour_is_temvos_star_date_to_the_bit(t):
    t = t.replace(minute=0, second=0, microsecond=0)
    star = tk.star_date_of(t)
    assert star == tk.to_star_date(t.year, t.month, t.day, t.hour)
    assert star.part == hours_into_year(t) * (1000 / year_hours(t.year))


@given(st.datetimes(min_value=dt.datetime(1, 1, 1), max_value=dt.datetime(9999, 12, 31, 23, 59, 59, 999999)))
def test_star_date_of_is_the_share_of_the_year(t):
    star = tk.star_date_of(t)
    assert star.year == t.year
    assert star.part == pytest.approx(hours_into_year(t) * 1000 / year_hours(t.year), rel=1e-15, abs=1e-12)
    assert star.value == (t.year - 2323) * 1000 + star.part


def test_a_date_is_its_midnight():
    assert tk.star_date_of(dt.date(1996, 4, 11)) == tk.star_date_of(dt.datetime(1996, 4, 11))
    assert tk.star_date_of(dt.date(2323, 1, 1)).value == 0


@pytest.mark.parametrize("year", [1583, 1996, 2000, 2322, 2323, 2024, 9999])
def test_every_hour_of_a_year_round_trips(year):
    start = dt.datetime(year, 1, 1)
    for hour in range(year_hours(year)):
        t = start + dt.timedelta(hours=hour)
        assert tk.to_datetime(tk.star_date_of(t)) == t


def test_a_sample_of_microseconds_in_every_year_round_trips_through_the_star_date():
    sample = random.Random(2323)
    for year in range(1583, 10000):
        for _ in range(4):
            t = dt.datetime(year, 1, 1) + dt.timedelta(microseconds=sample.randrange(year_hours(year) * 3_600_000_000))
            assert tk.to_datetime(tk.star_date_of(t)) == t, t


@given(st.datetimes(min_value=dt.datetime(1, 1, 1), max_value=dt.datetime(9999, 12, 31, 23, 59, 59, 999999)))
def test_any_microsecond_round_trips_through_the_star_date(t):
    assert tk.to_datetime(tk.star_date_of(t)) == t


@given(st.datetimes(min_value=dt.datetime(1, 1, 1), max_value=dt.datetime(9999, 12, 31, 23, 59, 59, 999999)))
def test_a_float_keeps_the_time_to_its_last_bit(t):
    # A double far from 2323 holds a star date only to about 29 microseconds.
    assert abs(tk.to_datetime(tk.star_date_of(t).value) - t) <= dt.timedelta(microseconds=30)


def test_to_datetime_is_the_nearest_microsecond():
    assert tk.to_datetime(41153.7) == dt.datetime(2364, 2, 26, 6, 6, 2, 880000)
    assert tk.to_datetime(0.57) == dt.datetime(2323, 1, 1, 4, 59, 35, 520000)
    assert tk.to_datetime(-0.5) == dt.datetime(2322, 12, 31, 19, 37, 12)
    assert tk.to_datetime(1e-9) == dt.datetime(2323, 1, 1, 0, 0, 0, 32)  # 1e-9 of 8760 h is 31.536 µs


@pytest.mark.parametrize("star, error", [
    (30445000.0, tk.StarDateError),
    (-35091001.0, tk.StarDateError),
    (float("nan"), tk.StarDateError),
    (float("inf"), tk.StarDateError),
    (tk.to_star_date(10000, 1, 1, 0), OverflowError),
    (tk.to_star_date(0, 12, 31, 23), OverflowError),
    (7677000.0 - 1e-9 / 8.76, OverflowError),
])
def test_what_no_datetime_holds(star, error):
    with pytest.raises(error):
        tk.to_datetime(star)


def test_outside_the_years_is_kalups_refusal():
    with pytest.raises(tk.StarDateError) as refused:
        tk.to_datetime(1e12)
    assert (refused.value.code, refused.value.field) == ("OutOfRange", "starDate")


@pytest.mark.parametrize("call", [tk.to_datetime, tk.to_civil_time])
@pytest.mark.parametrize("star", [float("nan"), float("inf"), float("-inf")])
def test_nan_and_the_infinities_are_no_star_dates(call, star):
    with pytest.raises(tk.StarDateError) as refused:
        call(star)
    assert (refused.value.code, str(refused.value)) == ("NotAStarDate", "Star date is not a valid number.")


def test_nat_has_no_star_date():
    pd = pytest.importorskip("pandas")
    for utc in (False, True):
        with pytest.raises(tk.StarDateError, match="^NaT is not a time, and has no star date.$") as refused:
            tk.star_date_of(pd.NaT, utc=utc)
        assert isinstance(refused.value, ValueError)
    # A Timestamp is the datetime it holds.
    assert tk.star_date_of(pd.Timestamp("1996-04-11 13:00")) == tk.to_star_date(1996, 4, 11, 13)
    stamp = pd.Timestamp("2021-07-01 12:30", tz="America/New_York")
    assert tk.star_date_of(stamp, utc=True) == tk.star_date_of(dt.datetime(2021, 7, 1, 16, 30))


ZONES = ["America/New_York", "Europe/London", "Asia/Kathmandu"]
# Each zone's gap (a wall time that does not exist) and fold (one that
# happens twice) of 2021.
GAPS_AND_FOLDS = {
    "America/New_York": [dt.datetime(2021, 3, 14, 2, 30), dt.datetime(2021, 11, 7, 1, 30)],
    "Europe/London": [dt.datetime(2021, 3, 28, 1, 30), dt.datetime(2021, 10, 31, 1, 30)],
    "Asia/Kathmandu": [dt.datetime(1986, 1, 1, 0, 5), dt.datetime(2021, 6, 1, 12, 0)],
}


@pytest.mark.parametrize("zone", ZONES)
@pytest.mark.parametrize("fold", [0, 1])
@pytest.mark.parametrize("which", [0, 1])
def test_an_aware_datetime_is_its_wall_clock_or_utc(zone, fold, which):
    wall = GAPS_AND_FOLDS[zone][which].replace(fold=fold)
    aware = wall.replace(tzinfo=zoneinfo.ZoneInfo(zone))
    assert tk.star_date_of(aware) == tk.star_date_of(wall)
    in_utc = aware.astimezone(UTC).replace(tzinfo=None)
    assert tk.star_date_of(aware, utc=True) == tk.star_date_of(in_utc)


def test_the_two_times_of_a_fold_are_an_hour_apart_in_utc():
    zone = zoneinfo.ZoneInfo("America/New_York")
    first, second = (dt.datetime(2021, 11, 7, 1, 30, fold=f, tzinfo=zone) for f in (0, 1))
    assert tk.star_date_of(first) == tk.star_date_of(second)
    apart = tk.star_date_of(second, utc=True).value - tk.star_date_of(first, utc=True).value
    assert apart == pytest.approx(1000 / 8760)


@pytest.mark.parametrize("zone", ZONES)
@given(st.datetimes(min_value=dt.datetime(1900, 1, 1), max_value=dt.datetime(2100, 12, 31)))
def test_to_datetime_with_a_zone_is_that_wall_time_there(zone, wall):
    tz = zoneinfo.ZoneInfo(zone)
    star = tk.star_date_of(wall)
    aware = tk.to_datetime(star, tz)
    assert aware.tzinfo is tz
    assert aware.fold == 0
    assert aware.replace(tzinfo=None) == wall
    assert tk.star_date_of(aware) == star


@given(st.datetimes(min_value=dt.datetime(1900, 1, 2), max_value=dt.datetime(2100, 12, 30),
                    timezones=st.sampled_from([zoneinfo.ZoneInfo(z) for z in ZONES])))
def test_utc_is_the_instant(aware):
    assert tk.star_date_of(aware, utc=True) == tk.star_date_of(aware.astimezone(UTC))
    assert tk.star_date_of(aware.astimezone(UTC), utc=True) == tk.star_date_of(aware.astimezone(UTC).replace(tzinfo=None))


@pytest.mark.parametrize("call", [
    lambda: tk.star_date_of("1996-04-11"),
    lambda: tk.star_date_of(1996),
    lambda: tk.star_date_of(dt.datetime(1996, 4, 11), utc=True),
    lambda: tk.star_date_of(dt.date(1996, 4, 11), utc=True),
    lambda: tk.to_datetime("41153.7"),
    lambda: tk.to_datetime(True),
    lambda: tk.to_datetime(None),
    lambda: tk.to_datetime(41153.7, "UTC"),
    lambda: tk.to_datetime(41153.7, tz=3),
])
def test_a_wrong_type_is_a_type_error(call):
    with pytest.raises(TypeError):
        call()

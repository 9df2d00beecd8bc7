"""Tests records made by a caller: each constructor takes exactly the records the
library gives, and every record the library gives makes itself again from
its fields."""

import datetime as dt
import gc
import math

import pytest
from hypothesis import assume, given
from hypothesis import strategies as st

import temvo_kalup as tk

# STARS draws the star dates whose year a date holds (-32768..32767).
STARS = st.floats(-35091000, 30444999.999999996)


def remade(record):
    """Makes the record again from its fields, by name."""
    return type(record)(**{name: getattr(record, name) for name in type(record).__match_args__})


def same(a, b):
    """Checks two records equal, field by field, floats to the bit."""
    return type(a) is type(b) and repr(a) == repr(b) and a == b


# kalup's minute 60 and day past a month's end are taken where a star date
# gives them, and only there.
@pytest.mark.parametrize("fields, sentence", [
    ((2323, 1, 1, 4, 60), "January 1, 2323, at 4:60 o'clock."),          # star date 0.57
    ((2323, 1, 32, 0, 0), "January 32, 2323, at 0:00 o'clock."),         # 84.93150684931507
    ((2323, 1, 31, 23, 60), "January 31, 2323, at 23:60 o'clock."),
    ((2364, 2, 29, 23, 60), "February 29, 2364, at 23:60 o'clock."),
    ((32767, 12, 31, 23, 60), "December 31, 32767, at 23:60 o'clock."),  # the last star dates
    ((32768, 1, 1, 0, 0), "January 1, 32768, at 0:00 o'clock."),         # normalized of those
    ((-32768, 1, 1, 0, 0), "January 1, -32768, at 0:00 o'clock."),
    ((2364, 2, 26, 6, 6), "February 26, 2364, at 6:06 o'clock."),
])
def test_a_civil_time_the_library_gives_is_taken(fields, sentence):
    assert tk.CivilTime(*fields).sentence == sentence


@pytest.mark.parametrize("make, error, message", [
    (lambda: tk.CivilTime(2364, 2, 31, 6, 6), tk.StarDateError, "February 2364 has 29 days"),
    (lambda: tk.CivilTime(2323, 1, 32, 1, 0), ValueError, "no date and time the library gives"),
    (lambda: tk.CivilTime(2323, 1, 32, 0, 1), ValueError, "no date and time the library gives"),
    (lambda: tk.CivilTime(2322, 12, 32, 0, 0), ValueError, "no date and time the library gives"),
    (lambda: tk.CivilTime(2323, 1, 1, 24, 0), tk.StarDateError, "24 is not an hour"),
    (lambda: tk.CivilTime(2323, 1, 1, 0, 61), tk.StarDateError, "61 is not a minute"),
    (lambda: tk.CivilTime(32768, 1, 1, 0, 1), tk.StarDateError, "32768 is not a year"),
    (lambda: tk.CivilTime(2323, 1, 1, 0, 2**40), ValueError, "no date and time the library gives"),
    (lambda: tk.StarDate(1996, 277.44, tk.StarDate(1996, 277.44, -326722.56).value + 1e-10),
     ValueError, "no star date the library gives"),
    (lambda: tk.StarDate(1996, 277.436247723133, -326722.563752277), ValueError,
     "no star date the library gives"),  # the digits repr gives, but not those bits
    (lambda: tk.StarDate(40000, 0.0, 37677000.0), tk.StarDateError, "40000 is not a year"),
    (lambda: tk.StarDate(2323, -0.0, 0.0), ValueError, "no star date the library gives"),
    (lambda: tk.DateTimeReading(1985, 2, 30, 0, 0, 0, 0, (), None), tk.StarDateError,
     "February 1985 has 28 days"),
    (lambda: tk.DateTimeReading(85, 7, 14, 0, 0, 0, 0, (), None), ValueError,
     "no date and time reading"),  # a year the reader reads in three digits is 1583..9999
    (lambda: tk.DateTimeReading(1985, 3, 7, 0, 0, 0, 0, ("ambiguous",), None), ValueError,
     "given with the note 'ambiguous' only"),
    (lambda: tk.DateTimeReading(1985, 7, 14, 0, 0, 0, 0, (), dt.datetime(1985, 7, 14)),
     ValueError, "given with the note 'ambiguous' only"),
    (lambda: tk.DateTimeReading(1985, 3, 7, 0, 0, 0, 0, ("ambiguous",), dt.datetime(1985, 7, 4)),
     ValueError, "no date and time reading"),
    (lambda: tk.DateTimeReading(1985, 3, 7, 0, 0, 0, 0, ("ambiguous", "ambiguous"), None),
     ValueError, "in its order"),
    (lambda: tk.DateTimeReading(1985, 3, 7, 0, 0, 0, 0, ("time-assumed", "ambiguous"),
                                dt.datetime(1985, 7, 3)), ValueError, "in its order"),
    (lambda: tk.DateTimeReading(1985, 7, 14, 9, 0, 0, 0, ("time-assumed",), None), ValueError,
     "no date and time reading"),  # an assumed time is 0:00
    (lambda: tk.DateTimeReading(1985, 7, 14, 0, 0, 0, 0, ("temvo-form",), None), ValueError,
     "no date and time reading"),
    (lambda: tk.TimeReading(9, 60, 0, 0, ()), tk.StarDateError, "60 is not a minute"),
    (lambda: tk.TimeReading(9, 0, 0, 0, ("time-assumed",)), ValueError, "no time reading"),
    (lambda: tk.StarDateReading(2364, 153.7, 41153.7, ("temvo-form", "decimal-comma")),
     ValueError, "no star date reading"),  # a decimal comma in temvo's form needs digit groups
    (lambda: tk.StarDateReading(2364, 153.7, 41153.7, ("digit-groups",)), ValueError,
     "no star date reading"),
    (lambda: tk.StarDateReading(1996, 277.44, -326722.56, ()), ValueError,
     "no star date reading"),
])
def test_a_record_the_library_never_gives_is_refused(make, error, message):
    with pytest.raises(error, match=message):
        make()


@pytest.mark.parametrize("record, read", [
    (tk.DateTimeReading(1985, 3, 7, 0, 0, 0, 0, ("ambiguous", "time-assumed"),
                        dt.datetime(1985, 7, 3)), lambda: tk.parse_date_time("03.07.1985")),
    (tk.DateTimeReading(1985, 7, 14, 21, 30, 15, 250, ("two-digit-year",), None),
     lambda: tk.parse_date_time("7-14-85 21:30:15.250")),
    (tk.StarDateReading(2364, 153.7, 41153.7, ("temvo-form", "digit-groups", "decimal-comma")),
     lambda: tk.parse_star_date("41 153,7")),
    (tk.TimeReading(0, 0, 0, 0, ("time-assumed",)), lambda: tk.parse_time("")),
], ids=lambda r: getattr(type(r), "__name__", ""))
def test_a_record_made_by_hand_is_the_readers(record, read):
    assert same(record, read())


def test_a_subclass_field_is_kept_as_its_type():
    class Year(int):
        pass

    class Notes(tuple):
        pass

    star = tk.StarDate(Year(2323), 0.0, 0.0)
    assert type(star.year) is int
    reading = tk.TimeReading(0, 0, 0, 0, Notes(("time-assumed",)))
    assert type(reading.notes) is tuple and reading.notes is tk.parse_time("").notes


# Every record the library gives makes itself again.
@given(STARS)
def test_every_civil_time_and_its_normalized_remake_themselves(star):
    time = tk.to_civil_time(star)
    assert same(remade(time), time)
    assert same(remade(tk.normalized(time)), tk.normalized(time))


@given(st.integers(-32768, 32767), st.integers(1, 12), st.integers(1, 31), st.integers(0, 23))
def test_every_star_date_of_a_date_remakes_itself(year, month, day, hour):
    star = tk.to_star_date(year, month, day, hour)
    assert same(remade(star), star)


@given(st.datetimes(min_value=dt.datetime(1, 1, 1), max_value=dt.datetime(9999, 12, 31, 23, 59, 59, 999999)))
def test_every_star_date_of_a_datetime_remakes_itself(t):
    star = tk.star_date_of(t)
    assert same(remade(star), star)


def star_texts():
    """Draws what parse_star_date reads: a float as repr writes it, in temvo's
    form, in digit groups or with a decimal comma."""
    return st.one_of(
        STARS.map(repr),
        STARS.map(lambda s: f"{s:.{abs(hash(s)) % 12}f}"),
        st.floats(-1e-30, 1e-30).map(repr),
        st.builds(lambda *date: tk.to_star_date(*date).text, st.integers(-32768, 32767),
                  st.integers(1, 12), st.integers(1, 31), st.integers(0, 23)),
        st.builds(lambda years, part, digits, gap, comma:
                  f"{years}{gap}{part:0{4 + digits}.{digits}f}".replace(".", comma if digits else "."),
                  st.integers(-35091, 30444), st.floats(0, 999.99), st.integers(1, 9),
                  st.sampled_from([",", " ", "\u00a0"]), st.sampled_from([".", ","])),
        STARS.map(lambda s: repr(s).replace(".", ",")))


@given(star_texts())
def test_every_star_date_reading_and_its_star_date_remake_themselves(text):
    try:
        reading = tk.parse_star_date(text)
    except tk.StarDateError:
        assume(False)
    assert same(remade(reading), reading)
    star = tk.StarDate(reading.year, reading.part, reading.value)
    assert (star.year, star.part, star.value, star.text) == (reading.year, reading.part, reading.value, reading.text)


@given(st.datetimes(min_value=dt.datetime(1583, 1, 1), max_value=dt.datetime(9999, 12, 31, 23, 59, 59)),
       st.sampled_from(["{m}.{d}.{y}", "{d}.{m}.{y}", "{m}/{d}/{yy}", "{y}-{m:02}-{d:02}",
                        "{d} {month} {y}", "{month} {d}, {yy}", "{weekday}, {month} {d}, {y}"]),
       st.sampled_from(["", " {H}:{M:02}", " {h} {ampm}", "T{H}:{M:02}:{S:02}.{ms:03}", " noon"]))
def test_every_date_time_reading_remakes_itself(t, date, time):
    text = (date + time).format(
        y=t.year, yy=t.year % 100, m=t.month, d=t.day, month=t.strftime("%B"),
        weekday=t.strftime("%A"), H=t.hour, M=t.minute, S=t.second, ms=t.microsecond // 1000,
        h=(t.hour + 11) % 12 + 1, ampm="pm" if t.hour >= 12 else "am")
    try:
        reading = tk.parse_date_time(text)
    except tk.StarDateError:
        assume(False)
    assert same(remade(reading), reading)


@given(st.times(), st.sampled_from(["{H}", "{H}:{M:02}", "{H}:{M:02}:{S:02}.{ms:03}", "{h} {ampm}",
                                    "{h}:{M:02} {ampm}", "", "noon", "midnight"]))
def test_every_time_reading_remakes_itself(t, form):
    reading = tk.parse_time(form.format(H=t.hour, M=t.minute, S=t.second,
                                        ms=t.microsecond // 1000, h=(t.hour + 11) % 12 + 1,
                                        ampm="pm" if t.hour >= 12 else "am"))
    assert same(remade(reading), reading)


# Records hold only numbers, texts and times: the cyclic collector never
# tracks one, made by the library or by a caller.
RECORDS = [
    tk.to_star_date(1996, 4, 11, 13),
    tk.star_date_of(dt.datetime(1996, 4, 11, 21, 30)),
    tk.to_civil_time(0.57),
    tk.normalized(tk.to_civil_time(0.57)),
    tk.parse_date_time("03.07.1985"),
    tk.parse_time("9:30 pm"),
    tk.parse_star_date("-297 983.33"),
]


@pytest.mark.parametrize("record", RECORDS + [remade(r) for r in RECORDS],
                         ids=lambda r: type(r).__name__)
def test_a_record_is_not_tracked_by_the_collector(record):
    assert not gc.is_tracked(record)
    gc.collect()
    assert not gc.is_tracked(record)


# A star date is a number: its value.
@pytest.mark.parametrize("star", [tk.to_star_date(1996, 4, 11, 13),
                                  tk.parse_star_date("-327,277.44")],
                         ids=lambda r: type(r).__name__)
def test_a_star_date_is_its_value_as_a_number(star):
    assert float(star) == star.value
    assert str(star) == f"{star}" == format(star, "") == "-327,277.44"
    assert format(star, ".2f") == f"{star.value:.2f}" and f"{star:.2f}" != str(star)
    assert star < 0 and 0 > star and star <= star.value and star >= star.value
    assert star > -326723 and star < -326722.5 and not star > star.value
    assert star == star.value and star != star.value + 1 and star != str(star)
    assert hash(star) == hash(star.value)
    assert math.floor(float(star)) == -326723
    assert repr(star).startswith("temvo_kalup.")
    with pytest.raises(TypeError):
        star < "-327,277.44"
    with pytest.raises(TypeError):
        star < True


def test_records_of_two_types_stay_apart():
    star = tk.to_star_date(2364, 2, 26, 6)
    reading = tk.parse_star_date(repr(star.value))
    assert reading.value == star.value and reading == star.value == star
    assert star != reading
    with pytest.raises(TypeError):
        star < reading
    assert sorted([5.0, star, -1]) == [-1, 5.0, star]

"""Tests the readers: what was read, its notes and the other reading; refusals
with status, code, field, index and message; and readings of the package's
own texts and of Python's."""

import datetime as dt
import pickle

import pytest
from hypothesis import given
from hypothesis import strategies as st

import temvo_kalup as tk


@pytest.mark.parametrize("text, fields, notes", [
    ("7-14-1985", (1985, 7, 14, 0, 0, 0, 0), ("time-assumed",)),
    ("14.07.1985", (1985, 7, 14, 0, 0, 0, 0), ("day-first", "time-assumed")),
    ("03.07.1985", (1985, 3, 7, 0, 0, 0, 0), ("ambiguous", "time-assumed")),
    ("1985-07-14T21:30", (1985, 7, 14, 21, 30, 0, 0), ()),
    ("1985-07-14 21:30:15.250", (1985, 7, 14, 21, 30, 15, 250), ()),
    ("July 14, 1985 9:30 pm", (1985, 7, 14, 21, 30, 0, 0), ()),
    ("Sunday, July 14, 1985", (1985, 7, 14, 0, 0, 0, 0), ("time-assumed",)),
    ("7-14-85", (1985, 7, 14, 0, 0, 0, 0), ("two-digit-year", "time-assumed")),
])
def test_parse_date_time(text, fields, notes):
    r = tk.parse_date_time(text)
    assert (r.year, r.month, r.day, r.hour, r.minute, r.second, r.millisecond) == fields
    assert r.notes == notes
    assert r.datetime == dt.datetime(*fields[:6], fields[6] * 1000)
    assert r.other is None or "ambiguous" in notes


def test_an_ambiguous_date_has_the_other_reading():
    r = tk.parse_date_time("03.07.1985")
    assert r.other == dt.datetime(1985, 7, 3)
    assert tk.parse_date_time("14.07.1985").other is None


@pytest.mark.parametrize("text, code, field, index", [
    ("2-30-1985", "NoSuchDay", "day", 2),
    ("Monday, July 14, 1985", "WrongWeekday", "weekday", 0),
    ("13-13-1985", "BadMonth", "month", 0),
    ("", "NotADate", "date", 0),
    ("July 14, 1985 25:00", "BadHour", "hour", None),
])
def test_parse_date_time_refuses(text, code, field, index):
    with pytest.raises(tk.StarDateError) as refused:
        tk.parse_date_time(text)
    e = refused.value
    assert (e.code, e.field) == (code, field)
    assert tk.StarDateError(e.status, e.message).code == code
    assert str(e) == e.message and e.message
    assert isinstance(e, ValueError)
    if index is not None:
        assert e.index == index


def test_an_index_counts_characters_not_bytes():
    # The minus sign is three bytes of UTF-8 and one character.
    for text in ("-41153.7x", "\u221241153.7x"):
        with pytest.raises(tk.StarDateError) as refused:
            tk.parse_star_date(text)
        assert text[refused.value.index:] == "x"


@pytest.mark.parametrize("text, star, notes", [
    ("41153.7", "41,153.70", ()),
    ("-327,277.44", "-327,277.44", ("temvo-form",)),
    ("Captain's log, stardate 41153.7.", "41,153.70", ()),
    ("41153,7", "41,153.70", ("decimal-comma",)),
    ("\u221241153.7", "-42,846.30", ()),
])
def test_parse_star_date(text, star, notes):
    r = tk.parse_star_date(text)
    assert (r.text, r.notes) == (star, notes)
    assert tk.to_datetime(r) == tk.to_datetime(tk.StarDate(r.year, r.part, r.value))


@given(st.integers(1583, 9999), st.integers(1, 12), st.integers(1, 28), st.integers(0, 23))
def test_temvos_text_reads_back_to_itself(year, month, day, hour):
    star = tk.to_star_date(year, month, day, hour)
    r = tk.parse_star_date(star.text)
    assert r.text == star.text and r.notes == ("temvo-form",)


@given(st.floats(-35091000, 30444999).filter(lambda s: s == 0 or abs(s) > 1e-60))
def test_a_number_reads_as_itself(star):
    assert tk.parse_star_date(repr(star)).value == star


@given(st.datetimes(min_value=dt.datetime(1583, 1, 1), max_value=dt.datetime(9999, 12, 31, 23, 59, 59)))
def test_isoformat_reads_back(t):
    t = t.replace(microsecond=t.microsecond // 1000 * 1000)
    text = t.isoformat(sep=" ", timespec="milliseconds")
    assert tk.parse_date_time(text).datetime == t
    assert tk.parse_date_time(t.strftime("%B %d, %Y %I:%M:%S %p")).datetime == t.replace(microsecond=0)


@given(st.times())
def test_parse_time_reads_isoformat(t):
    t = t.replace(microsecond=t.microsecond // 1000 * 1000)
    r = tk.parse_time(t.isoformat(timespec="milliseconds"))
    assert r.time == t and r.notes == ()


@given(st.text(max_size=40))
def test_a_reader_reads_or_refuses_any_text(text):
    for reader in (tk.parse_date_time, tk.parse_star_date, tk.parse_time):
        try:
            reader(text)
        except tk.StarDateError as e:
            assert 0 <= e.index <= len(text)
            assert e.code is not None and e.message
        except UnicodeEncodeError:
            assert any(0xD800 <= ord(c) <= 0xDFFF for c in text)


def test_notes_and_their_messages():
    assert tk.NOTES == ("two-digit-year", "day-first", "ambiguous", "time-assumed", "temvo-form",
                        "digit-groups", "decimal-comma")
    assert all(tk.note_message(n).endswith(".") for n in tk.NOTES)
    with pytest.raises(TypeError):
        tk.note_message("Ambiguous")


@pytest.mark.parametrize("reader", [tk.parse_date_time, tk.parse_star_date, tk.parse_time])
@pytest.mark.parametrize("value", [None, 41153.7, b"41153.7"])
def test_a_reader_takes_a_str(reader, value):
    with pytest.raises(TypeError):
        reader(value)


@pytest.mark.parametrize("status, code, field", [
    (2, "NotAStarDate", "starDate"),
    (3, "BadMonth", "month"),
    (5, "BadYear", "year"),
    (12, "NoSuchDay", "day"),
    (15, "BadMillisecond", "millisecond"),
    (17, "YearOutOfRange", "year"),
    (207, "OutOfRange", "starDate"),
])
def test_a_status_has_its_code_and_field(status, code, field):
    e = tk.StarDateError(status, "a message")
    assert (e.status, e.code, e.field, e.index, str(e)) == (status, code, field, 0, "a message")
    assert tk.StarDateError(status, "m", "hour", 3).field == "hour"
    back = pickle.loads(pickle.dumps(e))
    assert (back.status, back.code, back.field, back.message) == (status, code, field, "a message")

"""Tests to_civil_time's old name, to_date_time, one underscore from
to_datetime: it gives the same, with a DeprecationWarning at the caller's line; no other
name warns."""

import datetime as dt
import inspect
import warnings

import pytest

import temvo_kalup as tk

DEPRECATED = ("to_date_time is deprecated and goes in the next release: call to_civil_time, its "
              "new name")

# STARS holds numbers and texts, kalup's minute 60 and day past a month's end among them,
# and what kalup refuses.
STARS = [41153.7, "41153.7", 0.57, 0, -0.5, "-327,277.44", 84.93150684931507, "  12.5", 1e40,
         "abc", "", float("nan"), None, b"41153.7"]


def outcome(call, star):
    """Records what a call gives: its result, or its exception's type and words."""
    try:
        return call(star)
    except (tk.StarDateError, TypeError) as error:
        return type(error), str(error).replace("to_date_time", "to_civil_time")


@pytest.mark.parametrize("star", STARS)
def test_the_old_name_gives_what_the_new_one_does(star):
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        old = outcome(tk.to_date_time, star)
    assert old == outcome(tk.to_civil_time, star)


def test_the_old_name_warns_at_the_callers_line():
    with pytest.warns(DeprecationWarning) as caught:
        line = inspect.currentframe().f_lineno + 1
        tk.to_date_time(41153.7)
    [warning] = caught
    assert (warning.category, str(warning.message)) == (DeprecationWarning, DEPRECATED)
    assert (warning.filename, warning.lineno) == (__file__, line)


def test_a_misused_old_name_warns_and_raises_as_before():
    with pytest.warns(DeprecationWarning, match="^to_date_time is deprecated"):
        with pytest.raises(TypeError, match="^to_date_time takes a float or a str, not NoneType$"):
            tk.to_date_time(star=None)


def test_the_warning_as_an_error_raises_it():
    with warnings.catch_warnings():
        warnings.simplefilter("error", DeprecationWarning)
        with pytest.raises(DeprecationWarning, match="call to_civil_time"):
            tk.to_date_time(41153.7)


try:
    import numpy as np
except ImportError:  # the arrays' cases are skipped
    np = None


def again(record):
    """Makes a record by hand from the fields of one the library gave."""
    return type(record)(*(getattr(record, field) for field in record.__match_args__))


# CALLS makes one call of every other public function.
CALLS = {
    "to_star_date": lambda: tk.to_star_date(1996, 4, 11, 13),
    "to_civil_time": lambda: tk.to_civil_time("41153.7"),
    "normalized": lambda: tk.normalized(tk.to_civil_time(0.57)),
    "star_date_of": lambda: tk.star_date_of(dt.datetime(1996, 4, 11, 13)),
    "to_datetime": lambda: tk.to_datetime(41153.7),
    "parse_date_time": lambda: tk.parse_date_time("July 14, 1985 9:30 pm"),
    "parse_time": lambda: tk.parse_time("9:30 pm"),
    "parse_star_date": lambda: tk.parse_star_date("41153.7"),
    "note_message": lambda: tk.note_message("ambiguous"),
    "star_dates_of": lambda: tk.star_dates_of(np.array(["2323-01-01"], dtype="datetime64[ms]")),
    "datetimes_of": lambda: tk.datetimes_of(np.array([41153.7])),
    "CivilTime": lambda: again(tk.to_civil_time(0.57)),
    "StarDate": lambda: again(tk.to_star_date(1996, 4, 11, 13)),
    "DateTimeReading": lambda: again(tk.parse_date_time("03.07.1985")),
    "TimeReading": lambda: again(tk.parse_time("9:30 pm")),
    "StarDateReading": lambda: again(tk.parse_star_date("Stardate \u2212297 983.33.")),
    "StarDateError": lambda: tk.StarDateError(3, "First number out of range for a MONTH value."),
}


def test_every_other_public_function_is_called_here():
    callables = {name for name in tk.__all__ if callable(getattr(tk, name))}
    assert callables - {"to_date_time"} == set(CALLS)


@pytest.mark.parametrize("name", CALLS)
def test_no_other_name_warns(name):
    if np is None and name in ("star_dates_of", "datetimes_of"):
        pytest.skip("numpy is not installed")
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        CALLS[name]()

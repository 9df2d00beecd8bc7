"""A call a function does not take raises a TypeError of one line, in Python's
own words, that names the argument or the function at fault."""

import datetime as dt

import pytest

import temvo_kalup as tk

T = dt.datetime(1996, 4, 11, 13)


@pytest.mark.parametrize("call, named", [
    (lambda: tk.star_date_of(T, utc="yes"), "star_date_of's utc must be a bool, not str"),
    (lambda: tk.star_date_of(T, utc=None), "star_date_of's utc must be a bool, not NoneType"),
    (lambda: tk.star_date_of(T, utc=1), "star_date_of's utc must be a bool, not int"),
    (lambda: tk.star_date_of(T, True), "star_date_of() takes 1 positional argument but 2 were given"),
    (lambda: tk.star_date_of(), "star_date_of() missing required argument 'time'"),
    (lambda: tk.star_date_of(T, zone=1), "star_date_of() got an unexpected keyword argument 'zone'"),
    (lambda: tk.star_date_of(T, time=T), "star_date_of() got multiple values for argument 'time'"),
    (lambda: tk.star_date_of("1996-04-11"), "star_date_of takes a datetime.datetime or a datetime.date, not str"),
    (lambda: tk.to_star_date(1996, 4, 11), "to_star_date() missing required argument 'hour'"),
    (lambda: tk.to_star_date(1996, 4, 11, 13, 0), "to_star_date() takes 4 positional arguments but 5 were given"),
    (lambda: tk.to_star_date(1996, 4, 11, hour="13"), "to_star_date's hour must be an int, not str"),
    (lambda: tk.to_star_date(1996, 4.0, 11, 13), "to_star_date's month must be an int, not float"),
    (lambda: tk.to_civil_time(star=None), "to_civil_time takes a float or a str, not NoneType"),
    (lambda: tk.to_civil_time(), "to_civil_time() missing required argument 'star'"),
    (lambda: tk.normalized(tk.to_civil_time(0.57), 1), "normalized() takes 1 positional argument but 2 were given"),
    (lambda: tk.normalized(0.57), "normalized takes a CivilTime (to_civil_time's), not float"),
    (lambda: tk.to_datetime(1.0, "UTC"), "to_datetime's tz must be a datetime.tzinfo"),
    (lambda: tk.to_datetime(1.0, None, 3), "to_datetime() takes at most 2 positional arguments but 3 were given"),
    (lambda: tk.to_datetime(star=1.0, zone=None), "to_datetime() got an unexpected keyword argument 'zone'"),
    (lambda: tk.to_datetime("41153.7"), "to_datetime takes a StarDate or a float, not str"),
    (lambda: tk.parse_date_time(b"7-14-1985"), "parse_date_time takes a str, not bytes"),
    (lambda: tk.parse_time(text=9), "parse_time takes a str, not int"),
    (lambda: tk.parse_star_date(), "parse_star_date() missing required argument 'text'"),
    (lambda: tk.star_dates_of([], utc="yes"), "star_dates_of's utc must be a bool, not str"),
    (lambda: tk.star_dates_of([], True), "star_dates_of() takes 1 positional argument but 2 were given"),
    (lambda: tk.datetimes_of([], 1), "datetimes_of() takes 1 positional argument but 2 were given"),
    (lambda: tk.note_message(1), "note_message takes a note's name"),
])
def test_a_misuse_is_one_line_naming_it(call, named):
    with pytest.raises(TypeError) as refused:
        call()
    assert str(refused.value).startswith(named)
    assert "\n" not in str(refused.value)

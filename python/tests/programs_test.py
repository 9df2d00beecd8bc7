"""Holds the programs' values to the built programs: for the same input,
temvo's star date and kalup's sentence are the package's text and
sentence, character for character, and a refusal is the program's error
line and (temvo's) exit status."""

import pytest
from hypothesis import given, settings
from hypothesis import strategies as st

import temvo_kalup as tk

def line(output, start):
    """Gives the one line of a program's output that begins with `start`."""
    found = [text for text in output.splitlines() if text.startswith(start)]
    assert len(found) == 1, output
    return found[0]

DATES = [
    (1996, 4, 11, 13),
    (2323, 1, 1, 0),
    (2322, 12, 31, 23),
    (1900, 2, 31, 5),  # past the month's end: counted on into March
    (2000, 2, 29, 12),
    (1583, 1, 1, 0),
    (9999, 12, 31, 23),
    (2024, 7, 14, 21),
    (1999, 12, 31, 23),
    (3000, 6, 30, 1),
]

@pytest.mark.parametrize("year, month, day, hour", DATES)
def test_to_star_date_is_temvos_star_date(run, year, month, day, hour):
    out, status = run("temvo", f"{month}-{day}-{year}", str(hour))
    assert status == 0
    assert line(out, "Star date = ") == "Star date = " + tk.to_star_date(year, month, day, hour).text

@pytest.mark.parametrize("year, month, day, hour", [
    (1996, 13, 1, 0),
    (1996, 0, 1, 0),
    (1996, 4, 32, 0),
    (1996, 4, 11, 24),
])
def test_a_refusal_is_temvos_error(run, year, month, day, hour):
    out, status = run("temvo", f"{month}-{day}-{year}", str(hour))
    with pytest.raises(tk.StarDateError) as refused:
        tk.to_star_date(year, month, day, hour)
    assert status == refused.value.status
    assert line(out, "ERROR: ") == f"ERROR: (#{refused.value.status}) - {refused.value.message}"

@settings(max_examples=60)
# temvo's command line takes the years 1583..9999.
@given(st.integers(1583, 9999), st.integers(1, 12), st.integers(1, 31), st.integers(0, 23))
def test_any_date_is_temvos(run, year, month, day, hour):
    out, _ = run("temvo", f"{month}-{day}-{year}", str(hour))
    assert line(out, "Star date = ") == "Star date = " + tk.to_star_date(year, month, day, hour).text

STARS = ["41153.7", "-0.5", "0.57", "0", "-327,277.44", "4.1153e4", "  12.5", "+7", "-35090999.9",
         "30444999.9", "744e-3", "1000"]

@pytest.mark.parametrize("star", STARS)
def test_to_civil_time_is_kalups_sentence(run, star):
    out, status = run("kalup", star)
    assert status == 0
    assert line(out, "Star date ") == f"Star date {star} is {tk.to_civil_time(star).sentence}"

@pytest.mark.parametrize("star", ["abc", "41153,7", "", "12 ", "1e40", "-1e9"])
def test_a_star_date_kalup_refuses(run, star):
    out, status = run("kalup", star)
    with pytest.raises(tk.StarDateError) as refused:
        tk.to_civil_time(star)
    assert line(out, "ERROR: ") == f"ERROR: (#{refused.value.status}) - {refused.value.message}"
    assert status == refused.value.status

@settings(max_examples=60)
# kalup reads an exponent of -63..63, so no star date nearer 0 than 1e-60.
@given(st.floats(-35091000, 30444999).filter(lambda star: star == 0 or abs(star) > 1e-60))
def test_any_star_date_is_kalups(run, star):
    text = repr(star)
    out, _ = run("kalup", text)
    assert line(out, "Star date ") == f"Star date {text} is {tk.to_civil_time(star).sentence}"
    assert tk.to_civil_time(text) == tk.to_civil_time(star)

@settings(max_examples=40)
@given(st.integers(1583, 9999), st.integers(1, 12), st.integers(1, 28), st.integers(0, 23))
def test_temvos_text_read_back_by_kalup_is_the_hour(run, year, month, day, hour):
    text = tk.to_star_date(year, month, day, hour).text
    out, _ = run("kalup", text)
    assert line(out, "Star date ") == f"Star date {text} is {tk.to_civil_time(text).sentence}"
    back = tk.normalized(tk.to_civil_time(tk.to_star_date(year, month, day, hour).value))
    assert (back.year, back.month, back.day, back.hour, back.minute) == (year, month, day, hour, 0)

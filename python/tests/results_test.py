"""Tests the results: immutable, hashable, ordered by their fields, with a repr
that evaluates back, __slots__ and __match_args__; made by a caller only
with fields the library gives."""

import copy
import datetime
import pickle

import pytest

import temvo_kalup
import temvo_kalup as tk

RESULTS = [
    tk.to_star_date(1996, 4, 11, 13),
    tk.to_civil_time(0.57),
    tk.parse_date_time("03.07.1985"),
    tk.parse_date_time("July 14, 1985 9:30:15.250 pm"),
    tk.parse_time("9:30 pm"),
    tk.parse_star_date("Stardate \u2212297 983.33."),
]


@pytest.mark.parametrize("result", RESULTS, ids=lambda r: type(r).__name__)
def test_repr_evaluates_back(result):
    back = eval(repr(result), {"temvo_kalup": temvo_kalup, "datetime": datetime})
    assert back == result
    assert hash(back) == hash(result)
    assert repr(back) == repr(result)


@pytest.mark.parametrize("result", RESULTS, ids=lambda r: type(r).__name__)
def test_a_result_is_immutable(result):
    name = type(result).__match_args__[0]
    with pytest.raises(AttributeError):
        setattr(result, name, 1)
    with pytest.raises(AttributeError):
        result.more = 1
    assert not hasattr(result, "__dict__")
    assert type(result).__slots__ == type(result).__match_args__


@pytest.mark.parametrize("result", RESULTS, ids=lambda r: type(r).__name__)
def test_pickle_and_copy_keep_it(result):
    assert pickle.loads(pickle.dumps(result)) == result
    assert copy.deepcopy(result) == result


def test_match_takes_the_fields_in_order():
    match tk.to_star_date(1996, 4, 11, 13):
        case tk.StarDate(year, part, value):
            assert (year, round(part, 2), round(value, 2)) == (1996, 277.44, -326722.56)
        case _:
            pytest.fail("no match")
    match tk.to_civil_time("41153.7"):
        case tk.CivilTime(2364, month, day):
            assert (month, day) == (2, 26)
        case _:
            pytest.fail("no match")


def test_results_are_ordered_as_their_times():
    stars = [tk.to_star_date(y, m, d, h) for y, m, d, h in [(2323, 1, 1, 0), (1996, 4, 11, 13), (1996, 4, 11, 12), (2500, 1, 1, 0)]]
    assert sorted(stars) == sorted(stars, key=lambda s: s.value)
    times = [tk.to_civil_time(s) for s in (41153.7, -0.5, 0.57, 0.0)]
    assert sorted(times) == [tk.to_civil_time(s) for s in (-0.5, 0.0, 0.57, 41153.7)]
    assert tk.to_star_date(1996, 4, 11, 13) != (1996, 277.43624772313296, -326722.5637522769)
    with pytest.raises(TypeError):
        tk.to_star_date(1996, 4, 11, 13) < tk.to_civil_time(0.0)


def test_equal_results_hash_alike_and_serve_as_keys():
    a, b = tk.to_star_date(1996, 4, 11, 13), tk.star_date_of(datetime.datetime(1996, 4, 11, 13))
    assert a == b and a is not b
    assert {a: "x"}[b] == "x"


@pytest.mark.parametrize("make", [
    lambda: tk.StarDate(1996, 1000.0, -326000.0),
    lambda: tk.StarDate(1996, 277.44, 0.0),
    lambda: tk.StarDate(40000, 0.0, 37677000.0),
    lambda: tk.CivilTime(2323, 13, 1, 0, 0),
    lambda: tk.CivilTime(2323, 1, 1, 24, 0),
    lambda: tk.DateTimeReading(1985, 2, 30, 0, 0, 0, 0, (), None),
    lambda: tk.DateTimeReading(1985, 2, 3, 0, 0, 0, 0, ("no-such-note",), None),
    lambda: tk.TimeReading(9, 60, 0, 0, ()),
])
def test_a_caller_may_make_only_what_the_library_gives(make):
    with pytest.raises(ValueError):
        make()


@pytest.mark.parametrize("make", [
    lambda: tk.StarDate("1996", 277.44, -326722.56),
    lambda: tk.StarDate(True, 277.44, -326722.56),
    lambda: tk.StarDate(1996, 277.44),
    lambda: tk.StarDate(1996, 277.44, -326722.56, 0),
    lambda: tk.StarDate(year=1996, part=277.44, worth=-326722.56),
    lambda: tk.CivilTime(2323, 1, 1, 0, 0.0),
    lambda: tk.DateTimeReading(1985, 2, 3, 0, 0, 0, 0, ["ambiguous"], None),
])
def test_a_field_of_the_wrong_type_is_a_type_error(make):
    with pytest.raises(TypeError):
        make()


def test_a_star_date_made_from_its_fields_is_that_star_date():
    star = tk.to_star_date(1996, 4, 11, 13)
    assert tk.StarDate(year=star.year, part=star.part, value=star.value) == star
    assert tk.StarDate(2323, 0, 0).text == "0,000.00"  # ints taken as floats

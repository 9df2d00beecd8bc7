"""bench.py times temvo_kalup's calls, each beside its neighbour in the same run.

Prints, for star_date_of(datetime) and to_datetime(float), the package's
calls a second beside those of the same arithmetic written in plain Python
below; star_date_of over 200,000 datetimes with every result kept in a
list (where the garbage collector would walk the kept records were they
tracked) beside plain Python's floats kept alike; and star_dates_of over ten million datetime64[ms] values a second
beside Python loops of star_date_of over the same kind of instants. A shared
machine moves a rate by half from one run to the next, so a figure is only
ever compared with its neighbour from the same run, and nothing fails
unless --check is given: then a missed target fails, which is meant for a
quiet machine.

  VENV/bin/python -P python/bench.py [--check] [--seconds S] [--values N]

VENV is a venv with the wheel installed (-P keeps python/, whose package
has no built module, off the path). The process pins itself to one CPU it
may run on, so every figure is of one core. datetimes_of's rate is printed
too, with no neighbour and no target.
"""
import argparse
import datetime
import math
import os
import sys
import time

import numpy as np

import temvo_kalup as tk

# The budgets are a ratio to the neighbour, or values a second.
SCALAR_RATIO = 3.0
KEPT_RATIO = 2.0
ARRAY_RATE = 50e6
# ARRAY_RATIO is to the loop over tolist(), whose star_date_of is the
# package's own: 30 while that call went through pybind11's dispatch, 10
# since it is called as a builtin is, twice as fast.
ARRAY_RATIO = 10.0


# The plain-Python neighbour is what a user would write without the package,
# held to the package's results before it is timed, and used by nothing else.
# A star date is (year - 2323) * 1000 plus the share of the year elapsed, in
# thousandths of its hours (8760, or 8784 in a leap year).
def _leap(year):
    return year % 4 == 0 and (year % 100 != 0 or year % 400 == 0)


def py_star_date_of(t):
    year = t.year
    hours = ((t.toordinal() - datetime.date(year, 1, 1).toordinal()) * 24 + t.hour +
             (t.minute * 60 + t.second + t.microsecond / 1e6) / 3600)
    return (year - 2323) * 1000 + hours * 1000 / (8784 if _leap(year) else 8760)


def py_to_datetime(star):
    years = math.floor(star / 1000)
    year = 2323 + years
    hours = (star - years * 1000) * (8784 if _leap(year) else 8760) / 1000
    return datetime.datetime(year, 1, 1) + datetime.timedelta(microseconds=round(hours * 3.6e9))


def rates(functions, inputs, seconds):
    """Calls a second of each function over inputs: the best of five rounds
    each, taken in turns, so that a change of the machine's load within the
    `seconds` falls on all of them alike."""
    best = [0.0] * len(functions)
    for _ in range(5):
        for which, function in enumerate(functions):
            rounds, start = 0, time.perf_counter()
            while True:
                for value in inputs:
                    function(value)
                rounds += 1
                elapsed = time.perf_counter() - start
                if elapsed >= seconds / 5 / len(functions):
                    break
            best[which] = max(best[which], rounds * len(inputs) / elapsed)
    return best


def kept_rates(functions, inputs, repeats=5):
    """Calls a second of each function over inputs with every result kept
    in one list, as a user keeps them: the best of `repeats` taken in turns,
    with the garbage collector on, as it is in a program."""
    best = [math.inf] * len(functions)
    for _ in range(repeats):
        for which, function in enumerate(functions):
            start = time.perf_counter()
            kept = [function(value) for value in inputs]
            best[which] = min(best[which], time.perf_counter() - start)
            del kept
    return [len(inputs) / took for took in best]


def array_rates(calls, repeats=3):
    """Values a second of each (function, values): one call over all the
    values, the best of `repeats` taken in turns."""
    best = [math.inf] * len(calls)
    for _ in range(repeats):
        for which, (function, values) in enumerate(calls):
            start = time.perf_counter()
            function(values)
            best[which] = min(best[which], time.perf_counter() - start)
    return [len(values) / took for (_, values), took in zip(calls, best)]


def instants(count, seed):
    """Gives `count` datetime64[ms] instants spread over 1583..9999, to the millisecond."""
    low = np.datetime64("1583-01-01", "ms").astype(np.int64)
    high = np.datetime64("10000-01-01", "ms").astype(np.int64)
    return np.random.default_rng(seed).integers(low, high, count).astype("datetime64[ms]")


def agree(what, got, want, within):
    worst = max(abs(g - w) for g, w in zip(got, want))
    if not worst <= within:
        sys.exit(f"bench.py: the plain-Python {what} is not the package's arithmetic: "
                 f"{worst} apart, more than {within}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a target is missed")
    parser.add_argument("--seconds", type=float, default=1.0, help="time for each scalar figure")
    parser.add_argument("--values", type=int, default=10_000_000, help="instants in the array")
    options = parser.parse_args()
    if hasattr(os, "sched_setaffinity"):
        os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})

    sample = [t.astype(datetime.datetime) for t in instants(4096, 1)]
    stars = [tk.star_date_of(t).value for t in sample]
    # A star unit is some 8.8 hours: 1e-8 of one is 0.3 ms, a few bits of a
    # double so far from 2323.
    agree("star date", [py_star_date_of(t) for t in sample], stars, 1e-8)
    agree("datetime", [py_to_datetime(s) for s in stars], [tk.to_datetime(s) for s in stars],
          datetime.timedelta(milliseconds=1))

    rows, missed = [], []

    def row(name, figure, neighbour, ratio, target, met):
        rows.append((name, figure, neighbour, ratio, target))
        if not met:
            missed.append(name)

    for name, package, plain, inputs in [
            ("star_date_of(datetime)", tk.star_date_of, py_star_date_of, sample),
            ("to_datetime(float)", tk.to_datetime, py_to_datetime, stars)]:
        ours, theirs = rates([package, plain], inputs, options.seconds)
        row(name, f"{ours / 1e6:.2f} M calls/s", f"{theirs / 1e6:.2f} M (plain Python)",
            ours / theirs, f"ratio >= {SCALAR_RATIO:g}", ours >= SCALAR_RATIO * theirs)

    many = [t.astype(datetime.datetime) for t in instants(200_000, 3)]
    ours, theirs = kept_rates([tk.star_date_of, py_star_date_of], many)
    row(f"star_date_of({len(many):,} datetimes), kept", f"{ours / 1e6:.2f} M calls/s",
        f"{theirs / 1e6:.2f} M (plain Python, kept)", ours / theirs,
        f"ratio >= {KEPT_RATIO:g}", ours >= KEPT_RATIO * theirs)

    values = instants(options.values, 2)
    if not np.array_equal(tk.star_dates_of(values[:4096]), [tk.star_date_of(t).value for t in
                          values[:4096].astype(datetime.datetime)]):
        sys.exit("bench.py: star_dates_of is not star_date_of element by element")
    # Beside it, the loops a user writes without the array function, over
    # the same kind of values, each instant as a datetime and its star
    # date's value kept: over tolist(), which makes the datetimes in one C
    # call (the target's, the faster), and over the array's own elements.
    some = values[:500_000]
    ours, loop, elements = array_rates([
        (tk.star_dates_of, values),
        (lambda some: [tk.star_date_of(t).value for t in some.tolist()], some),
        (lambda some: [tk.star_date_of(t.item()).value for t in some], some)])
    row(f"star_dates_of({options.values:,} datetime64[ms])", f"{ours / 1e6:.1f} M values/s",
        f"{loop / 1e6:.2f} M (star_date_of loop)", ours / loop,
        f"{ARRAY_RATE / 1e6:g} M/s, ratio >= {ARRAY_RATIO:g}",
        ours >= ARRAY_RATE and ours >= ARRAY_RATIO * loop)
    row("", "", f"{elements / 1e6:.2f} M (loop of .item())", ours / elements, "", True)
    [back] = array_rates([(tk.datetimes_of, tk.star_dates_of(values))])
    row(f"datetimes_of({options.values:,} float64)", f"{back / 1e6:.1f} M values/s", "", None, "",
        True)

    widths = [max(len(r[i]) for r in rows) for i in (0, 1, 2)]
    for name, figure, neighbour, ratio, target in rows:
        shown = f"{ratio:6.1f}" if ratio is not None else " " * 6
        print(f"{name:<{widths[0]}}  {figure:>{widths[1]}}  {neighbour:<{widths[2]}}  {shown}  "
              f"{target}".rstrip())
    if options.check and missed:
        sys.exit("bench.py: missed the target of " + ", ".join(missed))


main()

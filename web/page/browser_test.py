#!/usr/bin/python3
"""Tests stardate.html and the site in a real headless Chromium, as a visitor's browser runs them, with pytest.

Opens the page from disk and, by behaviour, in tables: fills each form from
the keyboard and compares every output block with the native programs and
every big result with the star date, the sentence or the plain words it
should show (with the field it marks, focused); the date understood and the
star date's form explained; links both ways and hostile ones; the copy
buttons, read back from the clipboard; Convert back; the date picker; the
now line against `temvo c` in the browser's zone (TZ), which changes the
DOM only when its text does; the page without JavaScript; forced colours;
axe-core in every state and theme; no request leaving the page; the layout
at 360, 768 and 1280 px with screenshots; the site served on 127.0.0.1
(service worker, manifest, offline reload); the page before its engine
runs and when it cannot start; the layout shift at a phone's and a
desktop's size; and the size budgets, which fail when exceeded. No time is
checked here: page_bench.py prints them. Each behaviour is a test, in the
order below, most over one browser that goes from one to the next; the
browser, the page in it and the site's server are page_driver.py's.

    /usr/bin/python3 web/page/browser_test.py build/web/stardate.html build/web/site \\
        build/programs axe.min.js OUT [pytest's options]

runs them through pytest (Debian's python3-pytest); so does
`/usr/bin/python3 -m pytest web/page/browser_test.py` with STARDATE_PAGE,
STARDATE_SITE, STARDATE_PROGRAMS, STARDATE_AXE and STARDATE_SHOTS set to
those five. Debian's chromium, chromium-driver and python3-selenium;
CHROMIUM and CHROMEDRIVER choose others.
"""
import base64
import calendar
import datetime
import gzip
import json
import math
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
from fractions import Fraction

try:
    import pytest
except ImportError:
    sys.exit("browser test: cannot check: no pytest for /usr/bin/python3 (apt-get install python3-pytest)")
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_driver import (LAYOUT_SHIFT_MAX, SHIFT_SIZES, Page, SiteServer, axe_violations,  # noqa: E402
                         controls_of, fail, free_port, fresh_browser, layout_shift, requests_of, set_theme,
                         set_viewport, start_browser)

ZONE = "Pacific/Kiritimati"  # 14 hours east of UTC: the date differs from UTC's most of the day

BUDGET = {"raw bytes": 120_000, "gzipped bytes": 50_000}

# What the page says for each refusal: the words a visitor reads, and the
# field it marks. Written here, apart from the page's own table and the
# library's words.
DATE_WANTED = "Type the date as July 14, 1985, 7-14-1985 or 1985-07-14."
TIME_WANTED = "Type the time as 21:30, 9:30 pm, noon or midnight."
STAR_WANTED = "Type a star date as a number, such as 41153.7 or -0.5, or as years and thousandths, such as -327,277.44."
KALUP_WORDS = {2: STAR_WANTED, 207: "That star date lies outside the years -32768 to 32767."}
NO_HOUR = "No hour was given: 0:00, the start of the day."
TIME_FROM_DATE = "The time came from the date field."
TIME_NOT_USED = "The time in the date field was not used: the hour field's was."

# (date, hour, the time read: year, month, day, hour, minute and maybe
# second and millisecond, what the page shows): for a good reading, the
# understood line and the explanation of the star date (None: not
# checked); for a refusal (no time), the field and the words.
TEMVO_CASES = [
    ("4-11-1996", "13", (1996, 4, 11, 13, 0), ("Read month first: 13:00 on April 11, 1996",
                                             "-327,277.44: 327 years before 2323, 277.44 thousandths into the year")),
    ("11.04.1996", "13", (1996, 11, 4, 13, 0), ("Read month first: 13:00 on November 4, 1996", None)),
    ("4/11/1996", "1 pm", (1996, 4, 11, 13, 0), ("Read month first: 13:00 on April 11, 1996", None)),
    ("7-14-1985", "9 pm", (1985, 7, 14, 21, 0), ("21:00 on July 14, 1985", None)),
    ("14.07.1985", "21:30", (1985, 7, 14, 21, 30), ("Read day first: 21:30 on 14 July 1985", None)),
    ("July 14, 1985 9:30 pm", "", (1985, 7, 14, 21, 30), ("21:30 on July 14, 1985", None)),
    ("13-1-1996", "5", (1996, 1, 13, 5, 0), ("Read day first: 5:00 on 13 January 1996", None)),
    ("4-11-1996", "", (1996, 4, 11, 0, 0), ("Read month first: 0:00 on April 11, 1996", None)),
    ("1-1-79", "5", (2079, 1, 1, 5, 0), ("5:00 on January 1, 2079 (79 read as 2079)", None)),
    ("12-31-99", "23", (1999, 12, 31, 23, 0), ("23:00 on December 31, 1999 (99 read as 1999)", None)),
    ("1-1-2323", "0", (2323, 1, 1, 0, 0), ("0:00 on January 1, 2323",
                                         "0,000.00: the year 2323, 0.00 thousandths into the year")),
    ("1-2-2324", "0", (2324, 1, 2, 0, 0), (None, "1,002.73: 1 year after 2323, 2.73 thousandths into the year")),
    ("12-31-9999", "23:59", (9999, 12, 31, 23, 59), ("23:59 on December 31, 9999", None)),
    ("1-1-1583", "0", (1583, 1, 1, 0, 0), ("0:00 on January 1, 1583", None)),
    ("4", "11", None, ("date", DATE_WANTED)),
    ("", "", None, ("date", DATE_WANTED)),
    ("4-11", "1996 13", None, ("date", DATE_WANTED)),
    ("4-11-1996", "-1", None, ("hour", TIME_WANTED)),
    ("13-13-1996", "5", None, ("date", "13 is not a month: the months are 1 to 12.")),
    ("1-32-1996", "5", None, ("date", "32 is not a day of a month: the days are 1 to 31.")),
    ("2-30-2000", "13", None, ("date", "February 2000 has 29 days.")),
    ("2-29-1900", "0", None, ("date", "February 1900 has 28 days.")),
    ("4-31-2024", "23", None, ("date", "April 2024 has 30 days.")),
    ("1-1-1582", "5", None, ("date", "1582 is not a year: the years are 1583 to 9999, or two digits.")),
    ("18446744073709551620-11-1996", "13", None,
     ("date", "\"18446744073709551620\" has more digits than a day, a month or a year.")),
    ("1-1-1996", "24", None, ("hour", "24 is not an hour of the day: the hours are 0 to 23.")),
    ("p", "", None, ("date", "\"p\" is not the name of a month.")),
    ("c", "13", None, ("date", "\"c\" is not the name of a month.")),
]
# Star dates as typed: the page gives kalup the text without its trailing
# blanks (or, where kalup reads it otherwise, the number the page read),
# and shows the real clock time kalup's sentence names, its minute 60 and
# day past a month's end carried, or the words for its status. "1,500" is
# a star date to the page, and none to kalup.
KALUP_CASES = [
    "41153.7", "41153.7 ", "41153.7\t ", " 41153.7", "0", "-0.5", "-1e-14", "-1000", "4.1153e4",
    "-327,277.44", "41,153.70", "13.6986301369863", "2.7397260273972597", "-1066.875",
    "30444999.99", "30445000", "-35091000", "1e63", "1e64", "41153,7", "abc", "", "1 x",
    "1,500", "12,345",
]
KALUP_GIVEN = {"41153,7": "41153.7", "1,500": "1500", "12,345": "12345"}
# Where each of the date, the hour and the time came from: (date, hour,
# understood line, the line on where the time came from).
ECHO_CASES = [
    ("2-29-2000", "13", "13:00 on February 29, 2000", ""),
    ("4/11/1996 1:30 PM", "8", "Read month first: 8:00 on April 11, 1996", TIME_NOT_USED),
    ("4-11-1996 5", "", "Read month first: 5:00 on April 11, 1996", TIME_FROM_DATE),
    ("4-11-1996", "8pm", "Read month first: 20:00 on April 11, 1996", ""),
    ("4-11-1996", "7 pm", "Read month first: 19:00 on April 11, 1996", ""),
    ("4-11-1996", "8:30", "Read month first: 8:30 on April 11, 1996", ""),
    ("4-11-1996", " 13 ", "Read month first: 13:00 on April 11, 1996", ""),
    ("July 14, 1985", "", "0:00 on July 14, 1985", NO_HOUR),
    ("1985-07-14T21:30", "", "21:30 on July 14, 1985", TIME_FROM_DATE),
    ("7-14-85", "21:30:15.250", "21:30:15.250 on July 14, 1985 (85 read as 1985)", ""),
    ("12-24-2026", "noon", "12:00 on December 24, 2026", ""),
]
# Star dates as people paste them: (typed, what kalup is given, how it was read).
GROUPS = "the space taken as the comma between the years and the thousandths"
PASTE_CASES = [
    ("stardate 41153.7", "41153.7", ""), ("Stardate: 41153.7", "41153.7", ""),
    ("STAR DATE:41153.7 ", "41153.7", ""), ("star date -0.5", "-0.5", ""), ("\u22120.5", "-0.5", ""),
    ("41 153.7", "41,153.7", GROUPS), ("\u2212327\u202f277.44", "-327,277.44", GROUPS),
    ("Stardate \u22121 066.875", "-1,066.875", GROUPS), ("41153,7", "41153.7", "the comma taken as a decimal point"),
]
# kalup's minute 60 and day past a month's end: the real clock time shown,
# and what the details say of kalup's.
CARRY_CASES = [
    ("0.57", "5:00 on January 1, 2323", "4:60 on January 1, 2323"),
    ("-338,532.42", "8:00 on July 14, 1985", "7:60 on July 14, 1985"),
    ("84.93150684931507", "0:00 on February 1, 2323", "0:00 on January 32, 2323"),
]
# Convert back: (date, hour, the star date shown, the time it converts back
# to), the star date in full, not its two decimals.
CONVERT_BACK_CASES = [
    ("7-14-1985", "8", "-338,532.42", "8:00 on July 14, 1985"),
    ("7-14-1985", "9 pm", "-338,533.90", "21:00 on July 14, 1985"),
    ("4-11-1996", "13", "-327,277.44", "13:00 on April 11, 1996"),
]
# A date both orders make, and one only one does: (date, hour, understood,
# the other reading offered or None, the date field and understood line
# once it is taken).
OTHER_READING_CASES = [
    ("03.07.1985", "", "Read month first: 0:00 on March 7, 1985", "3 July 1985",
     ("3 July 1985", "0:00 on July 3, 1985")),
    ("4/11/1996 1:30 PM", "", "Read month first: 13:30 on April 11, 1996", "4 November 1996",
     ("4 November 1996 13:30", "13:30 on November 4, 1996")),
    ("1985-07-14", "13", "13:00 on July 14, 1985", None, None),
    ("14.07.1985", "13", "Read day first: 13:00 on 14 July 1985", None, None),
    ("7-14-1985", "13", "13:00 on July 14, 1985", None, None),
]
FILE_LINK_WORDS = "This page was opened from a file, so the link works on this computer only."
IN_FULL_WORDS = "In full: {} is it to two decimals."
TEMVO_OWN_WORDS = ("temvo prints another star date for {1}: it was given the date read.",
                   "temvo ends with status {0} for {1}: it was given the date read.")
KALUP_OWN_WORDS = "kalup ends with status {} for {}: it was given the star date read."
KALUP_MINUTE_WORDS = "kalup's minute is rounded, nothing carried: its {} is {}."
LINK_MISSING = [
    ("#hour=13&star=0", "date", "The link gives an hour but no date: type the date, such as 4-11-1996."),
]
# The words of the page's main text, labels, hints and messages, none of
# which names a program or a command.
PROGRAM_WORDS = ("temvo", "kalup")
HOSTILE = ["<img src=x onerror=window.hostile=1>", "</script><script>window.hostile=1</script>",
           "\"'><svg onload=window.hostile=1>", "x" * 100_000]




def native(folder, program, args, zone=None):
    env = dict(os.environ)
    if zone:
        env["TZ"] = zone
    run = subprocess.run([os.path.join(folder, program), *args], capture_output=True, text=True,
                         env=env, stdin=subprocess.DEVNULL, check=False)
    return run.stdout, run.returncode


def line_after(output, prefix):
    for line in output.split("\n"):
        if line.startswith(prefix):
            return line[len(prefix):]
    return None


def sentence_of(output):
    sentence = line_after(output, "Star date ")
    if sentence is None or " is " not in sentence:
        return None
    return sentence[sentence.rindex(" is ") + 4:]


MONTHS = list(calendar.month_name)


def clock_time_of(sentence):
    """The real clock time a sentence of kalup's names, as "5:00 on January 1,
    2323": its minute 60 and its day past a month's end carried."""
    if sentence is None:
        return None
    date, clock = sentence.rstrip(".").split(", at ")
    month_day, year = date.rsplit(", ", 1)
    month_name, day = month_day.split()
    hour, minute = (int(n) for n in clock.split()[0].split(":"))
    year, month, day = int(year), MONTHS.index(month_name), int(day)
    minutes = hour * 60 + minute
    day, minutes = day + minutes // 1440, minutes % 1440

    def days_in(y, m):
        return [31, 29 if calendar.isleap(y) else 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][m - 1]

    while day > days_in(year, month):
        day -= days_in(year, month)
        month, year = (1, year + 1) if month == 12 else (month + 1, year)
    return f"{minutes // 60}:{minutes % 60:02d} on {MONTHS[month]} {day}, {year}"


def named_time_of(sentence):
    """kalup's own time and day as the details name them: "4:60 on January 1, 2323"."""
    date, clock = sentence.split(", at ")
    month_day, year = date.rsplit(", ", 1)
    return f"{clock.split()[0]} on {month_day}, {year}"






def exact_star_date(year, month, day, hour, minute, second=0, millisecond=0):
    """The star date of a real time as temvo writes one, from exact fractions
    apart from the engine; None where the doubles' rounding could fall either way."""
    elapsed = (((datetime.date(year, month, day) - datetime.date(year, 1, 1)).days * 24 + hour) * 60 + minute) * 60_000 \
        + second * 1000 + millisecond
    part = Fraction(elapsed * 1000, (366 if calendar.isleap(year) else 365) * 86_400_000)
    hundredths = part * 100
    if abs(hundredths - math.floor(hundredths) - Fraction(1, 2)) < Fraction(1, 10**6):
        return None
    rounded = math.floor(hundredths + Fraction(1, 2))
    years = year - 2323 + rounded // 100_000  # the year's last moments round to the next one's 000.00
    rounded %= 100_000
    return f"{years},{rounded // 100:03d}.{rounded % 100:02d}"


def field_value(page, field):
    return page.js("return document.getElementById(arguments[0]).value", field)


def temvo_args(time):
    """What temvo is given for the whole hour of a time read."""
    year, month, day, hour = time[:4]
    return [f"{month}-{day}-{year}", str(hour)]


def check_temvo(page, programs):
    for date, hour, time, shows in TEMVO_CASES:
        page.fill("date", date)
        page.fill("hour", hour, submit=True)
        name = f"temvo {date!r} {hour!r}"
        result, understood = page.text("temvo-result"), page.text("temvo-understood")
        if time is not None:
            args = temvo_args(time)
            want, status = native(programs, "temvo", args, zone=ZONE)
            page.check(status == 0 and page.text("temvo-output") == want,
                       f"{name}: printed {page.text('temvo-output')!r}, not {want!r}")
            page.check(page.text("temvo-given") == f"temvo was given {args[0]} and {args[1]}",
                       f"{name}: the given line is {page.text('temvo-given')!r}")
            hourly = f"temvo takes whole hours: for {args[1]}:00 it prints {line_after(want, 'Star date = ')}."
            page.check(page.text("temvo-hourly") == hourly, f"{name}: the hour's line is {page.text('temvo-hourly')!r}")
            # Where temvo, given the fields as typed, would print otherwise,
            # the details say so.
            typed = [text.rstrip() for text in (date, hour) if text.rstrip()]
            own, own_status = native(programs, "temvo", typed, zone=ZONE)
            says = "" if (own, own_status) == (want, status) else \
                TEMVO_OWN_WORDS[own_status != 0].format(own_status, " and ".join(typed))
            page.check(page.text("temvo-own") == says, f"{name}: the details say {page.text('temvo-own')!r}, not {says!r}")
            exact = exact_star_date(*time)
            page.check(exact is not None and result == exact, f"{name}: shows {result!r}, not {exact!r}")
            if time[4:] == (0,):
                page.check(result == line_after(want, "Star date = "), f"{name}: {result!r} is not temvo's")
            page.check(shows[0] is None or understood == shows[0],
                       f"{name}: understood {understood!r}, not {shows[0]!r}")
            explained = page.text("temvo-explained")
            page.check(shows[1] is None or explained == shows[1],
                       f"{name}: explained {explained!r}, not {shows[1]!r}")
            page.check(page.fault() == [], f"{name}: a field is marked: {page.fault()}")
            continue
        field, words = shows
        page.check(result == words, f"{name}: shows {result!r}, not {words!r}")
        page.check(understood == "" and page.text("temvo-output") == "",
                   f"{name}: an error understood {understood!r}")
        page.check(page.fault() == [[field, True, f"temvo-result {field}-hint"]],
                   f"{name}: marks {page.fault()}, not {field}, focused and described by the result")
        page.check(page.js("return document.getElementById('temvo-details').open") is False,
                   f"{name}: the output is not folded away on an error")


def check_kalup(page, programs):
    for text in KALUP_CASES:
        page.fill("star-date", text, submit=True)
        given = KALUP_GIVEN.get(text, text.rstrip())
        name = f"kalup {text!r}"
        want, status = native(programs, "kalup", [given])
        page.check(page.text("kalup-output") == want,
                   f"{name}: printed {page.text('kalup-output')!r}, not {want!r}")
        page.check(page.text("kalup-given") == f"kalup was given {given}",
                   f"{name}: the given line is {page.text('kalup-given')!r}")
        shown = page.text("kalup-result")
        expected = clock_time_of(sentence_of(want)) if status == 0 else KALUP_WORDS.get(status)
        page.check(shown == expected, f"{name}: shows {shown!r}, not {expected!r}")
        # Where kalup would not read the text as typed, the details say so.
        _, own = native(programs, "kalup", [text.rstrip()])
        sentence = sentence_of(want)
        says = [KALUP_OWN_WORDS.format(own, text.rstrip()) if status == 0 and own != 0 else "",
                KALUP_MINUTE_WORDS.format(named_time_of(sentence), expected)
                if status == 0 and named_time_of(sentence) != expected else ""]
        says = " ".join(w for w in says if w)
        page.check(page.text("kalup-own") == says, f"{name}: the details say {page.text('kalup-own')!r}, not {says!r}")
        marked = [] if status == 0 else [["star-date", True, "kalup-result star-date-hint"]]
        own = [m for m in page.fault() if m[0] == "star-date"]
        page.check(own == marked, f"{name}: marks {own}, not {marked}")


def check_echoes(page, programs):
    """What the page says it read, pasted star dates, carries and the other reading of a date."""
    page.open()
    for date, hour, understood, note in ECHO_CASES:
        page.fill("date", date)
        page.fill("hour", hour, submit=True)
        name = f"temvo {date!r} {hour!r}"
        page.check(page.text("temvo-understood") == understood,
                   f"{name}: understood {page.text('temvo-understood')!r}, not {understood!r}")
        page.check(page.text("temvo-note") == note, f"{name}: notes {page.text('temvo-note')!r}, not {note!r}")
    for typed, given, how in PASTE_CASES:
        page.fill("star-date", typed, submit=True)
        name = f"kalup {typed!r}"
        want, status = native(programs, "kalup", [given])
        page.check(status == 0 and page.text("kalup-output") == want,
                   f"{name}: printed {page.text('kalup-output')!r}, not {want!r}")
        page.check(page.text("kalup-given") == f"kalup was given {given}",
                   f"{name}: the given line is {page.text('kalup-given')!r}")
        page.check(page.text("kalup-result") == clock_time_of(sentence_of(want)),
                   f"{name}: shows {page.text('kalup-result')!r}")
        _, own = native(programs, "kalup", [typed.rstrip()])
        page.check(own != 0 and page.text("kalup-own") == KALUP_OWN_WORDS.format(own, typed.rstrip()),
                   f"{name}: the details say {page.text('kalup-own')!r}")
        read_as = f"Read as {given}" + (f": {how}" if how else "")
        page.check(page.text("kalup-understood") == read_as,
                   f"{name}: understood {page.text('kalup-understood')!r}, not {read_as!r}")
    for typed, shown, named in CARRY_CASES:
        page.fill("star-date", typed, submit=True)
        want, _ = native(programs, "kalup", [typed])
        page.check(page.text("kalup-output") == want and page.text("kalup-result") == shown,
                   f"kalup {typed!r}: shows {page.text('kalup-result')!r}, not {shown!r}")
        page.check(page.text("kalup-understood") == "", f"kalup {typed!r}: understood {page.text('kalup-understood')!r}")
        page.check(page.text("kalup-own") == KALUP_MINUTE_WORDS.format(named, shown),
                   f"kalup {typed!r}: the details say {page.text('kalup-own')!r}")
    # Convert back gives kalup the star date in full: the time converted,
    # not the one its two decimals name.
    for date, hour, star, back in CONVERT_BACK_CASES:
        page.fill("date", date)
        page.fill("hour", hour, submit=True)
        page.driver.find_element(By.ID, "convert-back").click()
        name = f"Convert back of {date} {hour}"
        full = field_value(page, "star-date")
        want, status = native(programs, "kalup", [full])
        page.check(page.text("temvo-result") == star and page.text("kalup-result") == back and
                   page.text("kalup-understood") == IN_FULL_WORDS.format(star),
                   f"{name}: {page.text('temvo-result')!r} shows {page.text('kalup-result')!r} and "
                   f"{page.text('kalup-understood')!r}")
        page.check(status == 0 and page.text("kalup-output") == want and page.text("kalup-given") == f"kalup was given {full}"
                   and clock_time_of(sentence_of(want)) == back, f"{name}: kalup was given {full!r}: {want!r}")
    page.fill("star-date", "-338,532.42", submit=True)
    page.check(page.text("kalup-understood") == "", "the two decimals' note stays after a star date typed")
    for date, hour, understood, offered, taken in OTHER_READING_CASES:
        page.fill("date", date)
        page.fill("hour", hour, submit=True)
        name = f"temvo {date!r} {hour!r}"
        page.check(page.text("temvo-understood") == understood,
                   f"{name}: understood {page.text('temvo-understood')!r}, not {understood!r}")
        button = page.driver.find_element(By.ID, "temvo-fix")
        page.check(button.is_displayed() == (offered is not None) and
                   (offered is None or button.text == f"Use {offered}"),
                   f"{name}: offers {button.text!r} ({button.is_displayed()})")
        if offered is None:
            continue
        button.click()
        field, line = taken
        page.check(field_value(page, "date") == field and page.text("temvo-understood") == line and page.fault() == [] and
                   page.js("return document.activeElement.id") == "date",
                   f"{name}: Use {offered} gave {field_value(page, 'date')!r}, {page.text('temvo-understood')!r}")
        page.check(not button.is_displayed(), f"{name}: the offer stays after it was taken")


def check_links(page, programs):
    # Opened, a link fills the fields and converts them; a conversion puts
    # its own link in the address bar without a new history entry.
    page.open("#date=4-11-1996&hour=13")
    page.check(page.text("temvo-result") == "-327,277.44", "#date=4-11-1996&hour=13 did not convert")
    page.open("#star=41153.7")
    page.check(page.text("kalup-result") == "6:06 on February 26, 2364",
               f"#star=41153.7 shows {page.text('kalup-result')!r}")
    # A link's star date shows the real clock time, never kalup's 4:60 or January 32.
    for star, shown, _ in CARRY_CASES:
        page.open(f"#star={star}")
        page.check(page.text("kalup-result") == shown, f"#star={star} shows {page.text('kalup-result')!r}, not {shown!r}")
    # A link gone to just after a conversion, before the address follows
    # it, keeps its address and is converted; a refused one or a good one.
    for fields in ("#date=2-30-1996&hour=5", "#date=4-11-1996&hour=13"):
        page.open(fields)
        page.js("document.getElementById('temvo-submit').click(); location.hash = '#date=7-14-1985&hour=7:30'")
        want = exact_star_date(1985, 7, 14, 7, 30)
        try:
            page.wait.until(lambda d: page.text("temvo-result") == want)
        except Exception:  # the check below says what it is
            pass
        got = page.js("return [location.hash, document.getElementById('temvo-result').textContent]")
        page.check(got == ["#date=7-14-1985&hour=7:30", want], f"a link gone to just after {fields} converted: {got}")
    page.open("#date=11.4.96&hour=7")
    page.check(page.text("temvo-understood") == "Read month first: 7:00 on November 4, 1996 (96 read as 1996)",
               f"#date=11.4.96&hour=7 understood {page.text('temvo-understood')!r}")
    # A date with no hour is its first instant, and the hour field says so by being empty.
    page.open("#date=4-11-1996")
    page.check(page.text("temvo-understood") == "Read month first: 0:00 on April 11, 1996" and
               page.text("temvo-note") == NO_HOUR and page.js("return document.getElementById('hour').value") == "",
               f"#date=4-11-1996 understood {page.text('temvo-understood')!r}, {page.text('temvo-note')!r}")
    page.open()
    length = page.js("return history.length")
    page.fill("date", "12-24-2026")
    for field, text, link in [("hour", "10", "#date=12-24-2026&hour=10"),
                              ("star-date", "-327,277.44 ", "#star=-327%2C277.44")]:
        page.fill(field, text, submit=True)
        try:
            page.wait.until(lambda d: d.execute_script("return location.hash") == link)
        except Exception:  # the check below says what it is
            pass
        page.check(page.js("return location.hash") == link,
                   f"after converting {text!r} the link is {page.js('return location.hash')!r}, not {link!r}")
    page.check(page.js("return history.length") == length, "a conversion added a history entry")
    page.js("location.hash = 'star=0'")
    page.wait.until(lambda d: page.text("kalup-result") == "0:00 on January 1, 2323")
    # A refused field is not written to the address, and the status line
    # keeps no success from before it: it says the refusal, or nothing where
    # the focus moved to the field at fault, whose description says it.
    for field, text, said in (("hour", "12", ""), ("star-date", "abc", STAR_WANTED)):
        page.open("#date=4-11-1996&hour=13")
        page.fill("hour", "5", submit=True)
        page.fill("date", "Feb 30 2000" if field == "hour" else "4-11-1996")
        page.fill(field, text, submit=True)
        status = "return [location.hash, document.getElementById('status').textContent]"
        try:  # the address is written a moment after the result; then nothing more
            page.wait.until(lambda d: page.js(status) == ["", said])
            time.sleep(0.3)
        except Exception:  # the check below says what it is
            pass
        shown = page.js(status)
        page.check(shown == ["", said], f"refused {field} {text!r}: the address and status line are {shown}")
    # A link with only one of date and hour converts nothing and names the other.
    for fragment, field, words in LINK_MISSING:
        page.open(fragment)
        page.check(page.text("temvo-result") == words and page.text("temvo-output") == "" and
                   page.text("temvo-understood") == "", f"{fragment}: shows {page.text('temvo-result')!r}")
        page.check(page.fault() == [[field, False, f"temvo-result {field}-hint"]] and
                   page.js("return document.getElementById(arguments[0]).value", field) == "",
                   f"{fragment}: marks {page.fault()}")
        page.check(not page.driver.find_element(By.ID, "temvo-actions").is_displayed(),
                   f"{fragment}: offers to copy a result")
    page.check(page.text("kalup-result") == "0:00 on January 1, 2323", "#hour=13&star=0: star not shown")
    # A hostile link is only ever text in a field.
    from urllib.parse import quote
    for text in HOSTILE:
        page.open(f"#date={quote(text)}&hour=1&star={quote(text)}")
        name = f"link with {text[:40]!r} ({len(text)} characters)"
        page.check(page.js("return document.getElementById('date').value") == text, f"{name}: date")
        page.check(page.js("return document.getElementById('star-date').value") == text, f"{name}: star")
        page.check(page.js("return window.hostile") is None, f"{name}: ran as script")
        page.check(page.js("return document.querySelectorAll('img, svg, main script').length") == 0,
                   f"{name}: became markup")
        want, _ = native(programs, "kalup", [text])
        page.check(page.text("kalup-output") == want, f"{name}: kalup printed otherwise")


def copied(page, button):
    """What the button puts on the clipboard, emptied before it is clicked."""
    page.js("navigator.clipboard.writeText('')")
    page.driver.find_element(By.ID, button).click()
    return page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "setTimeout(() => navigator.clipboard.readText().then(done, (e) => done('failed: ' + e)), 100)")


def check_copy_and_carry(page, programs):
    page.open("#date=4-11-1996&hour=13")
    page.driver.execute_cdp_cmd("Browser.grantPermissions", {
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    temvo_output, _ = native(programs, "temvo", ["4-11-1996", "13"])
    kalup_output, _ = native(programs, "kalup", ["41153.7"])
    link = page.url + "#date=4-11-1996&hour=13"
    for button, want in [("temvo-copy", "-327,277.44"), ("temvo-link", link),
                         ("kalup-copy", "6:06 on February 26, 2364"),
                         ("kalup-link", page.url + "#star=41153.7"),
                         ("temvo-output-copy", temvo_output), ("kalup-output-copy", kalup_output)]:
        page.js("document.querySelectorAll('details').forEach((d) => { d.open = true; })")
        got = copied(page, button)
        page.check(got == want, f"{button} copied {got[:200]!r}, not {want[:200]!r}")
    # Copy link copies the link of the result shown, which follows the
    # fields as they are edited; from a file it says so.
    page.fill("hour", "5")
    page.fill("star-date", "0")
    for button, want in [("temvo-link", page.url + "#date=4-11-1996&hour=5"), ("kalup-link", page.url + "#star=0")]:
        got = copied(page, button)
        page.check(got == want, f"{button} after an edit copied {got!r}, not {want!r}")
        page.check(page.text(button + "-note") == FILE_LINK_WORDS,
                   f"{button} from a file says {page.text(button + '-note')!r}")
    page.open("#date=4-11-1996&hour=13")
    page.driver.find_element(By.ID, "convert-back").click()
    carried = page.js("return document.getElementById('star-date').value")
    exact = Fraction(-327000) + Fraction(2437 * 1000, 8784)
    page.check(abs(Fraction(carried) - exact) < Fraction(1, 10**9), f"Convert back carried {carried!r}, not the star date in full")
    want, _ = native(programs, "kalup", [carried])
    page.check(page.text("kalup-output") == want and page.text("kalup-result") == "13:00 on April 11, 1996",
               f"Convert back shows {page.text('kalup-result')!r}")
    # The picker fills the text in the month-day-year form and converts it;
    # a converted date sets the picker.
    page.js("""const picker = document.getElementById('date-picker');
               picker.value = '1996-04-11'; picker.dispatchEvent(new Event('change'));""")
    page.check(page.js("return document.getElementById('date').value") == "4-11-1996",
               "the picker did not fill 4-11-1996")
    page.check(page.text("temvo-result") == "-327,277.44", "the picker's date was not converted")
    page.fill("date", "1-1-79", submit=True)
    page.check(page.js("return document.getElementById('date-picker').value") == "2079-01-01",
               "a converted 1-1-79 did not set the picker to 2079-01-01")
    picker_range = page.js("const p = document.getElementById('date-picker'); return [p.min, p.max]")
    page.check(picker_range == ["1583-01-01", "9999-12-31"], f"the picker spans {picker_range}")
    # Typed into, the picker fills the field only once it is left: 07141985
    # is a valid date (year 1) from the year's first digit on.
    page.open("#date=4-11-1996&hour=13")
    page.js("""window.changes = 0;
               new MutationObserver((list) => { window.changes += list.length; }).observe(
                   document.getElementById('temvo-live'), { subtree: true, childList: true, characterData: true });""")
    picker = page.driver.find_element(By.ID, "date-picker")
    want, _ = native(programs, "temvo", ["7-14-1985", "13"])
    for leave in ("the hour field clicked", "Enter"):
        page.js("document.getElementById('date').value = '4-11-1996'; window.changes = 0;")
        before = page.js("return location.hash")
        picker.send_keys("07141985")
        typing = page.js("return [window.changes, location.hash, document.getElementById('date').value]")
        page.check(typing == [0, before, "4-11-1996"],
                   f"typing into the picker changed {typing}")
        if leave == "Enter":
            picker.send_keys(Keys.ENTER)
        else:
            page.driver.find_element(By.ID, "hour").click()
        page.check(page.js("return document.getElementById('date').value") == "7-14-1985" and
                   page.text("temvo-understood") == "13:00 on July 14, 1985" and page.text("temvo-output") == want,
                   f"07141985 typed into the picker, then {leave}, gave {page.text('temvo-given')!r}, "
                   f"{page.text('temvo-understood')!r}")
    # A refused date, or a link's date missing, clears the picker.
    for fragment in ("#date=13-13-1996&hour=5", "#hour=5"):
        page.open("#date=4-11-1996&hour=13")
        page.js(f"location.hash = '{fragment}'")
        page.wait.until(lambda d: d.execute_script("return document.getElementById('temvo-result').className") == "result error")
        kept = page.js("return document.getElementById('date-picker').value")
        page.check(kept == "", f"after {fragment} the picker keeps {kept!r}")


def check_now(page, programs):
    # The details of the now line are temvo c in the browser's zone; asked
    # again should the hour turn between the two readings.
    for _ in range(3):
        page.open()
        want, _ = native(programs, "temvo", ["c"], zone=ZONE)
        if page.text("now-output") == want:
            break
    page.check(page.text("now-output") == want, f"now printed {page.text('now-output')!r}, not {want!r}")
    # The first line is the star date of this minute on the browser's clock.
    clock = page.js("const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes()]")
    shown = page.text("now-result")
    page.check(shown in {exact_star_date(*clock), exact_star_date(*clock[:4], clock[4] - 1)},
               f"now shows {shown!r} at {clock}, not {exact_star_date(*clock)!r}")
    # At fixed times: a whole hour is temvo's star date of it; a minute is
    # its own (kalup names it back to within the two decimals' 5 minutes);
    # within a minute nothing changes; a new minute changes the time and
    # the star date, and moves nothing beside them; a clock beyond the
    # programs' years has words of its own.
    seen = page.js("""
        const now = document.getElementById('now');
        const watch = new MutationObserver(() => {});
        const at = (...fields) => window.stardatePage.now(new Date(...fields));
        const copy = () => document.getElementById('now-copy').getBoundingClientRect().left;
        const text = (id) => document.getElementById(id).textContent;
        at(2026, 11, 24, 10, 0, 0);
        const hour = [text('now-result'), text('now-when'), copy()];
        at(2026, 11, 24, 10, 23, 5);
        watch.observe(now, { subtree: true, childList: true, characterData: true, attributes: true });
        at(2026, 11, 24, 10, 23, 45);
        const sameMinute = [watch.takeRecords().length, text('now-result'), text('now-when'), copy()];
        at(2026, 4, 1, 9, 59, 0);
        const other = [text('now-result'), text('now-when'), copy()];
        at(8.64e15);
        return [hour, sameMinute, other, text('now-result'), document.getElementById('now-copy').hidden];""")
    hour, same_minute, other, far, copy_hidden = seen
    temvo_hour, _ = native(programs, "temvo", ["12-24-2026", "10"])
    page.check(hour[0] == line_after(temvo_hour, "Star date = ") and hour[1] == "10:00 on December 24, 2026, local time",
               f"now at 10:00 shows {hour[:2]}")
    changes, minute_star, minute_when, _ = same_minute
    page.check(changes == 0, f"the now line changed {changes} times within one minute")
    page.check(minute_when == "10:23 on December 24, 2026, local time" and minute_star == exact_star_date(2026, 12, 24, 10, 23),
               f"now at 10:23 shows {minute_star!r}, {minute_when!r}")
    named = sentence_of(native(programs, "kalup", [minute_star])[0]) or ""
    page.check(named.startswith("December 24, 2026, at 10:2"), f"now's {minute_star!r} at 10:23 is {named!r}")
    page.check(other[1] == "9:59 on May 1, 2026, local time" and other[0] == exact_star_date(2026, 5, 1, 9, 59),
               f"now at 9:59 on May 1 shows {other[:2]}")
    page.check(hour[2] == same_minute[3] == other[2], f"the now line's Copy moved: {hour[2]}, {same_minute[3]}, {other[2]}")
    page.check(far == "This browser's clock gives no date that can be converted." and copy_hidden,
               f"a clock in the year 275760 shows {far!r}")
    # Use now fills the date and hour with the local time, to the minute;
    # "today", "tonight" and "now" typed are read on the local clock.
    page.open()
    clock_text = ("const d = new Date(); return [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), "
                  "d.getMinutes()]")
    for typed, hour, at in (("use now", None, None), ("today", "13", (13, 0)), ("today 9pm", "", (21, 0)),
                            ("Tonight 21:30", "", (21, 30)), ("now", "", None), ("TODAY", "", (0, 0))):
        for _ in range(3):  # again should the minute turn between the two readings
            before = page.js(clock_text)
            if hour is None:
                page.driver.find_element(By.ID, "use-now").click()
            else:
                page.fill("date", typed)
                page.fill("hour", hour, submit=True)
            if page.js(clock_text) == before:
                break
        year, month, day, h, m = before
        h, m = at or (h, m)
        when = f"{h}:{m:02d} on {MONTHS[month]} {day}, {year}"
        fields = [field_value(page, "date"), field_value(page, "hour")]
        page.check(page.text("temvo-understood") == when and page.text("temvo-result") == exact_star_date(year, month, day, h, m)
                   and (hour is not None or fields == [f"{MONTHS[month]} {day}, {year}", f"{h}:{m:02d}"]),
                   f"{typed!r} {hour!r} at {before}: understood {page.text('temvo-understood')!r}, shows "
                   f"{page.text('temvo-result')!r}, fields {fields}")
    live = page.js("return !!document.getElementById('now').closest('[aria-live]')")
    page.check(not live, "the now line is in a live region, announced each minute")


def check_without_script(page):
    page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    page.driver.get("about:blank")
    page.driver.get(page.url)
    message = page.driver.find_element(By.CLASS_NAME, "noscript")
    page.check(message.is_displayed() and "needs JavaScript" in message.text,
               "without JavaScript the page says nothing of it")
    forms = [f.is_displayed() for f in page.driver.find_elements(By.CLASS_NAME, "fields")]
    page.check(forms == [False, False], f"without JavaScript the forms show: {forms}")
    page.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})


def check_forced_colours(page):
    page.open("#date=13-13-1996&hour=5")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                {"features": [{"name": "forced-colors", "value": "active"}]})
    page.js("document.querySelectorAll('details').forEach((d) => { d.open = true; })")
    edgeless = page.js("""
        return [...document.querySelectorAll('input, button')].filter((e) => {
            const style = getComputedStyle(e);
            return e.offsetParent !== null && (style.borderTopStyle === 'none' ||
                parseFloat(style.borderTopWidth) < 1 || style.borderTopColor === style.backgroundColor);
        }).map((e) => e.id || e.textContent);""")
    page.check(edgeless == [], f"in forced colours these keep no edge: {edgeless}")
    # An error carries a sign as well as its words; a result none.
    signs = page.js("""return ['temvo-result', 'kalup-result'].map((id) =>
        getComputedStyle(document.getElementById(id), '::before').content);""")
    page.check(signs[0].startswith('"\u26a0') and signs[1] == "none", f"in forced colours the results' signs are {signs}")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})






def show_state(page, state):
    """The page as a visitor leaves it: fields emptied, typed into, filled and converted, or refused, with a history."""
    if state == "empty":
        page.open()
        page.fill("date", "")
        page.fill("hour", "")
        page.fill("star-date", "")
        # Typed, not converted: the refusals shown as not yet converted.
        page.wait.until(lambda d: d.execute_script(
            "return document.querySelectorAll('.result.pending').length") == 2)
    elif state == "offered":
        # The other reading of a date offered, and kalup's minute 60 carried.
        page.open("#date=03.07.1985&hour=13&star=0.57")
    elif state == "filled":
        page.open("#date=4-11-1996&hour=13&star=41153.7")
        page.js("document.querySelectorAll('details').forEach((d) => { d.open = true; })")
    elif state == "history":
        page.open()
        page.forget()
        page.open()
        for field, text in (("hour", "9 pm"), ("star-date", "-0.5"), ("hour", "21:30")):
            page.fill(field, text, submit=True)
        page.wait.until(lambda d: d.execute_script("return document.querySelectorAll('#history-list li').length") == 3)
    else:
        page.open("#date=2-30-1996&hour=5&star=1%20x")
        page.driver.find_element(By.CSS_SELECTOR, "button[form=temvo-form]").click()
        page.driver.find_element(By.CSS_SELECTOR, "#kalup-form button").click()




def check_axe_and_layout(page, axe_source, shots):
    results = {}
    for state in ("empty", "filled", "error", "offered", "history"):
        for theme in ("light", "dark"):
            set_theme(page, theme)
            set_viewport(page, 1280, 1000)
            show_state(page, state)
            violations = axe_violations(page, axe_source)
            results[f"{state}, {theme}"] = len(violations)
            for v in violations:
                page.failures.append(f"axe ({state}, {theme}): {v['id']} ({v['impact']}): {v['nodes']}")
            for width in (360, 768, 1280):
                set_viewport(page, width, 900)
                layout = page.js("""
                    const box = (id) => document.getElementById(id).getBoundingClientRect();
                    const sections = ['temvo-title', 'kalup-title'].map((id) =>
                        document.getElementById(id).closest('section').getBoundingClientRect());
                    return { wide: document.documentElement.scrollWidth, inner: window.innerWidth,
                             nowTop: box('now').top, columns: new Set(sections.map((s) => s.top)).size === 1 ? 2 : 1,
                             pre: getComputedStyle(document.getElementById('temvo-output')).whiteSpace,
                             height: document.documentElement.scrollHeight };""")
                where = f"{state}, {theme}, {width} px"
                page.check(layout["wide"] <= layout["inner"],
                           f"{where}: the page is {layout['wide']} px wide in a {layout['inner']} px window")
                page.check(layout["nowTop"] < 150, f"{where}: the now line is {layout['nowTop']} px down")
                page.check(layout["pre"] == "pre", f"{where}: the output blocks wrap ({layout['pre']})")
                page.check(layout["columns"] == (1 if width < 700 else 2),
                           f"{where}: {layout['columns']} columns")
                small = page.js("""
                    return [...document.querySelectorAll('input, button, summary, select, a, [tabindex]')]
                        .filter((e) => e.getClientRects().length > 0).map((e) => [e.id || e.textContent,
                            e.getBoundingClientRect()]).filter(([, box]) => box.width < 24 || box.height < 24)
                        .map(([name, box]) => `${name}: ${box.width} x ${box.height}`);""")
                page.check(small == [], f"{where}: controls under 24 x 24 CSS px: {small}")
                set_viewport(page, width, max(layout["height"], 600))
                page.driver.save_screenshot(os.path.join(shots, f"stardate-{width}-{theme}-{state}.png"))
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    set_theme(page, "light")
    # A focusable block only where it holds text, and no two buttons with one name.
    page.open()
    empty_stops = page.js("return [...document.querySelectorAll('pre[tabindex]')]"
                          ".filter((p) => p.textContent === '').length")
    page.check(empty_stops == 0, f"{empty_stops} empty output blocks are tab stops")
    names = page.js("return [...document.querySelectorAll('button')].map((b) => b.textContent.trim())")
    page.check(len(names) == len(set(names)), f"buttons share a name: {names}")
    return results


def in_view(page, *ids):
    """Which of these elements do not lie whole in the visual viewport (above a keyboard)."""
    return page.js("""
        const view = window.visualViewport;
        return [...arguments].filter((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return !(box.top >= view.offsetTop - 1 && box.bottom <= view.offsetTop + view.height + 1);
        });""", *ids)


# On a phone, 360 x 740: (what is done, the elements then in view). A
# fragment opens the page at it; a field and text fill and submit it.
PHONE_CASES = [
    ("", [], ["date", "hour", "temvo-submit"]),
    ("#star=41153.7", [], ["kalup-title", "star-date", "kalup-result"]),
    ("#date=4-11-1996&hour=13", [], ["temvo-title", "temvo-result"]),
    ("", [("date", "13-13-1996"), ("hour", "5")], ["date", "temvo-result"]),
    ("", [("hour", "7")], ["temvo-result", "temvo-understood"]),
    ("", [("hour", "24")], ["hour", "temvo-result"]),
    ("", [("star-date", "abc")], ["star-date", "kalup-result"]),
    ("", [("star-date", "-0.5")], ["kalup-result"]),
]


def check_phone(page, shots):
    """Results, fields and their messages in view at 360 x 740, with and without a keyboard's worth of it."""
    for zoom, label in ((1, "phone"), (2, "half")):
        for fragment, fills, wanted in PHONE_CASES:
            set_viewport(page, 360, 740)
            page.open(fragment)
            # Half the height seen, as with an on-screen keyboard up: the
            # page zoomed to twice its size, its visual viewport 370 px tall.
            page.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": zoom})
            for field, text in fills:
                page.fill(field, text, submit=field == fills[-1][0])
            if zoom == 2 and not fills:
                continue  # a page opened zoomed is the same page
            seen = page.js("return [window.visualViewport.width, window.visualViewport.height]")
            page.check(seen == [360 / zoom, 740 / zoom], f"{label}: the visual viewport is {seen}")
            # A field and its message, with half the height, may not both fit:
            # the message (or result) does.
            try:
                page.wait.until(lambda d: in_view(page, *wanted[1 - zoom:]) == [])
            except Exception:  # the check below says what it is
                pass
            outside = in_view(page, *wanted[1 - zoom:])
            page.check(outside == [], f"{label} {fragment!r} {fills}: out of view: {outside}")
            page.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})
            if zoom == 1:
                name = "-".join(w for f in fills for w in f[1:]) or fragment.strip("#").split("=")[0] or "first"
                page.driver.save_screenshot(os.path.join(shots, f"phone-360x740-{name}.png"))
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# With an on-screen keyboard up, 360 px wide and 370 px seen: (the field
# typed in and what is typed there, Enter pressed in it, the elements
# then in view together).
KEYBOARD_CASES = [
    ("date", "2-30-1985", ["date", "temvo-result"]),
    ("date", "7-14-1985", ["date", "temvo-result", "temvo-copy"]),
    ("hour", "25", ["hour", "temvo-result"]),
    ("hour", "9 pm", ["hour", "temvo-result", "temvo-copy"]),
    ("star-date", "abc", ["star-date", "kalup-result"]),
    ("star-date", "-338,532.53", ["star-date", "kalup-result", "kalup-copy"]),
]


def check_keyboard(page, shots):
    """After a conversion or a refusal, the field typed in and its message or result with Copy, above a keyboard."""
    for field, text, wanted in KEYBOARD_CASES:
        set_viewport(page, 360, 370)
        page.open()
        page.fill(field, text, submit=True)
        try:
            page.wait.until(lambda d: in_view(page, *wanted) == [])
        except Exception:  # the check below says what it is
            pass
        outside = in_view(page, *wanted)
        page.check(outside == [], f"keyboard up, {field} {text!r}: out of view: {outside}")
        page.check(page.js("return document.activeElement.id") == field, f"keyboard up, {field} {text!r}: focus moved")
        page.driver.save_screenshot(os.path.join(shots, f"keyboard-360x370-{field}-{text.replace(',', '')}.png"))
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# What breaks a number: the text of each element that shows one, every
# run of digits, signs, commas, points and colons on one line.
UNBROKEN = """
    const broken = [];
    for (const element of document.querySelectorAll('#now-result, .result, .understood, #history-list strong')) {
        const node = element.firstChild;
        if (!node || node.nodeType !== Node.TEXT_NODE || element.getClientRects().length === 0) continue;
        for (const match of node.textContent.matchAll(/-?\\d[\\d,.:]*\\d/g)) {
            const range = document.createRange();
            range.setStart(node, match.index);
            range.setEnd(node, match.index + match[0].length);
            const tops = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
            if (tops.size > 1) broken.push(`${element.id || element.className}: ${match[0]}`);
        }
    }
    return broken;"""


def check_zoom(page, shots):
    """At 200 % zoom on a 360 px phone (180 CSS px): nothing scrolls sideways and no number breaks."""
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 180, "height": 370, "deviceScaleFactor": 2, "mobile": True})
    for state in ("filled", "error", "offered", "history"):
        show_state(page, state)
        for fragment in ("", "#date=7-14-1985&hour=7:30&star=-338,532.53"):
            if fragment:
                page.js("location.hash = arguments[0]", fragment)
                page.wait.until(lambda d: page.text("temvo-result") == exact_star_date(1985, 7, 14, 7, 30))
            # A page wider than the screen widens the layout to fit it, so
            # the screen's 180 px is what each must keep to.
            wide = page.js("return [document.documentElement.scrollWidth, window.innerWidth, window.visualViewport.width]")
            page.check(max(wide) <= 180, f"200 % zoom, {state} {fragment}: the page, window and view are {wide} px wide")
            broken = page.js(UNBROKEN)
            page.check(broken == [], f"200 % zoom, {state} {fragment}: numbers broken: {broken}")
        page.driver.save_screenshot(os.path.join(shots, f"zoom-200-360-{state}.png"))
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def statuses(page, last=None):
    """The words the status region has said since the last call, each time it said them (once `last` is said)."""
    try:
        page.wait.until(lambda d: last is None or d.execute_script("return window.said.slice(-1)[0]") == last)
    except Exception:  # the caller's check says what was said
        pass
    return page.js("const said = window.said; window.said = []; return said;")


def check_announcements(page):
    """The same error twice is said twice; an error is read once; results are said only when asked for."""
    page.open()
    # Each change of the status line, emptied too: a screen reader says
    # again only words that come back after it was emptied.
    page.js("""window.said = [];
        new MutationObserver(() => { window.said.push(document.getElementById('status').textContent); })
            .observe(document.getElementById('status'), { subtree: true, childList: true, characterData: true });""")
    live = page.js("return [...document.querySelectorAll('[aria-live], [role=status], [role=alert]')].map((e) => e.id)")
    # Beside it only the alert that the engine could not start, which a
    # working page never shows.
    page.check(live == ["engine-failed", "status"], f"the live regions are {live}, not the status line alone")
    hour_words = "25 is not an hour of the day: the hours are 0 to 23."
    for again in (False, True):
        page.fill("hour", "25", submit=True)
        said = statuses(page, hour_words)
        page.check(said == ["", hour_words] if again else said[-1:] == [hour_words],
                   f"hour 25 with the focus in its field said {said}")
    # The focus moves to the date at fault, whose description reads the words: nothing else says them.
    page.fill("date", "2-30-1985")
    page.fill("hour", "5", submit=True)
    time.sleep(0.3)
    said = statuses(page)
    described = page.js("""const d = document.getElementById('date');
        return [document.activeElement.id, d.getAttribute('aria-describedby').split(' ').map((id) =>
            document.getElementById(id).textContent)];""")
    page.check(said == [""] and described == ["date", ["February 1985 has 28 days.", page.text("date-hint")]],
               f"an error the focus moved to was said {said}, described {described}")
    # Typing says nothing; Enter says the result.
    page.fill("date", "7-14-1985")
    time.sleep(0.4)
    page.check(statuses(page) == [], "typing was announced")
    page.driver.find_element(By.ID, "date").send_keys(Keys.ENTER)
    words = f"Star date {exact_star_date(1985, 7, 14, 5, 0)}: 5:00 on July 14, 1985."
    said = statuses(page, words)
    page.check(said == [words], f"Enter said {said}")


def check_tab_stops(page):
    """From the date field the Tab key reaches the hour: the picker costs no tab stop."""
    page.open()
    page.driver.find_element(By.ID, "date").click()
    stops = []
    for _ in range(3):
        page.driver.switch_to.active_element.send_keys(Keys.TAB)
        stops.append(page.js("return document.activeElement.id"))
    page.check(stops == ["hour", "temvo-submit", "use-now"], f"Tab from the date field goes to {stops}")


YEAR_198 = "198 is not a year: the years are 1583 to 9999, or two digits."


def check_live(page, programs):
    """Results follow the fields as they are typed, with no address, history or kept conversion for each key."""
    page.driver.execute_cdp_cmd("Browser.grantPermissions", {
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    page.open()
    page.forget()
    page.open("#date=4-11-1996&hour=13")
    before = page.js("return [location.hash, history.length, localStorage.length]")
    page.fill("date", "7-14-1985")
    page.fill("hour", "21:30")
    want = exact_star_date(1985, 7, 14, 21, 30)
    page.wait.until(lambda d: page.text("temvo-result") == want)
    page.check(page.text("temvo-understood") == "21:30 on July 14, 1985" and field_value(page, "date-picker") == "1985-07-14",
               f"typed, the page shows {page.text('temvo-understood')!r} and the picker {field_value(page, 'date-picker')!r}")
    after = page.js("return [location.hash, history.length, localStorage.length]")
    page.check(after == before, f"typing changed the address, history or storage: {before} to {after}")
    page.check(page.js("return document.querySelectorAll('#history-list li').length") == 0, "typing made history")
    # At once after a key, before the result follows, the old result is
    # marked, and Copy copies what the fields now say.
    page.js("navigator.clipboard.writeText('')")
    marked = page.js("""const date = document.getElementById('date');
        date.value = '7-14-1986'; date.dispatchEvent(new Event('input', { bubbles: true }));
        const stale = document.getElementById('temvo-result').classList.contains('stale');
        document.getElementById('temvo-copy').click();
        return stale;""")
    page.check(marked, "the result of the old fields is not marked while the new ones wait")
    got = page.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "setTimeout(() => navigator.clipboard.readText().then(done, (e) => done('failed: ' + e)), 100)")
    page.check(got == exact_star_date(1986, 7, 14, 21, 30), f"Copy after a key copied {got!r}")
    # A text that is no date yet is not converted, and no error until asked for.
    page.fill("date", "7-14-198")
    # Each key's words follow it: the last key's, once they are shown.
    try:
        page.wait.until(lambda d: "pending" in d.execute_script("return document.getElementById('temvo-result').className")
                        and page.text("temvo-result") == YEAR_198)
    except Exception:  # the check below says what it is
        pass
    page.check(page.text("temvo-result") == YEAR_198 and
               page.fault() == [] and not page.driver.find_element(By.ID, "temvo-copy").is_displayed(),
               f"typing 7-14-198 shows {page.text('temvo-result')!r}, marks {page.fault()}")
    page.driver.find_element(By.ID, "date").send_keys(Keys.ENTER)
    page.check(page.js("return document.getElementById('temvo-result').className") == "result error" and
               page.fault() == [["date", True, "temvo-result date-hint"]], f"Enter on 7-14-198 marks {page.fault()}")
    # The refused date leaves the address, just after it is shown; typing
    # then leaves it as it is.
    try:
        page.wait.until(lambda d: d.execute_script("return location.hash") == "")
    except Exception:  # the check below says what it is
        pass
    address = page.js("return location.hash")
    page.check(address == "", f"Enter on 7-14-198 left {address!r} in the address")
    page.fill("star-date", "-338,532.53")
    page.wait.until(lambda d: page.text("kalup-output") == native(programs, "kalup", ["-338,532.53"])[0])
    page.check(page.js("return location.hash") == address, "typing a star date changed the address")


# Typed key by key at a phone's and a desktop's size: (width, height, the
# field, what is typed). What lies below the results (the other card, the
# footer, the details) stays where it was at every key.
TYPING_CASES = [
    (360, 740, "date", "7-14-1985"), (1280, 800, "date", "7-14-1985"), (360, 740, "date", "2-30-1985"),
    (360, 740, "hour", "9 pm"), (1280, 800, "hour", "9 pm"), (360, 740, "star-date", "41153.8"),
    (1280, 800, "star-date", "-0.5"), (1280, 800, "star-date", "0.57"),
]
BELOW = """return ['footer', '#kalup-title', '#temvo-details > summary', '#kalup-details > summary'].map((selector) =>
    Math.round(document.querySelector(selector).getBoundingClientRect().top + scrollY));"""
# A key and the frame after it: the result shown when that frame is drawn.
NEXT_FRAME = """const [field, text, part, done] = arguments;
    const input = document.getElementById(field);
    input.value = text;
    input.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: text.slice(-1) }));
    requestAnimationFrame(() => done(document.getElementById(part + '-result').textContent));"""


def check_typing(page, programs):
    """Each key's result shown in the frame after it; nothing below the results moving as they change; the
    result in view above a keyboard as the visitor types."""
    page.open()
    page.forget()  # the page opens on its own fields, not one kept
    page.open()
    want = exact_star_date(1985, 7, 14, 13, 0)
    got = page.driver.execute_async_script(NEXT_FRAME, "date", "7-14-1985", "temvo")
    page.check(got == want, f"the frame after the key that completes 7-14-1985 shows {got!r}, not {want!r}")
    want = clock_time_of(sentence_of(native(programs, "kalup", ["41153.8"])[0]))
    got = page.driver.execute_async_script(NEXT_FRAME, "star-date", "41153.8", "kalup")
    page.check(got == want, f"the frame after the key that completes 41153.8 shows {got!r}, not {want!r}")
    for width, height, field, text in TYPING_CASES:
        set_viewport(page, width, height)
        page.open()
        part = "kalup" if field == "star-date" else "temvo"
        element = page.driver.find_element(By.ID, field)
        element.send_keys(Keys.CONTROL, "a")
        seen = [page.js(BELOW)]
        for key in text:
            element.send_keys(key)
            page.wait.until(lambda d: not d.execute_script(
                "return document.getElementById(arguments[0]).classList.contains('stale')", part + "-result"))
            seen.append(page.js(BELOW))
        moved = [f"{text[:i]!r}: {where}" for i, where in enumerate(seen) if where != seen[0]]
        page.check(moved == [], f"typing {text!r} in {field} at {width} px moved what is below the results "
                   f"(footer, kalup's title, the details) from {seen[0]}: {moved}")
        # Typing over and the focus gone, the results take their own height again: no gap kept.
        held = page.driver.execute_script("document.activeElement.blur(); "
                                          "return document.getElementById(arguments[0]).style.paddingTop",
                                          part + "-details")
        page.check(held == "", f"after typing {text!r} in {field} and leaving it, its details are held by {held!r}")
    # Above a keyboard, as each text is typed, before Enter.
    for field, text, _ in KEYBOARD_CASES:
        set_viewport(page, 360, 370)
        page.open()
        part = "kalup" if field == "star-date" else "temvo"
        page.fill(field, text)
        try:
            WebDriverWait(page.driver, 2).until(lambda d: in_view(page, field, part + "-result") == [])
        except Exception:  # the check below says what it is
            pass
        outside = in_view(page, field, part + "-result")
        page.check(outside == [], f"keyboard up, typing {text!r} in {field}: out of view: {outside}")
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def check_print(page):
    """Printed, the two conversions show on one page, and no button."""
    page.open("#date=4-11-1996&hour=13&star=41153.7")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    shown = page.js("""const seen = (e) => e.checkVisibility({ visibilityProperty: true });
        return { buttons: [...document.querySelectorAll('button')].filter(seen).map((b) => b.id || b.textContent),
                 results: ['temvo-result', 'kalup-result', 'date', 'hour', 'star-date'].filter((id) =>
                     !seen(document.getElementById(id))) };""")
    page.check(shown == {"buttons": [], "results": []}, f"printed, these buttons show, and these fields or results "
               f"do not: {shown}")
    pdf = base64.b64decode(page.driver.execute_cdp_cmd("Page.printToPDF", {"paperWidth": 8.27, "paperHeight": 11.69})["data"])
    pages = len(re.findall(rb"/Type\s*/Page[^s]", pdf))
    page.check(pages == 1, f"printed on A4, the page takes {pages} pages")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


def check_focus(page):
    """After an entry of the history is restored, and after Clear, the focus is on a control where it was."""
    set_viewport(page, 360, 740)
    page.open()
    page.forget()
    page.open()
    for field, text in (("hour", "9 pm"), ("star-date", "-0.5")):
        page.fill(field, text, submit=True)
    page.wait.until(lambda d: len(history_of(page)) == 2)
    entry = page.driver.find_elements(By.CSS_SELECTOR, "#history-list button.entry")[1]
    entry.click()
    time.sleep(0.1)
    focused = page.js("""const e = document.activeElement, item = e.closest('#history-list li');
        return [e.tagName, e.className, item ? [...item.parentElement.children].indexOf(item) : null];""")
    page.check(focused == ["BUTTON", "entry", 1], f"after the second entry was restored the focus is on {focused}")
    page.driver.find_element(By.ID, "forget").click()
    time.sleep(0.1)
    focused = page.js("""const e = document.activeElement;
        return [e.tagName, e.id, e.checkVisibility(), !!e.closest('#history')];""")
    page.check(focused[0] in ("BUTTON", "INPUT", "SUMMARY") and focused[2] and not focused[3],
               f"after Clear the focus is on {focused}")
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    page.forget()


def history_of(page):
    return page.js("""return [...document.querySelectorAll('#history-list li')].map((li) =>
        [...li.querySelectorAll('button')].map((b) => b.textContent))""")


def check_history(page, programs, url):
    """The last ten conversions asked for: kept, listed, restored, copied, shared and cleared."""
    page.driver.execute_cdp_cmd("Browser.grantPermissions", {
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    page.open()
    page.forget()
    page.open()
    page.check(not page.driver.find_element(By.ID, "history").is_displayed(), "no history, yet a list shows")
    asked = [("hour", str(h)) for h in range(1, 10)] + [("star-date", "-0.5"), ("star-date", "41153,7"), ("hour", "3")]
    for field, text in asked:
        page.fill(field, text, submit=True)
    written = [{"date": "4-11-1996", "hour": "3"}, {"star": "41153,7"}, {"star": "-0.5"}] + \
        [{"date": "4-11-1996", "hour": str(h)} for h in range(9, 1, -1) if h != 3]
    try:  # kept just after the last result is shown
        page.wait.until(lambda d: d.execute_script("return localStorage.getItem('stardate-history')") ==
                        json.dumps(written, separators=(",", ":")))
    except Exception:  # the check below says what it is
        pass
    stored = page.js("return localStorage.getItem('stardate-history')")
    page.check(stored == json.dumps(written, separators=(",", ":")), f"the history kept is {stored!r}")
    shown = history_of(page)
    three = exact_star_date(1996, 4, 11, 3, 0)
    sentence = sentence_of(native(programs, "kalup", ["41153.7"])[0])
    page.check(shown[0] == [f"Restore 3:00 on April 11, 1996 {three}",
                            f"Copy the star date of 3:00 on April 11, 1996",
                            "Copy link the link to the star date of 3:00 on April 11, 1996"] and
               shown[1][0] == f"Restore Star date 41153.7 {clock_time_of(sentence)}", f"the history shows {shown[:2]}")
    # Each entry's date and star date on lines of their own, its buttons
    # beside it at a phone's width and a desktop's; at 200 % zoom on a phone,
    # where no star date fits beside them, below it.
    for width, where in ((360, "beside"), (1280, "beside"), (180, "below")):
        set_viewport(page, width, 900)
        laid = page.js("""return [...document.querySelectorAll('#history-list li')].map((li) => {
            const [from, to] = li.querySelectorAll('button.entry > span:not(.visually-hidden), button.entry strong');
            const [entry, actions] = [li.querySelector('button.entry'), li.querySelector('.entry-actions')].map(
                (e) => e.getBoundingClientRect());
            return [to.getBoundingClientRect().top >= from.getBoundingClientRect().bottom - 1,
                    actions.left >= entry.right && actions.top < entry.bottom && actions.bottom > entry.top ? 'beside'
                    : actions.top >= entry.bottom ? 'below' : 'over'];
        });""")
        page.check(laid == [[True, where]] * len(shown), f"at {width} px the history's entries are laid out {laid}")
    page.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    # Tapped, an entry restores its fields and result where they were, and stays where it is in the list.
    page.driver.find_elements(By.CSS_SELECTOR, "#history-list button.entry")[4].click()
    fields = page.js("return ['date', 'hour'].map((id) => document.getElementById(id).value)")
    page.check(fields == ["4-11-1996", "8"] and page.text("temvo-result") == exact_star_date(1996, 4, 11, 8, 0),
               f"the fifth entry restored {fields}, {page.text('temvo-result')!r}")
    page.check(history_of(page) == shown, "restoring an entry reordered the history")
    page.driver.find_elements(By.CSS_SELECTOR, "#history-list button.entry")[1].click()
    page.check(page.js("return document.getElementById('star-date').value") == "41153,7" and
               page.text("kalup-result") == clock_time_of(sentence),
               f"the star date's entry shows {page.text('kalup-result')!r}")
    # The same conversion asked for again is one entry, first.
    page.fill("date", "April 11, 1996")
    page.fill("hour", "3 am", submit=True)
    page.wait.until(lambda d: history_of(page)[0][0].startswith("Restore 3:00 on April 11, 1996"))
    page.check(len(history_of(page)) == 10 and
               sum(e[0].startswith("Restore 3:00 on April 11") for e in history_of(page)) == 1,
               f"asked again, 3:00 shows {history_of(page)}")
    # Copy and Copy link (this browser has no share sheet).
    buttons = page.driver.find_elements(By.CSS_SELECTOR, "#history-list .entry-actions button")
    for index, want in ((0, three), (1, url + "#date=April+11%2C+1996&hour=3+am")):
        page.js("navigator.clipboard.writeText('')")
        buttons[index].click()
        got = page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "setTimeout(() => navigator.clipboard.readText().then(done, (e) => done('failed: ' + e)), 100)")
        page.check(got == want, f"the first entry's button {index} copied {got!r}, not {want!r}")
    # One entry per moment, however the date was written; and per star date.
    for field, date, text in (("hour", "7-14-1985", "9 pm"), ("hour", "14.07.1985", "21:00"),
                              ("star-date", None, "41153.7")):
        if date:
            page.fill("date", date)
        page.fill(field, text, submit=True)
    try:
        page.wait.until(lambda d: history_of(page)[0][0].startswith("Restore 21:00 on "))
    except Exception:  # the check below says what it is
        pass
    time.sleep(0.3)
    entries = [e[0] for e in history_of(page)]
    page.check(sum(e.startswith("Restore 21:00 on") for e in entries) == 1 and
               sum("6:06 on February 26, 2364" in e for e in entries) == 1,
               f"one moment, written two ways, has entries {entries}")
    # A link wins over the history; Clear forgets it all.
    page.open("#star=0")
    page.check(page.js("return document.getElementById('star-date').value") == "0" and len(history_of(page)) == 10,
               "a link did not win over the history, or hid it")
    page.driver.find_element(By.ID, "forget").click()
    page.check(page.js("return [localStorage.getItem('stardate-history'), localStorage.getItem('stardate-last')]") ==
               [None, None] and not page.driver.find_element(By.ID, "history").is_displayed(),
               "Clear kept something, or the list shows")
    # Only what the page writes is read back, and only ever as text.
    good = '[{"star":"0"},{"date":"1-1-2000","hour":"5"}]'
    hostile = '[{"date":"<img src=x onerror=window.hostile=1>","hour":"1"},{"star":"<svg onload=window.hostile=1>"}]'
    for text, count in [(good, 2), ('[{"star":0}]', 0), ('[{"date":"1-1-2000"}]', 0), ('{"star":"0"}', 0),
                        ('[{"star":"0","more":"x"}]', 0), ('[{"hour":"5","date":"1-1-2000"}]', 0),
                        ('[{"star":"0"}, {"star":"1"}]', 0), (json.dumps([{"star": str(i)} for i in range(11)],
                                                                         separators=(",", ":")), 0),
                        ("null", 0), ("[]", 0), (hostile, 0)]:
        page.js("localStorage.clear(); localStorage.setItem('stardate-history', arguments[0])", text)
        page.open()
        page.check(len(history_of(page)) == count, f"history {text[:60]!r} shows {history_of(page)}")
        page.check(page.js("return window.hostile") is None and
                   page.js("return document.querySelectorAll('img, svg, main script').length") == 0,
                   f"history {text[:60]!r} ran as script or became markup")
    page.forget()


def check_share(page, url):
    """Where the browser has a share sheet, each entry's Share gives it the entry's link."""
    script = page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        navigator.share = (data) => { window.shared = data; return Promise.resolve(); };"""})
    try:
        page.open()
        page.forget()
        page.open()
        page.fill("star-date", "-0.5", submit=True)
        page.wait.until(lambda d: len(history_of(page)) == 1)
        share = page.driver.find_elements(By.CSS_SELECTOR, "#history-list .entry-actions button")[1]
        label = share.get_attribute("textContent")
        page.check(label == "Share the link to the date and time of star date -0.5",
                   f"with a share sheet the button says {label!r}")
        share.click()
        shared = page.js("return window.shared")
        sentence = page.text("kalup-result")
        page.check(shared == {"title": "Star date -0.5", "text": f"Star date -0.5: {sentence}", "url": url + "#star=-0.5"},
                   f"Share gave {shared}")
        page.forget()
    finally:
        page.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})


def check_plain_words(page):
    """No program's name in the page's main text, labels, hints or messages: only in the details and the footer."""
    for state in ("empty", "filled", "error", "offered", "history"):
        show_state(page, state)
        named = page.js("""
            const words = new RegExp(arguments[0].join('|'), 'i');
            const texts = [];
            const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
            for (let node = walk.nextNode(); node; node = walk.nextNode()) {
                const at = node.parentElement;
                if (at.closest('details, footer, noscript, script, style')) continue;
                if (words.test(node.textContent)) texts.push(node.textContent);
            }
            for (const e of document.querySelectorAll('[aria-label], [placeholder], [title]')) {
                for (const name of ['aria-label', 'placeholder', 'title']) {
                    if (words.test(e.getAttribute(name) || '')) texts.push(e.getAttribute(name));
                }
            }
            return texts;""", list(PROGRAM_WORDS))
        page.check(named == [], f"{state}: the page's own words name a program: {named}")


def check_kept(page, programs, url):
    """The last conversion kept in this browser: opened again, beaten by a link, cleared, tampered with."""
    page.open()
    page.forget()
    page.open()
    page.check(not page.driver.find_element(By.ID, "kept").is_displayed(), "nothing kept, yet the page says so")
    page.fill("date", "12-24-2026")
    page.fill("hour", "10", submit=True)
    page.fill("star-date", "-0.5", submit=True)
    written = '{"date":"12-24-2026","hour":"10","star":"-0.5"}'
    try:  # kept just after the result is shown
        page.wait.until(lambda d: d.execute_script("return localStorage.getItem('stardate-last')") == written)
    except Exception:  # the check below says what it is
        pass
    stored = page.js("return localStorage.getItem('stardate-last')")
    page.check(stored == written, f"kept {stored!r}")
    page.check(page.driver.find_element(By.ID, "kept").is_displayed(), "the page does not say what it keeps")
    page.open()
    fields = page.js("return ['date', 'hour', 'star-date'].map((id) => document.getElementById(id).value)")
    page.check(fields == ["12-24-2026", "10", "-0.5"], f"opened again, the fields are {fields}")
    temvo_want, _ = native(programs, "temvo", ["12-24-2026", "10"])
    kalup_want, _ = native(programs, "kalup", ["-0.5"])
    page.check(page.text("temvo-output") == temvo_want and page.text("kalup-output") == kalup_want,
               "opened again, the kept conversion is not shown")
    page.open("#star=0")
    fields = page.js("return ['date', 'hour', 'star-date'].map((id) => document.getElementById(id).value)")
    page.check(fields == ["4-11-1996", "13", "0"], f"a link did not win over the kept conversion: {fields}")
    # Only what the page writes is read back, and only ever as text.
    hostile = '{"date":"<img src=x onerror=window.hostile=1>","hour":"1","star":"<svg onload=window.hostile=1>"}'
    for text, fields in [
            ('{"date":"1-1-2000","hour":"5"}', None), ('{"date":1,"hour":"5","star":"0"}', None),
            ('{"date":"1-1-2000","hour":"5","star":"0","more":"x"}', None), ("1-1-2000 5 0", None),
            ('["1-1-2000","5","0"]', None), ('{"date":"1-1-2000", "hour":"5", "star":"0"}', None),
            ('{"star":"0","date":"1-1-2000","hour":"5"}', None), ("null", None),
            ('{"date":"1-1-2000","hour":"5","star":"0"}', ["1-1-2000", "5", "0"]),
            (hostile, ["<img src=x onerror=window.hostile=1>", "1", "<svg onload=window.hostile=1>"])]:
        page.js("localStorage.removeItem('stardate-history'); localStorage.setItem('stardate-last', arguments[0])", text)
        page.open()
        got = page.js("return ['date', 'hour', 'star-date'].map((id) => document.getElementById(id).value)")
        want = fields or ["4-11-1996", "13", "41153.7"]
        page.check(got == want, f"kept {text!r} opened as {got}, not {want}")
        page.check(page.driver.find_element(By.ID, "kept").is_displayed() == (fields is not None),
                   f"kept {text!r}: the page says otherwise of it")
        page.check(page.js("return window.hostile") is None and
                   page.js("return document.querySelectorAll('img, svg, main script').length") == 0,
                   f"kept {text!r}: ran as script or became markup")
    page.driver.find_element(By.ID, "forget").click()
    page.check(page.js("return localStorage.getItem('stardate-last')") is None, "Clear kept the conversion")
    page.check(not page.driver.find_element(By.ID, "kept").is_displayed(), "after Clear the page says it keeps one")
    page.open()
    fields = page.js("return ['date', 'hour', 'star-date'].map((id) => document.getElementById(id).value)")
    page.check(fields == ["4-11-1996", "13", "41153.7"], f"after Clear the page opened on {fields}")
    others = [r for r in requests_of(page, url) if not r.startswith(url) and not r.startswith("data:")]
    page.check(others == [], f"requests left the page: {others}")






def check_site(page, site):
    """The site served on 127.0.0.1: it installs, and reloads with the server gone."""
    port = free_port()
    server = subprocess.Popen(["timeout", "300", sys.executable, "-m", "http.server", "--bind",
                               "127.0.0.1", str(port)], cwd=site, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    url = f"http://127.0.0.1:{port}/"
    try:
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                break
            except OSError:
                time.sleep(0.1)
        page.driver.get(url)
        page.wait.until(lambda d: d.execute_script("return !!window.stardatePage"))
        page.check(page.text("temvo-result") == "-327,277.44", "the site's page converts nothing")
        scope = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.ready.then((r) => done(r.scope), (e) => done('failed: ' + e));""")
        page.check(scope == url, f"the service worker's scope is {scope!r}")
        manifest = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json())
              .then(done, (e) => done({ error: String(e) }));""")
        page.check(bool(manifest.get("name")) and manifest.get("display") == "standalone" and
                   bool(manifest.get("icons")), f"the manifest is {manifest}")
        # The browser's bar: the manifest's colour in the light theme, a dark one in the dark.
        bars = page.js("""return Object.fromEntries([...document.querySelectorAll('meta[name=theme-color]')]
            .map((m) => [m.media, m.content]));""")
        dark = bars.get("(prefers-color-scheme: dark)", "")
        page.check(bars.get("(prefers-color-scheme: light)") == manifest.get("theme_color") and len(bars) == 2 and
                   len(dark) == 7 and sum(int(dark[i:i + 2], 16) for i in (1, 3, 5)) < 3 * 64,
                   f"the theme colours are {bars}, beside the manifest's {manifest.get('theme_color')}")
        icon = page.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            fetch(arguments[0]).then((r) => done(r.ok && r.headers.get('content-type')), () => done(null));""",
            url + manifest.get("icons", [{}])[0].get("src", ""))
        page.check(icon == "image/svg+xml", f"the manifest's icon is served as {icon}")
        policy = page.js("return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        page.check(policy.startswith("default-src 'self'; script-src 'self' 'wasm-unsafe-eval';")
                   and "unsafe-inline" not in policy, f"the site's policy is {policy!r}")
        refused = [e["message"] for e in page.driver.get_log("browser")
                   if "Content Security Policy" in e["message"]]
        page.check(refused == [], f"the site's policy refused: {refused}")
        page.driver.get(url)  # now under the worker
        page.wait.until(lambda d: d.execute_script("return !!window.stardatePage"))
    finally:
        server.terminate()
        server.wait()
    page.driver.execute_cdp_cmd("Network.enable", {})
    page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    page.driver.get(url + "#star=41153.7")
    page.wait.until(lambda d: d.execute_script("return !!window.stardatePage"))
    page.check(page.text("kalup-result") == "6:06 on February 26, 2364",
               f"offline, the site shows {page.text('kalup-result')!r}")
    page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


# A slow link: about 3G's, 400 ms and 50 KB a second, over which the
# site's first paint comes long before its engine.
SLOW_LINK = {"offline": False, "latency": 400, "downloadThroughput": 50_000, "uploadThroughput": 50_000}
FAILED_WORDS = "The converter could not start."
LOADING_WORDS = '"Loading\u2026"'
# What a page of the browser's shows when its engine cannot start, and how
# it is made to fail: the site's WebAssembly served as text, or not at all;
# a script of the site's not loaded; and the one file in a browser whose
# WebAssembly refuses to compile, and each in a browser with WebAssembly
# turned off, which has no WebAssembly object at all.
NO_WASM = "delete window.WebAssembly;"
NO_WASM_WORDS = "This browser has WebAssembly turned off"
FAILURES = [
    ("site", "the WebAssembly served as text/plain", {"wasm_type": "text/plain"}),
    ("site", "the WebAssembly's download failed", {"blocked": ["*stardate.wasm"]}),
    ("site", "the page's script did not load", {"blocked": ["*/stardate.js"]}),
    ("site", "the head's script did not load", {"blocked": ["*stardate-wasm.js"]}),
    ("page", "WebAssembly refused",
     {"script": "WebAssembly.compile = WebAssembly.compileStreaming = () => Promise.reject(new Error('refused'));"}),
    ("site", "no WebAssembly", {"script": NO_WASM}),
    ("page", "no WebAssembly", {"script": NO_WASM}),
]








def check_shift_is_measured():
    """A page that certainly shifts must give the API's entries, or no figure below could be trusted."""
    driver, user_data = fresh_browser(360, 740)
    shifting = os.path.join(user_data, "shifting.html")
    with open(shifting, "w", encoding="utf-8") as f:
        f.write("<p>a</p><p>b</p><script>setTimeout(() => document.body.prepend("
                "Object.assign(document.createElement('div'), { style: 'height: 200px' })), 800)</script>")
    try:
        driver.get("file://" + shifting)
        time.sleep(1.2)
        found = layout_shift(Page(driver, ""))
    finally:
        driver.quit()
        shutil.rmtree(user_data, ignore_errors=True)
    if found["sum"] <= 0 or found["all"] < found["sum"]:
        fail(f"cannot check the layout shift: a page that shifts gave {found}")




# The contrast of each visible control's text with what lies behind it, as
# drawn: its colour over its own background over its ancestors', all faded
# by the opacities down to it (but those of elements of no box of their
# own, display: contents). Those under 4.5:1.
DIM_CONTRAST = """
    const rgba = (text) => {
        const [r, g, b, a = 1] = text.match(/[\\d.]+/g).map(Number);
        return [r, g, b, a];
    };
    const over = ([r, g, b, a], [R, G, B]) => [r * a + R * (1 - a), g * a + G * (1 - a), b * a + B * (1 - a)];
    const luminance = (rgb) => {
        const [r, g, b] = rgb.map((c) => { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p); return (x + 0.05) / (y + 0.05); };
    // What lies behind an element: the page's ground, then each ancestor's background.
    const behind = (element) => {
        const chain = [];
        for (let e = element.parentElement; e; e = e.parentElement) chain.unshift(e);
        return chain.reduce((ground, e) => over(rgba(getComputedStyle(e).backgroundColor), ground), [255, 255, 255]);
    };
    const low = [];
    for (const e of document.querySelectorAll('input, button, select, textarea')) {
        if (!e.checkVisibility({ visibilityProperty: true }) || e.closest('#release-notice')) continue;
        let opacity = 1;
        for (let a = e; a; a = a.parentElement) {
            const style = getComputedStyle(a);
            if (style.display !== 'contents') opacity *= Number(style.opacity);  // no box, no fading
        }
        const ground = behind(e);
        const style = getComputedStyle(e);
        const own = over(rgba(style.backgroundColor), ground);
        const text = over(rgba(style.color), own);
        const fade = (c) => over([...c, opacity], ground);
        const ratio = contrast(fade(text), fade(own));
        if (ratio < 4.5) low.push(`${e.id || e.textContent.trim()} ${ratio.toFixed(2)}:1`);
    }
    return low;"""


def check_dim_contrast(page, where):
    """Every control as dimmed (disabled) holds its text at 4.5:1, in both themes."""
    for theme in ("light", "dark"):
        set_theme(page, theme)
        low = page.js(DIM_CONTRAST)
        page.check(low == [], f"{where}, {theme}: controls under 4.5:1 dimmed: {low}")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


def check_loading(site, axe_source, shots, failures):
    """The site with its WebAssembly held back: every control in its final place, disabled, Loading…"""
    server = SiteServer(site)
    try:
        for width, height in SHIFT_SIZES:
            where = f"loading at {width} x {height}"
            driver, user_data = fresh_browser(width, height)
            page = Page(driver, server.url)
            try:
                server.gate.clear()
                driver.get(server.url)
                page.wait.until(lambda d: d.execute_script("return document.readyState") != "loading")
                state = page.js("return document.documentElement.className")
                page.check(state == "loading", f"{where}: the page is {state!r}")
                loading = controls_of(page)
                page.check(loading != [] and all(disabled for _, _, disabled in loading),
                           f"{where}: controls not disabled: {[c[0] for c in loading if not c[2]]}")
                words = page.js("""return ['temvo-result', 'kalup-result'].map((id) => {
                    const e = document.getElementById(id);
                    return [getComputedStyle(e, '::before').content, e.checkVisibility()]; });""")
                page.check(words == [[LOADING_WORDS, True]] * 2, f"{where}: the results show {words}, not {LOADING_WORDS}")
                said = page.js("const s = document.querySelector('[role=status]'); return [s.id, s.textContent];")
                page.check(said == ["status", LOADING_WORDS.strip('"')],
                           f"{where}: the polite status line says {said}, not {LOADING_WORDS}")
                check_dim_contrast(page, where)
                violations = axe_violations(page, axe_source)
                page.check(violations == [], f"{where}: axe: {violations}")
                driver.save_screenshot(os.path.join(shots, f"loading-{width}x{height}.png"))
                server.gate.set()
                page.wait.until(lambda d: d.execute_script("return !!window.stardatePage"))
                ready = controls_of(page)
                page.check(page.text("temvo-result") == "-327,277.44", f"{where}: then shows {page.text('temvo-result')!r}")
                # All but the now line's Copy, which waits for the time it follows,
                # and the offer of the other reading, which waits for the date
                # read (its room is kept: nothing after it may move), where
                # they were to within a pixel.
                after = [c for c in ready if c[0] not in ("now-copy", "temvo-fix")]
                page.check([c[0] for c in after] == [c[0] for c in loading] and all(
                    abs(a - b) <= 1 for c, d in zip(after, loading) for a, b in zip(c[1], d[1])),
                           f"{where}: the controls moved once the engine ran: {loading} then {ready}")
                page.check(not any(disabled for _, _, disabled in ready), f"{where}: controls stay disabled")
                time.sleep(0.5)
                shift = layout_shift(page)
                page.check(shift["all"] <= LAYOUT_SHIFT_MAX, f"{where}: layout shift {shift}")
            finally:
                server.gate.set()
                failures.extend(page.failures)
                driver.quit()
                shutil.rmtree(user_data, ignore_errors=True)
    finally:
        server.stop()


def check_failures(page_file, site, axe_source, shots, failures):
    """Each way the engine can fail to start: the plain words, with what to try, and nothing working."""
    server = SiteServer(site)
    try:
        for kind, how, making in FAILURES:
            for width, height in SHIFT_SIZES:
                where = f"{kind}, {how}, {width} x {height}"
                driver, user_data = fresh_browser(width, height)
                url = server.url if kind == "site" else "file://" + page_file
                page = Page(driver, url)
                try:
                    server.wasm_type = making.get("wasm_type", "application/wasm")
                    if "blocked" in making:
                        driver.execute_cdp_cmd("Network.enable", {})
                        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": making["blocked"]})
                    if "script" in making:
                        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": making["script"]})
                    driver.get(url)
                    try:
                        page.wait.until(lambda d: d.execute_script("return document.documentElement.className") == "failed")
                    except Exception:  # the checks below say what it is
                        pass
                    shown = page.js("""
                        const message = document.getElementById('engine-failed');
                        return { state: document.documentElement.className, seen: message.checkVisibility(),
                                 words: message.innerText, link: [...message.querySelectorAll('a')].filter((a) => a.checkVisibility()).map((a) => a.getAttribute('href')),
                                 loading: getComputedStyle(document.getElementById('temvo-result'), '::before').content,
                                 results: document.getElementById('temvo-result').textContent + document.getElementById('kalup-result').textContent };""")
                    # What to try: without WebAssembly, to turn it on, which a reload or
                    # the one file would not help; else a reload, or the one file.
                    no_wasm = making.get("script") == NO_WASM
                    page.check(shown["state"] == "failed" and shown["seen"] and FAILED_WORDS in shown["words"]
                               and "reload" in shown["words"].lower() and (NO_WASM_WORDS in shown["words"]) == no_wasm,
                               f"{where}: shows {shown}")
                    page.check(shown["link"] == (["stardate.html"] if kind == "site" and not no_wasm else []),
                               f"{where}: the message links to {shown['link']}")
                    page.check(shown["loading"] == "none" and shown["results"] == "",
                               f"{where}: still says {shown['loading']} and shows {shown['results']!r}")
                    working = [c[0] for c in controls_of(page) if not c[2]]
                    page.check(working == [], f"{where}: these controls pretend to work: {working}")
                    if width == SHIFT_SIZES[0][0] and how == FAILURES[0][1]:
                        check_dim_contrast(page, where)
                    if how == FAILURES[0][1] or kind == "page":
                        violations = axe_violations(page, axe_source)
                        page.check(violations == [], f"{where}: axe: {violations}")
                        driver.save_screenshot(os.path.join(shots, f"failed-{kind}-{width}x{height}.png"))
                    if how == FAILURES[0][1] and width == SHIFT_SIZES[0][0]:
                        # The site's way out: its page in one file, which fetches no WebAssembly.
                        driver.find_element(By.CSS_SELECTOR, "#engine-failed a").click()
                        page.wait.until(lambda d: d.execute_script("return !!window.stardatePage"))
                        page.check(page.text("temvo-result") == "-327,277.44",
                                   f"{where}: the page in one file shows {page.text('temvo-result')!r}")
                finally:
                    failures.extend(page.failures)
                    driver.quit()
                    shutil.rmtree(user_data, ignore_errors=True)
    finally:
        server.stop()


def check_layout_shift(page_file, site, failures):
    """The layout shift of a first visit, from navigation until the page has settled: the one file (at
    full speed and with the CPU 4 times slower) and the site over a slow link."""
    server = SiteServer(site)
    figures = []
    try:
        for what in ("the one file", "the one file, CPU 4x slower", "the site, slow link"):
            for width, height in SHIFT_SIZES:
                driver, user_data = fresh_browser(width, height)
                try:
                    if "CPU" in what:
                        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
                    if "slow" in what:
                        driver.execute_cdp_cmd("Network.enable", {})
                        driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINK)
                    url = server.url if "site" in what else "file://" + page_file
                    page = Page(driver, url)
                    driver.get(url)
                    WebDriverWait(driver, 60).until(lambda d: d.execute_script("return !!window.stardatePage"))
                    time.sleep(1)  # what the page does just after its first results
                    shift = layout_shift(page)
                    figures.append(f"{what} at {width} x {height}: {shift['sum']:.4f} ({shift['all']:.4f} "
                                   "with the first half second's)")
                    if shift["all"] > LAYOUT_SHIFT_MAX:
                        failures.append(f"layout shift of {what} at {width} x {height}: {shift['all']:.4f}, over "
                                        f"{LAYOUT_SHIFT_MAX}: {shift['moved']}")
                finally:
                    driver.quit()
                    shutil.rmtree(user_data, ignore_errors=True)
    finally:
        server.stop()
    return figures


# The tests. What they are given: the five paths, from the command line
# (main) or the environment.
PATHS = ("STARDATE_PAGE", "STARDATE_SITE", "STARDATE_PROGRAMS", "STARDATE_AXE", "STARDATE_SHOTS")


@pytest.fixture(scope="session")
def paths():
    missing = [name for name in PATHS if not os.environ.get(name)]
    if missing:
        pytest.exit(f"browser test: no {', '.join(missing)}: run it as browser_test.py stardate.html site-folder "
                    "native-program-folder axe.min.js screenshot-folder", returncode=2)
    found = {name: os.path.abspath(os.environ[name]) for name in PATHS}
    os.makedirs(found["STARDATE_SHOTS"], exist_ok=True)
    return found


@pytest.fixture(scope="session")
def page_file(paths):
    return paths["STARDATE_PAGE"]


@pytest.fixture(scope="session")
def site(paths):
    return paths["STARDATE_SITE"]


@pytest.fixture(scope="session")
def programs(paths):
    return paths["STARDATE_PROGRAMS"]


@pytest.fixture(scope="session")
def shots(paths):
    return paths["STARDATE_SHOTS"]


@pytest.fixture(scope="session")
def axe_source(paths):
    with open(paths["STARDATE_AXE"], encoding="utf-8") as f:
        return f.read()


@pytest.fixture(scope="session")
def url(page_file):
    return "file://" + page_file


@pytest.fixture(scope="session")
def browser():
    """Chromium and its driver, there to start (or the run stops, saying which is missing), every browser
    taking the zone of its clock from TZ, as temvo c does."""
    os.environ["TZ"] = ZONE
    for name, variable, package in (("chromium", "CHROMIUM", "chromium"),
                                    ("chromedriver", "CHROMEDRIVER", "chromium-driver")):
        if not (os.environ.get(variable) or shutil.which(name)):
            pytest.exit(f"browser test: cannot check: no {name} on PATH (apt-get install {package}), "
                        f"nor {variable} set", returncode=1)


@pytest.fixture(scope="session")
def page(browser, url):
    """The one file, in the browser most tests share, opened once; each test goes on from where the last
    left it."""
    user_data = tempfile.mkdtemp(prefix="stardate-chromium-")
    driver = start_browser(user_data)
    shared = Page(driver, url)
    try:
        shared.open()
        yield shared
    finally:
        driver.quit()
        shutil.rmtree(user_data, ignore_errors=True)


def test_temvo(page, programs):
    check_temvo(page, programs)
    page.verify()


def test_kalup(page, programs):
    check_kalup(page, programs)
    page.verify()


def test_no_request_leaves_the_page(page, url):
    requests = requests_of(page, url)
    # data: addresses are the browser's own, of the date picker's icon.
    others = [r for r in requests if not r.startswith(url) and not r.startswith("data:")]
    page.check(requests != [], "cannot check the requests: the browser logged none, not even the page")
    page.check(others == [], f"requests left the page: {others}")
    page.verify()


def test_echoes(page, programs):
    check_echoes(page, programs)
    page.verify()


def test_links(page, programs):
    check_links(page, programs)
    page.verify()


def test_copy_and_carry(page, programs):
    check_copy_and_carry(page, programs)
    page.verify()


def test_now(page, programs):
    check_now(page, programs)
    page.verify()


def test_without_script(page):
    check_without_script(page)
    page.verify()


def test_forced_colours(page):
    check_forced_colours(page)
    page.verify()


def test_axe_and_layout(page, axe_source, shots):
    axe = check_axe_and_layout(page, axe_source, shots)
    print("axe-core violations: " + ", ".join(f"{state} {count}" for state, count in axe.items()))
    print(f"screenshots: {shots}")
    page.verify()


def test_phone(page, shots):
    check_phone(page, shots)
    page.verify()


def test_keyboard(page, shots):
    check_keyboard(page, shots)
    page.verify()


def test_zoom(page, shots):
    check_zoom(page, shots)
    page.verify()


def test_announcements(page):
    check_announcements(page)
    page.verify()


def test_tab_stops(page):
    check_tab_stops(page)
    page.verify()


def test_live(page, programs):
    check_live(page, programs)
    page.verify()


def test_typing(page, programs):
    check_typing(page, programs)
    page.verify()


def test_focus(page):
    check_focus(page)
    page.verify()


def test_print(page):
    check_print(page)
    page.verify()


def test_plain_words(page):
    check_plain_words(page)
    page.verify()


def test_kept(page, programs, url):
    check_kept(page, programs, url)
    page.verify()


def test_history(page, programs, url):
    check_history(page, programs, url)
    page.verify()


def test_share(page, url):
    check_share(page, url)
    page.verify()


def test_site(page, site):
    check_site(page, site)
    page.verify()


def test_shift_is_measured(browser):
    check_shift_is_measured()


def test_loading(browser, site, axe_source, shots):
    failures = []
    check_loading(site, axe_source, shots, failures)
    assert failures == [], "\n".join(failures)


def test_failures_to_start(browser, page_file, site, axe_source, shots):
    failures = []
    check_failures(page_file, site, axe_source, shots, failures)
    assert failures == [], "\n".join(failures)


def test_layout_shift(browser, page_file, site):
    failures = []
    shifts = check_layout_shift(page_file, site, failures)
    print(f"layout shift (budget {LAYOUT_SHIFT_MAX}): " + "; ".join(shifts))
    assert failures == [], "\n".join(failures)


def test_size_budgets(page_file):
    with open(page_file, "rb") as f:
        page_bytes = f.read()
    sizes = {"raw bytes": len(page_bytes), "gzipped bytes": len(gzip.compress(page_bytes, 9))}
    print(f"page size: {sizes['raw bytes']} bytes, {sizes['gzipped bytes']} gzipped "
          f"(budgets {BUDGET['raw bytes']} and {BUDGET['gzipped bytes']})")
    over = [f"budget: {name} {value}, over {BUDGET[name]}" for name, value in sizes.items() if value > BUDGET[name]]
    assert over == [], "; ".join(over)


def main():
    """The tests through pytest, each named as it runs, what they print shown."""
    args = sys.argv[1:]
    if len(args) < 5:
        fail("usage: browser_test.py stardate.html site-folder native-program-folder axe.min.js "
             "screenshot-folder [pytest's options]")
    for name, path in zip(PATHS, args[:5]):
        os.environ[name] = os.path.abspath(path)
    here = os.path.dirname(os.path.abspath(__file__))
    sys.exit(pytest.main([os.path.abspath(__file__), "-v", "-s", "-p", "no:cacheprovider", "-p", "no:hypothesispytest",
                          "--rootdir", here, "-c", os.devnull, *args[5:]]))


if __name__ == "__main__":
    main()

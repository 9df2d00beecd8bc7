"""consumer.py uses every public name of temvo_kalup as a typed program would.

mypy --strict must take it against the installed package (.ci/python-types);
each value is given the type a caller counts on, so a stub that said less
(Any) or something else would fail here.
"""
import datetime
import warnings
import zoneinfo

import numpy as np
import numpy.typing as npt

import temvo_kalup as tk


def star_dates() -> list[float]:
    star: tk.StarDate = tk.to_star_date(1996, 4, 11, 13)
    year: int = star.year
    part: float = star.part
    text: str = star.text
    again = tk.StarDate(year=star.year, part=star.part, value=star.value)
    same: bool = again == star and hash(again) == hash(star) and not again < star
    match star:
        case tk.StarDate(y, p, v):
            matched: float = y + p + v
    number: float = float(star) + float(tk.parse_star_date("41153.7"))
    ordered: bool = star < 0.0 and star >= -326723 and tk.parse_star_date("1.5") > 1
    shown: str = str(star) + format(star, ".2f")
    exact: tk.StarDate = tk.star_date_of(datetime.datetime(1996, 4, 11, 13, 30))
    of_date: tk.StarDate = tk.star_date_of(datetime.date(2323, 1, 1))
    london = datetime.datetime(1996, 4, 11, 13, 30, tzinfo=zoneinfo.ZoneInfo("Europe/London"))
    in_utc: tk.StarDate = tk.star_date_of(london, utc=True)
    return [year, part, len(text), float(same), matched, exact.value, of_date.value, in_utc.value,
            number, float(ordered), len(shown)]


def civil_times() -> list[str]:
    kalup: tk.CivilTime = tk.to_civil_time(0.57)
    clock: tk.CivilTime = tk.normalized(kalup)
    read: tk.CivilTime = tk.to_civil_time("41153.7")
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        old: tk.CivilTime = tk.to_date_time("41153.7")  # to_civil_time's old name, deprecated
    fields: list[int] = [kalup.year, kalup.month, kalup.day, kalup.hour, kalup.minute]
    made = tk.CivilTime(year=2323, month=1, day=1, hour=5, minute=0)
    match clock:
        case tk.CivilTime(year, month, day, hour, minute):
            fields += [year, month, day, hour, minute]
    return [clock.sentence, read.sentence, str(fields), str(made <= clock), str(old == read)]


def datetimes() -> list[datetime.datetime]:
    naive: datetime.datetime = tk.to_datetime(41153.7)
    aware: datetime.datetime = tk.to_datetime(tk.to_star_date(1996, 4, 11, 13),
                                              tz=zoneinfo.ZoneInfo("America/New_York"))
    pasted: datetime.datetime = tk.to_datetime(tk.parse_star_date("-327,277.44"))
    return [naive, aware, pasted]


def readings() -> list[object]:
    read: tk.DateTimeReading = tk.parse_date_time("03.07.1985")
    notes: tuple[tk.Note, ...] = read.notes
    other: datetime.datetime | None = read.other
    when: datetime.datetime = read.datetime
    clock: int = read.hour + read.minute + read.second + read.millisecond
    date: int = read.year + read.month + read.day
    made = tk.DateTimeReading(year=1985, month=3, day=7, hour=0, minute=0, second=0,
                              millisecond=0, notes=("ambiguous", "time-assumed"),
                              other=datetime.datetime(1985, 7, 3))
    time: tk.TimeReading = tk.parse_time("9:30 pm")
    of_day: datetime.time = time.time
    time_fields: int = time.hour + time.minute + time.second + time.millisecond
    time_notes: tuple[tk.Note, ...] = time.notes
    made_time = tk.TimeReading(hour=21, minute=30, second=0, millisecond=0, notes=())
    star: tk.StarDateReading = tk.parse_star_date("Stardate \u2212297 983.33.")
    star_fields: float = star.year + star.part + star.value
    made_star = tk.StarDateReading(year=star.year, part=star.part, value=star.value,
                                   notes=star.notes)
    note: tk.Note = tk.NOTES[0]
    words: str = tk.note_message(note)
    match star:
        case tk.StarDateReading(notes=("temvo-form", *_)):
            words += star.text
    return [notes, other, when, clock, date, made, of_day, time_fields, time_notes, made_time,
            star_fields, made_star, words, made_time.notes, made.other]


def refusals() -> list[object]:
    try:
        tk.to_star_date(1996, 13, 1, 0)
    except tk.StarDateError as error:
        status: int = error.status
        code: tk.Code = error.code
        field: str = error.field
        index: int = error.index
        message: str = error.message
        wrapped: ValueError = error
        return [status, code, field, index, message, wrapped]
    mine = tk.StarDateError(3, "First number out of range for a MONTH value.")
    return [mine.code, mine.field]


def arrays() -> list[object]:
    times = np.array(["2323-01-01", "NaT"], dtype="datetime64[ms]")
    stars: npt.NDArray[np.float64] = tk.star_dates_of(times)
    back: npt.NDArray[np.datetime64] = tk.datetimes_of(stars)
    from_list: npt.NDArray[np.float64] = tk.star_dates_of([np.datetime64("1996-04-11T13")])
    return [stars, back, from_list, tk.datetimes_of([41153.7])]


version: str = tk.__version__
print(version, star_dates(), civil_times(), datetimes(), readings(), refusals(), arrays())

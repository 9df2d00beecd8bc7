# Types of temvo_kalup, the star dates of temvo and kalup over their C++
# library: what mypy and an editor see. The docstrings, with examples, are
# the module's own (help(temvo_kalup.star_date_of)); a line here says only
# what the signature does not.
import datetime
from typing import ClassVar, Final, Literal, TypeVar, final

# The array functions' types need numpy's, and numpy is no dependency of
# the package: they are in a stub of their own, which only they use, so a
# program without numpy (datetimes only) sees no import of it here.
from ._frames import datetimes_of as datetimes_of
from ._frames import star_dates_of as star_dates_of

# Names for type checkers only, which the module has not: what a reading
# assumed or chose, as the library names it (NOTES holds them in the
# library's order), and the library's Status names, a StarDateError's code.
Note = Literal["two-digit-year", "day-first", "ambiguous", "time-assumed", "temvo-form",
               "digit-groups", "decimal-comma"]
Code = Literal["NotAStarDate", "BadMonth", "BadDay", "BadYear", "BadHour", "NotADate",
               "NotATime", "NoSuchDay", "BadMinute", "BadSecond", "BadMillisecond",
               "WrongWeekday", "YearOutOfRange", "OutOfRange"]

__version__: Final[str]
NOTES: Final[tuple[Note, ...]]

_Self = TypeVar("_Self")

class _Record:
    # Immutable, hashable and ordered by its fields in order.
    def __eq__(self, other: object) -> bool: ...
    def __ne__(self, other: object) -> bool: ...
    def __lt__(self: _Self, other: _Self) -> bool: ...
    def __le__(self: _Self, other: _Self) -> bool: ...
    def __gt__(self: _Self, other: _Self) -> bool: ...
    def __ge__(self: _Self, other: _Self) -> bool: ...
    def __hash__(self) -> int: ...

@final
class StarDate(_Record):
    """A star date: the calendar year, the year part and the value (year - 2323) * 1000 + part."""
    __match_args__: ClassVar[tuple[Literal["year"], Literal["part"], Literal["value"]]]
    def __init__(self, year: int, part: float, value: float) -> None: ...
    @property
    def year(self) -> int: ...
    @property
    def part(self) -> float:
        """The thousandths of the year elapsed, unrounded: 0 <= part < 1000."""
    @property
    def value(self) -> float: ...
    @property
    def text(self) -> str:
        """The star date as temvo prints it: '-327,277.44'; str(star) too."""
    # A number: its value, and ordered with an int or a float as it is.
    def __float__(self) -> float: ...
    def __lt__(self, other: StarDate | float) -> bool: ...
    def __le__(self, other: StarDate | float) -> bool: ...
    def __gt__(self, other: StarDate | float) -> bool: ...
    def __ge__(self, other: StarDate | float) -> bool: ...

@final
class CivilTime(_Record):
    """A date and clock time as kalup shows it: the minute rounded, the hour not carried (4:60)."""
    __match_args__: ClassVar[tuple[Literal["year"], Literal["month"], Literal["day"],
                                   Literal["hour"], Literal["minute"]]]
    def __init__(self, year: int, month: int, day: int, hour: int, minute: int) -> None: ...
    @property
    def year(self) -> int: ...
    @property
    def month(self) -> int: ...
    @property
    def day(self) -> int:
        """1..31, or one past the month's length on its last hour mark."""
    @property
    def hour(self) -> int: ...
    @property
    def minute(self) -> int:
        """0..60: rounded, with the hour not carried."""
    @property
    def sentence(self) -> str:
        """The sentence kalup writes: "February 26, 2364, at 6:06 o'clock."."""

@final
class DateTimeReading(_Record):
    """A date and time read by parse_date_time, its notes, and the day-first reading."""
    __match_args__: ClassVar[tuple[Literal["year"], Literal["month"], Literal["day"],
                                   Literal["hour"], Literal["minute"], Literal["second"],
                                   Literal["millisecond"], Literal["notes"], Literal["other"]]]
    def __init__(self, year: int, month: int, day: int, hour: int, minute: int, second: int,
                 millisecond: int, notes: tuple[Note, ...],
                 other: datetime.datetime | None) -> None: ...
    @property
    def year(self) -> int: ...
    @property
    def month(self) -> int: ...
    @property
    def day(self) -> int: ...
    @property
    def hour(self) -> int: ...
    @property
    def minute(self) -> int: ...
    @property
    def second(self) -> int: ...
    @property
    def millisecond(self) -> int: ...
    @property
    def notes(self) -> tuple[Note, ...]: ...
    @property
    def other(self) -> datetime.datetime | None:
        """The day-first reading, naive, when 'ambiguous' is noted; else None."""
    @property
    def datetime(self) -> datetime.datetime:
        """What was read, as a naive datetime."""

@final
class TimeReading(_Record):
    """A time of day read by parse_time, with its notes."""
    __match_args__: ClassVar[tuple[Literal["hour"], Literal["minute"], Literal["second"],
                                   Literal["millisecond"], Literal["notes"]]]
    def __init__(self, hour: int, minute: int, second: int, millisecond: int,
                 notes: tuple[Note, ...]) -> None: ...
    @property
    def hour(self) -> int: ...
    @property
    def minute(self) -> int: ...
    @property
    def second(self) -> int: ...
    @property
    def millisecond(self) -> int: ...
    @property
    def notes(self) -> tuple[Note, ...]: ...
    @property
    def time(self) -> datetime.time:
        """What was read, as a datetime.time."""

@final
class StarDateReading(_Record):
    """A star date read by parse_star_date, with the notes of how it was read."""
    __match_args__: ClassVar[tuple[Literal["year"], Literal["part"], Literal["value"],
                                   Literal["notes"]]]
    def __init__(self, year: int, part: float, value: float, notes: tuple[Note, ...]) -> None: ...
    @property
    def year(self) -> int: ...
    @property
    def part(self) -> float: ...
    @property
    def value(self) -> float: ...
    @property
    def notes(self) -> tuple[Note, ...]: ...
    @property
    def text(self) -> str:
        """The star date as temvo prints it: '-297,983.33'; str(reading) too."""
    # A number, as a StarDate is.
    def __float__(self) -> float: ...
    def __lt__(self, other: StarDateReading | float) -> bool: ...
    def __le__(self, other: StarDateReading | float) -> bool: ...
    def __gt__(self, other: StarDateReading | float) -> bool: ...
    def __ge__(self, other: StarDateReading | float) -> bool: ...

class StarDateError(ValueError):
    """A value the library refuses, with its status, code, field, index and plain message."""
    status: int
    code: Code
    field: str
    index: int
    message: str
    def __init__(self, status: int, message: str, field: str | None = None,
                 index: int = 0) -> None: ...

def to_star_date(year: int, month: int, day: int, hour: int) -> StarDate:
    """The star date of `hour` o'clock on `day` `month` `year`, as temvo converts it."""
def to_civil_time(star: float | str) -> CivilTime:
    """The date and time of a star date (a float, or a str as kalup reads it), as kalup shows it."""
# Debian's typing_extensions (4.4) and mypy (1.0) know no @deprecated (PEP 702):
# the docstring says it.
def to_date_time(star: float | str) -> CivilTime:
    """Deprecated: to_civil_time's old name, with a DeprecationWarning; gone next release."""
def normalized(time: CivilTime) -> CivilTime:
    """kalup's time as a real clock time: minute 60 and a day past the month's end carried on."""
def star_date_of(time: datetime.date, *, utc: bool = False) -> StarDate:
    """The exact star date of a datetime (naive: civil time; aware: its own zone) or a date."""
def to_datetime(star: StarDate | StarDateReading | float,
                tz: datetime.tzinfo | None = None) -> datetime.datetime:
    """The civil time of a star date to the nearest microsecond: naive, or aware in `tz`."""
def parse_date_time(text: str) -> DateTimeReading:
    """A date, with an optional time of day, as people write it."""
def parse_time(text: str) -> TimeReading:
    """A time of day as people write it."""
def parse_star_date(text: str) -> StarDateReading:
    """A star date as kalup reads it, as temvo prints it, or as people paste it."""
def note_message(name: Note) -> str:
    """What a reading's note says, in the library's plain words."""

"""Star dates for Python, over the C++ of temvo and kalup.

A star date counts 1000 units per calendar year from the first instant of
1 January 2323: star date 0 is that instant, each further 1000 is one year
later, and the part after the thousands is the share of the year elapsed,
in thousandths of its hours (8760, or 8784 in a leap year). Every value,
text, range and message is the C++ library's, the same as the programs
temvo and kalup print.

    >>> import datetime
    >>> import temvo_kalup
    >>> temvo_kalup.to_star_date(1996, 4, 11, 13).text
    '-327,277.44'
    >>> temvo_kalup.to_civil_time("41153.7").sentence
    "February 26, 2364, at 6:06 o'clock."
    >>> star = temvo_kalup.star_date_of(datetime.datetime(1996, 4, 11, 21, 30))
    >>> temvo_kalup.to_datetime(star)
    datetime.datetime(1996, 4, 11, 21, 30)
"""

from . import _core
from ._core import (
    NOTES,
    CivilTime,
    DateTimeReading,
    StarDate,
    StarDateReading,
    TimeReading,
    normalized,
    parse_date_time,
    parse_star_date,
    parse_time,
    star_date_of,
    to_civil_time,
    to_date_time,
    to_datetime,
    to_star_date,
)
from ._errors import StarDateError
from ._frames import datetimes_of, star_dates_of

__version__ = _core.__version__


def note_message(name):
    """What a reading's note says, in the library's plain words.

        >>> note_message("ambiguous")[:22]
        'Both orders make a dat'
    """
    try:
        return _core.NOTE_MESSAGES[name]
    except (KeyError, TypeError):
        raise TypeError(f"note_message takes a note's name ({', '.join(NOTES)}), not {name!r}") from None


__all__ = [
    "NOTES",
    "CivilTime",
    "DateTimeReading",
    "StarDate",
    "StarDateError",
    "StarDateReading",
    "TimeReading",
    "datetimes_of",
    "normalized",
    "note_message",
    "parse_date_time",
    "parse_star_date",
    "parse_time",
    "star_date_of",
    "star_dates_of",
    "to_civil_time",
    "to_date_time",  # to_civil_time's old name, deprecated: it warns
    "to_datetime",
    "to_star_date",
]

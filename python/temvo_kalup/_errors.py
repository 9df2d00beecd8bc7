"""Defines StarDateError, raised for a value or a text the library refuses."""

from . import _core


class StarDateError(ValueError):
    """A value or a text the star-date library refuses.

    ``status`` is the library's Status (temvo's and kalup's exit status for
    what the programs refuse, 2..6 and 207, and the library's own from 10
    up), ``code`` its name (``"BadMonth"``), ``field`` what was refused as
    a form names it (``"month"``, ``"day"``, ``"weekday"``, ``"starDate"``),
    ``index`` where a text stopped making sense (an index into the str) or
    an array's element, and ``message`` the plain message, which is also
    ``str(error)``.

        >>> try:
        ...     to_star_date(1996, 13, 1, 0)
        ... except StarDateError as error:
        ...     print(error.status, error.code, error.field, error.message)
        3 BadMonth month First number out of range for a MONTH value.
    """

    def __init__(self, status, message, field=None, index=0):
        super().__init__(status, message, field, index)
        self.status = status
        self.code = _core.status_code(status)
        self.field = _core.status_field(status) if field is None else field
        self.index = index
        self.message = message

    def __str__(self):
        return self.message

    def __repr__(self):
        return (f"temvo_kalup.StarDateError({self.status!r}, {self.message!r}, "
                f"{self.field!r}, {self.index!r})")

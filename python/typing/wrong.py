"""wrong.py holds misuses of temvo_kalup that its types refuse.

mypy --strict must report an error on each line whose comment says it is
refused, and on no other; at run time each raises a TypeError or an
AttributeError (.ci/python-types checks both).
"""
import datetime

import temvo_kalup as tk

tk.to_star_date(1996, 4, 11, "13")  # refused: the hour is an int, not a text
tk.to_datetime(41153.7, tz="Europe/London")  # refused: a zone is a tzinfo, not its name
tk.star_date_of(datetime.datetime(1996, 4, 11)).year = 2000  # refused: results are immutable
tk.star_date_of(datetime.datetime(1996, 4, 11), utc="yes")  # refused: utc is a bool, not a text
tk.to_star_date(1996, 4, 11, 13) < "-327,277.44"  # refused: a star date is ordered with numbers

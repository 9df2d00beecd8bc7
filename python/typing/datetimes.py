"""datetimes.py uses temvo_kalup with Python's datetime only, as a program without numpy does.

mypy --strict must take it, and it must run, in a venv that holds the wheel
and not numpy (.ci/python-types): the package's types ask for numpy only
where its array functions are used.
"""
import datetime

import temvo_kalup as tk

star: tk.StarDate = tk.star_date_of(datetime.datetime(1996, 4, 11, 13), utc=False)
value: float = float(star)
shown: str = f"{star} {star:.2f} {star.text}"
later: bool = star < 0.0 and star >= -326723 and star <= tk.to_star_date(2323, 1, 1, 0)
back: datetime.datetime = tk.to_datetime(star)
kalup: tk.CivilTime = tk.normalized(tk.to_civil_time(value))
read: tk.StarDateReading = tk.parse_star_date(shown.split()[0])
assert back == datetime.datetime(1996, 4, 11, 13) and later and float(read) > value
print(shown, back, kalup.sentence, read.notes)

// Reads a date and its time as people write them: ParseDateTime, declared
// with its forms in stardate.h. A date is three numbers (year first when
// the first has four digits, else month first as temvo reads dates, unless
// the first can only be a day) or a month's name before or after the day;
// a weekday may stand before it and is checked; the clock's words
// ("today", "tonight", "now") stand for the date of the clock given. The
// time after it is ReadClockTime's (time_reading.h).
//   "Sunday, July 14, 1985 9:30 pm" -> {Ok, 1985, 7, 14, 21, 30, 0, 0}
//   "03.07.1985" -> March 7, Ambiguous, `other` 3 July
// Surprise: a weekday settles the order of a date both orders make:
// "Wednesday, 03.07.1985" is 3 July, DayFirst, as 7 March 1985 was a
// Thursday.
#ifndef STARDATE_INTERNAL_READING_DATE_TIME_READING_H_
#define STARDATE_INTERNAL_READING_DATE_TIME_READING_H_

#include "stardate/stardate.h"

#endif  // STARDATE_INTERNAL_READING_DATE_TIME_READING_H_

// The year part of a calendar date and hour: how far into its year the
// instant lies, in thousandths of the year (see common/star_date_text.h).
#ifndef TEMVO_STAR_DATE_H_
#define TEMVO_STAR_DATE_H_

#include <cstdint>

#include "calendar/calendar.h"

// Thousandths of the year elapsed at `hour` (0..23) of `date`, unrounded:
// ((dayOfYear - 1) * 24 + hour) * (1000 / hoursInYear), in that order.
//   YearPart({11, April, 1996}, 13) == 277.436...   (1996 has 8784 hours)
// A day past the month's end counts on into the next month, as DayNumber
// does: {31, February, 1900} is 3 March 1900. The result is below 1000 for
// every date the readers accept (23:00 on 31 December gives 999.89).
double YearPart(DateRecord date, double hour);

#endif  // TEMVO_STAR_DATE_H_

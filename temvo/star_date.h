// The star date of a calendar date and hour, and its printed form.
#ifndef TEMVO_STAR_DATE_H_
#define TEMVO_STAR_DATE_H_

#include <cstdint>
#include <string>

#include "calendar/calendar.h"
#include "common/star_epoch.h"

// Thousandths of the year elapsed at `hour` (0..23) of `date`, unrounded:
// ((dayOfYear - 1) * 24 + hour) * (1000 / hoursInYear), in that order.
//   YearPart({11, April, 1996}, 13) == 277.436...   (1996 has 8784 hours)
// A day past the month's end counts on into the next month, as DayNumber
// does: {31, February, 1900} is 3 March 1900. The result is below 1000 for
// every date the readers accept (23:00 on 31 December gives 999.89).
double YearPart(DateRecord date, double hour);

// The star date as temvo prints it: the years since 2323, a comma, and the
// year part with two decimals, zero-filled on the left to six characters.
//   StarDateText(1996, 277.436) == "-327,277.44"
//   StarDateText(2323, 0) == "0,000.00"
// Surprise: before 2323 only the year count is negative; the year part
// still counts forward from 1 January.
std::string StarDateText(int16_t year, double yearPart);

#endif  // TEMVO_STAR_DATE_H_

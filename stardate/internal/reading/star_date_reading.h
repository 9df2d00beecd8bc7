// Reads a star date as people type and paste it: ParseStarDate, declared
// with its forms in stardate.h. kalup's own forms are read first, as kalup
// reads them ("41153.7", "4.1153e4"), then temvo's printed form
// ("-327,277.44", TemvoForm), then a paste: a label ending in "stardate" or
// "star date", trailing punctuation, a minus sign or an en dash for the
// minus, a decimal comma, and gaps between digit groups read as temvo's
// comma.
//   "Captain's log, stardate 41153.7." -> 41153.7
//   "-297 983.33" -> -296016.67, the year 2026 and 983.33 thousandths of it
//                    (TemvoForm, DigitGroups)
// Surprise: a lone point, which kalup reads as 0, is refused here, as a
// person who typed no digit typed no star date; so is temvo's form with a
// minus before no years ("-0,500.00"), which temvo never writes.
#ifndef STARDATE_INTERNAL_READING_STAR_DATE_READING_H_
#define STARDATE_INTERNAL_READING_STAR_DATE_READING_H_

#include "stardate/stardate.h"

#endif  // STARDATE_INTERNAL_READING_STAR_DATE_READING_H_

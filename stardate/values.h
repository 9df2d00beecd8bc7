// The library's conversions (stardate/stardate.h) before their texts, for a
// caller that writes the texts itself, as the page's engine does into memory
// of its own: ToStarDate is StarDateValuesOf and StarDateText, ToDateTime is
// DateTimeValuesOf and RealDateSentence.
#ifndef STARDATE_VALUES_H_
#define STARDATE_VALUES_H_

#include <string_view>

#include "calendar/calendar.h"
#include "stardate/real_date.h"
#include "stardate/stardate.h"

namespace stardate {

struct StarDateValues {
  Status status;
  Year year;  // these three all zero when the status is not Ok
  double part;
  double value;
};

// What ToStarDate gives, but the text:
//   StarDateValuesOf(1996, 4, 11, 13) -> {Ok, 1996, 277.436..., -326722.563...}
StarDateValues StarDateValuesOf(int year, int month, int day, int hour);

struct DateTimeValues {
  Status status;
  RealDate date;  // all zero when the status is not Ok
};

// What ToDateTime gives, but the sentence.
//   DateTimeValuesOf(41153.7).date -> February 26, 2364, 6:06
DateTimeValues DateTimeValuesOf(double starDate);
DateTimeValues DateTimeValuesOf(std::string_view text);

}  // namespace stardate

#endif  // STARDATE_VALUES_H_

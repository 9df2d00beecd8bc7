#include "temvo/star_date.h"

#include "common/exact_arithmetic.h"

double YearPart(DateRecord date, double hour) {
  const DateRecord jan1{1, January, date.year};
  const double dayOfYear = DayNumber(date) - DayNumber(jan1) + 1;
  const double hoursInYear = IsLeapYear(date.year) ? 8784 : 8760;
  const double scale = 1000 / hoursInYear;
  // Kept in this order: multiplying by the rounded scale gives, for about
  // one hour in four, a different last bit than dividing by the hours of
  // the year would, and kalup's split of an unrounded part (and so its
  // minute) rests on that bit.
  return ((dayOfYear - 1) * 24 + hour) * scale;
}

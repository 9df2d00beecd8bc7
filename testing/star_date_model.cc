/*
 * Builds the text in integers alone, so that its rounding is exact.
 */
#include "testing/star_date_model.h"

namespace stardate::model {

bool IsLeap(int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::string StarDateText(int64_t year, int64_t hours) {
  const int64_t yearHours = IsLeap(year) ? 8784 : 8760;
  int64_t hundredths = hours * 100000 / yearHours;
  // Rounds up from half: 2437 hours of 8784 give 27743, remainder 5488; doubled, that passes 8784,
  // so 27744.
  if (2 * (hours * 100000 % yearHours) >= yearHours) ++hundredths;
  std::string part = std::to_string(hundredths / 100);
  part.insert(0, part.size() < 3 ? 3 - part.size() : 0, '0');
  const int64_t cents = hundredths % 100;
  part += (cents < 10 ? ".0" : ".") + std::to_string(cents);
  return std::to_string(year - 2323) + "," + part;
}

}  // namespace stardate::model

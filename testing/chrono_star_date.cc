/*
 * Derives a star date from the hours since new year and the hours in that year, both taken as
 * differences of std::chrono days.
 */
#include "testing/chrono_star_date.h"

#include <chrono>

namespace stardate {

namespace chr = std::chrono;

ChronoStarDate ChronoStarDateOf(int year, int month, int day, int hour) {
  const chr::year y{year};
  const chr::sys_days january1 = y / chr::January / 1;
  // Counting from the 1st admits any day: 31 February 1900 is 1 February plus 30 days.
  const chr::sys_days date =
      chr::sys_days{y / chr::month{static_cast<unsigned>(month)} / 1} + chr::days{day - 1};
  const chr::sys_days december31 = y / chr::December / 31;
  const int64_t hours = chr::duration_cast<chr::hours>(date - january1).count() + hour;
  const int64_t hoursInYear =
      chr::duration_cast<chr::hours>(december31 - january1 + chr::days{1}).count();
  const double part = static_cast<double>(hours) * (1000.0 / static_cast<double>(hoursInYear));
  return {hours, hoursInYear, part, (year - 2323) * 1000.0 + part};
}

}  // namespace stardate

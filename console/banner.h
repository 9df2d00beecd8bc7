// WriteBanner writes the two-line banner that starts every run of either program.
#ifndef CONSOLE_BANNER_H_
#define CONSOLE_BANNER_H_

#include <string_view>

#include "console/console.h"

namespace stardate {

// Writes "<program> v<version> - Free DOS tool: <direction> convertor." and
// the release line, with the version and date of this build (version.h).
//   WriteBanner(console, "KALUP", "star date to real date") writes
//   "KALUP v1.00 - Free DOS tool: star date to real date convertor." and
//   "Released 2026-12-22 by the TEMVO and KALUP developers; free to use and share."
void WriteBanner(Console& console, std::string_view program, std::string_view direction);

}  // namespace stardate

#endif  // CONSOLE_BANNER_H_

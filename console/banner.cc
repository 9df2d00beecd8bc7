/*
 * Writes the two banner lines piece by piece; the console remembers a failed write, so no step
 * here returns or checks an error.
 */
#include "console/banner.h"

#include "console/version.h"

namespace stardate {

void WriteBanner(Console& console, std::string_view program, std::string_view direction) {
  Write(console, program);
  Write(console, " v");
  Write(console, BannerVersion);
  Write(console, " - Free DOS tool: ");
  Write(console, direction);
  WriteLine(console, " convertor.");
  Write(console, "Released ");
  Write(console, ReleaseDate);
  WriteLine(console, " by the TEMVO and KALUP developers; free to use and share.");
}

}  // namespace stardate

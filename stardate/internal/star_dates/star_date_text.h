// Holds the texts of a star date: the one temvo prints, and what kalup reads.
// What a star date is, with a worked example and its surprises, is in
// stardate/internal/star_dates/year_part.h.
#ifndef STARDATE_INTERNAL_STAR_DATES_STAR_DATE_TEXT_H_
#define STARDATE_INTERNAL_STAR_DATES_STAR_DATE_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stardate/internal/star_dates/year_part.h"

namespace stardate {

// StarDateText gives the text temvo prints: the years since 2323, a comma, and the year part
// with two decimals (rounded half away from zero), zero-filled on the left
// to six characters.
//   StarDateText(1996, 277.436) == "-327,277.44"
//   StarDateText(2323, 0) == "0,000.00"   StarDateText(2364, 153.7) == "41,153.70"
// Surprise: a part that rounds to 1000.00 (999.995 and up, which no whole
// hour gives but an instant in a year's last 26 seconds does) is the next
// year's 000.00: StarDateText(2323, 999.996) == "1,000.00".
std::string StarDateText(Year year, double yearPart);

// WriteYearPartText writes the same text at `at` when it fits in `room` characters, which
// LongestStarDateText always is for a year part 0 <= part < 1000 (as
// YearPart gives it). Returns its length, written or not.
inline constexpr size_t LongestStarDateText = 16;
size_t WriteYearPartText(char* at, size_t room, Year year, double yearPart);

// Reads that text back: leading blanks, an optional sign, the years since
// 2323, a comma, exactly three digits, a point and one or more digits.
//   "-327,277.44" -> {1996, 277.44}   "+41,153.7" -> {2364, 153.7}
// nullopt for anything else: "41153,7", "1,23", "1,234." and "1,123.4 "
// (trailing blank) are not this form.
// Surprise: the sign belongs to the year count alone, and a year count too
// large for any date stops at BeyondEveryYear rather than wrapping:
// "18446744073709551617,000.00" is far out of range, never a year near 2323.
std::optional<YearAndPart> ReadStarDateText(std::string_view text);

// Reads a star date as typed on kalup's command line: a real number (leading
// blanks allowed), split by SplitStarDate, or else the text temvo prints:
//   "41153.7" -> {2364, 153.7}     "-327,277.44" -> {1996, 277.44}
// nullopt for anything else: "41153,7", "1,23", "abc", "1e64", "" and
// "1 " (trailing blanks) are not star dates.
// Surprise: "-327277.44" is a number, the star date of September 1995, not
// the printed form of 1996 without its comma.
std::optional<YearAndPart> ReadStarDate(std::string_view text);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_STAR_DATES_STAR_DATE_TEXT_H_

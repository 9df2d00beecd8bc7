// The text temvo prints for a star date, and its reading back by kalup.
// What a star date is, with a worked example and its surprises, is in
// common/star_date.h.
#ifndef COMMON_STAR_DATE_TEXT_H_
#define COMMON_STAR_DATE_TEXT_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/star_date.h"

namespace stardate {

// The text temvo prints: the years since 2323, a comma, and the year part
// with two decimals (rounded half away from zero), zero-filled on the left
// to six characters.
//   StarDateText(1996, 277.436) == "-327,277.44"
//   StarDateText(2323, 0) == "0,000.00"   StarDateText(2364, 153.7) == "41,153.70"
std::string StarDateText(int16_t year, double yearPart);

// Reads that text back: leading blanks, an optional sign, the years since
// 2323, a comma, exactly three digits, a point and one or more digits.
//   "-327,277.44" -> {1996, 277.44}   "+41,153.7" -> {2364, 153.7}
// nullopt for anything else: "41153,7", "1,23", "1,234." and "1,123.4 "
// (trailing blank) are not this form.
// Surprise: the sign belongs to the year count alone, and a year count too
// large for any date stops at kBeyondEveryYear rather than wrapping:
// "18446744073709551617,000.00" is far out of range, never a year near 2323.
std::optional<StarYear> ReadStarDateText(std::string_view text);

}  // namespace stardate

#endif  // COMMON_STAR_DATE_TEXT_H_

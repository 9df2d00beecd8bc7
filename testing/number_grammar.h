// Models the programs' number grammar apart from
// stardate/internal/numbers/number_reading so that the fuzzers can hold the readings to it:
// whether a text is a number, where a refusal points, and its value by the
// C library's own conversions (strtoll, strtoul, strtod).
#ifndef TESTING_NUMBER_GRAMMAR_H_
#define TESTING_NUMBER_GRAMMAR_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stardate::model {

// What the grammar makes of a text: accepted, or refused at a 1-based
// position (0 when accepted).
struct Verdict {
  bool accepted;
  size_t position;
};

// WholeNumber checks the whole-number rule: blanks, sign?, ("$" hex+ | digit+) with the
// decimal value within 32 bits signed, nothing left over. Sets `value`.
//   "  +7" -> accepted, 7;  "12 " -> refused at 3;  "$1FFFFFFFF" -> -1
Verdict WholeNumber(std::string_view text, int64_t& value);

// RealNumber checks the real rule: blanks, sign?, (digit+ ("." digit*)? | "." digit*), then
// ("e" | "E") and a whole number within -63..63; a value too large for a
// double is refused one past the text. Sets `value` (strtod's).
//   "5." -> 5;  "." -> 0;  "1e64" -> refused at 5
Verdict RealNumber(std::string_view text, double& value);

}  // namespace stardate::model

#endif  // TESTING_NUMBER_GRAMMAR_H_

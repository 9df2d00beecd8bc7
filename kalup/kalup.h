// kalup turns a star date into a real date. RunKalup is one run, from its
// arguments to its exit status, with the console passed in so that a test can drive it whole.
#ifndef KALUP_KALUP_H_
#define KALUP_KALUP_H_

#include <cstdint>

#include "console/arguments.h"
#include "console/console.h"
#include "stardate/stardate.h"

namespace stardate::kalup {

// Why a run printed no sentence; each number is also the exit status.
enum class KalupError : uint8_t {
  NotAStarDate = static_cast<uint8_t>(Status::NotAStarDate),
  StarDateOutOfRange = static_cast<uint8_t>(Status::OutOfRange),
};

// Writes kalup's usage block, framed by blank lines.
void WriteUsage(Console& console);

// Ends a run whose argument is no star date: the usage, a blank line and
// "ERROR: (#<number>) - <message>"; returns the number as exit status.
//   UsageExit(console, KalupError::NotAStarDate) returns 2 after
//   "ERROR: (#2) - Star date is not a valid number."
// A number with no message of its own reports an unanticipated error.
int UsageExit(Console& console, KalupError error);

// Runs kalup with the arguments that follow the program name (only the first
// counts) and returns the exit status: 0 after the sentence or the bare
// usage, 2 when the argument is not a star date, 207 when its year lies
// outside -32768..32767.
//   {"41153.7"} -> "Star date 41153.7 is February 26, 2364, at 6:06 o'clock."
// The argument is echoed exactly as typed, however long.
int RunKalup(Arguments arguments, Console& console);

}  // namespace stardate::kalup

#endif  // KALUP_KALUP_H_

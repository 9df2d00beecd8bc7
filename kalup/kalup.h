// kalup: star date to real date. One run, from its arguments to its exit
// status, with the console passed in so that a test can drive it whole.
#ifndef KALUP_KALUP_H_
#define KALUP_KALUP_H_

#include <cstdint>
#include <span>

#include "common/console.h"

// Exit statuses besides 0.
enum : uint8_t {
  kNotAStarDate = 2,
  kStarDateOutOfRange = 207,
};

// Writes the usage block and, for a nonzero number, a blank line and
// "ERROR: (#<number>) - <message>"; returns the number as exit status.
int UsageExit(Console& console, uint8_t number);

// Runs kalup with the arguments that follow the program name (only the first
// counts) and returns the exit status: 0 after the sentence or the bare
// usage, 2 when the argument is not a star date, 207 when its year lies
// outside -32768..32767.
//   {"41153.7"} -> "Star date 41153.7 is February 26, 2364, at 6:06 o'clock."
// The argument is echoed exactly as typed, however long.
int RunKalup(std::span<const char* const> arguments, Console& console);

#endif  // KALUP_KALUP_H_

// temvo turns a real date into a star date. RunTemvo is one run, from its
// arguments to its exit status, with the console passed in so that a test can drive it whole.
#ifndef TEMVO_TEMVO_H_
#define TEMVO_TEMVO_H_

#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "temvo/date_sources.h"

namespace stardate::temvo {

// Writes temvo's usage block, framed by blank lines.
void WriteUsage(Console& console);

// Ends a run with an input error: the usage, a blank line and
// "ERROR: (#<number>) - <message>". Returns the exit status, which is the
// error's number.
//   ErrorExit(console, DateSourceError::TooFewNumbers) returns 2 after
//   "ERROR: (#2) - Couldn't find sufficient numbers on the command line."
// A number with no message of its own reports an unanticipated error.
int ErrorExit(Console& console, DateSourceError error);

// What a first argument asks of temvo. Only an exact "p" or "c" picks a
// mode; "P", "c " and "pc" are dates like any text (and fail as such).
//   ModeOf("p") == Mode::Prompts, ModeOf("4-11-1996") == Mode::CommandLine
enum class Mode : uint8_t { CommandLine, Prompts, Clock };
Mode ModeOf(std::string_view firstArgument);

// Runs temvo with the command-line arguments that follow the program name
// and returns the exit status: 0 after a report or the bare usage, else the
// input error's number (2..8; see ErrorExit), or 1 when the prompts could
// not be written. Otherwise writing stops at nothing: failed writes are left
// in console.writeError for FinishRun.
//   {"4-11-1996", "13"} -> report with "Star date = -327,277.44", status 0
//   {"p"} -> four prompts on console.input;  {"c"} -> the local clock
// Only an exact "p" or "c" picks a mode; "P" is read as a date like any text.
int RunTemvo(Arguments arguments, Console& console);

// RunTemvo makes the same run with the clock of "c" given: `readClock` is called once, and
// only in that mode. RunTemvo passes the system clock.
using ReadClock = int64_t (*)();  // seconds since 1970 UTC
int RunTemvo(Arguments arguments, Console& console, ReadClock readClock);

}  // namespace stardate::temvo

#endif  // TEMVO_TEMVO_H_

// Holds a whole run of a program's flow in memory: its arguments, its
// standard input as a text and its output into a string. The web page runs
// the programs this way, and so do the tests and fuzzers, by the thousand
// and the same on every platform.
#ifndef CONSOLE_IN_MEMORY_RUN_H_
#define CONSOLE_IN_MEMORY_RUN_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/arguments.h"
#include "console/console.h"

namespace stardate {

// A Flow is a program's flow: the arguments after the program's name and the console
// of the run in, the exit status out (RunTemvo, RunKalup).
using Flow = int (*)(Arguments arguments, Console& console);

// InMemoryConsole gives a console that reads `input` and appends what is written to `output`.
Console InMemoryConsole(std::string& output, std::string_view input = {});

struct RunOutcome {
  std::string output;  // with LF line ends, whatever the platform
  int status;
};

// Runs `flow` with `arguments`, `input` as its standard input, in memory.
//   RunInMemory(kalup::RunKalup, {"41153.7"}) -> {"KALUP v1.00 ...", 0}
RunOutcome RunInMemory(Flow flow, Arguments arguments, std::string_view input = {});

}  // namespace stardate

#endif  // CONSOLE_IN_MEMORY_RUN_H_

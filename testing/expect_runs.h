// Holds the tests' tables of whole program runs and what each must give.
#ifndef TESTING_EXPECT_RUNS_H_
#define TESTING_EXPECT_RUNS_H_

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "testing/in_process_runs.h"
#include "testing/program_runs.h"

namespace stardate {

// A ProgramCase is one row of a table of program runs.
struct ProgramCase {
  const char* what;
  ProgramRun run;
  std::optional<std::string> output;  // standard output; nullopt: not compared
  std::string errors;                 // standard error, exactly
  int status;
  Where where = Where::Everywhere;  // where the case can run
};

// `text` with the platform's line ends, as a built program writes it: "\n"
// on POSIX systems, "\r\n" on Windows, where standard output and error are
// in text mode.
std::string WithLineEnds(const std::string& text);

// Runs each case that can run here and compares its output, errors and status as GoogleTest
// expectations named by the case's `what`.
void ExpectProgramRuns(const std::string& path, std::span<const ProgramCase> cases);

// A FlowCase is one row of a table of in-process runs of a flow.
struct FlowCase {
  std::vector<std::string> arguments;
  std::string output;
  int status;
};

// Runs `flow` on each case's arguments, with no input, and compares its
// whole output and status as GoogleTest expectations named by the arguments.
void ExpectFlowRuns(Flow flow, const std::vector<FlowCase>& cases);

}  // namespace stardate

#endif  // TESTING_EXPECT_RUNS_H_

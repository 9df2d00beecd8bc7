// Runs a program's flow for the tests in-process, in memory, the same on
// every platform (console/in_memory_run.h), with the arguments as strings.
// Use it for whole runs of either program by the thousand: tables of
// outputs and statuses, properties, fuzzing. It needs no built program and
// no GoogleTest.
#ifndef TESTING_IN_PROCESS_RUNS_H_
#define TESTING_IN_PROCESS_RUNS_H_

#include <string>
#include <string_view>
#include <vector>

#include "console/in_memory_run.h"

namespace stardate {

using FlowOutcome = RunOutcome;

// Runs `flow` with `arguments` and `input` as standard input, writing into
// memory.
FlowOutcome RunFlow(Flow flow, const std::vector<std::string>& arguments,
                    std::string_view input = {});

}  // namespace stardate

#endif  // TESTING_IN_PROCESS_RUNS_H_

/*
 * Builds a console with null streams that reads a given text and appends to a string, and runs
 * flows on it.
 */
#include "console/in_memory_run.h"

namespace stardate {

Console InMemoryConsole(std::string& output, std::string_view input) {
  return {nullptr, nullptr, 0, &output, input};
}

RunOutcome RunInMemory(Flow flow, Arguments arguments, std::string_view input) {
  RunOutcome outcome{{}, 0};
  Console console = InMemoryConsole(outcome.output, input);
  outcome.status = flow(arguments, console);
  return outcome;
}

}  // namespace stardate

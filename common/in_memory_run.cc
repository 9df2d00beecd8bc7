/*
 * Runs a flow on a console whose input and output are held in memory instead of streams.
 */
#include "common/in_memory_run.h"

namespace stardate {

std::vector<const char*> ArgumentPointers(const std::vector<std::string>& texts) {
  std::vector<const char*> pointers;
  pointers.reserve(texts.size());
  // These pointers borrow from the strings, so changing or destroying texts leaves them dangling.
  for (const auto& text : texts) pointers.push_back(text.c_str());
  return pointers;
}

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

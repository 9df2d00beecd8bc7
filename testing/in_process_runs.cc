#include "testing/in_process_runs.h"

namespace stardate {

std::vector<const char*> ArgumentPointers(const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) pointers.push_back(argument.c_str());
  return pointers;
}

FlowOutcome RunFlow(Flow flow, const std::vector<std::string>& arguments, std::string_view input) {
  // In memory, a run is cheap enough to repeat many thousand times, and the
  // same on every platform.
  FlowOutcome outcome{{}, 0};
  Console console{nullptr, nullptr, 0, &outcome.output, input};
  const auto pointers = ArgumentPointers(arguments);
  outcome.status = flow(pointers, console);
  return outcome;
}

}  // namespace stardate

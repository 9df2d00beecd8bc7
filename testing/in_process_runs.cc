/*
 * Runs a flow in memory, handing over the string arguments as views.
 */
#include "testing/in_process_runs.h"

namespace stardate {

FlowOutcome RunFlow(Flow flow, const std::vector<std::string>& arguments, std::string_view input) {
  return RunInMemory(flow, ArgumentViews(arguments), input);
}

}  // namespace stardate

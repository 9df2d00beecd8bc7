/*
 * Lists arguments as views that copy no characters.
 */
#include "console/arguments.h"

namespace stardate {

std::vector<std::string_view> ArgumentsOf(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  // With argc 0, argv + 1 would lie beyond the range's end.
  if (argc > 1) arguments.assign(argv + 1, argv + argc);
  return arguments;
}

std::vector<std::string_view> ArgumentViews(const std::vector<std::string>& texts) {
  return {texts.begin(), texts.end()};
}

}  // namespace stardate

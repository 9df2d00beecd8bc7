// In a fuzz target, an invariant that does not hold stops the run with
// what was broken and the output or input that broke it.
#ifndef TESTING_FUZZ_CHECK_H_
#define TESTING_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace stardate {

inline void CheckInvariant(bool holds, const char* what, std::string_view context) {
  if (holds) return;
  static_cast<void>(std::fprintf(stderr, "invariant broken: %s\nin:\n%.*s\n", what,
                                 static_cast<int>(context.size()), context.data()));
  std::abort();
}

// TakeArguments takes a run's arguments from the start of a fuzz input: a count (the first byte,
// taken modulo 6) and that many texts, each ended by a NUL, empty ones too
// (those past the end are empty). What follows is left in `bytes`, as the
// run's standard input. The views point into the input.
//   "\x02" "4-11-1996\0" "13\0" "4\n" -> {"4-11-1996", "13"}, bytes "4\n"
inline std::vector<std::string_view> TakeArguments(std::string_view& bytes) {
  if (bytes.empty()) return {};
  const size_t count = static_cast<unsigned char>(bytes[0]) % 6;
  bytes.remove_prefix(1);
  std::vector<std::string_view> arguments;
  for (size_t n = 0; n < count; ++n) {
    const size_t nul = bytes.find('\0');
    arguments.push_back(bytes.substr(0, nul));
    bytes.remove_prefix(nul == std::string_view::npos ? bytes.size() : nul + 1);
  }
  return arguments;
}

}  // namespace stardate

#endif  // TESTING_FUZZ_CHECK_H_

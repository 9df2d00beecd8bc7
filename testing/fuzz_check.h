// Fuzz-target support: an invariant that does not hold stops the run with
// what was broken and the output or input that broke it.
#ifndef TESTING_FUZZ_CHECK_H_
#define TESTING_FUZZ_CHECK_H_

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace stardate {

inline void CheckInvariant(bool holds, const char* what, std::string_view context) {
  if (holds) return;
  static_cast<void>(std::fprintf(stderr, "invariant broken: %s\nin:\n%.*s\n", what,
                                 static_cast<int>(context.size()), context.data()));
  std::abort();
}

}  // namespace stardate

#endif  // TESTING_FUZZ_CHECK_H_

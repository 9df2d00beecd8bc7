// Holds what the POSIX and Windows program runs share.
#include "testing/program_runs.h"

namespace stardate {

size_t LongestArgument(const std::string& path) {
#if defined(_WIN32)
  return 32767 - 1 - path.size() - 1;
#elif defined(__linux__)
  static_cast<void>(path);
  return 128 * 1024 - 1;
#else
  static_cast<void>(path);
  return 0;
#endif
}

}  // namespace stardate

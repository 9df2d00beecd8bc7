/*
 * Puts one interface over the Windows and POSIX calls for reading bytes, local time and write
 * errors.
 */
#include "common/platform.h"

#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#endif

namespace stardate {

// Takes no stream lock, so threads must not share the file unguarded.
int ReadByte(FILE* file) {
#ifdef _WIN32
  return _getc_nolock(file);
#else
  return getc_unlocked(file);
#endif
}

bool LocalTime(time_t now, struct tm& local) {
#ifdef _WIN32
  return localtime_s(&local, &now) == 0;
#else
  return localtime_r(&now, &local) != nullptr;
#endif
}

int WriteFailureReason(int error) {
#ifdef _WIN32
  const DWORD last = GetLastError();
  if (last == ERROR_NO_DATA || last == ERROR_BROKEN_PIPE) return EPIPE;
#endif
  return error != 0 ? error : EIO;
}

}  // namespace stardate

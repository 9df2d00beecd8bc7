#include "console/platform.h"

#include <cerrno>
#include <limits>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off: the body is JavaScript.
// The fields of a JavaScript Date at `seconds`, in its local time, which is
// the page's (or TZ's, under Node); 0 for a time Date does not hold.
// Whole numbers of seconds up to 2^53 are exact in a double.
EM_JS(int, JavaScriptLocalTime, (double seconds, struct tm* local), {
  const date = new Date(seconds * 1000);
  if (isNaN(date.getTime())) return 0;
  const fields = [
    date.getSeconds(), date.getMinutes(), date.getHours(), date.getDate(), date.getMonth(),
    date.getFullYear() - 1900, date.getDay()
  ];
  for (let i = 0; i < fields.length; ++i) HEAP32[(local >> 2) + i] = fields[i];
  return 1;
});
// clang-format on
#endif

namespace stardate {

int ReadByte(FILE* file) {
#ifdef _WIN32
  return _getc_nolock(file);
#else
  return getc_unlocked(file);
#endif
}

bool LocalTime(int64_t now, struct tm& local) {
#ifdef __EMSCRIPTEN__
  return JavaScriptLocalTime(static_cast<double>(now), &local) != 0;
#else
  if (now < std::numeric_limits<time_t>::min() || now > std::numeric_limits<time_t>::max()) {
    return false;
  }
  const auto time = static_cast<time_t>(now);
#ifdef _WIN32
  return localtime_s(&local, &time) == 0;
#else
  return localtime_r(&time, &local) != nullptr;
#endif
#endif
}

bool LineEndsTranslated(FILE* file) {
#ifdef _WIN32
  // The C runtime tells a stream's mode only by setting it: set, and put back.
  const int descriptor = _fileno(file);
  if (descriptor < 0) return false;
  const int mode = _setmode(descriptor, _O_TEXT);
  if (mode == -1) return false;
  static_cast<void>(_setmode(descriptor, mode));
  return (mode & _O_TEXT) != 0;
#else
  static_cast<void>(file);
  return false;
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

// Holds the few calls into the operating system's C library that differ between
// platforms, behind one seam: POSIX and Windows (MinGW-w64 and its C
// runtime). Everything else the programs use is standard C and C++.
#ifndef CONSOLE_PLATFORM_H_
#define CONSOLE_PLATFORM_H_

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace stardate {

// ReadByte gives the next byte of `file` as getc gives it (EOF at the end), without taking
// the stream's lock for each byte: a run has one thread.
int ReadByte(FILE* file);

// LocalTime gives the local time at `now`, in seconds since 1970 UTC, as TZ sets the zone;
// false when the platform cannot give it (a time its time_t or calendar
// does not hold). In WebAssembly the platform is JavaScript's Date, in the
// local time of the page (of TZ under Node).
// Surprise: on Windows TZ takes the C runtime's form, such as "KIR-14" (a
// name and the hours west of UTC), not a zone name; unset, the system's zone.
bool LocalTime(int64_t now, struct tm& local);

// True when the C runtime reads `file` in text mode and so has already
// turned each CR LF into LF: Windows' streams, as the programs leave them.
// A CR still before a LF is then the line's own, as it is where the reader
// sees every byte, so that a line end is taken once everywhere.
bool LineEndsTranslated(FILE* file);

// WriteFailureReason gives the reason to report for a write that just failed with `error` (errno):
// EIO when the C library gave none, and on Windows a pipe closed by its
// reader as EPIPE, "Broken pipe", whatever the C runtime made of it.
int WriteFailureReason(int error);

}  // namespace stardate

#endif  // CONSOLE_PLATFORM_H_

// Runs a built program for the tests in a child process, as a user would,
// with hostile arguments, input and broken output (a full disk, a closed or
// unread pipe). Use it for what only a real process shows: exit statuses
// by signal, the descriptors, the system's limits; the cases that are facts
// of one kind of system are marked with Where. The POSIX and Windows
// versions are program_runs_posix.cc and program_runs_windows.cc.
#ifndef TESTING_PROGRAM_RUNS_H_
#define TESTING_PROGRAM_RUNS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace stardate {

struct ProgramOutcome {
  std::string output;  // standard output
  std::string errors;  // standard error
  int status;          // exit status, or 128 + signal number
};

struct ProgramRun {
  std::vector<std::string> arguments;
  std::string input;                     // standard input
  std::vector<std::string> environment;  // "NAME=value" added to the parent's
  const char* outputPath = nullptr;      // standard output to this file instead
  bool closeOutput = false;              // start with standard output closed
  bool brokenPipe = false;               // standard output a pipe nobody reads
  bool ignoreSigpipe = false;            // start with SIGPIPE ignored (POSIX)
};

// Runs the program at `path` in a child process with run.input as its
// standard input, and collects its output, errors and exit status.
ProgramOutcome RunProgram(const std::string& path, const ProgramRun& run);

// Where a case can run: some are facts of one kind of system (/dev/full,
// SIGPIPE, Linux's 128 KiB argument, a terminal), some of Windows. In
// WebAssembly none runs: it starts no processes (the built programs are
// run under Node by the README's examples instead).
enum class Where { Everywhere, Posix, Linux, Windows };
constexpr bool RunsHere(Where where) {
#if defined(__EMSCRIPTEN__)
  static_cast<void>(where);
  return false;
#elif defined(_WIN32)
  return where == Where::Everywhere || where == Where::Windows;
#elif defined(__linux__)
  return where != Where::Windows;
#else
  return where == Where::Everywhere || where == Where::Posix;
#endif
}

// LongestArgument gives the longest single argument the system hands a program at `path`: Linux
// takes 128 KiB with its NUL; Windows a whole command line of 32,767
// characters with its NUL, the program's path and a blank included. 0 where
// it is not known here; the cases that use it are marked ArgumentLimitKnown.
size_t LongestArgument(const std::string& path);
#if defined(_WIN32)
inline constexpr Where ArgumentLimitKnown = Where::Windows;
#else
inline constexpr Where ArgumentLimitKnown = Where::Linux;
#endif

#ifndef _WIN32
// A LiveProgram is a program running with its standard input and output on pipes, for a
// test that reads what it shows before it answers.
struct LiveProgram {
  int pid;
  int input;   // the write end of the program's standard input
  int output;  // the read end of its standard output
};

// With `outputRoom` above 0, the output pipe holds only that many bytes
// unread, so that the program waits on a write that does not fit until the
// test reads: what one write put out is then seen on its own. Only Linux
// sizes pipes, in whole pages (SmallestPipeRoom); elsewhere, or for a room
// the kernel would round, StartProgram throws.
LiveProgram StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                         size_t outputRoom = 0);

// SmallestPipeRoom gives the least room a pipe can be given here: one page on Linux (4096 bytes
// on x86-64), 0 where pipes cannot be sized.
size_t SmallestPipeRoom();

// Reads the program's output until it ends with `expected` or `seconds`
// pass, and returns what was read: a prompt not pushed out shows as a
// timeout with the text before it.
std::string ReadUntil(const LiveProgram& program, std::string_view expected, int seconds);

void SendInput(const LiveProgram& program, std::string_view text);

// Closes the input, reads the rest of the output and waits for the end.
ProgramOutcome FinishProgram(LiveProgram& program);
#endif

}  // namespace stardate

#endif  // TESTING_PROGRAM_RUNS_H_

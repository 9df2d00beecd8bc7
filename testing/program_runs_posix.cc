// Runs the built programs as a user would, on POSIX systems: fork, exec,
// pipes and temporary files.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "testing/in_process_runs.h"
#include "testing/program_runs.h"

namespace stardate {

namespace {

// ExecArguments gives the texts as execv takes them, ended by a null pointer; they point into
// `texts`, which must stay in place while they are used.
std::vector<const char*> ExecArguments(const std::vector<std::string>& texts) {
  // The null pointer is counted in the reserve, so two texts make three pointers and the vector
  // never grows while it is filled.
  std::vector<const char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (const auto& text : texts) pointers.push_back(text.c_str());
  pointers.push_back(nullptr);
  return pointers;
}

// Gives a file the caller must close, placed at its start so that a child that takes over the
// descriptor reads `text` from the first byte.
FILE* TemporaryFileHolding(std::string_view text) {
  FILE* file = std::tmpfile();
  if (file == nullptr) throw std::runtime_error("tmpfile failed");
  // An empty text writes nothing, since an empty view may hold a null pointer; the child then
  // meets the end of its input at once.
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    throw std::runtime_error("cannot write the input file");
  }
  // Rewinding also pushes the buffered bytes to the descriptor, which is all the child sees of
  // this FILE.
  std::rewind(file);
  return file;
}

std::string ReadAll(FILE* file) {
  // The child wrote through a descriptor that shares this file's offset, which therefore stands at
  // the end of its output.
  std::rewind(file);
  std::string text;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return text;
}

// CommandFor gives the command line that starts `path`: in a cross build the kernel cannot
// run the programs itself, so they start under the build's emulator
// (STARDATE_PROGRAM_EMULATOR, its words separated by '|').
std::vector<std::string> CommandFor(const std::string& path,
                                    const std::vector<std::string>& arguments) {
  std::vector<std::string> command;
#ifdef STARDATE_PROGRAM_EMULATOR
  std::string_view emulator = STARDATE_PROGRAM_EMULATOR;
  // Each pass takes the word before the next bar and drops both: "a|b|c" gives a and b here, and
  // the c left over is added after the loop.
  for (size_t bar; (bar = emulator.find('|')) != std::string_view::npos;
       emulator.remove_prefix(bar + 1)) {
    command.emplace_back(emulator.substr(0, bar));
  }
  command.emplace_back(emulator);
#endif
  command.push_back(path);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

// Reduces the wait status to one number: exit(3) gives 3, and death by SIGPIPE, signal 13, gives
// 141. A wait that a signal interrupts is taken up again.
int WaitForExit(pid_t child) {
  int wstatus = 0;
  while (waitpid(child, &wstatus, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

}  // namespace

// Input, output and errors go through temporary files, not pipes, so the child never waits for the
// parent to read, and the parent can wait for its end before it collects anything.
ProgramOutcome RunProgram(const std::string& path, const ProgramRun& run) {
  FILE* in = TemporaryFileHolding(run.input);
  FILE* out = std::tmpfile();
  FILE* err = std::tmpfile();
  // `argv` points into these strings, so `command` must stay alive and unchanged until execv.
  const std::vector<std::string> command = CommandFor(path, run.arguments);
  const std::vector<const char*> argv = ExecArguments(command);
  int pipeEnds[2] = {-1, -1};
  if (run.brokenPipe) {
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    close(pipeEnds[0]);  // no reader, before the child can write
  }
  // fork copies the stdio buffers too; emptying them first leaves no pending text in the child's
  // copy.
  if (std::fflush(nullptr) != 0) throw std::runtime_error("cannot flush before fork");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(fileno(in), 0);
    dup2(fileno(err), 2);
    // The first setting that holds decides: brokenPipe goes before closeOutput, and that before
    // outputPath. In all three cases `out` stays empty, and so does the outcome's output.
    if (run.brokenPipe) {
      dup2(pipeEnds[1], 1);
      close(pipeEnds[1]);
    } else if (run.closeOutput) {
      close(1);
    } else if (run.outputPath != nullptr) {
      const int fd = open(run.outputPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
      // The parent sees a failure before the program starts only as an exit status: 126 when the
      // output file cannot be opened, 127 when execv fails.
      if (fd < 0) _exit(126);
      dup2(fd, 1);
    } else {
      dup2(fileno(out), 1);
    }
    if (run.ignoreSigpipe) static_cast<void>(signal(SIGPIPE, SIG_IGN));  // kept across exec
    // putenv keeps the pointer itself, not a copy; the strings in `run` last until execv, and only
    // the child's environment changes.
    for (const auto& setting : run.environment) putenv(const_cast<char*>(setting.c_str()));
    execv(argv[0], const_cast<char* const*>(argv.data()));
    // Reached only when execv fails. _exit leaves without running the parent's exit handlers or
    // flushing its streams a second time.
    _exit(127);
  }
  if (run.brokenPipe) close(pipeEnds[1]);
  // The files are read only after the child has ended, when its output is complete.
  const int status = WaitForExit(child);
  ProgramOutcome outcome{ReadAll(out), ReadAll(err), status};
  for (FILE* file : {in, out, err}) static_cast<void>(std::fclose(file));
  return outcome;
}

size_t SmallestPipeRoom() {
#ifdef F_SETPIPE_SZ
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
  // The call returns the room really given, so asking for one byte reveals the smallest size.
  const int room = fcntl(ends[1], F_SETPIPE_SZ, 1);  // the kernel rounds up to a page
  for (int fd : ends) close(fd);
  if (room <= 0) throw std::runtime_error("cannot size a pipe");
  return static_cast<size_t>(room);
#else
  return 0;
#endif
}

LiveProgram StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                         size_t outputRoom) {
  const std::vector<std::string> command = CommandFor(path, arguments);
  const std::vector<const char*> argv = ExecArguments(command);
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  if (outputRoom > 0) {
#ifdef F_SETPIPE_SZ
    // The size is set before fork, so the program's first write already meets it. With 4096-byte
    // pages a request for 5000 would become 8192, which differs and throws.
    const int room = fcntl(out[1], F_SETPIPE_SZ, static_cast<int>(outputRoom));
    if (room < 0 || static_cast<size_t>(room) != outputRoom) {
      throw std::runtime_error("cannot give the output pipe that room");
    }
#else
    throw std::runtime_error("pipes cannot be sized on this system");
#endif
  }
  if (std::fflush(nullptr) != 0) throw std::runtime_error("cannot flush before fork");
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    // The child must drop its copy of in[1]: while it held a write end of its own standard input,
    // it would never see that input end.
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    execv(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  // The parent keeps only its own ends. Were out[1] left open here, reading the output would never
  // come to an end after the program exits.
  close(in[0]);
  close(out[1]);
  return {child, in[1], out[0]};
}

std::string ReadUntil(const LiveProgram& program, std::string_view expected, int seconds) {
  std::string text;
  pollfd ready{program.output, POLLIN, 0};
  // Each poll waits up to `seconds` anew, so the limit is on a silence, not on the whole call. An
  // empty `expected` matches at once, and nothing is read.
  while (!std::string_view(text).ends_with(expected) && poll(&ready, 1, seconds * 1000) > 0) {
    char buffer[4096];
    const ssize_t n = read(program.output, buffer, sizeof buffer);
    // Zero means the program closed its output, a negative count that the read failed; either way
    // the text so far is returned.
    if (n <= 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

void SendInput(const LiveProgram& program, std::string_view text) {
  // A write that takes only part of the text counts as a failure too; the rest is not sent.
  if (write(program.input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw std::runtime_error("cannot write to the program");
  }
}

ProgramOutcome FinishProgram(LiveProgram& program) {
  // Closing the input first lets a program that reads to the end of its input finish; otherwise
  // the loop below could wait forever.
  close(program.input);
  std::string rest;
  char buffer[4096];
  ssize_t n;
  // The output is drained before the wait, because a program blocked on a full pipe would never
  // exit.
  while ((n = read(program.output, buffer, sizeof buffer)) > 0)
    rest.append(buffer, static_cast<size_t>(n));
  close(program.output);
  // The output holds only what ReadUntil has not taken already. Standard error was not redirected
  // by StartProgram, so there is none to give.
  return {rest, "", WaitForExit(program.pid)};
}

}  // namespace stardate

// Runs the built programs as a user would, on Windows: CreateProcess
// with the three standard handles on pipes, each drained by a thread of its
// own so that no pipe fills while the program waits on another.
#include <windows.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "testing/program_runs.h"

namespace stardate {

namespace {

// AppendQuoted appends one argument as the C runtime's command-line parser reads it back:
// quotes around it when needed, a quote inside escaped, and the
// backslashes before a quote (or before the closing one) doubled.
void AppendQuoted(std::string& line, const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
    line += argument;
    return;
  }
  line += '"';
  size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = backslashes * 2 + 1;
    line.append(backslashes, '\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, '\\');
  line += '"';
}

struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
};

// MakePipe makes a pipe of which the child inherits one end: the read end when `childReads`,
// else the write end.
Pipe MakePipe(bool childReads) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  Pipe p;
  if (!CreatePipe(&p.read, &p.write, &inherit, 0)) throw std::runtime_error("CreatePipe failed");
  SetHandleInformation(childReads ? p.write : p.read, HANDLE_FLAG_INHERIT, 0);
  return p;
}

void ReadAll(HANDLE from, std::string& into) {
  char buffer[65536];
  DWORD n = 0;
  while (ReadFile(from, buffer, sizeof buffer, &n, nullptr) && n > 0) into.append(buffer, n);
}

void WriteAll(HANDLE to, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    DWORD n = 0;
    const auto chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1 << 20));
    if (!WriteFile(to, text.data() + done, chunk, &n, nullptr)) break;  // the program left
    done += n;
  }
  CloseHandle(to);
}

// Sets the settings "NAME=value" for the child and puts the old ones back.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<std::string>& settings) {
    for (const auto& setting : settings) {
      const std::string name = setting.substr(0, setting.find('='));
      const char* old = std::getenv(name.c_str());
      saved_.push_back({name, old != nullptr, old != nullptr ? old : ""});
      SetEnvironmentVariableA(name.c_str(), setting.c_str() + name.size() + 1);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& s : saved_)
      SetEnvironmentVariableA(s.name.c_str(), s.had ? s.value.c_str() : nullptr);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  struct Saved {
    std::string name;
    bool had;
    std::string value;
  };
  std::vector<Saved> saved_;
};

}  // namespace

ProgramOutcome RunProgram(const std::string& path, const ProgramRun& run) {
  std::string line;
  AppendQuoted(line, path);
  for (const auto& argument : run.arguments) {
    line += ' ';
    AppendQuoted(line, argument);
  }
  const Pipe in = MakePipe(true);
  const Pipe err = MakePipe(false);
  Pipe out{};
  if (!run.closeOutput) out = MakePipe(false);
  if (run.brokenPipe) {
    CloseHandle(out.read);  // no reader, before the child can write
    out.read = nullptr;
  }

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.read;
  startup.hStdOutput = run.closeOutput ? INVALID_HANDLE_VALUE : out.write;
  startup.hStdError = err.write;
  PROCESS_INFORMATION process{};
  BOOL started = FALSE;
  {
    const ScopedEnvironment environment(run.environment);
    started = CreateProcessA(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &process);
  }
  CloseHandle(in.read);
  CloseHandle(err.write);
  if (out.write != nullptr) CloseHandle(out.write);
  if (!started) throw std::runtime_error("CreateProcess failed for " + path);

  ProgramOutcome outcome{"", "", 0};
  std::thread writer(WriteAll, in.write, std::cref(run.input));
  std::thread errors(ReadAll, err.read, std::ref(outcome.errors));
  if (out.read != nullptr) ReadAll(out.read, outcome.output);
  errors.join();
  writer.join();
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  outcome.status = static_cast<int>(status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(err.read);
  if (out.read != nullptr) CloseHandle(out.read);
  return outcome;
}

}  // namespace stardate

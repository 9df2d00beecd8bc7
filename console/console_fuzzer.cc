// Fuzzes both programs' runs on real C streams, as main() runs them: an
// output that takes a fuzzed number of bytes and then fails with a fuzzed
// errno, an input that fails after a fuzzed number of bytes, and the end of
// the run through FinishRun onto an error stream. Held to the same run in
// memory (the input cut where it fails): the output is what the memory run
// wrote, or the start of it; a failed write gives exactly one
// "<program>: write error: <reason>" line and status 1 or the input error's
// own; each prompt is out before its answer is read, and nothing is read
// once a write has failed.
//
// The input: a byte of choices (bit 0 kalup, else temvo; bits 1-2 the
// output's buffering), two bytes of the output's room (least significant
// first; 65535 never fails), a byte choosing the errno, a byte of the
// input's room (255 never fails), then the arguments (a count byte, then
// each ended by a NUL) and the standard input.
#include <sys/types.h>  // ssize_t; fopencookie is the GNU C library's

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/in_memory_run.h"
#include "kalup/kalup.h"
#include "temvo/temvo.h"
#include "testing/fuzz_check.h"

namespace stardate {

namespace {

int64_t ReadFixedClock() { return 829227600; }
int Temvo(Arguments arguments, Console& console) {
  return temvo::RunTemvo(arguments, console, ReadFixedClock);
}

struct Sink {
  std::string taken;
  size_t room;
  int error;
  bool failed = false;
};

struct Source {
  std::string_view bytes;
  size_t room;
  const Sink* sink;
  bool readAfterFailure = false;
  bool readBeforePrompt = false;
};

ssize_t SinkWrite(void* cookie, const char* data, size_t size) {
  auto& sink = *static_cast<Sink*>(cookie);
  // A write that does not fit puts out what fits, then fails.
  const size_t taken = std::min(size, sink.room - std::min(sink.room, sink.taken.size()));
  sink.taken.append(data, taken);
  if (taken == size) return static_cast<ssize_t>(taken);
  sink.failed = true;
  errno = sink.error;
  return -1;
}

ssize_t SourceRead(void* cookie, char* data, size_t size) {
  auto& source = *static_cast<Source*>(cookie);
  if (source.sink->failed) source.readAfterFailure = true;
  // temvo reads only to answer a prompt, which must be out by then.
  if (!source.sink->failed && !source.sink->taken.ends_with(": ")) source.readBeforePrompt = true;
  if (source.room == 0) {
    errno = EIO;
    return -1;
  }
  const size_t given = std::min({size, source.room, source.bytes.size()});
  std::memcpy(data, source.bytes.data(), given);
  source.bytes.remove_prefix(given);
  source.room -= given;
  return static_cast<ssize_t>(given);
}

constexpr int Errors[] = {EIO, ENOSPC, EPIPE, EBADF, EFBIG, 0};
constexpr int Buffering[] = {_IOFBF, _IOLBF, _IONBF, _IOFBF};

}  // namespace

}  // namespace stardate

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  if (size < 6) return 0;
  const bool kalup = (data[0] & 1) != 0;
  const int buffering = Buffering[(data[0] >> 1) & 3];
  const size_t outputRoom = data[1] | size_t{data[2]} << 8;
  const int error = Errors[data[3] % (sizeof Errors / sizeof Errors[0])];
  const size_t inputRoom = data[4] == 255 ? SIZE_MAX : data[4];
  std::string_view bytes(reinterpret_cast<const char*>(data) + 5, size - 5);
  const std::vector<std::string_view> arguments = TakeArguments(bytes);
  const Flow flow = kalup ? kalup::RunKalup : Temvo;
  const char* const program = kalup ? "kalup" : "temvo";

  const RunOutcome memory =
      RunInMemory(flow, arguments, bytes.substr(0, std::min(inputRoom, bytes.size())));

  Sink sink{{}, outputRoom == 65535 ? SIZE_MAX : outputRoom, error};
  Source source{bytes, inputRoom, &sink};
  FILE* output = fopencookie(&sink, "w", {nullptr, SinkWrite, nullptr, nullptr});
  FILE* input = fopencookie(&source, "r", {SourceRead, nullptr, nullptr, nullptr});
  char* reported = nullptr;
  size_t reportedSize = 0;
  FILE* errors = open_memstream(&reported, &reportedSize);
  if (output == nullptr || input == nullptr || errors == nullptr) std::abort();
  static_cast<void>(setvbuf(output, nullptr, buffering, BUFSIZ));
  Console console{input, output};
  const int status = FinishRun(console, program, flow(arguments, console), errors);
  static_cast<void>(std::fclose(errors));
  const std::string report(reported, reportedSize);
  std::free(reported);
  static_cast<void>(std::fclose(input));
  const bool failedAtClose = std::fclose(output) != 0;

  const std::string context =
      sink.taken + "\n--- in memory:\n" + memory.output + "\n--- the error stream:\n" + report;
  CheckInvariant(memory.output.starts_with(sink.taken),
                 "the output is the memory run's, or its start", context);
  CheckInvariant(!source.readAfterFailure, "nothing read once a write has failed", context);
  CheckInvariant(!source.readBeforePrompt, "a prompt is out before its answer is read", context);
  if (!sink.failed) {
    CheckInvariant(!failedAtClose, "everything written went out before the run ended", context);
    CheckInvariant(sink.taken == memory.output && report.empty() && status == memory.status,
                   "without a failed write, the memory run's output and status", context);
    return 0;
  }
  const std::string reason = std::strerror(error == 0 ? EIO : error);
  CheckInvariant(report == std::string(program) + ": write error: " + reason + "\n",
                 "one write error line with the reason", context);
  CheckInvariant(status == 1 || (status == memory.status && memory.status != 0),
                 "status 1, or the input error's own", context);
  return 0;
}

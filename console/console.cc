#include "console/console.h"

#include <cerrno>
#include <cstring>

#include "console/platform.h"
#include "stardate/internal/numbers/number_text.h"

namespace stardate {

namespace {

// `failed` is what the call itself said. A line-buffered stream (a
// terminal) can fail in the flush inside fwrite and still report every byte
// taken, so the stream's error flag is asked as well.
void NoteWriteOutcome(Console& console, bool failed) {
  if ((failed || std::ferror(console.output)) && console.writeError == 0) {
    console.writeError = WriteFailureReason(errno);
  }
}

int NextByte(Console& console) {
  if (console.memoryOutput == nullptr) return ReadByte(console.input);
  if (console.memoryInput.empty()) return EOF;
  const auto byte = static_cast<unsigned char>(console.memoryInput.front());
  console.memoryInput.remove_prefix(1);
  return byte;
}

}  // namespace

void Write(Console& console, std::string_view text) {
  if (text.empty()) return;
  if (console.memoryOutput != nullptr) {
    console.memoryOutput->append(text);
    return;
  }
  errno = 0;
  NoteWriteOutcome(console,
                   std::fwrite(text.data(), 1, text.size(), console.output) != text.size());
}

void WriteLine(Console& console, std::string_view text) {
  Write(console, text);
  Write(console, "\n");
}

void WriteErrorLine(Console& console, int number, std::string_view message) {
  WriteLine(console);
  Write(console, "ERROR: (#");
  Write(console, WholeNumberText(number));
  Write(console, ") - ");
  WriteLine(console, message);
}

int UsageAndErrorLine(Console& console, void (*writeUsage)(Console&), int number,
                      std::string_view message) {
  writeUsage(console);
  WriteErrorLine(console, number, message);
  return number;
}

void Flush(Console& console) {
  if (console.memoryOutput != nullptr) return;
  errno = 0;
  NoteWriteOutcome(console, std::fflush(console.output) != 0);
}

std::optional<std::string> ReadLine(Console& console, size_t keep) {
  std::string line;
  size_t length = 0;  // of the whole line, however long
  bool any = false;
  int c;
  while ((c = NextByte(console)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (line.size() < keep) line.push_back(static_cast<char>(c));
    ++length;
  }
  if (!any) return std::nullopt;
  // A CR right before the LF, or right before the end of the input, belongs
  // to the line end, unless the C runtime has already taken the CR of this
  // line's CR LF (Windows' text mode): then the CR left is the line's own,
  // and "4\r\r\n" is "4\r" on every system. A line cut at `keep` loses it
  // with the cut anyway.
  const bool crTaken =
      c == '\n' && console.memoryOutput == nullptr && LineEndsTranslated(console.input);
  if (length == line.size() && !line.empty() && line.back() == '\r' && !crTaken) line.pop_back();
  return line;
}

int FinishRun(Console& console, const char* program, int status, FILE* errors) {
  Flush(console);
  if (console.writeError == 0) return status;
  // Should standard error fail as well, the status still tells.
  static_cast<void>(
      std::fprintf(errors, "%s: write error: %s\n", program, std::strerror(console.writeError)));
  return status != 0 ? status : 1;
}

}  // namespace stardate

// A Console is the console of one run: its input, its output, and what went wrong when
// writing. Both programs write only through these routines, so that a failed
// write is noticed and its reason kept for the end of the run.
#ifndef CONSOLE_CONSOLE_H_
#define CONSOLE_CONSOLE_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace stardate {

struct Console {
  FILE* input;
  FILE* output;
  int writeError = 0;  // errno of the first failed write; 0 while none failed
  // These two hold a run in memory, as tests and fuzzers drive a whole flow on every
  // platform: while `memoryOutput` is set, what is written is appended to
  // it and the input is read from `memoryInput`, and the streams are unused.
  std::string* memoryOutput = nullptr;
  std::string_view memoryInput = {};
};

// Writes text as it stands; WriteLine adds the line end. A failed write,
// whether fwrite says so or only the stream's error flag does, is
// remembered in console.writeError and the run goes on.
void Write(Console& console, std::string_view text);
void WriteLine(Console& console, std::string_view text = {});

// WriteErrorLine writes the line an error report ends with: a blank line, then
// "ERROR: (#<number>) - <message>" and the line end.
//   WriteErrorLine(console, 2, "Star date is not a valid number.")
void WriteErrorLine(Console& console, int number, std::string_view message);

// How temvo's ErrorExit and kalup's UsageExit end a run with an input error: its usage
// (`writeUsage`), then the error line. The result is `number`, the status
// the program exits with.
int UsageAndErrorLine(Console& console, void (*writeUsage)(Console&), int number,
                      std::string_view message);

// Pushes what was written out to the output, so that a prompt is shown
// before the input is read.
void Flush(Console& console);

// Reads one line of input, of which only the first `keep` characters count.
// The line end is "\n" or "\r\n"; neither is part of the line. A last line
// without a line end still counts as a line, and a CR just before the end of
// the input ends it as CR LF would.
//   input "12\r\n" -> "12";  input "12\r" -> "12";  input "" -> nullopt
// Surprise: only one CR belongs to a line end: "12\r\r\n" is "12\r", on
// every system, Windows' text-mode streams too (LineEndsTranslated).
// Returns nullopt at the end of input (or when reading fails).
std::optional<std::string> ReadLine(Console& console, size_t keep);

// Ends a run that would exit with `status`: flushes the output and, when any
// write failed, says so on `errors` as "<program>: write error: <reason>".
// The result is the exit status: `status`, or 1 when a write failed and
// `status` was 0.
int FinishRun(Console& console, const char* program, int status, FILE* errors);

}  // namespace stardate

#endif  // CONSOLE_CONSOLE_H_

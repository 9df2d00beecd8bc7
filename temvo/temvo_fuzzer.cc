// Fuzzes whole temvo runs against a model of its rules written here, apart
// from temvo's code: the output and the status of every run are predicted
// byte for byte. The input is a count of arguments (the first byte, 0..5),
// that many arguments each ended by a NUL (empty ones too; missing ones are
// empty), and then the standard input for "p". "c" reads a fixed clock,
// 13:00 on 11 April 1996 in UTC.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/in_memory_run.h"
#include "temvo/temvo.h"
#include "testing/expected_texts.h"
#include "testing/fuzz_check.h"
#include "testing/number_grammar.h"
#include "testing/star_date_model.h"

namespace stardate::temvo {

namespace {

namespace chr = std::chrono;

constexpr int64_t FixedClock = 829227600;  // 1996-04-11 13:00:00 UTC
int64_t ReadFixedClock() { return FixedClock; }

constexpr size_t Limit = 255;  // the joined text and a prompt's line

// A ModelDate is a date as temvo reports it, or the error that ends the run.
struct ModelDate {
  int month, day, year, hour;
  int error;  // 0, or 2..7
};

// Joined joins the arguments: a blank, then each argument and a blank, all of it
// cut at 255 characters. Cutting the whole is cutting each append.
std::string Joined(const std::vector<std::string_view>& arguments) {
  std::string text = " ";
  for (const std::string_view argument : arguments) (text += argument) += ' ';
  return text.substr(0, Limit);
}

// AtMost reads the value of a run of digits, leading zeros dropped; any value above
// `high` is just "too large", however long the run.
bool AtMost(const std::string& digits, int high, int& value) {
  const size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "0" : digits.substr(first);
  if (significant.size() > 5) return false;
  value = std::atoi(significant.c_str());
  return value <= high;
}

// Four runs of digits, each followed by at least one more character (a run
// that reaches the end of the text is too few numbers), judged in order:
// month 1..12, day 1..31, year (0..79 and 80..99 widened), hour 0..23.
ModelDate CommandLine(const std::vector<std::string_view>& arguments) {
  const std::string text = Joined(arguments);
  const auto digit = [&](size_t at) { return text[at] >= '0' && text[at] <= '9'; };
  std::string runs[4];
  size_t i = 0;
  for (auto& run : runs) {
    while (i < text.size() && !digit(i)) ++i;
    const size_t first = i;
    while (i < text.size() && digit(i)) ++i;
    if (i == first || i == text.size()) return {0, 0, 0, 0, 2};
    run = text.substr(first, i - first);
  }
  int month = 0, day = 0, year = 0, hour = 0;
  if (!AtMost(runs[0], 12, month) || month < 1) return {0, 0, 0, 0, 3};
  if (!AtMost(runs[1], 31, day) || day < 1) return {0, 0, 0, 0, 4};
  if (!AtMost(runs[2], 99999, year)) return {0, 0, 0, 0, 5};
  if (year <= 79) {
    year += 2000;
  } else if (year <= 99) {
    year += 1900;
  } else if (year < 1583 || year > 9999) {
    return {0, 0, 0, 0, 5};
  }
  if (!AtMost(runs[3], 23, hour)) return {0, 0, 0, 0, 6};
  return {month, day, year, hour, 0};
}

// Prompted writes the prompts, each until its line reads as a whole number in its
// range. A line ends at LF or at the end of the input; one CR just before
// its end is no part of it; then only 255 characters count.
ModelDate Prompted(std::string_view input, std::string& output) {
  const auto& prompts = expected::TemvoPrompts;
  const int low[4] = {1, 1, 1583, 0};
  const int high[4] = {12, 31, 9999, 23};
  int values[4] = {};
  output += "\n";
  for (int field = 0; field < 4; ++field) {
    for (;;) {
      output += prompts[field];
      if (input.empty()) {
        output += "\n";
        return {0, 0, 0, 0, 7};
      }
      const size_t end = input.find('\n');
      std::string line(input.substr(0, end));
      input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line.resize(std::min(line.size(), Limit));
      int64_t value = 0;
      if (model::WholeNumber(line, value).accepted && value >= low[field] && value <= high[field]) {
        values[field] = static_cast<int>(value);
        break;
      }
    }
  }
  return {values[0], values[1], values[2], values[3], 0};
}

// StarDate gives the star date of a date: std::chrono counts the hours since 1 January,
// a day past the month's end counting on.
std::string StarDate(const ModelDate& date) {
  const chr::year year{date.year};
  const chr::sys_days first = year / chr::January / 1;
  const chr::sys_days day =
      chr::sys_days(year / chr::month(static_cast<unsigned>(date.month)) / 1) +
      chr::days(date.day - 1);
  return model::StarDateText(date.year, (day - first).count() * 24 + date.hour);
}

struct Prediction {
  std::string output;
  int status;
};

Prediction Predict(const std::vector<std::string_view>& arguments, std::string_view input) {
  Prediction p{expected::TemvoBanner, 0};
  if (arguments.empty()) {
    p.output += expected::TemvoUsage;
    return p;
  }
  ModelDate date{};
  if (arguments[0] == "p") {
    date = Prompted(input, p.output);
  } else if (arguments[0] == "c") {
    date = {4, 11, 1996, 13, 0};  // FixedClock in UTC
  } else {
    date = CommandLine(arguments);
  }
  if (date.error != 0) {
    p.output += expected::TemvoUsage + "\nERROR: (#" + std::to_string(date.error) + ") - " +
                expected::TemvoMessages[date.error] + "\n";
    p.status = date.error;
    return p;
  }
  p.output += "\nReal date = " + std::to_string(date.month) + "-" + std::to_string(date.day) + "-" +
              std::to_string(date.year) + " " + std::to_string(date.hour) +
              ":00\n\nStar date = " + StarDate(date) + "\n\n";
  return p;
}

int RunAtFixedClock(Arguments arguments, Console& console) {
  return RunTemvo(arguments, console, ReadFixedClock);
}

}  // namespace

}  // namespace stardate::temvo

// libFuzzer calls them by these names, with C linkage, from its own main.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TZ", "UTC", 1);
  tzset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;         // NOLINT(google-build-using-namespace)
  using namespace stardate::temvo;  // NOLINT(google-build-using-namespace)
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.empty()) return 0;
  const std::vector<std::string_view> arguments = TakeArguments(bytes);
  const RunOutcome run = RunInMemory(RunAtFixedClock, arguments, bytes);
  const Prediction want = Predict(arguments, bytes);
  const std::string context = run.output + "\n--- the model:\n" + want.output;
  CheckInvariant(run.output == want.output, "the output as the model predicts", context);
  CheckInvariant(run.status == want.status, "the status as the model predicts", context);
  return 0;
}

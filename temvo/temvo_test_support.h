// Builds temvo's whole outputs for its tests from the texts in
// testing/expected_texts.h, and the real-date line of a clock by UTC
// arithmetic, apart from the C library.
#ifndef TEMVO_TEMVO_TEST_SUPPORT_H_
#define TEMVO_TEMVO_TEST_SUPPORT_H_

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "temvo/temvo.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"

namespace stardate::temvo {

inline const std::string& Banner = expected::TemvoBanner;
inline const std::string& Usage = expected::TemvoUsage;

inline std::string Report(const std::string& realDate, const std::string& starDate) {
  return Banner + "\nReal date = " + realDate + "\n\nStar date = " + starDate + "\n\n";
}

inline std::string Error(int number, const std::string& message) {
  return Banner + Usage + "\nERROR: (#" + std::to_string(number) + ") - " + message + "\n";
}

inline const std::string& TooFew = expected::TemvoMessages[2];
inline const std::string& BadMonthMessage = expected::TemvoMessages[3];
inline const std::string& BadDayMessage = expected::TemvoMessages[4];
inline const std::string& BadYearMessage = expected::TemvoMessages[5];
inline const std::string& BadHourMessage = expected::TemvoMessages[6];

inline const std::string& MonthPrompt = expected::TemvoPrompts[0];
inline const std::string& DatePrompt = expected::TemvoPrompts[1];
inline const std::string& YearPrompt = expected::TemvoPrompts[2];
inline const std::string& HourPrompt = expected::TemvoPrompts[3];

// InputEndedAfter gives the whole output of temvo p when the input ends after `prompts` were shown.
inline std::string InputEndedAfter(const std::string& prompts) {
  return Banner + "\n" + prompts + "\n" + Usage + "\nERROR: (#7) - " + expected::TemvoMessages[7] +
         "\n";
}

inline void ExpectRuns(const std::vector<FlowCase>& cases) { ExpectFlowRuns(RunTemvo, cases); }

// What a zone with a fixed offset shows at `now`, by UTC arithmetic apart
// from the C library.
inline std::string RealDateLineAt(std::chrono::sys_seconds now, std::chrono::hours offset) {
  const auto local = now + offset;
  const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day ymd{day};
  return "Real date = " + std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
         std::to_string(static_cast<unsigned>(ymd.day())) + "-" +
         std::to_string(static_cast<int>(ymd.year())) + " " +
         std::to_string(std::chrono::floor<std::chrono::hours>(local - day).count()) + ":00";
}

inline std::string RealDateLineOf(const std::string& output) {
  const auto start = output.find("Real date = ");
  if (start == std::string::npos) return "(no real date in: " + output + ")";
  std::string line = output.substr(start, output.find('\n', start) - start);
  if (line.ends_with('\r')) line.pop_back();  // a built program's line end on Windows
  return line;
}

// 04:58 UTC on 22 December 2026, when the README's examples were run.
inline constexpr int64_t ReadmeTime = 1797915480;

}  // namespace stardate::temvo

#endif  // TEMVO_TEMVO_TEST_SUPPORT_H_

// Test support for temvo's tests: its whole outputs built from the texts in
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

inline const std::string& kBanner = expected::kTemvoBanner;
inline const std::string& kUsage = expected::kTemvoUsage;

inline std::string Report(const std::string& realDate, const std::string& starDate) {
  return kBanner + "\nReal date = " + realDate + "\n\nStar date = " + starDate + "\n\n";
}

inline std::string Error(int number, const std::string& message) {
  return kBanner + kUsage + "\nERROR: (#" + std::to_string(number) + ") - " + message + "\n";
}

inline const std::string& kTooFew = expected::kTemvoMessages[2];
inline const std::string& kMonth = expected::kTemvoMessages[3];
inline const std::string& kDay = expected::kTemvoMessages[4];
inline const std::string& kYear = expected::kTemvoMessages[5];
inline const std::string& kHour = expected::kTemvoMessages[6];

inline const std::string& kMonthPrompt = expected::kTemvoPrompts[0];
inline const std::string& kDatePrompt = expected::kTemvoPrompts[1];
inline const std::string& kYearPrompt = expected::kTemvoPrompts[2];
inline const std::string& kHourPrompt = expected::kTemvoPrompts[3];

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
inline constexpr int64_t kReadmeTime = 1797915480;

}  // namespace stardate::temvo

#endif  // TEMVO_TEMVO_TEST_SUPPORT_H_

// Test support for kalup's tests: its whole outputs, built from the texts in
// testing/expected_texts.h.
#ifndef KALUP_KALUP_TEST_SUPPORT_H_
#define KALUP_KALUP_TEST_SUPPORT_H_

#include <string>
#include <vector>

#include "kalup/kalup.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"

namespace stardate::kalup {

inline const std::string& kBanner = expected::kKalupBanner;
inline const std::string& kUsage = expected::kKalupUsage;
inline const std::string kNotANumber = kBanner + kUsage + expected::kKalupNotANumberLine;
inline const std::string kOutOfRange = kBanner + expected::kKalupOutOfRangeLine;

inline std::string Sentence(const std::string& text) { return kBanner + "\n" + text + "\n"; }

inline void ExpectRuns(const std::vector<FlowCase>& cases) { ExpectFlowRuns(RunKalup, cases); }

}  // namespace stardate::kalup

#endif  // KALUP_KALUP_TEST_SUPPORT_H_

// Builds kalup's whole outputs for its tests from the texts in
// testing/expected_texts.h.
#ifndef KALUP_KALUP_TEST_SUPPORT_H_
#define KALUP_KALUP_TEST_SUPPORT_H_

#include <string>
#include <vector>

#include "kalup/kalup.h"
#include "testing/expect_runs.h"
#include "testing/expected_texts.h"

namespace stardate::kalup {

// Puts the banner in front of each expected text, so a test can state a run's output as one
// string, and ExpectRuns pairs the cases with RunKalup.
inline const std::string& Banner = expected::KalupBanner;
inline const std::string& Usage = expected::KalupUsage;
inline const std::string NotANumber = Banner + Usage + expected::KalupNotANumberLine;
inline const std::string OutOfRange = Banner + expected::KalupOutOfRangeLine;

// The text gets its own line feed on both sides, so callers pass it without one.
inline std::string Sentence(const std::string& text) { return Banner + "\n" + text + "\n"; }

inline void ExpectRuns(const std::vector<FlowCase>& cases) { ExpectFlowRuns(RunKalup, cases); }

}  // namespace stardate::kalup

#endif  // KALUP_KALUP_TEST_SUPPORT_H_

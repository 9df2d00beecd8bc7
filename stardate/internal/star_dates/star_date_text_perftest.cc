// Times the star-date texts: the one temvo writes for every report, and what kalup reads.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "stardate/internal/star_dates/star_date_text.h"
#include "testing/counted_allocations.h"

namespace stardate {

namespace {

// Each pass prints a different year and part, so neither the sign nor the length of the text stays
// the same.
void BM_StarDateText(benchmark::State& state) {
  std::vector<double> parts;
  // The parts stay between 0.004 and 999.994, below the 999.995 that would round up to 1000.00; i
  // = 1 gives 79.194, so there is a third decimal to round off.
  for (int i = 0; i < 4096; ++i) parts.push_back((i * 7919 % 100000) / 100.0 + 0.004);
  size_t i = 0;
  // Read after the vector is filled, so that its growth is not counted against the loop.
  const size_t before = AllocationsSoFar();
  for (auto _ : state) {
    benchmark::DoNotOptimize(StarDateText(static_cast<Year>(1583 + i % 8417), parts[i & 4095]));
    ++i;
  }
  // The text, at most 13 characters, fits a string's own buffer.
  ReportAllocations(state, before, 0);
}
BENCHMARK(BM_StarDateText);

void BM_ReadStarDateText(benchmark::State& state) {
  const char* texts[] = {"-327,277.44", "41,153.70", "0,000.00", "7676,999.89"};
  size_t i = 0;
  const size_t before = AllocationsSoFar();
  // The mask picks a text only because there are four, a power of two.
  for (auto _ : state) benchmark::DoNotOptimize(ReadStarDateText(texts[i++ & 3]));
  ReportAllocations(state, before, 0);
}
BENCHMARK(BM_ReadStarDateText);

void BM_ReadStarDate(benchmark::State& state) {
  // The two texts with a comma fail as real numbers and so time both attempts of ReadStarDate; the
  // other six end at the first.
  const char* texts[] = {"41153.7",   "-327,277.44",   "0.57",     "-326722.5625",
                         "4.11537e4", "-327,277.4375", "-32.5e+3", "1234567.890123"};
  size_t i = 0;
  const size_t before = AllocationsSoFar();
  for (auto _ : state) benchmark::DoNotOptimize(ReadStarDate(texts[i++ & 7]));
  ReportAllocations(state, before, 0);
}
BENCHMARK(BM_ReadStarDate);

}  // namespace

}  // namespace stardate

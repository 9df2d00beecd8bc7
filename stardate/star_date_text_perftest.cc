// The star-date texts: the one temvo writes for every report, and what kalup reads.
#include <benchmark/benchmark.h>

#include "stardate/star_date_text.h"

namespace stardate {

namespace {

// The part climbs by 0.37 from 0 until it reaches 999, then starts over, so the zero-filling
// varies while the year stays 1996.
void BM_StarDateText(benchmark::State& state) {
  double part = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(StarDateText(1996, part));
    part = part < 999 ? part + 0.37 : 0;
  }
}
BENCHMARK(BM_StarDateText);

void BM_ReadStarDateText(benchmark::State& state) {
  const char* texts[] = {"-327,277.44", "41,153.70", "0,000.00", "7676,999.89"};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReadStarDateText(texts[i++ & 3]));
}
BENCHMARK(BM_ReadStarDateText);

void BM_ReadStarDate(benchmark::State& state) {
  // Only the text with a comma goes on to the printed form; the other three are read as numbers.
  const char* texts[] = {"41153.7", "-327,277.44", "0.57", "-326722.56"};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ReadStarDate(texts[i++ & 3]));
}
BENCHMARK(BM_ReadStarDate);

}  // namespace

}  // namespace stardate

// Supplies main, so this file builds as a program of its own.
BENCHMARK_MAIN();

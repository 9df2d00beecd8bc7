// The conversion core of kalup: a year part to month, day, hour and minute.
#include <benchmark/benchmark.h>

#include <vector>

#include "stardate/real_date.h"

namespace stardate {

namespace {

void BM_ToRealDate(benchmark::State& state) {
  std::vector<double> parts;
  for (int i = 0; i < 4096; ++i) parts.push_back((i * 7919 % 100000) / 100.0);
  size_t i = 0;
  for (auto _ : state) {
    const double part = parts[i & 4095];
    benchmark::DoNotOptimize(ToRealDate(static_cast<Year>(1583 + i % 8417), part));
    ++i;
  }
}
BENCHMARK(BM_ToRealDate);

}  // namespace

}  // namespace stardate

BENCHMARK_MAIN();

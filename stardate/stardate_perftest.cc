// The library's conversions, each a whole call as a program makes it: the
// value checks, the conversion and the text.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "stardate/stardate.h"

namespace stardate {

namespace {

void BM_ToStarDate(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    const auto n = static_cast<int>(i++);
    benchmark::DoNotOptimize(ToStarDate(1583 + n % 8417, 1 + n % 12, 1 + n % 28, n % 24));
  }
}
BENCHMARK(BM_ToStarDate);

void BM_ToDateTimeNumber(benchmark::State& state) {
  std::vector<double> values;
  for (int i = 0; i < 4096; ++i) values.push_back((i * 7919 % 100000) * 3.7 - 150000);
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ToDateTime(values[i++ & 4095]));
}
BENCHMARK(BM_ToDateTimeNumber);

void BM_ToDateTimeText(benchmark::State& state) {
  const std::string texts[] = {"41153.7", "-327,277.44", "0.57", "-326722.56"};
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ToDateTime(texts[i++ & 3]));
}
BENCHMARK(BM_ToDateTimeText);

}  // namespace

}  // namespace stardate

BENCHMARK_MAIN();

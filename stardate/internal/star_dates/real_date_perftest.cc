// Times the conversion core of kalup: a year part to month, day, hour and minute.
#include <benchmark/benchmark.h>

#include <vector>

#include "stardate/internal/star_dates/real_date.h"
#include "testing/counted_allocations.h"

namespace stardate {

namespace {

void BM_ToRealDate(benchmark::State& state) {
  struct YearPartOf {
    Year year;
    double part;
  };
  std::vector<YearPartOf> parts;
  for (int i = 0; i < 4096; ++i) {
    parts.push_back({static_cast<Year>(1583 + (i * 104729) % 8417), (i * 7919 % 100000) / 100.0});
  }
  size_t i = 0;
  const size_t before = AllocationsSoFar();
  for (auto _ : state) {
    const YearPartOf& p = parts[i++ & 4095];
    benchmark::DoNotOptimize(ToRealDate(p.year, p.part));
  }
  ReportAllocations(state, before, 0);
}
BENCHMARK(BM_ToRealDate);

}  // namespace

}  // namespace stardate

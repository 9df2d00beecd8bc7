// The conversion core of temvo: a date and hour to the year part.
#include <benchmark/benchmark.h>

#include <vector>

#include "stardate/star_date.h"

namespace stardate {

namespace {

void BM_YearPart(benchmark::State& state) {
  // A spread of dates over the years temvo accepts, so that neither the leap
  // test nor the month table is always the same.
  std::vector<DateRecord> dates;
  for (int i = 0; i < 4096; ++i) {
    dates.push_back({static_cast<DayOfMonth>(1 + i % 28), static_cast<MonthOfYear>(i % 12),
                     static_cast<Year>(1583 + (i * 7919) % 8417)});
  }
  size_t i = 0;
  for (auto _ : state) {
    const DateRecord& date = dates[i++ & 4095];
    benchmark::DoNotOptimize(YearPart(date, static_cast<HourOfDay>(i % 24)));
  }
}
BENCHMARK(BM_YearPart);

}  // namespace

}  // namespace stardate

BENCHMARK_MAIN();

// Times the conversion core of temvo: a date and hour to the year part.
#include <benchmark/benchmark.h>

#include <vector>

#include "stardate/internal/star_dates/year_part.h"
#include "testing/counted_allocations.h"

namespace stardate {

namespace {

void BM_YearPart(benchmark::State& state) {
  // A spread of dates and hours over the years temvo accepts, so that
  // neither the leap test nor the month table is always the same.
  struct DateAndHour {
    DateRecord date;
    HourOfDay hour;
  };
  std::vector<DateAndHour> dates;
  for (int i = 0; i < 4096; ++i) {
    dates.push_back({{static_cast<DayOfMonth>(1 + i % 28), static_cast<MonthOfYear>(i % 12),
                      static_cast<Year>(1583 + (i * 7919) % 8417)},
                     static_cast<HourOfDay>(i * 7 % 24)});
  }
  size_t i = 0;
  const size_t before = AllocationsSoFar();
  for (auto _ : state) {
    const DateAndHour& d = dates[i++ & 4095];
    benchmark::DoNotOptimize(YearPart(d.date, d.hour));
  }
  ReportAllocations(state, before, 0);
}
BENCHMARK(BM_YearPart);

}  // namespace

}  // namespace stardate

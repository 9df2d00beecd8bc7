// Times the readers of what people type, each beside a neighbour that reads the
// same text in the same run: the C library's strptime(3) for a date and
// time, kalup's own reading for a star date. None of the readers may
// allocate.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string_view>

#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/stardate.h"
#include "testing/counted_allocations.h"

namespace stardate {

namespace {

template <typename Read>
void Reading(benchmark::State& state, std::string_view text, Read read) {
  const size_t before = AllocationsSoFar();
  for (auto _ : state) {
    std::string_view given = text;
    benchmark::DoNotOptimize(given);
    benchmark::DoNotOptimize(read(given));
  }
  ReportAllocations(state, before, 0);
}

void BM_ParseDateTime(benchmark::State& state) {
  Reading(state, "July 14, 1985 9:30 pm", [](std::string_view t) { return ParseDateTime(t); });
}
BENCHMARK(BM_ParseDateTime);

void BM_ParseDateTimeNumeric(benchmark::State& state) {
  Reading(state, "1985-07-14T21:30:15.250", [](std::string_view t) { return ParseDateTime(t); });
}
BENCHMARK(BM_ParseDateTimeNumeric);

#if defined(__GLIBC__)
// The neighbour: strptime reads the same text to struct tm fields and
// checks nothing against the calendar.
void BM_StrptimeNeighbour(benchmark::State& state) {
  Reading(state, "July 14, 1985 9:30 pm", [](std::string_view t) {
    std::tm fields{};
    return strptime(t.data(), "%B %d, %Y %I:%M %p", &fields);
  });
}
BENCHMARK(BM_StrptimeNeighbour);
#endif

void BM_ParseTime(benchmark::State& state) {
  Reading(state, "9:30 pm", [](std::string_view t) { return ParseTime(t); });
}
BENCHMARK(BM_ParseTime);

void BM_ParseStarDate(benchmark::State& state) {
  Reading(state, "41153.7", [](std::string_view t) { return ParseStarDate(t); });
}
BENCHMARK(BM_ParseStarDate);

void BM_ParseStarDatePasted(benchmark::State& state) {
  Reading(state,
          "Stardate \xE2\x88\x92"
          "297 983.33.",
          [](std::string_view t) { return ParseStarDate(t); });
}
BENCHMARK(BM_ParseStarDatePasted);

// The neighbour is kalup's own reading of the same number.
void BM_KalupReadingNeighbour(benchmark::State& state) {
  Reading(state, "41153.7", [](std::string_view t) { return ReadStarDate(t); });
}
BENCHMARK(BM_KalupReadingNeighbour);

}  // namespace

}  // namespace stardate

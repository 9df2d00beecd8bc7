// Times reading numbers as both programs do, from the short texts people type to
// the longest a command line holds; none of it allocates.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "stardate/internal/numbers/number_reading.h"
#include "testing/counted_allocations.h"

namespace stardate {

namespace {

template <typename Reader>
void Measure(benchmark::State& state, const std::vector<std::string>& texts, Reader read) {
  size_t i = 0;
  const size_t before = AllocationsSoFar();
  for (auto _ : state) {
    benchmark::DoNotOptimize(read(texts[i]));
    i = i + 1 == texts.size() ? 0 : i + 1;
  }
  ReportAllocations(state, before, 0);
}

void Read(benchmark::State& state, const std::vector<std::string>& texts) {
  Measure(state, texts, [](const std::string& text) { return ReadRealNumber(text); });
}

void ReadWhole(benchmark::State& state, const std::vector<std::string>& texts) {
  Measure(state, texts, [](const std::string& text) { return ReadWholeNumber(text); });
}

void BM_ReadRealNumber(benchmark::State& state) {
  Read(state, {"41153.7", "-326722.5625", "0.57", "4.11537e4", "  +12.5E-3", "1e$A",
               "123456789.0123456789", "."});
}
BENCHMARK(BM_ReadRealNumber);

// 1,000 and 100,000 digits, with a decimal and a "$" exponent.
void BM_ReadRealNumberLong(benchmark::State& state) {
  const std::string digits(static_cast<size_t>(state.range(0)), '3');
  Read(state, {"9007199254740993." + digits, "0." + digits + "e$3F", digits + "e-63"});
}
BENCHMARK(BM_ReadRealNumberLong)->Arg(1000)->Arg(100000);

void BM_ReadWholeNumber(benchmark::State& state) {
  ReadWhole(state, {"4", "11", "1996", "  -32768", "$C"});
}
BENCHMARK(BM_ReadWholeNumber);

}  // namespace

}  // namespace stardate

// The benchmark programs count their heap allocations. Each links
// testing/benchmark_main.cc, which replaces the global operator new with one
// that counts, gives every benchmark the counter "allocs/call", and makes
// the program fail when one allocated more than it may: unlike a time, a
// count of allocations is the same on every run and every machine.
//
//   void BM_Call(benchmark::State& state) {
//     const size_t before = AllocationsSoFar();
//     for (auto _ : state) benchmark::DoNotOptimize(Call());
//     ReportAllocations(state, before, 0);  // Call() must not allocate
//   }
#ifndef TESTING_COUNTED_ALLOCATIONS_H_
#define TESTING_COUNTED_ALLOCATIONS_H_

#include <benchmark/benchmark.h>

#include <cstddef>

namespace stardate {

// AllocationsSoFar counts the heap allocations this program has made so far.
size_t AllocationsSoFar();

// Sets the counter "allocs/call" of `state` from the allocations made since
// `before`, per iteration, and marks the benchmark failed (SkipWithError,
// then a failing exit status) when they are more than `allowedPerCall` a
// call.
void ReportAllocations(benchmark::State& state, size_t before, size_t allowedPerCall);

}  // namespace stardate

#endif  // TESTING_COUNTED_ALLOCATIONS_H_

// Holds the main of every benchmark program, and the global operator new that
// counts its allocations (testing/counted_allocations.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "testing/counted_allocations.h"

namespace {

// One thread runs the benchmarks, so a plain count is enough.
size_t allocations = 0;
// Set by ReportAllocations and never cleared, so one benchmark over its allowance makes main
// return 1 whatever runs after it.
bool allocatedTooOften = false;

void* CountedAllocation(size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for exhausted memory here; operator new must give
  // a non-null pointer even for size 0.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) { return CountedAllocation(size); }
void* operator new[](size_t size) { return CountedAllocation(size); }
// Memory comes from std::malloc above, so each form of delete must hand it to std::free; frees
// leave the count alone.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace stardate {

size_t AllocationsSoFar() { return allocations; }

void ReportAllocations(benchmark::State& state, size_t before, size_t allowedPerCall) {
  // Taken first, since the counter's entry and the message below may allocate themselves.
  const size_t made = allocations - before;
  const auto calls = static_cast<size_t>(state.iterations());
  state.counters["allocs/call"] =
      benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
  // Compares totals, not the average: with 0 allowed, a single allocation in 1000 calls fails.
  if (made > allowedPerCall * calls) {
    allocatedTooOften = true;
    const std::string message = std::to_string(made) + " allocations in " + std::to_string(calls) +
                                " calls, where each may make " + std::to_string(allowedPerCall);
    state.SkipWithError(message.c_str());
  }
}

}  // namespace stardate

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const size_t run = benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Without this, a filter that matches no benchmark would count as success.
  if (run == 0) {
    (void)std::fputs("FAILED: no benchmark ran\n", stderr);
    return 1;
  }
  if (allocatedTooOften) {
    (void)std::fputs("FAILED: a call allocated more often than it may (ERROR OCCURRED above)\n",
                     stderr);
    return 1;
  }
  return 0;
}

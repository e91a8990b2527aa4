// Money arithmetic and comparisons per second, and the heap allocations they make (expected: none; only
// the text forms allocate).
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "foundation/Scripts/Common/BigNumber.h"

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

// The replacements stay out of line: inlined into a caller, the optimiser sees malloc() and free() meet
// operator new and delete and warns of a mismatch that this pair does not have.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using foundation::BigNumber;

// Reports the allocations made inside the timed loop, per iteration.
void ReportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                       benchmark::Counter::kAvgIterations);
}

void BM_AddAndCompare(benchmark::State& state) {
    BigNumber money(1.5, 3);
    const BigNumber income(2.25, 1);
    const BigNumber price(7, 3);
    const long long before = g_allocations.load();
    for (auto _ : state) {
        money = money + income;
        benchmark::DoNotOptimize(money < price);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_AddAndCompare);

void BM_MultiplyDivide(benchmark::State& state) {
    BigNumber value(3, 2);
    const long long before = g_allocations.load();
    for (auto _ : state) {
        value = (value * 1.5) / 1.5f;
        benchmark::DoNotOptimize(value);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_MultiplyDivide);

void BM_ToString(benchmark::State& state) {
    const BigNumber value(1.5, 4);
    const long long before = g_allocations.load();
    for (auto _ : state) benchmark::DoNotOptimize(value.ToString());
    ReportAllocations(state, before);
}
BENCHMARK(BM_ToString);

}  // namespace

BENCHMARK_MAIN();

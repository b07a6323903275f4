// Big-number arithmetic and text over the values a player meets: from single digits to 10^300 and
// beyond. Each benchmark reports heap allocations per operation.
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"

namespace
{
// Running total of allocations; it is never reset, so a reader takes the difference of two
// readings.
std::atomic<int64_t> gAllocations{0};
} // namespace

// Counting replacements of the global allocation functions, over malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    // The library's default array and nothrow forms call this function, so they are counted too,
    // while direct malloc calls are not. Relaxed order is enough because the counter guards no
    // other data.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

// The compiler may choose this sized form when it knows the size, so it has to release with free
// just as the plain one does.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace
{
using ExpansionMap::BigInteger;

// Must stay a power of two: RunBinary wraps its index with kOperands - 1 as a bit mask.
constexpr size_t kOperands = 4096;

// Digit counts spread over 1..340, so small values (taps, early costs) and huge ones (late game) mix.
std::vector<BigInteger> MakeOperands(uint64_t seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> digits(1, 340);
    std::uniform_int_distribution<int> digit(0, 9);
    std::vector<BigInteger> values;
    values.reserve(kOperands);
    for (size_t i = 0; i < kOperands; ++i)
    {
        const int n = digits(rng);
        // The first digit is never zero, so the number has exactly n digits and no operand is
        // zero. A drawn 0 to 8 gives '1' to '9', and a drawn 9 wraps to '1' as well.
        std::string text(1, static_cast<char>('1' + digit(rng) % 9));
        for (int k = 1; k < n; ++k)
            text.push_back(static_cast<char>('0' + digit(rng)));
        values.push_back(BigInteger::NumberToBigInteger(text));
    }
    return values;
}

// Pairs with the larger first, as costs are subtracted from and divided into a larger balance.
std::vector<std::pair<BigInteger, BigInteger>> MakeOrderedPairs()
{
    const std::vector<BigInteger> a = MakeOperands(1);
    const std::vector<BigInteger> b = MakeOperands(2);
    std::vector<std::pair<BigInteger, BigInteger>> pairs;
    // With the larger value first, a - b is never negative and a / b is at least 1.
    for (size_t i = 0; i < kOperands; ++i)
        pairs.emplace_back(a[i] >= b[i] ? std::make_pair(a[i], b[i]) : std::make_pair(b[i], a[i]));
    return pairs;
}

const std::vector<std::pair<BigInteger, BigInteger>>& Pairs()
{
    // Built once, on the first call, and shared by all benchmarks, so they all work on the same
    // operands.
    static const std::vector<std::pair<BigInteger, BigInteger>> pairs = MakeOrderedPairs();
    return pairs;
}

template <class Op> void RunBinary(benchmark::State& state, Op op)
{
    // Fetch the pairs before reading the counter; otherwise the first benchmark to run would be
    // charged for the allocations of building them.
    const auto& pairs = Pairs();
    size_t i = 0;
    const int64_t before = gAllocations.load();
    for (auto _ : state)
    {
        const auto& [a, b] = pairs[i];
        benchmark::DoNotOptimize(op(a, b));
        // Steps through the pairs in a circle: after index 4095, 4096 & 4095 gives 0. This avoids
        // a division inside the timed loop.
        i = (i + 1) & (kOperands - 1);
    }
    // kAvgIterations divides the difference by the iteration count. For instance, 2000 allocations
    // over 1000 iterations show as 2.
    state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                     benchmark::Counter::kAvgIterations);
}

void BM_Add(benchmark::State& state)
{
    RunBinary(state, [](const BigInteger& a, const BigInteger& b) { return a + b; });
}
void BM_Subtract(benchmark::State& state)
{
    RunBinary(state, [](const BigInteger& a, const BigInteger& b) { return a - b; });
}
void BM_Multiply(benchmark::State& state)
{
    RunBinary(state, [](const BigInteger& a, const BigInteger& b) { return a * b; });
}
void BM_Divide(benchmark::State& state)
{
    RunBinary(state, [](const BigInteger& a, const BigInteger& b) { return a / b; });
}
void BM_DivideCeil(benchmark::State& state)
{
    RunBinary(state, [](const BigInteger& a, const BigInteger& b) { return BigInteger::DivideCeil(a, b); });
}
void BM_CompareLess(benchmark::State& state)
{
    // Since a >= b in each pair, this is true except where the two are equal.
    RunBinary(state, [](const BigInteger& a, const BigInteger& b) { return b < a; });
}
// The right-hand number is put together from b's stored value and a's length, and that
// construction is part of the measured time.
void BM_CompareSameLength(benchmark::State& state)
{
    // Equal lengths force the 15-digit decimal comparison.
    RunBinary(state,
              [](const BigInteger& a, const BigInteger& b) { return a > BigInteger(b.m_Value, a.m_Length); });
}
void BM_MultiplyFloat(benchmark::State& state)
{
    // The factor is a float here, while BM_MultiplyCeil passes a double. The second operand is
    // unused in both.
    RunBinary(state, [](const BigInteger& a, const BigInteger&) { return a * 1.07f; });
}
void BM_MultiplyCeil(benchmark::State& state)
{
    RunBinary(state,
              [](const BigInteger& a, const BigInteger&) { return BigInteger::MultiplyCeil(a, 1.07); });
}
void BM_FromDouble(benchmark::State& state)
{
    // The input is a's m_Value scaled by a constant, so a's length plays no part in it.
    RunBinary(state, [](const BigInteger& a, const BigInteger&) { return BigInteger(a.m_Value * 1234.5); });
}
void BM_ToString(benchmark::State& state)
{
    // The returned string is built and destroyed inside the loop, so its own heap use counts
    // toward allocs/op.
    RunBinary(state, [](const BigInteger& a, const BigInteger&) { return a.ToString(); });
}
void BM_AlphabetText(benchmark::State& state)
{
    RunBinary(state, [](const BigInteger& a, const BigInteger&)
              { return ExpansionMap::NumberUtil::StringTrans(a, 3); });
}
void BM_Pow(benchmark::State& state)
{
    // Both operands are ignored and each iteration computes the same power. 10700^250 is about
    // 10^1007, far above the 340-digit operands.
    RunBinary(state,
              [](const BigInteger&, const BigInteger&) { return BigInteger::Pow(BigInteger(10700), 250); });
}

// No unit is set for these, so times print in the library's default of nanoseconds.
BENCHMARK(BM_Add);
BENCHMARK(BM_Subtract);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_Divide);
BENCHMARK(BM_DivideCeil);
BENCHMARK(BM_CompareLess);
BENCHMARK(BM_CompareSameLength);
BENCHMARK(BM_MultiplyFloat);
BENCHMARK(BM_MultiplyCeil);
BENCHMARK(BM_FromDouble);
BENCHMARK(BM_ToString);
BENCHMARK(BM_AlphabetText);
BENCHMARK(BM_Pow);
} // namespace

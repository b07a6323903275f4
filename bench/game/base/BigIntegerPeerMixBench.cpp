// The operand mix of the big-number peer benchmark (break_infinity.js on Node): 1024 pairs from one linear
// congruential generator, two warm-up passes, then timed passes over all pairs with every result kept
// whole (both fields of a number, the whole text), so none of its work can be dropped. Each iteration is
// one pass; the ns/op counter is the time per operation.
#include <cmath>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"

namespace
{
using ExpansionMap::BigInteger;

constexpr int kPairs = 1024;
constexpr int kPasses = 400;
constexpr int kTextPasses = 40;

struct Pair
{
    BigInteger x;
    BigInteger y;
};

// m * 10^(L - 1) in the stored form: the value itself up to 10 digits, else its ten leading digits.
BigInteger FromMantissaExponent(double m, int length)
{
    if (length <= 10)
        return BigInteger(m * std::pow(10.0, length - 1), length);
    return BigInteger(m * 1e9, length);
}

// s = (s * 1103515245 + 12345) mod 2^31 in double arithmetic, r = s / 2^31; per number a digit count
// L = 1 + floor(300 r), then leading digits m = 1 + 9 r; x then y of each pair.
std::vector<Pair> MakePairs()
{
    double s = 4137;
    const auto next = [&s]
    {
        const double product = s * 1103515245.0;
        const double sum = product + 12345.0;
        s = std::fmod(sum, 2147483648.0);
        return s / 2147483648.0;
    };
    const auto draw = [&next]
    {
        const int length = 1 + static_cast<int>(std::floor(next() * 300));
        const double m = 1 + next() * 9;
        return FromMantissaExponent(m, length);
    };
    std::vector<Pair> pairs;
    pairs.reserve(kPairs);
    for (int i = 0; i < kPairs; ++i)
    {
        BigInteger x = draw();
        BigInteger y = draw();
        pairs.push_back({x, y});
    }
    return pairs;
}

const std::vector<Pair>& Pairs()
{
    static const std::vector<Pair> pairs = MakePairs();
    return pairs;
}

template <class Op> void RunPasses(benchmark::State& state, Op op)
{
    const std::vector<Pair>& pairs = Pairs();
    for (int warm = 0; warm < 2; ++warm)
        for (const Pair& p : pairs)
        {
            auto result = op(p.x, p.y);
            benchmark::DoNotOptimize(result);
        }
    for (auto _ : state)
    {
        for (const Pair& p : pairs)
        {
            auto result = op(p.x, p.y);
            benchmark::DoNotOptimize(result);
        }
    }
    state.counters["ns/op"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPairs,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PeerMix_Add(benchmark::State& state)
{
    RunPasses(state, [](const BigInteger& x, const BigInteger& y) { return x + y; });
}
void BM_PeerMix_Sub(benchmark::State& state)
{
    RunPasses(state, [](const BigInteger& x, const BigInteger& y) { return x - y; });
}
void BM_PeerMix_Mul(benchmark::State& state)
{
    RunPasses(state, [](const BigInteger& x, const BigInteger& y) { return x * y; });
}
void BM_PeerMix_Div(benchmark::State& state)
{
    RunPasses(state, [](const BigInteger& x, const BigInteger& y) { return x / y; });
}
void BM_PeerMix_Cmp(benchmark::State& state)
{
    // A three-way result, as the peer's cmp gives.
    RunPasses(state, [](const BigInteger& x, const BigInteger& y)
              { return static_cast<int>(x > y) - static_cast<int>(x < y); });
}
void BM_PeerMix_Text(benchmark::State& state)
{
    RunPasses(state, [](const BigInteger& x, const BigInteger&)
              { return ExpansionMap::NumberUtil::StringTrans(x, 3); });
}

BENCHMARK(BM_PeerMix_Add)->Iterations(kPasses);
BENCHMARK(BM_PeerMix_Sub)->Iterations(kPasses);
BENCHMARK(BM_PeerMix_Mul)->Iterations(kPasses);
BENCHMARK(BM_PeerMix_Div)->Iterations(kPasses);
BENCHMARK(BM_PeerMix_Cmp)->Iterations(kPasses);
BENCHMARK(BM_PeerMix_Text)->Iterations(kTextPasses);
} // namespace

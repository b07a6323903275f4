// The vitality-balance lookup over the shipped coral table: through its index and by walking
// every row, for levels spread over the table's range and every tier.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/tables/AllTableRows.h"

namespace
{
using ExpansionMap::CTableManager;
using ExpansionMap::RefVitalityBalance;
using Type = ExpansionMap::BalanceTableUtil::OBJECT_TYPE;

struct Query
{
    int tier;
    int level;
};

// Built on the first call and kept for the whole process, so both benchmarks share one loaded
// table set. It is never deleted, which keeps the returned reference valid until exit.
CTableManager& Tables()
{
    static CTableManager* tables = []
    {
        auto* tm = new CTableManager();
        tm->MakeCurrent();
        tm->LoadCommon();
        tm->Initialize(ExpansionMap::MAP_CODE::main);
        return tm;
    }();
    return *tables;
}

// Takes the highest tier and level from the coral rows, then samples every seventh level of each
// tier. With a top level of 20 the levels are 1, 8 and 15; with 21 they also include 22, one past
// the table.
std::vector<Query> Queries()
{
    int tiers = 0, top = 0;
    for (const RefVitalityBalance& row : Tables().vitalityBalanceByObject.at(Type::coral))
    {
        tiers = std::max(tiers, row.tier);
        top = std::max(top, row.level);
    }
    std::vector<Query> out;
    for (int tier = 1; tier <= tiers; ++tier)
        for (int level = 1; level <= top + 1; level += 7)
            out.push_back({tier, level});
    return out;
}

template <const RefVitalityBalance* (*Find)(Type, int, int)> void FindCoralRows(benchmark::State& state)
{
    // Built ahead of the loop, so table loading and query building stay out of the time.
    const std::vector<Query> queries = Queries();
    for (auto _ : state)
    {
        for (const Query& q : queries)
            benchmark::DoNotOptimize(Find(Type::coral, q.tier, q.level));
    }
    // One item is one lookup.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * queries.size()));
}
BENCHMARK(FindCoralRows<&RefVitalityBalance::Find>)->Name("VitalityBalanceFind/index");
BENCHMARK(FindCoralRows<&RefVitalityBalance::FindByScan>)->Name("VitalityBalanceFind/scan");

} // namespace

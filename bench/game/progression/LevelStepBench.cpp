// One coral level step at the levels a player reaches (10, 1,000 and 100,000), plain and on a bonus
// level, and a x100 purchase (the step, which sums the price) and the x100 price at the same levels. Targets:
// a step under 1 us, a x100 purchase under 50 us.
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/resources/Resources.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/tables/AllTableRows.h"

namespace
{
using namespace ExpansionMap;

constexpr int kCoralIdx = 101;
constexpr int kMaxLevel = 200'000;

// The shipped tables of map main with a level cap a late player reaches, and a coral balance whose
// bonus share stays constant, so that the value of a coral stays positive up to that cap.
CTableManager& Tables()
{
    static std::unique_ptr<CTableManager> tables = []
    {
        spdlog::set_level(spdlog::level::warn);
        std::map<std::string, std::string> overrides;
        nlohmann::json formula =
            nlohmann::json::parse(*lumar::Resources::LoadText("Table/main/main_formula"));
        for (auto& row : formula)
            if (row["key"] == "coral_maxLevel")
                row["value"] = kMaxLevel;
        overrides["Table/main/main_formula"] = formula.dump();
        nlohmann::json balance = nlohmann::json::array();
        for (int tier = 1; tier <= 5; ++tier)
            for (int level : {1, 50, 100, 1000, 10000})
                balance.push_back({{"tier", tier},
                                   {"level", level},
                                   {"increase_rate", 1.02},
                                   {"bonus_term", 10},
                                   {"log_base", 10.0},
                                   {"frequency", 0.0},
                                   {"min_c", 0.05},
                                   {"upgrade_ratio", 1.07}});
        overrides["Table/main/main_coral_vitality_balance"] = balance.dump();
        auto tm = std::make_unique<CTableManager>();
        auto shipped = CTableManager::DefaultTextLoader();
        tm->SetTextLoader(
            [overrides, shipped](const std::string& path) -> std::optional<std::string>
            {
                auto it = overrides.find(path);
                if (it != overrides.end())
                    return it->second;
                return shipped(path);
            });
        tm->MakeCurrent();
        tm->LoadCommon();
        tm->Initialize(MAP_CODE::main);
        GameFormula::Initialize();
        return tm;
    }();
    return *tables;
}

// The coral levelled from 1 to `level` by the game's own step (cached per level).
const Coral& CoralAt(int level)
{
    static std::map<int, Coral> made;
    auto it = made.find(level);
    if (it == made.end())
    {
        Tables();
        Coral coral(kCoralIdx, 1, 0);
        CCoralBalanceManager::MakeCoralUpgrade(coral, level);
        it = made.emplace(level, coral).first;
    }
    return it->second;
}

void BM_CoralLevelStep(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const Coral& start = CoralAt(level);
    const RefCoral& row = *RefCoral::Find(kCoralIdx);
    for (auto _ : state)
    {
        LevelStep<Coral> step = CCoralBalanceManager::Step(start, row, level, 1);
        benchmark::DoNotOptimize(step);
    }
    state.SetLabel(start.growth->nextBonusLevel == level + 1 ? "bonus level" : "plain level");
}
// From 10, 1,000 and 100,000 to the next level; from 9, 999 and 99,999 onto a bonus level.
BENCHMARK(BM_CoralLevelStep)->Arg(10)->Arg(1'000)->Arg(100'000)->Arg(9)->Arg(999)->Arg(99'999);

void BM_CoralBuyHundredLevels(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const Coral& start = CoralAt(level);
    const RefCoral& row = *RefCoral::Find(kCoralIdx);
    for (auto _ : state)
    {
        // What the level-up handler computes: the step on a copy, which also sums the price.
        LevelStep<Coral> step = CCoralBalanceManager::Step(start, row, level, 100);
        benchmark::DoNotOptimize(step);
    }
}

// The price the upgrade cell shows for x100 (the same chain of costs without the values).
void BM_CoralPriceOfHundredLevels(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const Coral& start = CoralAt(level);
    const RefCoral& row = *RefCoral::Find(kCoralIdx);
    for (auto _ : state)
    {
        BigInteger price = CCoralBalanceManager::GetUpgradeCost(start, row, 100);
        benchmark::DoNotOptimize(price);
    }
}
BENCHMARK(BM_CoralPriceOfHundredLevels)->Arg(10)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoralBuyHundredLevels)->Arg(10)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace

/*
 * Runs the formulas over fixed ranges and puts out the numbers without comparing them with
 * expected ones, so true means only that the output was produced.
 */
#include "game/economy/GameFormulaChecks.h"

#include <fstream>

#include "engine/core/Log.h"
#include "game/economy/GameFormula.h"
#include "game/tables/RefBuilding.h"

namespace ExpansionMap
{

bool GameFormulaChecks::TestCandyCalculation(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
    {
        lumar::Log::Error("candy check: cannot write {}", path.string());
        return false;
    }
    for (int fishCount = 0; fishCount <= 200; ++fishCount)
        out << fishCount << '\t' << GameFormula::GetFishCandy(fishCount).ToString() << '\n';
    // Buffered text may fail to reach the disk only when it is flushed; closing first lets the
    // test below see that failure too.
    out.close();
    if (!out)
    {
        lumar::Log::Error("candy check: writing {} failed", path.string());
        return false;
    }
    return true;
}

bool GameFormulaChecks::TestUpgradeCost()
{
    const RefBuilding* building = RefBuilding::First();
    if (building == nullptr)
    {
        lumar::Log::Warning("building cost check: the building table is empty");
        return false;
    }
    BigInteger cost = BigInteger::DoubleToBigInteger(building->cost);
    // The levels must rise one by one, because each cost is the input of the next.
    for (int level = 2; level <= 10; ++level)
    {
        cost = GameFormula::CalculateBuildingUpgradeCost(cost, *building, level);
        lumar::Log::Info("[biginteger] {}\t{}", level, cost.ToString());
    }
    return true;
}

} // namespace ExpansionMap

#pragma once

#include <filesystem>

namespace ExpansionMap
{

// Developer checks of the formulas over the current tables (GameFormula::Initialize must have run).
class GameFormulaChecks
{
public:
    GameFormulaChecks() = delete;

    // Writes the candy of fish counts 0 to 200 to `path` as lines "count\tcandy" (the file is
    // replaced; nothing else is written). False, logged, when the file cannot be written.
    static bool TestCandyCalculation(const std::filesystem::path& path);
    // Logs "[biginteger] level\tcost" for levels 2 to 10 of the first building row, each level's cost
    // one step from the previous one, starting at the row's cost. False, logged, without a row.
    static bool TestUpgradeCost();
};

} // namespace ExpansionMap

#pragma once

namespace ExpansionMap
{

class Stone;

// The stone's level step, shared by live play, the start-up rebuild and the balance calculator. It reads
// only the stone record it is given and the read-only tables and formulas, so it may run on any thread.
class CStoneBalanceManager
{
public:
    // Raises the stone to wantLevel and recomputes its vitality and cost level by level.
    static void MakeStoneUpgrade(Stone& tempStone, int wantLevel);
    // Applies addedLevel level steps after prev_level; nothing for addedLevel not above 0.
    static void CalculateByLevelup(Stone& stone, int prev_level, int addedLevel);
};

// The coral counterpart holds nothing; the coral step lives with the coral manager.
class CCoralBalanceManager
{
};

} // namespace ExpansionMap

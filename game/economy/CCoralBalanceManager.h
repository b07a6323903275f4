#pragma once

#include <optional>
#include <string>

#include "game/economy/Coral.h"
#include "game/economy/LevelStep.h"

namespace ExpansionMap
{

class RefCoral;

// The coral's level step, shared by live play, the start-up rebuild and the balance calculator. It reads
// only the coral record it is given and the read-only tables and formulas, so it may run on any thread
// on records of its own. Each level raises the cost, then either takes the bonus step of that level
// (counted in the record's bonusCount) or multiplies the vitality by the level's rate.
class CCoralBalanceManager
{
public:
    // The coral after addedLevel levels from prev_level (at most up to the level cap), computed on a
    // copy; the given record is not touched. Fails on a bonus step over a vitality of 0 or less.
    static LevelStep<Coral> Step(const Coral& coral, const RefCoral& refCoral, int prev_level,
                                 int addedLevel);

    // Raises the coral to wantLevel from its own level with its own table row. Commits the new state
    // only when the whole step succeeds; a failure (or a coral without a table row) logs its line,
    // leaves the record as it was and returns nullopt.
    static std::optional<BonusCellParam> MakeCoralUpgrade(Coral& coral, int wantLevel);
    // Applies addedLevel level steps after prev_level, committed only on success.
    static std::optional<BonusCellParam> CalculateByLevelup(Coral& coral, const RefCoral& refCoral,
                                                            int prev_level, int addedLevel);
    // One bonus step at `level` on a working record whose cost of that level is stored: the vitality
    // becomes the cost x the balanced ratio (rounded up) and bonusCount grows by 1; returns how many
    // times the vitality grew. nullopt with `error` set when the vitality is 0 or less or the level has
    // no balance row; the record is then unchanged.
    static std::optional<BigInteger> TakeBonus(Coral& coral, const RefCoral& refCoral, int level,
                                               std::string& error);

    // The total price of the next howManyLevelsToBuy levels, each derived from the previous level's
    // price; 0 for a count of 0 or less.
    static BigInteger GetUpgradeCost(const Coral& coral, const RefCoral& refCoral, int howManyLevelsToBuy);
};

} // namespace ExpansionMap

#pragma once

#include <optional>
#include <string>

#include "game/economy/LevelStep.h"
#include "game/economy/Stone.h"

namespace ExpansionMap
{

// The stone's level step, shared by live play, the start-up rebuild and the balance calculator. It reads
// only the stone record it is given and the read-only tables and formulas, so it may run on any thread
// on records of its own. Each level raises the cost, then either takes the bonus step of that level or
// multiplies the vitality by the level's rate.
class CStoneBalanceManager
{
public:
    // The text of the failure of a bonus step on a stone without vitality.
    static constexpr const char* kPrevVitalityError = "Prev vitality <= 0";

    // The stone after addedLevel levels from prev_level (at most up to the level cap), computed on a
    // copy; the given record is not touched. Fails on a bonus step over a vitality of 0 or less.
    static LevelStep<Stone> Step(const Stone& stone, int prev_level, int addedLevel);

    // Raises the stone to wantLevel (from its own level). Commits the new state only when the whole
    // step succeeds; a failure logs its line, leaves the record as it was and returns nullopt.
    static std::optional<BonusCellParam> MakeStoneUpgrade(Stone& tempStone, int wantLevel);
    // Applies addedLevel level steps after prev_level, committed only on success; nothing happens for
    // addedLevel not above 0 (an empty summary with the current vitality).
    static std::optional<BonusCellParam> CalculateByLevelup(Stone& stone, int prev_level, int addedLevel);
    // One bonus step at `level` on a working record whose cost of that level is stored: the vitality
    // becomes the cost x the balanced ratio (rounded up); returns how many times it grew (at least 1).
    // nullopt with `error` set when the vitality is 0 or less or the level has no balance row; the
    // record is then unchanged.
    static std::optional<BigInteger> TakeBonus(Stone& stone, int level, std::string& error);

    // The total price of the next howManyLevelsToBuy levels, each derived from the previous level's
    // price; 0 for a count of 0 or less.
    static BigInteger GetUpgradeCost(const Stone& stone, int howManyLevelsToBuy);
};

} // namespace ExpansionMap

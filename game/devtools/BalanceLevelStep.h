#pragma once

#include <optional>

#include "game/base/BigInteger.h"

namespace ExpansionMap
{

class Coral;
class RefCoral;
class Stone;

// The one-level step the balance calculator drives, the same step live play and the start-up rebuild take:
// raises the record from its level L to L + 1, stores the price of L + 1, and either grows the vitality by
// the balance row's rate or, when L + 1 is the next bonus level, takes the bonus step and moves the bonus
// marks on. Reads only the record and the read-only tables and formulas, so workers may run it at once on
// records of their own.
//
// Result: the bonus gained in the step (the bonus ratio x 100; zero without a bonus step), or nullopt when
// the step cannot be taken (no balance row, no growth, a bonus step on a vitality of zero); the record is
// then unchanged.
class BalanceLevelStep
{
public:
    static std::optional<BigInteger> LevelUpCoral(Coral& coral, const RefCoral& refCoral);
    static std::optional<BigInteger> LevelUpStone(Stone& stone);
};

} // namespace ExpansionMap

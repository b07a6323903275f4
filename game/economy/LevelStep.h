#pragma once

#include <string>

#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// What a level-up of a stone or coral did, for the upgrade cell: the vitality before and after the
// levels were added, and the bonus percentage (100 x the sum of the ratios of the bonus steps passed).
struct BonusCellParam
{
    BigInteger oldLPT;
    BigInteger currentLPT;
    BigInteger bonus;
};

// The outcome of one level step over a copy of a record: on success the record as it stands after the
// step, with its summary; on failure the log line that tells why, and the record is not to be used.
template <class Record> struct LevelStep
{
    Record record;
    BonusCellParam param;
    BigInteger price; // the sum of the costs of the levels added: what buying them costs
    bool failed = false;
    std::string error;

    bool ok() const { return !failed; }
};

} // namespace ExpansionMap

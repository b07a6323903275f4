/*
 * Passes balance lookups straight to RefVitalityBalance::Find, whose header callers of this class
 * need not include.
 */
#include "game/tables/BalanceTableUtil.h"

#include "game/tables/RefVitalityBalance.h"

namespace ExpansionMap
{

const RefVitalityBalance* BalanceTableUtil::Find(OBJECT_TYPE type, int tier, int level)
{
    return RefVitalityBalance::Find(type, tier, level);
}

} // namespace ExpansionMap

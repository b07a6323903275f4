#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/tables/CTableManager.h"
#include "game/tables/RefVitalityBalance.h"

namespace ExpansionMap
{

// The answers of RefVitalityBalance::Find as a step function of the level, per object type and
// per tier, built over the cleaned rows.
struct CTableManager::VitalityBalanceIndex
{
    // The rows of one type (or of one tier of it).
    struct Steps
    {
        const RefVitalityBalance* first = nullptr;   // first row in table order
        std::vector<int32_t> levels;                 // the rows' distinct levels, ascending
        std::vector<const RefVitalityBalance*> last; // per level: the last row in table order at or below it

        const RefVitalityBalance* At(int level) const;
    };
    struct OfType
    {
        // The list the index was built over; a list changed since is looked up by scanning.
        const RefVitalityBalance* data = nullptr;
        size_t size = 0;
        Steps all;
        std::map<int32_t, Steps> byTier;
    };
    std::map<BalanceTableUtil::OBJECT_TYPE, OfType> types;
};

} // namespace ExpansionMap

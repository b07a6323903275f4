#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/EconomyEnums.h"

namespace ExpansionMap
{

// One condition for buying a coral (table "coral_unlock_condition", per map).
class RefCoralUnlockCondition
{
public:
    int32_t unlock_coral_id = 0;
    CORAL_UNLOCK_CONDITION_TYPE condition_type{};
    int32_t target_id = 0;
    int32_t amount = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefCoralUnlockCondition FromJson(const TableJson::Json& row);

    static std::vector<const RefCoralUnlockCondition*> FindAll(int coralIdx);
    // The first STONE_LEVEL condition of that coral, or nullptr.
    static const RefCoralUnlockCondition* FindStoneLevelCondition(int coralIdx);
};

} // namespace ExpansionMap

#pragma once

#include <string>

#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// The level-up popup of skills and artifacts: not built yet. Show logs that and shows nothing, so
// the message is never sent.
class CPopupLevelUp
{
public:
    static void Show(GAME_MESSAGE message, const GameMessageArgs& param, const std::string& icon_name,
                     const std::string& title, const std::string& desc_0, const std::string& desc_1,
                     SHOP_PURCHASE_CURRENCY currency_type, const std::string& string_cost);
};

} // namespace ExpansionMap

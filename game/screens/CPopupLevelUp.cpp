#include "game/screens/CPopupLevelUp.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void CPopupLevelUp::Show(GAME_MESSAGE, const GameMessageArgs&, const std::string&, const std::string&,
                         const std::string&, const std::string&, SHOP_PURCHASE_CURRENCY, const std::string&)
{
    lumar::Log::Info("CPopupLevelUp::Show: not built yet");
}

} // namespace ExpansionMap

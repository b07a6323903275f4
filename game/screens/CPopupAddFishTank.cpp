#include "game/screens/CPopupAddFishTank.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void CPopupAddFishTank::Show(const RefItem&)
{
    lumar::Log::Info("CPopupAddFishTank::Show: not built yet");
}

} // namespace ExpansionMap

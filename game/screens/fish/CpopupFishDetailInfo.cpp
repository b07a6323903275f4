#include "game/screens/fish/CpopupFishDetailInfo.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

void CpopupFishDetailInfo::Show(const RefFish&, std::function<void()>)
{
    lumar::Log::Info("CpopupFishDetailInfo::Show: not built yet");
}

} // namespace ExpansionMap

#include "game/progression/CCharacterManager.h"

#include "engine/core/Log.h"

namespace ExpansionMap
{

CCharacterManager& CCharacterManager::Instance()
{
    static CCharacterManager instance;
    return instance;
}

void CCharacterManager::Purchase(int idx)
{
    lumar::Log::Warning("CCharacterManager::Purchase: not built yet (shop row {})", idx);
}

} // namespace ExpansionMap

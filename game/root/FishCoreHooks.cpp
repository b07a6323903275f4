#include "game/root/FishCoreHooks.h"

#include "game/fish/ai/CFish.h"
#include "game/root/CGameManager.h"
#include "game/scene/CMapManager.h"

namespace ExpansionMap
{
namespace
{
CMapManager* Map()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->mapManager : nullptr;
}

} // namespace

void FillFishCoreHooks()
{
    CFish::Hooks().aiController = []() -> CAIController*
    {
        CMapManager* map = Map();
        return map != nullptr ? map->aiController() : nullptr;
    };
}

} // namespace ExpansionMap

/*
 * Gives the fish behaviour code access to the current map's AI controller and the expansion step
 * through IFishMap. The game root is looked up on each call, so the service holds no pointer that
 * a restart could leave stale.
 */
#include "game/root/FishCoreHooks.h"

#include <optional>

#include "game/base/Service.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/IFishMap.h"
#include "game/root/CGameManager.h"
#include "game/scene/CMapManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
CMapManager* Map()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->mapManager : nullptr;
}

// The game root's map and its player's stone.
class FishMapService final : public IFishMap
{
public:
    CAIController* AIController() override
    {
        CMapManager* map = Map();
        return map != nullptr ? map->aiController() : nullptr;
    }
    std::optional<int> ExpansionStep() override
    {
        CGameManager* root = CGameManager::KeptInstance();
        PlayerObject* user = root != nullptr ? root->owner() : nullptr;
        // An evolution level of 3 is reported as step 3. Without a root or player the answer is 0,
        // not an empty optional.
        return user != nullptr ? user->userData().stone.evolutionLevel : 0;
    }
    void EnableExpansionStep(int step) override
    {
        if (CAIController* controller = AIController())
            controller->EnableExpansionStep(step);
    }
};

// Static, because Install is handed its address.
FishMapService fishMap;
} // namespace

void InstallFishCoreServices()
{
    Service<IFishMap>::Install(&fishMap);
}

} // namespace ExpansionMap

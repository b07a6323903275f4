#include "game/root/FishCoreHooks.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/standin/StandInStates.h"
#include "game/root/CGameManager.h"
#include "game/scene/CMapManager.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kShorePath = "bg_theme/bg_ground/shore_path";

CMapManager* Map()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->mapManager : nullptr;
}

// A small box on the beach around one of the map's shore points, drawn at random.
std::optional<standin::FishRegion> BeachRegion()
{
    CMapManager* map = Map();
    lumar::GameObject* mapRoot = map != nullptr ? map->mapRoot() : nullptr;
    lumar::Transform* shore = mapRoot != nullptr ? mapRoot->transform().Find(kShorePath) : nullptr;
    if (shore == nullptr || shore->childCount() == 0)
        return std::nullopt;
    const glm::vec3 p = shore->GetChild(TableRandom::Index(shore->childCount()))->position();
    return standin::FishRegion{p - glm::vec3(0.5f, 0.0f, 0.5f), p + glm::vec3(0.5f, 0.0f, 0.5f)};
}

} // namespace

void FillFishCoreHooks()
{
    CFish::Hooks().aiController = []() -> CAIController*
    {
        CMapManager* map = Map();
        return map != nullptr ? map->aiController() : nullptr;
    };
    standin::Hooks().region = [](FISH_LOCATION location) -> std::optional<standin::FishRegion>
    {
        if (location == FISH_LOCATION::LAND)
            return BeachRegion();
        return std::nullopt;
    };
}

} // namespace ExpansionMap

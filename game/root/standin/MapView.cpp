/*
 * Loads the map's environment and gives access to its intro cloud. LoadMap instantiates the
 * resource of the first map row, adds a CEnvManager to its own object and hands it the
 * environment, in which the cloud is looked up once and then held weakly.
 */
#include "game/root/standin/MapView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/tables/RefMap.h"

namespace ExpansionMap::standin
{

void CEnvManager::Initialize(lumar::GameObject* environment)
{
    lumar::Transform* cloud = environment != nullptr ? environment->transform().Find(kIntroCloudPath) : nullptr;
    introCloud_ = cloud != nullptr ? &cloud->gameObject() : nullptr;
}

void CEnvManager::IntroCloudVisible(bool visible)
{
    if (lumar::GameObject* cloud = introCloud_.get())
        cloud->SetActive(visible);
}

lumar::GameObject* CEnvManager::introCloud() const
{
    return introCloud_.get();
}

bool CMapManager::LoadMap()
{
    // A repeated call succeeds without a second environment or CEnvManager; after a failure the
    // pointer is still null, so a later call tries again.
    if (environment != nullptr)
        return true;
    const RefMap* map = RefMap::First();
    if (map == nullptr || map->resource.empty())
    {
        lumar::Log::Error("map: no map row to load");
        return false;
    }
    environment = lumar::Resources::Instantiate(map->resource);
    if (environment == nullptr)
    {
        lumar::Log::Error("map: cannot load the environment {}", map->resource);
        return false;
    }
    // Added only once the environment exists, so envManager stays null after a failed load.
    envManager = &gameObject().AddComponent<CEnvManager>();
    envManager->Initialize(environment);

    return true;
}

} // namespace ExpansionMap::standin

#include "game/root/standin/MapView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SimpleOrbitViewer.h"
#include "engine/resources/Resources.h"
#include "game/tables/RefMap.h"

namespace ExpansionMap::standin
{

bool CMapManager::LoadMap()
{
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
    const lumar::Engine* engine = lumar::Engine::TryInstance();
    if (engine != nullptr && !engine->headless())
    {
        viewCamera = lumar::GameObject::Create("Main Camera");
        viewCamera->SetTag("MainCamera");
        auto& cam = viewCamera->AddComponent<lumar::render::Camera>();
        cam.projection.fieldOfView = 55.0f;
        cam.projection.farClip = 400.0f;
        auto& orbit = viewCamera->AddComponent<lumar::render::SimpleOrbitViewer>();
        orbit.target = {0.0f, -7.0f, 0.0f};
        orbit.distance = 20.0f;
        orbit.pitch = 30.0f;
        orbit.yaw = 8.0f;
    }
    return true;
}

} // namespace ExpansionMap::standin

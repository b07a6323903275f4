/*
 * Builds the map world in a fixed order and keeps references to its parts. LoadMap comes first
 * because the creation area, the shadow map and both managers work under the root it creates. A
 * map that cannot be loaded throws and ends the sequence, while a missing creation area or shadow
 * map is logged and passed over. Initialize selects no quality level; that happens when
 * RefreshQualityOption is called.
 */
#include "game/scene/CMapManager.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/fish/CCreationArea.h"
#include "game/fish/ai/CAIController.h"
#include "game/scene/CEnvManager.h"
#include "game/scene/CEnvTweenRegistry.h"
#include "game/scene/CQualityManager.h"
#include "game/tables/RefMap.h"
#include "game/userdata/OptionValues.h"

namespace ExpansionMap
{

void CMapManager::Initialize(MAP_CODE mapCode)
{
    // Stored before the loading steps, which use it to create the AI controller and to name the
    // map in their log messages.
    mapCode_ = mapCode;
    LoadMap();
    LoadAIControllers();
    LoadCreationArea();
    LoadShadowCamera();
    CQualityManager& quality = gameObject().AddComponent<CQualityManager>();
    set_qualityManager(&quality);
    quality.Initialize(mapRoot());
    CEnvManager& env = gameObject().AddComponent<CEnvManager>();
    set_envManager(&env);
    env.Initialize(mapRoot());
}

namespace
{
// Mesh colliders of the map take the triangles their object draws.
void FillMeshColliders(lumar::GameObject& root)
{
    for (lumar::physics::MeshCollider* collider :
         root.GetComponentsInChildren<lumar::physics::MeshCollider>(true))
    {
        // A collider that already has its own mesh keeps it.
        if (collider->sharedMesh() != nullptr)
            continue;
        const auto* filter = collider->gameObject().GetComponent<lumar::render::MeshFilter>();
        if (filter == nullptr || filter->mesh == nullptr)
        {
            lumar::Log::Warning("map: mesh collider on {} has no mesh to take",
                                collider->gameObject().name());
            continue;
        }
        auto data = std::make_shared<lumar::physics::MeshData>();
        data->vertices.reserve(filter->mesh->vertices.size());
        // Only positions are copied, one for each drawn vertex and in the same order, so the index
        // list can be taken over unchanged: index 5 still means the sixth vertex.
        for (const lumar::render::Vertex& v : filter->mesh->vertices)
            data->vertices.push_back(v.position);
        data->indices = filter->mesh->indices;
        collider->SetSharedMesh(std::move(data));
    }
}
} // namespace

void CMapManager::LoadMap()
{
    const RefMap* map = RefMap::First();
    if (map == nullptr)
        throw std::runtime_error("Map table file is null.");
    // Must precede the prefab load, so that the tween components named in the map are known when
    // it is read.
    RegisterEnvTweenComponents();
    auto prefab = lumar::resources::Prefab::Load(map->resource);
    if (!prefab)
        throw std::runtime_error(fmt::format("Cannot find the map file. paht : {}", map->resource));
    lumar::GameObject* root = (*prefab)->Instantiate(&transform());
    if (root == nullptr)
        throw std::runtime_error(fmt::format("Cannot find the map file. paht : {}", map->resource));
    mapRoot_ = root;
    // The colliders get their triangles before the root is activated below.
    FillMeshColliders(*root);
    root->SetActive(true);
    root->transform().SetLocalPosition(glm::vec3(0.0f));
}

void CMapManager::LoadAIControllers()
{
    aiController_ = CAIController::Create(mapCode_, &transform());
}

void CMapManager::LoadCreationArea()
{
    // Reset first, so a reload that finds no creation area does not leave the pointer to an
    // earlier one.
    creationArea_ = nullptr;
    const RefMap* map = RefMap::First();
    // An empty name in the table is a valid way to have no creation area, hence an info message
    // and not an error.
    if (map == nullptr || map->creation_area.empty() || mapRoot() == nullptr)
    {
        lumar::Log::Info("map {}: no creation area", EnumName(mapCode_));
        return;
    }
    creationArea_ = CCreationArea::Create(map->creation_area, &mapRoot()->transform());
}

void CMapManager::LoadShadowCamera()
{
    lumar::GameObject* root = mapRoot();
    shadowMapRoot_ =
        root != nullptr ? lumar::Resources::Instantiate(kShadowMapResource, &root->transform()) : nullptr;
    // Reached both when there is no map root and when the resource gives no object.
    if (shadowMapRoot_.get() == nullptr)
        lumar::Log::Error("map {}: no shadow map resource {}", EnumName(mapCode_), kShadowMapResource);
}

CQualityManager* CMapManager::qualityManager() const
{
    return qualityManager_.get();
}

void CMapManager::set_qualityManager(CQualityManager* value)
{
    qualityManager_ = value;
}

CEnvManager* CMapManager::envManager() const
{
    return envManager_.get();
}

void CMapManager::set_envManager(CEnvManager* value)
{
    envManager_ = value;
}

void CMapManager::RefreshQualityOption(const OptionValues& options)
{
    // Without a quality manager the option is dropped, not remembered, so it has to be passed
    // again after Initialize.
    if (CQualityManager* quality = qualityManager())
        quality->SetQuality(options.isPowerSave() ? QUALITY_TYPE::LOW : QUALITY_TYPE::HIGH);
}

} // namespace ExpansionMap

/*
 * Builds the common contents of the test scenes from code: camera, sun, boxes and fish. AddCamera
 * and FishPools register the component types before creating their objects. Boxes share one cube
 * mesh, and fish come from a pool object that is found in the scene or made on first use. Work
 * that needs awake objects is put off through OnStart, which parks a callback on a helper object.
 */
#include "game/devtools/scenes/SceneKit.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavComponents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "game/fish/CFishManager.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/fish/ai/flock/Lumaro_FlockComponents.h"
#include "game/fish/ai/flock/SchoolControllerRegistry.h"
#include "game/tables/RefFish.h"
#include "game/userdata/Fish.h"

namespace ExpansionMap::SceneKit
{
namespace
{
// Carries one callback to the moment the engine calls Start; an empty callback is skipped.
class StartCall : public lumar::Component
{
public:
    std::function<void()> call;
    void Start() override
    {
        if (call)
            call();
    }
};
} // namespace

void RegisterComponents()
{
    lumar::render::RegisterRenderTypes();
    lumar::physics::RegisterPhysicsComponents();
    lumar::anim::RegisterAnimationComponents();
    lumar::nav::RegisterNavComponents();
    lumar::particles::RegisterParticleComponents();
    RegisterLumaroFlockComponents();
    RegisterSchoolBirdPathComponents();
}

lumar::render::Camera& AddCamera(const glm::vec3& position, const glm::vec3& lookAt)
{
    RegisterComponents();
    lumar::GameObject* eye = lumar::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition(position);
    // The position must be set first, since the direction to `lookAt` is worked out from where the
    // camera stands.
    eye->transform().LookAt(lookAt);
    auto& camera = eye->AddComponent<lumar::render::Camera>();
    camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
    camera.projection.fieldOfView = 50.0f;
    camera.projection.farClip = 500.0f;
    return camera;
}

void AddSun()
{
    lumar::GameObject* sun = lumar::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<lumar::render::Light>();
}

std::shared_ptr<lumar::render::Mesh> CubeMesh()
{
    // A function-local static runs its initializer once. Every caller gets the same mesh, so
    // editing its vertices would change every box.
    static const std::shared_ptr<lumar::render::Mesh> cube = []
    {
        auto mesh = std::make_shared<lumar::render::Mesh>();
        mesh->name = "cube";
        // Per face: its normal and two axes spanning it; four corners each, flat shaded.
        struct Face
        {
            glm::vec3 n, u, v;
        };
        // In each row u cross v equals n, for example (1,0,0) x (0,1,0) = (0,0,1). A new or
        // changed row must keep this, or its triangles would wind the other way from the rest.
        const std::array<Face, 6> faces = {{
            {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
            {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
            {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
            {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
            {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
            {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        }};
        for (const Face& f : faces)
        {
            // Index of this face's first vertex. The second face starts at 4, so its indices are
            // 4, 5, 6, 4, 6, 7; the whole cube has 24 vertices and 36 indices.
            const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
            const glm::vec3 c = f.n * 0.5f;
            const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            for (const glm::vec2& k : corners)
            {
                lumar::render::Vertex vertex;
                // For the +x face, corner (-0.5, -0.5) gives (0.5, 0, 0) + (0, 0, 0.5) + (0, -0.5,
                // 0) = (0.5, -0.5, 0.5), with uv (0, 0).
                vertex.position = c + f.u * k.x + f.v * k.y;
                vertex.normal = f.n;
                vertex.uv = k + glm::vec2(0.5f);
                mesh->vertices.push_back(vertex);
            }
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                mesh->indices.push_back(base + i);
        }
        // Needs the finished vertex list, so it comes after the loop.
        mesh->RecalculateBounds();
        return mesh;
    }();
    return cube;
}

lumar::GameObject* AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                          std::shared_ptr<lumar::render::Material> material, lumar::Transform* parent)
{
    lumar::GameObject* box = lumar::GameObject::Create(name, parent);
    // Position is in world space but the scale is local, so under a scaled parent the box is drawn
    // larger or smaller than `size`.
    box->transform().SetPosition(position);
    box->transform().SetLocalScale(size);
    box->AddComponent<lumar::render::MeshFilter>().mesh = CubeMesh();
    auto& renderer = box->AddComponent<lumar::render::MeshRenderer>();
    renderer.SetSharedMaterial(material != nullptr ? std::move(material)
                                                   : lumar::render::Material::Load("Materials/LowPoly"));
    return box;
}

void OnStart(std::function<void()> call)
{
    // The callback is assigned after the component is added, which is in time because Start runs
    // later.
    lumar::GameObject::Create("SceneStart")->AddComponent<StartCall>().call = std::move(call);
}

CFishResourceManager& FishPools()
{
    // The pools are searched for on each call, not remembered in a static, so no pointer to a
    // destroyed scene's pools can be handed out.
    if (auto* pools = lumar::GameObject::FindObjectOfType<CFishResourceManager>(true))
        return *pools;
    RegisterComponents();
    auto& pools = lumar::GameObject::Create("FishPools")->AddComponent<CFishResourceManager>();
    // Done before returning, so the first fish already finds the pools set up.
    pools.Initialize(CFishManager::kPoolBatch, CFishManager::kFishBasePath);
    return pools;
}

CFish* AddFish(int refFishIdx, const glm::vec3& position, lumar::Transform* parent)
{
    // The row is checked before FishPools is called, so an unknown index does not create the
    // pools.
    const RefFish* refFish = RefFish::Find(refFishIdx);
    if (refFish == nullptr)
        return nullptr;
    CFish* fish = CFish::CreateFishObject(FishPools(), *refFish, parent);
    if (fish == nullptr)
        return nullptr;
    // The fish gets its record first and its place afterwards, so the requested position is the
    // last one set here.
    fish->Initialize(Fish(refFishIdx));
    fish->transform().SetPosition(position);
    // The movers play their walk and flight animations through it.
    auto* player = fish->GetComponent<CFishAnimationPlayer>();
    // Adds a player only when the fish has none, so it never ends up with two; Initialize then
    // runs in either case.
    if (player == nullptr)
        player = &fish->gameObject().AddComponent<CFishAnimationPlayer>();
    player->Initialize();
    return fish;
}

} // namespace ExpansionMap::SceneKit

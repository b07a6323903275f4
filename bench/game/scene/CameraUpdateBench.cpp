// One frame of the orbit camera alone, in a scene shaped like the aquarium's (the shipped map's ground
// mesh, the stone and 45 coral-piece triggers): the player's orbit (ORBIT_CUSTOM with one dragging finger,
// then with a two-finger pinch) and the passive ease home (ORBIT_ANIMATION). Target: under 20 us a frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "game/scene/UltimateOrbitCamera.h"

namespace
{
using namespace ExpansionMap;
using lumar::platform::Input;
using lumar::platform::Touch;
using lumar::platform::TouchPhase;

// Builds one camera scene and measures single camera steps in it, calling the camera's step
// methods directly instead of running whole engine frames. The three benchmarks share the scene,
// and with it the camera's state and the injected touches. Each one therefore sets its own mode
// and fingers before its loop, and starts from the pose the previous one left behind.
struct Scene
{
    lumar::TestDriver driver;
    UltimateOrbitCamera* camera = nullptr;

    Scene()
    {
        spdlog::set_level(spdlog::level::warn);
        lumar::render::RegisterRenderTypes();
        lumar::GameObject* ground = lumar::GameObject::Create("bg_ground");
        ground->SetTag("Ground");
        auto terrain = lumar::Resources::Load<lumar::render::Mesh>("Meshes/map_terrain");
        auto data = std::make_shared<lumar::physics::MeshData>();
        if (!terrain)
            spdlog::error("camera bench: no ground mesh Meshes/map_terrain");
        else
        {
            // Only positions are copied, in their original order, because the indices taken over
            // below refer to vertices by position in the list. Without the mesh the collider gets
            // empty data and the benchmarks still run.
            for (const lumar::render::Vertex& v : terrain.value()->vertices)
                data->vertices.push_back(v.position);
            data->indices = terrain.value()->indices;
        }
        ground->AddComponent<lumar::physics::MeshCollider>().SetSharedMesh(data);
        lumar::GameObject* stone = lumar::GameObject::Create("stone");
        stone->SetTag("SanhoStone");
        stone->transform().SetPosition({0.0f, -7.0f, 0.0f});
        stone->AddComponent<lumar::physics::SphereCollider>().SetRadius(2.5f);
        for (int i = 0; i < 45; ++i)
        {
            lumar::GameObject* piece = lumar::GameObject::Create("mesh");
            piece->SetTag("SanhoStone");
            // 45 steps of 0.14 rad make almost a full ring: the last piece sits at 44 * 0.14 =
            // 6.16 rad, just short of 6.28. Piece 0 is at (8, -10, 0).
            const float a = static_cast<float>(i) * 0.14f;
            piece->transform().SetPosition({8.0f * std::cos(a), -10.0f, 8.0f * std::sin(a)});
            auto& box = piece->AddComponent<lumar::physics::BoxCollider>();
            box.SetSize({0.8f, 1.2f, 0.8f});
            box.SetTrigger(true);
        }
        camera = &lumar::GameObject::Create("rig")->AddComponent<UltimateOrbitCamera>();
        camera->transform().SetRotation(glm::quat(glm::radians(glm::vec3(30.0f, 8.0f, 0.0f))));
        // The first frame runs before the fields below are set, so nothing it does to the camera
        // can overwrite them.
        driver.Step(1);
        camera->target = &stone->transform();
        camera->distance = camera->targetDistance = 20.0f;
        camera->maxDistance = 35.0f;
        camera->tmpPos = stone->transform().position();
        camera->SetPower(UltimateOrbitCamera::POWER::ON);
        camera->EnableTouchControl(true);
        // The driver is not stepped again, so the positions set above are handed to physics here.
        lumar::physics::Physics::SyncTransforms();
    }
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

// Replaces the whole list of fingers, then starts a new input frame with it. The loops do not call
// this again, so one call serves all their iterations.
void Touches(std::vector<Touch> list)
{
    Input::InjectTouches(std::move(list));
    Input::NewFrame();
}

Touch Finger(int id, glm::vec2 at, glm::vec2 delta)
{
    Touch t;
    t.fingerId = id;
    t.phase = TouchPhase::Moved;
    t.position = at;
    t.deltaPosition = delta;
    return t;
}

void BM_OrbitCustomDrag(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.camera->SetCameraMode(UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
    Touches({Finger(1, {400, 400}, {3, 1})});
    // The finger has no earlier frames in which to build up a hold time, so it is given directly.
    scene.camera->holdtime_current = 1.0f;
    for (auto _ : state)
    {
        scene.camera->OrbitStep();
        // The same drag is applied on every iteration, so the velocity is held within -2 to 2
        // however many iterations run: 2.6 becomes 2.
        scene.camera->xVelocity = std::clamp(scene.camera->xVelocity, -2.0f, 2.0f);
    }
}
BENCHMARK(BM_OrbitCustomDrag);

void BM_OrbitCustomPinch(benchmark::State& state)
{
    Scene& scene = TheScene();
    scene.camera->SetCameraMode(UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
    Touches({Finger(1, {300, 400}, {-2, 0}), Finger(2, {500, 400}, {2, 0})});
    for (auto _ : state)
    {
        scene.camera->OrbitStep();
        // The fingers stay 500 - 300 = 200 apart, so putting the stored distance back to 190
        // leaves a difference of 10 for the next step.
        scene.camera->pinchDist = 190.0f; // a spreading pinch every frame
    }
}
BENCHMARK(BM_OrbitCustomPinch);

void BM_OrbitAnimation(benchmark::State& state)
{
    Scene& scene = TheScene();
    // Removes the fingers a previous benchmark may have left in the shared input.
    Touches({});
    scene.camera->SetCameraMode(UltimateOrbitCamera::CAMERA_MODE::ORBIT_ANIMATION);
    for (auto _ : state)
        scene.camera->AnimationStep();
}
BENCHMARK(BM_OrbitAnimation);

} // namespace

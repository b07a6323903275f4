#include "game/root/CameraRig.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SimpleOrbitViewer.h"

namespace ExpansionMap
{

standin::UltimateOrbitCamera* CreateCameraRig()
{
    lumar::GameObject* viewCamera = lumar::GameObject::Create("Main Camera");
    viewCamera->SetTag("MainCamera");
    const lumar::Engine* engine = lumar::Engine::TryInstance();
    if (engine != nullptr && !engine->headless())
    {
        auto& cam = viewCamera->AddComponent<lumar::render::Camera>();
        cam.projection.fieldOfView = 55.0f;
        cam.projection.farClip = 400.0f;
        viewCamera->AddComponent<lumar::render::SimpleOrbitViewer>();
    }
    auto* orbitCamera = &viewCamera->AddComponent<standin::UltimateOrbitCamera>();
    orbitCamera->SetInitialView(standin::OrbitView{{0.0f, -7.0f, 0.0f}, 20.0f, 8.0f, 30.0f});
    return orbitCamera;
}

} // namespace ExpansionMap

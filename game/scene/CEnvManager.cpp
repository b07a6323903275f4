/*
 * Looks up a map's effect objects by path once, then only switches them on or off and tints the
 * caustics. Initialize fills the references and the weather table that the other methods read, so
 * before it they find nothing to switch. Weather and the intro cloud change when a caller asks,
 * while the caustics follow the camera height in Update. The camera comes through its own setter,
 * before or after Initialize.
 */
#include "game/scene/CEnvManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace ExpansionMap
{

namespace
{
constexpr std::pair<WEATHER_TYPE, const char*> kWeatherPaths[] = {
    {WEATHER_TYPE::RAIN, CEnvManager::kRainPath},
    {WEATHER_TYPE::SNOW, CEnvManager::kSnowPath},
    {WEATHER_TYPE::THUNDER, CEnvManager::kThunderPath},
    {WEATHER_TYPE::THUNDER_LIGHT, CEnvManager::kThunderLightPath},
};

lumar::GameObject* FindUnder(lumar::GameObject* root, const char* path)
{
    // A null root skips the search and ends in the same warning and null result as a path that is
    // not found.
    lumar::Transform* found = root != nullptr ? root->transform().Find(path) : nullptr;
    if (found == nullptr)
        lumar::Log::Warning("environment: no {} under the map", path);
    return found != nullptr ? &found->gameObject() : nullptr;
}
} // namespace

void CEnvManager::Initialize(lumar::GameObject* mapRoot)
{
    colorUnderwater = glm::vec4(10.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f, 1.0f);

    lumar::GameObject* caustics = FindUnder(mapRoot, kCausticsPath);
    caustics_ = caustics;
    matCaustics_.reset();
    if (caustics != nullptr)
    {
        auto* renderer = caustics->GetComponentInChildren<lumar::render::MeshRenderer>(true);
        std::shared_ptr<lumar::render::Material> shared =
            renderer != nullptr ? renderer->sharedMaterial() : nullptr;
        if (shared != nullptr)
        {
            // Update writes its tint into this clone, so the material the renderer came with keeps
            // its colours.
            matCaustics_ = shared->Clone();
            renderer->SetSharedMaterial(matCaustics_);
        }
        else
            lumar::Log::Warning("environment: the caustics {} have no material", kCausticsPath);
    }

    // Cleared first so that a second map keeps no entry of the first; a path that is not found
    // gets no entry at all.
    weatherObjects_.clear();
    for (const auto& [type, path] : kWeatherPaths)
        if (lumar::GameObject* object = FindUnder(mapRoot, path))
            weatherObjects_[type] = object;

    introCloud_ = FindUnder(mapRoot, kIntroCloudPath);
    // Runs last because it walks the table filled above. The intro cloud is not in that table and
    // keeps its loaded state.
    DisableAllWeatherEffect();
}

void CEnvManager::SetOrbitCameraTransform(lumar::GameObject* cameraObject)
{
    orbitCameraTransform_ = cameraObject;
}

lumar::GameObject* CEnvManager::weatherObject(WEATHER_TYPE type) const
{
    const auto it = weatherObjects_.find(type);
    return it != weatherObjects_.end() ? it->second.get() : nullptr;
}

void CEnvManager::SetWeather(WEATHER_TYPE type, bool active)
{
    if (lumar::GameObject* object = weatherObject(type))
        object->SetActive(active);
}

void CEnvManager::EnableWeatherEffect(WEATHER_TYPE type)
{
    SetWeather(type, true);
}

void CEnvManager::DisableWeatherEffect(WEATHER_TYPE type)
{
    SetWeather(type, false);
}

void CEnvManager::DisableAllWeatherEffect()
{
    for (const auto& [type, object] : weatherObjects_)
        if (lumar::GameObject* live = object.get())
            live->SetActive(false);
}

void CEnvManager::IntroCloudVisible(bool visible)
{
    if (lumar::GameObject* cloud = introCloud_.get())
        cloud->SetActive(visible);
}

void CEnvManager::Update()
{
    lumar::GameObject* camera = orbitCameraTransform_.get();
    if (camera == nullptr)
        return;
    // Strictly below: at -0.6 the caustics show, while at exactly -0.5, or at -0.3 just under the
    // surface, they stay hidden.
    const bool underwater = camera->transform().position().y < kCausticsHeight;
    if (matCaustics_ != nullptr)
        matCaustics_->SetColor(kTintColor, underwater ? colorUnderwater : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    if (lumar::GameObject* caustics = caustics_.get())
        caustics->SetActive(underwater);
}

} // namespace ExpansionMap

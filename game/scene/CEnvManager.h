#pragma once

#include <map>
#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"
#include "game/tables/BoostEnums.h"

namespace ExpansionMap
{

// The map's weather objects, its underwater caustics and its intro cloud, on the map loader's object.
// The caustics show only while the orbit camera is under water (below kCausticsHeight); weather objects
// start switched off and follow the boosters that ask for them.
class CEnvManager : public lumar::Component
{
public:
    static constexpr const char* kCausticsPath = "bg_theme/effect/ef_underside_caustics";
    static constexpr const char* kRainPath = "bg_theme/bg_cloud/ef_weather/ef_rain";
    static constexpr const char* kSnowPath = "bg_theme/bg_cloud/ef_weather/ef_snow";
    static constexpr const char* kThunderPath = "bg_theme/bg_cloud/ef_cloud/ef_thunder";
    static constexpr const char* kThunderLightPath = "bg_theme/bg_cloud/ef_cloud/ef_thunder_light";
    static constexpr const char* kIntroCloudPath = "bg_theme/ef_intro_cloud";
    static constexpr const char* kTintColor = "_TintColor";
    // World height of the camera from which the caustics are hidden (the water surface is at 0).
    static constexpr float kCausticsHeight = -0.5f;

    // Finds the caustics (with its own copy of the material), the weather objects and the intro cloud
    // under mapRoot, then switches every weather object off. A missing object is logged and skipped.
    void Initialize(lumar::GameObject* mapRoot);
    // The orbit camera's object, whose height drives the caustics (given by the camera manager).
    void SetOrbitCameraTransform(lumar::GameObject* cameraObject);

    // Types without an object (NONE) are ignored.
    void EnableWeatherEffect(WEATHER_TYPE type);
    void DisableWeatherEffect(WEATHER_TYPE type);
    void DisableAllWeatherEffect();
    void IntroCloudVisible(bool visible);

    // Every frame once the camera is known: caustics on with colorUnderwater below kCausticsHeight,
    // else off with a black tint.
    void Update() override;

    lumar::GameObject* orbitCameraTransform() const { return orbitCameraTransform_.get(); }
    lumar::GameObject* caustics() const { return caustics_.get(); }
    lumar::GameObject* weatherObject(WEATHER_TYPE type) const;
    lumar::GameObject* introCloud() const { return introCloud_.get(); }
    const std::shared_ptr<lumar::render::Material>& matCaustics() const { return matCaustics_; }

    glm::vec4 colorUnderwater{10.0f / 255.0f, 26.0f / 255.0f, 26.0f / 255.0f, 1.0f};

private:
    void SetWeather(WEATHER_TYPE type, bool active);

    lumar::Weak<lumar::GameObject> orbitCameraTransform_;
    std::shared_ptr<lumar::render::Material> matCaustics_;
    lumar::Weak<lumar::GameObject> caustics_;
    std::map<WEATHER_TYPE, lumar::Weak<lumar::GameObject>> weatherObjects_;
    lumar::Weak<lumar::GameObject> introCloud_;
};

} // namespace ExpansionMap

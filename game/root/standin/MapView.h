#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap::standin
{

class UltimateOrbitCamera;

// Stand-in of the environment manager: shows and hides the map's intro cloud
// ("bg_theme/ef_intro_cloud"). Not here: weather effects, the quality manager, the camera
// transform hand-over.
class CEnvManager : public lumar::Component
{
public:
    static constexpr const char* kIntroCloudPath = "bg_theme/ef_intro_cloud";

    // Finds the intro cloud under the map's environment (none: IntroCloudVisible does nothing).
    void Initialize(lumar::GameObject* environment);
    void IntroCloudVisible(bool visible);
    lumar::GameObject* introCloud() const;

private:
    lumar::Weak<lumar::GameObject> introCloud_;
};

// Stand-in of the map loader: instantiates the map's environment from the first "map" row, adds
// the environment manager stand-in and makes the "Main Camera" object with the orbit camera
// stand-in (and, when the game draws, the render camera and the engine's look-around viewer).
// Nothing else of the map manager (expansion steps, creation area, quality levels) is here.
class CMapManager : public lumar::Component
{
public:
    // Loads the environment once; false when the map row or its resource is missing.
    bool LoadMap();

    lumar::GameObject* environment = nullptr;
    lumar::GameObject* viewCamera = nullptr;
    UltimateOrbitCamera* orbitCamera = nullptr;
    CEnvManager* envManager = nullptr;
};

} // namespace ExpansionMap::standin

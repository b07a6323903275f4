#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap::standin
{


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

// Stand-in of the map loader: instantiates the map's environment from the first "map" row and adds
// the environment manager stand-in. Nothing else of the map manager (expansion steps, creation
// area, quality levels) is here; the camera is the game root's (CameraRig).
class CMapManager : public lumar::Component
{
public:
    // Loads the environment once; false when the map row or its resource is missing.
    bool LoadMap();

    lumar::GameObject* environment = nullptr;
    CEnvManager* envManager = nullptr;
};

} // namespace ExpansionMap::standin

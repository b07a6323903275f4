#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "game/base/EnumNames.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

// One camera preset on an object of the preset resource: the object's position is the point the
// camera circles, its Euler angles the tilt of the main camera.
class CCameraProperty : public lumar::Component
{
public:
    float fieldOfView = 50.0f; // degrees
    float nearClip = 0.3f;
    float farClip = 320.0f;
    float distance = 20.0f; // orbit distance
};

// The camera presets of one map, on the root of "Prefabs/tankobjects/{MAP_CODE}/CameraProperty". The
// lists refer to preset objects by child path (resolved on Awake); the per-level lists hold one entry
// per stone evolution level.
class CCameraViewProperty : public lumar::Component
{
public:
    enum class VIEW_TARGET : int32_t
    {
        STONE = 0,
        MENU_OFF = 1,
        MENU_ON = 2,
        INTRO = 3,
        LEVELUP = 4,
        ARTIFACT_SHELL = 5,
        ARTIFACT_GRAPE = 6,
        ARTIFACT_TOWER = 7,
        PHOTO = 8,
    };

    static constexpr const char* kResourceFormat = "Prefabs/tankobjects/{}/CameraProperty";

    // Registers the camera components with the prefab registry (once).
    static void RegisterComponents();
    // Loads and instantiates the map's preset resource under parent; null (logged) when it cannot be made.
    static CCameraViewProperty* Create(MAP_CODE mapCode, lumar::Transform* parent);

    // The preset for the state; null when the list has none. A value outside VIEW_TARGET throws
    // std::invalid_argument("Invalid CAMERA_STATE!"). An evolution level past the end of a list takes
    // its last entry (logged once).
    CCameraProperty* GetTarget(VIEW_TARGET state);
    // The player's stone evolution level (0 without a player).
    static int evolutionLevel();
    // Whether the main menu is open (for STONE); the camera manager's hook.
    static bool MenuOpen();

    void Awake() override;

    // Child paths from the resource, and the presets they resolve to.
    std::vector<std::string> normalPaths, menuPaths, levelupPaths, artifactPaths;
    std::string photoPath, introPath;
    std::vector<lumar::Weak<CCameraProperty>> normalPropertiesByStep;
    std::vector<lumar::Weak<CCameraProperty>> menuPropertiesByStep;
    std::vector<lumar::Weak<CCameraProperty>> levelupPropertiesByStep;
    std::vector<lumar::Weak<CCameraProperty>> artifactPropertiesByKind; // 0 grape, 1 tower, 2 shell
    lumar::Weak<CCameraProperty> photoPropertie;
    lumar::Weak<CCameraProperty> introProperty;

private:
    CCameraProperty* ByLevel(const std::vector<lumar::Weak<CCameraProperty>>& list, const char* listName);
    bool clampLogged_ = false;
};

template <> struct EnumNames<CCameraViewProperty::VIEW_TARGET>
{
    using E = CCameraViewProperty::VIEW_TARGET;
    static constexpr std::array<std::pair<E, std::string_view>, 9> kNames{{
        {E::STONE, "STONE"},
        {E::MENU_OFF, "MENU_OFF"},
        {E::MENU_ON, "MENU_ON"},
        {E::INTRO, "INTRO"},
        {E::LEVELUP, "LEVELUP"},
        {E::ARTIFACT_SHELL, "ARTIFACT_SHELL"},
        {E::ARTIFACT_GRAPE, "ARTIFACT_GRAPE"},
        {E::ARTIFACT_TOWER, "ARTIFACT_TOWER"},
        {E::PHOTO, "PHOTO"},
    }};
};

} // namespace ExpansionMap

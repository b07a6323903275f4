/*
 * Turns a focus request into a goal view for the orbit camera. Presets are derived from the
 * camera's home view, not stored, so they follow whatever home view the camera has. Initialize
 * supplies the camera, held weakly; without it, accepted requests are still recorded but move
 * nothing.
 */
#include "game/root/standin/CCameraManager.h"

#include "engine/core/Log.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap::standin
{

namespace
{
// The intro preset: farther and higher than the home view, looking down on the stone.
OrbitView IntroPreset(const OrbitView& home)
{
    // Starts from a copy, so the fields not changed below keep their home values. A home distance
    // of 10 and pitch of 30 become 16 and 45.
    OrbitView view = home;
    view.distance = home.distance * 1.6f;
    view.pitch = home.pitch + 15.0f;
    return view;
}
// The level-up preset of the evolution scene: far and high enough to show the grown map.
OrbitView LevelUpPreset(const OrbitView& home)
{
    // With the same home view of distance 10 and pitch 30, this gives 22 and 55.
    OrbitView view = home;
    view.distance = home.distance * 2.2f;
    view.pitch = home.pitch + 25.0f;
    return view;
}

OrbitView PresetOf(CCameraViewProperty::VIEW_TARGET target, const OrbitView& home)
{
    using VIEW_TARGET = CCameraViewProperty::VIEW_TARGET;
    switch (target)
    {
    case VIEW_TARGET::INTRO: return IntroPreset(home);
    case VIEW_TARGET::LEVELUP: return LevelUpPreset(home);
    // Reached by STONE only, as the caller turns away the other targets without a preset.
    default: return home;
    }
}
} // namespace

void CCameraManager::Initialize(UltimateOrbitCamera* orbitCamera)
{
    orbitCamera_ = orbitCamera;
}

void CCameraManager::SetCameraFocusToViewProperty(CCameraViewProperty::VIEW_TARGET target,
                                                  UltimateOrbitCamera::CAMERA_MODE mode)
{
    using VIEW_TARGET = CCameraViewProperty::VIEW_TARGET;
    // A new preset must be added both here and in PresetOf: a target missing here is refused, and
    // one missing there would get the home view.
    if (target != VIEW_TARGET::STONE && target != VIEW_TARGET::INTRO && target != VIEW_TARGET::LEVELUP)
    {
        CUser* user = CUser::Current();
        const int level = user != nullptr ? user->userData().stone.evolutionLevel : 0;
        lumar::Log::Warning("target is null. ev lv: {} {}", level, static_cast<int32_t>(target));
        return;
    }
    // Recorded before the camera check, so the list also holds requests made without a camera.
    // Refused targets are not in it.
    focusRequests_.push_back({target, mode});
    UltimateOrbitCamera* camera = orbitCamera_.get();
    if (camera == nullptr)
        return;
    const OrbitView& home = camera->initialView();
    camera->SetGoal(PresetOf(target, home));
    camera->SetCameraMode(mode);
    // Touch is handed back on arrival only if it is off now; in other modes the touch setting is
    // left alone.
    if (mode == UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM && !camera->isTouchEnable())
        camera->GiveTouchBackOnArrival();
}

void CCameraManager::EnableWaterClipping(bool enable)
{
    waterClipping_ = enable;
}

} // namespace ExpansionMap::standin

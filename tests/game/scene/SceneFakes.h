#pragma once

#include <functional>

#include "game/base/Service.h"

#include "game/progression/ITutorialState.h"
#include "game/scene/IEffectParents.h"
#include "game/scene/IOrbitCameraTransform.h"
#include "game/scene/ITouchScreens.h"

namespace ExpansionMap
{

// Fakes of what the scene asks of the floors above: an unset member answers no, none or null.
struct FakeTouchScreens final : ITouchScreens
{
    std::function<bool(int touchId)> isTapBlocked;
    std::function<const lumar::render::Camera*()> uiCamera;
    std::function<bool()> isCameraDragOn;

    bool IsTapBlocked(int touchId) override { return isTapBlocked && isTapBlocked(touchId); }
    const lumar::render::Camera* UiCamera() override { return uiCamera ? uiCamera() : nullptr; }
    bool IsCameraDragOn() override { return isCameraDragOn && isCameraDragOn(); }
};

struct FakeEffectParents final : IEffectParents
{
    std::function<lumar::Transform*()> uiRoot;
    std::function<int()> popupRootSiblingIndex;

    lumar::Transform* UiRoot() override { return uiRoot ? uiRoot() : nullptr; }
    int PopupRootSiblingIndex() override { return popupRootSiblingIndex ? popupRootSiblingIndex() : -1; }
};

struct FakeOrbitCameraTransform final : IOrbitCameraTransform
{
    std::function<const lumar::Transform*()> orbitCamera;

    const lumar::Transform* OrbitCameraTransform() override { return orbitCamera ? orbitCamera() : nullptr; }
};

struct FakeTutorialState final : ITutorialState
{
    std::function<bool()> isTutorialPlaying;
    std::function<bool()> isForcedTutorialPlaying;

    bool IsTutorialPlaying() override { return isTutorialPlaying && isTutorialPlaying(); }
    bool IsForcedTutorialPlaying() override { return isForcedTutorialPlaying && isForcedTutorialPlaying(); }
};

// Every fake above doing nothing, installed for the bundle's lifetime: for tests of the floors above
// that make scene objects without asking anything of them.
struct QuietSceneServices
{
    FakeTouchScreens touchScreens;
    FakeEffectParents effectParents;
    FakeOrbitCameraTransform orbitCamera;
    FakeTutorialState tutorialState;
    ScopedServices<ITouchScreens, IEffectParents, IOrbitCameraTransform, ITutorialState> guard{
        touchScreens, effectParents, orbitCamera, tutorialState};
};

} // namespace ExpansionMap

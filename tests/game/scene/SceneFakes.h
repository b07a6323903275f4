/*
 * Stands in for the services the scene code calls, forwarding calls to std::function members that
 * a test may fill in. The member is looked up at the moment of the call, so a test can set or
 * replace a handler after the fake is installed. QuietSceneServices owns one set of fakes and
 * registers them together; a test that needs a real answer sets the member on the bundle's fake
 * and leaves the rest quiet.
 */
#pragma once

#include <functional>
#include <string>

#include "game/base/Service.h"

#include "game/scene/ICameraScreens.h"
#include "game/scene/ICameraSurroundings.h"
#include "game/scene/ICameraTargets.h"
#include "game/scene/IEffectParents.h"
#include "game/scene/IOrbitCameraTransform.h"
#include "game/scene/ITouchScreens.h"
#include "tests/game/progression/ProgressionFakes.h"

namespace ExpansionMap
{

// Fakes of what the scene asks of the floors above: an unset member answers no, none or null.
struct FakeTouchScreens final : ITouchScreens
{
    std::function<bool(int touchId)> isTapBlocked;
    std::function<const lumar::render::Camera*()> uiCamera;
    std::function<bool()> isCameraDragOn;

    // The member is tested before it is called because calling an empty std::function throws
    // std::bad_function_call.
    bool IsTapBlocked(int touchId) override { return isTapBlocked && isTapBlocked(touchId); }
    const lumar::render::Camera* UiCamera() override { return uiCamera ? uiCamera() : nullptr; }
    bool IsCameraDragOn() override { return isCameraDragOn && isCameraDragOn(); }
};

struct FakeEffectParents final : IEffectParents
{
    std::function<lumar::Transform*()> uiRoot;
    std::function<int()> popupRootSiblingIndex;

    lumar::Transform* UiRoot() override { return uiRoot ? uiRoot() : nullptr; }
    // Zero is a valid sibling index, so -1 is the answer for no popup root.
    int PopupRootSiblingIndex() override { return popupRootSiblingIndex ? popupRootSiblingIndex() : -1; }
};

struct FakeOrbitCameraTransform final : IOrbitCameraTransform
{
    std::function<const lumar::Transform*()> orbitCamera;

    const lumar::Transform* OrbitCameraTransform() override { return orbitCamera ? orbitCamera() : nullptr; }
};

struct FakeCameraScreens final : ICameraScreens
{
    std::function<bool(int pointerId)> isPointerOverUI;
    std::function<std::string()> selectedUIName;
    std::function<bool()> isMenuOpen;

    bool IsPointerOverUI(int pointerId) override { return isPointerOverUI && isPointerOverUI(pointerId); }
    std::string SelectedUIName() override { return selectedUIName ? selectedUIName() : std::string(); }
    bool IsMenuOpen() override { return isMenuOpen && isMenuOpen(); }
};

struct FakeCameraSurroundings final : ICameraSurroundings
{
    std::function<void(float ratio)> environmentHeight;
    std::function<void(const lumar::Transform& target, float distance)> shadowFollow;
    std::function<void(lumar::Transform& orbitCamera)> setOrbitCameraTransform;

    // There is nothing to answer here, so without a handler the report is simply dropped.
    void EnvironmentHeight(float ratio) override
    {
        if (environmentHeight)
            environmentHeight(ratio);
    }
    // The handler receives the caller's own transform by reference, so one that compares positions
    // later should copy the values during the call.
    void ShadowFollow(const lumar::Transform& target, float distance) override
    {
        if (shadowFollow)
            shadowFollow(target, distance);
    }
    void SetOrbitCameraTransform(lumar::Transform& orbitCamera) override
    {
        if (setOrbitCameraTransform)
            setOrbitCameraTransform(orbitCamera);
    }
};

struct FakeCameraTargets final : ICameraTargets
{
    std::function<lumar::Transform*()> stoneCameraTarget;
    std::function<const RefFish*(lumar::GameObject& object)> fishRowOf;

    lumar::Transform* StoneCameraTarget() override
    {
        return stoneCameraTarget ? stoneCameraTarget() : nullptr;
    }
    const RefFish* FishRowOf(lumar::GameObject& object) override
    {
        return fishRowOf ? fishRowOf(object) : nullptr;
    }
};

// Every fake above doing nothing, installed for the bundle's lifetime: for tests of the floors above
// that make scene objects without asking anything of them.
struct QuietSceneServices
{
    FakeTouchScreens touchScreens;
    FakeEffectParents effectParents;
    FakeOrbitCameraTransform orbitCamera;
    ProgressionTest::FakeTutorialState tutorialState;
    FakeCameraScreens cameraScreens;
    FakeCameraSurroundings cameraSurroundings;
    FakeCameraTargets cameraTargets;
    ProgressionTest::FakeFishUnlockPopups fishUnlockPopups;
    // The guard must stay the last member. Members are built in order and destroyed in reverse, so
    // the fakes exist before they are registered and are unregistered before they are destroyed.
    // The arguments follow the order of the interface list, so a new service needs its fake, its
    // type and its argument added at matching places.
    ScopedServices<ITouchScreens, IEffectParents, IOrbitCameraTransform, ITutorialState, ICameraScreens,
                   ICameraSurroundings, ICameraTargets, IFishUnlockPopups>
        guard{touchScreens,  effectParents,      orbitCamera,   tutorialState,
              cameraScreens, cameraSurroundings, cameraTargets, fishUnlockPopups};
};

} // namespace ExpansionMap

#pragma once

#include "game/scene/IEffectParents.h"
#include "game/scene/IOrbitCameraTransform.h"
#include "game/scene/ITouchScreens.h"

namespace ExpansionMap
{

// The touch manager's view of the screen registry and the orbit camera.
class TouchScreensService final : public ITouchScreens
{
public:
    bool IsTapBlocked(int touchId) override;
    const lumar::render::Camera* UiCamera() override;
    bool IsCameraDragOn() override;
};

// The UI effects hang under the screen registry, right after its popup root.
class EffectParentsService final : public IEffectParents
{
public:
    lumar::Transform* UiRoot() override;
    int PopupRootSiblingIndex() override;
};

// The game root's orbit camera.
class OrbitCameraTransformService final : public IOrbitCameraTransform
{
public:
    const lumar::Transform* OrbitCameraTransform() override;
};

} // namespace ExpansionMap

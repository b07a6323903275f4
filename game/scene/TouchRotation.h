#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/render/Fwd.h"

namespace ExpansionMap
{

class ModelPreview;

// Drag-to-turn for a 3D model shown in a popup. The primary pointer (the first finger down; the
// mouse is touch 0) picks a model on targetLayer and turns it as it drags; the listed behaviours
// (the popup's own rotator) pause while a model is held. Released after a flick, the model keeps
// turning with a damped speed; once the speed stays at or under kStillSpeed for resumeTimeSec it is
// let go, the behaviours resume, and the model eases back upright (same yaw, no tilt).
class TouchRotation : public lumar::Component
{
public:
    // Drag speed (pixels per frame) at or under which the model counts as still.
    static constexpr float kStillSpeed = 0.1f;

    // Registers the component with the prefab component registry (fields targetLayer,
    // rotationAround, rotationSpeed, slowDownDamper, resumeTimeSec). Idempotent.
    static void RegisterComponent();

    // Adds a behaviour that pauses while a model is held.
    void AddPauseTargetScript(lumar::Component* behaviour);
    // Enables or disables every listed behaviour that still exists.
    void SetEnablePauseTarget(bool active);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    lumar::Weak<lumar::render::Camera> targetCamera; // the main camera when none is set by Start
    // When set, models are picked through the preview's camera at the pointer's place on its image.
    lumar::Weak<ModelPreview> preview;
    std::uint32_t targetLayer = 0xFFFFFFFBu; // layer mask of pickable models
    bool rotationAround = false;             // vertical drags also pitch the model
    std::vector<lumar::Weak<lumar::Component>> lstPauseTarget;
    float rotationSpeed = 10.0f;
    float slowDownDamper = 4.0f;
    float resumeTimeSec = 0.1f;
    lumar::Weak<lumar::GameObject> targetObject;       // the model being turned
    lumar::Weak<lumar::GameObject> cachedTargetObject; // the model last let go, easing upright
    glm::vec2 touchPrevPos{0.0f};
    glm::vec2 touchDeltaPos{0.0f};
    float deltaX = 0.0f; // drag speed, pixels per frame
    float deltaY = 0.0f;
    float delayTime = 0.0f;
    bool mouseDown = false;

private:
    // The primary pointer's finger while it is down; -1 when up.
    int pointerFinger_ = -1;
};

} // namespace ExpansionMap

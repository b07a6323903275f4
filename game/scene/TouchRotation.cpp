/*
 * Turns a picked 3D model by dragging and lets it settle afterwards. Update follows one finger,
 * turns its movement per frame into a damped speed and rotates targetObject while that is set.
 * Once the speed has died down, it hands the model over to cachedTargetObject and re-enables the
 * paused behaviours. LateUpdate then takes the tilt out of cachedTargetObject, and stays idle
 * while a finger is down or a model is still being turned. Both handles are weak, so a model
 * destroyed in between drops out.
 */
#include "game/scene/TouchRotation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/scene/ModelPreview.h"

namespace ExpansionMap
{

namespace
{

using lumar::platform::Input;
using lumar::platform::Touch;
using lumar::platform::TouchPhase;

lumar::GameObject* Alive(const lumar::Weak<lumar::GameObject>& object)
{
    // A weak handle can still resolve to an object already marked destroyed, so such an object
    // counts as gone too.
    lumar::GameObject* g = object.get();
    return g != nullptr && !g->isDestroyed() ? g : nullptr;
}

// The clamp matters on slow frames: with a damper of 4, a frame of 0.25 s or longer lands on `to`
// instead of overshooting and reversing the turn.
float Lerp(float from, float to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

// Normalised linear interpolation along the shorter arc; keeps `from` when the blend degenerates.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation, so flipping the sign of one end selects the shorter way
    // round.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    const glm::quat blend = from * (1.0f - t) + to * t;
    const float length = glm::length(blend);
    return length > 1e-6f ? blend / length : from;
}

} // namespace

void TouchRotation::RegisterComponent()
{
    using lumar::resources::ComponentRegistry;
    if (ComponentRegistry::IsRegistered("TouchRotation"))
        return;
    ComponentRegistry::Register<TouchRotation>(
        "TouchRotation",
        [](TouchRotation& c, const ComponentRegistry::Json& j)
        {
            // The current value is the fallback, so a prefab that leaves out a key keeps the
            // default from the header.
            c.targetLayer = j.value("targetLayer", c.targetLayer);
            c.rotationAround = j.value("rotationAround", c.rotationAround);
            c.rotationSpeed = j.value("rotationSpeed", c.rotationSpeed);
            c.slowDownDamper = j.value("slowDownDamper", c.slowDownDamper);
            c.resumeTimeSec = j.value("resumeTimeSec", c.resumeTimeSec);
        });
}

void TouchRotation::AddPauseTargetScript(lumar::Component* behaviour)
{
    lstPauseTarget.emplace_back(behaviour);
}

void TouchRotation::SetEnablePauseTarget(bool active)
{
    for (const lumar::Weak<lumar::Component>& target : lstPauseTarget)
    {
        lumar::Component* behaviour = target.get();
        if (behaviour != nullptr && !behaviour->isDestroyed())
            behaviour->SetEnabled(active);
    }
}

void TouchRotation::OnEnable()
{
    cachedTargetObject.reset();
}

void TouchRotation::Start()
{
    if (!targetCamera)
        targetCamera = lumar::render::Camera::main();
}

void TouchRotation::Update()
{
    const float dt = lumar::Time::deltaTime();
    const std::vector<Touch>& touches = Input::touches();
    bool pressed = false;
    glm::vec2 position = touchPrevPos;
    if (pointerFinger_ < 0)
    {
        for (const Touch& touch : touches)
            if (touch.phase == TouchPhase::Began)
            {
                pointerFinger_ = touch.fingerId;
                position = touch.position;
                pressed = true;
                break;
            }
    }
    else
    {
        const auto it = std::find_if(touches.begin(), touches.end(),
                                     [this](const Touch& t) { return t.fingerId == pointerFinger_; });
        // A finger missing from the list counts as lifted. deltaX and deltaY keep their last
        // values here, which is what lets a flicked model go on turning.
        if (it == touches.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
        {
            pointerFinger_ = -1;
            mouseDown = false;
        }
        else
            position = it->position;
    }
    // A new press stops the spin left from a flick. Moving touchPrevPos to the finger makes the
    // first delta zero, so the model does not jump by the distance from the previous touch.
    if (pressed)
    {
        touchPrevPos = position;
        touchDeltaPos = glm::vec2(0.0f);
        deltaX = deltaY = 0.0f;
        delayTime = 0.0f;
        mouseDown = true;
    }

    if (pointerFinger_ >= 0)
    {
        touchDeltaPos = position - touchPrevPos;
        deltaX = touchDeltaPos.x;
        deltaY = touchDeltaPos.y;
        touchPrevPos = position;
        const lumar::render::Camera* camera = targetCamera.get();
        // Picking repeats each frame until something is hit, so a finger that slides onto a model
        // takes it too. A model still turning stays the target wherever the new press lands. While
        // a live preview is set, the camera is not tried.
        if (Alive(targetObject) == nullptr)
        {
            std::optional<lumar::render::Ray> ray;
            if (const ModelPreview* view = preview.get(); view != nullptr && !view->isDestroyed())
                ray = view->ScreenPointToRay(position);
            else if (camera != nullptr && !camera->isDestroyed())
                ray = camera->ScreenPointToRay(position);
            if (ray)
                if (auto hit = lumar::physics::Physics::Raycast({ray->origin, ray->direction},
                                                                lumar::physics::kInfinity, targetLayer))
                    targetObject = &hit->gameObject();
        }
    }

    lumar::GameObject* model = Alive(targetObject);
    if (model == nullptr)
        return;
    SetEnablePauseTarget(false);
    // During a drag the deltas are fresh each frame; after release they only shrink. At 60 frames
    // per second and a damper of 4, a frame keeps about 93%, so a speed of 10 needs about 67
    // frames to fall to 0.1.
    deltaX = Lerp(deltaX, 0.0f, dt * slowDownDamper);
    deltaY = Lerp(deltaY, 0.0f, dt * slowDownDamper);
    model->transform().Rotate(
        glm::vec3(rotationAround ? deltaY * rotationSpeed * dt : 0.0f, -(deltaX * rotationSpeed * dt), 0.0f),
        lumar::Space::World);
    // A finger held motionless also counts as still, so the model can be let go under it; the next
    // frame's ray may then pick it again.
    if (std::abs(deltaX) <= kStillSpeed && std::abs(deltaY) <= kStillSpeed)
    {
        delayTime += dt;
        if (delayTime >= resumeTimeSec)
        {
            delayTime = 0.0f;
            cachedTargetObject = model;
            targetObject.reset();
            SetEnablePauseTarget(true);
        }
    }
}

void TouchRotation::LateUpdate()
{
    if (mouseDown || Alive(targetObject) != nullptr)
        return;
    lumar::GameObject* model = Alive(cachedTargetObject);
    if (model == nullptr)
        return;
    lumar::Transform& t = model->transform();
    const glm::quat current = t.localRotation();
    // Dropping x and z keeps just the turn about the vertical axis. The result can be shorter than
    // unit length, which Nlerp evens out by normalising the blend. With w and y both 0 there is no
    // yaw to keep, and the rotation stays as it is.
    const glm::quat upright(current.w, 0.0f, current.y, 0.0f);
    t.SetLocalRotation(Nlerp(current, upright, lumar::Time::deltaTime() * slowDownDamper));
}

} // namespace ExpansionMap

/*
 * Carries out the camera rig's touch and mouse gestures: ground drag, zoom, tilt and turn.
 * TouchGestures gathers the fingers, feeds a single one to DragGround and reads the first two for
 * the other gestures, where a zoom can act in the same frame as a tilt or a turn. Tilt is kept as
 * an absolute negative pitch and written out whole, while turn and zoom are steps applied to the
 * transforms themselves. The scan flags make the next frame of a drag or tilt record its reference
 * point instead of moving anything. ReadTilt needs the tilter to be set first, or it changes
 * nothing.
 */
#include "game/scene/CameraMovementBase.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace ExpansionMap
{

namespace
{

using lumar::platform::Input;
using lumar::platform::Touch;

template <class T> T* Alive(const lumar::Weak<T>& ref)
{
    T* object = ref.get();
    return object != nullptr && !object->isDestroyed() ? object : nullptr;
}

float ScreenHeight()
{
    // At least 1, as the gestures divide by it.
    return static_cast<float>(std::max(1, lumar::platform::Screen::height()));
}

// Pitch in degrees within (-180, 180].
float SignedPitch(const lumar::Transform& t)
{
    // fmod keeps the sign of its input, hence both corrections: 350 becomes -10, and -190 becomes
    // 170.
    float pitch = std::fmod(t.eulerAngles().x, 360.0f);
    if (pitch > 180.0f)
        pitch -= 360.0f;
    else if (pitch <= -180.0f)
        pitch += 360.0f;
    return pitch;
}

// Clamps to the range between a and b, whichever is larger (authored bounds may come swapped).
float ClampBetween(float v, float a, float b)
{
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

} // namespace

lumar::render::Camera* CameraMovementBase::camera() const
{
    return Alive(cam);
}

lumar::Transform* CameraMovementBase::rotorTransform() const
{
    return Alive(rotor);
}

lumar::Transform* CameraMovementBase::tilterTransform() const
{
    return Alive(tilter);
}

void CameraMovementBase::ResolvePaths()
{
    if (!rotor && !rotorPath.empty())
        rotor = transform().Find(rotorPath);
    if (!tilter && !tilterPath.empty())
        tilter = transform().Find(tilterPath);
    if (!cam && !camPath.empty())
        if (lumar::Transform* t = transform().Find(camPath))
            cam = t->gameObject().GetComponent<lumar::render::Camera>();
}

void CameraMovementBase::ReadTilt()
{
    // The sign is flipped to match the writes: a pitch of 60 is stored as -60, and the gestures
    // write back its negative.
    if (lumar::Transform* t = tilterTransform())
        rotX = mRotY = -SignedPitch(*t);
}

int CameraMovementBase::ScreenTouchCount()
{
    int count = 0;
    for (const Touch& touch : Input::touches())
        count += touch.fingerId != 0 ? 1 : 0;
    return count;
}

void CameraMovementBase::ClampBase(lumar::Transform& base) const
{
    glm::vec3 p = base.position();
    p.x = ClampBetween(p.x, minXpos, maxXpos);
    p.z = ClampBetween(p.z, minYpos, maxYpos);
    // The base is held on the y = 0 plane, whatever height it had.
    p.y = 0.0f;
    base.SetPosition(p);
}

void CameraMovementBase::DragGround(lumar::Transform& base, glm::vec2 screen, bool& scan, glm::vec3& anchor,
                                    float factor)
{
    const lumar::render::Camera* c = camera();
    if (c == nullptr)
        return;
    const lumar::render::Ray ray = c->ScreenPointToRay(screen);
    const auto hit = lumar::physics::Physics::Raycast({ray.origin, ray.direction}, lumar::physics::kInfinity,
                                                      terrainLayer);
    // A ray that misses leaves base, flag and anchor as they were, so the drag resumes with the
    // next hit.
    if (!hit)
        return;
    if (scan)
    {
        anchor = hit->point;
        scan = false;
        return;
    }
    // With the anchor at x = 10 and the ground now under the finger at 13, the move is -3. A
    // factor of 2 * 7 is capped to 1 below, so the base takes the full -3. The anchor itself stays
    // put during the drag.
    glm::vec3 move = -(hit->point - anchor);
    move.y = 0.0f;
    // A step past the anchor would overshoot and the drag would run away; at most the ground point
    // comes back under the finger.
    base.SetPosition(base.position() + move * std::min(factor, 1.0f));
    ClampBase(base);
}

void CameraMovementBase::TouchGestures(lumar::Transform& base, const Factors& s)
{
    std::vector<Touch>& fingers = fingers_;
    fingers.clear();
    for (const Touch& touch : Input::touches())
        if (touch.fingerId != 0)
            fingers.push_back(touch);
    const float h = ScreenHeight();

    // Drag.
    if (fingers.size() == 1)
        DragGround(base, fingers[0].position, scanOldRay, oldRayPos, s.drag * mobileMoveSpeed);
    else if (fingers.size() >= 2)
        scanOldRay = true;
    else
    {
        scanOldRay = true;
        oldRayPos = glm::vec3(0.0f);
    }

    if (fingers.empty())
        scanOld = true;
    if (fingers.size() < 2)
        return;
    const Touch& t0 = fingers[0];
    const Touch& t1 = fingers[1];

    // Zoom.
    const float previous = glm::distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
    // Positive when the fingers close in. At height 1080, factor 0.16 and speed 1.3, closing by 50
    // px moves the camera 10.4 units back along its depth axis; spreading moves it forward.
    const float change = previous - glm::distance(t0.position, t1.position);
    const bool bothFarVertical =
        std::abs(t0.deltaPosition.y) >= maxMovementY && std::abs(t1.deltaPosition.y) >= maxMovementY;
    if (std::abs(change) > minMovement && !bothFarVertical)
        if (lumar::render::Camera* c = camera())
        {
            lumar::Transform& ct = c->transform();
            ct.Translate(glm::vec3(0.0f, 0.0f, -(change / h * kReferenceHeight * s.zoom * mobileZoomSpeed)));
            glm::vec3 local = ct.localPosition();
            // The camera sits at negative z, so limits of 30 and 100 keep it between -100 and -30.
            local.z = ClampBetween(local.z, -maxZoom, -minZoom);
            ct.SetLocalPosition(local);
        }

    // Tilt.
    const bool bothUp = t0.deltaPosition.y > 0.0f && t1.deltaPosition.y > 0.0f;
    const bool bothDown = t0.deltaPosition.y < 0.0f && t1.deltaPosition.y < 0.0f;
    if (bothUp || bothDown)
    {
        const glm::vec2 mid = (t0.position + t1.position) * 0.5f;
        // The first frame only notes the midpoint; measuring from a stale one would make the tilt
        // jump.
        if (scanOld)
        {
            oldMidPoint = mid;
            scanOld = false;
        }
        else
        {
            // A midpoint whose y grows by 25 px at height 1080, with factor 0.015 and speed 4,
            // adds 1.5 degrees: -60 becomes -58.5, written as a pitch of 58.5.
            rotX += mobileTiltSpeed * s.tilt * ((mid - oldMidPoint).y / h * kReferenceHeight);
            oldMidPoint = mid;
            rotX = ClampBetween(rotX, -maxRot, -minRot);
            if (lumar::Transform* t = tilterTransform())
                t->SetLocalEulerAngles(glm::vec3(-rotX, 0.0f, 0.0f));
        }
    }

    // Rotate.
    const Touch& left = t0.position.x <= t1.position.x ? t0 : t1;
    // Comparing addresses tells which finger was taken as left, even when both x are equal.
    const Touch& right = &left == &t0 ? t1 : t0;
    const float ly = left.deltaPosition.y;
    const float ry = right.deltaPosition.y;
    const float amount = (std::abs(ly) + std::abs(ry)) / h * kReferenceHeight * s.rotate * mobileRotSpeed;
    float angle = 0.0f;
    // Zero fits both signs, so one resting finger still lets the other turn the rig. Left +10 and
    // right -10 at height 1080, factor 0.005 and speed 2.4 give 20 * 0.012, applied as -0.24
    // degrees. Fingers moving the same way match neither branch and leave the angle at 0; that
    // case belongs to tilt.
    if (ly >= 0.0f && ry <= 0.0f)
        angle = -amount;
    else if (ly <= 0.0f && ry >= 0.0f)
        angle = amount;
    if (angle != 0.0f)
        if (lumar::Transform* r = rotorTransform())
            r->Rotate(glm::vec3(0.0f, angle, 0.0f), lumar::Space::Self);
}

void CameraMovementBase::DesktopZoomTiltRotate(const Factors& s)
{
    const float wheel = Input::mouseScrollDelta().y;
    if (lumar::render::Camera* c = camera(); c != nullptr && wheel != 0.0f)
    {
        lumar::Transform& ct = c->transform();
        // Just the wheel's sign matters here: one fixed step per frame, however far it scrolled.
        if (wheel < 0.0f && ct.localPosition().z > -maxZoom)
            ct.Translate(glm::vec3(0.0f, 0.0f, -editorZoomSpeed));
        else if (wheel > 0.0f && ct.localPosition().z < -minZoom)
            ct.Translate(glm::vec3(0.0f, 0.0f, editorZoomSpeed));
    }

    if (!Input::GetMouseButton(1) || ScreenTouchCount() > 0)
        return;
    const glm::vec2 axis = Input::mouseDelta() * kMouseAxisPerPixel;
    // At factor 0.015 and speed 1, 5 px of vertical pointer movement is 0.5 axis units, or 0.75
    // degrees.
    mRotY = ClampBetween(mRotY + axis.y * s.tilt * editorTiltSpeed * 100.0f, -maxRot, -minRot);
    if (lumar::Transform* t = tilterTransform())
        t->SetLocalEulerAngles(glm::vec3(-mRotY, 0.0f, 0.0f));
    if (lumar::Transform* r = rotorTransform())
        r->Rotate(glm::vec3(0.0f, axis.x * s.rotate * editorRotSpeed * 100.0f, 0.0f), lumar::Space::Self);
}

void CameraMovementBase::ReadCommonFields(CameraMovementBase& c,
                                          const lumar::resources::ComponentRegistry::Json& j)
{
    // For the three references only paths are stored here; ResolvePaths does the lookup. Each key
    // is optional, and a missing one keeps the value the component already has.
    c.camPath = j.value("cam", c.camPath);
    c.rotorPath = j.value("rotor", c.rotorPath);
    c.tilterPath = j.value("tilter", c.tilterPath);
    c.mobileMovement = j.value("mobileMovement", c.mobileMovement);
    c.editorMovement = j.value("editorMovement", c.editorMovement);
    c.mobileMoveSpeed = j.value("mobileMoveSpeed", c.mobileMoveSpeed);
    c.editorMoveSpeed = j.value("editorMoveSpeed", c.editorMoveSpeed);
    c.terrainLayer = j.value("terrainLayer", c.terrainLayer);
    c.minXpos = j.value("minXpos", c.minXpos);
    c.maxXpos = j.value("maxXpos", c.maxXpos);
    c.minYpos = j.value("minYpos", c.minYpos);
    c.maxYpos = j.value("maxYpos", c.maxYpos);
    c.mobileRotSpeed = j.value("mobileRotSpeed", c.mobileRotSpeed);
    c.editorRotSpeed = j.value("editorRotSpeed", c.editorRotSpeed);
    c.mobileZoomSpeed = j.value("mobileZoomSpeed", c.mobileZoomSpeed);
    c.editorZoomSpeed = j.value("editorZoomSpeed", c.editorZoomSpeed);
    c.minZoom = j.value("minZoom", c.minZoom);
    c.maxZoom = j.value("maxZoom", c.maxZoom);
    c.minMovement = j.value("minMovement", c.minMovement);
    c.maxMovementY = j.value("maxMovementY", c.maxMovementY);
    c.mobileTiltSpeed = j.value("mobileTiltSpeed", c.mobileTiltSpeed);
    c.editorTiltSpeed = j.value("editorTiltSpeed", c.editorTiltSpeed);
    c.minRot = j.value("minRot", c.minRot);
    c.maxRot = j.value("maxRot", c.maxRot);
}

} // namespace ExpansionMap

// The orbit camera's touch input: which fingers may turn it, the drag and two-finger velocities, the
// spin key and the pinch or wheel zoom.
#include "game/scene/UltimateOrbitCamera.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/base/Service.h"
#include "game/scene/ICameraScreens.h"

namespace ExpansionMap
{

namespace
{
using lumar::platform::Input;
using lumar::platform::Touch;
using lumar::platform::TouchPhase;

constexpr const char* kExitBackButton = "Btn_Exit_Back";

// The UI has a selected element other than the back button of the photo popup.
bool UISelectionBlocks()
{
    const std::string name = Service<ICameraScreens>::Get().SelectedUIName();
    return !name.empty() && name != kExitBackButton;
}

// Takes a touch's finger id, or -1 for the wheel, which has no finger.
bool PointerOverUI(int pointerId)
{
    return Service<ICameraScreens>::Get().IsPointerOverUI(pointerId);
}
} // namespace

bool UltimateOrbitCamera::BlocksAtBegin(const Touch& touch) const
{
    // The strip below limitPosY blocks a touch whatever the UI says; above it, the touch must be
    // over the UI while a blocking element is selected.
    if (touch.position.y < limitPosY)
        return true;
    return PointerOverUI(touch.fingerId) && UISelectionBlocks();
}

// Decides at the start of a touch whether it is limited and remembers that per slot, so a finger
// keeps its state while it drags across the UI or the limit. isLimitTouched_ is rebuilt on each
// call as the sum of the slots in use.
void UltimateOrbitCamera::UpdateLimitFlags()
{
    isLimitTouched_ = false;
    // Slots follow the touch index, not the finger id, and touches beyond kLimitSlots are not
    // looked at.
    const int count = std::min(Input::touchCount(), kLimitSlots);
    for (int i = 0; i < count; ++i)
    {
        const Touch touch = Input::GetTouch(i);
        bool& slot = isLimitTouchedFinger[static_cast<size_t>(i)];
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        {
            // A lifting finger counts as limited for this frame, and the slot stays set until a
            // touch begins in it again.
            slot = true;
            isLimitTouched_ = true;
        }
        else if (touch.phase == TouchPhase::Began)
        {
            slot = BlocksAtBegin(touch);
            isLimitTouched_ = isLimitTouched_ || slot;
        }
        else if (slot)
        {
            isLimitTouched_ = true;
        }
    }
}

void UltimateOrbitCamera::UpdateHoldTime()
{
    // Unscaled time lets the hold grow even when game time is slowed or stopped.
    if (Input::touchCount() > 0)
        holdtime_current += lumar::Time::unscaledDeltaTime();
    else
        holdtime_current = 0.0f;
}

// Adds the drag of one finger to the velocities, which accumulate over calls. Two or more fingers
// turn the camera only while isRecoding is set; without it ApplyPinch uses two fingers for zoom.
void UltimateOrbitCamera::AddTouchVelocity()
{
    const int count = Input::touchCount();
    if (count == 0 || !IsHolding())
        return;
    Touch touch = Input::GetTouch(0);
    if (count >= 2)
    {
        if (!isRecoding)
            return;
        // The first finger that moved supplies the drag. If none did, finger 0 stays chosen with a
        // zero delta and adds nothing.
        touch.deltaPosition = glm::vec2(0.0f);
        for (int i = 0; i < count; ++i)
        {
            const Touch candidate = Input::GetTouch(i);
            if (candidate.deltaPosition != glm::vec2(0.0f))
            {
                touch = candidate;
                break;
            }
        }
    }
    if (PointerOverUI(touch.fingerId) && UISelectionBlocks())
        return;
    const glm::vec2 d = touch.deltaPosition;
    // A 10 pixel drag with xSpeed 1 and no inversion adds 0.2, or 0.1 when rotated by 90 degrees;
    // for y the two factors swap size and are negative.
    xVelocity += d.x * xSpeed * static_cast<float>(invertXValue) * (isRotated_90_Degree ? 0.01f : 0.02f);
    yVelocity += d.y * ySpeed * static_cast<float>(invertYValue) * (isRotated_90_Degree ? -0.02f : -0.01f);
}

void UltimateOrbitCamera::ApplySpin()
{
    if (!SpinEnabled || !((mouseControl && clickToRotate) || keyboardControl))
        return;
    // Holding the key captures the current turn speed. Spinning stays on after release, and
    // xVelocity is then overwritten with the captured speed on each call.
    if (Input::GetKey(spinKey))
    {
        spinning = true;
        spinSpeed = std::min(xVelocity, maxSpinSpeed);
    }
    if (spinning)
        xVelocity = spinSpeed;
}

void UltimateOrbitCamera::ApplyPinch()
{
    if (isRecoding)
        return;
    const int count = Input::touchCount();
    if (count == 2)
    {
        const Touch a = Input::GetTouch(0);
        const Touch b = Input::GetTouch(1);
        const float current = glm::distance(a.position, b.position);
        // The first frame of a pinch only records the finger distance, wherever the fingers are: a
        // start counted from 0 would throw the zoom to its bound.
        if (pinchDist == 0.0f)
        {
            pinchDist = current;
        }
        else
        {
            // Fingers closing from 300 to 200 pixels give (300 - 200) * 0.01 = 1, so
            // targetDistance grows by zoomSpeed when not inverted; spreading them brings the
            // camera nearer.
            targetDistance +=
                zoomSpeed * ((pinchDist - current) * 0.01f) * static_cast<float>(invertZoomValue);
            pinchDist = current;
        }
        targetDistance = std::clamp(targetDistance, minDistance, maxDistance);
    }
    else
    {
        // Any finger count other than two ends the pinch, so the next one starts by recording
        // again.
        pinchDist = 0.0f;
        // The desktop wheel zooms like a pinch of the engine's wheel step.
        const float wheel = count == 0 ? Input::pinchDelta() : 0.0f;
        if (wheel != 0.0f && !PointerOverUI(-1))
        {
            targetDistance += zoomSpeed * (-wheel * 0.01f) * static_cast<float>(invertZoomValue);
            targetDistance = std::clamp(targetDistance, minDistance, maxDistance);
        }
    }
    // Trims the velocity so that the sum ends on the bound: with minDistance 2, targetDistance 2.5
    // and velocity -1, the velocity becomes -0.5.
    if (targetDistance + zoomVelocity < minDistance)
        zoomVelocity = minDistance - targetDistance;
    else if (targetDistance + zoomVelocity > maxDistance)
        zoomVelocity = maxDistance - targetDistance;
    targetDistance += zoomVelocity;
}

void UltimateOrbitCamera::Calc_TouchVelocity_2Finger()
{
    const int count = Input::touchCount();
    if (count == 0)
    {
        // Arms the midpoint for the next gesture, whose first step then measures zero instead of
        // the jump from the previous gesture's place.
        scanOld = true;
        return;
    }
    if (count < 2 || !IsHolding())
        return;
    const Touch a = Input::GetTouch(0);
    const Touch b = Input::GetTouch(1);
    const glm::vec2 mid = (a.position + b.position) * 0.5f;
    if (scanOld)
    {
        oldMidPoint = mid;
        scanOld = false;
    }
    deltaMidPoint = mid - oldMidPoint;
    oldMidPoint = mid;
    // Both fingers must move strictly the same way on an axis. A pinch moves them apart or
    // together and so adds nothing, and neither does a finger at rest.
    const auto sameWay = [](float p, float q) { return (p > 0.0f && q > 0.0f) || (p < 0.0f && q < 0.0f); };
    const float width = static_cast<float>(std::max(1, lumar::platform::Screen::width()));
    const float height = static_cast<float>(std::max(1, lumar::platform::Screen::height()));
    if (sameWay(a.deltaPosition.x, b.deltaPosition.x))
    {
        // Scales pixels to a 720 wide screen, so a 10 pixel move on a 1440 pixel screen counts as
        // 5 and the speed does not depend on resolution.
        deltaMidPoint.x = deltaMidPoint.x / width * 720.0f;
        xVelocity_2finger += deltaMidPoint.x * xSpeed_2fingerMobile;
    }
    if (sameWay(a.deltaPosition.y, b.deltaPosition.y))
    {
        deltaMidPoint.y = deltaMidPoint.y / height * 1080.0f;
        yVelocity_2finger += deltaMidPoint.y * ySpeed_2fingerMobile;
    }
}

} // namespace ExpansionMap

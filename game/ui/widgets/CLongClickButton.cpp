/*
 * Runs a small state machine from press to release: OnPointerDown enters DOWN, Update counts the
 * time and moves on to HOLDING, and either Update or OnPointerUp ends the press. The press ends
 * through Refresh(), which returns to NONE and zeroes the timer; the next press relies on that, as
 * OnPointerDown does not reset the timer itself.
 */
#include "game/ui/widgets/CLongClickButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace ExpansionMap
{

namespace
{
const char* StateName(CLongClickButton::State s)
{
    switch (s)
    {
    case CLongClickButton::State::DOWN:
        return "DOWN";
    case CLongClickButton::State::HOLDING:
        return "HOLDING";
    default:
        return "NONE";
    }
}
} // namespace

void CLongClickButton::Awake()
{
    if (!fillImage && !fillImagePath.empty())
    {
        if (lumar::Transform* t = transform().Find(fillImagePath))
            fillImage = t->gameObject().GetComponent<lumar::ui::Image>();
    }
}

void CLongClickButton::Refresh()
{
    pointerState = State::NONE;
    pointerDownTimer = 0.0f;
    hasLongClickStart = false;
    if (resetFillAmountOnHandsUp)
        SetFill(0.0f);
}

void CLongClickButton::SetFill(float amount)
{
    if (fillImage)
        fillImage->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void CLongClickButton::Update()
{
    if (pointerState == State::NONE)
        return;
    pointerDownTimer += lumar::Time::unscaledDeltaTime();
    if (pointerState == State::DOWN)
    {
        // With useLongClick off the state stays DOWN however long the press lasts, so its release
        // is a short click.
        if (useLongClick && pointerDownTimer >= holdStartingTime)
        {
            if (hasLongClickStart)
            {
                hasLongClickStart = false;
                onLongClickStart.Invoke();
            }
            pointerState = State::HOLDING;
        }
    }
    // Not an else branch: the frame that starts the hold also fills the image, and can complete
    // the hold at once when requiredHoldTime is 0.
    if (pointerState == State::HOLDING && useLongClick)
    {
        const float held = pointerDownTimer - holdStartingTime;
        // With the defaults the hold starts at 0.3 s and completes at 6.3 s; at 3.3 s held is 3
        // and the fill is 0.5. A hold time of 0 counts as full, which avoids dividing by zero.
        SetFill(requiredHoldTime > 0.0f ? held / requiredHoldTime : 1.0f);
        if (held >= requiredHoldTime)
        {
            // Reset before the event, so listeners find the button idle and the release that
            // follows meets NONE and raises no second long click.
            Refresh();
            onLongClicked.Invoke();
        }
    }
}

void CLongClickButton::OnPointerDown(lumar::ui::PointerEventData&)
{
    lumar::Log::Debug("OnPointerDown()");
    pointerState = State::DOWN;
    hasLongClickStart = !onLongClickStart.Empty();
    onClickStart.Invoke();
}

void CLongClickButton::OnPointerUp(lumar::ui::PointerEventData& e)
{
    lumar::Log::Debug("OnPointerUp().state:{}", StateName(pointerState));
    const lumar::GameObject* pressed = e.pointerPressRaycast;
    const lumar::GameObject* current = e.pointerCurrentRaycast;
    if (!pressed || !current || pressed != current)
    {
        // The finger slid off: no click, and the next press starts from a fresh timer.
        Refresh();
        return;
    }
    switch (pointerState)
    {
    case State::NONE:
        return;
    case State::HOLDING:
        lumar::Log::Debug("OnPointerUp.onLongClicked()");
        onLongClicked.Invoke();
        break;
    case State::DOWN:
        lumar::Log::Debug("OnPointerUp.onShortClick()");
        onShortClicked.Invoke();
        break;
    }
    Refresh();
}

void CLongClickButton::OnDestroy()
{
    onClickStart.RemoveAllListeners();
    onShortClicked.RemoveAllListeners();
    onLongClickStart.RemoveAllListeners();
    onLongClicked.RemoveAllListeners();
}

} // namespace ExpansionMap

/*
 * Turns finger and mouse releases into two separate messages to the user: a rate-limited tap and a
 * touch effect at a point in the world. The per-frame step walks the current touches, lets
 * TrackDrag update its record of each finger, and acts on those in the Ended phase. A tap has to
 * pass the block test, the drag test and the interval, while the effect depends on its own switch
 * alone. Initialize must run before the first release, since both messages go through the stored
 * user pointer.
 */
#include "game/scene/CTouchManager.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/scene/ITouchScreens.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
bool IsBlocked(int touchId)
{
    return Service<ITouchScreens>::Get().IsTapBlocked(touchId);
}
} // namespace

void CTouchManager::Initialize(CUser& owner)
{
    user = &owner;
    enable_effect = true;
    allowTapPerSec = 10;
    tapInterval = 0.1f;
    // Starting from now means a release within the first tenth of a second sends no tap.
    prevSentTapTime = lumar::Time::timeAsDouble();
    user->HandleMessage(GAME_MESSAGE::MAKE_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::TOUCH));
    user->RegisterMessageHandler(GAME_MESSAGE::SHOW_POPUP_CAMERA,
                                 [this](const GameMessageArgs&) { DisableTapEffect(); });
    user->RegisterMessageHandler(GAME_MESSAGE::HIDE_POPUP_CAMERA,
                                 [this](const GameMessageArgs&) { EnableTapEffect(); });
}

void CTouchManager::TapAction()
{
    // The double clock: the float one is quantised to a quarter millisecond after an hour.
    constexpr double kRounding = 1e-6;
    const double now = lumar::Time::timeAsDouble();
    // With the last tap at 5.0 s and the interval at 0.1, a release at 5.05 is dropped without
    // moving the clock, and one at 5.1 goes out even if the subtraction yields 0.0999999.
    if (now - prevSentTapTime + kRounding < static_cast<double>(tapInterval))
        return;
    prevSentTapTime = now;
    user->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
}

void CTouchManager::TapEffect(glm::vec2 pos)
{
    if (!enable_effect)
        return;
    const lumar::render::Camera* camera = Service<ITouchScreens>::Get().UiCamera();
    glm::vec3 point(pos, kEffectDistance);
    if (camera != nullptr)
        point = camera->ScreenPointToRay(pos).GetPoint(kEffectDistance);
    user->HandleMessage(GAME_MESSAGE::GEN_EFFECT_POOL, MakeGameMessageArgs(EFFECT_TYPE::TOUCH, point));
}

bool CTouchManager::TrackDrag(const lumar::platform::Touch& touch)
{
    using lumar::platform::TouchPhase;
    auto it = std::find_if(fingersDown_.begin(), fingersDown_.end(),
                           [&](const FingerDown& f) { return f.fingerId == touch.fingerId; });
    if (touch.phase == TouchPhase::Began)
    {
        // A Began for an id already on record overwrites that record, so a reused id starts
        // undragged.
        if (it == fingersDown_.end())
            it = fingersDown_.insert(fingersDown_.end(), FingerDown{touch.fingerId});
        *it = FingerDown{touch.fingerId, touch.position, false};
        return false;
    }
    // A finger whose Began was not recorded counts as not dragged.
    if (it == fingersDown_.end())
        return false;
    const glm::vec2 moved = glm::abs(touch.position - it->at);
    it->dragged = it->dragged || moved.x > kDragSlop || moved.y > kDragSlop;
    // Copied out because the erase below invalidates the iterator.
    const bool dragged = it->dragged;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        fingersDown_.erase(it);
    return dragged;
}

bool CTouchManager::IsTouchAllowOnDevice(const lumar::platform::Touch& touch) const
{
    return !IsBlocked(touch.fingerId);
}

bool CTouchManager::IsTouchAllowOnEditor() const
{
    return !IsBlocked(-1);
}

void CTouchManager::TouchOnDevice()
{
    using lumar::platform::Input;
    const int count = std::min(Input::touchCount(), MAX_ALLOWED_TOUCH_COUNT);
    if (Input::touchCount() == 0)
        fingersDown_.clear();
    const bool cameraDrags = Service<ITouchScreens>::Get().IsCameraDragOn();
    for (int i = 0; i < count; ++i)
    {
        const lumar::platform::Touch touch = Input::GetTouch(i);
        // Runs in every phase, ahead of the Ended test, because the record needs the Began
        // position and the moves in between.
        const bool dragged = TrackDrag(touch);
        if (touch.phase != lumar::platform::TouchPhase::Ended)
            continue;
        if (IsTouchAllowOnDevice(touch) && !(cameraDrags && dragged))
            TapAction();
        TapEffect(touch.position);
    }
}

void CTouchManager::TouchOnEditor()
{
    using lumar::platform::Input;
    if (!Input::GetMouseButtonUp(0))
        return;
    if (IsTouchAllowOnEditor())
        TapAction();
    TapEffect(Input::mousePosition());
}

} // namespace ExpansionMap

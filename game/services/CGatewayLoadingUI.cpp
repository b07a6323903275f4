/*
 * Drives the gateway's progress bar with one coroutine. Awake looks up the scene objects and shows
 * the start position, Start launches Progress, and Progress then moves the bar at the end of each
 * frame until Finish sets isReadyToPlay. The bar follows elapsed time and not real loading
 * progress. Objects that were not found stay null, and the setters skip them.
 */
#include "game/services/CGatewayLoadingUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/CGatewayPage.h"

namespace ExpansionMap
{
namespace
{

lumar::GameObject* ChildObject(lumar::Transform& root, const char* path)
{
    lumar::Transform* child = root.Find(path);
    if (child == nullptr)
        lumar::Log::Warning("gateway loading bar: {} has no child {}", root.gameObject().name(), path);
    return child ? &child->gameObject() : nullptr;
}

} // namespace

void CGatewayLoadingUI::Awake()
{
    gatewayPage = GetComponentInParent<CGatewayPage>(true);
    obj_loading = ChildObject(transform(), "Main_Container/Loading");
    obj_loading_bar = ChildObject(transform(), "Main_Container/Loading/Loading_Set/Loading_Bar/BG");
    lumar::GameObject* text =
        ChildObject(transform(), "Main_Container/Loading/Loading_Set/Loading_Bar/Loading_Text");
    text_loading = text ? text->GetComponent<lumar::ui::Text>() : nullptr;
    if (obj_loading != nullptr)
        obj_loading->SetActive(true);
    SetPercent(0);
    SetBar(POS_INIT);
}

void CGatewayLoadingUI::Start()
{
    StartCoroutine(Progress());
    CGatewayPage::SendTrackEvent(CGatewayPage::TRACK_EVENT::Splash);
}

void CGatewayLoadingUI::Finish()
{
    // Progress reads this flag at the end of a frame and tests it before pause, so a finish also
    // gets through while the bar is paused.
    isReadyToPlay = true;
    speed *= 10.0f;
}

void CGatewayLoadingUI::OnGameLoadingFinished()
{
    Finish();
}

lumar::Routine CGatewayLoadingUI::Progress()
{
    co_await lumar::NextFrame{};
    // isReadyToPlay keeps a finish that came before the routine got here.
    float t = 0.0f;
    while (true)
    {
        co_await lumar::WaitForEndOfFrame{};
        if (isReadyToPlay)
        {
            SetBar(POS_TARGET);
            SetPercent(100);
            co_await lumar::WaitForSeconds{kFinishSeconds};
            auto* animator = obj_loading ? obj_loading->GetComponent<lumar::anim::Animator>() : nullptr;
            if (animator == nullptr || !animator->Play(kIntroState, -1, 0.0f))
                lumar::Log::Warning("gateway loading bar: the loading group has no animation state {}",
                                    kIntroState);
            co_return;
        }
        // The loop starts with a wait, so a paused bar costs one pass per frame and t keeps its
        // value.
        if (pause)
            continue;
        // The bar uses t from before this frame's step and the text uses it from after. At t = 2.5
        // the bar stands at y = -85 + 120 * 0.5 = -25.
        SetBar(POS_INIT + (POS_TARGET - POS_INIT) * (t / kDuration));
        // The clamp holds the bar at its target when loading takes longer than kDuration; the loop
        // keeps running and waits for the flag.
        t = std::min(t + lumar::Time::deltaTime() * speed, kDuration);
        // The cast cuts off the fraction, so 99.9 still reads 99% and 100% needs the full
        // duration.
        SetPercent(static_cast<int>(t / kDuration * 100.0f));
    }
}

void CGatewayLoadingUI::SetBar(glm::vec2 position)
{
    if (obj_loading_bar != nullptr)
        lumar::ui::EnsureRect(*obj_loading_bar).SetAnchoredPosition(position);
}

void CGatewayLoadingUI::SetPercent(int percent)
{
    if (text_loading != nullptr)
        text_loading->text = fmt::format("{}%", percent);
}

} // namespace ExpansionMap

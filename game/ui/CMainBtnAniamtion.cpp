/*
 * Switches one tab button between on and off and moves its background to the row of bg_pivot for
 * the current tab. Initialize must run first, as it supplies the offsets and finds the widgets. On
 * and Off then animate the change, while Init_On and Init_Off jump straight to the idle pose and
 * the final offsets.
 */
#include "game/ui/CMainBtnAniamtion.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAnimator.h"
#include "game/ui/widgets/RectTransformExtensions.h"

#include <string>

namespace ExpansionMap
{

void CMainBtnAniamtion::Initialize(int type, const TabBackgroundOffsets& pivot)
{
    int_type = type;
    bg_pivot = pivot;
    animator = GetComponent<lumar::ui::UiAnimator>();
    lumar::Transform* content = transform().Find("Content");
    bg = content ? &lumar::ui::EnsureRect(content->gameObject()) : nullptr;
    state = STATE::OFF;
}

void CMainBtnAniamtion::SetIsOn(bool on)
{
    if (animator)
        animator->SetBool(std::string(KEY_ANI_ISON), on);
}

void CMainBtnAniamtion::On(int cur)
{
    state = STATE::ON;
    SetIsOn(true);
    Slide(cur);
}

void CMainBtnAniamtion::Off(int cur)
{
    state = STATE::OFF;
    SetIsOn(false);
    Slide(cur);
}

void CMainBtnAniamtion::Init_On(int cur)
{
    state = STATE::ON;
    SetIsOn(true);
    if (animator)
        animator->Play("On_Idle");
    Place(cur);
}

void CMainBtnAniamtion::Init_Off(int cur)
{
    state = STATE::OFF;
    SetIsOn(false);
    if (animator)
        animator->Play("Off_Idle");
    Place(cur);
}

void CMainBtnAniamtion::Slide(int cur)
{
    // An index outside the table, such as -1 or 5 with five rows, leaves the background where it
    // is, though the caller has already changed state and animator.
    if (!bg || cur < 0 || cur >= static_cast<int>(bg_pivot.size()))
        return;
    // Older slides stop before either branch, or they would keep writing the same edges against
    // the new target.
    StopCoroutine(slideLeft);
    StopCoroutine(slideRight);
    if (!gameObject().activeInHierarchy())
    {
        Place(cur);
        return;
    }
    const auto& row = bg_pivot[static_cast<std::size_t>(cur)];
    slideLeft = StartCoroutine(RectTransformExtensions::SetLeftLerp(*bg, row[0], kSlideSeconds));
    slideRight = StartCoroutine(RectTransformExtensions::SetRightLerp(*bg, row[1], kSlideSeconds));
}

void CMainBtnAniamtion::Place(int cur)
{
    if (!bg || cur < 0 || cur >= static_cast<int>(bg_pivot.size()))
        return;
    const auto& row = bg_pivot[static_cast<std::size_t>(cur)];
    RectTransformExtensions::SetLeft(*bg, row[0]);
    RectTransformExtensions::SetRight(*bg, row[1]);
}

} // namespace ExpansionMap

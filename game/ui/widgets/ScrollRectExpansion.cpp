/*
 * Moves a scroll view's content to a chosen child in two parts. SetContentFocusToItem checks its
 * input and works out the goal once; Focus then blends the content's y from its starting value to
 * that goal, one step a frame. Children that move meanwhile do not change the goal, and a new call
 * does not stop a routine still running.
 */
#include "game/ui/widgets/ScrollRectExpansion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace ExpansionMap
{

using lumar::ui::RectTransform;

void ScrollRectExpansion::SetContentFocusToItem(lumar::Component* mono, lumar::ui::ScrollRect* sr,
                                                int focusItemIndex)
{
    if (!mono)
    {
        lumar::Log::Error("mono is null.");
        return;
    }
    if (!mono->isActiveAndEnabled())
    {
        lumar::Log::Error("mono is deactive.");
        return;
    }
    if (!sr)
    {
        lumar::Log::Error("sr is null");
        return;
    }
    RectTransform* viewport = sr->viewport();
    if (!viewport)
    {
        lumar::Log::Error("sr.viewport is null");
        return;
    }
    RectTransform* content = sr->content();
    if (!content)
    {
        lumar::Log::Error("sr.content is null");
        return;
    }
    const lumar::Transform& contentTransform = content->transform();
    // Without children the upper bound of the clamp below would be -1, under its lower bound.
    if (contentTransform.childCount() == 0)
        return;
    // With 5 children, an index of 9 becomes 4 and -1 becomes 0.
    const int index = std::clamp(focusItemIndex, 0, contentTransform.childCount() - 1);
    lumar::GameObject& child = contentTransform.GetChild(index)->gameObject();
    const float goal = -lumar::ui::EnsureRect(child).anchoredPosition().y + viewport->sizeDelta().y * 0.5f;
    lumar::Log::Info("{}", child.name());
    mono->StartCoroutine(Focus(sr, goal));
}

lumar::Routine ScrollRectExpansion::Focus(lumar::ui::ScrollRect* sr, float goal)
{
    RectTransform* content = sr->content();
    // Held weakly because the routine runs on mono and can outlast the content; sr is not used
    // after the first wait.
    lumar::Weak<RectTransform> target = content;
    const float start = content->anchoredPosition().y;
    float t = 0.0f;
    while (true)
    {
        co_await lumar::NextFrame{};
        RectTransform* c = target.get();
        if (!c)
            co_return;
        // At 60 frames per second t grows by 0.05 a frame, so the move takes about 20 frames.
        t += lumar::Time::deltaTime() * kSpeed;
        if (t >= 1.0f)
        {
            // Writing the goal itself makes the last step land on it exactly; x is read back each
            // time, so sideways movement is kept.
            c->SetAnchoredPosition({c->anchoredPosition().x, goal});
            co_return;
        }
        c->SetAnchoredPosition({c->anchoredPosition().x, start + (goal - start) * t});
    }
}

} // namespace ExpansionMap

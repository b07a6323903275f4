/*
 * Eases one pager cell toward the aim set by the pager's reports. OnEffect only stores the aim and
 * Update does the moving, so the cell goes on animating after the reports stop. The listener holds
 * the cell weakly and the cell holds the pager weakly, so either one may go first.
 */
#include "game/ui/widgets/CScrollSnapItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/CScrollSnap.h"

#include <algorithm>

namespace ExpansionMap
{

void CScrollSnapItem::Awake()
{
    rect = &lumar::ui::EnsureRect(gameObject());
    if (lumar::Transform* t = transform().Find("Text"))
        text = t->gameObject().GetComponent<lumar::ui::Text>();
    if (scrollSnap)
        Initialize(scrollSnap, idx);
}

void CScrollSnapItem::Initialize(CScrollSnap* snap, int index)
{
    // Unsubscribing first keeps a repeated call, such as Awake after an explicit Initialize, from
    // leaving two listeners.
    if (CScrollSnap* old = listened.get())
        old->OnEffect.RemoveListener(listenerId);
    scrollSnap = snap;
    idx = index;
    listened = snap;
    if (!snap)
        return;
    lumar::Weak<CScrollSnapItem> self = this;
    listenerId = snap->OnEffect.AddListener(
        [self](int i, float distance)
        {
            if (auto* item = self.get())
                item->OnEffect(i, distance);
        });
}

void CScrollSnapItem::OnEffect(int index, float)
{
    aim = index == idx ? 1.0f : kOffValue;
}

void CScrollSnapItem::Update()
{
    // Until the first report the cell keeps the scale and alpha it came with.
    if (aim < 0.0f)
        return;
    // At 60 frames per second t is about 0.17, so a scale of 0.7 aiming at 1 steps to about 0.75;
    // the clamp keeps a long frame from overshooting.
    const float t = std::clamp(lumar::Time::deltaTime() * kLerpSpeed, 0.0f, 1.0f);
    const glm::vec3 s = transform().localScale();
    transform().SetLocalScale({s.x + (aim - s.x) * t, s.y + (aim - s.y) * t, 0.0f});
    if (text)
        text->color.a += (aim - text->color.a) * t;
}

void CScrollSnapItem::OnDestroy()
{
    if (CScrollSnap* snap = listened.get())
        snap->OnEffect.RemoveListener(listenerId);
}

} // namespace ExpansionMap

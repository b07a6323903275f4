/*
 * Moves a strip of cells according to a progress value handed in from outside. Awake finds the
 * panel and the center and caches the panel's children in items; OnChangeValue then picks a cell
 * from the progress and takes one step toward it. There is no Update, so the strip advances only
 * as often as OnChangeValue is called.
 */
#include "game/ui/widgets/CScrollSnapView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ExpansionMap
{

using lumar::ui::RectTransform;

void CScrollSnapView::Awake()
{
    if (lumar::Transform* t = transform().Find("ScrollView"))
        panel = &lumar::ui::EnsureRect(t->gameObject());
    if (lumar::Transform* t = transform().Find("Center"))
        center = &lumar::ui::EnsureRect(t->gameObject());
    if (panel)
    {
        length = panel->rect().width();
        if (panel->transform().childCount() > 0)
            RefreshChildren();
    }
}

void CScrollSnapView::RefreshChildren()
{
    // Cleared before the panel check, so without a panel the list ends up empty and OnChangeValue
    // does nothing.
    items.clear();
    if (!panel)
        return;
    for (int i = 0; i < panel->transform().childCount(); ++i)
        items.push_back(&lumar::ui::EnsureRect(panel->transform().GetChild(i)->gameObject()));
}

void CScrollSnapView::CreateCellsByPrefab(const lumar::GameObject* cellTemplate, int count)
{
    if (!cellTemplate)
        return;
    // A template without a rectangle counts as width 0, which adds no shift between the copies.
    const RectTransform* rect = cellTemplate->GetComponent<RectTransform>();
    CreateCellsByPrefab(cellTemplate, count, rect ? rect->rect().width() : 0.0f);
}

void CScrollSnapView::CreateCellsByPrefab(const lumar::GameObject* cellTemplate, int count, float width)
{
    if (!cellTemplate || !panel)
        return;
    for (int i = 0; i < count; ++i)
    {
        lumar::GameObject* cell = lumar::GameObject::Instantiate(*cellTemplate, &panel->transform());
        RectTransform& rect = lumar::ui::EnsureRect(*cell);
        // The shift is added to the position the copy starts with: from x 50 with a width of 200,
        // three copies land at 50, 250 and 450.
        rect.SetAnchoredPosition(rect.anchoredPosition() + glm::vec2(static_cast<float>(i) * width, 0.0f));
    }
    // A list that already has cells is not rebuilt, so copies added to it take part only after a
    // call of RefreshChildren.
    if (items.empty())
        RefreshChildren();
}

void CScrollSnapView::OnChangeValue(float progress)
{
    if (!panel || items.empty())
        return;
    // With 4 cells, progress 0.5 gives index 2 and 0.6 gives ceil(2.4) = 3; the clamp turns the 4
    // that progress 1 would give into 3.
    const int count = static_cast<int>(items.size());
    const int index =
        std::clamp(static_cast<int>(std::ceil(static_cast<float>(count) * progress)), 0, count - 1);
    const float t = std::clamp(lumar::Time::deltaTime() * kLerpSpeed, 0.0f, 1.0f);
    glm::vec2 p = panel->anchoredPosition();
    // The panel moves against the cell's own offset: a cell at x 400 gives a goal of -400.
    const float goal = -items[static_cast<std::size_t>(index)]->anchoredPosition().x;
    p.x += (goal - p.x) * t;
    panel->SetAnchoredPosition(p);
    if (!scale_on || !center)
        return;
    const float centerX = center->CanvasPivot().x;
    for (RectTransform* cell : items)
    {
        const float d = std::abs(centerX - cell->CanvasPivot().x);
        const float aim = d < 0.6f ? 1.6f - d / 100.0f : 1.0f;
        const glm::vec3 s = cell->transform().localScale();
        cell->transform().SetLocalScale({s.x + (aim - s.x) * t, s.y + (aim - s.y) * t, 0.0f});
    }
}

} // namespace ExpansionMap

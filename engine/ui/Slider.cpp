/*
 * Holds two widgets that keep a bounded value and show it through child objects. Slider maps the
 * pointer's place along its rectangle to a value, and its changes pass through Set, which limits
 * the value, moves the fill and handle, and then notifies. Dropdown keeps an index into its
 * options, builds its list of buttons on opening and destroys it on closing. In both, the visuals
 * are updated before onValueChanged runs, so listeners see a widget that already shows the new
 * value.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace lumar::ui
{

float Slider::normalizedValue() const
{
    // An empty range would divide by zero.
    if (maxValue == minValue)
        return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::SetValue(float v)
{
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v)
{
    Set(v, false);
}

void Slider::Set(float v, bool notify)
{
    // std::clamp needs its low bound first, so the bounds are sorted. A slider may therefore run
    // from 10 down to 0, where a value of 7.5 has the normalized value 0.25.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    if (v == value_)
    {
        // The range or the child paths may have changed although the value did not, so the visuals
        // are still refreshed.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals()
{
    const int axis = verticalDirection ? 1 : 0;
    const float n = normalizedValue();
    if (!fillRectPath.empty())
    {
        if (Transform* t = transform().Find(fillRectPath))
        {
            RectTransform& fill = EnsureRect(t->gameObject());
            glm::vec2 max = fill.anchorMax();
            // Just the max anchor moves, so the fill stretches from its fixed min anchor.
            max[axis] = n;
            fill.SetAnchorMax(max);
        }
    }
    if (!handleRectPath.empty())
    {
        if (Transform* t = transform().Find(handleRectPath))
        {
            RectTransform& handle = EnsureRect(t->gameObject());
            glm::vec2 min = handle.anchorMin();
            glm::vec2 max = handle.anchorMax();
            // Both anchors meet at one point, so the handle moves along the axis without
            // stretching.
            min[axis] = max[axis] = n;
            handle.SetAnchorMin(min);
            handle.SetAnchorMax(max);
        }
    }
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::FromPointer(const PointerEventData& e)
{
    RectTransform& rt = EnsureRect(gameObject());
    Canvas* canvas = rt.canvas();
    if (!canvas)
        return;
    const glm::vec2 p = canvas->rootCanvas()->ScreenToCanvas(e.position);
    const Rect r = rt.CanvasRect();
    const int axis = verticalDirection ? 1 : 0;
    const float span = r.size()[axis];
    if (span <= 0)
        return;
    // With the rectangle starting at 100 and 400 long, a pointer at 300 gives 0.5; beyond the ends
    // the value is limited to 0 or 1.
    SetNormalizedValue((p[axis] - r.min[axis]) / span);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (IsInteractable())
        FromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e)
{
    if (IsInteractable())
        FromPointer(e);
}

void Dropdown::Start()
{
    RefreshShownValue();
}

void Dropdown::SetValue(int v)
{
    // The size is cast before the subtraction, so empty options give -1 instead of a huge unsigned
    // number, and the index becomes 0.
    v = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (v == value_)
        return;
    value_ = v;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v)
{
    value_ = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    Transform* t = transform().Find(captionTextPath);
    Text* caption = t ? t->gameObject().GetComponent<Text>() : nullptr;
    // With no matching option the caption keeps its old text.
    if (caption && value_ >= 0 && value_ < static_cast<int>(options.size()))
        caption->text = options[static_cast<std::size_t>(value_)];
}

void Dropdown::OnPointerClick(PointerEventData&)
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show()
{
    if (list || options.empty())
        return;
    list = GameObject::Create("Dropdown List", &transform());
    RectTransform& lr = EnsureRect(*list);
    // Anchored to the bottom edge with the pivot at its own top, the list hangs below the box at
    // the same width; five options of 80 make it 400 high.
    lr.SetAnchorMin({0, 0});
    lr.SetAnchorMax({1, 0});
    lr.SetPivot({0.5f, 1});
    lr.SetSizeDelta({0, itemHeight * static_cast<float>(options.size())});
    lr.SetAnchoredPosition({0, 0});
    auto& bg = list->AddComponent<Image>();
    bg.color = {0.1f, 0.12f, 0.16f, 0.95f};
    for (std::size_t i = 0; i < options.size(); ++i)
    {
        GameObject* item =
            GameObject::Create("Item " + std::to_string(i) + ": " + options[i], &list->transform());
        RectTransform& ir = EnsureRect(*item);
        ir.SetAnchorMin({0, 1});
        ir.SetAnchorMax({1, 1});
        ir.SetPivot({0.5f, 1});
        ir.SetSizeDelta({0, itemHeight});
        // Rows are placed down from the list's top: with a height of 80, row 2 starts at -160.
        ir.SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        auto& image = item->AddComponent<Image>();
        image.color = static_cast<int>(i) == value_ ? glm::vec4(0.25f, 0.45f, 0.6f, 1)
                                                    : glm::vec4(0.16f, 0.2f, 0.26f, 1);
        auto& button = item->AddComponent<Button>();
        // Captured by value, so each button keeps its own row number.
        const int index = static_cast<int>(i);
        button.onClick.AddListener(
            [this, index]
            {
                SetValue(index);
                Hide();
            });
        GameObject* label = GameObject::Create("Text", &item->transform());
        RectTransform& tr = EnsureRect(*label);
        tr.SetAnchorMin({0, 0});
        tr.SetAnchorMax({1, 1});
        tr.SetSizeDelta({-24, 0});
        auto& text = label->AddComponent<Text>();
        text.text = options[i];
        text.fontSize = static_cast<int>(itemHeight * 0.45f);
        text.alignment = text::TextAnchor::MiddleLeft;
    }
}

void Dropdown::Hide()
{
    if (!list)
        return;
    GameObject::Destroy(list);
    // IsExpanded and Show test this pointer, so it must be cleared for the list to open again.
    list = nullptr;
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // Closes the list with the widget, so it is not still open when the widget is enabled again.
    Hide();
}

} // namespace lumar::ui

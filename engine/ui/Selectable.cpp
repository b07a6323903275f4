/*
 * Keeps the pressed and hovered flags of a widget from pointer events and turns them into a tint.
 * The handlers change a flag and then call ApplyState, which works the colour out afresh from all
 * the flags. Button adds a click that goes through the same interactable check.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace lumar::ui
{

// The copy drops targetOverride and the pointer flags, so it looks up its own graphic by path.
Selectable::Selectable(const Selectable& other)
    : Component(other), transition(other.transition), colors(other.colors),
      targetGraphicPath(other.targetGraphicPath), interactable_(other.interactable_)
{
}

void Selectable::SetInteractable(bool value)
{
    interactable_ = value;
    if (!value)
        pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const
{
    return interactable_ && CanvasGroup::InteractableOf(gameObject());
}

Graphic* Selectable::targetGraphic() const
{
    if (targetOverride)
        return targetOverride;
    if (targetGraphicPath.empty())
        return gameObject().GetComponent<Graphic>();
    Transform* t = transform().Find(targetGraphicPath);
    return t ? t->gameObject().GetComponent<Graphic>() : nullptr;
}

void Selectable::ApplyState()
{
    if (transition != Transition::ColorTint)
        return;
    Graphic* g = targetGraphic();
    if (!g)
        return;
    glm::vec4 c = colors.normalColor;
    // The first match wins: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (pressed)
        c = colors.pressedColor;
    else if (hovered)
        c = colors.highlightedColor;
    g->tint = c * colors.colorMultiplier;
}

void Selectable::OnEnable()
{
    ApplyState();
}

void Selectable::OnDisable()
{
    // Cleared so that OnEnable does not bring back a press or hover from before.
    pressed = false;
    hovered = false;
    if (Graphic* g = targetGraphic(); g && transition == Transition::ColorTint)
        g->tint = colors.normalColor;
}

void Selectable::OnPointerDown(PointerEventData&)
{
    if (!IsInteractable())
        return;
    pressed = true;
    ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&)
{
    pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    hovered = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    hovered = false;
    ApplyState();
}

void Button::OnPointerClick(PointerEventData&)
{
    Press();
}

void Button::Press()
{
    // Checked here so that direct calls obey the same rule as clicks.
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

} // namespace lumar::ui

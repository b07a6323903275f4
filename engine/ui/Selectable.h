#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec4.hpp>

#include <string>

namespace lumar::ui
{

class Graphic;

// Base of the widgets a pointer operates. Tints its target graphic by state (normal, highlighted,
// pressed, disabled); takes no input while not interactable or under a canvas group that is not.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    enum class Transition
    {
        None,
        ColorTint,
    };
    struct ColorBlock
    {
        glm::vec4 normalColor{1.0f};
        glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // Child path of the tinted graphic; empty: the graphic on this object.
    std::string targetGraphicPath;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetOverride = graphic; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    void ApplyState();

    bool interactable_ = true;
    bool pressed = false;
    bool hovered = false;
    Graphic* targetOverride = nullptr;
};

// Calls onClick when a press and release land on it.
class Button : public Selectable, public IPointerClickHandler
{
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // As a click would (for tests and keyboard use); nothing when not interactable.
    void Press();
};

} // namespace lumar::ui

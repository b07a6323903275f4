#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec2.hpp>

#include <string>

namespace lumar::ui
{

class RectTransform;

// Scrolls a content rectangle inside a viewport by dragging and the wheel, with elastic edges and
// inertia. Content and viewport are found by child path (viewport empty: this object).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    enum class MovementType
    {
        Unrestricted,
        Elastic,
        Clamped,
    };

    std::string contentPath = "Viewport/Content";
    std::string viewportPath = "Viewport";
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to settle back inside
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept per second
    float scrollSensitivity = 40.0f; // canvas units per wheel notch
    UiEvent<glm::vec2> onValueChanged;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    RectTransform* content() const;
    RectTransform* viewport() const;
    void SetContent(RectTransform* value) { contentOverride = value; }

    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }
    // 0 = left / bottom, 1 = right / top.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);

    // Advances inertia and elastic return by `dt` seconds (LateUpdate does this on unscaled time).
    void Tick(float dt);

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    struct Bounds
    {
        Rect view;
        Rect content;
    };
    Bounds ComputeBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    glm::vec2 ScreenToViewLocal(glm::vec2 screen) const;
    glm::vec2 UnitsPerCanvas() const;

    RectTransform* contentOverride = nullptr;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 prevPosition{0.0f};
    bool hasPrev = false;
};

float RubberDelta(float overStretching, float viewSize);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace lumar::ui

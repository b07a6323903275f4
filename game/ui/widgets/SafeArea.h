#pragma once

#include <functional>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// Fits its own rectangle into the platform's safe area (in screen pixels) when it starts.
class SafeArea : public lumar::Component
{
public:
    // Applies GetSafeArea() to its own rectangle (warns "need panel." without one).
    void SetRectTransformSafeArea();
    // Applies the whole screen: anchors (0, 0) and (1, 1).
    void SetRectTransformStandard();
    // Anchored position and size delta 0; anchors = area corners / screen size. `area` is x, y, w, h.
    static void ApplySafeArea(lumar::ui::RectTransform& panel, glm::vec4 area);
    // The platform's safe area (x, y, w, h in screen pixels); the whole screen on the desktop.
    static glm::vec4 GetSafeArea();
    // Replaces where the safe area comes from (tests, platforms with notches); empty: the whole screen.
    static inline std::function<glm::vec4()> safeAreaSource;

    void Start() override;
};

} // namespace ExpansionMap

#pragma once

#include "engine/core/Component.h"

namespace lumar::ui
{

// Fades and gates a subtree: the alpha multiplies everything drawn under it; when not interactable
// its selectables ignore input; when it does not block raycasts, nothing under it is hit.
class CanvasGroup : public Component
{
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the groups at and above `object`.
    static float AlphaOf(const GameObject& object);
    static bool InteractableOf(const GameObject& object);
    static bool BlocksRaycastsOf(const GameObject& object);
};

} // namespace lumar::ui

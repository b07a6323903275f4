/*
 * Combines group settings along the path from an object to the top of its hierarchy. The three
 * queries share one upward walk and differ in the visitor they pass; with no enabled group they
 * return 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace lumar::ui
{
namespace
{
template <class F> void ForGroups(const GameObject& object, F&& visit)
{
    for (const Transform* t = &object.transform(); t; t = t->parent())
    {
        // A disabled group is skipped entirely, its ignoreParentGroups included. An enabled one
        // with that flag still counts itself, then ends the walk.
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
        {
            if (!g->enabled())
                continue;
            if (!visit(*g) || g->ignoreParentGroups)
                return;
        }
    }
}
} // namespace

float CanvasGroup::AlphaOf(const GameObject& object)
{
    float a = 1.0f;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
                  // Nested alphas multiply: 0.5 inside 0.5 gives 0.25.
                  a *= g.alpha;
                  return true;
              });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject& object)
{
    bool result = true;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
                  result = result && g.interactable;
                  // Returning false stops the walk, as one refusing group settles the answer.
                  return result;
              });
    return result;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object)
{
    bool result = true;
    ForGroups(object,
              [&](const CanvasGroup& g)
              {
                  result = result && g.blocksRaycasts;
                  return result;
              });
    return result;
}

} // namespace lumar::ui

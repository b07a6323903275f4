/*
 * Flattens the object trees under the active canvases into one back-to-front list.
 * CollectDrawOrder sorts the canvases, works out what each inherits from its ancestors, and lets
 * Visit descend from it, appending to a shared vector. Alpha, raycast blocking and clip travel
 * down by value, so a change made for one object reaches its children but not its siblings.
 */
#include "engine/ui/UiGraph.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace lumar::ui
{
namespace
{

struct Walk
{
    std::vector<DrawEntry>& out;
    Canvas* root;
};

void Visit(Walk& walk, GameObject& object, const Canvas* layer, float alpha, bool blocks, bool clipped,
           Rect clip)
{
    if (!object.activeSelf())
        return;
    // A disabled nested canvas does not stop the walk; its graphics are then drawn with the
    // enclosing layer.
    if (auto* c = object.GetComponent<Canvas>(); c && c != layer && c->enabled())
        return; // a nested canvas draws as its own layer
    for (auto* group : object.GetComponents<CanvasGroup>())
    {
        if (!group->enabled())
            continue;
        // Drops what was inherited: under 0.5, a group of 0.8 gives 0.8 here but 0.4 in the other
        // branch.
        if (group->ignoreParentGroups)
        {
            alpha = group->alpha;
            blocks = group->blocksRaycasts;
        }
        else
        {
            alpha *= group->alpha;
            blocks = blocks && group->blocksRaycasts;
        }
    }
    for (auto* g : object.GetComponents<Graphic>())
    {
        if (g->enabled())
            walk.out.push_back({g, walk.root, alpha, blocks, clipped, clip});
    }
    // Handled after the object's own graphics were added, so a mask clips its children but not
    // itself.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled())
    {
        const Rect r = EnsureRect(object).CanvasRect();
        // The first mask replaces clip, which has no meaning while clipped is false.
        clip = clipped ? clip.Intersect(r) : r;
        clipped = true;
    }
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Visit(walk, t.GetChild(i)->gameObject(), layer, alpha, blocks, clipped, clip);
}

} // namespace

std::vector<DrawEntry> CollectDrawOrder()
{
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::All())
    {
        if (c->isActiveAndEnabled())
            canvases.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep their order from Canvas::All.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<DrawEntry> out;
    for (Canvas* c : canvases)
    {
        // Start from the ancestors' groups and masks.
        float alpha = 1.0f;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
        for (Transform* t = c->transform().parent(); t; t = t->parent())
        {
            GameObject& g = t->gameObject();
            for (auto* group : g.GetComponents<CanvasGroup>())
            {
                if (group->enabled())
                {
                    alpha *= group->alpha;
                    blocks = blocks && group->blocksRaycasts;
                }
            }
            if (auto* mask = g.GetComponent<RectMask>(); mask && mask->enabled())
            {
                const Rect r = EnsureRect(g).CanvasRect();
                clip = clipped ? clip.Intersect(r) : r;
                clipped = true;
            }
        }
        Walk walk{out, c->rootCanvas()};
        Visit(walk, c->gameObject(), c, alpha, blocks, clipped, clip);
    }
    return out;
}

} // namespace lumar::ui

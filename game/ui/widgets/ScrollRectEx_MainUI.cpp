/*
 * Finds one particular scroll list by its path and hands it, with the item's number, to
 * ScrollRectExpansion, which does the scrolling. The list is looked up on every call, so no
 * pointer to it is kept. Each failed check logs its own error and ends the call before anything
 * moves.
 */
#include "game/ui/widgets/ScrollRectEx_MainUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/UIRoot.h"
#include "game/ui/widgets/ScrollRectExpansion.h"

namespace ExpansionMap
{

namespace
{
// The stone list under the registry's canvas; without a registered one, under any enabled canvas.
lumar::Transform* FindStoneList()
{
    // A registered root decides alone: when the path is missing under it, the result is null and
    // the other canvases are not searched.
    if (lumar::GameObject* root = UIRoot::Get())
        return root->transform().Find(ScrollRectEx_MainUI::kStoneListPath);
    for (lumar::ui::Canvas* canvas : lumar::ui::Canvas::All())
    {
        if (lumar::Transform* t = canvas->transform().Find(ScrollRectEx_MainUI::kStoneListPath))
            return t;
    }
    return nullptr;
}
} // namespace

const char* ScrollRectEx_MainUI::ItemName(ITEM item)
{
    // The order must follow the ITEM values; a new item needs its name here and a higher bound
    // below.
    static constexpr const char* kNames[] = {
        "SKILL_BUTTONS", "STONE",   "AD",      "BOOSTERS",   "PRODUCT_0",  "PRODUCT_1", "PRODUCT_2",
        "SKILL_0",       "SKILL_1", "SKILL_2", "ARTIFACT_0", "ARTIFACT_1", "ARTIFACT_2"};
    const int i = static_cast<int>(item);
    return i >= 0 && i < 13 ? kNames[i] : "UNKNOWN";
}

void ScrollRectEx_MainUI::SetContentFocusToItem(lumar::Component* mono, ITEM item)
{
    if (!mono)
    {
        lumar::Log::Error("mono is null");
        return;
    }
    // mono runs the scrolling routine, so it has to be active even though the list is found
    // without it.
    if (!mono->isActiveAndEnabled())
    {
        lumar::Log::Error("mono is deactive.");
        return;
    }
    lumar::Transform* scroll_trs = FindStoneList();
    if (!scroll_trs)
    {
        lumar::Log::Error("scroll_trs is null");
        return;
    }
    auto* scroll_rect = scroll_trs->gameObject().GetComponent<lumar::ui::ScrollRect>();
    if (!scroll_rect)
    {
        lumar::Log::Error("scroll_rect is null");
        return;
    }
    lumar::Log::Info("---------------------ITEM:{}", ItemName(item));
    // The enum value is itself the child index, so SKILL_0 passes 7.
    ScrollRectExpansion::SetContentFocusToItem(mono, scroll_rect, static_cast<int>(item));
}

} // namespace ExpansionMap

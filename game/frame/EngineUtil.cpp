/*
 * Sets localised texts and walks transform trees to find an object or change layers. Both tree
 * walks recurse through the children in index order, handling the parent before its descendants.
 */
#include "game/frame/EngineUtil.h"

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/frame/LayerUtil.h"

namespace ExpansionMap
{

void EngineUtil::SetLocalizeKey(lumar::ui::Text& obj, std::string_view key)
{
    if (key.empty())
    {
        obj.SetText(std::string(EMPTY_TEXT));
        return;
    }
    AddComponentOnce<lumar::ui::LocalizedText>(obj.gameObject()).SetKey(std::string(key));
    obj.SetText(lumar::ui::Localization::Shared().Get(key));
}

lumar::Transform* EngineUtil::FindByContainsName(lumar::Transform* tr, std::string_view name)
{
    if (tr == nullptr)
    {
        return nullptr;
    }
    // The starting transform is tested even when inactive, and an empty name matches it at once.
    if (tr->gameObject().name().find(name) != std::string::npos)
    {
        return tr;
    }
    for (int i = 0; i < tr->childCount(); ++i)
    {
        lumar::Transform* child = tr->GetChild(i);
        // Skipping an inactive child hides its whole subtree, so an active-flagged grandchild
        // below it is not found either.
        if (!child->gameObject().activeInHierarchy())
        {
            continue;
        }
        if (lumar::Transform* found = FindByContainsName(child, name))
        {
            return found;
        }
    }
    return nullptr;
}

void EngineUtil::ChangeLayersRecursively(lumar::Transform& trans, int layer)
{
    trans.gameObject().SetLayer(layer);
    for (int i = 0; i < trans.childCount(); ++i)
    {
        ChangeLayersRecursively(*trans.GetChild(i), layer);
    }
}

void EngineUtil::ChangeLayersRecursively(lumar::Transform& trans, std::string_view name)
{
    const int layer = LayerUtil::NameToLayer(name);
    // A negative number means an unknown name; returning here leaves the whole tree as it was.
    if (layer < 0)
    {
        lumar::Log::Warning("ChangeLayersRecursively: no layer named {}", name);
        return;
    }
    ChangeLayersRecursively(trans, layer);
}

} // namespace ExpansionMap

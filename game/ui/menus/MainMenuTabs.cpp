/*
 * Puts the coral and stone tabs into their menu slots and finds them again for the views. Nothing
 * is cached: each lookup walks the path from UIRoot::Get(), so Coral() and Stone() give null until
 * the tab is attached, and callers must test for it.
 */
#include "game/ui/menus/MainMenuTabs.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/ui/UIRoot.h"
#include "game/ui/menus/CMainMenuCoral.h"
#include "game/ui/menus/CMainMenuStone.h"

namespace ExpansionMap
{
namespace
{

template <class T> T* TabAt(const char* path)
{
    lumar::GameObject* root = UIRoot::Get();
    if (root == nullptr)
        return nullptr;
    lumar::Transform* tab = root->transform().Find(path);
    return tab != nullptr ? tab->gameObject().GetComponent<T>() : nullptr;
}

void RefreshTab(CMainMenuCoral& tab)
{
    tab.Refresh();
}
void RefreshTab(CMainMenuStone& tab)
{
    tab.OnRefresh_Stone();
}

template <class T> bool AttachTab(const char* slotPath, const char* prefab)
{
    lumar::GameObject* root = UIRoot::Get();
    lumar::Transform* slot = root != nullptr ? root->transform().Find(slotPath) : nullptr;
    if (slot == nullptr)
    {
        lumar::Log::Error("main menu: no tab slot {}", slotPath);
        return false;
    }
    // Takes the part after the last slash: "UI/prefabs/menus/Content_Coral" gives "Content_Coral".
    const std::string name = prefab + std::string_view(prefab).rfind('/') + 1;
    // A tab that is already in the slot is refreshed instead of being added a second time.
    if (lumar::Transform* tab = slot->Find(name))
        if (T* attached = tab->gameObject().GetComponent<T>())
        {
            RefreshTab(*attached);
            return true;
        }
    lumar::GameObject* tab =
        lumar::Resources::Exists(prefab) ? lumar::Resources::Instantiate(prefab, slot) : nullptr;
    if (tab == nullptr)
    {
        lumar::Log::Error("main menu: the tab {} does not load", prefab);
        return false;
    }
    // kCoralPath and kStonePath end in this name, so TabAt finds the tab only once it is set.
    tab->SetName(name);
    tab->AddComponent<T>();
    return true;
}

} // namespace

bool MainMenuTabs::Attach()
{
    // Both results are taken before the && so that a failed coral tab does not keep the stone tab
    // from being attached.
    const bool coral = AttachTab<CMainMenuCoral>(kCoralSlot, kCoralPrefab);
    const bool stone = AttachTab<CMainMenuStone>(kStoneSlot, kStonePrefab);
    return coral && stone;
}

CMainMenuCoral* MainMenuTabs::Coral()
{
    return TabAt<CMainMenuCoral>(kCoralPath);
}

CMainMenuStone* MainMenuTabs::Stone()
{
    return TabAt<CMainMenuStone>(kStonePath);
}

} // namespace ExpansionMap

/*
 * Puts the shop tab into the main menu and passes shop events on to its three pages. Attach
 * creates the tab or refreshes the one already there, and Find gives other code access to it.
 * Awake attaches a component to each page and hands buttons, pages and background offsets to
 * CButtonViewEffectManager. The remaining methods forward to one or two pages and skip a page that
 * was not found.
 */
#include "game/screens/shop/CMainMenuShopView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiAnimator.h"
#include "game/frame/EngineUtil.h"
#include "game/screens/shop/CMainMenuShopCharacter.h"
#include "game/screens/shop/CMainMenuShopPackage.h"
#include "game/screens/shop/CMainMenuShopPearl.h"
#include "game/ui/UIRoot.h"

namespace ExpansionMap
{
namespace
{

// A missing page object gives null instead of an error, which is why each forwarding method below
// tests its view.
template <class T> T* AttachView(lumar::GameObject* object)
{
    return object != nullptr ? &EngineUtil::AddComponentOnce<T>(*object) : nullptr;
}

// The chosen sub-menu's button at full strength, the others dimmed.
void AddTabLook(lumar::GameObject* button)
{
    if (button == nullptr)
        return;
    auto& animator = EngineUtil::AddComponentOnce<lumar::ui::UiAnimator>(*button);
    const std::string isOn(CMainBtnAniamtion::KEY_ANI_ISON);
    // A button that already reacts to this parameter keeps its own look; adding the states again
    // would bind the same parameter twice.
    if (std::any_of(animator.boolBindings.begin(), animator.boolBindings.end(),
                    [&](const lumar::ui::UiAnimator::BoolBinding& b) { return b.parameter == isOn; }))
        return;
    constexpr float kOff = 0.45f;
    // The idle states hold one strength with no duration. The other two take 0.2 seconds: On rises
    // from 0.45 to 1 and Off falls from 1 to 0.45.
    animator.states.insert(animator.states.end(),
                           {{"On_Idle", 0.0f, lumar::ui::Ease::OutQuad, 1.0f, 1.0f, -1, -1, false},
                            {"Off_Idle", 0.0f, lumar::ui::Ease::OutQuad, kOff, kOff, -1, -1, false},
                            {"On", 0.2f, lumar::ui::Ease::OutQuad, kOff, 1.0f, -1, -1, false},
                            {"Off", 0.2f, lumar::ui::Ease::OutQuad, 1.0f, kOff, -1, -1, false}});
    animator.boolBindings.push_back({isOn, "On", "Off"});
}

} // namespace

bool CMainMenuShopView::Attach()
{
    lumar::GameObject* root = UIRoot::Get();
    lumar::Transform* slot = root != nullptr ? root->transform().Find(kSlot) : nullptr;
    if (slot == nullptr)
    {
        lumar::Log::Error("main menu: no tab slot {}", kSlot);
        return false;
    }
    // An existing tab is reused, so calling Attach again refreshes its pearl cells and does not
    // stack a second tab in the slot.
    if (lumar::Transform* tab = slot->Find("Content_Shop"))
        if (CMainMenuShopView* view = tab->gameObject().GetComponent<CMainMenuShopView>())
        {
            view->Refresh();
            return true;
        }
    lumar::GameObject* tab =
        lumar::Resources::Exists(kPrefab) ? lumar::Resources::Instantiate(kPrefab, slot) : nullptr;
    if (tab == nullptr)
    {
        lumar::Log::Error("main menu: the tab {} does not load", kPrefab);
        return false;
    }
    // The lookup above searches for this name, so a later Attach finds the tab only if it is set.
    tab->SetName("Content_Shop");
    tab->AddComponent<CMainMenuShopView>();
    return true;
}

// Gives null while the UI root or the tab does not exist, so callers have to test the result.
CMainMenuShopView* CMainMenuShopView::Find()
{
    lumar::GameObject* root = UIRoot::Get();
    lumar::Transform* tab = root != nullptr ? root->transform().Find(kPath) : nullptr;
    return tab != nullptr ? tab->gameObject().GetComponent<CMainMenuShopView>() : nullptr;
}

void CMainMenuShopView::Awake()
{
    view_pearl = AttachView<CMainMenuShopPearl>(Get("Content_Pearl"));
    view_package = AttachView<CMainMenuShopPackage>(Get("Content_Package"));
    view_character = AttachView<CMainMenuShopCharacter>(Get("Content_Character"));

    // Row: the selected sub-menu; columns: the left and right offsets of the button's background.
    const TabBackgroundOffsets pearl{{0, -70}, {0, 35}, {0, 35}};
    // Neighbouring edges cancel out in every row. With pearl selected, pearl's right offset is -70
    // and package's left is 70, then package's right is -35 and character's left is 35. The
    // outermost edges stay at 0. Changing one number means changing its neighbour's too.
    const TabBackgroundOffsets package{{70, -35}, {-35, -35}, {-35, 70}};
    const TabBackgroundOffsets character{{35, 0}, {35, 0}, {-70, 0}};
    // The buttons get their states and binding before they are handed to the effect manager below.
    for (const char* button : {"Shop_Menu/Btn_Pearl", "Shop_Menu/Btn_Package", "Shop_Menu/Btn_Character"})
        AddTabLook(Get(button));
    std::vector<CButtonViewEffectManager::MenuClass> menus;
    menus.emplace_back(static_cast<int>(MENUTYPE::PEARL), Get("Shop_Menu/Btn_Pearl"), Get("Content_Pearl"),
                       pearl);
    menus.emplace_back(static_cast<int>(MENUTYPE::PACKAGE), Get("Shop_Menu/Btn_Package"),
                       Get("Content_Package"), package);
    menus.emplace_back(static_cast<int>(MENUTYPE::CHARACTER), Get("Shop_Menu/Btn_Character"),
                       Get("Content_Character"), character);
    buttonViewEffect = &EngineUtil::AddComponentOnce<CButtonViewEffectManager>(gameObject());
    buttonViewEffect->Initialize(std::move(menus), &gameObject());
}

// Only the pearl cells are redrawn; the package and character pages bring themselves up to date
// when they are enabled.
void CMainMenuShopView::Refresh()
{
    if (view_pearl != nullptr)
        view_pearl->Refresh_Pearls();
}

void CMainMenuShopView::OnRefreshAfterPurchasedPackage(const RefShop& refShop)
{
    if (view_package != nullptr)
        view_package->RemoveCell(refShop);
}

// One new character can affect both pages: the character list is rebuilt from scratch, while the
// package page only loses the pages no longer offered.
void CMainMenuShopView::RefreshOwned()
{
    if (view_character != nullptr)
        view_character->SetInfinityScroll();
    if (view_package != nullptr)
        view_package->DropOwned();
}

void CMainMenuShopView::RefreshMidasTap()
{
    if (view_pearl != nullptr)
        view_pearl->Refresh_MidasTap();
}

void CMainMenuShopView::BoughtMidasTap()
{
    // The call alone does not remove the cell; the page checks the purchase record first.
    if (view_pearl != nullptr)
        view_pearl->Bought_MidasTap();
}

void CMainMenuShopView::OnChangeMenu_Parent(int) {}

} // namespace ExpansionMap

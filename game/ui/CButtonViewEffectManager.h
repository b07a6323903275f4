#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"
#include "game/ui/CMainBtnAniamtion.h"

namespace ExpansionMap
{

// Implemented by the owner of a tab group: told the current tab after each shown change.
struct IChangeMenuParent
{
    virtual ~IChangeMenuParent() = default;
    virtual void OnChangeMenu_Parent(int type) = 0;
};

// A tab bar: tab buttons, each with one content view. Choosing a tab shows its view with a short
// fade-in, switches every button's on/off animation and tells the owner (every IChangeMenuParent
// component on obj_parent). While the group's object is inactive a change switches views and buttons
// without fade and without telling the owner; enabling it again shows the current tab afresh.
class CButtonViewEffectManager : public lumar::Component
{
public:
    class MenuClass
    {
    public:
        MenuClass(int type, lumar::GameObject* obj_bt, lumar::GameObject* obj_view,
                  std::optional<TabBackgroundOffsets> bg_pivot = std::nullopt);

        int type;
        lumar::GameObject* obj_bt;
        lumar::GameObject* obj_view;
        CMainBtnAniamtion* script_bt = nullptr;
        lumar::ui::CanvasGroup* canvas_group;
        std::optional<TabBackgroundOffsets> bg_pivot;
    };

    static constexpr float TIME_VIEW_EFFECT = 0.18f;
    // The HUD's shop tab: showing it may start the shop-submenu tutorial.
    static constexpr int kShopTab = 3;
    // Showing tab kShopTab with a fade tells ITutorials::OnShopTabShown.

    lumar::GameObject* obj_parent = nullptr;
    std::vector<MenuClass> list_menus;
    int cur_type = 0;

    // Binds the tabs (the index of a tab in the list is its type) and shows the current one.
    void Initialize(std::vector<MenuClass> menus, lumar::GameObject* parent);
    // Switch to a tab, from code or from its button.
    void OnChangeMenu(int type);
    void OnClickButton(int type);
    // Shows the current tab with the initial button states.
    void Show_Menu_Init();

    void OnEnable() override;

private:
    void Show_Menu(int type, bool initial);
    lumar::Routine FadeIn(lumar::ui::CanvasGroup* group);

    lumar::RoutineHandle fade;
};

} // namespace ExpansionMap

#pragma once

#include "engine/ui/Fwd.h"
#include "game/ui/CButtonViewEffectManager.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CMainFishGeneral;
class CMainFishHidden;
class RefFish;

// The fish tab of the main menu: the sub-tabs General (the fish to buy) and Hidden (the hidden-fish
// target), switched by the bar "Fish_Menu". The HUD's slot "Content_Fish" holds it (Attach).
class CMainFishView : public CExpansionBehaviour, public IChangeMenuParent
{
public:
    enum class MENUTYPE
    {
        NONE,
        GENERAL,
        HIDDEN,
        END,
    };
    // The switcher's indices of the two sub-tabs.
    static constexpr int kGeneral = 0;
    static constexpr int kHidden = 1;
    static constexpr float kSubTabOffset = 50.0f;

    static constexpr const char* kSlot = "UI_Main/Main_Container/Container/Main_Menu/Content_Fish";
    static constexpr const char* kPath =
        "UI_Main/Main_Container/Container/Main_Menu/Content_Fish/Content_Fish";
    static constexpr const char* kPrefab = "UI/prefabs/menus/Content_Fish";

    // Puts the tab's prefab with this view into the HUD's fish slot, once per screen registry; false
    // (logged) when the slot or the prefab is missing.
    static bool Attach();
    // The view in the HUD, or null.
    static CMainFishView* Find();

    void Awake() override;

    // Redraws the General list (when the page exists).
    void OnRefresh();
    // The General sub-tab, scrolled to the fish's cell.
    void MoveToFishCell(const RefFish& refTargetFish);
    // The Hidden sub-tab.
    void MoveToHiddenCell();
    // After each shown sub-tab change: Hidden refreshes its page, General its list.
    void OnChangeMenu_Parent(int cur_type) override;

    CMainFishGeneral* contentGeneral = nullptr;
    CMainFishHidden* contentHidden = nullptr;
    lumar::ui::RectTransform* transform_menu = nullptr;
    CButtonViewEffectManager* buttonViewEffect = nullptr;
};

} // namespace ExpansionMap

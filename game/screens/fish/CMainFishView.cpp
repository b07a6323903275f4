/*
 * Puts the fish tab into the HUD and drives its two sub-tabs. Attach instantiates the prefab under
 * the slot and adds the view, whose Awake binds the pages, dresses the buttons and hands both
 * menus to the switcher. Sub-tab changes come back through OnChangeMenu_Parent, which redraws the
 * page now chosen. The MoveTo methods go through the same switcher, so they cannot change the
 * sub-tab until Awake has made it.
 */
#include "game/screens/fish/CMainFishView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAnimator.h"
#include "game/screens/fish/CMainFishGeneral.h"
#include "game/screens/fish/CMainFishHidden.h"
#include "game/ui/UIRoot.h"

namespace ExpansionMap
{
namespace
{

template <class T> T* AddOnce(lumar::GameObject* object)
{
    if (object == nullptr)
        return nullptr;
    T* component = object->GetComponent<T>();
    return component != nullptr ? component : &object->AddComponent<T>();
}

void BindLabel(lumar::GameObject* label, const char* key)
{
    if (auto* text = AddOnce<lumar::ui::LocalizedText>(label))
        text->SetKey(key);
}

// The chosen sub-tab at full strength, the other one dimmed.
void AddTabLook(lumar::GameObject* button)
{
    auto* animator = AddOnce<lumar::ui::UiAnimator>(button);
    const std::string isOn(CMainBtnAniamtion::KEY_ANI_ISON);
    // An animator that already binds this parameter is left as it is, so the states are not
    // appended twice.
    if (animator == nullptr ||
        std::any_of(animator->boolBindings.begin(), animator->boolBindings.end(),
                    [&](const lumar::ui::UiAnimator::BoolBinding& b) { return b.parameter == isOn; }))
        return;
    constexpr float kOff = 0.45f;
    // On goes from 0.45 to 1 and Off from 1 to 0.45, while the two _Idle states hold one value at
    // both ends.
    animator->states.insert(animator->states.end(),
                            {{"On_Idle", 0.0f, lumar::ui::Ease::OutQuad, 1.0f, 1.0f, -1, -1, false},
                             {"Off_Idle", 0.0f, lumar::ui::Ease::OutQuad, kOff, kOff, -1, -1, false},
                             {"On", 0.2f, lumar::ui::Ease::OutQuad, kOff, 1.0f, -1, -1, false},
                             {"Off", 0.2f, lumar::ui::Ease::OutQuad, 1.0f, kOff, -1, -1, false}});
    animator->boolBindings.push_back({isOn, "On", "Off"});
}

} // namespace

bool CMainFishView::Attach()
{
    lumar::GameObject* root = UIRoot::Get();
    lumar::Transform* slot = root != nullptr ? root->transform().Find(kSlot) : nullptr;
    if (slot == nullptr)
    {
        lumar::Log::Error("main menu: no tab slot {}", kSlot);
        return false;
    }
    // A tab attached earlier is only refreshed, so repeated calls do not stack a second copy in
    // the slot.
    if (lumar::Transform* tab = slot->Find("Content_Fish"))
        if (CMainFishView* view = tab->gameObject().GetComponent<CMainFishView>())
        {
            view->OnRefresh();
            return true;
        }
    lumar::GameObject* tab =
        lumar::Resources::Exists(kPrefab) ? lumar::Resources::Instantiate(kPrefab, slot) : nullptr;
    if (tab == nullptr)
    {
        lumar::Log::Error("main menu: the tab {} does not load", kPrefab);
        return false;
    }
    // kPath ends in this name, below the slot of the same name, so both Find and the lookup above
    // depend on it.
    tab->SetName("Content_Fish");
    tab->AddComponent<CMainFishView>();
    return true;
}

CMainFishView* CMainFishView::Find()
{
    lumar::GameObject* root = UIRoot::Get();
    lumar::Transform* tab = root != nullptr ? root->transform().Find(kPath) : nullptr;
    return tab != nullptr ? tab->gameObject().GetComponent<CMainFishView>() : nullptr;
}

void CMainFishView::Awake()
{
    contentGeneral = AddOnce<CMainFishGeneral>(Get("Content_General"));
    contentHidden = AddOnce<CMainFishHidden>(Get("Content_Hidden"));
    BindLabel(Get("Fish_Menu/Btn_General/Content/On"), "panel_main_general");
    BindLabel(Get("Fish_Menu/Btn_Hidden/Content/On"), "panel_main_hidden");

    lumar::GameObject* general = Get("Fish_Menu/Btn_General");
    lumar::GameObject* hidden = Get("Fish_Menu/Btn_Hidden");
    AddTabLook(general);
    AddTabLook(hidden);
    // Row: the chosen sub-tab; columns: the left and right offsets of the button's background.
    const float d = kSubTabOffset;
    std::vector<CButtonViewEffectManager::MenuClass> menus;
    // With d = 50, choosing General (row 0) gives General's background the offsets 0 and -50 and
    // Hidden's 50 and 0; choosing Hidden (row 1) gives them 0 and 50, and -50 and 0. The ids
    // kGeneral and kHidden are the ones OnChangeMenu_Parent compares with.
    menus.emplace_back(kGeneral, general, Get("Content_General"),
                       TabBackgroundOffsets{{0.0f, -d}, {0.0f, d}});
    menus.emplace_back(kHidden, hidden, Get("Content_Hidden"), TabBackgroundOffsets{{d, 0.0f}, {-d, 0.0f}});
    if (lumar::GameObject* bar = Get("Fish_Menu"))
        transform_menu = &lumar::ui::EnsureRect(*bar);
    buttonViewEffect = AddOnce<CButtonViewEffectManager>(&gameObject());
    buttonViewEffect->Initialize(std::move(menus), &gameObject());
}

void CMainFishView::OnRefresh()
{
    if (contentGeneral != nullptr)
        contentGeneral->Refresh();
}

void CMainFishView::MoveToFishCell(const RefFish& refTargetFish)
{
    // The switch comes first: it can trigger a plain list refresh through OnChangeMenu_Parent, and
    // the refresh with the target must come last for its scroll position to stand.
    if (buttonViewEffect != nullptr)
        buttonViewEffect->OnChangeMenu(kGeneral);
    if (contentGeneral != nullptr)
        contentGeneral->Refresh(refTargetFish);
}

void CMainFishView::MoveToHiddenCell()
{
    if (buttonViewEffect != nullptr)
        buttonViewEffect->OnChangeMenu(kHidden);
}

void CMainFishView::OnChangeMenu_Parent(int cur_type)
{
    // Any other id is ignored, and so is a page whose object was not found in Awake.
    if (cur_type == kHidden && contentHidden != nullptr)
        contentHidden->Refresh();
    else if (cur_type == kGeneral && contentGeneral != nullptr)
        contentGeneral->Refresh();
}

} // namespace ExpansionMap

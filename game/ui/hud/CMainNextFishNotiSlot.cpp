/*
 * Announces the next locked fish on the HUD. The static Show and Hide find the slot through the UI
 * manager; Show picks the fish and hands it to Refresh, which runs Setup on first use and then
 * fills in icon and texts. The fish stays in refFish, so that a language change can redo the texts
 * and a tap can pass it to the fish menu.
 */
#include "game/ui/hud/CMainNextFishNotiSlot.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/tables/RefFish.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/ComingSoon.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

CMainNextFishNotiSlot* Slot()
{
    CUIManager* ui = CUIManager::Get();
    CMainUI* hud = ui ? ui->get_component<CMainUI>() : nullptr;
    if (hud == nullptr || hud->obj_fish_noti == nullptr)
        return nullptr;
    return hud->obj_fish_noti->GetComponent<CMainNextFishNotiSlot>();
}

} // namespace

void CMainNextFishNotiSlot::Show()
{
    CMainNextFishNotiSlot* slot = Slot();
    if (slot == nullptr)
        return;
    CUser* user = CUser::Current();
    // A missing or destroyed user counts as having no fish to announce, so the slot is hidden then
    // too.
    const RefFish* fish =
        user != nullptr && !user->isDestroyed()
            ? user->userData().unlockManagement.unlockedFishInventory.FindLockedFishOrderByAsc()
            : nullptr;
    if (fish == nullptr)
    {
        slot->gameObject().SetActive(false);
        return;
    }
    slot->gameObject().SetActive(true);
    slot->Refresh(*fish);
}

void CMainNextFishNotiSlot::Hide()
{
    if (CMainNextFishNotiSlot* slot = Slot())
        slot->gameObject().SetActive(false);
}

void CMainNextFishNotiSlot::Setup()
{
    // Refresh calls this on each run; without the guard every refresh would add one more tap
    // handler and one more language listener.
    if (isInitialized)
        return;
    isInitialized = true;
    imageIcon = Get<lumar::ui::Image>("Icon_Set/BG/Icon");
    textTitle = Get<lumar::ui::Text>("BG_Blur/Text_Set/Text_00");
    textDesc = Get<lumar::ui::Text>("BG_Blur/Text_Set/Text_01");
    lumar::Weak<CMainNextFishNotiSlot> self(this);
    CUIManager::add_button_event(Get("Icon_Set"),
                                 [self]
                                 {
                                     if (CMainNextFishNotiSlot* slot = self.get())
                                         slot->OnTouch();
                                 });
    languageListener = lumar::ui::Localization::Shared().AddListener(
        [self]
        {
            if (CMainNextFishNotiSlot* slot = self.get())
                slot->OnLocalize();
        });
}

void CMainNextFishNotiSlot::Refresh(const RefFish& fish)
{
    Setup();
    // Only the pointer is kept, so the table row must outlive its use here. It is set before
    // OnLocalize, which reads the name from it.
    refFish = &fish;
    if (imageIcon != nullptr)
    {
        if (CAtlasManager* atlas = CAtlasManager::KeptInstance())
            imageIcon->SetSprite(atlas->GetSprite(fish.icon));
    }
    OnLocalize();
}

void CMainNextFishNotiSlot::OnLocalize()
{
    auto& texts = lumar::ui::Localization::Shared();
    if (textTitle != nullptr)
        textTitle->text = texts.Get("hud_upcoming");
    if (textDesc != nullptr && refFish != nullptr)
        textDesc->text = texts.Get(refFish->textcode_name);
}

void CMainNextFishNotiSlot::OnTouch()
{
    // An empty value goes out when no fish has been set; a false result brings up the notice
    // instead.
    if (!Service<IHudScreens>::Get().ShowFishMenu(refFish != nullptr ? std::any(refFish) : std::any()))
        ShowComingSoon();
}

void CMainNextFishNotiSlot::OnDestroy()
{
    // Zero means that no listener was added, as when Setup never ran; the reset below keeps a
    // second call from removing it again.
    if (languageListener != 0)
        lumar::ui::Localization::Shared().RemoveListener(languageListener);
    languageListener = 0;
}

} // namespace ExpansionMap

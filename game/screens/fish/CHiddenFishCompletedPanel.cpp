/*
 * Looks up the labels by child path in Initialize and writes them in RefreshText, which Refresh
 * and OnLocalize both reach. Initialize itself writes no text, so a refresh has to follow it
 * before the panel reads correctly. The button goes through the HUD screens service.
 */
#include "game/screens/fish/CHiddenFishCompletedPanel.h"

#include <string>

#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/IHudScreens.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CHiddenFishCompletedPanel::Initialize()
{
    textTitle = Get<lumar::ui::Text>("Title_Text");
    textSub = Get<lumar::ui::Text>("Text");
    textManagement = Get<lumar::ui::Text>("Btn_Mangement/Text");
    // The click handler holds a weak handle, so a click that comes after the panel is gone finds
    // null and does nothing.
    lumar::Weak<CHiddenFishCompletedPanel> self(this);
    CUIManager::add_button_event(Get("Btn_Mangement"),
                                 [self]
                                 {
                                     if (CHiddenFishCompletedPanel* panel = self.get())
                                         panel->OnView();
                                 });
}

void CHiddenFishCompletedPanel::RefreshText()
{
    auto& localization = lumar::ui::Localization::Shared();
    CUser* user = CUser::Current();
    // Without a current user the count falls back to 0, so the label is still formatted.
    const int found =
        user != nullptr ? user->userData().unlockManagement.unlockedFishInventory.GetHiddenCount() : 0;
    if (textTitle != nullptr)
        textTitle->SetText(localization.Get("hiddenfish_label5"));
    if (textSub != nullptr)
        textSub->SetText(localization.GetFormat("hiddenfish_label6", {std::to_string(found)}));
    if (textManagement != nullptr)
        textManagement->SetText(localization.Get("hiddenfish_btn2"));
}

void CHiddenFishCompletedPanel::OnView()
{
    Service<IHudScreens>::Get().ShowFishManagement();
}

} // namespace ExpansionMap

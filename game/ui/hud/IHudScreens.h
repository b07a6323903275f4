#pragma once

#include <any>
#include <string_view>

#include "game/ui/hud/CMainUI.h"

namespace ExpansionMap
{

// The screens that the HUD's buttons open, on higher floors. A button whose screen is not built yet
// shows the "Coming soon" notice (ShowComingSoon) instead.
class IHudScreens
{
public:
    static constexpr std::string_view kServiceName = "IHudScreens";
    virtual ~IHudScreens() = default;

    // The bottom bar's camera button: SaveTouchEnable, then CPopupCamera::Show.
    virtual void OpenCamera() = 0;
    // The top menu's mail, achievement and option buttons.
    virtual void ShowMail() = 0;
    virtual void ShowAchievement() = 0;
    virtual void ShowOption() = 0;
    // The cost bar's fish-management button, while the menu is open (CPopupFishManagement::Show).
    virtual void ShowFishManagement() = 0;
    // The fish menu on `fish` (a const RefFish*, or empty) (CMainUIUtil::ShowFishMenu): after a fish
    // was created, and from the next-fish slot. False when there is no fish menu to open.
    virtual bool ShowFishMenu(const std::any& fish) = 0;
    // The social menu's mailbox or ranking tab.
    virtual void ShowSocialTab(CMainUI::MENUTYPE_SOCIAL tab) = 0;
    // The update toast was tapped: the server popup in its update form, no close button.
    virtual void ShowUpdatePopup() = 0;
};

} // namespace ExpansionMap

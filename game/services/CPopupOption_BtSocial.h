#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/services/CSocialManager.h"

namespace ExpansionMap
{

// The social button of the option popup, on an object with the children "On" (shown while logged in)
// and "Off". A click while logged out runs initialise (when needed), login and link, and shows "On"
// once the link is done; a click while logged in logs out and shows "Off" (the server link stays).
class CPopupOption_BtSocial : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool GetState();
    void Refresh();
    void OnClickBtn();
    void ChangeState(bool isLoggedIn);

    void OnSuccessSocialInitialize();
    void OnSuccessSocialLogin();
    void OnSuccessSocialLinkAccount();

    lumar::ui::Button* button = nullptr;
    lumar::GameObject* obj_on = nullptr;
    lumar::GameObject* obj_off = nullptr;

private:
    SocialCallbackList::Id onInitialize_ = 0;
    SocialCallbackList::Id onLogin_ = 0;
    SocialCallbackList::Id onLink_ = 0;
};

} // namespace ExpansionMap

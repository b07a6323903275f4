/*
 * Drives the social login from one button, one step per event. A click while logged out starts
 * Initialize or Login on CSocialManager; each success callback then starts the next step, until
 * the finished link calls Refresh. The callbacks are registered only while the button is enabled,
 * so a button disabled halfway no longer starts the next step.
 */
#include "game/services/CPopupOption_BtSocial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

lumar::GameObject* Child(lumar::Component& owner, const char* name)
{
    lumar::Transform* t = owner.transform().Find(name);
    return t != nullptr ? &t->gameObject() : nullptr;
}

} // namespace

void CPopupOption_BtSocial::Awake()
{
    obj_on = Child(*this, "On");
    obj_off = Child(*this, "Off");
    CUIManager::add_button_event(&gameObject(), [this] { OnClickBtn(); });
    button = GetComponent<lumar::ui::Button>();
}

void CPopupOption_BtSocial::OnEnable()
{
    onInitialize_ = CSocialManager::successSocialInitailize.Add([this] { OnSuccessSocialInitialize(); });
    onLogin_ = CSocialManager::successSocialLogin.Add([this] { OnSuccessSocialLogin(); });
    onLink_ = CSocialManager::successSocialLinkAccount.Add([this] { OnSuccessSocialLinkAccount(); });
    Refresh();
}

// Removes exactly the three entries OnEnable added, by their ids; other listeners on the shared
// lists stay.
void CPopupOption_BtSocial::OnDisable()
{
    CSocialManager::successSocialInitailize.Remove(onInitialize_);
    CSocialManager::successSocialLogin.Remove(onLogin_);
    CSocialManager::successSocialLinkAccount.Remove(onLink_);
}

bool CPopupOption_BtSocial::GetState()
{
    return CSocialManager::Instance().isLogined();
}

void CPopupOption_BtSocial::Refresh()
{
    const bool on = GetState();
    CUIManager::set_active_obj(obj_on, on);
    CUIManager::set_active_obj(obj_off, !on);
}

// The choice follows the provider's login state at the time of the click, not the child being
// shown.
void CPopupOption_BtSocial::OnClickBtn()
{
    ChangeState(GetState());
}

void CPopupOption_BtSocial::ChangeState(bool isLoggedIn)
{
    CSocialManager& social = CSocialManager::Instance();
    if (isLoggedIn)
    {
        // The two children are set directly, so the picture does not depend on what the provider
        // reports right after logging out.
        social.Logout();
        CUIManager::set_active_obj(obj_on, false);
        CUIManager::set_active_obj(obj_off, true);
        return;
    }
    // Initialize does not log in by itself; OnSuccessSocialInitialize does that once the provider
    // is ready.
    if (!social.isInitilized())
        social.Initialize();
    else
        social.Login();
}

void CPopupOption_BtSocial::OnSuccessSocialInitialize()
{
    CSocialManager::Instance().Login();
}

void CPopupOption_BtSocial::OnSuccessSocialLogin()
{
    CSocialManager::Instance().LinkAccount();
}

void CPopupOption_BtSocial::OnSuccessSocialLinkAccount()
{
    Refresh();
}

} // namespace ExpansionMap

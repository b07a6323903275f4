/*
 * Opens the policy pages and the ads opt-out from a popup that is looked up through the UI
 * manager. Awake resolves the objects and binds the buttons once, and Refresh, called from Show,
 * reads the user and consent state again. The two page buttons go through Open, which picks the
 * English or local page, builds its address with PageUrl and hands it to the terms service.
 */
#include "game/screens/CPopupAbout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/base/Service.h"
#include "game/frame/Utility.h"
#include "game/screens/CPopupOption.h"
#include "game/screens/CTermsAgreementManager.h"
#include "game/screens/IOptionActions.h"
#include "game/screens/ITermsActions.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/ComingSoon.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
// Gives null for a path that does not exist, so callers can test the object instead of the
// transform.
lumar::GameObject* ObjectAt(lumar::Component& self, const char* path)
{
    lumar::Transform* t = self.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}
} // namespace

void CPopupAbout::Show()
{
    CUIManager* ui = CUIManager::Get();
    CPopupAbout* popup = ui != nullptr ? ui->get_component<CPopupAbout>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("about popup: no popup is registered");
        return;
    }
    // The popup is shown before Refresh, which runs on each Show and so picks up an opt-out made
    // since the last one.
    ui->show(UI_STATE::POPUP_ABOUT);
    popup->Refresh();
}

void CPopupAbout::Awake()
{
    obj_adchoice = ObjectAt(*this, "BG/BG_Blur/Content/Btn_AD_Choice");
    obj_deletedata = ObjectAt(*this, "BG/BG_Blur/Content/Btn_Delete_Data");
    obj_adsout = ObjectAt(*this, "BG/BG_Blur/Content/Btn_Interest_ads");
    if (lumar::GameObject* blur = ObjectAt(*this, "BG/BG_Blur"))
        transform_blur = blur->GetComponent<lumar::ui::RectTransform>();

    // The button callbacks hold a weak handle, so a click that arrives after the popup is
    // destroyed does nothing instead of using a dangling pointer.
    lumar::Weak<CPopupAbout> self(this);
    auto bind = [&](lumar::GameObject* object, void (CPopupAbout::*handler)())
    {
        CUIManager::add_button_event(object,
                                     [self, handler]
                                     {
                                         if (CPopupAbout* popup = self.get())
                                             (popup->*handler)();
                                     });
    };
    bind(ObjectAt(*this, "Btn_Exit"), &CPopupAbout::Exit);
    bind(ObjectAt(*this, "BG/BG_Blur/Content/Btn_Terms"), &CPopupAbout::OnClick_Btn_Terms);
    bind(ObjectAt(*this, "BG/BG_Blur/Content/Btn_Privacy"), &CPopupAbout::OnClick_Btn_Privacy);
    bind(obj_adsout, &CPopupAbout::OnClick_Btn_AdsOut);
    // These two buttons are hidden here and Refresh does not touch them; the opt-out button is the
    // one it switches.
    CUIManager::set_active_obj(obj_adchoice, false);
    CUIManager::set_active_obj(obj_deletedata, false);
}

void CPopupAbout::Refresh()
{
    user = CUser::Current();
    // Without a current user the player counts as not opted out, so the button then depends on the
    // consent region alone.
    const bool optedOut = user != nullptr && user->optionData().isAdsOut();
    CUIManager::set_active_obj(obj_adsout, Utility::IsGDPR() && !optedOut);
    // The width is read back and kept; just the height is set.
    if (transform_blur != nullptr)
        transform_blur->SetSizeDelta({transform_blur->sizeDelta().x, BLUR_EXCLUDE_TWO});
}

void CPopupAbout::Exit()
{
    // Hiding comes first so that the option popup opens after this one has been closed. The close
    // and back handlers both end up here.
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ABOUT);
    CPopupOption::Show();
}

bool CPopupAbout::IsEnglish(SystemLanguage language)
{
    // A language outside the agreement set gets English, and so does one inside it that falls
    // under GDPR; the local page is left for a language in the set that does not.
    return Utility::IsShowAgreement(language) ? Utility::IsGDPR(language) : true;
}

bool CPopupAbout::IsEnglish()
{
    return IsEnglish(Utility::GetSystemLanguage());
}

std::string CPopupAbout::PageUrl(const char* page)
{
    std::string url = lumar::Settings::GetString(CTermsAgreementManager::kPolicyHostSetting);
    // The empty string is the signal Open uses to tell that no host is set.
    if (url.empty())
        return url;
    // The page paths begin with a slash, so a host ending in one would otherwise give "//policy".
    if (url.back() == '/')
        url.pop_back();
    return url + page;
}

void CPopupAbout::Open(const char* englishPage, const char* localPage)
{
    // The language is checked on each click, so a change of system language applies without
    // reopening the popup.
    const std::string url = PageUrl(IsEnglish() ? englishPage : localPage);
    if (url.empty())
    {
        lumar::Log::Warning("about popup: no policy page address is set ({})",
                            CTermsAgreementManager::kPolicyHostSetting);
        ShowComingSoon();
        return;
    }
    Service<ITermsActions>::Get().OpenUrl(url);
}

void CPopupAbout::OnClick_Btn_Terms()
{
    lumar::Log::Error("OnClick_Btn_Terms : {}", IsEnglish() ? "True" : "False");
    Open("/policy/TermsofService_EN.html", "/policy/TermsofService.html");
}

void CPopupAbout::OnClick_Btn_Privacy()
{
    lumar::Log::Error("OnClick_Btn_Privacy : {}", IsEnglish() ? "True" : "False");
    Open("/policy/PrivacyPolicy_EN.html", "/policy/PrivacyPolicy.html");
}

void CPopupAbout::OnClick_Btn_AdsOut()
{
    // Hides the popup directly instead of calling Exit, which would bring the option popup back up
    // alongside the opt-out.
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ABOUT);
    Service<IOptionActions>::Get().ShowAdsOut();
}

} // namespace ExpansionMap

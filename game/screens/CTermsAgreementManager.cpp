/*
 * Runs the consent step of start-up and then lets start-up continue through a callback. Initialize
 * loads the saved record and sets the callback before opening the popup, because OpenPopup reads
 * the record and may finish on the spot. When no popup is due or its object is missing, control
 * goes to Finish; otherwise the popup reports to OnAgreed, which saves the choice and then
 * continues.
 */
#include "game/screens/CTermsAgreementManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "game/base/Service.h"
#include "game/frame/Utility.h"
#include "game/screens/CPopupTermsAgreement.h"
#include "game/screens/ITermsActions.h"
#include "game/screens/PlaydataSummary.h"

namespace ExpansionMap
{

void CTermsAgreementManager::Initialize(Callback callback)
{
    lumar::GameObject* screen = lumar::Resources::Instantiate(kScreenResource);
    if (screen == nullptr)
    {
        // Start-up goes on without the agreement rather than stopping at a missing screen.
        lumar::Log::Error("terms: the screen {} is missing; start-up goes on without it", kScreenResource);
        if (callback)
            callback();
        return;
    }
    CTermsAgreementManager& manager = screen->AddComponent<CTermsAgreementManager>();
    manager.SetData();
    manager.SetCallback(std::move(callback));
    manager.OpenPopup();
}

void CTermsAgreementManager::SetData()
{
    data = TermsAgreement::Load();
}

void CTermsAgreementManager::Finish()
{
    // Without a callback nothing happens here, and the screen stays as it is.
    if (!callback)
        return;
    gameObject().SetActive(false);
    // The local copy keeps the function alive while it runs, even if it replaces the member or
    // destroys this manager.
    const Callback pending = callback;
    pending();
}

void CTermsAgreementManager::OpenPopup()
{
    if (!Utility::IsShowAgreement())
    {
        Finish();
        return;
    }
    const bool gdpr = Utility::IsGDPR();
    // Only the test of the chosen variant counts: with gdpr true, the internal record is not
    // looked at.
    if (gdpr ? !data.IsOpenPopup_GDPR() : !data.IsOpenPopup_Internal())
    {
        Finish();
        return;
    }
    const char* path = gdpr ? "UI_Popup/Popup_Agreement_GDPR" : "UI_Popup/Popup_Agreement_Kor";
    lumar::GameObject* object = ChildObject(gameObject(), path);
    if (object == nullptr)
    {
        lumar::Log::Error("terms: the screen has no {}; start-up goes on without it", path);
        Finish();
        return;
    }
    CPopupTermsAgreement* popup = nullptr;
    if (gdpr)
        popup = &object->AddComponent<CPopupTermsAgreement_GDPR>();
    else
        popup = &object->AddComponent<CPopupTermsAgreement_Internal>();
    // The popup keeps this callback, so it holds the manager weakly; an agreement that comes after
    // the manager is gone is dropped.
    lumar::Weak<CTermsAgreementManager> weak(this);
    popup->OpenPopup(
        [weak](const std::vector<TermsAgreement::Type>& list)
        {
            if (CTermsAgreementManager* manager = weak.get())
                manager->OnAgreed(list);
        });
}

void CTermsAgreementManager::SaveData()
{
    data.Store();
}

void CTermsAgreementManager::OnAgreed(const std::vector<TermsAgreement::Type>& list)
{
    // The types are added and stored before the event and the callback, so start-up continues with
    // the agreement already handed to storage.
    data.AddAgree(list);
    SaveData();
    Service<ITermsActions>::Get().SendAgreeEvent();
    if (callback)
    {
        const Callback pending = callback;
        pending();
    }
}

} // namespace ExpansionMap

#include "game/root/RewardServices_R3.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "game/base/BigInteger.h"
#include "game/base/Service.h"
#include "game/net/CApiManager.h"
#include "game/progression/CAbsenceRewardManager.h"
#include "game/progression/IAbsenceRewardScreens.h"
#include "game/root/GameServices.h"
#include "game/root/standin/EntryAbsenceStep.h"
#include "game/root/standin/SceneServices.h"
#include "game/scene/AudioManager.h"
#include "game/screens/CPopupAbsenceReward.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
class AbsenceRewardScreensService final : public IAbsenceRewardScreens
{
public:
    bool IsOnline() override
    {
        const CApiManager* api = CApiManager::KeptInstance();
        return api == nullptr || !api->IsOffline();
    }
    void ShowPopup(bool confirm, const std::string& rewardText, float progress) override
    {
        CPopupAbsenceReward::Show(confirm ? CPopupAbsenceReward::POPUP_TYPE::CONFIRM
                                          : CPopupAbsenceReward::POPUP_TYPE::NORMAL,
                                  rewardText, progress);
    }
    void HidePopup() override { CPopupAbsenceReward::Hide(); }
    void RefreshVitality(const BigInteger& total) override
    {
        CMainUI* hud = CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
        if (hud != nullptr)
            hud->OnRefresh_Vitality(total);
    }
    void ShowRewardNotice(const std::string& rewardText) override
    {
        auto& texts = lumar::ui::Localization::Shared();
        if (CNotificationPool* pool = CNotificationPool::Current())
            pool->Refresh("IC_heart_C",
                          texts.GetFormat("popup_itemget_desc", {rewardText, texts.Get("text_vitality")}),
                          26.0f, 24.0f);
        if (AudioManager* audio = AudioManager::AM())
            audio->PlayEffectSound(audio->notification);
    }
    void QueueAppLaunchOfferwall() override
    {
        LogNotBuiltYetOnce("IAbsenceRewardScreens::QueueAppLaunchOfferwall");
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        standin::CVideoAdManager::ShowAds(false, std::move(onResult));
    }
    bool IsLaunchedFromNotification() override
    {
        LogNotBuiltYetOnce("IAbsenceRewardScreens::IsLaunchedFromNotification");
        return false;
    }
    void ResetNotificationLaunch() override {}
};
} // namespace

void InstallRewardServicesR3()
{
    static AbsenceRewardScreensService absenceScreens;
    Service<IAbsenceRewardScreens>::Install(&absenceScreens);
}

void AttachAbsenceRewardManager(CUser& user)
{
    user.gameObject().AddComponent<CAbsenceRewardManager>().Initialize(user);
    standin::AttachEntryAbsenceStep(user);
}

} // namespace ExpansionMap

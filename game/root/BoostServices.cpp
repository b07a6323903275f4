/*
 * Connects the boosters, the Midas tap and the weather effects to the views, popups, HUD, sound,
 * ads and purchases that they need, and gives other code the booster bonus. InstallBoostServices
 * registers four stateless objects by interface, and each call then looks up its target and
 * forwards to it. The booster and Midas tap views are components on the user's game object: the
 * create calls add them, and later calls find them there through the current user. Notification
 * timers are tied together by text keys, so the call that removes a timer must build the same key
 * as the call that started it.
 */
#include "game/root/BoostServices.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/fish/IBoosterBonuses.h"
#include "game/net/CApiSender.h"
#include "game/progression/CBoosterManager.h"
#include "game/progression/IBoosterScreens.h"
#include "game/progression/IMidasTapScreens.h"
#include "game/progression/IWeatherEffects.h"
#include "game/root/CGameManager.h"
#include "game/root/GameServices.h"
#include "game/root/VideoAdServices.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CEnvManager.h"
#include "game/scene/CMapManager.h"
#include "game/screens/CPopupBooster.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/CPopupMidasTap.h"
#include "game/screens/shop/CMainMenuShopView.h"
#include "game/services/CEngineInAppPurchasing.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefMidasTap.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/menus/CBoosterView.h"
#include "game/ui/menus/CMidasTapView.h"
#include "game/userdata/Booster.h"
#include "game/userdata/CUser.h"
#include "game/userdata/MidasTap.h"

namespace ExpansionMap
{
namespace
{
// Gives nullptr while the game manager, its map manager or the map root is missing, so the chain
// can be used at any stage of start-up. The create calls pass that nullptr on to the view.
lumar::Transform* MapRoot()
{
    CGameManager* root = CGameManager::KeptInstance();
    lumar::GameObject* map =
        root != nullptr && root->mapManager != nullptr ? root->mapManager->mapRoot() : nullptr;
    return map != nullptr ? &map->transform() : nullptr;
}

// Looks the view up on the current user at each call instead of keeping a pointer, so a change of
// user cannot leave a stale one. It is nullptr without a user, or before the view was created on
// that user.
template <class V> V* ViewOf()
{
    CUser* user = CUser::Current();
    return user != nullptr ? user->gameObject().GetComponent<V>() : nullptr;
}

CMainUI* Hud()
{
    return CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
}

void PlaySound(std::string_view clip)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->EffectClipNamed(clip));
}

void ShowVideo(std::function<void(bool)> onResult)
{
    ShowRewardedVideoWithPing(std::move(onResult));
}

class BoosterScreensService final : public IBoosterScreens
{
public:
    void CreateBoosterView(CUser& user) override
    {
        // An existing view is reused, so a second call for the same user does not add a second
        // component. The resources are still requested again, with the map root of that moment.
        CBoosterView* view = user.gameObject().GetComponent<CBoosterView>();
        if (view == nullptr)
            view = &user.gameObject().AddComponent<CBoosterView>();
        view->CreateResource(MapRoot());
    }
    void OnChangeState(const RefBooster& row) override
    {
        if (CBoosterView* view = ViewOf<CBoosterView>())
            view->OnChangeState(row);
    }
    void OnEffect_Active(int idx) override
    {
        if (CBoosterView* view = ViewOf<CBoosterView>())
            view->OnEffect_Active(idx);
    }
    void OnEffect_Finish(int idx) override
    {
        if (CBoosterView* view = ViewOf<CBoosterView>())
            view->OnEffect_Finish(idx);
    }
    void OnEffect_Reset(int idx) override
    {
        if (CBoosterView* view = ViewOf<CBoosterView>())
            view->OnEffect_Reset(idx);
    }
    void OnRefresh_Notification(const Booster& booster, const RefBooster& row, bool isInit) override
    {
        CNotificationPool* pool = CNotificationPool::Current();
        if (pool == nullptr)
            return;
        auto& texts = lumar::ui::Localization::Shared();
        const std::string name = texts.Get(row.name_key);
        // isInit suppresses the "skill used" toast but not the timer below. A booster that is
        // still running when this is called with isInit true therefore shows its countdown without
        // being announced as newly used.
        if (!isInit)
            pool->Refresh(row.icon_name, texts.GetFormat("textlog_useskill", {name}), 30.0f, 30.0f);
        // The timer key comes from the row index, so row 3 uses "Booster_3". Boosters without a
        // running duration get no timer.
        if (booster.IsDuration())
            pool->Refresh_Timer("Booster_" + std::to_string(row.idx), row.icon_name, name,
                                booster.endDurationTime);
    }
    void Refresh_CostUI(SHOP_PURCHASE_CURRENCY currency) override
    {
        // Only the pearl display is refreshed here; for other currencies the call does nothing.
        if (currency != SHOP_PURCHASE_CURRENCY::PEARL)
            return;
        CUser* user = CUser::Current();
        // The amount shown is the account's current cash, so the account must be updated before
        // this call for the HUD to show the new balance.
        if (CMainUI* hud = Hud(); hud != nullptr && user != nullptr)
            hud->OnRefresh_Cash(user->account().cash());
    }
    void ShowBoosterPopup(const RefBooster& row, bool enableTrial,
                          std::function<void(const RefBooster&, bool)> choice) override
    {
        CPopupBooster::Show(row, std::move(choice), enableTrial);
    }
    void ShowPearlGuide() override { CMainUI::PopupGuideAndShowPearlShop(); }
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void()> onPaid) override
    {
        // The popup reports a payment with an acknowledgement, while the booster interface expects
        // a callback without arguments. The lambda drops the acknowledgement and owns the moved
        // callback, which may be empty and is checked before the call.
        CPopupCashCommon::Show(request, cost,
                               [onPaid = std::move(onPaid)](const Protocol::CashPaymentAck&)
                               {
                                   if (onPaid)
                                       onPaid();
                               });
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override { ShowVideo(std::move(onResult)); }
    void PlayEffectSound(std::string_view clip) override { PlaySound(clip); }
    float ArtifactCooltimeDecrease() override
    {
        // The artifact bonus is fetched through its own service and not from the artifact manager
        // directly. Because the lookup happens at each call, the two install functions can run in
        // either order; until the artifact one is installed the decrease is 0.
        IArtifactBonuses* artifacts = Service<IArtifactBonuses>::Find();
        return artifacts != nullptr ? artifacts->CooltimeDecrease() : 0.0f;
    }
};

class MidasTapScreensService final : public IMidasTapScreens
{
public:
    void CreateMidasTapView(CUser& user) override
    {
        // Follows the same add-once pattern as the booster view, but asks the view for its effect
        // object under the map root.
        CMidasTapView* view = user.gameObject().GetComponent<CMidasTapView>();
        if (view == nullptr)
            view = &user.gameObject().AddComponent<CMidasTapView>();
        view->CreateEffect(MapRoot());
    }
    void ShowEffect(const glm::vec3& position) override
    {
        if (CMidasTapView* view = ViewOf<CMidasTapView>())
            view->ShowEffect(position);
    }
    void HideEffect() override
    {
        if (CMidasTapView* view = ViewOf<CMidasTapView>())
            view->HideEffect();
    }
    void Active_Trial(const RefMidasTap& row, const MidasTap& record) override
    {
        // The countdown uses the trial's end time and the key from Key(record). Finish_Trial and
        // Bought remove the timer by that key, so record.idx must stay the same in between.
        if (CNotificationPool* pool = CNotificationPool::Current())
            pool->Refresh_Timer(Key(record), row.icon_name,
                                lumar::ui::Localization::Shared().Get(row.name_key),
                                record.endDurationTime_Trial);
        PlaySound("notification");
        RefreshShopCell();
    }
    // Ends what the trial showed: the countdown goes first, then the effect, and the shop cell is
    // refreshed last. Without a notification pool the other two steps still run.
    void Finish_Trial(const RefMidasTap&, const MidasTap& record) override
    {
        if (CNotificationPool* pool = CNotificationPool::Current())
            pool->Remove_Timer(Key(record));
        HideEffect();
        RefreshShopCell();
    }
    void Finish_Cooldown(const RefMidasTap&, const MidasTap&) override { RefreshShopCell(); }
    void Bought(const RefMidasTap& row, const MidasTap& record) override
    {
        // Buying can happen during a trial, so the trial countdown is removed along with showing
        // the toast. The shop is told through BoughtMidasTap here, not through the cell refresh
        // that the trial calls use.
        if (CNotificationPool* pool = CNotificationPool::Current())
        {
            pool->Refresh(row.icon_name, lumar::ui::Localization::Shared().Get(row.name_key), 30.0f, 30.0f);
            pool->Remove_Timer(Key(record));
        }
        PlaySound("notification");
        if (CMainMenuShopView* shop = CMainMenuShopView::Find())
            shop->BoughtMidasTap();
    }
    bool IsPopup() override { return CUIManager::Exists() && CUIManager::Instance().IsPopup(); }
    bool IsPointerOverUI() override
    {
        return CUIManager::Exists() && CUIManager::Instance().IsPointerOverGameObject();
    }
    void Ping(std::function<void()> onAnswer) override
    {
        // The contents of the answer are dropped; the caller learns only that one came. onAnswer
        // is called unchecked, so it must hold a callable.
        CApiSender::Ping([onAnswer = std::move(onAnswer)](const Protocol::PingAck&) { onAnswer(); },
                         CApiSender::Owner::USER);
    }
    void ShowMidasTapPopup(std::function<void(bool)> choice, const std::string& title,
                           const std::string& imageName, const std::string& desc0, const std::string& desc1,
                           const std::string& cost, bool enableTrial) override
    {
        CPopupMidasTap::Show(std::move(choice), title, imageName, desc0, desc1, cost, enableTrial);
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override { ShowVideo(std::move(onResult)); }
    void BuyProductID(const std::string& productId) override
    {
        CEngineInAppPurchasing::Instance().BuyProductID(productId);
    }

private:
    // One place builds the key for starting and removing timers. A record with idx 2 gives
    // "MidasTap_2", and the prefix keeps it apart from a booster with the same index.
    static std::string Key(const MidasTap& record) { return "MidasTap_" + std::to_string(record.idx); }
    // The Midas tap cell of the shop's pearl page.
    static void RefreshShopCell()
    {
        // Does nothing when no shop view is found, so trial and cool-down events may arrive while
        // the shop does not exist.
        if (CMainMenuShopView* shop = CMainMenuShopView::Find())
            shop->RefreshMidasTap();
    }
};

class WeatherEffectsService final : public IWeatherEffects
{
public:
    void EnableWeatherEffect(WEATHER_TYPE type) override
    {
        if (CEnvManager* env = Env())
            env->EnableWeatherEffect(type);
    }
    void DisableWeatherEffect(WEATHER_TYPE type) override
    {
        if (CEnvManager* env = Env())
            env->DisableWeatherEffect(type);
    }

private:
    // Resolved at each call, so the effects go to the environment of the map manager in place at
    // that moment. With no map manager, enabling or disabling weather is silently skipped.
    static CEnvManager* Env()
    {
        CGameManager* root = CGameManager::KeptInstance();
        return root != nullptr && root->mapManager != nullptr ? root->mapManager->envManager() : nullptr;
    }
};

class BoosterBonusesService final : public IBoosterBonuses
{
public:
    float BonusValue(BOOSTER_TYPE type) override { return CBoosterManager::GetBonusValue(type); }
};

// These objects hold no data of their own. They have static storage because the service registry
// is given their addresses.
BoosterScreensService boosterScreens;
MidasTapScreensService midasTapScreens;
WeatherEffectsService weatherEffects;
BoosterBonusesService boosterBonuses;
} // namespace

void InstallBoostServices()
{
    Service<IBoosterScreens>::Install(&boosterScreens);
    Service<IMidasTapScreens>::Install(&midasTapScreens);
    Service<IWeatherEffects>::Install(&weatherEffects);
    Service<IBoosterBonuses>::Install(&boosterBonuses);
}

} // namespace ExpansionMap

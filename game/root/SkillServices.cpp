/*
 * Connects the skill system to its view, popups, sounds, payments, ads and HUD. SkillServices
 * creates the skill view and carries the actions around skills, while SkillScreensService handles
 * timer toasts, pearls, pings and the level-up popup. Both are stateless and registered together
 * by InstallSkillServices; the cooldown bonus comes from IArtifactBonuses, which is not installed
 * here.
 */
#include "game/root/SkillServices.h"

#include "engine/core/GameObject.h"
#include "game/base/Service.h"
#include "game/fish/IArtifactBonuses.h"
#include "game/net/CApiSender.h"
#include "game/root/CGameManager.h"
#include "game/root/VideoAdServices.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CMapManager.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/CPopupLevelUp.h"
#include "game/tables/RefSkill.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/menus/CMainMenuSkillCell.h"
#include "game/ui/menus/CSkillView.h"
#include "game/ui/menus/CStoneView.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

ISkillView& SkillServices::CreateSkillView(CUser& user)
{
    // The view becomes a component of the user's game object, and the returned reference points at
    // that component, so the caller must not delete it.
    CSkillView& view = user.gameObject().AddComponent<CSkillView>();
    view.Initialize(user);
    CGameManager* root = CGameManager::KeptInstance();
    lumar::GameObject* map =
        root != nullptr && root->mapManager != nullptr ? root->mapManager->mapRoot() : nullptr;
    // Resources are created after Initialize has given the view its user. If the root, the map
    // manager or the map object is missing, the view is given a null parent.
    view.CreateResource(map != nullptr ? &map->transform() : nullptr);
    return view;
}

void SkillServices::ShowStoneTapResult(const BigInteger& amount, float scaleX, float scaleY)
{
    CGameManager* root = CGameManager::KeptInstance();
    // Without a stone view the result is simply not shown; the amount is not kept for later.
    if (root != nullptr && root->stoneView != nullptr)
        root->stoneView->OnTapResult(amount, scaleX, scaleY);
}

void SkillServices::ShowUnlockPopup(const RefSkill& row, const std::string& title, const std::string& desc,
                                    std::function<void()> onClosed)
{
    // The payload holds only the address of row, so row must stay alive as long as the popup may
    // read it. onClosed is called without a check and must hold a function.
    CPopupItemGet::Show([onClosed = std::move(onClosed)](const std::any&) { onClosed(); }, std::any(&row),
                        CMainMenuSkillCell::SkillSpriteName(row.icon_activate_button, row.type), title, desc);
}

void SkillServices::ShowRewardedVideo(std::function<void(bool watched)> onResult)
{
    // Goes through the variant with a ping, not the ShowRewardedVideo function that takes a second
    // argument.
    ShowRewardedVideoWithPing(std::move(onResult));
}

void SkillServices::PopupPearlGuide()
{
    CMainUI::PopupGuideAndShowPearlShop();
}

void SkillServices::PayPearls(const Protocol::CashPaymentReq& request, int cost,
                              std::function<void(const Protocol::CashPaymentAck&)> onSuccess)
{
    CPopupCashCommon::Show(request, cost, std::move(onSuccess));
}

void SkillServices::PlaySound(std::string_view name)
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->EffectClipNamed(name));
}

float SkillServices::CooltimeDecrease()
{
    return Service<IArtifactBonuses>::Get().CooltimeDecrease();
}

void SkillScreensService::ShowTimerToast(const std::string& key, const std::string& icon,
                                         const std::string& nameKey, int64_t endTicks)
{
    // The key identifies the toast: RemoveTimerToast must be given the same key to take it down.
    // Without a pool neither call does anything.
    if (CNotificationPool* pool = CNotificationPool::Current())
        pool->Refresh_Timer(key, icon, nameKey, endTicks);
}

void SkillScreensService::RemoveTimerToast(const std::string& key)
{
    if (CNotificationPool* pool = CNotificationPool::Current())
        pool->Remove_Timer(key);
}

void SkillScreensService::RefreshPearls()
{
    CUser* user = CUser::Current();
    // Both the user, who holds the balance, and the UI manager, which holds the HUD, are needed,
    // so either one missing ends the call early.
    if (user == nullptr || !CUIManager::Exists())
        return;
    if (CMainUI* hud = CUIManager::Instance().get_component<CMainUI>())
        hud->OnRefresh_Cash(user->account().cash());
}

void SkillScreensService::PlayNotificationSound()
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->notification);
}

void SkillScreensService::Ping(std::function<void()> onAnswer)
{
    // The ack is dropped, so onAnswer learns only that an answer came; it must hold a function, as
    // nothing checks it.
    CApiSender::Ping([onAnswer = std::move(onAnswer)](const Protocol::PingAck&) { onAnswer(); },
                     CApiSender::Owner::USER);
}

void SkillScreensService::ShowLevelUpPopup(GAME_MESSAGE message, GameMessageArgs param,
                                           const std::string& icon_name, const std::string& title,
                                           const std::string& desc_0, const std::string& desc_1,
                                           SHOP_PURCHASE_CURRENCY currency_type,
                                           const std::string& string_cost)
{
    CPopupLevelUp::Show(message, param, icon_name, title, desc_0, desc_1, currency_type, string_cost);
}

void InstallSkillServices()
{
    // Built on the first call and kept until the program ends, so the addresses stored by Service
    // remain valid.
    static SkillServices skills;
    static SkillScreensService screens;
    Service<ISkillServices>::Install(&skills);
    Service<ISkillScreens>::Install(&screens);
}

} // namespace ExpansionMap

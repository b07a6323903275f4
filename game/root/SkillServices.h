#pragma once

#include "game/progression/ISkillServices.h"
#include "game/ui/menus/ISkillScreens.h"

namespace ExpansionMap
{

// The skills' needs of the floors above: the skill view on the player object, the stone's tap
// display, the item-get popup, the rewarded video, the pearl payment, sounds and the artifacts'
// cool-time decrease (ISkillServices); the timer toasts, the HUD's pearls, the ping and the level-up
// popup (ISkillScreens).
class SkillServices final : public ISkillServices
{
public:
    ISkillView& CreateSkillView(CUser& user) override;
    void ShowStoneTapResult(const BigInteger& amount, float scaleX, float scaleY) override;
    void ShowUnlockPopup(const RefSkill& row, const std::string& title, const std::string& desc,
                         std::function<void()> onClosed) override;
    void ShowRewardedVideo(std::function<void(bool watched)> onResult) override;
    void PopupPearlGuide() override;
    void PayPearls(const Protocol::CashPaymentReq& request, int cost,
                   std::function<void(const Protocol::CashPaymentAck&)> onSuccess) override;
    void PlaySound(std::string_view name) override;
    float CooltimeDecrease() override;
};

class SkillScreensService final : public ISkillScreens
{
public:
    void ShowTimerToast(const std::string& key, const std::string& icon, const std::string& nameKey,
                        int64_t endTicks) override;
    void RemoveTimerToast(const std::string& key) override;
    void RefreshPearls() override;
    void PlayNotificationSound() override;
    void Ping(std::function<void()> onAnswer) override;
    void ShowLevelUpPopup(GAME_MESSAGE message, GameMessageArgs param, const std::string& icon_name,
                          const std::string& title, const std::string& desc_0, const std::string& desc_1,
                          SHOP_PURCHASE_CURRENCY currency_type, const std::string& string_cost) override;
};

// Installs both.
void InstallSkillServices();

} // namespace ExpansionMap

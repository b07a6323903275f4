#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/frame/GameMessageArgs.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// What the skill view, the skill cells and the skill buttons need of the floors above: the timer
// toasts, the HUD's pearl count, the notification sound, the server ping and the level-up popup.
class ISkillScreens
{
public:
    static constexpr std::string_view kServiceName = "ISkillScreens";
    virtual ~ISkillScreens() = default;

    // A countdown toast keyed by `key` until endTicks (server clock ticks), with the icon and the
    // localised name of `nameKey`; RemoveTimerToast ends it early.
    virtual void ShowTimerToast(const std::string& key, const std::string& icon, const std::string& nameKey,
                                int64_t endTicks) = 0;
    virtual void RemoveTimerToast(const std::string& key) = 0;
    // The HUD's pearl count from the account.
    virtual void RefreshPearls() = 0;
    virtual void PlayNotificationSound() = 0;
    // Pings the game server as the player's own request; onAnswer runs on its answer only.
    virtual void Ping(std::function<void()> onAnswer) = 0;
    // The level-up popup; it sends `message` with `param` when the player confirms.
    virtual void ShowLevelUpPopup(GAME_MESSAGE message, GameMessageArgs param, const std::string& icon_name,
                                  const std::string& title, const std::string& desc_0,
                                  const std::string& desc_1, SHOP_PURCHASE_CURRENCY currency_type,
                                  const std::string& string_cost) = 0;
};

} // namespace ExpansionMap

#pragma once

#include <functional>
#include <string_view>

#include "game/protocol/Messages.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

class Booster;
class CUser;
class RefBooster;

// What the booster manager shows and asks of the floors above: the booster view (effects, cells,
// toasts), the booster popup, the pearl payment, the rewarded video, the sound and the artifacts'
// cool-time fraction. root/ implements it; callbacks run at most once and only on success.
class IBoosterScreens
{
public:
    static constexpr std::string_view kServiceName = "IBoosterScreens";
    virtual ~IBoosterScreens() = default;

    // Game entry: the booster effects under the map root, one per booster row with a resource.
    virtual void CreateBoosterView(CUser& user) = 0;
    // The booster's cell on the stone tab and, by type, the HUD incomes or the fish tab.
    virtual void OnChangeState(const RefBooster& row) = 0;
    virtual void OnEffect_Active(int idx) = 0;
    virtual void OnEffect_Finish(int idx) = 0;
    virtual void OnEffect_Reset(int idx) = 0;
    // The use toast (unless isInit) and the run's timer toast.
    virtual void OnRefresh_Notification(const Booster& booster, const RefBooster& row, bool isInit) = 0;
    // The HUD's pearl count for PEARL.
    virtual void Refresh_CostUI(SHOP_PURCHASE_CURRENCY currency) = 0;

    // The choice between the pearl price and the trial; the trial button works only when enableTrial.
    // Closing without a choice calls nothing.
    virtual void ShowBoosterPopup(const RefBooster& row, bool enableTrial,
                                  std::function<void(const RefBooster& row, bool isTrial)> choice) = 0;
    // The pearl-shortage dialog that leads to the pearl shop.
    virtual void ShowPearlGuide() = 0;
    // The pearl confirmation and the server payment; onPaid runs once, after the server's success
    // answer updated the balance. Cancel or a failed payment never calls it.
    virtual void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                                 std::function<void()> onPaid) = 0;
    // A rewarded video; onResult is called once with whether it was watched to the end (false when
    // none could be shown), so a request waiting for it never stays pending.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onResult) = 0;
    virtual void PlayEffectSound(std::string_view clip) = 0;
    // The artifacts' cool-down fraction (0 without such an artifact).
    virtual float ArtifactCooltimeDecrease() = 0;
};

} // namespace ExpansionMap

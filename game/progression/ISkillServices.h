#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/base/BigInteger.h"
#include "game/protocol/Messages.h"

namespace ExpansionMap
{

class CUser;
class ISkillView;
class RefSkill;

// What the skill manager needs of the floors above: its view, the stone's tap display, the unlock
// popup, the rewarded video, the pearl payment and the artifacts' cool-time decrease.
class ISkillServices
{
public:
    static constexpr std::string_view kServiceName = "ISkillServices";
    virtual ~ISkillServices() = default;

    // Adds the skill view to the player object and creates its scene effects; the view lives as long
    // as the player object. Called when the game is entered.
    virtual ISkillView& CreateSkillView(CUser& user) = 0;
    // An automatic tap's amount shown on the stone (tap effect and label at that scale) and the HUD
    // total redrawn.
    virtual void ShowStoneTapResult(const BigInteger& amount, float scaleX, float scaleY) = 0;
    // The item-get popup announcing an unlocked skill, with its button icon; onClosed runs when the
    // player closes it.
    virtual void ShowUnlockPopup(const RefSkill& row, const std::string& title, const std::string& desc,
                                 std::function<void()> onClosed) = 0;
    // A rewarded video; onResult(true) only for a video watched to the end.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onResult) = 0;
    // The pearl guide (too few pearls for a price).
    virtual void PopupPearlGuide() = 0;
    // The pearl spending confirmation, then the server payment; onSuccess runs with the server's
    // answer only (after the balance was updated), never on a cancel or a failure.
    virtual void PayPearls(const Protocol::CashPaymentReq& request, int cost,
                           std::function<void(const Protocol::CashPaymentAck&)> onSuccess) = 0;
    virtual void PlaySound(std::string_view name) = 0; // "skill", "skill_102002"
    // The artifacts' cool-time decrease fraction (0 without such an artifact).
    virtual float CooltimeDecrease() = 0;
};

} // namespace ExpansionMap

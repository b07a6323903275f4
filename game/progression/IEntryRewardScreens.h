#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// What the entry sequence and the attendance managers ask of the floors above: the connection state,
// the attendance popups, the item-get popup, the notification banner and the pearl grant. root/
// implements it.
class IEntryRewardScreens
{
public:
    static constexpr std::string_view kServiceName = "IEntryRewardScreens";
    virtual ~IEntryRewardScreens() = default;

    // Whether the game plays offline.
    virtual bool IsOffline() = 0;
    // Whether a popup is open or a fish arrival scene plays.
    virtual bool IsBusy() = 0;

    virtual void ShowAttendanceInitial(int day) = 0;
    // The continuity popup; onClose runs when it closes.
    virtual void ShowAttendanceContinuity(std::function<void()> onClose) = 0;
    // The item-get popup; onClose runs once when it closes.
    virtual void ShowItemGet(std::function<void()> onClose, const std::string& icon, const std::string& title,
                             const std::string& desc) = 0;
    // The in-game notification (icon at 30 x 30) with the notification sound.
    virtual void Notify(const std::string& icon, const std::string& text) = 0;
    // A pearl grant: onPaid runs once on the server's success answer (the balance is then set from
    // it), onFailed once on a refusal or when the request cannot be sent.
    virtual void GrantPearls(const Protocol::CashPaymentReq& request, std::function<void()> onPaid,
                             std::function<void()> onFailed) = 0;
};

} // namespace ExpansionMap

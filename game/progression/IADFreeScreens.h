#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ExpansionMap
{

namespace Protocol
{
class CashPaymentReq;
}

// What the ad offers ask of the floors above: the server ping, the rewarded video, the pearl grant,
// the server save, the item-get popup, notices, sounds and the offer cells. root/ implements it.
class IADFreeScreens
{
public:
    static constexpr std::string_view kServiceName = "IADFreeScreens";
    virtual ~IADFreeScreens() = default;

    // Calls back on the server's answer only.
    virtual void Ping(std::function<void()> onAnswer) = 0;
    // A rewarded video with the front end's connection check; calls back with whether it was watched.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onResult) = 0;
    // Sends the pearl grant; onPaid runs on the server's success answer (the pearl balance already
    // set), onFailed on its error answer.
    virtual void TakePearlReward(const Protocol::CashPaymentReq& request, std::function<void()> onPaid,
                                 std::function<void()> onFailed) = 0;
    // Saves the play data to the server.
    virtual void SaveDataToServer() = 0;
    // The item-get popup; onClose runs when it is closed.
    virtual void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text,
                             std::function<void()> onClose) = 0;
    // An in-game notice with its icon size, and the notification sound.
    virtual void ShowNotice(const std::string& icon, const std::string& text, float width, float height) = 0;
    virtual void PlayClickSound() = 0;
    // The offer's cells refresh (CADFreeView's change event).
    virtual void OnChangeState(int idx) = 0;
};

} // namespace ExpansionMap

#pragma once

#include "game/progression/IEntryRewardScreens.h"
#include "game/progression/IGiftboxScreens.h"

namespace ExpansionMap
{

// The entry sequence's and the attendance managers' needs: the connection state, the attendance,
// item-get and notification screens, and the pearl grant through the server client.
class EntryRewardScreensService final : public IEntryRewardScreens
{
public:
    bool IsOffline() override;
    bool IsBusy() override;
    void ShowAttendanceInitial(int day) override;
    void ShowAttendanceContinuity(std::function<void()> onClose) override;
    void ShowItemGet(std::function<void()> onClose, const std::string& icon, const std::string& title,
                     const std::string& desc) override;
    void Notify(const std::string& icon, const std::string& text) override;
    void GrantPearls(const Protocol::CashPaymentReq& request, std::function<void()> onPaid,
                     std::function<void()> onFailed) override;
};

// The gift box's needs: the map root, the popup registry, the ping and video, the camera and its popup.
class GiftboxScreensService final : public IGiftboxScreens
{
public:
    lumar::Transform* MapRoot() override;
    bool IsPopup() override;
    bool IsPointerOverUI() override;
    void PlayGiftboxSound() override;
    void Ping(std::function<void()> onAnswer) override;
    void ShowRewardedVideo(std::function<void(bool watched)> onResult) override;
    void FocusBox(lumar::Transform& box, std::function<void()> onArrived) override;
    void ShowGiftboxPopup() override;
};

// Installs the implementations above.
void InstallRewardServices_R2();

} // namespace ExpansionMap

#pragma once

#include "game/progression/IEntryRewardScreens.h"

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

// Installs the implementations above.
void InstallRewardServices_R2();

} // namespace ExpansionMap

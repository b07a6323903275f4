#pragma once

#include <functional>

#include "game/services/CGatewayPage.h"
#include "game/services/IGatewayReports.h"

namespace ExpansionMap::testing
{

// Records the gateway's reports through the test's functions; an unset one drops its report.
struct FakeGatewayReports : IGatewayReports
{
    std::function<void(const Protocol::Account&)> setUserIdx;
    std::function<void(CGatewayPage::TRACK_EVENT)> sendTrackEvent;
    std::function<void()> sendDailyFirstLogin;
    void SetUserIdx(const Protocol::Account& account) override
    {
        if (setUserIdx)
            setUserIdx(account);
    }
    void SendTrackEvent(CGatewayPage::TRACK_EVENT event) override
    {
        if (sendTrackEvent)
            sendTrackEvent(event);
    }
    void SendDailyFirstLogin() override
    {
        if (sendDailyFirstLogin)
            sendDailyFirstLogin();
    }
};

} // namespace ExpansionMap::testing

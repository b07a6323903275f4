#pragma once

#include <string_view>

#include "game/protocol/Records.h"
#include "game/services/CGatewayPage.h"

namespace ExpansionMap
{

// The attribution and analytics reports of the gateway.
class IGatewayReports
{
public:
    static constexpr std::string_view kServiceName = "IGatewayReports";
    virtual ~IGatewayReports() = default;

    // An online login: the account whose idx the attribution reports carry (AttributionManager::SetUserIdx).
    virtual void SetUserIdx(const Protocol::Account& account) = 0;
    // A gateway milestone (AttributionManager::SendTrackEvent).
    virtual void SendTrackEvent(CGatewayPage::TRACK_EVENT event) = 0;
    // Every login, online or offline (AnalyticsManager::SendDailyFirstLogin).
    virtual void SendDailyFirstLogin() = 0;
};

} // namespace ExpansionMap

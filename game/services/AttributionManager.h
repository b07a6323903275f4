#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/protocol/Messages.h"
#include "game/protocol/Records.h"
#include "game/services/SDKManager.h"

namespace ExpansionMap
{

class RefShop;

// Milestone, revenue and pearl-payment events of the attribution service, each with the common
// parameters user_id, BuildDeploy, version and app_version. The account's app token, secret and
// event tokens are settings that never reach the event log: events are recorded by name.
class AttributionManager : public SDKManager::SDKModel
{
public:
    enum class EVENT_TOKEN : std::int32_t
    {
        First_open = 0,
        Iceberg_100 = 1,
        Iceberg_200 = 2,
        Iceberg_300 = 3,
        Iceberg_400 = 4,
        Iceberg_500 = 5,
        Iceberg_600 = 6,
        Iceberg_700 = 7,
        Iceberg_800 = 8,
        Iceberg_900 = 9,
        Iceberg_1000 = 10,
        Login = 11,
        Splash = 12,
        TurmsAgree = 13,
        TutorialCompleted = 14,
        TutorialSkip = 15,
        TutorialStart = 16,
        MailboxReward_Peral = 17,
    };

    struct AppConfig
    {
        std::string user_idx;
        std::string BuildDeploy;
        std::string version;
        std::string app_version;
    };

    // Where the install's first open is remembered.
    static constexpr const char* kFirstOpenKey = "attribution_first_open";

    void Initialize(SDKManager& hub) override;
    void SetUserIdx(const Protocol::Account& account);
    void SendTrackEvent(EVENT_TOKEN token);
    void SendTrackEvent(std::string_view eventName);
    // A verified store purchase; a sandbox receipt, or a hub that is not LIVE, records the event
    // without revenue.
    void SendPurchaseEvent(const RefShop& row, const std::string& orderId, bool sandboxReceipt);
    void SendStoneLevelUp(int stoneLevel);
    void SendCashPayment(const Protocol::CashPaymentAck& ack);

    bool started() const { return isInit_SDKConfig; }
    const AppConfig& appConfig() const { return appConfig_; }

private:
    nlohmann::ordered_json Event(std::string_view name) const;

    AppConfig appConfig_;
    bool isInit_SDKConfig = false;
};

std::string_view EnumName(AttributionManager::EVENT_TOKEN token);

} // namespace ExpansionMap

#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class AttributionManager;
class AnalyticsManager;
class OfferwallManager;
class ZentManager;

// The persistent hub of the outside services, made on first use: it reads the device region and
// the server type (the setting "services.server_type": DEV, QA or LIVE, LIVE by default) and starts
// the attribution, log-service, analytics and offerwall wrappers in that order, each on a child
// object of its own. The desktop has none of these services: what they would receive goes to the
// local event log (ServiceEventLog), the log service's forms to its configured address.
class SDKManager : public lumar::Component
{
public:
    enum class SDK_SERVER_TYPE : std::int32_t
    {
        DEV = 0,
        QA = 1,
        LIVE = 2,
    };

    struct Config
    {
        SDK_SERVER_TYPE serverType = SDK_SERVER_TYPE::DEV;
        std::string region;
    };

    // Base of the four wrappers.
    class SDKModel : public lumar::Component
    {
    public:
        virtual void Initialize(SDKManager& hub) { manager = &hub; }
        SDKManager* manager = nullptr;
    };

    static SDKManager& Instance();
    // The hub when it was made, else null; never makes one.
    static SDKManager* Existing();
    // Forgets the hub (tests); its object is destroyed.
    static void ForceDestroy();

    void Initialize();
    const Config& config() const { return config_; }
    AttributionManager& attribution() { return *attribution_; }
    ZentManager& zent() { return *zent_; }
    AnalyticsManager& analytics() { return *analytics_; }
    OfferwallManager& offerwall() { return *offerwall_; }
    bool IsVerify(std::initializer_list<SDK_SERVER_TYPE> targetType) const;

    // The device region from the locale ("de_DE.UTF-8" -> "DE"), "US" when it names none.
    static std::string DeviceRegion();
    static SDK_SERVER_TYPE ParseServerType(std::string_view text);
    static void SDK_Debug_Log(std::string_view text);

private:
    Config config_;
    AttributionManager* attribution_ = nullptr;
    ZentManager* zent_ = nullptr;
    AnalyticsManager* analytics_ = nullptr;
    OfferwallManager* offerwall_ = nullptr;
};

std::string_view EnumName(SDKManager::SDK_SERVER_TYPE type);

} // namespace ExpansionMap

/*
 * Creates one service hub on first use and hangs four service wrappers on it. Instance makes the
 * object, records it in the weak pointer hub and only then calls Initialize, which fills config_,
 * creates the wrappers and afterwards starts them in a fixed order. Instance, Existing and
 * ForceDestroy share hub, so after ForceDestroy the next Instance builds a new one.
 */
#include "game/services/SDKManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/ZentManager.h"

namespace ExpansionMap
{
namespace
{

lumar::Weak<SDKManager> hub;

template <class W> W& AddWrapper(SDKManager& owner, const char* name)
{
    lumar::GameObject* object = lumar::GameObject::Create(name, &owner.transform());
    return object->AddComponent<W>();
}

} // namespace

std::string_view EnumName(SDKManager::SDK_SERVER_TYPE type)
{
    switch (type)
    {
    case SDKManager::SDK_SERVER_TYPE::DEV:
        return "DEV";
    case SDKManager::SDK_SERVER_TYPE::QA:
        return "QA";
    case SDKManager::SDK_SERVER_TYPE::LIVE:
        return "LIVE";
    }
    return "LIVE";
}

SDKManager& SDKManager::Instance()
{
    if (SDKManager* existing = hub.get())
        return *existing;
    lumar::GameObject* object = lumar::GameObject::Create("SDKManager");
    lumar::GameObject::DontDestroyOnLoad(object);
    SDKManager& made = object->AddComponent<SDKManager>();
    // Set before Initialize, so a wrapper that calls Instance while it starts gets this hub and
    // does not build a second one.
    hub = lumar::Weak<SDKManager>(&made);
    made.Initialize();
    return made;
}

SDKManager* SDKManager::Existing()
{
    return hub.get();
}

void SDKManager::ForceDestroy()
{
    if (SDKManager* existing = hub.get())
        lumar::GameObject::Destroy(&existing->gameObject());
    // Cleared here as well, so the next Instance does not depend on when the object is really
    // destroyed.
    hub = {};
}

std::string SDKManager::DeviceRegion()
{
    // The first variable that is set and not empty decides, even when it names no region: LC_ALL=C
    // gives US although LANG may be de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string locale(value);
        const auto underscore = locale.find('_');
        // Two characters must follow the underscore: in "de_DE" it is at 2, and 2 + 3 = 5 fits the
        // size of 5, while "de_D" has only 4.
        if (underscore == std::string::npos || underscore + 3 > locale.size())
            return "US";
        std::string region = locale.substr(underscore + 1, 2);
        if (!std::all_of(region.begin(), region.end(), [](unsigned char c) { return std::isalpha(c); }))
            return "US";
        std::transform(region.begin(), region.end(), region.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return region;
    }
    return "US";
}

// The match is exact and case-sensitive: "qa" or unknown text means LIVE.
SDKManager::SDK_SERVER_TYPE SDKManager::ParseServerType(std::string_view text)
{
    if (text == "DEV")
        return SDK_SERVER_TYPE::DEV;
    if (text == "QA")
        return SDK_SERVER_TYPE::QA;
    return SDK_SERVER_TYPE::LIVE;
}

void SDKManager::SDK_Debug_Log(std::string_view text)
{
    lumar::Log::Debug("{}", text);
}

void SDKManager::Initialize()
{
    SDK_Debug_Log("SDK Manager::Initialize()");
    config_.region = DeviceRegion();
    SDK_Debug_Log("##region==country:" + config_.region);
    config_.serverType = ParseServerType(lumar::Settings::GetString("services.server_type", "LIVE"));
    lumar::Log::Debug("SDK Manager::Initialize() SetServerType : {}", EnumName(config_.serverType));
    // All four exist before the first Initialize, so a wrapper may already reach the others
    // through the hub; config_ is filled by then too.
    attribution_ = &AddWrapper<AttributionManager>(*this, "AttributionManager");
    zent_ = &AddWrapper<ZentManager>(*this, "ZentManager");
    analytics_ = &AddWrapper<AnalyticsManager>(*this, "AnalyticsManager");
    offerwall_ = &AddWrapper<OfferwallManager>(*this, "OfferwallManager");
    attribution_->Initialize(*this);
    zent_->Initialize(*this);
    analytics_->Initialize(*this);
    offerwall_->Initialize(*this);
}

// An empty list gives false.
bool SDKManager::IsVerify(std::initializer_list<SDK_SERVER_TYPE> targetType) const
{
    return std::find(targetType.begin(), targetType.end(), config_.serverType) != targetType.end();
}

} // namespace ExpansionMap

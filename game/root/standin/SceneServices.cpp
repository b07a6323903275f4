#include "game/root/standin/SceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/net/CApiManager.h"

namespace ExpansionMap::standin
{

void CAppNotificationManager::Start()
{
    lumar::GameObject::DontDestroyOnLoad(&transform().root().gameObject());
}

void CVideoAdManager::Initialize(bool isConsentGDPR)
{
    initialized = true;
    consentGDPR = isConsentGDPR;
    lumar::Log::Debug("video ads stand-in initialised (consent {})", isConsentGDPR);
}

void CVideoAdManager::ShowAds(bool checkInternet, std::function<void(bool watched)> onResult)
{
    const bool watched = !(checkInternet && CApiManager::Instance().IsOffline());
    lumar::Log::Debug("video ads stand-in: a rewarded video counts as {}",
                      watched ? "watched" : "not shown (offline)");
    if (onResult)
        onResult(watched);
}

} // namespace ExpansionMap::standin

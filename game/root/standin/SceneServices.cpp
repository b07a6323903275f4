#include "game/root/standin/SceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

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

} // namespace ExpansionMap::standin

/*
 * Keeps the whole object tree holding this component across scene loads, by marking its root.
 */
#include "game/root/standin/SceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ExpansionMap::standin
{

void CAppNotificationManager::Start()
{
    lumar::GameObject::DontDestroyOnLoad(&transform().root().gameObject());
}

} // namespace ExpansionMap::standin

/*
 * Starts a coroutine on enable that polls the particle systems and, once none is alive,
 * deactivates or destroys an object.
 */
#include "game/frame/TitelAutoDest.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace ExpansionMap
{

void TitelAutoDest::OnEnable()
{
    StartCoroutine(CheckIfAlive());
}

bool TitelAutoDest::IsAnyParticleAlive() const
{
    for (const lumar::particles::ParticleSystem* system :
         gameObject().GetComponentsInChildren<lumar::particles::ParticleSystem>(true))
    {
        if (system->IsAlive())
            return true;
    }
    return false;
}

lumar::Routine TitelAutoDest::CheckIfAlive()
{
    while (true)
    {
        // Waiting before the first check gives systems that have not emitted yet time to start.
        co_await lumar::WaitForSeconds{kCheckSeconds};
        if (IsAnyParticleAlive())
            continue;
        if (OnlyDeactivate)
        {
            gameObject().SetActive(false);
        }
        else
        {
            lumar::GameObject* target = destT.get();
            // A weak reference that no longer has a target falls back to this object.
            lumar::GameObject::Destroy(target != nullptr ? target : &gameObject());
        }
        co_return;
    }
}

} // namespace ExpansionMap

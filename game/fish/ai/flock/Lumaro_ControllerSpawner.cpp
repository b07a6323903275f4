/*
 * Turns a one-shot request flag into a batch of prefab copies that join a flock controller. Awake
 * finds the controller by path, and Update waits until controller, template and request are all
 * there before it makes the whole batch in one frame.
 */
#include "game/fish/ai/flock/Lumaro_ControllerSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"

namespace ExpansionMap
{

Lumaro_ControllerSpawner::Lumaro_ControllerSpawner(const Lumaro_ControllerSpawner& other)
    : lumar::Component(other), targetControllerPath(other.targetControllerPath),
      targetPrefab(other.targetPrefab), amount(other.amount), spawn(other.spawn)
{
}

void Lumaro_ControllerSpawner::Awake()
{
    // A controller that is already set wins over the path.
    if (targetController || targetControllerPath.empty())
        return;
    if (const lumar::Transform* found = transform().root().Find(targetControllerPath))
        targetController = found->gameObject().GetComponent<Lumaro_ControllerBase>();
}

void Lumaro_ControllerSpawner::Update()
{
    Lumaro_ControllerBase* controller = targetController.get();
    // A request that comes before the controller or template is there stays pending, since the
    // flag is cleared only past this test.
    if (controller == nullptr || targetPrefab.empty() || !spawn)
        return;
    // Cleared ahead of the loop, so a template that fails to load is logged once and not retried
    // every frame.
    spawn = false;
    for (int i = 0; i < amount; ++i)
    {
        lumar::GameObject* copy = lumar::Resources::Instantiate(targetPrefab, &transform());
        if (copy == nullptr)
        {
            lumar::Log::Error("controller spawner {}: template {} did not load", name(), targetPrefab);
            return;
        }
        copy->SetActive(true);
        if (IChild* child = copy->GetComponent<IChild>())
            controller->AddChild(child);
        else
            lumar::Log::Warning("controller spawner {}: {} carries no flock child", name(), copy->name());
    }
}

} // namespace ExpansionMap

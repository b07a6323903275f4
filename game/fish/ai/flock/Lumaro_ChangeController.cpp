/*
 * Hands a child that enters the trigger to one of two flock controllers. Awake fills in the
 * targets that code has not set already, by looking up their paths from the hierarchy's root, and
 * OnTriggerEnter then asks each controller and the child whether the handover applies.
 */
#include "game/fish/ai/flock/Lumaro_ChangeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"

namespace ExpansionMap
{

// The targets stay empty, so a copy resolves the paths in its own hierarchy when it wakes.
Lumaro_ChangeController::Lumaro_ChangeController(const Lumaro_ChangeController& other)
    : lumar::Component(other), lumar::physics::TriggerListener(other), lhsTargetPath(other.lhsTargetPath),
      rhsTargetPath(other.rhsTargetPath)
{
}

Lumaro_ControllerBase* Lumaro_ChangeController::Resolve(const std::string& path) const
{
    if (path.empty())
        return nullptr;
    const lumar::Transform* found = transform().root().Find(path);
    return found != nullptr ? found->gameObject().GetComponent<Lumaro_ControllerBase>() : nullptr;
}

void Lumaro_ChangeController::Awake()
{
    if (!lhsTarget)
        lhsTarget = Resolve(lhsTargetPath);
    if (!rhsTarget)
        rhsTarget = Resolve(rhsTargetPath);
    if (!lhsTarget)
    {
        lumar::Log::Error("Lumaro_ControllerBase Not Set(lhsTarget) : {}", name());
        SetEnabled(false);
    }
    if (!rhsTarget)
    {
        lumar::Log::Error("Lumaro_ControllerBase Not Set(rhsTarget) : {}", name());
        SetEnabled(false);
    }
}

void Lumaro_ChangeController::OnTriggerEnter(lumar::physics::Collider& other)
{
    IChild* child = other.gameObject().GetComponent<IChild>();
    if (child == nullptr)
        return;
    const glm::vec3 position = other.transform().position();
    // The left side is asked first and wins when both would take the child.
    for (const lumar::Weak<Lumaro_ControllerBase>* side : {&lhsTarget, &rhsTarget})
    {
        Lumaro_ControllerBase* controller = side->get();
        // ValidSpawner is true when the controller is not the owner yet, so a child owned by the
        // left controller can only go to the right one.
        if (controller != nullptr && controller->IsAddChild(child->GetGameObject()) &&
            controller->ValidController(position) && child->ValidSpawner(controller))
        {
            child->SetSpawner(controller);
            return;
        }
    }
}

} // namespace ExpansionMap

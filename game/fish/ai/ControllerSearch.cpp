/*
 * Finds controllers and named child objects below a given object, for containers that fill their
 * lists from the hierarchy.
 */
#include "game/fish/ai/ControllerSearch.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/IController.h"

namespace ExpansionMap
{

std::vector<IController*> ControllerSearch::ControllersBelow(const lumar::GameObject& object)
{
    std::vector<IController*> found;
    // IController does not derive from the engine's component class, so all components are fetched
    // and a dynamic cast keeps those that also implement the interface.
    for (lumar::Component* c : object.GetComponentsInChildren<lumar::Component>(true))
        if (auto* controller = dynamic_cast<IController*>(c))
            found.push_back(controller);
    return found;
}

lumar::GameObject* ControllerSearch::FindBelow(const lumar::GameObject& object, const std::string& path)
{
    lumar::Transform* t = object.transform().Find(path);
    if (t == nullptr)
        lumar::Log::Warning("AI controller: no object '{}' below '{}'", path, object.name());
    return t != nullptr ? &t->gameObject() : nullptr;
}

} // namespace ExpansionMap

#include "game/fish/ai/CFlyControllerContainer.h"

#include "engine/core/GameObject.h"
#include "game/fish/ai/ControllerSearch.h"
#include "game/fish/ai/IController.h"

namespace ExpansionMap
{

void CFlyControllerContainer::Initialize()
{
    controllersByName.clear();
    for (IController* controller : ControllerSearch::ControllersBelow(gameObject()))
        controllersByName.emplace(controller->GetGameObject()->name(), controller);
}

IController* CFlyControllerContainer::Find(std::string_view name) const
{
    const auto it = controllersByName.find(std::string(name));
    return it != controllersByName.end() ? it->second : nullptr;
}

} // namespace ExpansionMap

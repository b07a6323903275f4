#include "game/fish/ai/CSchoolControllerContainer.h"

#include "engine/core/GameObject.h"
#include "game/fish/ai/ControllerSearch.h"
#include "game/fish/ai/flock/SchoolController.h"

namespace ExpansionMap
{

void CSchoolControllerContainer::Initialize()
{
    controllersByName.clear();
    for (SchoolController* school : ControllerSearch::Below<SchoolController>(gameObject()))
        controllersByName.emplace(school->gameObject().name(), school);
}

SchoolController* CSchoolControllerContainer::Find(std::string_view name) const
{
    const auto it = controllersByName.find(std::string(name));
    return it != controllersByName.end() ? it->second : nullptr;
}

} // namespace ExpansionMap

#include "game/fish/ai/CJumpoutControllerContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Layers.h"
#include "game/fish/ai/ControllerSearch.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

void CJumpoutControllerContainer::Initialize()
{
    schoolControllers = ControllerSearch::Below<SchoolController>(gameObject());
    positionFixed.clear();
}

SchoolController* CJumpoutControllerContainer::GetRandomController()
{
    SchoolController* school = TableRandom::Pick(schoolControllers);
    if (school != nullptr &&
        std::find(positionFixed.begin(), positionFixed.end(), school) == positionFixed.end())
    {
        FixLandingPoints(*school);
        positionFixed.push_back(school);
    }
    return school;
}

void CJumpoutControllerContainer::FixLandingPoints(SchoolController& school)
{
    const lumar::physics::LayerMask mask = 1u << lumar::render::Layers::kNavMesh;
    for (CPathContainer* path : ControllerSearch::Below<CPathContainer>(school.gameObject()))
    {
        lumar::Transform* last = path->GetLastPath();
        if (last == nullptr)
            continue;
        glm::vec3 p = last->position();
        const lumar::physics::Ray ray{glm::vec3(p.x, 3.0f, p.z), glm::vec3(0.0f, -1.0f, 0.0f)};
        if (auto hit = lumar::physics::Physics::Raycast(ray, 5.0f, mask))
        {
            p.y = hit->point.y;
            last->SetPosition(p);
        }
    }
}

} // namespace ExpansionMap

/*
 * Lists the diving points below the component's object and picks one at random or by distance;
 * Initialize fills the list first.
 */
#include "game/fish/ai/CDivingPointContainer.h"

#include "engine/core/Transform.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/ControllerSearch.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

void CDivingPointContainer::Initialize()
{
    divingPointsArr = ControllerSearch::Below<CDivingPoint>(gameObject());
}

CDivingPoint* CDivingPointContainer::GetRandomPoint() const
{
    return TableRandom::Pick(divingPointsArr);
}

CDivingPoint* CDivingPointContainer::GetNearestDivingPoint(const glm::vec3& pos) const
{
    CDivingPoint* nearest = nullptr;
    float best = 0.0f;
    for (CDivingPoint* point : divingPointsArr)
    {
        const glm::vec3 d = point->transform().position() - pos;
        const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
        // The first point is taken whatever its distance, since best still holds 0; squared
        // distances of 9, 4 and 4 give the third point.
        if (nearest == nullptr || sq <= best)
        {
            nearest = point;
            best = sq;
        }
    }
    return nearest;
}

} // namespace ExpansionMap

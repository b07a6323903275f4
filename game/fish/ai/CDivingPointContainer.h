#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class CDivingPoint;

class CDivingPointContainer : public lumar::Component
{
public:
    void Initialize();
    CDivingPoint* GetRandomPoint() const;
    // Smallest squared distance; of equally near points the later one; null when empty.
    CDivingPoint* GetNearestDivingPoint(const glm::vec3& pos) const;

    std::vector<CDivingPoint*> divingPointsArr;
};

} // namespace ExpansionMap

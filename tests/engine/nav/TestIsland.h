#pragma once

#include <vector>

#include "engine/nav/NavTypes.h"

namespace lumar::nav::test
{

// A flat 20 x 20 island at y = 0 centred on the origin, a 2-wide pier of area "Jump" from
// x = 10 to x = 16 along z = 0, and the sea around them (a not-walkable plane at y = -0.5).
std::vector<NavMeshSource> Island(glm::vec3 offset = glm::vec3(0.0f));

// A grid of quads (cells x cells, each `cell` wide) at height y, centred on the origin.
NavMeshSource Grid(float size, int cells, float y, int area);

} // namespace lumar::nav::test

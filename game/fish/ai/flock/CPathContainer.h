#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// Marks one point of an authored path; the point is the placement of its object.
class CPathElement : public lumar::Component
{
};

// The parent of one authored path. Its points are the placements of all its descendants in
// hierarchy order (depth first), its own placement excluded.
class CPathContainer : public lumar::Component
{
public:
    // The first / last point; nullptr when the container has no descendants.
    lumar::Transform* GetFirstPath() const;
    lumar::Transform* GetLastPath() const;
    // The point of that index; nullptr when out of range.
    lumar::Transform* GetPath(int index) const;
    int GetPathCount() const;
    // Editor drawing of the path; there is no editor, so it draws nothing.
    void DrawPath() const {}
};

} // namespace ExpansionMap

/*
 * Flattens the transforms below the container into a list and answers the point queries from it.
 * The list is rebuilt on every query and never stored, so changes to the hierarchy show at once,
 * at the price of a full walk per call.
 */
#include "game/fish/ai/flock/CPathContainer.h"

#include <vector>

#include "engine/core/Transform.h"

namespace ExpansionMap
{

namespace
{
void CollectDescendants(const lumar::Transform& parent, std::vector<lumar::Transform*>& out)
{
    for (int i = 0; i < parent.childCount(); ++i)
    {
        lumar::Transform* child = parent.GetChild(i);
        out.push_back(child);
        // Descending before the next sibling gives the order: children A (with child A1) and B
        // yield A, A1, B.
        CollectDescendants(*child, out);
    }
}

std::vector<lumar::Transform*> PointsOf(const CPathContainer& container)
{
    std::vector<lumar::Transform*> points;
    CollectDescendants(container.transform(), points);
    return points;
}
} // namespace

lumar::Transform* CPathContainer::GetFirstPath() const
{
    return GetPath(0);
}

lumar::Transform* CPathContainer::GetLastPath() const
{
    // Without points this asks for index -1, which GetPath answers with nullptr.
    return GetPath(GetPathCount() - 1);
}

lumar::Transform* CPathContainer::GetPath(int index) const
{
    const std::vector<lumar::Transform*> points = PointsOf(*this);
    if (index < 0 || index >= static_cast<int>(points.size()))
        return nullptr;
    return points[static_cast<std::size_t>(index)];
}

int CPathContainer::GetPathCount() const
{
    return static_cast<int>(PointsOf(*this).size());
}

} // namespace ExpansionMap

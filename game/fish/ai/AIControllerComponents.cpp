/*
 * Ties component names used in prefabs to their C++ types, with a reader for those that carry
 * data. Types registered by name alone take no fields from the prefab here. The walk components
 * read lists of paths, while a NavMeshPiece reads its geometry and checks it before the component
 * receives it.
 */
#include "game/fish/ai/AIControllerComponents.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/fish/ai/CBreachingControllerContainer.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CDivingPointContainer.h"
#include "game/fish/ai/CFlyControllerContainer.h"
#include "game/fish/ai/CJumpoutControllerContainer.h"
#include "game/fish/ai/CSchoolControllerContainer.h"
#include "game/fish/ai/CWalkControllerContainer.h"
#include "game/fish/ai/CWalkControllerSet.h"

namespace ExpansionMap
{

void RegisterAIControllerComponents()
{
    using lumar::resources::ComponentRegistry;
    using Json = ComponentRegistry::Json;
    // Reads a list of path strings. When the key is absent or not an array, the component's list
    // stays as it was.
    const auto readPaths = [](const Json& j, const char* key, std::vector<std::string>& out)
    {
        if (const auto it = j.find(key); it != j.end() && it->is_array())
        {
            // An array in the prefab replaces the list rather than adding to it, so an empty array
            // empties it.
            out.clear();
            for (const Json& p : *it)
                out.push_back(p.get<std::string>());
        }
    };
    ComponentRegistry::Register<CSchoolControllerContainer>("CSchoolControllerContainer");
    ComponentRegistry::Register<CFlyControllerContainer>("CFlyControllerContainer");
    ComponentRegistry::Register<CDivingPointContainer>("CDivingPointContainer");
    ComponentRegistry::Register<CDivingPoint>("CDivingPoint");
    ComponentRegistry::Register<CJumpoutControllerContainer>("CJumpoutControllerContainer");
    ComponentRegistry::Register<CBreachingControllerContainer>("CBreachingControllerContainer");
    // The reader is captured by copy because the registered lambda is called after this function
    // has returned, when a reference to the local would dangle.
    ComponentRegistry::Register<CWalkControllerSet>("CWalkControllerSet",
                                                    [readPaths](CWalkControllerSet& c, const Json& j)
                                                    { readPaths(j, "navMesh", c.navMeshPaths); });
    ComponentRegistry::Register<CWalkControllerContainer>(
        "CWalkControllerContainer",
        [readPaths](CWalkControllerContainer& c, const Json& j)
        {
            readPaths(j, "controllerArray", c.controllerPaths);
            readPaths(j, "collisionMesh", c.collisionMeshPaths);
        });
    // Walkable ground: "vertices" as [x, y, z] triples in the object's space, "indices" three a triangle.
    ComponentRegistry::Register<lumar::nav::NavMeshPiece>(
        "NavMeshPiece",
        [](lumar::nav::NavMeshPiece& c, const Json& j)
        {
            // Vertices are read before the indices because the range check below compares against
            // their final count.
            auto vertices = std::make_shared<std::vector<glm::vec3>>();
            if (const auto it = j.find("vertices"); it != j.end() && it->is_array())
                for (const Json& v : *it)
                    if (v.is_array() && v.size() == 3)
                        vertices->emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
            auto indices = std::make_shared<std::vector<std::uint32_t>>();
            if (const auto it = j.find("indices"); it != j.end() && it->is_array())
                for (const Json& i : *it)
                {
                    const auto index = i.get<std::uint32_t>();
                    // With 4 vertices, indices 0 to 3 pass and 4 throws.
                    if (index >= vertices->size())
                        throw std::out_of_range("NavMeshPiece index past the vertices");
                    indices->push_back(index);
                }
            // Six indices make two triangles and seven throw; none at all passes and leaves an
            // empty mesh.
            if (indices->size() % 3 != 0)
                throw std::invalid_argument("NavMeshPiece indices are not whole triangles");
            // Assigned only after both checks, so a throw leaves the component's own mesh pointers
            // untouched. Both arrays are set even when the prefab gives no data: they are then
            // empty, not null.
            c.vertices = std::move(vertices);
            c.indices = std::move(indices);
            c.area = j.value("area", c.area);
        });
}

} // namespace ExpansionMap

#include "tools/meshgen/FishPlaces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace lumar::meshgen
{
namespace
{

constexpr float kPi = 3.14159265358979f;
constexpr float kWaterLevel = 0.0f;
constexpr int kLayerNavMesh = 8;
constexpr int kLayerStone = 12;

Json Vec3(glm::vec3 v)
{
    auto r = [](float x) { return std::round(x * 1000.0f) / 1000.0f; };
    return Json::array({r(v.x), r(v.y), r(v.z)});
}

Json Node(const std::string& name, glm::vec3 position = glm::vec3(0.0f))
{
    Json n;
    n["name"] = name;
    n["transform"] = {
        {"position", Vec3(position)}, {"rotation", Vec3(glm::vec3(0.0f))}, {"scale", Vec3(glm::vec3(1.0f))}};
    n["components"] = Json::array();
    n["children"] = Json::array();
    return n;
}

Json Component(const std::string& type, Json fields = Json::object())
{
    Json c;
    c["type"] = type;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        c[it.key()] = it.value();
    return c;
}

Json& With(Json& node, Json component)
{
    node["components"].push_back(std::move(component));
    return node;
}

// A walk controller's roaming and waypoint boxes: small enough to stay on the step's walkable land; the
// waypoint box is about twice the length of the largest walkers, whose targets then lie apart.
Json WalkArea(Json fields = Json::object())
{
    fields["moveArea"] = Json::array({7.0, 0.5, 7.0});
    fields["waypointArea"] = Json::array({4.5, 0.5, 4.5});
    return fields;
}

Json& Child(Json& parent, Json child)
{
    parent["children"].push_back(std::move(child));
    return parent["children"].back();
}

Json ReadTable(const fs::path& file, int& failures)
{
    std::ifstream in(file);
    Json j = Json::parse(in, nullptr, false);
    if (!in || j.is_discarded() || !j.is_array())
    {
        std::fprintf(stderr, "meshgen: cannot read table %s\n", file.string().c_str());
        ++failures;
        return Json::array();
    }
    return j;
}

// The names a column of the fish table gives, in first-use order.
std::vector<std::string> NamesOf(const Json& fishes, const char* column)
{
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const Json& f : fishes)
    {
        const std::string n = f.value(column, "");
        if (!n.empty() && seen.insert(n).second)
            names.push_back(n);
    }
    return names;
}

bool Flies(const std::string& movementType)
{
    return movementType.find("Fly") != std::string::npos;
}

struct Layout
{
    const Terrain& terrain;

    glm::vec3 Ground(float x, float z) const { return {x, terrain.Height(x, z), z}; }

    // Walkable ground of the island's wedge from angle `from` to `to`, out to `outer` of the way to
    // the beach, as a fan of points on the terrain around the island's middle.
    Json Wedge(float from, float to, float outer) const
    {
        constexpr int kArc = 8, kRings = 4;
        Json vertices = Json::array(), indices = Json::array();
        vertices.push_back(Vec3(Land(from, 0.0f)));
        for (int r = 1; r <= kRings; ++r)
            for (int k = 0; k <= kArc; ++k)
                vertices.push_back(Vec3(Land(from + (to - from) * static_cast<float>(k) / kArc,
                                             outer * static_cast<float>(r) / kRings)));
        const auto at = [](int r, int k) { return r == 0 ? 0 : 1 + (r - 1) * (kArc + 1) + k; };
        for (int r = 0; r < kRings; ++r)
            for (int k = 0; k < kArc; ++k)
            {
                const int a = at(r, k), b = at(r, k + 1), c = at(r + 1, k), d = at(r + 1, k + 1);
                // Wound so the faces point up; the middle closes with one triangle per arc step.
                if (r > 0)
                    for (int i : {a, c, b})
                        indices.push_back(i);
                for (int i : {b, c, d})
                    indices.push_back(i);
            }
        return Json{{"vertices", vertices}, {"indices", indices}};
    }

    // A point on the island at `fraction` of the way from its middle to its beach, at `angle`.
    glm::vec3 Land(float angle, float fraction) const
    {
        return Ground(terrain.islandCenter.x + std::cos(angle) * Beach(angle) * fraction,
                      terrain.islandCenter.z + std::sin(angle) * Beach(angle) * fraction);
    }

    // Distance from the island's middle to where its ground sinks under the water line, at `angle`.
    float Beach(float angle) const
    {
        float lo = 0.0f, hi = terrain.islandRadius;
        for (int k = 0; k < 30; ++k)
        {
            const float mid = (lo + hi) * 0.5f;
            const glm::vec3 p = Ground(terrain.islandCenter.x + std::cos(angle) * mid,
                                       terrain.islandCenter.z + std::sin(angle) * mid);
            (p.y > kWaterLevel + 0.5f ? lo : hi) = mid;
        }
        return lo;
    }

    // A point in the water `beyond` units past the beach, at `depth` below the surface (kept off the floor).
    glm::vec3 Offshore(float angle, float beyond, float depth) const
    {
        const float r = Beach(angle) + beyond;
        const float x = terrain.islandCenter.x + std::cos(angle) * r,
                    z = terrain.islandCenter.z + std::sin(angle) * r;
        return {x, std::max(kWaterLevel - depth, terrain.Height(x, z) + 1.0f), z};
    }

    // The ground of the 2 x 2 cells whose middles lie in the wedge from `from` to `to`, within `outer`
    // of the way to the beach, as a mesh collider (two triangles a cell, facing up).
    Json GroundSurface(float from, float to, float outer) const
    {
        constexpr float kCell = 2.0f;
        Json vertices = Json::array(), indices = Json::array();
        const float r = terrain.islandRadius;
        int count = 0;
        for (float x = -r + 0.5f * kCell; x < r; x += kCell)
            for (float z = -r + 0.5f * kCell; z < r; z += kCell)
            {
                const float angle = std::atan2(z, x);
                const float turn = std::fmod(std::fmod(angle - from, 2.0f * kPi) + 2.0f * kPi, 2.0f * kPi);
                const float f = std::sqrt(x * x + z * z) / std::max(Beach(angle), 0.001f);
                if (turn >= to - from || f >= outer)
                    continue;
                const float cx = terrain.islandCenter.x + x, cz = terrain.islandCenter.z + z,
                            h = 0.5f * kCell;
                for (const auto& [dx, dz] :
                     {std::pair{-h, -h}, std::pair{-h, h}, std::pair{h, h}, std::pair{h, -h}})
                    vertices.push_back(Vec3(Ground(cx + dx, cz + dz)));
                for (int i : {0, 1, 2, 0, 2, 3})
                    indices.push_back(count + i);
                count += 4;
            }
        return Component("MeshCollider", {{"vertices", vertices}, {"indices", indices}});
    }

    // A school's swimming box around `centre`: `reach` across, as deep as the water allows there (its
    // floor kept clear by a unit, its top under the surface), an aquarium's unhurried speeds, and
    // steering off the ground and the stone. Every move of the school's waypoint and every arrival
    // gives the fish a new target in the box, so a fish turned away by an obstacle comes back to it.
    Json SchoolFields(const glm::vec3& centre, float reach) const
    {
        float floor = -1e9f;
        for (int i = -2; i <= 2; ++i)
            for (int k = -2; k <= 2; ++k)
                floor = std::max(floor, terrain.Height(centre.x + reach * 0.5f * static_cast<float>(i),
                                                       centre.z + reach * 0.5f * static_cast<float>(k)));
        const float areaY =
            std::clamp(std::min(kWaterLevel - 0.8f - centre.y, centre.y - (floor + 1.0f)), 0.3f, 4.0f);
        return Json{{"areaX", reach},
                    {"areaY", areaY},
                    {"areaZ", reach},
                    {"waypointAreaX", std::min(2.0f, reach)},
                    {"waypointAreaY", std::min(1.0f, areaY)},
                    {"waypointAreaZ", std::min(2.0f, reach)},
                    {"_minSpeed", 1.5},
                    {"_maxSpeed", 3.0},
                    {"_avoidance", true},
                    {"_avoidanceMask", (1 << kLayerNavMesh) | (1 << kLayerStone)},
                    {"_forceChildWaypoints", true},
                    {"waypointCloseDistance", 1.0}};
    }

    // Open water around the stone, at `radius` from it and `depth` below the surface.
    glm::vec3 Sea(float angle, float radius, float depth) const
    {
        const float x = std::cos(angle) * radius, z = std::sin(angle) * radius;
        return {x, std::max(kWaterLevel - depth, terrain.Height(x, z) + 1.5f), z};
    }
};

// Each expansion step opens a wedge of the island, from its middle to the beach; the start's wedge
// faces the stone (the view), the later ones follow around.
struct StepWedge
{
    float from, to;
};

StepWedge WedgeOf(int s, int steps, const Terrain& terrain)
{
    const float width = 2.0f * kPi / static_cast<float>(std::max(steps, 1));
    const float first = std::atan2(-terrain.islandCenter.z, -terrain.islandCenter.x) - 0.5f * width;
    return {first + width * static_cast<float>(s), first + width * static_cast<float>(s + 1)};
}

constexpr float kWalkableReach = 0.95f; // of the way to the beach

} // namespace

int WriteAIController(const fs::path& root, const fs::path& tables, const Terrain& terrain)
{
    int failures = 0;
    const Json fishes = ReadTable(tables / "main_fish.json", failures);
    const Json controllers = ReadTable(tables / "main_school_controller.json", failures);
    const Json stones = ReadTable(tables / "main_stone.json", failures);
    const Layout at{terrain};

    // One set per expansion step: the start and one per evolution threshold of the stone.
    int steps = 1;
    if (!stones.empty())
        for (auto it = stones.front().begin(); it != stones.front().end(); ++it)
            if (it.key().rfind("evolution_level_", 0) == 0)
                ++steps;

    Json ai = Node("AIController");

    // Sea schools on an arc around the stone, away from the island (which lies towards +X +Z).
    std::vector<std::string> schools, flocks;
    for (const Json& c : controllers)
        (Flies(c.value("movement_type", "")) ? flocks : schools).push_back(c.value("controller_name", ""));
    // School names the fish table gives that the controller table lacks still get a place.
    for (const Json& f : fishes)
    {
        const std::string n = f.value("school_controller_name", "");
        std::vector<std::string>& list = Flies(f.value("movement_type", "")) ? flocks : schools;
        if (!n.empty() && std::find(list.begin(), list.end(), n) == list.end())
            list.push_back(n);
    }
    Json& schoolRoot = With(Child(ai, Node("SchoolControllers")), Component("CSchoolControllerContainer"));
    for (std::size_t i = 0; i < schools.size(); ++i)
    {
        // From 160 to 340 degrees: the side of the stone away from the island, with room for a turn.
        const float a = kPi * (0.89f + 1.0f * static_cast<float>(i) /
                                           static_cast<float>(std::max<std::size_t>(schools.size() - 1, 1)));
        const float depth =
            schools[i].find("Deep") != std::string::npos ? 7.0f : 3.0f + static_cast<float>(i % 3);
        const glm::vec3 centre = at.Sea(a, 14.0f + 4.0f * static_cast<float>(i % 2), depth);
        With(Child(schoolRoot, Node(schools[i], centre)),
             Component("SchoolController", at.SchoolFields(centre, 6.0f)));
    }

    // Walk sets: each step's land reaches further out from the island's middle.
    Json& walkRoot = Child(ai, Node("WalkControllers"));
    Json setNames = Json::array();
    const std::vector<std::string> fixedWalk = NamesOf(fishes, "fixed_walk_controller_name");
    std::vector<std::string> diving = NamesOf(fishes, "divingpoint_name");
    if (diving.empty())
        diving.push_back("Dive_Shore");
    std::vector<std::string> jumpouts = NamesOf(fishes, "jumpout_controller_name");
    if (jumpouts.empty())
        jumpouts.push_back("Jump_Default");
    std::vector<std::string> breachings = NamesOf(fishes, "breaching_controller_name");
    if (breachings.empty())
        breachings.push_back("Breach_Default");
    for (int s = 0; s < steps; ++s)
    {
        char name[40]; // room for any two ints in the longest name below
        std::snprintf(name, sizeof(name), "WalkControllerSet_%02d", s);
        Json& set = Child(walkRoot, Node(name));
        setNames.push_back(name);
        With(set, Component("CWalkControllerSet", {{"navMesh", Json::array({"NavMesh"})}}));
        // This step's wedge of land; the land walkable so far runs from the start's wedge to its end.
        const StepWedge wedge = WedgeOf(s, steps, terrain);
        const float width = wedge.to - wedge.from;
        const float walkedFrom = WedgeOf(0, steps, terrain).from;
        const float turn = 0.4f * static_cast<float>(s);
        // Three controllers on each wedge walkable at this step, so the walkers spread over all of it.
        const int walkControllers = 3 * (s + 1);
        for (int w = 0; w < walkControllers; ++w)
        {
            std::snprintf(name, sizeof(name), "WalkController_%02d_%d", s, w);
            const float a = walkedFrom + (wedge.to - walkedFrom) * (static_cast<float>(w) + 0.5f) /
                                             static_cast<float>(walkControllers);
            With(Child(set, Node(name, at.Land(a, 0.55f))), Component("Lumaro_WalkController", WalkArea()));
        }
        for (std::size_t k = 0; k < fixedWalk.size(); ++k)
        {
            const float a =
                wedge.from + width * (static_cast<float>(k) + 0.5f) / static_cast<float>(fixedWalk.size());
            With(Child(set, Node(fixedWalk[k], at.Land(a, 0.35f))),
                 Component("Lumaro_WalkController", WalkArea({{"isFixedController", true}})));
        }
        With(Child(set, Node("NavMesh")),
             Component("NavMeshPiece", at.Wedge(wedge.from, wedge.to, kWalkableReach)));
        // Diving points at the water's edge, spread over all the land walkable at this step.
        for (std::size_t d = 0; d < diving.size(); ++d)
        {
            Json& container = With(Child(set, Node(diving[d])), Component("CDivingPointContainer"));
            for (int p = 0; p < 4; ++p)
            {
                const float a = walkedFrom + (wedge.to - walkedFrom) * (static_cast<float>(p) + 0.5f) / 4.0f +
                                0.05f * static_cast<float>(d);
                std::snprintf(name, sizeof(name), "DivingPoint_%d", p);
                With(Child(container, Node(name, at.Land(a, 0.97f))), Component("CDivingPoint"));
            }
        }
        // A jump-out school waits off the beach; its way out ends on land walkable at this step (the
        // game puts it on the ground).
        Json& jumpRoot = Child(set, Node("JumpoutControllers"));
        for (std::size_t j = 0; j < jumpouts.size(); ++j)
        {
            const float a =
                wedge.from + width * static_cast<float>(j + 1) / static_cast<float>(jumpouts.size() + 1);
            Json& container =
                With(Child(jumpRoot, Node(jumpouts[j])), Component("CJumpoutControllerContainer"));
            const glm::vec3 at0 = at.Offshore(a, 5.0f, 2.0f);
            Json& school =
                With(Child(container, Node(jumpouts[j] + "_school", at0)), Component("SchoolController"));
            // Two ways out: out of the water, over the beach, onto the land (in the school's own space).
            for (int w = 0; w < 2; ++w)
            {
                const float b = a + (w == 0 ? -0.15f : 0.15f);
                std::snprintf(name, sizeof(name), "path_%02d", w + 1);
                Json& path = With(Child(school, Node(name)), Component("CPathContainer"));
                With(Child(path, Node("p0", at.Offshore(b, 3.0f, 0.8f) - at0)), Component("CPathElement"));
                With(Child(path, Node("p1", at.Offshore(b, 1.5f, 0.3f) - at0)), Component("CPathElement"));
                With(Child(path, Node("p2", at.Offshore(b, 0.3f, -1.2f) - at0)), Component("CPathElement"));
                With(Child(path, Node("p3", at.Land(b, 0.85f) - at0)), Component("CPathElement"));
            }
        }
        Json& breachRoot = Child(set, Node("BreachingControllers"));
        for (std::size_t b = 0; b < breachings.size(); ++b)
        {
            const float a = turn + kPi * (1.1f + 0.45f * static_cast<float>(b));
            Json& container =
                With(Child(breachRoot, Node(breachings[b])), Component("CBreachingControllerContainer"));
            const glm::vec3 centre = at.Sea(a, 20.0f + 3.0f * static_cast<float>(b), 2.5f);
            With(Child(container, Node(breachings[b] + "_school", centre)),
                 Component("SchoolController", at.SchoolFields(centre, 6.0f)));
        }
    }

    // Each step's land as ground colliders, switched on with the step (childless, beside the sets).
    Json meshNames = Json::array();
    for (int s = 0; s < steps; ++s)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "CollisionMesh_%02d", s);
        Json& mesh = Child(walkRoot, Node(name));
        mesh["layer"] = kLayerNavMesh;
        meshNames.push_back(name);
        const StepWedge wedge = WedgeOf(s, steps, terrain);
        With(mesh, at.GroundSurface(wedge.from, wedge.to, kWalkableReach));
    }

    With(walkRoot, Component("CWalkControllerContainer",
                             {{"controllerArray", setNames}, {"collisionMesh", meshNames}}));

    // Flocks circle over the island and the shore. A flock's roaming box is centred in world space, on
    // the controller (the AI root stands at the origin), and holds the landing spots.
    Json& flyRoot = With(Child(ai, Node("FlyControllers")), Component("CFlyControllerContainer"));
    for (std::size_t i = 0; i < flocks.size(); ++i)
    {
        const float a =
            2.0f * kPi * static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(flocks.size(), 1));
        glm::vec3 p = at.Land(a, 0.5f);
        p.y = 10.0f + 2.0f * static_cast<float>(i);
        Json& flock =
            With(Child(flyRoot, Node(flocks[i], p)),
                 Component("Lumaro_FlyController", {{"moveArea", Vec3(glm::vec3(10.0f, 2.0f, 5.0f))},
                                                    {"currentMoveAreaPosition", Vec3(p)},
                                                    {"waypointArea", Vec3(glm::vec3(3.0f, 1.0f, 3.0f))}}));
        // Two places in the flock's air where a bird is caught, held and turned for a while.
        for (int k = 0; k < 2; ++k)
        {
            char spot[32];
            std::snprintf(spot, sizeof(spot), "LandingSpot_%d", k);
            Json& node = With(Child(flock, Node(spot, glm::vec3(k == 0 ? -5.0f : 5.0f, -1.0f, 0.0f))),
                              Component("SphereCollider", {{"isTrigger", true}, {"radius", 2.0}}));
            With(node, Component("Lumaro_LandingSpot", {{"landWaitTime", 4.0}}));
        }
    }

    const fs::path file = root / "AI" / "main" / "navmesh" / "AIController.prefab.json";
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    out << ai.dump(1) << "\n";
    if (!out)
    {
        std::fprintf(stderr, "meshgen: cannot write %s\n", file.string().c_str());
        ++failures;
    }
    return failures;
}

} // namespace lumar::meshgen

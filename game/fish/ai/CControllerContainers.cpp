/*
 * Collects the controllers, diving points, schools and walkable pieces below their objects and
 * answers lookups for an expansion step. CWalkControllerContainer resolves the sets in step order,
 * initialises them and hands their pieces to the navigation mesh builder; RefreshExpansionStep
 * then switches pieces and collision meshes and restarts the group manager. Queries with a step go
 * through a clamped index to one set, which looks for a container by name and otherwise picks one
 * at random. The lists hold plain pointers filled by Initialize, so it has to run before refreshes
 * and queries.
 */
#include "game/fish/ai/CControllerContainers.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Layers.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/fish/ai/CWalkControllerGroupManager.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

namespace
{
template <class T> std::vector<T*> Below(const lumar::GameObject& object)
{
    return object.GetComponentsInChildren<T>(true);
}

// Controllers on the object and its descendants, in hierarchy order.
std::vector<IController*> ControllersBelow(const lumar::GameObject& object)
{
    std::vector<IController*> found;
    // IController is reached by a cast from each component, so a new component type that
    // implements it is found without being listed here.
    for (lumar::Component* c : object.GetComponentsInChildren<lumar::Component>(true))
        if (auto* controller = dynamic_cast<IController*>(c))
            found.push_back(controller);
    return found;
}

lumar::GameObject* FindBelow(const lumar::GameObject& object, const std::string& path)
{
    lumar::Transform* t = object.transform().Find(path);
    // A path that leads nowhere is logged and gives null; the callers skip it and go on with the
    // next path.
    if (t == nullptr)
        lumar::Log::Warning("AI controller: no object '{}' below '{}'", path, object.name());
    return t != nullptr ? &t->gameObject() : nullptr;
}

// Null tells the named getters of CWalkControllerSet to fall back to a random container.
template <class C> C* FirstNamed(const std::vector<C*>& list, std::string_view name)
{
    for (C* c : list)
        if (c->gameObject().name() == name)
            return c;
    return nullptr;
}

// The piece's triangles in a mesh collider, so ground rays hit the walkable land.
void AddMeshCollider(lumar::GameObject& piece)
{
    // An existing collider ends the method, so a repeated Initialize adds no second one.
    if (piece.GetComponent<lumar::physics::MeshCollider>() != nullptr)
        return;
    const auto* source = piece.GetComponent<lumar::nav::NavMeshPiece>();
    auto& collider = piece.AddComponent<lumar::physics::MeshCollider>();
    if (source == nullptr || source->vertices == nullptr || source->indices == nullptr)
        return;
    auto data = std::make_shared<lumar::physics::MeshData>();
    // The lists are copied, so later changes to the piece's own lists don't reach the collider.
    data->vertices = *source->vertices;
    data->indices = *source->indices;
    collider.SetSharedMesh(std::move(data));
}

void SetLayerRecursive(lumar::GameObject& object, int layer)
{
    for (lumar::Transform* t : object.GetComponentsInChildren<lumar::Transform>(true))
        t->gameObject().SetLayer(layer);
}
} // namespace

// ---- diving points ----

void CDivingPointContainer::Initialize()
{
    divingPointsArr = Below<CDivingPoint>(gameObject());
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
        // The null test admits the first point whatever its distance, since best still holds 0.
        // Squared distances of 9, 4 and 4 give the third point, as the comparison also accepts a
        // tie.
        if (nearest == nullptr || sq <= best)
        {
            nearest = point;
            best = sq;
        }
    }
    return nearest;
}

// ---- jump-out and breaching schools ----

void CJumpoutControllerContainer::Initialize()
{
    schoolControllers = Below<SchoolController>(gameObject());
    // After a new search each school counts as not yet fixed, so its landing points are placed
    // again at its next pick.
    positionFixed.clear();
}

// Not const, because the first pick of a school moves its landing points; positionFixed remembers
// the school so that later picks skip the rays.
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

// Puts the last point of each path below the school on the ground and keeps its x and z. The ray
// starts at height 3 and runs 5 down, so it covers ground from 3 to -2: a point at (4, 1.7, 9)
// over ground at 0.4 becomes (4, 0.4, 9). The point's old height plays no part, and without a hit
// the point stays where it was.
void CJumpoutControllerContainer::FixLandingPoints(SchoolController& school)
{
    const lumar::physics::LayerMask mask = 1u << lumar::render::Layers::kNavMesh;
    for (CPathContainer* path : Below<CPathContainer>(school.gameObject()))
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

void CBreachingControllerContainer::Initialize()
{
    schoolControllers = Below<SchoolController>(gameObject());
}

// Landing points are left alone here, unlike in the jump-out container, so the pick can be const.
SchoolController* CBreachingControllerContainer::GetRandomController() const
{
    return TableRandom::Pick(schoolControllers);
}

// ---- school and fly containers ----

void CSchoolControllerContainer::Initialize()
{
    // Without the clear, a repeated Initialize would keep old pointers, because emplace does not
    // overwrite a name already present.
    controllersByName.clear();
    for (SchoolController* school : Below<SchoolController>(gameObject()))
        controllersByName.emplace(school->gameObject().name(), school);
}

SchoolController* CSchoolControllerContainer::Find(std::string_view name) const
{
    // The map is keyed by std::string with the default hash, so the view is copied into a string
    // for the lookup.
    const auto it = controllersByName.find(std::string(name));
    return it != controllersByName.end() ? it->second : nullptr;
}

void CFlyControllerContainer::Initialize()
{
    controllersByName.clear();
    // Of two controllers whose objects share a name, the first in hierarchy order stays.
    for (IController* controller : ControllersBelow(gameObject()))
        controllersByName.emplace(controller->GetGameObject()->name(), controller);
}

IController* CFlyControllerContainer::Find(std::string_view name) const
{
    const auto it = controllersByName.find(std::string(name));
    return it != controllersByName.end() ? it->second : nullptr;
}

// ---- one expansion step ----

void CWalkControllerSet::Initialize()
{
    walkControllers = ControllersBelow(gameObject());
    // Fixed controllers are copied out before they are erased from walkControllers; the other way
    // round they would be lost. Of A, B and C with B fixed, walkControllers ends as A, C and
    // fixedWalkControllers as B. Group management and the random landing choice read
    // walkControllers and so pass the fixed ones by.
    fixedWalkControllers.clear();
    for (IController* c : walkControllers)
        if (c->IsFixedController())
            fixedWalkControllers.push_back(c);
    std::erase_if(walkControllers, [](IController* c) { return c->IsFixedController(); });

    divingPointContainers = Below<CDivingPointContainer>(gameObject());
    for (CDivingPointContainer* container : divingPointContainers)
        container->Initialize();

    // Cleared first, because a set without this child object skips the assignment and would
    // otherwise keep an earlier list. The breaching list is handled the same way.
    jumpoutControllerContainer.clear();
    if (lumar::Transform* t = transform().Find("JumpoutControllers"))
        jumpoutControllerContainer = Below<CJumpoutControllerContainer>(t->gameObject());
    for (CJumpoutControllerContainer* container : jumpoutControllerContainer)
        container->Initialize();
    breachingControllerContainer.clear();
    if (lumar::Transform* t = transform().Find("BreachingControllers"))
        breachingControllerContainer = Below<CBreachingControllerContainer>(t->gameObject());
    for (CBreachingControllerContainer* container : breachingControllerContainer)
        container->Initialize();

    navMesh.clear();
    for (const std::string& path : navMeshPaths)
        if (lumar::GameObject* piece = FindBelow(gameObject(), path))
            navMesh.push_back(piece);
    for (lumar::GameObject* piece : navMesh)
    {
        AddMeshCollider(*piece);
        // FixLandingPoints casts with a mask of just this layer, so its rays would miss a piece
        // left on another one.
        SetLayerRecursive(*piece, lumar::render::Layers::kNavMesh);
    }
}

// Only switches the pieces' objects; RefreshExpansionStep decides which sets are on and rebuilds
// the navigation mesh afterwards.
void CWalkControllerSet::EnableNavMesh(bool enable)
{
    for (lumar::GameObject* piece : navMesh)
        piece->SetActive(enable);
}

CDivingPoint* CWalkControllerSet::GetRandomDivingPoint() const
{
    CDivingPointContainer* container = TableRandom::Pick(divingPointContainers);
    return container != nullptr ? container->GetRandomPoint() : nullptr;
}

// An unknown name is not an error: the choice falls back to a random container of the set. The
// jump-out and breaching getters do the same.
CDivingPoint* CWalkControllerSet::GetDivingPoint(std::string_view name) const
{
    if (CDivingPointContainer* container = FirstNamed(divingPointContainers, name))
        return container->GetRandomPoint();
    return GetRandomDivingPoint();
}

// The position counts only when the named container exists; with an unknown name the result is a
// random point, which need not be near. A named container without points gives null and no
// fallback.
CDivingPoint* CWalkControllerSet::GetNearestDivingPoint(std::string_view name, const glm::vec3& pos) const
{
    if (CDivingPointContainer* container = FirstNamed(divingPointContainers, name))
        return container->GetNearestDivingPoint(pos);
    return GetRandomDivingPoint();
}

SchoolController* CWalkControllerSet::GetJumpoutControler(std::string_view name) const
{
    if (CJumpoutControllerContainer* container = FirstNamed(jumpoutControllerContainer, name))
        return container->GetRandomController();
    return GetRandomJumpOutPoint();
}

SchoolController* CWalkControllerSet::GetRandomJumpOutPoint() const
{
    CJumpoutControllerContainer* container = TableRandom::Pick(jumpoutControllerContainer);
    return container != nullptr ? container->GetRandomController() : nullptr;
}

SchoolController* CWalkControllerSet::GetBreachingControler(std::string_view name) const
{
    if (CBreachingControllerContainer* container = FirstNamed(breachingControllerContainer, name))
        return container->GetRandomController();
    return GetRandomBreachingPoint();
}

SchoolController* CWalkControllerSet::GetRandomBreachingPoint() const
{
    CBreachingControllerContainer* container = TableRandom::Pick(breachingControllerContainer);
    return container != nullptr ? container->GetRandomController() : nullptr;
}

// Searches the fixed list alone and, unlike the other named lookups, has no fallback: an unknown
// name gives null.
IController* CWalkControllerSet::GetFixedWalkController(std::string_view name) const
{
    for (IController* c : fixedWalkControllers)
        if (c->GetGameObject()->name() == name)
            return c;
    return nullptr;
}

// ---- all steps ----

void CWalkControllerContainer::Initialize()
{
    // Without authored paths the present list is kept. With paths it is rebuilt in their order,
    // and an index in it is the step that SetOf looks up.
    if (!controllerPaths.empty())
    {
        controllerArray.clear();
        // A path without an object or without a CWalkControllerSet adds no entry, so the sets
        // after it take lower indexes: if the second of three is absent, step 1 gives the third.
        for (const std::string& path : controllerPaths)
            if (lumar::GameObject* object = FindBelow(gameObject(), path))
                if (auto* set = object->GetComponent<CWalkControllerSet>())
                    controllerArray.push_back(set);
    }
    if (!collisionMeshPaths.empty())
    {
        collisionMesh.clear();
        for (const std::string& path : collisionMeshPaths)
            if (lumar::GameObject* object = FindBelow(gameObject(), path))
                collisionMesh.push_back(object);
    }
    // Has to come before the pieces are gathered below, since each set fills its navMesh list in
    // its own Initialize.
    for (CWalkControllerSet* set : controllerArray)
        set->Initialize();
    // A manager or builder that is already there is used and one is added otherwise, so both
    // pointers are set once this method ends.
    groupManager = gameObject().GetComponent<CWalkControllerGroupManager>();
    if (groupManager == nullptr)
        groupManager = &gameObject().AddComponent<CWalkControllerGroupManager>();
    navMeshBuilder = gameObject().GetComponentInChildren<lumar::nav::NavMeshBuilder>(true);
    if (navMeshBuilder == nullptr)
        navMeshBuilder = &gameObject().AddComponent<lumar::nav::NavMeshBuilder>();
    // The builder gets the pieces of all steps at once; RefreshExpansionStep later changes only
    // which of them are active.
    std::vector<lumar::GameObject*> pieces;
    for (CWalkControllerSet* set : controllerArray)
        pieces.insert(pieces.end(), set->navMesh.begin(), set->navMesh.end());
    navMeshBuilder->SetPieces(pieces);
    // Collision meshes start switched off and are turned on by RefreshExpansionStep.
    for (lumar::GameObject* mesh : collisionMesh)
        mesh->SetActive(false);
}

CWalkControllerSet* CWalkControllerContainer::SetOf(int step) const
{
    if (controllerArray.empty())
        return nullptr;
    // With three sets, step 7 gives index 2 and step -1 gives index 0. The empty test has to come
    // first: std::clamp needs a low bound no higher than the high one, and without sets last would
    // be -1.
    const int last = static_cast<int>(controllerArray.size()) - 1;
    return controllerArray[static_cast<std::size_t>(std::clamp(step, 0, last))];
}

// Applies a step in order: pieces, navigation mesh, collision meshes, group management. Steps add
// up, so with three sets step 1 leaves sets 0 and 1 on and set 2 off.
void CWalkControllerContainer::RefreshExpansionStep(int step)
{
    const int sets = static_cast<int>(controllerArray.size());
    if (sets > 0)
    {
        const int s = std::clamp(step, 0, sets - 1);
        // All sets go off before the wanted ones go on, so a piece listed by two sets ends up on
        // if either is in range.
        for (CWalkControllerSet* set : controllerArray)
            set->EnableNavMesh(false);
        for (int i = 0; i <= s; ++i)
            controllerArray[static_cast<std::size_t>(i)]->EnableNavMesh(true);
        // The build follows the switching of the pieces and is tried only when the builder has
        // some. A failed build is logged, and the rest of the step still goes ahead.
        if (navMeshBuilder != nullptr && navMeshBuilder->pieceCount() > 0 && !navMeshBuilder->Build())
            lumar::Log::Warning("AI controller: step {} gives no walkable navigation mesh", step);
    }
    const int meshes = static_cast<int>(collisionMesh.size());
    // Step 5 with three meshes turns on 0 to 2, while a negative step or an empty list runs no
    // pass. The loop only turns meshes on; Initialize is where they are turned off.
    for (int i = 0; i <= std::min(step, meshes - 1); ++i)
        collisionMesh[static_cast<std::size_t>(i)]->SetActive(true);
    // The manager gets the walk controllers of this one step, not those of the lower steps whose
    // pieces are on as well.
    if (CWalkControllerSet* set = SetOf(step); set != nullptr && groupManager != nullptr)
        groupManager->RestartManagement(set->walkControllers);
}

IController* CWalkControllerContainer::FindLandingPlace(const RefFish& refFish, int step) const
{
    return CWalkControllerFinder::FindLandingPlace(controllerArray, refFish, step);
}

// This and the other step queries below share one pattern: SetOf clamps the step, and the result
// is null when there are no sets.
CDivingPoint* CWalkControllerContainer::GetRandomDivingPoint(int step) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetRandomDivingPoint() : nullptr;
}

CDivingPoint* CWalkControllerContainer::FindDivingPoint(int step, std::string_view name) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetDivingPoint(name) : nullptr;
}

CDivingPoint* CWalkControllerContainer::FindNearestDivingPoint(int step, std::string_view name,
                                                               const glm::vec3& pos) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetNearestDivingPoint(name, pos) : nullptr;
}

SchoolController* CWalkControllerContainer::GetJumpoutSchoolController(int step, std::string_view name) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetJumpoutControler(name) : nullptr;
}

SchoolController* CWalkControllerContainer::GetBreachingSchoolController(int step,
                                                                         std::string_view name) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetBreachingControler(name) : nullptr;
}

// ---- finder ----

IController* CWalkControllerFinder::FindLandingPlace(const std::vector<CWalkControllerSet*>& sets,
                                                     const RefFish& refFish, int step)
{
    if (sets.empty())
        return nullptr;
    const CWalkControllerSet& set =
        *sets[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(sets.size()) - 1))];
    // A fixed controller name settles the choice: if the set has no controller of that name the
    // result is null, and the search below is not tried.
    if (!refFish.fixed_walk_controller_name.empty())
        return set.GetFixedWalkController(refFish.fixed_walk_controller_name);
    const RefFishAIProperty* property = RefFishAIProperty::Find(refFish.idx);
    // Fish that are not independent, including those without a property row, first join a
    // controller where their kind already exists. An independent fish goes straight to the random
    // choice.
    if (property == nullptr || !property->independent)
        if (IController* existing = FindExistsController(set.walkControllers, refFish))
            return existing;
    // Only this random choice is limited by family type; a controller found by the search above is
    // returned without that filter.
    const std::vector<IController*> candidates =
        Lumaro_WalkController::FilterByFamilyType(set.walkControllers, refFish.family_type);
    return TableRandom::Pick(candidates);
}

IController* CWalkControllerFinder::FindExistsController(const std::vector<IController*>& list,
                                                         const RefFish& refFish)
{
    for (IController* c : list)
        if (c->Exists(refFish.idx))
            return c;
    return nullptr;
}

// Counts controllers, not fish: child counts of 3, 0 and 1 give 2.
int CWalkControllerFinder::FindFishCountInController(const std::vector<IController*>& list, int refFishIdx)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [&](IController* c) { return c->GetChildCount(refFishIdx) > 0; }));
}

// Returns the first controller below the threshold, not the emptiest: with a threshold of 4 and
// counts of 5, 3 and 1 it is the second. Without a property row the threshold is 0, so even an
// empty controller does not pass and the result is null.
IController* CWalkControllerFinder::FindLowDencityController(const std::vector<IController*>& controllers,
                                                             int refFishIdx)
{
    const RefFishAIProperty* property = RefFishAIProperty::Find(refFishIdx);
    const int threshold = property != nullptr ? property->deployment_threshold : 0;
    for (IController* c : controllers)
        if (c->GetChildCount(refFishIdx) < threshold)
            return c;
    return nullptr;
}

// ---- prefab components ----

void RegisterAIControllerComponents()
{
    using lumar::resources::ComponentRegistry;
    using Json = ComponentRegistry::Json;
    const auto readPaths = [](const Json& j, const char* key, std::vector<std::string>& out)
    {
        // A missing key, or one that is not an array, leaves the list as it was; an empty array
        // empties it.
        if (const auto it = j.find(key); it != j.end() && it->is_array())
        {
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
    // The navMesh key fills the authored paths, not the list of objects; Initialize resolves the
    // paths into that list later. The keys of CWalkControllerContainer work the same way.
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
            // Both lists are built aside and moved in at the end, so a bad index that throws
            // leaves the component's lists as they were.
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
                    // The vertices are read first so that each index can be checked against their
                    // number: with four vertices, 3 passes and 4 throws.
                    if (index >= vertices->size())
                        throw std::out_of_range("NavMeshPiece index past the vertices");
                    indices->push_back(index);
                }
            // Six indices make two triangles, seven throw, and an empty list passes.
            if (indices->size() % 3 != 0)
                throw std::invalid_argument("NavMeshPiece indices are not whole triangles");
            c.vertices = std::move(vertices);
            c.indices = std::move(indices);
            // Without an area key the component keeps the value it already has.
            c.area = j.value("area", c.area);
        });
}

} // namespace ExpansionMap

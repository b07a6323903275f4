/*
 * Builds the world that AI controller tests run in, from fish rows held as JSON text, a temporary
 * content root and a prefab tree assembled in memory. Node makes a bare node, Child stores it in a
 * parent and returns the stored one, and With adds a component and returns the same node, so the
 * calls nest into one expression per branch. A test constructs AIWorld first, then writes a tree
 * with WriteAIController, and only then creates a controller from it. The destructor clears the
 * process-wide state, so tests in one process do not see each other's leftovers.
 */
#include "tests/game/fish/ai/FixtureTables.h"
#include "tests/game/fish/ai/AIControllerFixture.h"

#include <fstream>
#include <map>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/tables/CTableManager.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/Fish.h"

namespace ExpansionMap::AIControllerTest
{
namespace
{

// Every idx here needs its partner row in kPropertyTable. The controller names must agree with
// SmallAIController: "Fixed_A", "School_A" and "Fly_A" exist there, while "Nowhere" must stay
// absent for the failed lookup. Row 8 names its fly controller in school_controller_name, the same
// column row 5 uses for its school, so the movement type tells which kind is meant.
const char* kFishTable = R"([
  {"idx": 1, "list_order": 1, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "ingame_scale": 1},
  {"idx": 2, "list_order": 2, "family_type": "Penguin", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "walking_speed": 2, "ingame_scale": 1},
  {"idx": 3, "list_order": 3, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "fixed_walk_controller_name": "Fixed_A", "ingame_scale": 1},
  {"idx": 4, "list_order": 4, "family_type": "Mustelid", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land", "fixed_walk_controller_name": "Nowhere", "ingame_scale": 1},
  {"idx": 5, "list_order": 5, "family_type": "Lanternfish", "size": "SMALL", "creation_place": "Sea",
   "movement_type": "Ocean", "school_controller_name": "School_A", "ingame_scale": 1},
  {"idx": 6, "list_order": 6, "family_type": "Seal", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land_Ocean", "ingame_scale": 1},
  {"idx": 7, "list_order": 7, "family_type": "Anatidae", "size": "SMALL", "creation_place": "Land",
   "movement_type": "Land_Surface", "ingame_scale": 1},
  {"idx": 8, "list_order": 8, "family_type": "Laridae", "size": "SMALL", "creation_place": "Fly",
   "movement_type": "Land_Fly", "school_controller_name": "Fly_A", "ingame_scale": 1},
  {"idx": 11, "list_order": 11, "family_type": "Mustelid", "movement_type": "Land", "ingame_scale": 1},
  {"idx": 12, "list_order": 12, "family_type": "Mustelid", "movement_type": "Land", "ingame_scale": 1},
  {"idx": 13, "list_order": 13, "family_type": "Mustelid", "movement_type": "Land", "ingame_scale": 1},
  {"idx": 14, "list_order": 14, "family_type": "Mustelid", "movement_type": "Land", "ingame_scale": 1},
  {"idx": 15, "list_order": 15, "family_type": "Mustelid", "movement_type": "Land", "ingame_scale": 1},
  {"idx": 16, "list_order": 16, "family_type": "Mustelid", "movement_type": "Land", "ingame_scale": 1}
])";

// Row 1 is the one row that sets independent to 0, which makes it gather. Rows 11 to 16 leave the
// field out and differ from each other in group size, transfer rate and frequency alone. The
// transfer limits sit one apart, such as 50 and 51, to pin the rate.
const char* kPropertyTable = R"([
  {"idx": 1, "independent": 0, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 2, "independent": 1, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 3, "independent": 1, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 4, "independent": 1, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 5, "independent": 1, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 6, "independent": 1, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 7, "independent": 1, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 8, "independent": 1, "deployment_threshold": 5, "state_idle": 10},
  {"idx": 11, "deployment_threshold": 2, "groupsize_max": 3, "transfer_rate_min": 50, "transfer_rate_max": 51,
   "frequency_group_change": 1, "state_idle": 10},
  {"idx": 12, "deployment_threshold": 2, "groupsize_max": 3, "transfer_rate_min": 50, "transfer_rate_max": 51,
   "frequency_group_change": -1, "state_idle": 10},
  {"idx": 13, "deployment_threshold": 2, "groupsize_max": 3, "transfer_rate_min": 50, "transfer_rate_max": 51,
   "frequency_group_change": 0, "state_idle": 10},
  {"idx": 14, "deployment_threshold": 2, "groupsize_max": 3, "transfer_rate_min": 50, "transfer_rate_max": 51,
   "frequency_group_change": 2, "state_idle": 10},
  {"idx": 15, "deployment_threshold": 2, "groupsize_max": 3, "transfer_rate_min": 10, "transfer_rate_max": 11,
   "frequency_group_change": 1, "state_idle": 10},
  {"idx": 16, "deployment_threshold": 2, "groupsize_max": 1, "transfer_rate_min": 50, "transfer_rate_max": 51,
   "frequency_group_change": 1, "state_idle": 10}
])";

Json Vec3(const glm::vec3& v)
{
    return Json::array({v.x, v.y, v.z});
}

// The type is set after the fields are taken over, so a "type" key among the fields would be
// overwritten.
Json Component(const std::string& type, Json fields = Json::object())
{
    Json c = std::move(fields);
    c["type"] = type;
    return c;
}

// A diving-point container with points at the given positions.
Json DivingPoints(const std::string& name, std::initializer_list<glm::vec3> points)
{
    Json container = Node(name);
    With(container, Component("CDivingPointContainer"));
    int i = 0;
    // Points are numbered from 0 in the order given, and tests name them by that number, as in
    // "Dive_A/Point_2" for the third.
    for (const glm::vec3& p : points)
        With(Child(container, Node("Point_" + std::to_string(i++), p)), Component("CDivingPoint"));
    return container;
}

// A container (jump-out or breaching) holding one school, with ways out ending at `ends`.
Json SchoolContainer(const std::string& type, const std::string& name, std::initializer_list<glm::vec3> ends)
{
    // With no ends the school is still made, only without paths, which is how the breaching
    // containers are built.
    Json container = Node(name);
    With(container, Component(type));
    Json& school = Child(container, Node(name + "_school", {0.0f, -2.0f, 0.0f}));
    With(school, Component("SchoolController"));
    int w = 0;
    for (const glm::vec3& end : ends)
    {
        // The counter rises before it is used, so the first path is path_01. This reference holds
        // only until the next path is pushed into the school, so both elements are added to it
        // straight away.
        Json& path = Child(school, Node("path_0" + std::to_string(++w)));
        With(path, Component("CPathContainer"));
        // For the end (5, 1.5, 0) this element is at (3, -1.5, 0) in the school's space, which is
        // (3, -3.5, 0) in the container's, below the water side of the jump. The next one, p1, is
        // raised by 2 to cancel the school's depth and lands exactly on the end.
        With(Child(path, Node("p0", end + glm::vec3(-2.0f, -3.0f, 0.0f))), Component("CPathElement"));
        // The school sits at y = -2, the path elements are in its space.
        With(Child(path, Node("p1", end + glm::vec3(0.0f, 2.0f, 0.0f))), Component("CPathElement"));
    }
    return container;
}

} // namespace

AIWorld::AIWorld() : driver_(0.1f)
{
    // The root has to point at the temporary folder before a test loads a prefab, or the
    // controller written there would not be found.
    lumar::Resources::SetContentRoot(content_.path());
    lumar::physics::RegisterPhysicsComponents();
    const std::map<std::string, std::string> files{
        {"Table/main/main_fish", kFishTable},
        {"Table/main/main_fish_ai_property", kPropertyTable},
    };
    tables_ = LoadFixtureTables(files);
    // A fixed seed makes draws from the table random source repeat from run to run.
    TableRandom::Seed(20261231u);
    Lumaro_ControllerBase::aiDebugMsg.clear();
}

AIWorld::~AIWorld()
{
    // This body runs before the members are destroyed, so the temporary folder and the driver
    // still exist while the shared message text, nav mesh and content root are reset.
    Lumaro_ControllerBase::aiDebugMsg.clear();
    lumar::nav::Navigation::Mesh().Clear();
    lumar::Resources::SetContentRoot({});
}

void AIWorld::WriteAIController(const Json& tree) const
{
    // The folder after "AI/" is the map's name, so this tree is found for map main and no other.
    content_.Write("AI/main/navmesh/AIController.prefab.json", tree.dump(1));
}

lumar::GameObject& AIWorld::MakeWalker(int refFishIdx, const glm::vec3& position)
{
    lumar::GameObject* object = lumar::GameObject::Create("Fish" + std::to_string(refFishIdx));
    // The object stays inactive until the fish has its row and the walk child is attached, so that
    // nothing is activated half set up.
    object->SetActive(false);
    object->transform().SetPosition(position);
    object->AddComponent<CFish>().Initialize(Fish(refFishIdx));
    object->AddComponent<Lumaro_WalkChild>();
    object->SetActive(true);
    return *object;
}

Json Node(const std::string& name, const glm::vec3& position)
{
    // The position is relative to the parent node. Both arrays are created empty so that With and
    // Child can append to them.
    Json n;
    n["name"] = name;
    n["transform"] = {{"position", Vec3(position)}};
    n["components"] = Json::array();
    n["children"] = Json::array();
    return n;
}

Json& With(Json& node, Json component)
{
    node["components"].push_back(std::move(component));
    return node;
}

Json& Child(Json& parent, Json child)
{
    // The returned reference points into the parent's array. Adding another child to the same
    // parent may move that array's elements, so finish one child before adding its sibling.
    parent["children"].push_back(std::move(child));
    return parent["children"].back();
}

Json GroundPiece(float cx, float cz, float half, float y)
{
    Json piece = Component("NavMeshPiece");
    // The corners run round the square from (-x, -z). The triangles 0-2-1 and 0-3-2 are wound so
    // that their normals point up by the right-hand rule; reversing them would turn the ground
    // face down. With centre (30, 0), half 10 and y 1 the square covers x 20 to 40 and z -10 to
    // 10.
    piece["vertices"] = Json::array({Vec3({cx - half, y, cz - half}), Vec3({cx + half, y, cz - half}),
                                     Vec3({cx + half, y, cz + half}), Vec3({cx - half, y, cz + half})});
    piece["indices"] = Json::array({0, 2, 1, 0, 3, 2});
    return piece;
}

Json SmallAIController()
{
    Json ai = Node("AIController");
    Json& schools = With(Child(ai, Node("SchoolControllers")), Component("CSchoolControllerContainer"));
    With(Child(schools, Node("School_A", {-20.0f, -3.0f, 0.0f})), Component("SchoolController"));
    With(Child(schools, Node("School_B", {-25.0f, -3.0f, 0.0f})), Component("SchoolController"));

    Json& walk = Child(ai, Node("WalkControllers"));
    // Children are listed by name, and the order of each list is the order of the steps: Set_0 and
    // Col_0 belong to step 0.
    With(walk, Component("CWalkControllerContainer",
                         {{"controllerArray", Json::array({"Set_0", "Set_1"})},
                          {"collisionMesh", Json::array({"Col_0", "Col_1", "Col_2"})}}));
    const Json still = {{"isChangeRandomWaypoint", false}};

    // "Ground" names a child of the set itself, so both sets can use the same name for different
    // pieces.
    Json& set0 = With(Child(walk, Node("Set_0")), Component("CWalkControllerSet", {{"navMesh", {"Ground"}}}));
    // A copy, so that the exclusion reaches Walk_0a and not the other walk controllers.
    Json excludesPenguins = still;
    excludesPenguins["excludeFamilyTypes"] = Json::array({"Penguin"});
    With(Child(set0, Node("Walk_0a", {-5.0f, 0.0f, 0.0f})),
         Component("Lumaro_WalkController", excludesPenguins));
    With(Child(set0, Node("Walk_0b", {5.0f, 0.0f, 0.0f})), Component("Lumaro_WalkController", still));
    Json fixed = still;
    fixed["isFixedController"] = true;
    With(Child(set0, Node("Fixed_A", {0.0f, 0.0f, 5.0f})), Component("Lumaro_WalkController", fixed));
    With(Child(set0, Node("Ground")), GroundPiece(0.0f, 0.0f, 10.0f, 0.0f));
    Child(set0, DivingPoints("Dive_A", {{2.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}}));
    Child(set0, DivingPoints("Dive_B", {{-3.0f, 0.0f, 0.0f}}));
    // The first way out ends 1.5 above this set's ground; the second lies outside x and z -10 to
    // 10, with nothing under it.
    Child(
        Child(set0, Node("JumpoutControllers")),
        SchoolContainer("CJumpoutControllerContainer", "Jump_A", {{5.0f, 1.5f, 0.0f}, {50.0f, 1.5f, 50.0f}}));
    Child(Child(set0, Node("BreachingControllers")),
          SchoolContainer("CBreachingControllerContainer", "Breach_A", {}));

    // Adding this set may move Set_0 in memory, so set0 must not be used from here on.
    Json& set1 = With(Child(walk, Node("Set_1")), Component("CWalkControllerSet", {{"navMesh", {"Ground"}}}));
    With(Child(set1, Node("Walk_1a", {30.0f, 1.0f, 0.0f})), Component("Lumaro_WalkController", still));
    With(Child(set1, Node("Ground")), GroundPiece(30.0f, 0.0f, 10.0f, 1.0f));
    Child(set1, DivingPoints("Dive_C", {{30.0f, 1.0f, 0.0f}}));
    // The end is 1.5 above this set's ground at y 1, but above nothing while that ground is off.
    Child(Child(set1, Node("JumpoutControllers")),
          SchoolContainer("CJumpoutControllerContainer", "Jump_C", {{30.0f, 2.5f, 0.0f}}));
    Child(Child(set1, Node("BreachingControllers")),
          SchoolContainer("CBreachingControllerContainer", "Breach_C", {}));

    // One mesh more than there are sets, so a step past the last set can still switch something
    // on. They lie at y -10, -20 and -30, clear of the ground.
    for (int i = 0; i < 3; ++i)
        With(Child(walk, Node("Col_" + std::to_string(i), {0.0f, -10.0f * static_cast<float>(i + 1), 0.0f})),
             Component("BoxCollider"));

    Json& fly = With(Child(ai, Node("FlyControllers")), Component("CFlyControllerContainer"));
    With(Child(fly, Node("Fly_A", {0.0f, 10.0f, 0.0f})), Component("Lumaro_FlyController"));
    return ai;
}

} // namespace ExpansionMap::AIControllerTest

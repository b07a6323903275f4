/*
 * Checks how an AI controller is built from its prefab and how it answers lookups by expansion
 * step, name and fish row. The CAIControllerTest cases run on the small tree from the fixture:
 * SetUp writes it and creates the controller, then a test enables a step where ground matters and
 * compares the names of what the lookups return. Random picks are repeated and gathered into sets,
 * so that the reach of a draw is compared and not a single result. The last test leaves the
 * fixture aside and holds the shipped main map against its own fish table.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Layers.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CBreachingControllerContainer.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CDivingPointContainer.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFlyControllerContainer.h"
#include "game/fish/ai/CJumpoutControllerContainer.h"
#include "game/fish/ai/CSchoolControllerContainer.h"
#include "game/fish/ai/CWalkControllerContainer.h"
#include "game/fish/ai/CWalkControllerGroupManager.h"
#include "game/fish/ai/CWalkControllerSet.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/CPathContainer.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/userdata/Fish.h"
#include "tests/game/fish/ai/AIControllerFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace AIControllerTest;

// A null controller becomes "none", so a failed lookup shows up as a readable name in a comparison
// and can be put in a set of results. The overload below does the same for components.
std::string NameOf(IController* controller)
{
    return controller != nullptr ? controller->GetGameObject()->name() : "none";
}

std::string NameOf(const lumar::Component* component)
{
    return component != nullptr ? component->gameObject().name() : "none";
}

// "container/point" of a diving point.
std::string PlaceOf(const CDivingPoint* point)
{
    if (point == nullptr)
        return "none";
    // A point is named together with its parent because point names repeat: Dive_A, Dive_B and
    // Dive_C each have a Point_0.
    return point->transform().parent()->gameObject().name() + "/" + point->gameObject().name();
}

// GoogleTest makes a new instance for each test, so every test starts with a fresh world and
// controller and may move points or add walkers freely.
class CAIControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The prefab has to be on disk before Create looks for it.
        world.WriteAIController(SmallAIController());
        parent = lumar::GameObject::Create("Map");
        // The offset lasts only while Create runs. Back at the origin, positions in the small tree
        // are world positions too, which later queries such as the one at (30, 1, 0) count on.
        parent->transform().SetPosition({100.0f, 0.0f, 0.0f});
        ai = CAIController::Create(MAP_CODE::main, &parent->transform());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use ai and
        // walk without checking them again.
        ASSERT_NE(ai, nullptr);
        // The map sits at the origin in play; the test's parent moved away only to show the local placing.
        parent->transform().SetPosition({0.0f, 0.0f, 0.0f});
        walk = ai->walkController;
        ASSERT_NE(walk, nullptr);
    }

    lumar::GameObject* Find(const std::string& path) const
    {
        // The path starts below the controller's own object, as in "WalkControllers/Set_0".
        lumar::Transform* t = ai->transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }

    IController* Landing(int refFishIdx, int step)
    {
        // Each call makes a new walker at the origin and only asks for its controller. Tests that
        // need a species already inside a controller put it there with AddChild.
        return ai->FindLandingController(*world.MakeWalker(refFishIdx).GetComponent<CFish>(), step);
    }

    AIWorld world;
    // These are plain pointers into the scene, filled in by SetUp; the test class does not delete
    // them.
    lumar::GameObject* parent = nullptr;
    CAIController* ai = nullptr;
    CWalkControllerContainer* walk = nullptr;
};

TEST_F(CAIControllerTest, CreateHangsTheResourceUnderTheParentAndBuildsEveryContainer)
{
    EXPECT_EQ(ai->transform().parent(), &parent->transform());
    // Zero although the parent stood at x = 100 during Create: the controller is placed relative
    // to its parent, not to the world.
    EXPECT_EQ(ai->transform().localPosition(), glm::vec3(0.0f));
    ASSERT_NE(ai->schoolControllers, nullptr);
    ASSERT_NE(ai->flyController, nullptr);
    // Only School_A and School_B count. The four schools inside the jump-out and breaching
    // containers are also SchoolControllers, but they belong to their own containers.
    EXPECT_EQ(ai->schoolControllers->controllersByName.size(), 2u);
    EXPECT_EQ(ai->flyController->controllersByName.size(), 1u);

    ASSERT_EQ(walk->controllerArray.size(), 2u);
    const CWalkControllerSet& set0 = *walk->controllerArray[0];
    // The lists keep the order of the prefab's children, and later tests rely on it by index.
    // Fixed_A is kept apart through its isFixedController flag.
    std::vector<std::string> free, fixed;
    for (IController* c : set0.walkControllers)
        free.push_back(NameOf(c));
    for (IController* c : set0.fixedWalkControllers)
        fixed.push_back(NameOf(c));
    EXPECT_EQ(free, (std::vector<std::string>{"Walk_0a", "Walk_0b"}));
    EXPECT_EQ(fixed, (std::vector<std::string>{"Fixed_A"}));
    EXPECT_EQ(set0.divingPointContainers.size(), 2u);
    EXPECT_EQ(set0.jumpoutControllerContainer.size(), 1u);
    EXPECT_EQ(set0.breachingControllerContainer.size(), 1u);
    ASSERT_EQ(set0.navMesh.size(), 1u);
    EXPECT_NE(walk->groupManager, nullptr);
    EXPECT_NE(walk->navMeshBuilder, nullptr);

    // Nav pieces carry a mesh collider and sit on the NavMesh layer; collision meshes start switched off.
    for (const CWalkControllerSet* set : walk->controllerArray)
    {
        lumar::GameObject& piece = *set->navMesh.front();
        EXPECT_NE(piece.GetComponent<lumar::physics::MeshCollider>(), nullptr);
        EXPECT_EQ(piece.layer(), lumar::render::Layers::kNavMesh);
    }
    ASSERT_EQ(walk->collisionMesh.size(), 3u);
    for (lumar::GameObject* mesh : walk->collisionMesh)
        EXPECT_FALSE(mesh->activeSelf()) << mesh->name();
}

TEST_F(CAIControllerTest, CreateWithoutTheResourceGivesNoController)
{
    // Map "none" has no AI/none/navmesh/AIController.
    EXPECT_EQ(CAIController::Create(MAP_CODE::none, &parent->transform()), nullptr);
}

TEST_F(CAIControllerTest, AStepSwitchesTheWalkableLandCollisionMeshesAndTickedControllers)
{
    // Two sets and three collision meshes: steps past the sets keep the last set, meshes count on.
    struct Case
    {
        int step;
        bool ground0, ground1;
        std::vector<bool> meshes;
        std::vector<std::string> ticked;
    };
    // Land adds up: at step 1 both grounds are on. Ticked controllers do not: only those of the
    // chosen set are listed. Step 7 shows both limits, with set 1 as the last of two and all three
    // meshes on.
    const Case cases[] = {
        {0, true, false, {true, false, false}, {"Walk_0a", "Walk_0b"}},
        {1, true, true, {true, true, false}, {"Walk_1a"}},
        {2, true, true, {true, true, true}, {"Walk_1a"}},
        {7, true, true, {true, true, true}, {"Walk_1a"}},
    };
    // The steps have to rise, because all cases share one controller and collision meshes are not
    // switched off again. Were step 2 run first, the row for step 0 would find three meshes on
    // instead of one.
    for (const Case& c : cases)
    {
        SCOPED_TRACE("step " + std::to_string(c.step));
        ai->EnableExpansionStep(c.step);
        EXPECT_EQ(walk->controllerArray[0]->navMesh.front()->activeSelf(), c.ground0);
        EXPECT_EQ(walk->controllerArray[1]->navMesh.front()->activeSelf(), c.ground1);
        // The two probes are the centres of the grounds. One ground ends at x 10 and the other
        // begins at x 20, so with a reach of 0.5 neither probe can find the other's land.
        const auto& mesh = lumar::nav::Navigation::Mesh();
        EXPECT_EQ(mesh.SamplePosition({0.0f, 0.0f, 0.0f}, 0.5f).has_value(), c.ground0);
        EXPECT_EQ(mesh.SamplePosition({30.0f, 1.0f, 0.0f}, 0.5f).has_value(), c.ground1);
        for (std::size_t i = 0; i < c.meshes.size(); ++i)
            EXPECT_EQ(walk->collisionMesh[i]->activeSelf(), c.meshes[i]) << "mesh " << i;
        // Fixed_A is missing from the expected lists although it is in Set_0: the group manager
        // ticks the free controllers alone.
        std::vector<std::string> ticked;
        for (IController* controller : walk->groupManager->activatedControllers())
            ticked.push_back(NameOf(controller));
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(walk->groupManager->currentTickSec, 0);
    }
    // A collision mesh once on stays on; the walkable land follows the step down again.
    ai->EnableExpansionStep(0);
    // Col_2 was last needed at steps 2 and 7 and is still on at step 0, while Set_1's ground has
    // gone from both the scene and the nav mesh.
    EXPECT_TRUE(walk->collisionMesh[2]->activeSelf());
    EXPECT_FALSE(walk->controllerArray[1]->navMesh.front()->activeSelf());
    EXPECT_FALSE(lumar::nav::Navigation::Mesh().SamplePosition({30.0f, 1.0f, 0.0f}, 0.5f).has_value());
}

TEST_F(CAIControllerTest, StepLookupsAboveTheSetsUseTheLastSet)
{
    struct Case
    {
        int step;
        const char* diveName;
        std::string point;
    };
    // Dive_B and Dive_C have one point each, so even the random GetDivingPoint has a single
    // possible answer. Step 5 ends at Set_1, and step -1 at Set_0: in Set_1 the name Dive_B is
    // unknown and the answer would come from Dive_C.
    const Case cases[] = {{0, "Dive_B", "Dive_B/Point_0"},
                          {1, "Dive_C", "Dive_C/Point_0"},
                          {5, "Dive_C", "Dive_C/Point_0"},
                          {-1, "Dive_B", "Dive_B/Point_0"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("step " + std::to_string(c.step));
        EXPECT_EQ(PlaceOf(ai->GetDivingPoint(c.step, c.diveName)), c.point);
        EXPECT_EQ(PlaceOf(ai->GetNearestDivingPoint(c.step, c.diveName, glm::vec3(0.0f))), c.point);
    }
    // Jump_C and Breach_C exist only in Set_1, and Walk_1a is its only free controller, so these
    // names prove that step 9 used the last set.
    EXPECT_EQ(NameOf(ai->FindJumpoutController(9, "Jump_C")), "Jump_C_school");
    EXPECT_EQ(NameOf(ai->FindBreachingController(9, "Breach_C")), "Breach_C_school");
    EXPECT_EQ(NameOf(Landing(kGatherer, 9)), "Walk_1a");
}

TEST_F(CAIControllerTest, TheNearestDivingPointIsTheClosestAndOfEqualOnesTheLater)
{
    // Dive_A has points at x = 2, 4, 6; Dive_B one at x = -3.
    struct Case
    {
        const char* name;
        glm::vec3 from;
        std::string point;
    };
    // From x = 4.4 the distances are 2.4, 0.4 and 1.6, so the middle point wins. From x = 3 the
    // first two are both 1 away, and the later one is expected: an equal distance has to replace
    // the best so far. At (5, 7, 0) the height adds the same to each distance, so the tie between
    // 4 and 6 remains.
    const Case cases[] = {
        {"Dive_A", {0.0f, 0.0f, 0.0f}, "Dive_A/Point_0"},
        {"Dive_A", {4.4f, 0.0f, 0.0f}, "Dive_A/Point_1"},
        {"Dive_A", {100.0f, 0.0f, 0.0f}, "Dive_A/Point_2"},
        {"Dive_A", {3.0f, 0.0f, 0.0f}, "Dive_A/Point_1"}, // as far from x = 2 as from x = 4
        {"Dive_A", {5.0f, 7.0f, 0.0f}, "Dive_A/Point_2"}, // likewise from 4 and 6
        {"Dive_B", {100.0f, 0.0f, 0.0f}, "Dive_B/Point_0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOf(ai->GetNearestDivingPoint(0, c.name, c.from)), c.point)
            << c.name << " " << c.from.x;

    // With no points to choose from, both lookups return null.
    CDivingPointContainer empty;
    EXPECT_EQ(empty.GetNearestDivingPoint(glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(empty.GetRandomPoint(), nullptr);
}

TEST_F(CAIControllerTest, UnknownContainerNamesFallBackToAnyContainerOfTheStep)
{
    std::set<std::string> dives, nearest, jumps, breaches;
    // A fallback is a random pick, so one call could not show how far it reaches. Sixty draws
    // leave very little chance of missing one of the four points.
    for (int draw = 0; draw < 60; ++draw)
    {
        dives.insert(PlaceOf(ai->GetDivingPoint(0, "Nowhere")));
        // The position is exactly that of Dive_A/Point_0, so a nearest search would give this one
        // point every time.
        nearest.insert(PlaceOf(ai->GetNearestDivingPoint(0, "Nowhere", {2.0f, 0.0f, 0.0f})));
        jumps.insert(NameOf(ai->FindJumpoutController(0, "Nowhere")));
        // An empty name is treated like an unknown one.
        breaches.insert(NameOf(ai->FindBreachingController(0, "")));
    }
    const std::set<std::string> allPoints{"Dive_A/Point_0", "Dive_A/Point_1", "Dive_A/Point_2",
                                          "Dive_B/Point_0"};
    EXPECT_EQ(dives, allPoints);
    EXPECT_EQ(nearest, allPoints) << "a random point, not the nearest";
    // Set_0 has one container of each of these kinds, so the fallback has one answer.
    // Jump_C_school and Breach_C_school never appear, because the fallback stays inside the step's
    // set.
    EXPECT_EQ(jumps, std::set<std::string>{"Jump_A_school"});
    EXPECT_EQ(breaches, std::set<std::string>{"Breach_A_school"});

    // A named container answers only with its own points.
    std::set<std::string> named;
    for (int draw = 0; draw < 30; ++draw)
        named.insert(PlaceOf(ai->GetDivingPoint(0, "Dive_A")));
    EXPECT_EQ(named, (std::set<std::string>{"Dive_A/Point_0", "Dive_A/Point_1", "Dive_A/Point_2"}));

    // Schools and fly controllers have no fallback.
    EXPECT_EQ(NameOf(ai->FindSchoolControllerByName("School_B")), "School_B");
    EXPECT_EQ(ai->FindSchoolControllerByName("Nowhere"), nullptr);
    // Both lookups read the same column of the fish row. The sky fish's "Fly_A" is not among the
    // schools and the sea fish's "School_A" is not among the fly controllers, so each is found
    // only by its own lookup.
    EXPECT_EQ(NameOf(ai->FindSchoolController(*RefFish::Find(kSeaFish))), "School_A");
    EXPECT_EQ(ai->FindSchoolController(*RefFish::Find(kSkyFish)), nullptr) << "Fly_A is no school";
    EXPECT_EQ(NameOf(ai->FindFlyingController(*RefFish::Find(kSkyFish))), "Fly_A");
    EXPECT_EQ(ai->FindFlyingController(*RefFish::Find(kSeaFish)), nullptr);
}

TEST_F(CAIControllerTest, OnlyLandMovementTypesFindALandingController)
{
    struct Case
    {
        int idx;
        const char* error; // nullptr: accepted
    };
    // The three accepted fish are independent and have no fixed controller, so each takes a free
    // draw, and Walk_0b is open to all of them.
    const Case cases[] = {{kLoner, nullptr},
                          {kShoreFish, nullptr},
                          {kSurfaceFish, nullptr},
                          {kSeaFish, "NotSupported movement type. Ocean"},
                          {kSkyFish, "NotSupported movement type. Land_Fly"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.idx);
        if (c.error == nullptr)
        {
            EXPECT_NE(Landing(c.idx, 0), nullptr);
            continue;
        }
        try
        {
            // The failure after this call is reached only when nothing is thrown. An exception of
            // another type is not caught here and fails the test through GoogleTest.
            Landing(c.idx, 0);
            ADD_FAILURE() << "no error";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST_F(CAIControllerTest, AFixedControllerNameGivesThatControllerOrNone)
{
    EXPECT_EQ(NameOf(Landing(kFixedWalker, 0)), "Fixed_A");
    // The name is not among the step's fixed controllers: none, even with free ones about.
    EXPECT_EQ(Landing(kLostWalker, 0), nullptr);
    // The name is looked up in the step's own set, with no return to an earlier set that has it.
    EXPECT_EQ(Landing(kFixedWalker, 1), nullptr) << "Set_1 has no Fixed_A";
    // A fixed controller is never drawn for the others.
    for (int draw = 0; draw < 30; ++draw)
        EXPECT_NE(NameOf(Landing(kShoreFish, 0)), "Fixed_A");
}

TEST_F(CAIControllerTest, ANonIndependentFishJoinsTheFirstControllerHoldingItsSpecies)
{
    // The order matters here: Walk_0a is the first free controller of the set and Walk_0b the
    // second.
    IController* walk0a = walk->controllerArray[0]->walkControllers[0];
    IController* walk0b = walk->controllerArray[0]->walkControllers[1];
    // Walk_0b already holds two of the species, Walk_0a none: Walk_0b every time.
    for (int i = 0; i < 2; ++i)
        walk0b->AddChild(world.MakeWalker(kGatherer).GetComponent<Lumaro_WalkChild>());
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Landing(kGatherer, 0), walk0b);
    // Once both hold one, the first in order wins.
    walk0a->AddChild(world.MakeWalker(kGatherer).GetComponent<Lumaro_WalkChild>());
    // Walk_0a now holds one of the species and Walk_0b two, so it is the order that decides and
    // not the larger number.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Landing(kGatherer, 0), walk0a);
}

TEST_F(CAIControllerTest, FreeDrawsSkipControllersThatExcludeTheFamily)
{
    // Walk_0a excludes penguins; the loner is a penguin, the shore fish a seal.
    std::set<std::string> penguin, seal;
    // Two controllers are open to the seal, so forty draws are practically certain to show both.
    // The penguin must get the same one each time.
    for (int draw = 0; draw < 40; ++draw)
    {
        penguin.insert(NameOf(Landing(kLoner, 0)));
        seal.insert(NameOf(Landing(kShoreFish, 0)));
    }
    EXPECT_EQ(penguin, std::set<std::string>{"Walk_0b"});
    EXPECT_EQ(seal, (std::set<std::string>{"Walk_0a", "Walk_0b"}));
    // An independent fish ignores where its species already is.
    walk->controllerArray[0]->walkControllers[1]->AddChild(
        world.MakeWalker(kShoreFish).GetComponent<Lumaro_WalkChild>());
    // One of its species is now in Walk_0b. A fish that gathers would go there on every draw, so
    // seeing Walk_0a as well shows that independence is respected.
    std::set<std::string> again;
    for (int draw = 0; draw < 40; ++draw)
        again.insert(NameOf(Landing(kShoreFish, 0)));
    EXPECT_EQ(again, (std::set<std::string>{"Walk_0a", "Walk_0b"}));
}

TEST_F(CAIControllerTest, JumpOutLandingPointsArePutOnTheGroundOnceAtTheFirstPick)
{
    // Set_0's ground has to be on before the first pick, since that pick looks for land under the
    // end points.
    ai->EnableExpansionStep(0);
    const std::string school = "WalkControllers/Set_0/JumpoutControllers/Jump_A/Jump_A_school/";
    ASSERT_NE(Find(school + "path_02/p1"), nullptr);
    lumar::Transform* onGround = &Find(school + "path_01/p1")->transform();
    lumar::Transform* overSea = &Find(school + "path_02/p1")->transform();
    lumar::Transform* start = &Find(school + "path_01/p0")->transform();
    // The start is kept to show that grounding leaves it alone; only the last element of each path
    // is a landing point.
    const glm::vec3 startBefore = start->position();
    EXPECT_NEAR(onGround->position().y, 1.5f, 1e-4f) << "untouched before the first pick";

    // This pick does the grounding. The end of path_01 drops from y 1.5 to the ground at 0, and
    // the end of path_02 at (50, 50) keeps its height because there is no land below it.
    ASSERT_EQ(NameOf(ai->FindJumpoutController(0, "Jump_A")), "Jump_A_school");
    // Only the last element moves, only in height, only over walkable ground.
    EXPECT_NEAR(onGround->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(onGround->position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(onGround->position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(overSea->position().y, 1.5f, 1e-4f);
    EXPECT_EQ(start->position(), startBefore);

    // Later picks leave the points alone.
    onGround->SetPosition({5.0f, 1.0f, 0.0f});
    ai->FindJumpoutController(0, "Jump_A");
    ai->FindJumpoutController(0, "Nowhere");
    EXPECT_NEAR(onGround->position().y, 1.0f, 1e-4f);
    // One entry for the container's one school, although that school has two paths.
    ASSERT_EQ(walk->controllerArray[0]->jumpoutControllerContainer.front()->positionFixed.size(), 1u);
}

TEST_F(CAIControllerTest, ALandingPointOverLandOfALaterStepStaysWhereItIsUntilThatLandIsOn)
{
    // Jump_C's way out ends at y 2.5 over Set_1's ground (y 1), which step 0 leaves off. The ray
    // from y 3 meets nothing, and the pick still counts as the one grounding.
    ai->EnableExpansionStep(0);
    lumar::Transform& end =
        Find("WalkControllers/Set_1/JumpoutControllers/Jump_C/Jump_C_school/path_01/p1")->transform();
    // Asked of the set itself, because a lookup through the controller at step 0 would search
    // Set_0.
    walk->controllerArray[1]->GetJumpoutControler("Jump_C");
    EXPECT_NEAR(end.position().y, 2.5f, 1e-4f);
    // The land is now there, but the one grounding was used up by the earlier pick, so the end
    // stays at 2.5.
    ai->EnableExpansionStep(1);
    walk->controllerArray[1]->GetJumpoutControler("Jump_C");
    EXPECT_NEAR(end.position().y, 2.5f, 1e-4f);

    // A fresh controller that is first picked with step 1 on grounds it.
    ai->Initialize(MAP_CODE::main);
    ai->EnableExpansionStep(1);
    ai->FindJumpoutController(1, "Jump_C");
    EXPECT_NEAR(end.position().y, 1.0f, 1e-3f);
}

// The map's authored AI controller against the map's fish table.
TEST(CAIControllerContent, TheMainMapHasAFullSetForEveryStepAndEveryNameTheFishTableGives)
{
    // No AIWorld here: the test sets up the shipped content and tables itself, and so has to undo
    // the shared state itself at the end.
    lumar::TestDriver driver(0.1f);
    lumar::Resources::SetContentRoot(LUMAR_CONTENT_DIR);
    lumar::physics::RegisterPhysicsComponents();
    CTableManager tables;
    tables.MakeCurrent();
    tables.LoadCommon();
    tables.Initialize(MAP_CODE::main);
    // With an empty fish table the loops below would check nothing and still pass.
    ASSERT_FALSE(RefFish::FindAll().empty());
    lumar::GameObject* map = lumar::GameObject::Create("Map");
    CAIController* ai = CAIController::Create(MAP_CODE::main, &map->transform());
    ASSERT_NE(ai, nullptr);
    ASSERT_NE(ai->walkController, nullptr);
    const CWalkControllerContainer& walk = *ai->walkController;
    std::map<int, CFish*> walkers;
    // One fish per row, made once and used again for every step. The objects stay inactive, since
    // the landing lookup needs only the fish and its row.
    for (const RefFish& fish : RefFish::FindAll())
    {
        lumar::GameObject* object = lumar::GameObject::Create("Fish" + std::to_string(fish.idx));
        object->SetActive(false);
        walkers[fish.idx] = &object->AddComponent<CFish>();
        walkers[fish.idx]->Initialize(Fish(fish.idx));
    }

    // The start and one step per evolution of the stone; a collision mesh each.
    const int steps = static_cast<int>(walk.controllerArray.size());
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(walk.collisionMesh.size(), walk.controllerArray.size());
    for (int step = 0; step < steps; ++step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        const CWalkControllerSet& set = *walk.controllerArray[static_cast<std::size_t>(step)];
        // Steps are enabled in rising order, so the land of earlier steps is on as well, and a
        // controller standing on it also passes the ground checks below.
        ai->EnableExpansionStep(step);
        EXPECT_FALSE(set.walkControllers.empty());
        ASSERT_EQ(set.navMesh.size(), 1u);
        EXPECT_TRUE(set.navMesh.front()->activeSelf());
        EXPECT_TRUE(walk.collisionMesh[static_cast<std::size_t>(step)]->activeSelf());
        ASSERT_FALSE(set.divingPointContainers.empty());
        for (const CDivingPointContainer* container : set.divingPointContainers)
            EXPECT_FALSE(container->divingPointsArr.empty()) << NameOf(container);
        ASSERT_FALSE(set.jumpoutControllerContainer.empty());
        ASSERT_FALSE(set.breachingControllerContainer.empty());
        for (const CJumpoutControllerContainer* container : set.jumpoutControllerContainer)
            EXPECT_FALSE(container->schoolControllers.empty()) << NameOf(container);
        for (const CBreachingControllerContainer* container : set.breachingControllerContainer)
            EXPECT_FALSE(container->schoolControllers.empty()) << NameOf(container);

        // Every free controller stands on walkable ground of this step, every diving point near it.
        const auto& mesh = lumar::nav::Navigation::Mesh();
        for (IController* controller : set.walkControllers)
            EXPECT_TRUE(
                mesh.SamplePosition(controller->GetGameObject()->transform().position(), 2.0f).has_value())
                << NameOf(controller);
        // The reach is 5 here against 2 for the controllers, so a diving point may lie further
        // from the walkable land.
        for (const CDivingPointContainer* container : set.divingPointContainers)
            for (const CDivingPoint* point : container->divingPointsArr)
                EXPECT_TRUE(mesh.SamplePosition(point->transform().position(), 5.0f).has_value())
                    << PlaceOf(point);

        // Each name of the fish table is found by name in this step, not through a fallback.
        auto named = [](const auto& list, const std::string& name)
        {
            // Compares the names directly, because the lookups for diving, jump-out and breaching
            // answer an unknown name with some other container and would hide a wrong entry in the
            // table.
            for (const auto* c : list)
                if (c->gameObject().name() == name)
                    return true;
            return false;
        };
        for (const RefFish& fish : RefFish::FindAll())
        {
            SCOPED_TRACE(fish.idx);
            const std::string& fixed = fish.fixed_walk_controller_name;
            // An empty name means the row asks for nothing and passes. The set's own lookup can be
            // used here, since fixed controllers have no fallback.
            EXPECT_TRUE(fixed.empty() || set.GetFixedWalkController(fixed) != nullptr) << fixed;
            const std::string& dive = fish.divingpoint_name;
            EXPECT_TRUE(dive.empty() || named(set.divingPointContainers, dive)) << dive;
            const std::string& jump = fish.jumpout_controller_name;
            EXPECT_TRUE(jump.empty() || named(set.jumpoutControllerContainer, jump)) << jump;
            const std::string& breach = fish.breaching_controller_name;
            EXPECT_TRUE(breach.empty() || named(set.breachingControllerContainer, breach)) << breach;
            const bool land = fish.movement_type == FISH_MOVEMENT_TYPE::Land ||
                              fish.movement_type == FISH_MOVEMENT_TYPE::Land_Ocean ||
                              fish.movement_type == FISH_MOVEMENT_TYPE::Land_Surface;
            // The test of land comes first so that the lookup is skipped for other movement types,
            // for which it throws.
            EXPECT_TRUE(!land || ai->FindLandingController(*walkers.at(fish.idx), step) != nullptr);
        }
    }
    // Schools and fly controllers do not depend on the step, so they are checked once, outside the
    // step loop.
    for (const RefFish& fish : RefFish::FindAll())
    {
        if (fish.school_controller_name.empty())
            continue;
        // The movement type decides which kind of controller the shared name column refers to.
        const bool flies = fish.movement_type == FISH_MOVEMENT_TYPE::Land_Fly ||
                           fish.movement_type == FISH_MOVEMENT_TYPE::Land_Fly_Surface;
        IController* flock = flies ? ai->FindFlyingController(fish) : nullptr;
        SchoolController* school = flies ? nullptr : ai->FindSchoolController(fish);
        EXPECT_TRUE(flock != nullptr || school != nullptr) << fish.idx << " " << fish.school_controller_name;
    }
    // The map is destroyed and a frame is run before the nav mesh is cleared and the content root
    // reset, so later tests in the process start without this map's land.
    lumar::GameObject::Destroy(map);
    driver.Step(1);
    lumar::nav::Navigation::Mesh().Clear();
    lumar::Resources::SetContentRoot({});
}

} // namespace
} // namespace ExpansionMap

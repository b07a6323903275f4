// The shipped fish models against the fish tables, and the game root's fish check over small
// fixture contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_FlockComponents.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/fish/ai/flock/SchoolControllerRegistry.h"
#include "game/root/CGameManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAnimation.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

// Depth-first search by exact object name below (and including) t.
lumar::Transform* FindNamed(lumar::Transform& t, const std::string& name)
{
    // The object itself is tested before its children, so with duplicate names the one reached
    // first, going down and in child order, is returned.
    if (t.gameObject().name() == name)
        return &t;
    for (int i = 0; i < t.childCount(); ++i)
        if (lumar::Transform* found = FindNamed(*t.GetChild(i), name))
            return found;
    return nullptr;
}

// What the animation player may ask a fish for: per behaviour its family's rows for its size,
// else family None's.
std::vector<std::string> AnimationNamesFor(const RefFish& fish)
{
    std::vector<std::string> names;
    // The behaviours are walked by enum value from 0 up to and including BREACHING, so a value
    // placed after it would not be covered until this bound moves.
    for (int s = 0; s <= static_cast<int>(ANIMAL_AI_STATE::BREACHING); ++s)
    {
        const auto state = static_cast<ANIMAL_AI_STATE>(s);
        // The fallback is decided for each behaviour on its own. With the rows of kSmallRows, a
        // small penguin gets idle_flap for IDLE from its family and walk for MOVE from None, but
        // not None's idle_01.
        auto rows = RefFishAnimation::FindAnmationNames(fish.family_type, fish.size, state);
        if (rows.empty())
            rows = RefFishAnimation::FindAnmationNames(FISH_FAMILY_TYPE::None, fish.size, state);
        // Behaviours may share an animation, so a name is added once and keeps the place of its
        // first appearance.
        for (const RefFishAnimation* row : rows)
            if (std::find(names.begin(), names.end(), row->animation_name) == names.end())
                names.push_back(row->animation_name);
    }
    return names;
}

bool StartsWith(const std::string& s, const char* prefix)
{
    // Searching backwards from position 0 can only match at the very start, so "walk" is found in
    // "walk_02" but not in "sidewalk".
    return s.rfind(prefix, 0) == 0;
}

// Base for the tests that load the real tables, models and prefabs. The tests destroy what they
// instantiate, and the driver supplies the frames for movement and for clearing up.
class FishContentTest : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The registrations come before the first Instantiate of a test, because prefab files name
        // their components by type.
        lumar::render::RegisterRenderTypes();
        lumar::anim::RegisterAnimationComponents();
        lumar::physics::RegisterPhysicsComponents();
        lumar::nav::RegisterNavComponents();
        RegisterLumaroFlockComponents();
        RegisterSchoolBirdPathComponents();
    }
    void TearDown() override
    {
        // One more frame after the test's last Destroy, run before RecordTest takes down its own
        // state.
        driver.Step(1);
        RecordTest::TearDown();
    }
    lumar::TestDriver driver{0.1f};
};

TEST_F(FishContentTest, EveryFishRowsModelCarriesAnchorsPelvisRenderersAndEveryAnimationItMayPlay)
{
    const std::vector<RefFish>& fishes = CTableManager::Instance()->fishes;
    // An empty table would let the loop pass without having checked anything.
    ASSERT_FALSE(fishes.empty());
    for (const RefFish& fish : fishes)
    {
        SCOPED_TRACE(fish.resource);
        lumar::GameObject* model = lumar::Resources::Instantiate(fish.resource);
        // An ASSERT leaves the whole test, so the rows after a model that does not load are not
        // checked in that run. The EXPECT lines below let the same model go on and report several
        // faults at once.
        ASSERT_NE(model, nullptr);
        lumar::Transform& root = model->transform();

        for (const char* anchor : {"bubble_land", "bubble_water", "target_land", "target_water", "Pelvis"})
            EXPECT_NE(FindNamed(root, anchor), nullptr) << anchor;
        // Bubbles float over the fish, the camera looks at its middle.
        lumar::Transform* bubble = FindNamed(root, "bubble_land");
        lumar::Transform* target = FindNamed(root, "target_land");
        // A missing anchor has already been reported by the loop above; the test here only keeps
        // the height comparison from reading through a null pointer.
        if (bubble != nullptr && target != nullptr)
        {
            EXPECT_GT(bubble->position().y, target->position().y);
        }

        const auto renderers = model->GetComponentsInChildren<lumar::render::MeshRenderer>();
        EXPECT_GE(renderers.size(), 3u) << "body, head and tail or limbs are separate parts";
        for (const auto* r : renderers)
        {
            // The mesh has to be asserted first, as the triangle count is read through it.
            ASSERT_NE(r->mesh(), nullptr) << r->gameObject().name();
            EXPECT_GT(r->mesh()->TriangleCount(), 0u);
        }

        auto* animator = model->GetComponent<lumar::anim::Animator>();
        ASSERT_NE(animator, nullptr) << "the animator sits on the model root";
        const lumar::anim::AnimatorController* controller = animator->controller();
        ASSERT_NE(controller, nullptr);
        ASSERT_FALSE(controller->layers.empty());
        // Only the front layer is examined, the one that the Play calls in the next test address
        // as layer 0.
        const lumar::anim::AnimatorLayerDesc& layer = controller->layers.front();
        EXPECT_EQ(layer.name, "Base Layer");
        for (const std::string& name : AnimationNamesFor(fish))
        {
            const int index = layer.FindState(std::string_view(name));
            // The index must be known to be non-negative before it is cast to size_t, where -1
            // would turn into a huge index.
            ASSERT_GE(index, 0) << name;
            const lumar::anim::ClipPtr& clip = layer.states[static_cast<std::size_t>(index)].clip;
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length, 0.0f) << name;
            // Cycles loop; the one-off moves end so the behaviours can wait for them.
            const bool cycle =
                StartsWith(name, "idle") || StartsWith(name, "walk") || StartsWith(name, "swim");
            // This is checked both ways. idle_flap counts as a cycle by its prefix and must loop,
            // while a name with none of the three prefixes must not.
            EXPECT_EQ(clip->loop, cycle) << name;
        }
        // Every animated path names a part of this model, so no clip leaves a part standing still.
        for (const lumar::anim::AnimatorStateDesc& state : layer.states)
        {
            // This loop goes over all states of the layer, including those that no behaviour of
            // this fish asks for.
            ASSERT_NE(state.clip, nullptr) << state.name;
            // An empty path is accepted as the model root itself, without a lookup. Other paths
            // are resolved from the root, like "Model/body".
            for (const lumar::anim::TransformCurve& curve : state.clip->curves)
                EXPECT_TRUE(curve.path.empty() || root.Find(curve.path) != nullptr)
                    << state.name << ": " << curve.path;
        }
        lumar::GameObject::Destroy(model);
    }
}

// The pose of idle_01 at time 0 serves as the reference. Walk and swim then have to move a leg and
// the body away from it, and a return to idle_01 has to undo both, so nothing of an earlier clip
// stays in the pose.
TEST_F(FishContentTest, APlayedCycleMovesThePartsAndTheNextClipPutsThemBack)
{
    const RefFish* fish = nullptr;
    // There is no break, so the last penguin row of the table is the one used.
    for (const RefFish& f : CTableManager::Instance()->fishes)
        if (f.family_type == FISH_FAMILY_TYPE::Penguin)
            fish = &f;
    ASSERT_NE(fish, nullptr);
    lumar::GameObject* model = lumar::Resources::Instantiate(fish->resource);
    ASSERT_NE(model, nullptr);
    auto* animator = model->GetComponent<lumar::anim::Animator>();
    ASSERT_NE(animator, nullptr);
    lumar::Transform* leg = model->transform().Find("Model/body/leg_l");
    lumar::Transform* body = model->transform().Find("Model/body");
    ASSERT_NE(leg, nullptr);
    ASSERT_NE(body, nullptr);

    animator->Play("idle_01", 0, 0.0f);
    // A step of zero length applies the pose without letting time pass, so the values read next
    // belong to the first moment of the clip.
    animator->Step(0.0f);
    const glm::quat standing = leg->localRotation();
    const glm::vec3 bodyAtRest = body->localPosition();

    animator->Play("walk", 0, 0.0f);
    animator->Step(0.2f);
    // Two equal rotations have a quaternion dot product of 1 or -1, since q and -q turn the same
    // way; hence the absolute value. The dot is the cosine of half the angle between them, so a
    // gap of 0.001 asks for a swing of a little over 5 degrees.
    EXPECT_GT(1.0f - std::abs(glm::dot(standing, leg->localRotation())), 1e-3f) << "the leg swings";

    animator->Play("swim", 0, 0.0f);
    animator->Step(0.1f);
    EXPECT_GT(glm::length(body->localPosition() - bodyAtRest), 0.01f) << "the body lies down to swim";

    animator->Play("idle_01", 0, 0.0f);
    animator->Step(0.0f);
    // By the same measure, a tolerance of 0.0001 allows the leg to be at most about 1.6 degrees
    // away from where it stood.
    EXPECT_NEAR(std::abs(glm::dot(standing, leg->localRotation())), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(body->localPosition() - bodyAtRest), 0.0f, 1e-4f);
    lumar::GameObject::Destroy(model);
}

TEST_F(FishContentTest, TheBaseObjectCarriesADisabledNavigationAgentAndTheThreeMovers)
{
    lumar::GameObject* base = lumar::Resources::Instantiate("AI/common/AIBase_Penguin");
    ASSERT_NE(base, nullptr);
    auto* agent = base->GetComponent<lumar::nav::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FALSE(agent->enabled());
    // The walk behaviour switches the agent on with these.
    EXPECT_FLOAT_EQ(agent->radius(), 0.35f);
    EXPECT_FLOAT_EQ(agent->height(), 1.0f);
    EXPECT_FLOAT_EQ(agent->speed(), 1.2f);
    EXPECT_FLOAT_EQ(agent->angularSpeed(), 120.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.1f);
    // The behaviour states switch on the mover they move with; a land fish's state stops the first.
    const auto movers = base->GetComponents<IChild>();
    // The count guards the two index reads below, and the order matters too: the walk child comes
    // first, the fly child second.
    ASSERT_EQ(movers.size(), 2u);
    EXPECT_NE(dynamic_cast<Lumaro_WalkChild*>(movers[0]), nullptr);
    // Only the wander state switches the walk child on: its foot fix would hold a sea fish on the
    // sea floor.
    EXPECT_FALSE(base->GetComponent<Lumaro_WalkChild>()->enabled());
    EXPECT_NE(dynamic_cast<Lumaro_FlyChild*>(movers[1]), nullptr);
    // The school child is looked up by its own type, because it is not among the two movers found
    // through IChild.
    ASSERT_NE(base->GetComponent<SchoolChild>(), nullptr);
    // No model of its own: the only child is the school child's look-ahead scanner.
    ASSERT_EQ(base->transform().childCount(), 1);
    EXPECT_EQ(base->transform().GetChild(0)->gameObject().name(), "SchoolChildScanner");
    lumar::GameObject::Destroy(base);
}

// Every child of t, in order.
std::vector<lumar::Transform*> Children(lumar::Transform& t)
{
    // The list is a snapshot of the pointers; children added or removed later do not show in it.
    std::vector<lumar::Transform*> children;
    for (int i = 0; i < t.childCount(); ++i)
        children.push_back(t.GetChild(i));
    return children;
}

// One instance of the main map's controller prefab is loaded and its places are judged by world
// height. The first part takes the schools and flocks, the second goes through each walk set with
// its walkers, diving points, jump-out paths and breaching schools.
TEST_F(FishContentTest, TheMainMapsPlacesLieWhereTheirFishLive)
{
    lumar::GameObject* ai = lumar::Resources::Instantiate("AI/main/navmesh/AIController");
    ASSERT_NE(ai, nullptr);
    lumar::Transform& root = ai->transform();
    lumar::Transform* schools = root.Find("SchoolControllers");
    lumar::Transform* flocks = root.Find("FlyControllers");
    lumar::Transform* walk = root.Find("WalkControllers");
    ASSERT_NE(schools, nullptr);
    ASSERT_NE(flocks, nullptr);
    ASSERT_NE(walk, nullptr);
    // The water line is at height 0.
    for (lumar::Transform* school : Children(*schools))
        EXPECT_LT(school->position().y, -1.0f) << school->gameObject().name();
    // Without this an empty container would satisfy the height loop below.
    ASSERT_FALSE(Children(*flocks).empty());
    for (lumar::Transform* flock : Children(*flocks))
        EXPECT_GT(flock->position().y, 6.0f) << flock->gameObject().name();

    // One set per expansion step (beside them the childless collision meshes); each holds a free
    // walk controller, a diving-point container with points on the beach, and jump-out and
    // breaching containers with a school each.
    std::vector<lumar::Transform*> sets;
    for (lumar::Transform* child : Children(*walk))
        if (child->childCount() > 0)
            sets.push_back(child);
    EXPECT_EQ(sets.size(), 3u) << "the start and the stone's two evolutions";
    for (lumar::Transform* set : sets)
    {
        SCOPED_TRACE(set->gameObject().name());
        int walkers = 0, points = 0;
        lumar::Transform* jumpouts = set->Find("JumpoutControllers");
        lumar::Transform* breachings = set->Find("BreachingControllers");
        // Both containers are needed twice: to be skipped among the set's children and to be
        // walked through afterwards.
        ASSERT_NE(jumpouts, nullptr);
        ASSERT_NE(breachings, nullptr);
        for (lumar::Transform* child : Children(*set))
        {
            // The walkable ground piece lies in world space.
            if (child == jumpouts || child == breachings || child->gameObject().name() == "NavMesh")
                continue;
            // The kind is told by shape, not by name: a child without children of its own counts
            // as a walk controller, one with children as a diving-point container. For a walk
            // controller the loop over points that follows has nothing to do.
            if (child->childCount() == 0)
            {
                ++walkers;
                EXPECT_GT(child->position().y, 1.0f) << child->gameObject().name() << " stands on land";
            }
            for (lumar::Transform* point : Children(*child))
            {
                ++points;
                EXPECT_GT(point->position().y, 0.0f) << point->gameObject().name();
                EXPECT_LT(point->position().y, 2.0f)
                    << point->gameObject().name() << " lies at the water's edge";
            }
        }
        // The height checks above stay silent in a set that has no walkers or points, so each set
        // must show at least one of both.
        EXPECT_GT(walkers, 0);
        EXPECT_GT(points, 0);
        ASSERT_GT(jumpouts->childCount(), 0);
        for (lumar::Transform* container : Children(*jumpouts))
        {
            ASSERT_GT(container->childCount(), 0) << container->gameObject().name();
            // The first child of a container is taken as its school, here and in the breaching
            // loop below.
            lumar::Transform* school = container->GetChild(0);
            EXPECT_LT(school->position().y, 0.0f);
            ASSERT_GT(school->childCount(), 0) << "a jump-out school has its ways out";
            for (lumar::Transform* path : Children(*school))
            {
                // A way out needs at least two points, or its first and last would be the same
                // object, which could not lie both below 0 and above 0.5.
                ASSERT_GE(path->childCount(), 2);
                EXPECT_LT(path->GetChild(0)->position().y, 0.0f) << "the way out starts in the water";
                // The points in between are not read: a path at heights -1, 0.2 and 0.8 passes
                // both height checks.
                EXPECT_GT(path->GetChild(path->childCount() - 1)->position().y, 0.5f) << "and ends on land";
                EXPECT_LT(glm::distance(path->GetChild(0)->position(), school->position()), 6.0f)
                    << "near its school";
            }
        }
        ASSERT_GT(breachings->childCount(), 0);
        for (lumar::Transform* container : Children(*breachings))
        {
            ASSERT_GT(container->childCount(), 0) << container->gameObject().name();
            EXPECT_LT(container->GetChild(0)->position().y, 0.0f);
        }
    }
    lumar::GameObject::Destroy(ai);
}

// A whale keeps its target when it moves from its school to a breaching school; the breaching school
// must give it one of its own, or the whale circles the old target and never leaps.
TEST_F(FishContentTest, AFishMovedFromItsSchoolToABreachingSchoolReachesTheLeapingPlace)
{
    lumar::GameObject* ai = lumar::Resources::Instantiate("AI/main/navmesh/AIController");
    ASSERT_NE(ai, nullptr);
    lumar::Transform* schools = ai->transform().Find("SchoolControllers");
    ASSERT_NE(schools, nullptr);
    ASSERT_GT(schools->childCount(), 0);
    // The first school of the container is the home from which the whale starts in every round.
    SchoolController* home = schools->GetChild(0)->gameObject().GetComponent<SchoolController>();
    ASSERT_NE(home, nullptr);

    // Each step's breaching schools, by the step's set name.
    std::vector<std::pair<std::string, SchoolController*>> breachings;
    // Sets without a breaching container, containers without children and first children without a
    // school controller are passed over. The assertion after the loop makes sure that something
    // was found.
    for (lumar::Transform* set : Children(*ai->transform().Find("WalkControllers")))
        if (lumar::Transform* root = set->Find("BreachingControllers"))
            for (lumar::Transform* container : Children(*root))
                if (container->childCount() > 0)
                    if (auto* school = container->GetChild(0)->gameObject().GetComponent<SchoolController>())
                        breachings.emplace_back(set->gameObject().name(), school);
    ASSERT_FALSE(breachings.empty());

    constexpr float kFrame = 1.0f / 30.0f;
    for (const auto& [setName, breaching] : breachings)
    {
        SCOPED_TRACE(setName + "/" + breaching->gameObject().name());
        // The container is made active whatever state the prefab gives it, so that its school
        // takes part in the frames below.
        breaching->gameObject().transform().parent()->gameObject().SetActive(true);
        lumar::GameObject* whale = lumar::GameObject::Create("Whale");
        whale->transform().SetPosition(home->transform().position());
        whale->AddComponent<lumar::physics::SphereCollider>().SetRadius(0.5f);
        auto& child = whale->AddComponent<SchoolChild>();
        // The school gets a child that is switched off, and nothing else in the test switches it
        // on, so getting the whale to swim is up to AddFish.
        child.SetEnabled(false);
        home->AddFish(*whale, 1.0f);
        // Thirty frames of a thirtieth of a second make one second at home.
        driver.Step(30, kFrame); // swims in its own school with a target there

        // The whale leaves its old school before it joins the new one. It is the same component
        // throughout, so whatever it kept from home goes along, which is the situation under test.
        home->RemoveFish(child);
        breaching->AddFish(*whale, 1.0f);
        bool reached = false;
        // The limit is 90 * 30 = 2700 frames, or 90 simulated seconds; the loop ends as soon as
        // the place is reached.
        for (int frame = 0; frame < 90 * 30 && !reached; ++frame)
        {
            driver.Step(1, kFrame);
            const glm::vec3 p = whale->transform().position();
            // The whale counts as arrived when it is inside the school's area seen from above and
            // no deeper than 5 units below the water line.
            reached = breaching->IsContainsXZ(p) && p.y >= -5.0f;
        }
        EXPECT_TRUE(reached) << "still at " << whale->transform().position().x << ", "
                             << whale->transform().position().y << ", " << whale->transform().position().z;
        // The whale is taken out of the school before it is destroyed, so the school, which lives
        // on into the next round, does not keep a fish that is gone.
        breaching->RemoveFish(child);
        lumar::GameObject::Destroy(whale);
    }
    lumar::GameObject::Destroy(ai);
}

TEST_F(FishContentTest, TheShippedContentHasEveryNameTheFishTablesGive)
{
    CGameManager& root = lumar::GameObject::Create("root")->AddComponent<CGameManager>();
    // An empty report means that nothing is missing. Comparing the text itself prints the whole
    // report on failure, so the missing names can be read from the test output.
    EXPECT_EQ(root.ValidateFishes(), "");
    lumar::GameObject::Destroy(&root.gameObject());
}

// ---------------------------------------------------------------------------------------------
// The check over fixture contents: one fish table, one animation table, a model per case.

struct ValidateCase
{
    const char* what;
    const char* fish;         // rows of main_fish
    const char* animation;    // rows of main_fish_animation
    const char* model;        // AI/fish/a
    const char* controller;   // Animation/fishA (nullptr: none)
    const char* aiController; // AI/main/navmesh/AIController (nullptr: none)
    // Pieces of text the report must contain, in whatever order. An empty list asks for an
    // entirely empty report.
    std::vector<std::string> present;
    // Pieces of text that must not occur, used to show that a found name is not reported or that a
    // check stopped where it should.
    std::vector<std::string> absent;
};

// The smallest model that can pass: an animator with a controller path and the part Model/body,
// which is the one the clips made by States turn.
constexpr const char* kAnimated =
    R"({"name": "a", "components": [{"type": "Animator", "controller": "Animation/fishA"}],
  "children": [{"name": "Model", "children": [{"name": "body"}]}]})";
// These rows give a small seal idle_01 and walk, both by fallback, and a small penguin idle_flap
// and walk. The LARGE row is there to be ignored, since the fish of the cases are SMALL.
constexpr const char* kSmallRows = R"([
  {"family_type": "None", "ai_state": "IDLE", "animation_name": "idle_01", "chance": 100, "size": "SMALL"},
  {"family_type": "None", "ai_state": "MOVE", "animation_name": "walk", "chance": 100, "size": "SMALL"},
  {"family_type": "Penguin", "ai_state": "IDLE", "animation_name": "idle_flap", "chance": 100, "size": "SMALL"},
  {"family_type": "None", "ai_state": "SWIM", "animation_name": "swim", "chance": 100, "size": "LARGE"}])";
// Gives no controller or diving-point name, so a case using it can leave out the AI controller.
constexpr const char* kPlainSeal =
    R"([{"idx": 1, "family_type": "Seal", "size": "SMALL", "resource": "AI/fish/a"}])";

// Names the case in test output.
void PrintTo(const ValidateCase& c, std::ostream* os)
{
    *os << c.what;
}

// Builds the text of a controller with one state per name, each holding a one-second clip that
// turns Model/body. The comma is put in front of each state but the first, so that one name or
// several both give valid JSON.
std::string States(std::initializer_list<const char*> names)
{
    std::string states;
    for (const char* n : names)
        states += std::string(states.empty() ? "" : ", ") + R"({"name": ")" + n +
                  R"(", "clip": {"length": 1, "curves": [{"path": "Model/body", "property": "rotation",
                       "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 1, "v": [0, 30, 0]}]}]}})";
    return R"({"name": "fishA", "layers": [{"name": "Base Layer", "states": [)" + states + "]}]}";
}

// Runs the game root's check on a content folder and two tables written for the case, so the
// expected lines follow from the few names in the constants here and not from the shipped content.
class FishValidateTest : public RecordTest, public ::testing::WithParamInterface<ValidateCase>
{
protected:
    void TearDown() override
    {
        driver.Step(1);
        // The content root is static while the folder belongs to the test object, which is
        // destroyed after TearDown. It is reset here so that it does not go on pointing to a
        // folder that has been removed.
        lumar::Resources::SetContentRoot({});
        RecordTest::TearDown();
    }
    lumar::testing::TempDir content;
    lumar::TestDriver driver{0.1f};
};

// The four state lists are made to fit kSmallRows; this one has both names a small seal needs.
const std::string kSealStates = States({"idle_01", "walk"});
// Lacks idle_01 on purpose: a penguin has its own IDLE row, so the fallback name must not be asked
// for.
const std::string kPenguinFlapOnly = States({"idle_flap", "walk"});
// The same states as the seal's list, but for a penguin idle_flap is missing from it.
const std::string kPenguinNoFlap = States({"idle_01", "walk"});
const std::string kMissingWalk = States({"idle_01"});
// "idle_01" names a clip that is nowhere; "walk" moves a tail the model does not have.
constexpr const char* kBrokenClips = R"({"name": "fishA", "layers": [{"name": "Base Layer", "states": [
  {"name": "idle_01", "clip": "Animation/none"},
  {"name": "walk", "clip": {"length": 1, "curves": [
    {"path": "Model/body", "property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0]}]},
    {"path": "Model/tail", "property": "rotation", "keys": [{"t": 0, "v": [0, 0, 0]}]},
    {"path": "Model/tail", "property": "position", "keys": [{"t": 0, "v": [0, 0, 0]}]}]}}]}]})";

// Schools and flocks in their containers; two walk sets (the second lacks the diving points and
// the fixed walk controller) and the navigation-mesh builder beside them.
constexpr const char* kAI = R"({"name": "AIController", "children": [
  {"name": "SchoolControllers", "children": [{"name": "School_A"}]},
  {"name": "FlyControllers", "children": [{"name": "Fly_A"}]},
  {"name": "WalkControllers", "children": [
    {"name": "Set0", "children": [{"name": "Walk_0"}, {"name": "Dive_B", "children": [{"name": "p0"}]},
      {"name": "JumpoutControllers", "children": [{"name": "Jump_A", "children": [{"name": "Jump_A_school"}]}]},
      {"name": "BreachingControllers", "children": [{"name": "Breach_A"}]}]},
    {"name": "Set1", "children": [{"name": "Walk_1"},
      {"name": "JumpoutControllers", "children": [{"name": "Jump_A"}]},
      {"name": "BreachingControllers", "children": [{"name": "Breach_A"}]}]},
    {"name": "NavMeshBuilder"}]}]})";

// Makes one small seal's row; names is a piece of JSON with further fields and may be empty but
// not null, as its first character is read. The comma before it is written only when there is
// something to follow, because a trailing comma would break the JSON.
std::string Fish(int idx, const char* movement, const char* names)
{
    return R"({"idx": )" + std::to_string(idx) +
           R"(, "family_type": "Seal", "size": "SMALL", "resource": "AI/fish/a", )" +
           R"("movement_type": ")" + movement + "\"" + (names[0] != '\0' ? ", " : "") + names + "}";
}

// In kAI, Jump_A and Breach_A stand in both walk sets but Dive_B only in Set0, so Set1 is the one
// place to be reported.
const std::string kNamesEverything =
    "[" + Fish(1, "Ocean", R"("school_controller_name": "School_A", "divingpoint_name": "Dive_B",
                             "jumpout_controller_name": "Jump_A", "breaching_controller_name": "Breach_A")") +
    "]";
// Each name exists somewhere in kAI, but not where its field is looked up. Fish 1 flies, so
// School_A is sought among the flocks; fish 4 names Jump_A_school and p0, which lie one level
// deeper than the places searched.
const std::string kWrongPlaces =
    "[" + Fish(1, "Land_Fly", R"("school_controller_name": "School_A")") + ", " +
    Fish(2, "Ocean", R"("school_controller_name": "Fly_A")") + ", " +
    Fish(3, "Land_Ocean", R"("jumpout_controller_name": "Dive_B", "divingpoint_name": "Jump_A")") + ", " +
    Fish(4, "Ocean", R"("breaching_controller_name": "Jump_A_school", "school_controller_name": "p0")") + "]";
// Walk_0 stands in Set0 only, while the lookup covers both sets.
const std::string kFixedWalk = "[" + Fish(5, "Land", R"("fixed_walk_controller_name": "Walk_0")") + "]";
// S occurs nowhere in kAI, and two fish ask for it, which should give one line with both numbers.
const std::string kShared = "[" + Fish(1, "Ocean", R"("school_controller_name": "S")") + ", " +
                            Fish(2, "Ocean", R"("school_controller_name": "S")") + "]";
// Pairs a name looked up once for the map, the school, with one looked up in each walk set, the
// diving point. A case without walk sets can so show that only the second goes missing.
const std::string kOneSeal =
    "[" + Fish(1, "Ocean", R"("school_controller_name": "School_A", "divingpoint_name": "Dive_B")") + "]";

// The rows keep plain pointers into the strings above. Those strings are built at start-up in the
// order they are written, so they must stay above this table, and they must not change afterwards.
const ValidateCase kCases[] = {
    {"without the AI controller one line says so",
     kOneSeal.c_str(),
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     nullptr,
     {"not found AI controller : path [AI/main/navmesh/AIController]"},
     {"not found school_controller_name", "animation"}},
    {"each name found where the fish looks it up; a step without it is named",
     kNamesEverything.c_str(),
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     kAI,
     {"not found divingpoint_name : name [Dive_B], in [Set1], fish idx [1]"},
     {"not found AI controller", "School_A", "Jump_A", "Breach_A", "NavMeshBuilder"}},
    {"a name borne by an object of another kind is missing",
     kWrongPlaces.c_str(),
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     kAI,
     {"not found school_controller_name : name [School_A], in [FlyControllers], fish idx [1]",
      "not found school_controller_name : name [Fly_A], in [SchoolControllers], fish idx [2]",
      "not found jumpout_controller_name : name [Dive_B], in [Set0, Set1], fish idx [3]",
      "not found divingpoint_name : name [Jump_A], in [Set0, Set1], fish idx [3]",
      "not found breaching_controller_name : name [Jump_A_school], in [Set0, Set1], fish idx [4]",
      "not found school_controller_name : name [p0], in [SchoolControllers], fish idx [4]"},
     {}},
    {"a fixed walk controller must be in every step's set",
     kFixedWalk.c_str(),
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     kAI,
     {"not found fixed_walk_controller_name : name [Walk_0], in [Set1], fish idx [5]"},
     {"Set0"}},
    {"without walk sets every step-bound name is missing",
     kOneSeal.c_str(),
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     R"({"name": "AIController", "children": [{"name": "SchoolControllers", "children": [{"name": "School_A"}]}]})",
     {"not found divingpoint_name : name [Dive_B], in [WalkControllers], fish idx [1]"},
     {"School_A"}},
    {"a name several fish share is one line listing them",
     kShared.c_str(),
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     kAI,
     {"not found school_controller_name : name [S], in [SchoolControllers], fish idx [1, 2]"},
     {"fish idx [1]\n", "animation"}},
    {"a table naming nothing needs no AI controller",
     kPlainSeal,
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     nullptr,
     {},
     {"not found"}},
    {"a state the family falls back to and the controller lacks is missing",
     kPlainSeal,
     kSmallRows,
     kAnimated,
     kMissingWalk.c_str(),
     nullptr,
     {"missing animation : controller [Animation/fishA], name [walk], fish idx [1]"},
     {"name [idle_01]"}},
    {"a family's own rows replace the fallback of that behaviour",
     R"([{"idx": 7, "family_type": "Penguin", "size": "SMALL", "resource": "AI/fish/a"}])",
     kSmallRows,
     kAnimated,
     kPenguinFlapOnly.c_str(),
     nullptr,
     {},
     {"animation"}},
    {"a family's own animation the controller lacks is missing",
     R"([{"idx": 7, "family_type": "Penguin", "size": "SMALL", "resource": "AI/fish/a"}])",
     kSmallRows,
     kAnimated,
     kPenguinNoFlap.c_str(),
     nullptr,
     {"missing animation : controller [Animation/fishA], name [idle_flap], fish idx [7]"},
     {"name [idle_01]"}},
    {"rows of another size are not needed",
     kPlainSeal,
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     nullptr,
     {},
     {"name [swim]"}},
    {"a state without its clip and a clip moving a part the model lacks are named",
     kPlainSeal,
     kSmallRows,
     kAnimated,
     kBrokenClips,
     nullptr,
     {"missing clip : controller [Animation/fishA], name [idle_01], fish idx [1]",
      "missing clip part : controller [Animation/fishA], name [walk], path [Model/tail], fish idx [1]\n\n"},
     {"Model/body", "missing animation",
      "name [walk], path [Model/tail], fish idx [1]\n\nmissing clip part"}},
    {"a model without an animator is named",
     kPlainSeal,
     kSmallRows,
     R"({"name": "a"})",
     nullptr,
     nullptr,
     {"no animator : idx [1], path [AI/fish/a]"},
     {"missing animation"}},
    {"a controller that does not load is named once",
     kPlainSeal,
     kSmallRows,
     kAnimated,
     nullptr,
     nullptr,
     {"not found animator controller : path [Animation/fishA], fish idx [1]"},
     {"missing animation"}},
    {"a missing template is named and not checked further",
     R"([{"idx": 3, "family_type": "Seal", "size": "SMALL", "resource": "AI/fish/gone", "textcode_name": "t"}])",
     kSmallRows,
     kAnimated,
     kSealStates.c_str(),
     nullptr,
     {"not found fish : idx [3], path [AI/fish/gone], text t"},
     {"animator"}},
};

TEST_P(FishValidateTest, ReportsWhatTheFishTablesNameAndTheContentLacks)
{
    const ValidateCase& c = GetParam();
    SCOPED_TRACE(c.what);
    UseTables({{"Table/main/main_fish", c.fish}, {"Table/main/main_fish_animation", c.animation}});
    // The model is written under one fixed name, so a row that asks for AI/fish/gone finds no
    // template.
    content.Write("AI/fish/a.prefab.json", c.model);
    // A null pointer leaves the file unwritten, which is how a case describes a controller that
    // cannot be loaded.
    if (c.controller != nullptr)
        content.Write("Animation/fishA.controller.json", c.controller);
    if (c.aiController != nullptr)
        content.Write("AI/main/navmesh/AIController.prefab.json", c.aiController);
    // The root is switched over before ValidateFishes runs, so the check looks into the case's
    // folder.
    lumar::Resources::SetContentRoot(content.path());

    CGameManager& root = lumar::GameObject::Create("root")->AddComponent<CGameManager>();
    const std::string report = root.ValidateFishes();
    for (const std::string& line : c.present)
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    // This also catches repeats. Two curves of walk in kBrokenClips move Model/tail, and that case
    // forbids a second "missing clip part" line after the first.
    for (const std::string& text : c.absent)
        EXPECT_EQ(report.find(text), std::string::npos) << text << "\nin:\n" << report;
    // A case that expects no line demands an empty report, which also catches messages its absent
    // list did not think of.
    if (c.present.empty())
    {
        EXPECT_EQ(report, "");
    }
    lumar::GameObject::Destroy(&root.gameObject());
}

// The generated tests are numbered from 0 in the order of kCases, so a row put in the middle
// renumbers those after it; the text of what identifies a case.
INSTANTIATE_TEST_SUITE_P(Cases, FishValidateTest, ::testing::ValuesIn(kCases));

} // namespace
} // namespace ExpansionMap::UserDataTest

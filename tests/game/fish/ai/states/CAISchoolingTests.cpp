/*
 * Checks how a schooling fish joins and leaves its school, which speed it enters with, and when it
 * decides to jump out or breach. The tests run on game time: they step a SeaWorld, watch the state
 * machine's current state and compare the moment of a change with the expected draw time, allowing
 * for the length of a frame. Most decisions come from the fish's own draws; in group mode they
 * come from a controller, for which DecidingController stands in. Membership is read from the
 * school's _roamers and from the SchoolChild, which is enabled while it swims in a school.
 */
#include "game/fish/ai/states/CAISchooling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/base/EnumNames.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "tests/game/fish/ai/states/SeaFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using namespace SeaTest;
using STATE = FISH_AI_STATE;

// Looks for the pointer itself, so this asks whether this very component is listed, not whether
// some fish of the same kind is.
bool InSchool(const SchoolController& school, const SchoolChild* child)
{
    return std::find(school._roamers.begin(), school._roamers.end(), child) != school._roamers.end();
}

// Takes half as half extents and counts the border as inside, with 1e-4 of slack for rounding.
// Around a centre of 0 with a half of 5, x = -5 passes and x = 5.1 fails.
bool InsideBox(const glm::vec3& p, const glm::vec3& centre, const glm::vec3& half)
{
    const glm::vec3 d = glm::abs(p - centre);
    return d.x <= half.x + 1e-4f && d.y <= half.y + 1e-4f && d.z <= half.z + 1e-4f;
}

// Steps until the fish leaves `state` or `seconds` pass; the game time of the change, if any.
std::optional<float> TimeOfLeaving(SeaWorld& world, CFish& fish, STATE state, float seconds)
{
    const float start = lumar::Time::time();
    while (lumar::Time::time() - start < seconds)
    {
        // Steps before it looks, so the result includes the frame in which the change happened and
        // can be up to a frame later than the nominal time. A state already left before the call
        // is reported after one step, not as zero.
        world.driver().Step();
        if (fish.aiManager()->GetCurrentState() != state)
            return lumar::Time::time() - start;
    }
    return std::nullopt;
}

// A walk controller whose group decision for every species is the one given.
class DecidingController : public IController
{
public:
    // Null until a test sets it, which stands for a controller that has not decided yet.
    // GetCurrentAIBehaviour returns it for whatever index it is asked about.
    std::shared_ptr<const CFishAIBlackboard> decision;

    void AddChild(IChild*) override {}
    void RemoveChild(IChild*) override {}
    bool IsAddChild(lumar::GameObject&) override { return false; }
    bool Exists(int) const override { return false; }
    int GetChildCount(int) const override { return 0; }
    std::vector<int> GetOverflowFishes() const override { return {}; }
    void MoveChildrenTo(IController*, int, int) override {}
    const std::vector<IChild*>& GetRoamerList() const override { return roamers_; }
    lumar::GameObject* GetGameObject() override { return nullptr; }
    void UpdateAIBehaviour(int) override {}
    std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour(int) const override { return decision; }
    FISH_FAMILY_TYPE GetFamilyType() const override { return FISH_FAMILY_TYPE::None; }
    const std::vector<FISH_FAMILY_TYPE>* GetExcludeFamilyTypes() const override { return nullptr; }
    bool IsFixedController() const override { return false; }

private:
    // Stays empty, since AddChild ignores its argument. It is a member because GetRoamerList
    // returns a reference, which needs an object that outlives the call.
    std::vector<IChild*> roamers_;
};

TEST(CAISchooling, ASeaFishThatCanWalkJumpsOutAtItsFirstDrawOtherThanSwim)
{
    struct Case
    {
        int fish;
        std::optional<float> jumpsAt; // seconds after the start; none: never within 40 s
    };
    const Case cases[] = {
        {kIdleWalker, 2.0f},
        {kMoveWalker, 2.0f},
        {kSitWalker, 2.0f},
        {kBreachWalker, 2.0f},
        {kSwimOnlyWalker, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SeaWorld world;
        CFish& fish = world.MakeFish(c.fish, {0.0f, -3.0f, 0.0f});
        world.driver().Step();
        fish.StartAIController(false);
        ASSERT_EQ(fish.aiManager()->GetCurrentState(), STATE::SCHOOLING);
        EXPECT_TRUE(InSchool(*world.map().school, fish.gameObject().GetComponent<SchoolChild>())) << c.fish;

        const std::optional<float> left = TimeOfLeaving(world, fish, STATE::SCHOOLING, 40.0f);
        // Ties the two optionals together: past this line either both hold a value or neither
        // does, so the block below can dereference both.
        ASSERT_EQ(left.has_value(), c.jumpsAt.has_value()) << c.fish;
        if (left)
        {
            EXPECT_NEAR(*left, *c.jumpsAt, 0.06f) << c.fish;
            EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::JUMPOUT) << c.fish;
        }
    }
}

// Some of this fish's draws may be swims, so the number of draws before the jump is not fixed.
// What can be checked is that the jump falls on a multiple of the two seconds between draws.
TEST(CAISchooling, AMixedWalkerJumpsOutAtOneOfItsDrawTimes)
{
    SeaWorld world;
    CFish& fish = world.MakeFish(kMixedWalker, {0.0f, -3.0f, 0.0f});
    world.driver().Step();
    fish.StartAIController(false);
    const std::optional<float> left = TimeOfLeaving(world, fish, STATE::SCHOOLING, 120.0f);
    ASSERT_TRUE(left.has_value());
    // Leaving after 6.05 s gives 3.025 draws, which is 0.025 from a whole number and passes.
    // Leaving after 7 s gives 3.5 and fails. The 0.03 allowed is 0.06 s of game time.
    const float draws = *left / 2.0f;
    EXPECT_NEAR(draws, std::round(draws), 0.03f) << *left;
    EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::JUMPOUT);
}

TEST(CAISchooling, AFishThatCannotWalkBreachesOnlyOnABreachingDraw)
{
    struct Case
    {
        int fish;
        std::optional<float> breachesAt;
    };
    const Case cases[] = {{kWhale, 1.0f}, {kCalmWhale, std::nullopt}};
    for (const Case& c : cases)
    {
        // A coarse frame keeps the calm whale's 300 s down to about 1200 steps. The price is
        // precision, so the tolerance below has to be a little more than one 0.25 s frame.
        SeaWorld world(0.25f);
        CFish& fish = world.MakeFish(c.fish, {0.0f, -3.0f, 0.0f});
        world.driver().Step();
        fish.StartAIController(false);
        const std::optional<float> left = TimeOfLeaving(world, fish, STATE::SCHOOLING, 300.0f);
        ASSERT_EQ(left.has_value(), c.breachesAt.has_value()) << c.fish;
        if (left)
        {
            EXPECT_NEAR(*left, *c.breachesAt, 0.26f);
            EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::BREACHING);
        }
        else
        {
            EXPECT_TRUE(InSchool(*world.map().school, fish.gameObject().GetComponent<SchoolChild>()));
        }
    }
}

TEST(CAISchooling, TheSpeedOnEntryFollowsThePreviousState)
{
    struct Case
    {
        std::optional<STATE> previous; // none: the first start
        float expected;                // < 0: a fresh draw in the school's 2..4
    };
    // The negative values are markers, not speeds. After DIVING the speed is kept, after BREACHING
    // it is zero, and in the other cases it is drawn anew.
    const Case cases[] = {
        {std::nullopt, -1.0f},  {STATE::DIVING, 7.5f},   {STATE::BREACHING, 0.0f},
        {STATE::WANDER, -1.0f}, {STATE::JUMPOUT, -1.0f},
    };
    for (const Case& c : cases)
    {
        SeaWorld world;
        CFish& fish = world.MakeFish(kCalmWhale, {0.0f, -3.0f, 0.0f});
        if (c.previous)
            fish.aiManager()->ChangeState(*c.previous);
        auto* child = fish.gameObject().GetComponent<SchoolChild>();
        // Set after the previous state is entered and with no step before the next change, so
        // schooling finds exactly this speed. 7.5 lies outside 2..4, so a speed that was kept
        // cannot pass for a fresh draw.
        child->_speed = 7.5f;
        fish.aiManager()->ChangeState(STATE::SCHOOLING);
        const std::string label = c.previous ? std::string(EnumName(*c.previous)) : "first start";
        if (c.expected >= 0.0f)
        {
            EXPECT_EQ(child->_speed, c.expected) << label;
        }
        else
        {
            EXPECT_GE(child->_speed, 2.0f) << label;
            EXPECT_LE(child->_speed, 4.0f) << label;
        }
    }
}

TEST(CAISchooling, TheSwimAnimationIsDrawnAgainEveryThreeToNineSeconds)
{
    SeaWorld world;
    CFish& fish = world.MakeFish(kTwoSwims, {0.0f, -3.0f, 0.0f});
    world.driver().Step();
    fish.StartAIController(false);
    const CFishAnimationPlayer& player = *fish.aiManager()->animationPlayer();
    const float start = lumar::Time::time();
    std::string playing = player.prevAnimationStateName();
    std::set<std::string> names{playing};
    std::vector<float> changes;
    while (lumar::Time::time() - start < 150.0f)
    {
        world.driver().Step();
        // Sees a draw just when the name differs. A draw that picks the animation already playing
        // goes unnoticed, so the gap between two recorded changes can be longer than nine seconds;
        // this is why the loop below checks the lower limit alone.
        if (player.prevAnimationStateName() != playing)
        {
            playing = player.prevAnimationStateName();
            names.insert(playing);
            changes.push_back(lumar::Time::time() - start);
        }
    }
    EXPECT_EQ(names, (std::set<std::string>{"swim", "swim2"}));
    ASSERT_GE(changes.size(), 4u);
    // Zero is the moment of entry, so the first change too must come at least three seconds after
    // the fish began to school.
    float previous = 0.0f;
    for (float t : changes)
    {
        // Replays start on whole seconds after the entry, at least 3 s apart.
        EXPECT_NEAR(t, std::round(t), 0.06f);
        EXPECT_GE(t - previous, 3.0f - 0.06f);
        previous = t;
    }
}

TEST(CAISchooling, AnObeyingWalkerJumpsOutWhenItsControllerDecidesForLand)
{
    struct Case
    {
        std::optional<ANIMAL_AI_STATE> decision; // none: no decision yet
        bool jumps;
    };
    // No decision, SWIM and BREACHING keep the fish in the water; IDLE, MOVE and SIT send it out.
    // The fish is a kSwimOnlyWalker, whose own draws do not make it jump in the first test, so a
    // jump here comes from the controller.
    const Case cases[] = {
        {std::nullopt, false},         {ANIMAL_AI_STATE::SWIM, false}, {ANIMAL_AI_STATE::BREACHING, false},
        {ANIMAL_AI_STATE::IDLE, true}, {ANIMAL_AI_STATE::MOVE, true},  {ANIMAL_AI_STATE::SIT, true},
    };
    for (const Case& c : cases)
    {
        SeaWorld world;
        CFish& fish = world.MakeFish(kSwimOnlyWalker, {0.0f, -3.0f, 0.0f});
        DecidingController master;
        if (c.decision)
        {
            auto board = std::make_shared<CFishAIBlackboard>();
            board->currentAIState = *c.decision;
            master.decision = board;
        }
        // The mode is set before the start, so the controller's decision is already in place when
        // schooling is entered.
        fish.aiManager()->SetAIMode(AI_MODE::GROUP, &master);
        fish.StartAIController(false);
        // Entry itself does not act on the decision: the fish schools first, and the jump comes
        // with the step that follows.
        EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::SCHOOLING);
        world.driver().Step();
        const STATE expected = c.jumps ? STATE::JUMPOUT : STATE::SCHOOLING;
        EXPECT_EQ(fish.aiManager()->GetCurrentState(), expected)
            << (c.decision ? EnumName(*c.decision) : "none");
        world.driver().Step(40);
        EXPECT_EQ(fish.aiManager()->GetCurrentState(), expected)
            << (c.decision ? EnumName(*c.decision) : "none");
    }
}

TEST(CAISchooling, TheFishStaysUnderTheSurfaceAfterItsSchoolChildMovesIt)
{
    struct Case
    {
        STATE state;
        int fish;
    };
    const Case cases[] = {{STATE::SCHOOLING, kSwimOnlyWalker}, {STATE::BREACHING, kCalmWhale}};
    for (const Case& c : cases)
    {
        SeaWorld world;
        CFish& fish = world.MakeFish(c.fish, {0.0f, -0.5f, 0.0f});
        // Heading steeply up, toward a waypoint high above the water.
        fish.transform().SetRotation(glm::angleAxis(glm::radians(-60.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
        // Both schools get the high waypoint because the two cases swim in different ones,
        // SCHOOLING in the first and BREACHING in the second.
        world.map().school->currentWaypointPosition = {0.0f, 30.0f, 0.0f};
        world.map().breachSchool->currentWaypointPosition = {0.0f, 30.0f, 0.0f};
        // As after a dive: the school child is off until the state joins it to a school, so it is
        // enabled (and updated) after the state itself.
        fish.gameObject().GetComponent<SchoolChild>()->SetEnabled(false);
        fish.aiManager()->ChangeState(c.state);
        float highest = -100.0f;
        for (int i = 0; i < 30; ++i)
        {
            world.driver().Step();
            // Keeps the maximum over all steps, since a fish that rises above the water for a
            // single frame and sinks again would pass a check of the final height.
            highest = std::max(highest, fish.transform().position().y);
        }
        EXPECT_LE(highest, 0.0f) << EnumName(c.state);
        // A fish that never moved would also stay under water, so progress along z is required as
        // well. The rotation turns +z into about (0, 0.87, 0.5), and holding the height down still
        // leaves the z part.
        EXPECT_GT(fish.transform().position().z, 0.5f) << EnumName(c.state) << ": the fish did not swim";

        // Out of the state the fish may be above the water.
        fish.aiManager()->ChangeState(STATE::DIVING);
        fish.transform().SetPosition({0.0f, 4.0f, 0.0f});
        world.driver().Step(3);
        EXPECT_EQ(fish.transform().position().y, 4.0f) << EnumName(c.state);
    }
}

TEST(CAISchooling, MessagesReachTheSchoolChild)
{
    SeaWorld world;
    CFish& fish = world.MakeFish(kSwimOnlyWalker, {50.0f, -30.0f, 50.0f});
    fish.StartAIController(false);
    auto* child = fish.gameObject().GetComponent<SchoolChild>();
    SchoolController& school = *world.map().school;

    fish.SendStateMessage(AIStateMessage::FORCE_MOVE_TO_STARTING_POSITION, EmptyGameMessageArgs());
    EXPECT_TRUE(InsideBox(fish.transform().position(), school.transform().position(), school.GetCubeArea()));
    // Put back because the first message left the fish inside the box, where the second check
    // would pass even if the message did nothing.
    fish.transform().SetPosition({50.0f, -30.0f, 50.0f});
    fish.SendStateMessage(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION, EmptyGameMessageArgs());
    EXPECT_TRUE(InsideBox(fish.transform().position(), school.transform().position(), school.GetCubeArea()));

    fish.SendStateMessage(AIStateMessage::ON_TOUCH_HEART, EmptyGameMessageArgs());
    EXPECT_FLOAT_EQ(child->_speed, school._maxSpeed * SchoolChild::SURPRISE_SPEED);

    // No step runs between this reading and the comparison, so a difference could come from the
    // MAP_EXPANDED message alone and not from swimming.
    const glm::vec3 before = fish.transform().position();
    fish.SendStateMessage(AIStateMessage::MAP_EXPANDED, EmptyGameMessageArgs());
    EXPECT_EQ(fish.transform().position(), before);
    EXPECT_TRUE(InSchool(school, child));

    fish.RemoveFromAIController();
    EXPECT_FALSE(InSchool(school, child));
    EXPECT_FALSE(child->enabled());
    EXPECT_EQ(child->_spawner, nullptr);
}

TEST(CAISchooling, LeavingTheStateLeavesTheSchool)
{
    SeaWorld world;
    CFish& fish = world.MakeFish(kSwimOnlyWalker, {0.0f, -3.0f, 0.0f});
    fish.StartAIController(false);
    auto* child = fish.gameObject().GetComponent<SchoolChild>();
    ASSERT_TRUE(child->enabled());
    fish.aiManager()->ChangeState(STATE::JUMPOUT);
    EXPECT_FALSE(InSchool(*world.map().school, child));
    EXPECT_FALSE(child->enabled());
}

TEST(CAISchooling, WithoutAMapTheFishSwimsInPlaceAndStillDecides)
{
    SeaWorld world;
    // Replaced before the fish is made, so it finds no controller from its first moment on and has
    // no school to join.
    world.fishMap.aiController = [] { return static_cast<CAIController*>(nullptr); };
    CFish& fish = world.MakeFish(kIdleWalker, {0.0f, -3.0f, 0.0f});
    lumar::testing::LogCapture capture;
    fish.StartAIController(false);
    EXPECT_EQ(fish.aiManager()->animationPlayer()->prevState(), ANIMAL_AI_STATE::SWIM);
    // The limit of 2 s is the same as for a kIdleWalker with a map: the draws do not depend on
    // having a school.
    const std::optional<float> left = TimeOfLeaving(world, fish, STATE::SCHOOLING, 5.0f);
    ASSERT_TRUE(left.has_value());
    EXPECT_NEAR(*left, 2.0f, 0.06f);
    // No way out either: back to swimming.
    world.driver().Step(2);
    EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::SCHOOLING);
    // By now SCHOOLING has been entered twice, at the start and on the return from the failed
    // jump, yet the warning is logged once.
    EXPECT_EQ(capture.Count(lumar::LogLevel::Warning, "schooling on"), 1);
    EXPECT_EQ(fish.transform().position(), glm::vec3(0.0f, -3.0f, 0.0f));
}

} // namespace
} // namespace ExpansionMap

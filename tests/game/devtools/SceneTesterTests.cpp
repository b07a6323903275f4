// The test scenes' testers on the scenes that hold them: flocks handed over, spots landed on, birds
// added, the breach's timeline, the flip-book, paths, and the balance screen's runs.

#include <gtest/gtest.h>

#include <fstream>
#include <chrono>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/base/AlphabetUnit.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/devtools/scenes/BalanceTestView.h"
#include "game/devtools/scenes/DevelopmentScenes.h"
#include "game/devtools/scenes/FlockTesters.h"
#include "game/devtools/scenes/Sword.h"
#include "game/devtools/scenes/TestAnimationPosition.h"
#include "game/devtools/scenes/navmeshPathTest.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/BirdChildBase.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_ChangeController.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;

// The test framework builds a new fixture for every test, so each one has its own driver and loads
// its own copy of a scene.
class SceneTesters : public ::testing::Test
{
protected:
    // Loads the scene and runs it until its objects have started.
    template <class T> T& Load(std::string_view scene)
    {
        RegisterDevelopmentScenes();
        // ASSERT needs a function returning void, so failures in here are recorded with EXPECT.
        EXPECT_TRUE(lumar::SceneManager::LoadScene(DevelopmentSceneIndex(scene)));
        // Objects are searched for only after these frames, so tests see the state after start-up,
        // for example flocks that already have roamers.
        driver.Step(3);
        T* found = GameObject::FindObjectOfType<T>();
        EXPECT_NE(found, nullptr) << scene;
        return *found;
    }

    lumar::TestDriver driver{0.05f};
};

// A set of pointers ignores list order, so flocks can be compared and joined even though a
// handover may reorder them.
std::set<IChild*> Roamers(const Lumaro_ControllerBase& controller)
{
    const auto& list = controller.GetRoamerList();
    return {list.begin(), list.end()};
}

TEST_F(SceneTesters, FlyGroupSendsAFlockToEachSideOfTheChanger)
{
    group_fly_tester& tester = Load<group_fly_tester>("test_fly_group");
    Lumaro_FlyController& first = *tester.controllers[0].get();
    Lumaro_FlyController& second = *tester.controllers[1].get();
    Lumaro_ChangeController& changer = *tester.changer.get();
    // The expectations below depend on which flock is on which side, so the wiring of the scene is
    // confirmed first.
    ASSERT_EQ(changer.lhsTarget.get(), &second) << "the changer's left side is the second flock";
    // Both flocks are copied before the handover, because the controllers' own lists change with
    // it.
    const std::set<IChild*> firstFlock = Roamers(first);
    const std::set<IChild*> secondFlock = Roamers(second);
    ASSERT_FALSE(firstFlock.empty());

    tester.AllLeftGroup();
    EXPECT_TRUE(first.GetRoamerList().empty());
    std::set<IChild*> all = firstFlock;
    all.insert(secondFlock.begin(), secondFlock.end());
    EXPECT_EQ(Roamers(second), all) << "every roamer is listed by its new controller";
    for (IChild* child : firstFlock)
    {
        // A handover has two halves: the controller's list, checked above, and the child's own
        // reference to its controller. If only one changed, a roamer would be listed in one flock
        // and steered by the other.
        EXPECT_EQ(child->GetGameObject().GetComponent<Lumaro_FlyChild>()->spawner(), &second);
        const auto* player = child->GetGameObject().GetComponent<CFishAnimationPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_NE(player->currentHash(), 0) << "it flies with its flight animation";
    }

    tester.AllRightGroup();
    EXPECT_TRUE(second.GetRoamerList().empty());
    EXPECT_EQ(Roamers(first), all) << "and all of them come back";
    // Waypoints chosen for the second flock may still be in use right after the handover. Twenty
    // frames give the roamers time to take new ones around the first flock's centre.
    driver.Step(20);
    for (IChild* child : all)
        EXPECT_LT(glm::distance(child->GetGameObject().GetComponent<Lumaro_FlyChild>()->wayPoint(),
                                first.GetWayPointCenterPosition()),
                  glm::length(first.GetMoveArea()) * 2.0f)
            << "they fly for the first flock's area";
}

TEST_F(SceneTesters, FlyGroupAreaBoxesFollowTheWaypointBoxesAndTheChangerSwitches)
{
    group_fly_tester& tester = Load<group_fly_tester>("test_fly_group");
    // One more frame, so the boxes have taken over the controllers' current waypoint areas.
    driver.Step(1);
    for (std::size_t i = 0; i < tester.controllers.size(); ++i)
    {
        const GameObject* box = tester.areaObjs()[i];
        const Lumaro_FlyController& controller = *tester.controllers[i].get();
        EXPECT_TRUE(box->activeSelf());
        // The box is scaled to twice the waypoint area on each axis, so an area of 3 gives a scale
        // of 6.
        EXPECT_EQ(box->transform().localScale(), 2.0f * controller.GetWayPointArea());
        EXPECT_EQ(box->transform().position(), controller.GetWayPointCenterPosition());
    }
    // ShowArea switches between shown and hidden; the boxes were visible, so the first call hides
    // them.
    tester.ShowArea();
    for (const GameObject* box : tester.areaObjs())
        EXPECT_FALSE(box->activeSelf());

    // The object is held by reference, so it can still be asked for its state while it is
    // inactive.
    GameObject& changer = tester.changer->gameObject();
    tester.ToggleChanger();
    EXPECT_FALSE(tester.ischange);
    EXPECT_FALSE(changer.activeSelf());
    tester.ToggleChanger();
    EXPECT_TRUE(changer.activeSelf());
}

TEST_F(SceneTesters, FlySpotLandsOneRoamerOnEachFreeSpotAndReleasesThem)
{
    group_fly_spot_tester& tester = Load<group_fly_spot_tester>("test_fly_spot");
    // With fewer roamers than spots some spot would have to stay empty, and the check after
    // Landing could not hold.
    ASSERT_GE(tester.controller->GetRoamerList().size(), tester.spots.size());

    tester.Landing();
    std::set<IChild*> landed;
    for (const auto& spot : tester.spots)
    {
        ASSERT_TRUE(spot->HasChild());
        landed.insert(spot->target());
    }
    // The set drops repeats, so its size equals the number of spots only if no roamer was given to
    // two of them.
    EXPECT_EQ(landed.size(), tester.spots.size()) << "a roamer lands on one spot only";

    // Once taken, a spot keeps its child on a second landing.
    std::vector<IChild*> before;
    for (const auto& spot : tester.spots)
        before.push_back(spot->target());
    // The second call finds no free spot, and must not swap or release the roamers that have
    // already landed.
    tester.Landing();
    for (std::size_t i = 0; i < tester.spots.size(); ++i)
        EXPECT_EQ(tester.spots[i]->target(), before[i]);

    // Switching the spots off does two things: it releases the roamers and makes the spots ignore
    // their triggers. Without the second, a roamer passing by could be caught again at once.
    tester.ChangeSpotUse();
    EXPECT_FALSE(tester.isspot);
    for (const auto& spot : tester.spots)
    {
        EXPECT_FALSE(spot->HasChild());
        EXPECT_TRUE(spot->ignoreTrigger);
    }
    // The roamer has to forget its spot as well as the spot its roamer; asking with null tests for
    // having no spot.
    for (IChild* child : landed)
        EXPECT_TRUE(child->ValidSpot(nullptr)) << "the released roamer is free again";
    tester.ChangeSpotUse();
    for (const auto& spot : tester.spots)
        EXPECT_FALSE(spot->ignoreTrigger);
}

TEST_F(SceneTesters, SurfaceGroupMovesEveryRoamerToOneController)
{
    navmesh_surface_group_tester& tester = Load<navmesh_surface_group_tester>("test_navmesh_group");
    std::set<IChild*> all;
    for (const auto& controller : tester.controllers)
    {
        const std::set<IChild*> flock = Roamers(*controller.get());
        all.insert(flock.begin(), flock.end());
    }
    ASSERT_EQ(all.size(), 8u);
    // The first move gathers roamers from all the controllers, the later ones from a single full
    // one. Counting down ends with everybody at controller 0, which the out-of-range check below
    // relies on.
    for (int target = 3; target >= 0; --target)
    {
        tester.MoveAll(target);
        for (int i = 0; i < 4; ++i)
        {
            const Lumaro_ControllerBase& controller = *tester.controllers[static_cast<std::size_t>(i)].get();
            if (i == target)
                EXPECT_EQ(Roamers(controller), all) << "Move all " << target + 1;
            else
                EXPECT_TRUE(controller.GetRoamerList().empty()) << "Move all " << target + 1 << ", " << i;
        }
    }
    // Valid targets are 0 to 3. An index past the end must leave the flocks as they are.
    tester.MoveAll(4); // no fifth controller
    EXPECT_EQ(Roamers(*tester.controllers[0].get()), all);

    // The changers are switched through their colliders, and the objects themselves are not
    // checked for being inactive.
    tester.ToggleChangers();
    for (const auto& changer : tester.changers)
        EXPECT_FALSE(changer->GetComponent<lumar::physics::Collider>()->enabled());
    tester.ToggleChangers();
    for (const auto& changer : tester.changers)
        EXPECT_TRUE(changer->GetComponent<lumar::physics::Collider>()->enabled());
}

TEST_F(SceneTesters, FlockingTesterAddsBirdsUnderTheirFlock)
{
    FlockingTester& tester = Load<FlockingTester>("test_flocking");
    Lumaro_BirdController& flocking = *tester.flocking->controller.get();
    Lumaro_BirdController& loose = *tester.noflocking->controller.get();
    ASSERT_EQ(flocking._roamers.size(), 10u);

    // Fifty birds join the ten already there, giving 60, while the other flock must stay at 10.
    FlockingTester::Add(tester.flocking.get(), 50);
    EXPECT_EQ(tester.flocking->amount, 50);
    EXPECT_EQ(flocking._roamers.size(), 60u);
    EXPECT_EQ(loose._roamers.size(), 10u);
    for (BirdChildBase* bird : flocking._roamers)
    {
        // New birds are parented to their controller and active, although the template they come
        // from is inactive.
        EXPECT_EQ(bird->transform().parent(), &flocking.transform());
        EXPECT_TRUE(bird->gameObject().activeSelf());
        EXPECT_TRUE(bird->IsFlocking);
    }
    for (BirdChildBase* bird : loose._roamers)
        EXPECT_FALSE(bird->IsFlocking);
    EXPECT_FALSE(tester.flocking->birdTemplate->activeSelf()) << "the template itself stays out of the flock";
}

TEST_F(SceneTesters, BirdTesterWithoutTemplateOrFlockAddsNothing)
{
    // The tester is put together by hand, because the scene's own one has both references set. The
    // capture starts first so that it sees both messages.
    lumar::testing::LogCapture log;
    GameObject* object = GameObject::Create("Flock");
    auto& flock = object->AddComponent<Lumaro_BirdController>();
    auto& tester = object->AddComponent<birdflocktester>();
    // First case: a flock but no template.
    tester.controller = &flock;
    tester.AddBirdAmount();
    EXPECT_TRUE(flock._roamers.empty());
    EXPECT_TRUE(log.Contains("template is missing"));

    GameObject* bird = GameObject::Create("Bird");
    bird->SetActive(false);
    tester.birdTemplate = bird;
    // Second case: a template but no flock. The childless object below shows that no bird was
    // created before the missing flock was noticed.
    tester.controller.reset();
    tester.AddBird();
    EXPECT_TRUE(log.Contains("Flock Controller is Null"));
    EXPECT_EQ(object->transform().childCount(), 0);
}

TEST_F(SceneTesters, NavmeshPathTestComputesOnceOrEveryFrameOrTakesTheAgentsPath)
{
    navmeshPathTest& test = Load<navmeshPathTest>("test_navmesh_path");
    ASSERT_TRUE(test.pathinfo.has_value());
    // The flag is cleared once the path is computed, so a request costs one computation and not
    // one per frame.
    EXPECT_FALSE(test.calcPath) << "one computation per request";
    const glm::vec3 end = test.endpos->position();
    // A path ends on the mesh, which may lie slightly away from the target's own position, hence
    // the tolerance.
    EXPECT_LT(glm::distance(test.pathinfo->corners.back(), end), 1.0f);

    // Dropping the old result means that the value read after the step can only come from the
    // agent's computation.
    test.pathinfo.reset();
    test.calcPathUseAgent = true;
    driver.Step(1);
    ASSERT_TRUE(test.pathinfo.has_value());
    EXPECT_EQ(test.pathinfo->status, lumar::nav::NavMeshPathStatus::PathComplete);
    EXPECT_LT(glm::distance(test.pathinfo->corners.front(), test.agent->transform().position()), 1.0f)
        << "from where the agent stands";
    // Only the corners are emptied and the result object stays. They can be filled again only if
    // the path is computed in the next frame too.
    test.pathinfo->corners.clear();
    driver.Step(1);
    EXPECT_FALSE(test.pathinfo->corners.empty()) << "again every frame while the flag stays";

    // The computing mode is switched off before the old path is dropped, so the new one must be
    // the path the agent is walking.
    test.calcPathUseAgent = false;
    test.getPathAgent = true;
    test.pathinfo.reset();
    driver.Step(1);
    ASSERT_TRUE(test.pathinfo.has_value()) << "the walking agent has a path";
    EXPECT_LT(glm::distance(test.pathinfo->corners.back(), end), 1.0f);
}

TEST_F(SceneTesters, BreachLeapsFromTheStartMovesByTheBodyAndReturns)
{
    // Fish, model and body form a chain with no rotation or scale set, so the body's local offset
    // equals its offset from the fish in the world.
    GameObject* fish = GameObject::Create("Whale");
    fish->transform().SetPosition({3.0f, -1.0f, 2.0f});
    GameObject* model = GameObject::Create("Model", &fish->transform());
    GameObject* body = GameObject::Create("body", &model->transform());
    GameObject* splash = GameObject::Create("Splash");
    splash->SetActive(false);
    auto& test = fish->AddComponent<TestAnimationPosition>();
    test.effect = splash;
    // The start position is recorded while this frame runs, so the fish has to be in place before
    // it.
    driver.Step(1);
    ASSERT_EQ(test.initialPosition, glm::vec3(3.0f, -1.0f, 2.0f));

    fish->transform().SetPosition({9.0f, 9.0f, 9.0f}); // wherever it swam
    test.Breaching();
    EXPECT_EQ(fish->transform().position(), test.initialPosition) << "the leap starts from the start";
    EXPECT_EQ(test.offsetObject.get(), &body->transform());
    EXPECT_TRUE(splash->activeSelf());
    // The splash takes x and z from the fish and lies at height 0: a fish at (3, -1, 2) gives (3,
    // 0, 2).
    EXPECT_EQ(splash->transform().position(), glm::vec3(3.0f, 0.0f, 2.0f)) << "on the water under the fish";

    // Set by hand in place of a leap animation, which would move the body while the fish itself
    // stays put.
    body->transform().SetLocalPosition({0.0f, 2.0f, 5.0f}); // the leap carries the body off
    // The leap's end is approached from both sides: 0.2 s before it the fish has not moved, and
    // 0.2 s after it the fish is at (3, 1, 7), the start plus the body's offset.
    driver.AdvanceTime(TestAnimationPosition::kLeapSeconds - 0.2f);
    EXPECT_EQ(fish->transform().position(), test.initialPosition);
    driver.AdvanceTime(0.4f);
    EXPECT_EQ(fish->transform().position(), test.initialPosition + glm::vec3(0.0f, 2.0f, 5.0f))
        << "the fish takes the body's place";
    // The swim began up to 0.2 s ago, so a full swim time from here goes past its end.
    driver.AdvanceTime(TestAnimationPosition::kSwimSeconds);
    EXPECT_EQ(fish->transform().position(), test.initialPosition) << "and goes back";

    // A second press during a breach starts afresh.
    test.Breaching();
    // The second press comes 2 s into the leap. At the check, kLeapSeconds + 1 s have passed since
    // the first press but only kLeapSeconds - 1 s since the second, so a first breach still
    // running would have moved the fish to the body.
    driver.AdvanceTime(2.0f);
    test.Breaching();
    driver.AdvanceTime(TestAnimationPosition::kLeapSeconds - 1.0f);
    EXPECT_EQ(fish->transform().position(), test.initialPosition) << "the first breach was stopped";
}

TEST_F(SceneTesters, SwordFlipsThroughItsFramesAndWraps)
{
    GameObject* object = GameObject::Create("Sword");
    auto& image = object->AddComponent<lumar::ui::Image>();
    // Disabled beforehand, so that the later check proves that Play switches the image on.
    image.SetEnabled(false);
    auto& sword = object->AddComponent<Sword>(); // FPS 35 at creation
    // The waiting time is worked out when the component is added: 1 / 35 is about 0.029 s.
    EXPECT_FLOAT_EQ(sword.secondsToWait, 1.0f / 35.0f);
    EXPECT_EQ(sword.outputRenderer, &image);
    sword.frames = {"a", "b", "c"};
    // Equal to the time advanced in each round of the loop, so that each round flips one frame.
    sword.secondsToWait = 0.1f;

    std::string seen;
    sword.Play(true);
    EXPECT_TRUE(image.enabled());
    // The sprite is read before time moves on, so the first letter is the one Play shows at once.
    // Seven rounds over three frames wrap twice.
    for (int i = 0; i < 7; ++i)
    {
        seen += image.spriteName();
        driver.AdvanceTime(0.1f, 0.1f);
    }
    EXPECT_EQ(seen, "abcabca");

    sword.Stop();
    driver.AdvanceTime(0.1f, 0.1f);
    // The held sprite is read one step after Stop, so the comparison starts from a settled state.
    // The half second that follows would be enough for five flips.
    const std::string held = image.spriteName();
    driver.AdvanceTime(0.5f, 0.1f);
    EXPECT_EQ(image.spriteName(), held) << "a stopped flip-book holds its frame";
    // False continues from the frame being held, while true starts again at the first one.
    sword.Play(false);
    driver.AdvanceTime(0.1f, 0.1f);
    EXPECT_NE(image.spriteName(), held) << "and plays on where it stood";

    sword.frames = {"only"};
    // The list has just become shorter, so the old position may lie past its end; starting over
    // brings it back to 0.
    sword.Play(true);
    EXPECT_EQ(image.spriteName(), "only");

    GameObject* still = GameObject::Create("Still");
    still->AddComponent<lumar::ui::Image>();
    Sword& noRate = still->AddComponent<Sword>();
    noRate.FPS = 0.0f;
    // Adding the component has already worked out a waiting time from the default rate, so Awake
    // is run again by hand. A rate of 0 must give 0 instead of a division by zero.
    noRate.Awake();
    EXPECT_EQ(noRate.secondsToWait, 0.0f) << "no frame rate, no waiting";
}

// The routine's body advances from one pause to the next with each Step, and Step returns only
// when the body has paused or ended. That is why a plain int can be shared without a lock.
TEST(FrameRoutine, RunsOnlyBetweenItsPausesWhileTheCallerWaits)
{
    int shared = 0; // touched by the routine and the caller in turn only
    std::vector<int> seen;
    {
        FrameRoutine routine(
            [&](const std::function<void()>& pause)
            {
                for (int i = 0; i < 3; ++i)
                {
                    ++shared;
                    pause();
                }
                ++shared;
            });
        EXPECT_FALSE(routine.finished());
        EXPECT_EQ(shared, 0) << "nothing runs before the first step";
        for (int frame = 0; frame < 3; ++frame)
        {
            routine.Step();
            seen.push_back(shared);
        }
        // Three pauses need four steps: the first three stop at a pause with 1, 2 and 3, and the
        // fourth runs the last increment and ends the body.
        EXPECT_FALSE(routine.finished());
        routine.Step();
        EXPECT_TRUE(routine.finished());
        EXPECT_EQ(shared, 4);
        routine.Step(); // past its end: nothing
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    // One that was never stepped runs to its end on its destruction.
    int ran = 0;
    {
        // The routine is destroyed at the end of this block without a step. Its pause must then
        // return at once, or the destructor would wait for ever. The flag lives outside the block,
        // so it can be read afterwards.
        FrameRoutine routine(
            [&](const std::function<void()>& pause)
            {
                pause();
                ran = 1;
            });
    }
    EXPECT_EQ(ran, 1);
}

// A last line without a line feed still counts, and a final line feed adds none. A file that
// cannot be opened gives 0.
std::size_t LineCount(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    return lines;
}

TEST(BalanceTestScreen, RunsPauseAFrameAndAStartStopsTheOthersUnwritten)
{
    lumar::TestDriver driver{0.05f};
    lumar::testing::TempDir out;
    lumar::testing::LogCapture log;
    GameObject* object = GameObject::Create("BalanceCalculator");
    auto& view = object->AddComponent<BalanceTestView>();
    // The folder must be set before the first step, because files are already written then; the
    // alphabet units land in its parent folder.
    view.outputFolder = out.path() / "balance";
    driver.Step(1);
    BalanceCalculator& calc = *view.calculator();
    EXPECT_EQ(log.Count(lumar::LogLevel::Info, "validate : ["), 12);
    EXPECT_EQ(LineCount(out.path() / "alphabetunit.txt"), static_cast<std::size_t>(AlphabetUnit::UNIT_COUNT));
    std::string checks;
    // Only entries that are exactly "True" or "False" are kept, so the string shows the results in
    // the order they were logged.
    for (const auto& entry : log.entries())
        if (entry.text == "True" || entry.text == "False")
            checks += entry.text + " ";
    EXPECT_EQ(checks, "True False True False ") << "the four pattern checks";

    view.FishCost();
    // At a thousand costs a frame, 100,000 costs need about a hundred frames, so the run is still
    // going after three.
    driver.Step(3);
    EXPECT_TRUE(view.RoutinesRunning()) << "the fish costs take a frame per thousand";
    // The file appears only once the run is complete, so a run that is stopped leaves no
    // half-written one.
    EXPECT_FALSE(std::filesystem::exists(calc.FishCostPath()));
    ASSERT_TRUE(driver.RunUntil([&] { return !view.RoutinesRunning(); }, 500));
    // One line more than the 100,000 costs reported in the log.
    EXPECT_EQ(LineCount(calc.FishCostPath()), 100'001u);
    EXPECT_EQ(calc.fishCostLog, "cost 100,000/100,000");

    // The stone's test run is stopped by the initial corals before it ends: it writes nothing.
    view.Stone(true);
    driver.Step(2);
    // Starting this run stops the stone run after two frames, so waiting for all routines covers
    // only the corals.
    view.CoralInit();
    ASSERT_TRUE(driver.RunUntil([&] { return !view.RoutinesRunning(); }, 500));
    EXPECT_FALSE(std::filesystem::exists(calc.StoneCachePath()));
    EXPECT_TRUE(std::filesystem::exists(calc.CoralInitPath()));
    EXPECT_EQ(LineCount(calc.CoralInitPath()), static_cast<std::size_t>(calc.CoralCount()));

    view.SingleCoral(0, 10);
    // Row -1 must start no worker, so the finished count below can reach 1 but not 2.
    view.SingleCoral(-1, 10); // no such row
    // Its worker is a thread of its own: wait in real time.
    for (int waited = 0; calc.CoralFinishedCount() < 1 && waited < 10'000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop also ends after about ten seconds of waiting, so this tells a finished worker from
    // one that ran out of time.
    ASSERT_EQ(calc.CoralFinishedCount(), 1);
    // The state is looked up by the coral's own number, while SingleCoral takes a row index: row 0
    // is coral 101.
    EXPECT_EQ(calc.CoralState(101), BalanceCalculator::PROGRESS_STATE::FINISHED);
    EXPECT_NE(view.CoralRowText(0).find("(11/3,000)"), std::string::npos)
        << "ten steps from level 1: " << view.CoralRowText(0);
    // An index equal to the count is one past the last row and gives an empty text.
    EXPECT_EQ(view.CoralRowText(calc.CoralCount()), "");
}

} // namespace
} // namespace ExpansionMap

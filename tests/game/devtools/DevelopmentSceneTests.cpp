// The test scenes' scripts: the counters, the comparisons, and each scene loading by name.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/nav/NavTypes.h"
#include "engine/ui/Image.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/devtools/scenes/BalanceTestView.h"
#include "game/devtools/scenes/CLoginManager_Test.h"
#include "game/devtools/scenes/DevelopmentScenes.h"
#include "game/devtools/scenes/FlockTesters.h"
#include "game/devtools/scenes/FrameRateCounters.h"
#include "game/devtools/scenes/Sword.h"
#include "game/devtools/scenes/TestAnimationPosition.h"
#include "game/devtools/scenes/TestMainBlurChanger.h"
#include "game/devtools/scenes/TestVideoAdGUI.h"
#include "game/scene/BlurBackdrop.h"
#include "game/devtools/scenes/navmeshPathTest.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/fish/ai/flock/Lumaro_ChangeController.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/services/CVideoAdManager.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

// One component is given three pairs in turn: equal, greater and smaller. Between them each of the
// six comparisons comes out both true and false, so a swapped operator or swapped operands would
// show in the text.
TEST(DevelopmentScripts, MathTestPrintsTheSixComparisons)
{
    struct Case
    {
        float x;
        float y;
        const char* text;
    };
    const Case cases[] = {
        {1, 1,
         "when eq 1, 1 => 1\nwhen neq 1, 1 => 0\nwhen gt 1, 1 => 0\nwhen lt 1, 1 => 0\nwhen ge 1, 1 => "
         "1\nwhen le 1, 1 => 1\n"},
        {2, 1,
         "when eq 2, 1 => 0\nwhen neq 2, 1 => 1\nwhen gt 2, 1 => 1\nwhen lt 2, 1 => 0\nwhen ge 2, 1 => "
         "1\nwhen le 2, 1 => 0\n"},
        {1, 2,
         "when eq 1, 2 => 0\nwhen neq 1, 2 => 1\nwhen gt 1, 2 => 0\nwhen lt 1, 2 => 1\nwhen ge 1, 2 => "
         "0\nwhen le 1, 2 => 1\n"},
    };
    lumar::TestDriver driver{0.05f};
    MathTest& test = lumar::GameObject::Create("Math")->AddComponent<MathTest>();
    for (const Case& c : cases)
    {
        // Text() has to read x and y at the time of the call, because the same component serves
        // all the cases.
        test.x = c.x;
        test.y = c.y;
        EXPECT_EQ(test.Text(), c.text);
    }
}

// The three counters are fed their times by hand instead of through the driver, so the readings do
// not depend on how the engine steps its frames.
TEST(DevelopmentScripts, CountersReadFramesOverTheirIntervals)
{
    lumar::TestDriver driver{0.05f};
    lumar::GameObject* object = lumar::GameObject::Create("Counters");
    FPS& fps = object->AddComponent<FPS>();
    // The interval must begin at zero on the same clock as the times passed to Tick, which run
    // from 0.02 to 0.6.
    fps.lastInterval = 0.0f;
    // Thirty frames of 0.02 s make 0.6 s, which passes the half-second mark once, so exactly one
    // reading is expected. The tolerance of one frame a second allows for the reading falling a
    // frame late.
    for (int frame = 1; frame <= 30; ++frame)
        fps.Tick(frame * 0.02f); // 50 frames a second of real time
    EXPECT_NEAR(fps.fps, 50.0f, 1.0f);
    EXPECT_EQ(fps.num, 1.0f) << "one reading in 0.6 s at 0.5 s intervals";

    gameTester& tester = object->AddComponent<gameTester>();
    tester.timeleft = 0.5f;
    // Twenty-five frames of 0.02 s use up the 0.5 s set in timeleft, so the last call closes the
    // interval: 25 frames in 0.5 s is 50 a second, and the frame count goes back to zero.
    for (int frame = 0; frame < 25; ++frame)
        tester.Count(1.0f, 0.02f);
    EXPECT_NEAR(tester.fps, 50.0f, 0.01f);
    EXPECT_EQ(tester.frames, 0) << "the interval restarts";

    Fps& label = object->AddComponent<Fps>();
    // With zero as the first argument the label says "Pause" and shows no rate, even though the
    // frame length is a normal one.
    label.Read(0.0f, 0.02f);
    EXPECT_EQ(label.label, "Pause");
    // 1 / 2.0 is 0.5, which would show as 1 if halves were rounded up.
    label.Read(1.0f, 2.0f); // half a frame a second
    EXPECT_EQ(label.label, "FPS :0") << "halves round to even";
    // 1 / 0.25 is exactly 4, so no rounding is involved here.
    label.Read(1.0f, 0.25f);
    EXPECT_EQ(label.label, "FPS :4");
}

// Loads the registered scenes one after another under a single driver and runs the check stored
// under each scene's name. Keys are string literals, so the string_view keys stay valid for the
// whole test.
TEST(DevelopmentScenes, EachSceneLoadsByNameWithItsScript)
{
    // Each scene and what it must have built: its script, with what the script works on.
    const std::map<std::string_view, std::function<void()>> checks = {
        {"test_login", [] { EXPECT_NE(lumar::GameObject::FindObjectOfType<CLoginManager_Test>(), nullptr); }},
        {"test_video",
         []
         {
             const TestVideoAdGUI* video = lumar::GameObject::FindObjectOfType<TestVideoAdGUI>();
             ASSERT_NE(video, nullptr);
             // Asserted before its use on the next line; a null manager ends this check instead of
             // crashing the run.
             ASSERT_NE(video->videoAdManager(), nullptr) << "the scene brings its own video front end";
             EXPECT_TRUE(video->videoAdManager()->initialized());
         }},
        {"test_fps", [] { EXPECT_NE(lumar::GameObject::FindObjectOfType<Fps>(), nullptr); }},
        {"test_math", [] { EXPECT_NE(lumar::GameObject::FindObjectOfType<MathTest>(), nullptr); }},
        {"test_fly_group",
         []
         {
             const group_fly_tester* tester = lumar::GameObject::FindObjectOfType<group_fly_tester>();
             ASSERT_NE(tester, nullptr);
             ASSERT_EQ(tester->controllers.size(), 2u);
             for (const auto& controller : tester->controllers)
             {
                 // The handle is checked before it is followed, so an unset controller is reported
                 // as a failure of this scene.
                 ASSERT_NE(controller.get(), nullptr);
                 EXPECT_FALSE(controller->GetRoamerList().empty()) << "fish fly in each flock";
             }
             ASSERT_NE(tester->changer.get(), nullptr);
             // The changer being enabled is taken as the sign that it found both of its targets
             // when it woke.
             EXPECT_TRUE(tester->changer->enabled()) << "the changer woke with both targets";
             EXPECT_EQ(tester->areaObjs().size(), 2u);
         }},
        {"test_fly_spot",
         []
         {
             const group_fly_spot_tester* tester =
                 lumar::GameObject::FindObjectOfType<group_fly_spot_tester>();
             ASSERT_NE(tester, nullptr);
             ASSERT_NE(tester->controller.get(), nullptr);
             EXPECT_FALSE(tester->controller->GetRoamerList().empty());
             EXPECT_FALSE(tester->spots.empty());
         }},
        {"test_navmesh_group",
         []
         {
             const auto* tester = lumar::GameObject::FindObjectOfType<navmesh_surface_group_tester>();
             ASSERT_NE(tester, nullptr);
             ASSERT_EQ(tester->controllers.size(), 4u);
             for (const auto& controller : tester->controllers)
                 EXPECT_FALSE(controller->GetRoamerList().empty()) << "fish walk in each flock";
             EXPECT_EQ(tester->changers.size(), 4u);
         }},
        {"test_navmesh_path",
         []
         {
             const navmeshPathTest* test = lumar::GameObject::FindObjectOfType<navmeshPathTest>();
             ASSERT_NE(test, nullptr);
             ASSERT_TRUE(test->pathinfo.has_value()) << "the scene asks for a path at once";
             EXPECT_EQ(test->pathinfo->status, lumar::nav::NavMeshPathStatus::PathComplete);
             // A straight path has two corners, its start and its end. A third one proves that the
             // path bends.
             EXPECT_GT(test->pathinfo->corners.size(), 2u) << "the way turns round the corner of the L";
         }},
        {"test_flocking",
         []
         {
             const FlockingTester* tester = lumar::GameObject::FindObjectOfType<FlockingTester>();
             ASSERT_NE(tester, nullptr);
             // The loop walks over the addresses of the two handles, so each use needs two steps:
             // one to the handle and one to the tester it holds.
             for (const auto* side : {&tester->flocking, &tester->noflocking})
             {
                 ASSERT_NE(side->get(), nullptr);
                 ASSERT_NE((*side)->controller.get(), nullptr);
                 EXPECT_EQ((*side)->controller->_roamers.size(), 10u);
             }
         }},
        {"test_breaching",
         []
         {
             const TestAnimationPosition* test = lumar::GameObject::FindObjectOfType<TestAnimationPosition>();
             ASSERT_NE(test, nullptr);
             EXPECT_NE(test->effect.get(), nullptr);
         }},
        {"test_sword",
         []
         {
             const Sword* sword = lumar::GameObject::FindObjectOfType<Sword>();
             ASSERT_NE(sword, nullptr);
             ASSERT_NE(sword->outputRenderer, nullptr);
             EXPECT_FALSE(sword->outputRenderer->spriteName().empty()) << "the flip-book plays";
         }},
        {"test_blur",
         []
         {
             TestMainBlurChanger* changer = lumar::GameObject::FindObjectOfType<TestMainBlurChanger>();
             ASSERT_NE(changer, nullptr);
             // Change() returns how many blurs it handled. The count of three includes one under
             // an inactive object, which a search of active objects alone would leave out.
             EXPECT_EQ(changer->Change(), 3) << "the hidden backdrop too";
             // Passing true includes inactive children, so the loop also reaches the hidden
             // backdrop.
             for (StaticBlur* blur : changer->gameObject().GetComponentsInChildren<StaticBlur>(true))
             {
                 EXPECT_FALSE(blur->enabled());
                 EXPECT_NE(blur->gameObject().GetComponent<ApplyBlurUV>(), nullptr);
             }
             // The second call runs on blurs that are already disabled and already carry the
             // component, and must still count all three.
             EXPECT_EQ(changer->Change(), 3) << "a second change adds no second ApplyBlurUV";
         }},
        {"balancetest",
         []
         {
             const BalanceTestView* view = lumar::GameObject::FindObjectOfType<BalanceTestView>();
             ASSERT_NE(view, nullptr);
             ASSERT_NE(view->calculator(), nullptr);
             EXPECT_GT(view->calculator()->CoralCount(), 0);
         }},
    };
    // The balance screen writes into the data folder.
    const lumar::testing::TempDir data;
    // The variable is set before any scene loads, so files written by a scene land in the
    // temporary folder. Locals are destroyed in reverse order: the driver goes first, then the
    // variable's guard, then the folder.
    const lumar::testing::ScopedEnv dataDir("LUMAR_DATA_DIR", data.path().string());
    lumar::TestDriver driver{0.05f};
    RegisterDevelopmentScenes();
    // An unknown name gives -1 instead of some valid index. It is asserted first because the loop
    // passes these results straight to LoadScene.
    ASSERT_EQ(DevelopmentSceneIndex("no_such_scene"), -1);
    for (std::string_view name : DevelopmentSceneNames())
    {
        SCOPED_TRACE(std::string(name));
        ASSERT_TRUE(lumar::SceneManager::LoadScene(DevelopmentSceneIndex(name)));
        // Two frames give the scene's scripts time to wake and start before their state is read.
        driver.Step(2);
        ASSERT_NE(lumar::SceneManager::GetSceneByName(name), nullptr);
        const auto check = checks.find(name);
        // A newly registered scene without an entry in the map ends the test here, before the
        // iterator is followed.
        ASSERT_NE(check, checks.end()) << "every scene has its check";
        // A failed ASSERT inside a check returns from that check only, so the loop goes on to the
        // remaining scenes. The trace above names the scene the failure belongs to.
        check->second();
    }
}

} // namespace
} // namespace ExpansionMap

// The test scenes' scripts: the counters, the comparisons, and each scene loading by name.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "game/devtools/scenes/CLoginManager_Test.h"
#include "game/devtools/scenes/DevelopmentScenes.h"
#include "game/devtools/scenes/FrameRateCounters.h"
#include "game/devtools/scenes/TestVideoAdGUI.h"
#include "game/services/CVideoAdManager.h"

namespace ExpansionMap
{
namespace
{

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
        test.x = c.x;
        test.y = c.y;
        EXPECT_EQ(test.Text(), c.text);
    }
}

TEST(DevelopmentScripts, CountersReadFramesOverTheirIntervals)
{
    lumar::TestDriver driver{0.05f};
    lumar::GameObject* object = lumar::GameObject::Create("Counters");
    FPS& fps = object->AddComponent<FPS>();
    fps.lastInterval = 0.0f;
    for (int frame = 1; frame <= 30; ++frame)
        fps.Tick(frame * 0.02f); // 50 frames a second of real time
    EXPECT_NEAR(fps.fps, 50.0f, 1.0f);
    EXPECT_EQ(fps.num, 1.0f) << "one reading in 0.6 s at 0.5 s intervals";

    gameTester& tester = object->AddComponent<gameTester>();
    tester.timeleft = 0.5f;
    for (int frame = 0; frame < 25; ++frame)
        tester.Count(1.0f, 0.02f);
    EXPECT_NEAR(tester.fps, 50.0f, 0.01f);
    EXPECT_EQ(tester.frames, 0) << "the interval restarts";

    Fps& label = object->AddComponent<Fps>();
    label.Read(0.0f, 0.02f);
    EXPECT_EQ(label.label, "Pause");
    label.Read(1.0f, 2.0f); // half a frame a second
    EXPECT_EQ(label.label, "FPS :0") << "halves round to even";
    label.Read(1.0f, 0.25f);
    EXPECT_EQ(label.label, "FPS :4");
}

TEST(DevelopmentScenes, EachSceneLoadsByNameWithItsScript)
{
    lumar::TestDriver driver{0.05f};
    RegisterDevelopmentScenes();
    ASSERT_EQ(DevelopmentSceneIndex("no_such_scene"), -1);
    for (std::string_view name : DevelopmentSceneNames())
    {
        ASSERT_TRUE(lumar::SceneManager::LoadScene(DevelopmentSceneIndex(name))) << name;
        driver.Step(2);
        ASSERT_NE(lumar::SceneManager::GetSceneByName(name), nullptr) << name;
        if (name == "test_video")
        {
            const TestVideoAdGUI* video = lumar::GameObject::FindObjectOfType<TestVideoAdGUI>();
            ASSERT_NE(video, nullptr);
            ASSERT_NE(video->videoAdManager(), nullptr) << "the scene brings its own video front end";
            EXPECT_TRUE(video->videoAdManager()->initialized());
        }
    }
    EXPECT_NE(lumar::GameObject::FindObjectOfType<MathTest>(), nullptr)
        << "the last scene is the comparisons'";
}

} // namespace
} // namespace ExpansionMap

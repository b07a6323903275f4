// The map loader: which map it builds, what it adds to its object, its two failures, and the
// power-save quality levels.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CAIController.h"
#include "game/scene/CEnvManager.h"
#include "game/scene/CMapManager.h"
#include "game/scene/CQualityManager.h"
#include "game/userdata/OptionData.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

using lumar::platform::Screen;

// A map with the objects the quality and environment managers look for, and a mark naming it.
std::string MapPrefab(const std::string& mark)
{
    // The mark is spliced into the JSON unescaped, so it must not contain quotes or backslashes.
    // The position is deliberately not zero: a test that finds the built map at the origin then
    // proves that the loader moved it there.
    return R"json({"name": ")json" + mark + R"json(", "transform": {"position": [4, 5, 6]},
      "children": [
        {"name": "bg_theme", "children": [
          {"name": "bg_water_glow", "children": [
            {"name": "bg_water_surface_underside_distort(high)", "active": true}]},
          {"name": "effect", "children": [{"name": "ef_underside_caustics", "active": false}]},
          {"name": "bg_cloud", "children": [
            {"name": "ef_weather", "children": [{"name": "ef_rain"}, {"name": "ef_snow"}]},
            {"name": "ef_cloud", "children": [{"name": "ef_thunder"}, {"name": "ef_thunder_light"}]}]},
          {"name": "ef_intro_cloud"}]}]})json";
}

// Runs the loader against a small content folder written for each test. A test sets the table rows
// first, then creates a loader and calls Initialize on it, because Initialize is what reads the
// rows.
class CMapManagerTest : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        content.Write("Maps/first.prefab.json", MapPrefab("first"));
        content.Write("Maps/second.prefab.json", MapPrefab("second"));
        // This file exists but its JSON breaks off, which sets it apart from a map whose file is
        // missing.
        content.Write("Maps/broken.prefab.json", "{\"name\": ");
        content.Write("CustomShadowMap.prefab.json", R"({"name": "CustomShadowMap"})");
        // The loader test expects all three containers to be found through the AI controller, so
        // each needs its child object and component here.
        content.Write("AI/main/navmesh/AIController.prefab.json", R"({"name": "AIController", "children": [
            {"name": "SchoolControllers", "components": [{"type": "CSchoolControllerContainer"}]},
            {"name": "WalkControllers", "components": [{"type": "CWalkControllerContainer"}]},
            {"name": "FlyControllers", "components": [{"type": "CFlyControllerContainer"}]}]})");
        lumar::Resources::SetContentRoot(content.path());
        Screen::ResetResolution();
        // A display of 1000 x 2000 keeps the resolution steps in whole pixels: 70 % gives 700 x
        // 1400.
        Screen::SetDrawableSize(1000, 2000);
    }
    // Content root, screen size and frame rate are static state that outlives the fixture, so they
    // are put back here for the tests that follow. The base class is torn down last, the reverse
    // of SetUp.
    void TearDown() override
    {
        lumar::Resources::SetContentRoot({});
        Screen::SetDrawableSize(1080, 1920);
        Screen::ResetResolution();
        lumar::Application::SetTargetFrameRate(60);
        RecordTest::TearDown();
    }

    void UseMapRows(const std::string& rows) { UseTables({{"Table/main/main_map", rows}}); }

    // Gives a loader that is not yet initialized. Calling it again adds a further object beside
    // the earlier one, which the failure cases and the reload test rely on.
    CMapManager& NewMap() { return lumar::GameObject::Create("GameManager")->AddComponent<CMapManager>(); }

    lumar::testing::TempDir content;
    lumar::TestDriver driver;
};

TEST_F(CMapManagerTest, AMapTableWithSeveralRowsBuildsTheFirstRowsMapUnderTheLoaderAtItsOrigin)
{
    UseMapRows(R"([{"resource": "Maps/first", "creation_area": "Areas/a"},
                   {"resource": "Maps/second", "creation_area": "Areas/b"}])");
    CMapManager& map = NewMap();
    map.Initialize(MAP_CODE::main);

    lumar::GameObject* root = map.mapRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "first(Clone)");
    EXPECT_EQ(root->transform().parent(), &map.transform());
    // The prefab asks for (4, 5, 6), so zero here means the loader overrides the prefab's own
    // position.
    EXPECT_EQ(root->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(root->activeInHierarchy());
    // Beside the map only its AI controller hangs under the loader.
    EXPECT_EQ(map.transform().childCount(), 2) << "only one map is built";
    ASSERT_NE(map.aiController(), nullptr);
    EXPECT_EQ(map.aiController()->transform().parent(), &map.transform());
    ASSERT_NE(map.shadowMapRoot(), nullptr);
    // The shadow map hangs under the map root rather than the loader, which is why it does not
    // appear in the child count of 2 above.
    EXPECT_EQ(map.shadowMapRoot()->transform().parent(), &root->transform());
    EXPECT_EQ(map.currentMapCode(), MAP_CODE::main);
}

TEST_F(CMapManagerTest, InitializeAddsTheQualityAndEnvironmentManagersReadyOnTheMap)
{
    UseMapRows(R"([{"resource": "Maps/first"}])");
    CMapManager& map = NewMap();
    map.Initialize(MAP_CODE::main);

    ASSERT_NE(map.qualityManager(), nullptr);
    ASSERT_NE(map.envManager(), nullptr);
    EXPECT_EQ(&map.qualityManager()->gameObject(), &map.gameObject());
    EXPECT_EQ(&map.envManager()->gameObject(), &map.gameObject());
    // No frame has been stepped yet, so both managers must have found their objects within the map
    // during Initialize itself.
    ASSERT_NE(map.qualityManager()->distort(), nullptr);
    ASSERT_NE(map.envManager()->introCloud(), nullptr);
    // The environment switched every weather object off.
    for (WEATHER_TYPE type :
         {WEATHER_TYPE::RAIN, WEATHER_TYPE::SNOW, WEATHER_TYPE::THUNDER, WEATHER_TYPE::THUNDER_LIGHT})
    {
        ASSERT_NE(map.envManager()->weatherObject(type), nullptr) << EnumName(type);
        EXPECT_FALSE(map.envManager()->weatherObject(type)->activeSelf()) << EnumName(type);
    }
    // The map's AI controller hangs under the manager with its three containers.
    ASSERT_NE(map.aiController(), nullptr);
    EXPECT_EQ(map.aiController()->transform().parent(), &map.transform());
    EXPECT_NE(map.aiController()->walkController, nullptr);
    EXPECT_NE(map.aiController()->schoolControllers, nullptr);
    EXPECT_NE(map.aiController()->flyController, nullptr);
    // The row names no creation area.
    EXPECT_EQ(map.creationArea(), nullptr);
}

TEST_F(CMapManagerTest, AMapThatCannotBeLoadedThrowsItsMessageAndBuildsNothing)
{
    struct Case
    {
        const char* rows;
        const char* message;
    };
    // The first row has an empty table and fails before any path is known; the others have a row
    // whose resource cannot be turned into a map. The texts are compared letter for letter, so a
    // change of wording in the loader has to be made here too.
    const Case cases[] = {
        {"[]", "Map table file is null."},
        {R"([{"resource": "Maps/missing"}])", "Cannot find the map file. paht : Maps/missing"},
        {R"([{"resource": ""}])", "Cannot find the map file. paht : "},
        {R"([{"resource": "Maps/broken"}])", "Cannot find the map file. paht : Maps/broken"},
        {R"([{"resource": "../outside"}])", "Cannot find the map file. paht : ../outside"},
    };
    for (const Case& c : cases)
    {
        UseMapRows(c.rows);
        // A new loader for each case, so that nothing built by an earlier one can affect the
        // checks for null and for zero children.
        CMapManager& map = NewMap();
        try
        {
            map.Initialize(MAP_CODE::main);
            ADD_FAILURE() << "no exception for " << c.rows;
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_STREQ(e.what(), c.message) << c.rows;
        }
        // The throw must leave the loader empty: no map, no child objects and neither manager
        // added.
        EXPECT_EQ(map.mapRoot(), nullptr) << c.rows;
        EXPECT_EQ(map.transform().childCount(), 0) << c.rows;
        EXPECT_EQ(map.envManager(), nullptr) << c.rows;
        EXPECT_EQ(map.qualityManager(), nullptr) << c.rows;
    }
}

TEST_F(CMapManagerTest, AMissingShadowMapIsLoggedAndTheMapStillLoads)
{
    lumar::testing::TempDir bare;
    bare.Write("Maps/first.prefab.json", MapPrefab("first"));
    // Replaces the content root from SetUp with a folder that holds the map alone, so the shadow
    // map prefab cannot be found.
    lumar::Resources::SetContentRoot(bare.path());
    UseMapRows(R"([{"resource": "Maps/first"}])");
    // The capture has to exist before Initialize runs, since that is when the error is logged.
    lumar::testing::LogCapture log;
    CMapManager& map = NewMap();
    map.Initialize(MAP_CODE::main);
    EXPECT_NE(map.mapRoot(), nullptr);
    EXPECT_EQ(map.shadowMapRoot(), nullptr);
    EXPECT_NE(map.envManager(), nullptr);
    EXPECT_GE(log.Count(lumar::LogLevel::Error, "CustomShadowMap"), 1);
}

TEST_F(CMapManagerTest, PowerSaveSetsTheLowLevelAtOnceAndSwitchingItOffRestoresHigh)
{
    UseMapRows(R"([{"resource": "Maps/first"}])");
    CMapManager& map = NewMap();
    map.Initialize(MAP_CODE::main);
    OptionData options;
    struct Step
    {
        bool powerSave;
        QUALITY_TYPE quality;
        int width, height, frameRate;
    };
    // LOW is 70 % of the 1000 x 2000 display at 30 frames a second. The repeated last step checks
    // that the reduction does not build up: taking 70 % of the current 700 would give 490.
    const Step steps[] = {
        {true, QUALITY_TYPE::LOW, 700, 1400, 30},
        {false, QUALITY_TYPE::HIGH, 1000, 2000, 60},
        {true, QUALITY_TYPE::LOW, 700, 1400, 30},
        {true, QUALITY_TYPE::LOW, 700, 1400, 30},
    };
    for (const Step& s : steps)
    {
        options.set_isPowerSave(s.powerSave);
        map.RefreshQualityOption(options);
        EXPECT_EQ(map.qualityManager()->quality(), s.quality) << s.powerSave;
        EXPECT_EQ(Screen::width(), s.width) << s.powerSave;
        EXPECT_EQ(Screen::height(), s.height) << s.powerSave;
        EXPECT_EQ(lumar::Application::targetFrameRate(), s.frameRate) << s.powerSave;
        // The prefab has this object active, and it must be hidden at HIGH as well as at LOW.
        EXPECT_FALSE(map.qualityManager()->distort()->activeSelf()) << "the distortion stays hidden";
    }
}

TEST_F(CMapManagerTest, TheResolutionStepsAreFractionsOfTheDisplayEvenAfterALowLevel)
{
    UseMapRows(R"([{"resource": "Maps/first"}])");
    CMapManager& first = NewMap();
    first.Initialize(MAP_CODE::main);
    // Leaves the screen at 700 x 1400 for the second loader. If that one measured the current
    // resolution instead of the display, its 80 % step would come out as 560 rather than 800.
    first.qualityManager()->SetQuality(QUALITY_TYPE::LOW);
    // A reloaded game builds a new map while the low resolution is in force.
    CMapManager& second = NewMap();
    second.Initialize(MAP_CODE::main);
    using R = CQualityManager::RESOLUTION_TYPE;
    const std::pair<R, int> widths[] = {
        {R::FULL, 1000}, {R::RESIZE_80, 800}, {R::RESIZE_70, 700}, {R::RESIZE_60, 600}};
    for (const auto& [type, width] : widths)
    {
        EXPECT_EQ(second.qualityManager()->resolutionWidth(type), width);
        // The display is twice as high as it is wide, so each expected height follows from the
        // width.
        EXPECT_EQ(second.qualityManager()->resolutionHeight(type), width * 2);
    }
    second.qualityManager()->SetQuality(QUALITY_TYPE::LOW);
    EXPECT_EQ(Screen::width(), 700);
    second.qualityManager()->SetQuality(QUALITY_TYPE::HIGH);
    EXPECT_EQ(Screen::width(), 1000);
}

TEST_F(CMapManagerTest, AtTheHighLevelTheRenderSizeFollowsTheWindowAndAtTheLowLevelItStaysFixed)
{
    UseMapRows(R"([{"resource": "Maps/first"}])");
    CMapManager& map = NewMap();
    map.Initialize(MAP_CODE::main);
    map.qualityManager()->SetQuality(QUALITY_TYPE::LOW);
    // Resizing the window at LOW must change nothing: 70 % of the new width would be 840, but 700
    // stays in force.
    Screen::SetDrawableSize(1200, 1800);
    EXPECT_EQ(Screen::width(), 700) << "70 % of the display at Initialize";
    EXPECT_EQ(Screen::height(), 1400);
    map.qualityManager()->SetQuality(QUALITY_TYPE::HIGH);
    EXPECT_EQ(Screen::width(), 1200);
    // There is no further SetQuality call after this resize; at HIGH the render size has to follow
    // the window by itself.
    Screen::SetDrawableSize(900, 1600);
    EXPECT_EQ(Screen::width(), 900);
    EXPECT_EQ(Screen::height(), 1600);
}

// The shipped map: the sea floor and the island stop the camera's casts, tagged as ground.
class ShippedMapTest : public RecordTest
{
protected:
    lumar::TestDriver driver;
};

TEST_F(ShippedMapTest, TheGroundOfTheShippedMapStopsASphereCastFromAboveAndIsTaggedGround)
{
    // Prefabs name their components by type, so the render and physics types are registered before
    // Initialize loads the map.
    lumar::render::RegisterRenderTypes();
    lumar::physics::RegisterPhysicsComponents();
    CMapManager& map = lumar::GameObject::Create("GameManager")->AddComponent<CMapManager>();
    map.Initialize(MAP_CODE::main);
    driver.Step(1);
    // Straight down at the open sea floor and at the island's shore, from high above the water.
    for (const glm::vec3 from : {glm::vec3(25.0f, 40.0f, 25.0f), glm::vec3(-30.0f, 40.0f, 5.0f)})
    {
        // The sphere of radius 0.25 starts at height 40 and may travel 200 units down, far enough
        // to pass well below zero if nothing stops it.
        const auto hit = lumar::physics::Physics::SphereCast({from, {0.0f, -1.0f, 0.0f}}, 0.25f, 200.0f);
        // Stops the test on a miss, because the lines below dereference the optional.
        ASSERT_TRUE(hit.has_value()) << from.x << "," << from.z;
        EXPECT_EQ(hit->gameObject().tag(), "Ground");
        // Rules out a hit on something high above the ground, which would also end the cast.
        EXPECT_LT(hit->point.y, 5.0f);
    }
}

} // namespace
} // namespace ExpansionMap::UserDataTest

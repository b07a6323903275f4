// The fish view: the unlock popups shown one after another, the tank-cell notice, and the small
// fish components and tables of this floor.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/fish/CFishProperty.h"
#include "game/fish/CFishView.h"
#include "game/fish/FakeGravity.h"
#include "game/fish/FishUtil.h"
#include "game/tables/RefFish.h"
#include "game/userdata/FishTank.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

// Stands apart from FishFixture, so it owns the fakes and the driver itself. The fake screens read
// the flags below at each call, so a test plays the player by changing a flag between steps.
class CFishViewTests : public UserDataTest::RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        view = &lumar::GameObject::Create("GameManager")->AddComponent<CFishView>();
        FishTest::FakeFishScreens& screens = fakes.screens;
        screens.isPopup = [this] { return otherPopup; };
        // Showing a popup also marks it open, and nothing here closes it again. A test has to set
        // unlockedOpen to false before the next fish can come up.
        screens.showFishUnlockedPopup = [this](const RefFish& f)
        {
            shown.push_back(f.idx);
            unlockedOpen = true;
        };
        screens.isFishUnlockedPopupActive = [this] { return unlockedOpen; };
        // Counts the call but leaves unlockedOpen alone.
        screens.hideFishUnlockedPopup = [this] { ++hides; };
        fakes.tutorial.isTutorialPlaying = [this] { return tutorial; };
        screens.showFishMenu = [this](const RefFish& f) { menus.push_back(f.idx); };
        view->callbackRefreshCurrentCells.Add(this, [this] { ++cellRefreshes; });
    }
    void TearDown() override
    {
        // The callbacks hold a pointer to this fixture, so they are dropped before it goes away.
        fakes.Clear();
        RecordTest::TearDown();
    }

    FishTest::FishFakes fakes;
    lumar::TestDriver driver;
    CFishView* view = nullptr;
    bool otherPopup = false;
    bool unlockedOpen = false;
    bool tutorial = false;
    std::vector<int> shown;
    std::vector<int> menus;
    int hides = 0;
    int cellRefreshes = 0;
};

// The queue goes from 1001 over 424242 to 1002. The id without a fish row is passed over and costs
// no popup, and the hide and the fish menu come once, after the last popup has closed.
TEST_F(CFishViewTests, UnlockPopupsShowOneAfterAnotherSkippingIdxWithoutARow)
{
    view->OnFishUnlocked({1001, 424242, 1002});
    // The cells are refreshed within the call, before any frame runs.
    EXPECT_EQ(cellRefreshes, 1);
    // Three frames give the sequence room to move on by one popup; the test doesn't fix the exact
    // frame.
    driver.Step(3);
    ASSERT_EQ(shown, (std::vector<int>{1001}));
    driver.Step(5);
    EXPECT_EQ(shown, (std::vector<int>{1001})) << "the next waits while the popup is open";
    unlockedOpen = false;
    driver.Step(3);
    EXPECT_EQ(shown, (std::vector<int>{1001, 1002}));
    // The last popup is still open here, so the closing steps have not run yet.
    EXPECT_EQ(hides, 0);
    unlockedOpen = false;
    driver.Step(3);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(menus, (std::vector<int>{1002})) << "the fish menu opens at the last fish";
    EXPECT_TRUE(view->unlockQueue().empty());
}

// Another popup only delays the queue. The fish is kept through the five waiting frames and shown
// once the way is free.
TEST_F(CFishViewTests, TheFirstPopupWaitsForOtherPopupsToClose)
{
    otherPopup = true;
    view->OnFishUnlocked({1001});
    driver.Step(5);
    EXPECT_TRUE(shown.empty());
    otherPopup = false;
    driver.Step(3);
    EXPECT_EQ(shown, (std::vector<int>{1001}));
}

// A tutorial suppresses only the menu; the popup is still shown and hidden.
TEST_F(CFishViewTests, ATutorialKeepsTheFishMenuClosed)
{
    tutorial = true;
    view->OnFishUnlocked({1001});
    driver.Step(3);
    unlockedOpen = false;
    driver.Step(3);
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(menus.empty());
}

// The second report arrives while 1001 is open and 1002 is waiting. Replacing the queue would lose
// 1002, and starting it afresh could show a fish twice.
TEST_F(CFishViewTests, ANewUnlockWhileShowingKeepsTheWaitingFishAndAddsItsOwn)
{
    view->OnFishUnlocked({1001, 1002});
    driver.Step(3);
    view->OnFishUnlocked({1003});
    unlockedOpen = false;
    // Two popups are left, so four rounds are more than needed, and a repeated fish would show up
    // in the list.
    for (int i = 0; i < 4; ++i)
    {
        driver.Step(3);
        unlockedOpen = false;
    }
    EXPECT_EQ(shown, (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(menus.back(), 1003);
}

// The sequence runs to its end even when no id has a row: the hide still comes, but there is no
// last fish for the menu to open at.
TEST_F(CFishViewTests, WithNothingButUnknownIdxOnlyTheCellsAndTheHideHappen)
{
    view->OnFishUnlocked({424242});
    driver.Step(3);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(menus.empty());
}

// Three calls and one notice. The first runs before the fake says whether the popup is open, which
// counts as closed; the second gets an explicit no.
TEST_F(CFishViewTests, TankCellsAreToldOnlyWhileTheManagementPopupIsOpen)
{
    FishTank tank;
    std::vector<FishTank*> told;
    view->callbackCompletedToDeploy.Add(this, [&](FishTank& t) { told.push_back(&t); });
    view->RefreshTankCells(tank);
    fakes.screens.isFishManagementOpen = [] { return false; };
    view->RefreshTankCells(tank);
    fakes.screens.isFishManagementOpen = [] { return true; };
    view->RefreshTankCells(tank);
    EXPECT_EQ(told, (std::vector<FishTank*>{&tank}));
}

struct MovementCase
{
    const char* name;
    FISH_MOVEMENT_TYPE_UI_CATEGORY category;
    std::vector<FISH_MOVEMENT_TYPE> types;
};
// GoogleTest finds this by the namespace of its argument and prints the name, where it would
// otherwise print the raw bytes of the struct.
void PrintTo(const MovementCase& c, std::ostream* os)
{
    *os << c.name;
}

class FishUtilMovement : public ::testing::TestWithParam<MovementCase>
{
};

// The vectors are compared with their order. One type can stand in several tabs: Land_Fly_Surface
// is in Land, Surface and Fly. A value outside the enum gives an empty list.
TEST_P(FishUtilMovement, EachTabListsItsMovementTypesInOrder)
{
    EXPECT_EQ(FishUtil::GetMovementTypes(GetParam().category), GetParam().types);
}

using M = FISH_MOVEMENT_TYPE;
using Tab = FISH_MOVEMENT_TYPE_UI_CATEGORY;
// The case names become part of the test names, so they have to be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabs, FishUtilMovement,
    ::testing::Values(
        MovementCase{
            "Land", Tab::LAND, {M::Land, M::Land_Fly, M::Land_Fly_Surface, M::Land_Ocean, M::Land_Surface}},
        MovementCase{"Surface", Tab::SURFACE, {M::Land_Fly_Surface, M::Land_Surface, M::Ocean_Surface}},
        MovementCase{"Ocean", Tab::OCEAN, {M::Ocean, M::Land_Ocean, M::Ocean_Surface}},
        MovementCase{"Fly", Tab::FLY, {M::Land_Fly, M::Land_Fly_Surface}},
        MovementCase{"Unknown", static_cast<Tab>(9), {}}),
    [](const auto& p) { return std::string(p.param.name); });

// With speed 12 the launch is 12 * 0.7071 = 8.485 both up and forward. The first step of 0.1 s
// moves up 0.8485 and down 4 * 0.1 = 0.4, which leaves 0.4485. Then the pull grows to 4.4, so the
// second step rises 0.8485 - 0.44 = 0.4085.
TEST(FakeGravityTests, LaunchesFortyFiveDegreesUpAndThePullGrowsEachFrame)
{
    lumar::TestDriver driver(0.1f);
    auto& thrown = lumar::GameObject::Create("Thrown")->AddComponent<FakeGravity>();
    driver.Step(1); // Start, then the first step
    const glm::vec3 v = thrown.velocity;
    EXPECT_NEAR(v.x, 0.0f, 1e-4f);
    EXPECT_NEAR(v.y, 12.0f * 0.70710678f, 1e-3f);
    EXPECT_NEAR(v.z, 12.0f * 0.70710678f, 1e-3f);
    ASSERT_EQ(thrown.trail.size(), 1u);
    // The step uses the pull from before it grew, hence 0.4 and not 0.44. The velocity itself
    // stays the same.
    const glm::vec3 first = v * 0.1f + glm::vec3(0.0f, -0.4f, 0.0f);
    EXPECT_NEAR(glm::distance(thrown.trail[0], first), 0.0f, 1e-4f);
    EXPECT_NEAR(thrown.gravity.y, -4.4f, 1e-4f);
    driver.Step(1);
    ASSERT_EQ(thrown.trail.size(), 2u);
    EXPECT_NEAR(thrown.trail[1].y - thrown.trail[0].y, v.y * 0.1f - 0.44f, 1e-4f);
    EXPECT_NEAR(glm::distance(thrown.transform().position(), thrown.trail[1]), 0.0f, 1e-5f);
}

TEST(FakeGravityTests, ALongFlightKeepsABoundedTrailAndAFinitePosition)
{
    // At dt 0.1 the pull passes the float range after some 900 frames.
    lumar::TestDriver driver(0.1f);
    auto& thrown = lumar::GameObject::Create("Thrown")->AddComponent<FakeGravity>();
    // Far enough past the overflow that an infinite pull would have reached the position. The
    // trail is full by then, and its last entry is still the current position, so the newest
    // points are the ones kept.
    driver.Step(1500);
    EXPECT_EQ(thrown.trail.size(), FakeGravity::kMaxTrail);
    const glm::vec3 p = thrown.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_EQ(thrown.trail.back(), p);
}

TEST(FishComponentPrefabTests, PrefabsSetTheAuthoredFieldsAndKeepTheDefaults)
{
    lumar::TestDriver driver;
    // Registered before the prefab is made, because the file names its components by type.
    CFishProperty::RegisterComponent();
    FakeGravity::RegisterComponent();
    lumar::testing::TempDir root;
    root.Write("P.prefab.json", R"({"name": "P", "components": [
        {"type": "CFishProperty", "idleTimeMin": 1.5, "canDiving": false, "divingSpeedMax": 3},
        {"type": "FakeGravity", "gravity": [0, -2, 1], "speed": 5}]})");
    lumar::Resources::SetContentRoot(root.path());
    lumar::GameObject* made = lumar::Resources::Instantiate("P");
    // Reset before the first ASSERT, which leaves the test on failure and would otherwise keep the
    // root on a temporary folder.
    lumar::Resources::SetContentRoot({});
    ASSERT_NE(made, nullptr);
    const auto* property = made->GetComponent<CFishProperty>();
    ASSERT_NE(property, nullptr);
    EXPECT_FLOAT_EQ(property->idleTimeMin, 1.5f);
    EXPECT_FALSE(property->canDiving);
    // Neither canDeepDiving nor divingDuration is in the file, so these two show that a partly
    // filled component keeps its defaults.
    EXPECT_TRUE(property->canDeepDiving);
    EXPECT_FLOAT_EQ(property->divingSpeedMax, 3.0f);
    EXPECT_FLOAT_EQ(property->divingDuration, 1.0f);
    const auto* gravity = made->GetComponent<FakeGravity>();
    ASSERT_NE(gravity, nullptr);
    EXPECT_EQ(gravity->gravity, glm::vec3(0.0f, -2.0f, 1.0f));
    EXPECT_FLOAT_EQ(gravity->speed, 5.0f);
}

} // namespace
} // namespace ExpansionMap

// The idle-minute watch: one report per minute of game time, reset by taps and by focus.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/userdata/CPlayTimeManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/IPlayTimeReports.h"

namespace ExpansionMap
{
namespace
{

// Records what each idle minute reports.
struct FakePlayTimeReports final : IPlayTimeReports
{
    // References into the fixture, so the counts stay readable there after the fake has been
    // handed over as a service.
    std::vector<int>& reports;
    int& refreshes;
    FakePlayTimeReports(std::vector<int>& r, int& n) : reports(r), refreshes(n) {}
    void SendPlayIdleTime(int minutes) override { reports.push_back(minutes); }
    void RefreshFishCells() override { ++refreshes; }
};

class CPlayTimeManagerTests : public ::testing::Test
{
protected:
    void SetUp() override { Make(); }

    // Kept apart from SetUp because the table-driven test builds a fresh player for each case. The
    // user is initialised before the watch that receives it.
    void Make()
    {
        lumar::GameObject* object = lumar::GameObject::Create("User");
        user = &object->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        watch = &object->AddComponent<CPlayTimeManager>();
        watch->Initialize(*user);
    }

    // Whole seconds of game time in 1 s frames.
    void Seconds(int seconds) { driver.Step(seconds, 1.0f); }

    lumar::TestDriver driver{1.0f};
    CUser* user = nullptr;
    CPlayTimeManager* watch = nullptr;
    std::vector<int> reports;
    int refreshes = 0;
    FakePlayTimeReports fake{reports, refreshes};
    // Declared last because it uses fake, which in turn refers to reports and refreshes. Members
    // are destroyed in reverse order, so the service goes before what it points to.
    ScopedServices<IPlayTimeReports> services{fake};
};

TEST_F(CPlayTimeManagerTests, NothingIsCountedBeforeThePlayerIsCreated)
{
    // Three minutes pass without POST_CREATE_USER, so no report may appear.
    Seconds(180);
    EXPECT_TRUE(reports.empty());
}

TEST_F(CPlayTimeManagerTests, EachMinuteReportsTheCountAndATapOrTheReturnToFrontSetsItBack)
{
    struct Case
    {
        const char* name;
        void (*interrupt)(CUser&, CPlayTimeManager&);
        std::vector<int> expected;
    };
    // The interruption comes at 150 s, after reports 1 and 2. The next 100 s end at 250 and cross
    // the marks at 180 and 240, giving two more reports: 3 and 4 if the count went on, 1 and 2 if
    // it was set back. The refreshes number four either way.
    const Case cases[] = {
        {"untouched", [](CUser&, CPlayTimeManager&) {}, {1, 2, 3, 4}},
        {"tap", [](CUser& u, CPlayTimeManager&) { u.HandleMessage(GAME_MESSAGE::SCREEN_TAP); }, {1, 2, 1, 2}},
        {"focus gained", [](CUser&, CPlayTimeManager& w) { w.OnApplicationFocus(true); }, {1, 2, 1, 2}},
        {"focus lost", [](CUser&, CPlayTimeManager& w) { w.OnApplicationFocus(false); }, {1, 2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        lumar::GameObject::Destroy(&user->gameObject());
        // A frame of zero length lets the destroyed player go without adding game time.
        driver.Step(1, 0.0f);
        Make();
        reports.clear();
        refreshes = 0;
        user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
        Seconds(150); // two reports, then half a minute
        c.interrupt(*user, *watch);
        Seconds(100);
        EXPECT_EQ(reports, c.expected) << c.name;
        EXPECT_EQ(refreshes, 4) << c.name;
    }
}

TEST_F(CPlayTimeManagerTests, TheMinuteGridKeepsRunningThroughATap)
{
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    Seconds(110);
    user->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
    Seconds(10); // the second minute ends 10 s after the tap
    EXPECT_EQ(reports, (std::vector<int>{1, 1}));
}

TEST_F(CPlayTimeManagerTests, ASecondPostCreateUserRestartsTheRoutineAndKeepsTheCount)
{
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    Seconds(150);
    // Half of the third minute is lost, since the restarted routine waits a full 60 s. The count
    // stays at 2, so the next report is 3.
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    Seconds(59);
    EXPECT_EQ(reports, (std::vector<int>{1, 2}));
    Seconds(1);
    EXPECT_EQ(reports, (std::vector<int>{1, 2, 3}));
    Seconds(120);
    EXPECT_EQ(reports, (std::vector<int>{1, 2, 3, 4, 5})) << "one routine, not two";
}

TEST_F(CPlayTimeManagerTests, TheCountStopsAtTheLargestIntAndIsStillReported)
{
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    // One below the limit: the first minute reaches it and the next two must stay there, as a
    // plain increment would overflow the int.
    watch->accumPlaytimeMin = CPlayTimeManager::kMaxMinutes - 1;
    Seconds(180);
    EXPECT_EQ(reports, (std::vector<int>{CPlayTimeManager::kMaxMinutes, CPlayTimeManager::kMaxMinutes,
                                         CPlayTimeManager::kMaxMinutes}));
}

} // namespace
} // namespace ExpansionMap

// The reminders of a player who left: when they are scheduled, for when, what they say, and what a
// click on one sets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/services/CAppNotificationManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"
#include "game/userdata/OptionData.h"
#include "game/userdata/UserData.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{

struct Shown
{
    std::string key;
    std::string title;
};

// Records what would have been shown instead of showing it. The manager owns the notifier, so the
// records go to a vector owned by the fixture, which must outlive the manager. The body is not
// kept.
class FakeNotifier final : public IDesktopNotifier
{
public:
    explicit FakeNotifier(std::vector<Shown>* shown) : shown_(shown) {}
    void Show(const std::string& key, const std::string& title, const std::string&) override
    {
        shown_->push_back({key, title});
    }
    void CloseAll() override {}
    void Poll() override {}

private:
    std::vector<Shown>* shown_;
};

class NotificationTests : public UserDataTest::RecordTest
{
protected:
    // The base for the times in these tests: expectations are written as offsets from it, so its
    // own value does not matter.
    static constexpr std::int64_t kT0 = 1'772'355'600;

    // The notifier and the test clock are in place before the first step, so no frame of the
    // manager runs with the real ones.
    void SetUp() override
    {
        RecordTest::SetUp();
        user = &lumar::GameObject::Create("user")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        manager = &lumar::GameObject::Create("root")->AddComponent<CAppNotificationManager>();
        manager->SetNotifier(std::make_unique<FakeNotifier>(&shown));
        CAppNotificationManager::SetTestNow(kT0);
        driver.Step(1);
    }
    void TearDown() override
    {
        // The test clock is static and would carry over into the next test if it were not set
        // back.
        CAppNotificationManager::SetTestNow(0);
        lumar::GameObject::Destroy(&manager->gameObject());
        lumar::GameObject::Destroy(&user->gameObject());
        // One more step lets the destroyed objects go before the base fixture takes down what they
        // use.
        driver.Step(1);
        RecordTest::TearDown();
    }
    std::vector<std::string> PendingKeys() const
    {
        std::vector<std::string> keys;
        for (const auto& n : manager->pending())
            keys.push_back(n.key);
        return keys;
    }

    lumar::TestDriver driver{0.1f};
    CUser* user = nullptr;
    CAppNotificationManager* manager = nullptr;
    std::vector<Shown> shown;
};

TEST_F(NotificationTests, LeavingSchedulesBothRemindersFromTheLastDepartureAndReturningCancelsThem)
{
    manager->OnApplicationFocus(false);
    ASSERT_EQ(PendingKeys(), (std::vector<std::string>{"noti_0", "noti_1"}));
    EXPECT_EQ(manager->pending()[0].fireAt, kT0 + 10'800);
    EXPECT_EQ(manager->pending()[1].fireAt, kT0 + 86'400);
    // A leftover {0} would mean that the body's placeholder was never filled in.
    EXPECT_EQ(manager->pending()[1].body.find("{0}"), std::string::npos) << "the fish is named";

    // The player returns at kT0 + 7200, before the first reminder at kT0 + 10800 is due, so
    // nothing has been shown yet.
    CAppNotificationManager::SetTestNow(kT0 + 7'200);
    manager->OnApplicationFocus(true);
    EXPECT_TRUE(manager->pending().empty()) << "back in the game: nothing is pending";
    manager->OnApplicationFocus(false);
    ASSERT_FALSE(manager->pending().empty());
    EXPECT_EQ(manager->pending()[0].fireAt, kT0 + 7'200 + 10'800) << "counted from the second departure";

    // This is exactly the first reminder's time, so due means at or after fireAt. The second one,
    // at kT0 + 7200 + 86400, has to stay pending.
    CAppNotificationManager::SetTestNow(kT0 + 7'200 + 10'800);
    driver.Step(1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].key, "noti_0");
    EXPECT_EQ(PendingKeys(), std::vector<std::string>{"noti_1"});
}

TEST_F(NotificationTests, TheNotificationOptionOffSchedulesNothing)
{
    user->optionData().set_isPushAlarm(false);
    manager->OnApplicationFocus(false);
    EXPECT_TRUE(manager->pending().empty());
}

TEST_F(NotificationTests, APlayerWithEveryFishUnlockedGetsOnlyTheAbsenceReminder)
{
    // With each normal fish unlocked there is none left for "noti_1" to name, so that reminder
    // drops out.
    for (const RefFish* row : CTableManager::Tables().normalFishes)
        user->userData().unlockManagement.unlockedFishInventory.Add(row->idx);
    manager->OnUpdate();
    EXPECT_EQ(PendingKeys(), std::vector<std::string>{"noti_0"});
}

TEST_F(NotificationTests, OnlyAClickOnTheAbsenceReminderMarksTheLaunchUntilReset)
{
    // The order matters: "noti_1" is tried while the mark is still unset, otherwise its having no
    // effect could not be seen.
    manager->OnLaunchWithLocalNotification("noti_1");
    EXPECT_FALSE(manager->is_recieved());
    manager->OnLaunchWithLocalNotification("noti_0");
    EXPECT_TRUE(manager->is_recieved());
    manager->ResetRecieved();
    EXPECT_FALSE(manager->is_recieved());
}

} // namespace
} // namespace ExpansionMap

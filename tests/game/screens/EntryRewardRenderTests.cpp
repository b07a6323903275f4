// Draws the first-days attendance, continuity attendance and gift box popups on a real GL context
// (xvfb-run with Mesa), on the shipped tables with a live player.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/rewards/CPopupAttendance_Continuity.h"
#include "game/screens/rewards/CPopupAttendance_Initial.h"
#include "game/screens/rewards/CPopupGiftbox.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{
using STATE = AttendanceContinuity::STATE;

class EntryRewardRender : public testing::UiRenderFixture
{
protected:
    // The tables come first, since both the popups and CreateUser need them.
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        OpenUi(&RegisterScreenControllers);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
    }
    void TearDown() override
    {
        // The UI goes before the tables, so no popup outlives the rows it was built from.
        UiRenderFixture::TearDown();
        tables.reset();
    }
    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
};

TEST_F(EntryRewardRender, TheAttendanceAndGiftBoxPopupsDraw)
{
    // Day 2 is current and the reward of day 1 is taken, so the popup still has a reward to give
    // for day 2.
    user->userData().attendance_initial.cur_day = 2;
    user->userData().attendance_initial.GetReward(1);
    CPopupAttendance_Initial::Show(2);
    const lumar::render::Image initial = Shot("popup_attendance_initial.png");
    const auto centre = At(initial, initial.width / 2, initial.height / 2);
    // The sum of the three channels has to pass 540, an average above 180 each, so a dark or
    // undrawn centre fails.
    EXPECT_GT(centre.r + centre.g + centre.b, 3 * 180);
    auto* first = ui->get_component<CPopupAttendance_Initial>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->enable_reward);
    ASSERT_GE(first->uis.size(), 3u);
    // The entries count from 0, so uis[0] is day 1 and uis[1] is the target, day 2.
    EXPECT_TRUE(first->uis[0].obj_check->activeSelf()) << "the day before the target is checked";
    EXPECT_FALSE(first->uis[1].obj_check->activeSelf());
    EXPECT_TRUE(first->uis[1].obj_calender->activeSelf()) << "only the target's calendar shows";
    EXPECT_FALSE(first->uis[2].obj_calender->activeSelf());
    ui->hide(UI_STATE::POPUP_ATTENDANCE_INITIAL);
    // Thirty frames let the popup finish closing before the next one is drawn.
    driver.Step(30);

    AttendanceContinuity& streak = user->userData().attendance_continuity;
    streak.cur_day = 2;
    // One collected reward on day 2 gives the three states in order: day 1 done, day 2 open to
    // collect and day 3 locked. Only the open cell has its button enabled.
    streak.list_reward = {101};
    CPopupAttendance_Continuity::Show([] {});
    Shot("popup_attendance_continuity.png");
    auto* daily = ui->get_component<CPopupAttendance_Continuity>();
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->list_cell[0]->State(), STATE::DONE);
    EXPECT_EQ(daily->list_cell[1]->State(), STATE::UNLOCK);
    EXPECT_EQ(daily->list_cell[2]->State(), STATE::LOCK);
    EXPECT_TRUE(daily->list_cell[1]->bt_get->enabled());
    EXPECT_FALSE(daily->list_cell[2]->bt_get->enabled());
    // The back key does not close it.
    daily->OnClose();
    EXPECT_TRUE(ui->IsShowing(UI_STATE::POPUP_ATTENDANCE_CONTINUITY));
    // Hidden through the manager, because OnClose leaves this popup open.
    ui->hide(UI_STATE::POPUP_ATTENDANCE_CONTINUITY);
    driver.Step(30);

    CPopupGiftbox::Show();
    Shot("popup_giftbox.png");
    EXPECT_TRUE(ui->IsShowing(UI_STATE::POPUP_GIFTBOX));
}

} // namespace
} // namespace ExpansionMap

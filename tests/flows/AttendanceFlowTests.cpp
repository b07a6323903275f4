// The first-days attendance in the real game headless against its own server: the gift of each
// login day is offered at entry and taken by the popup's button, on days one, two and three and after
// a week away (the day counter rises by one per entry, not by days elapsed), across restarts.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/progression/CTimingControlManager.h"
#include "game/root/CGameManager.h"
#include "game/screens/fish/CPopupFishGet.h"
#include "game/tables/RefAttendanceInitial.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "tests/flows/EmbeddedServerFlow.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "AttendanceFlowKey0123456789abcde";

class AttendanceFlowTests : public flows::EmbeddedServerFlow
{
protected:
    AttendanceFlowTests() : EmbeddedServerFlow(kApiKey) {}

    static bool InitialShown()
    {
        return CUIManager::Instance().IsShowing(UI_STATE::POPUP_ATTENDANCE_INITIAL);
    }

    void Restart(float hoursLater)
    {
        bool savedOnServer = false;
        ServerPlaydataUtil::SendSaveDataReq([&] { savedOnServer = true; });
        ASSERT_TRUE(flows::StepUntil(driver, [&] { return savedOnServer; }));
        play->Quit();
        clock->Advance(hoursLater * 3600.0f);
        ASSERT_EQ(play->BootToTitle(), "");
        ASSERT_EQ(play->TapTitle(), "");
    }
};

TEST_F(AttendanceFlowTests, TheFirstDaysGiftsComeOnDaysOneTwoThreeAndAfterAWeekAway)
{
    play->declineEntryGifts = false;
    ASSERT_EQ(play->StartGame(), "");
    struct Entry
    {
        float hoursLater;
        int day;
    };
    for (const Entry& entry : std::vector<Entry>{{0, 1}, {24, 2}, {24, 3}, {24 * 7, 4}})
    {
        SCOPED_TRACE(entry.day);
        if (entry.hoursLater > 0)
            Restart(entry.hoursLater);
        ASSERT_TRUE(flows::StepUntil(
            driver, [] { return InitialShown(); }, 30))
            << "the gift is offered";
        const AttendanceInitial& record = Player().userData().attendance_initial;
        EXPECT_EQ(record.cur_day, entry.day);
        const RefAttendanceInitial* gift = RefAttendanceInitial::Find(entry.day);
        ASSERT_NE(gift, nullptr);
        const int owned = Player().userData().fishManagement.fishInventory.GetFishCount(gift->fish_id);
        lumar::GameObject* popup = CUIManager::Instance().get_object(UI_STATE::POPUP_ATTENDANCE_INITIAL);
        lumar::Transform* get = popup->transform().Find("Btn_Set/Btn_OneBtn");
        ASSERT_NE(get, nullptr);
        flows::ClickObject(driver, get->gameObject());
        driver.Step(2);
        EXPECT_FALSE(InitialShown());
        EXPECT_EQ(static_cast<int>(record.list_reward.size()), entry.day);
        EXPECT_EQ(Player().userData().fishManagement.fishInventory.GetFishCount(gift->fish_id), owned + 1)
            << "the day's fish joins the tank once";
        // The arrival ends (its "new friend" popup closed as a player would) and the sequence goes on.
        auto* timing = Player().gameObject().GetComponent<CTimingControlManager>();
        ASSERT_NE(timing, nullptr);
        const auto past = [&]
        { return timing->current_type != CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE; };
        for (int i = 0; i < 4 && !past(); ++i)
        {
            CUIManager& ui = CUIManager::Instance();
            flows::StepUntil(
                driver, [&] { return past() || ui.IsShowing(UI_STATE::POPUP_FISH_GET); }, 30);
            if (!past() && ui.IsShowing(UI_STATE::POPUP_FISH_GET))
                ui.get_component<CPopupFishGet>()->OnClose();
        }
        EXPECT_TRUE(flows::StepUntil(driver, past, 10));
    }
}

} // namespace
} // namespace ExpansionMap

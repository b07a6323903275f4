// Skills in the real game headless against its own server: the stone tab's button pings the server and
// starts an income skill, the HUD's per-tap income shows the boost, and a game closed mid-run and started
// again after the run's end finds the run over and the cool-down where the saved times put it; a level
// paid with pearls mailed by the server is the level the payment asked for.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/economy/IncomeEffect.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/net/UserContainer.h"
#include "game/progression/CSkillManager.h"
#include "game/progression/CStoneManager.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/menus/CMainMenuSkillButton.h"
#include "game/ui/menus/CMainMenuSkillCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/Skill.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/EmbeddedServerFlow.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
// Passed to the base fixture's constructor, the one place this file uses it.
constexpr const char* kApiKey = "SkillFlowKey0123456789abcdefghij";
constexpr int kIncrease = 2; // the income skill, on the second button
// DateTime counts in ticks of 100 nanoseconds, so a second has ten million of them. Skill end
// times are kept in these ticks, while the table's durations are in seconds.
constexpr int64_t kSecond = 10'000'000;

// Adds skill helpers to the embedded server fixture, from which it takes the driver, the clock,
// the scripted play, the player and the wait for the server.
class SkillFlowTests : public flows::EmbeddedServerFlow
{
protected:
    SkillFlowTests() : EmbeddedServerFlow(kApiKey) {}

    // The index counts from zero, so the skill with index 2 sits on button 1. at() throws for an
    // index outside the list. Fetch the button again after a restart, because the reference
    // belongs to the screens of the game that was running.
    static CMainMenuSkillButton& Button(int index)
    {
        return *MainMenuTabs::Stone()->cell_skill_buttons.at(static_cast<std::size_t>(index));
    }
    static std::string TapText()
    {
        return CUIManager::Instance().get_component<CMainUI>()->text_vitality_tap->text;
    }
    // Game time passes frame by frame, the clock with it.
    void Play(float seconds)
    {
        // The clock moves before the step, so the frame already sees its new time. Whole frames
        // are played, so the time passed can run over the request by part of a frame.
        for (float t = 0.0f; t < seconds; t += driver.frameDelta())
        {
            clock->Advance(driver.frameDelta());
            driver.Step(1);
        }
    }

    void MailPearls(int amount) { EmbeddedServerFlow::MailPearls(amount, "Pearls for a skill"); }
    // The OK button of the pearl confirmation.
    void ConfirmPearls()
    {
        // The popup has to be showing already, so callers step a few frames after the message that
        // asks for the payment.
        ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON))
            << "the pearl confirmation";
        lumar::Transform* ok =
            UIRoot::Get()->transform().Find("UI_Popup/Popup_Dialog/Btn_Set/Btn_TwoBtn/Btn_01");
        ASSERT_NE(ok, nullptr);
        flows::ClickObject(driver, ok->gameObject());
        // The payment is settled by the server, so the balance and the level may be read only
        // after its answer has come.
        WaitForTheServer();
    }
};

// Follows one run through three stages: started by a tap, interrupted by quitting, and loaded
// again after its end. Game time moves only with the clock, so the saved end times can be compared
// exactly.
TEST_F(SkillFlowTests, ASkillRunOverWhileTheGameWasClosedIsOverAfterTheRestartAndItsCoolDownRight)
{
    ASSERT_EQ(play->StartGame(), "");
    Player().HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(30, false));
    ASSERT_TRUE(Skill::IsHave(kIncrease));
    CMainMenuSkillButton& button = Button(1);
    ASSERT_EQ(button.refSkill->idx, kIncrease);
    EXPECT_EQ(button.state, CMainMenuSkillButton::STATE_BUTTON::IDLE);

    // Read before the run starts, so it is the plain income that the boosted value and the value
    // after the restart are measured against.
    const BigInteger tapBefore = CStoneManager::GetStoneValue();
    const RefSkillLevel& level = *RefSkill::FindLevel(kIncrease, 1);
    button.OnClickButton();
    EXPECT_TRUE(button.isPingPending());
    // A second tap lands while the first ping is still unanswered, and the checks on the run below
    // have to hold in spite of it.
    button.OnClickButton();
    ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
    // Two more frames let the answer reach the skill, the button and the HUD text before they are
    // read.
    driver.Step(2);
    EXPECT_FALSE(button.isPingPending());
    const Skill& run = *Skill::Find(kIncrease);
    ASSERT_TRUE(run.IsDuration()) << "started from the ping's answer";
    EXPECT_EQ(button.state, CMainMenuSkillButton::STATE_BUTTON::DURATION);
    EXPECT_EQ(CGameManager::AllEffect(), IncomeEffect::AllEffect());
    EXPECT_EQ(CStoneManager::GetStoneValue(), tapBefore * level.multiplier);
    EXPECT_EQ(TapText(), NumberUtil::StringTrans(tapBefore * level.multiplier, 3))
        << "the HUD shows the boost";
    // The end times are copied because the skill object belongs to the running game, which is
    // about to quit.
    const int64_t endRun = run.endDurationTime;
    const int64_t endCooldown = run.endCooldownTime;
    // The saved times are ticks and the table holds seconds: a duration of 30 would make a span of
    // 300,000,000 ticks.
    EXPECT_EQ(endRun - run.startDurationTime, static_cast<int64_t>(level.duration) * kSecond);

    Play(5.0f);
    play->Quit();
    // Closed for a minute: the run ended while nobody played.
    clock->Advance(60.0f);
    ASSERT_EQ(play->StartGame(), "");
    const Skill& loaded = *Skill::Find(kIncrease);
    EXPECT_EQ(loaded.endDurationTime, endRun);
    EXPECT_EQ(loaded.endCooldownTime, endCooldown);
    EXPECT_FALSE(loaded.IsDuration());
    EXPECT_TRUE(loaded.IsCooldown());
    // One is the neutral multiplier, so a finished run leaves the income at its value before the
    // tap.
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), 1.0f);
    EXPECT_EQ(CStoneManager::GetStoneValue(), tapBefore);
    driver.Step(2);
    CMainMenuSkillButton& again = Button(1);
    EXPECT_EQ(again.state, CMainMenuSkillButton::STATE_BUTTON::COOLDOWN);
    // The text is worked out from the saved end time and the present clock: 50,000,000 ticks left
    // would be passed to the formatter as 5 seconds.
    EXPECT_EQ(again.text_cooltime->text,
              CMainMenuSkillButton::FormatCooldown(static_cast<float>(endCooldown - clock->Now().Ticks()) /
                                                   kSecond));
    again.OnClickButton();
    EXPECT_FALSE(again.isPingPending()) << "a cooling skill's button takes no tap";

    // Jumps over what is left of the cool-down plus one second, so rounding in the float cannot
    // leave the clock just short of the end.
    clock->Advance(static_cast<float>(endCooldown - clock->Now().Ticks()) / kSecond + 1.0f);
    driver.Step(3);
    EXPECT_EQ(again.state, CMainMenuSkillButton::STATE_BUTTON::IDLE)
        << "the cool-down ends at its saved time";
}

// Pays for level 2 through the confirmation and then asks for level 3 with too little left. Only
// the first request may change the level or the balance.
TEST_F(SkillFlowTests, ALevelPaidWithPearlsFromTheServerIsTheLevelThePaymentAskedFor)
{
    ASSERT_EQ(play->StartGame(), "");
    Player().HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(30, false));
    const int price = RefSkill::FindLevel(kIncrease, 2)->cost;
    // Five pearls more than the price, so the payment must leave exactly five. A price of 20, for
    // example, would mean 25 mailed and 5 left.
    MailPearls(price + 5);
    ASSERT_EQ(Player().account().cash(), price + 5);

    Player().HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kIncrease));
    driver.Step(2);
    ConfirmPearls();
    EXPECT_EQ(Player().account().cash(), 5) << "the server's balance after the payment";
    EXPECT_EQ(Skill::Find(kIncrease)->level, 2);
    // The cells count from zero like the buttons, so position 1 is the same skill.
    EXPECT_EQ(MainMenuTabs::Stone()->cell_skills.at(1)->refSkillLevel->level, 2)
        << "the cell shows the new level";

    // Too few pearls for the next level: no payment waits for a confirmation.
    ASSERT_FALSE(CPopupCashCommon::serverCashPaymentReq().has_value());
    // The same message as before, now with five pearls in hand: level and balance must stay at 2
    // and 5.
    Player().HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kIncrease));
    driver.Step(2);
    EXPECT_FALSE(CPopupCashCommon::serverCashPaymentReq().has_value());
    EXPECT_EQ(Skill::Find(kIncrease)->level, 2);
    EXPECT_EQ(Player().account().cash(), 5);
}

} // namespace
} // namespace ExpansionMap

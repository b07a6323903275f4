// The stone tab's skills: the skill cells' lock / level-up / max states, the skill buttons' states and
// their one activation per tap through the server ping, and the recharge button's states.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/progression/CSkillManager.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/tables/RefSkillRecharge.h"
#include "game/ui/menus/CMainMenuSkillButton.h"
#include "game/ui/menus/CMainMenuSkillCell.h"
#include "game/ui/menus/CMainMenuSkillRefreshButton.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/ISkillScreens.h"
#include "game/userdata/Skill.h"
#include "game/userdata/SkillRecharge.h"
#include "tests/game/ui/menus/MenuFixture.h"

namespace ExpansionMap
{
namespace
{

using UserDataTest::kSecond;

// Runs the skill cells, skill buttons and recharge button of a real stone tab against a fake
// screens service that records calls and leaves the answering to the test. A tap on an idle skill
// button leads to Ping, whose callback the fake keeps, so a test decides when, how often or
// whether the server answers, and the activation message goes out only after that. Skill records
// are put into the fixture's user and time moves by pinning the clock, after which Refresh works
// out the states again. The fixture registers the fake before a tab is built and drops it before
// the base tear-down.
class FakeSkillScreens : public ISkillScreens
{
public:
    void ShowTimerToast(const std::string&, const std::string&, const std::string&, int64_t) override {}
    void RemoveTimerToast(const std::string&) override {}
    void RefreshPearls() override {}
    void PlayNotificationSound() override {}
    void Ping(std::function<void()> onAnswer) override
    {
        // Only the latest callback is kept: a second ping replaces the first one's, while the
        // counter shows how many were asked for.
        ++pings;
        answer = std::move(onAnswer);
    }
    void ShowLevelUpPopup(GAME_MESSAGE message, GameMessageArgs param, const std::string&, const std::string&,
                          const std::string& desc_0, const std::string& desc_1, SHOP_PURCHASE_CURRENCY,
                          const std::string& string_cost) override
    {
        // The first message argument is read back as the int skill index; the two unnamed strings
        // and the currency are not recorded.
        popups.push_back({message, GetGameMessageArg<int>(param, 0), desc_0, desc_1, string_cost});
    }

    struct Popup
    {
        GAME_MESSAGE message;
        int idx;
        std::string desc_0, desc_1, cost;
    };
    int pings = 0;
    // Empty until the first Ping, and still set after being called, which lets a test deliver the
    // same answer twice or long after the wait has ended.
    std::function<void()> answer;
    std::vector<Popup> popups;
};

class SkillCellTests : public MenuTest::MenuFixture
{
protected:
    // Skill indices of the tables. The tests expect kAutoTap behind the first skill button and
    // kIncrease in the second skill cell.
    static constexpr int kAutoTap = 1;
    static constexpr int kIncrease = 2;

    void SetUp() override
    {
        MenuFixture::SetUp();
        // Held by pointer so that the registration can start after the base set-up and end before
        // the base tear-down, whatever the member order.
        guard = std::make_unique<ScopedServices<ISkillScreens>>(screens);
    }
    void TearDown() override
    {
        // Reverse of SetUp: the fake is unregistered while the fixture's own objects still exist.
        guard.reset();
        MenuFixture::TearDown();
    }
    CMainMenuStone& Tab()
    {
        CMainMenuStone& tab = Instantiate("UI/prefabs/menus/Content_Stone")->AddComponent<CMainMenuStone>();
        // These checks are EXPECT and not ASSERT because a fatal gtest assertion needs a function
        // that returns void.
        EXPECT_EQ(tab.cell_skills.size(), RefSkill::FindAll().size());
        EXPECT_EQ(tab.cell_skill_buttons.size(), 3u);
        EXPECT_NE(tab.cell_skillRecharge_button, nullptr);
        return tab;
    }
    // Adds a skill to the user's saved list and returns a reference to the stored element, so
    // later changes through it are what the cells see. The reference ends when the list is
    // cleared. The index must have a table row, since its type is read from there.
    Skill& Own(int idx, int level = 1)
    {
        user->userData().skills.emplace_back(idx, RefSkill::Find(idx)->type, level);
        return user->userData().skills.back();
    }
    // A run of the level's times started `secondsAgo` before now.
    void Started(Skill& skill, float secondsAgo)
    {
        // Moves the clock back, activates, then moves it forward by the same tick count, so the
        // pinned time ends where it began. With 1.0 the skill starts one kSecond before now and
        // has run for one second.
        PinNow(pinned.AddTicks(-static_cast<int64_t>(secondsAgo * kSecond)));
        skill.ActivateSkill(*RefSkill::Find(skill.idx), *RefSkill::FindLevel(skill.idx, skill.level), 1.0f);
        PinNow(pinned.AddTicks(static_cast<int64_t>(secondsAgo * kSecond)));
    }
    static bool Active(lumar::GameObject* object) { return object != nullptr && object->activeSelf(); }

    FakeSkillScreens screens;
    std::unique_ptr<ScopedServices<ISkillScreens>> guard;
};

TEST_F(SkillCellTests, ACellIsLockedThenOffersTheNextLevelThenShowsTheMaxLabel)
{
    using S = CMainMenuSkillCell::STATE_BUTTON;
    // Taken from the table, so max - 1 is the last level that still has a next one, however many
    // levels the table holds.
    const int max = RefSkill::MaxLevel(kIncrease);
    struct Case
    {
        int level; // 0: not owned
        S state;
        bool enabled;
    };
    // The rows cover the edges of each state: not owned, the first level, the last level with a
    // successor, and the maximum.
    const Case cases[] = {
        {0, S::LOCK, false}, {1, S::HAVE, true}, {max - 1, S::HAVE, true}, {max, S::MAX, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.level);
        // The skill list has to be final before Tab() is called, because the cell's state is read
        // right after it is built, without a Refresh.
        user->userData().skills.clear();
        if (c.level > 0)
            Own(kIncrease, c.level);
        CMainMenuStone& tab = Tab();
        CMainMenuSkillCell& cell = *tab.cell_skills.at(1);
        ASSERT_EQ(cell.refSkill->idx, kIncrease);
        EXPECT_EQ(cell.state, c.state);
        EXPECT_EQ(cell.button->enabled(), c.enabled);
        EXPECT_EQ(Active(cell.obj_bt_lock), c.state == S::LOCK);
        EXPECT_EQ(Active(cell.obj_bt_cost), c.state == S::HAVE);
        EXPECT_EQ(Active(cell.obj_bt_max), c.state == S::MAX);
        // A skill the player doesn't own is described by its start level, not by a level 0 row.
        const int shown = c.level > 0 ? c.level : RefSkill::Find(kIncrease)->start_level;
        EXPECT_EQ(cell.text_desc->text,
                  CSkillManager::GetDesc(*cell.refSkill, RefSkill::FindLevel(kIncrease, shown)));
        if (c.state == S::LOCK)
        {
            EXPECT_EQ(cell.text_lock->text, "Lv." + std::to_string(RefSkill::Find(kIncrease)->unlock_level));
        }
        if (c.state == S::HAVE)
        {
            // The price belongs to the level being bought: a cell at level 1 shows the cost of the
            // level 2 row.
            EXPECT_EQ(cell.text_cost->text,
                      std::to_string(RefSkill::FindLevel(kIncrease, c.level + 1)->cost));
            cell.OnClickBtLevelUp();
            // The list keeps growing over the rounds, so back() is this round's popup only if the
            // click added one; the count after the loop settles that.
            ASSERT_FALSE(screens.popups.empty());
            EXPECT_EQ(screens.popups.back().message, GAME_MESSAGE::LEVELUP_SKILL);
            EXPECT_EQ(screens.popups.back().idx, kIncrease);
            EXPECT_EQ(screens.popups.back().desc_1,
                      CSkillManager::GetDesc(*cell.refSkill, RefSkill::FindLevel(kIncrease, c.level + 1)));
        }
        // Removes this round's tab and runs a frame before the next round builds its own.
        lumar::GameObject::Destroy(&tab.gameObject());
        driver.Step(1);
    }
    // Two of the four rows are in the HAVE state, level 1 and max - 1, and each clicks once.
    EXPECT_EQ(screens.popups.size(), 2u) << "only a cell with a next level opens the popup";
}

TEST_F(SkillCellTests, CoolDownTimesReadAsMinutesAndSecondsWithoutHours)
{
    struct Case
    {
        float seconds;
        const char* text;
    };
    // 3725 s is 62 * 60 + 5, so the minutes run past 59 instead of carrying into hours. 59.9 drops
    // its fraction rather than rounding up to a minute, and a negative rest reads as zero.
    const Case cases[] = {
        {3725.0f, "62:05"}, {59.9f, "00:59"}, {600.0f, "10:00"}, {0.0f, "00:00"}, {-3.0f, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(CMainMenuSkillButton::FormatCooldown(c.seconds), c.text) << c.seconds;
}

TEST_F(SkillCellTests, ASkillButtonSendsOneActivationPerTapAndOnlyWhenIdle)
{
    using S = CMainMenuSkillButton::STATE_BUTTON;
    // Owned before the tab is built, so the first button comes up idle while the second, whose
    // skill is missing, comes up locked.
    Skill& skill = Own(kAutoTap);
    CMainMenuStone& tab = Tab();
    CMainMenuSkillButton& button = *tab.cell_skill_buttons.at(0);
    CMainMenuSkillButton& locked = *tab.cell_skill_buttons.at(1);
    EXPECT_EQ(locked.state, S::LOCK);
    EXPECT_TRUE(Active(locked.obj_lock));
    locked.OnClickButton();
    EXPECT_EQ(screens.pings, 0);

    Watch({GAME_MESSAGE::ACTIVATE_SKILL});
    ASSERT_EQ(button.state, S::IDLE);
    EXPECT_TRUE(button.button->enabled());
    button.OnClickButton();
    button.OnClickButton();
    EXPECT_EQ(screens.pings, 1) << "the second tap waits for the first ping";
    EXPECT_FALSE(button.button->enabled()) << "disabled while the ping is out";
    screens.answer();
    // The second call repeats the same kept callback; the activation count of one shows that a
    // repeated answer is ignored.
    screens.answer();
    EXPECT_EQ(CountSent(GAME_MESSAGE::ACTIVATE_SKILL), 1);

    // Starts the run on the record itself, so that Refresh has a skill one second into its
    // duration to draw.
    Started(skill, 1.0f);
    button.Refresh();
    EXPECT_EQ(button.state, S::DURATION);
    EXPECT_TRUE(Active(button.obj_gauge));
    button.Update_Duration(skill);
    // The gauge shows the share of time left: one second into a duration of 10 would give 1 - 1/10
    // = 0.9. The tolerance absorbs float rounding.
    EXPECT_NEAR(button.progress_duration->fillAmount,
                1.0f - 1.0f / RefSkill::FindLevel(kAutoTap, 1)->duration, 1e-4f);
    // A tap during the run; its effect is checked together with the cool-down tap by the ping
    // count below.
    button.OnClickButton();
    // One second had already passed, so adding the full duration puts the clock one second beyond
    // the end of the run and into the cool-down.
    PinNow(pinned.AddTicks(static_cast<int64_t>(RefSkill::FindLevel(kAutoTap, 1)->duration) * kSecond));
    button.Refresh();
    EXPECT_EQ(button.state, S::COOLDOWN);
    EXPECT_TRUE(Active(button.obj_disable));
    EXPECT_FALSE(Active(button.obj_lock));
    button.Update_Cooldown(skill);
    // The clock is pinned, so the remaining time asked for here equals the one the button has just
    // drawn.
    EXPECT_EQ(button.text_cooltime->text,
              CMainMenuSkillButton::FormatCooldown(skill.GetRemainCooldownTime()));
    button.OnClickButton();
    EXPECT_EQ(screens.pings, 1) << "no tap counts while running or cooling";

    // A ping that never answers lets the button go.
    skill.Reset();
    button.Refresh();
    button.OnClickButton();
    EXPECT_EQ(screens.pings, 2);
    // Turns the wait into frames at 60 per second, plus five so that the limit is passed and not
    // just reached.
    driver.Step(static_cast<int>(CMainMenuSkillButton::kPingWaitSeconds * 60.0f) + 5);
    EXPECT_FALSE(button.isPingPending());
    EXPECT_TRUE(button.button->enabled());
    // The fake still holds the callback of the abandoned ping, so the late answer really reaches
    // the button's code.
    screens.answer();
    EXPECT_EQ(CountSent(GAME_MESSAGE::ACTIVATE_SKILL), 1) << "a late answer starts nothing";
}

TEST_F(SkillCellTests, TheRechargeButtonIsLockedIdleWhileASkillRunsAndCountsDownAfterARecharge)
{
    using S = CMainMenuSkillRefreshButton::STATE_BUTTON;
    // The skill is owned but not running, and that alone leaves the recharge button locked.
    Skill& skill = Own(kIncrease);
    CMainMenuSkillRefreshButton& recharge = *Tab().cell_skillRecharge_button;
    Watch({GAME_MESSAGE::RECHARGE_SKILL});
    EXPECT_EQ(recharge.state, S::LOCK);
    EXPECT_FALSE(recharge.button->enabled());
    EXPECT_FALSE(Active(recharge.obj_video));
    recharge.OnClickButton();
    EXPECT_EQ(CountSent(GAME_MESSAGE::RECHARGE_SKILL), 0);

    // A running skill is what unlocks the recharge; the button picks the change up on Refresh.
    Started(skill, 1.0f);
    recharge.Refresh();
    EXPECT_EQ(recharge.state, S::IDLE);
    EXPECT_TRUE(recharge.button->enabled());
    EXPECT_TRUE(Active(recharge.obj_video));
    EXPECT_FALSE(Active(recharge.obj_disable));
    recharge.OnClickButton();
    EXPECT_EQ(CountSent(GAME_MESSAGE::RECHARGE_SKILL), 1);

    SkillRecharge& record = user->userData().skillRecharge;
    record.Activate(1.0f);
    // No skill runs any more, so the state checked next comes from the recharge's own cool-down.
    // Without that cool-down the button would be locked, as at the start.
    skill.Reset();
    recharge.Refresh();
    EXPECT_EQ(recharge.state, S::COOLDOWN);
    EXPECT_TRUE(Active(recharge.obj_gauge));
    EXPECT_TRUE(Active(recharge.obj_disable));
    EXPECT_FALSE(Active(recharge.obj_video));
    recharge.Update_Cooldown(record);
    // No time has passed since Activate under the pinned clock, so the text shows the row's full
    // cool-down.
    EXPECT_EQ(recharge.text_cooltime->text,
              CMainMenuSkillButton::FormatCooldown(RefSkillRecharge::Find()->cooltime));
}

} // namespace
} // namespace ExpansionMap

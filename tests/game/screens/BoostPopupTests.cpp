// The booster, Midas-tap and level-up popups: their texts from what the caller hands over, one callback
// or message per choice after the popup closed, nothing on close, back or the dim background, and a
// trial button that does nothing while it is off.
#include "tests/game/ui/UiFrameworkFixture.h"

#include <string>
#include <vector>

#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "game/screens/CPopupBooster.h"
#include "game/screens/CPopupLevelUp.h"
#include "game/screens/CPopupMidasTap.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/RefBooster.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;

// Runs three popups through tables of cases, where a case pairs a way of leaving with the answers
// it should produce. The fixture turns such a way into a click on the right button, the back key
// or a click on the background, then lets the UI settle. Callbacks and message handlers append to
// a list, so a single comparison shows a missing answer, a repeated one and a wrong value. A case
// that leaves its popup open closes it before the next begins.
enum class Way
{
    Purchase,
    Trial,
    Close,
    Back,
    Blocker,
};

class BoostPopupTest : public UiFrameworkTest
{
protected:
    void BeforeCreate() override { RegisterScreenControllers(); }
    static std::string L(const char* key) { return lumar::ui::Localization::Shared().Get(key); }
    static std::string F(const char* key, const std::string& arg)
    {
        return lumar::ui::Localization::Shared().GetFormat(key, {arg});
    }
    void Do(S state, Way way)
    {
        switch (way)
        {
        case Way::Purchase:
            // The two buttons are swapped between popups: purchase is the second button in the
            // Midas-tap popup and the first in the booster popup. The trial case below mirrors
            // this.
            Click(state,
                  state == S::POPUP_MIDASTAP ? "Btn_Set/Btn_TwoBtn/Btn_01" : "Btn_Set/Btn_TwoBtn/Btn_00");
            break;
        case Way::Trial:
            Click(state,
                  state == S::POPUP_MIDASTAP ? "Btn_Set/Btn_TwoBtn/Btn_00" : "Btn_Set/Btn_TwoBtn/Btn_01");
            break;
        case Way::Close:
            Click(state, "Btn_Exit");
            break;
        case Way::Back:
            PressBack();
            break;
        case Way::Blocker:
            ClickBlocker();
            break;
        }
        // Settles after the action, so callers can check callbacks and visibility straight away.
        Settle();
    }
    // Built by hand so the expected texts can be worked out: 5400 seconds are 1.5 hours, 300
    // seconds are 5 minutes, and a cost of 1234 is shown as "1.234A".
    static RefBooster Row()
    {
        RefBooster row;
        row.idx = 7;
        row.cost = 1234;
        row.currency_type = SHOP_PURCHASE_CURRENCY::PEARL;
        row.name_key = "booster_tide_name";
        row.duration = 5400.0f;
        row.duration_trial = 300.0f;
        return row;
    }
};

TEST_F(BoostPopupTest, TheBoosterPopupShowsHoursAndTrialMinutesAndCallsBackOncePerChoice)
{
    struct Case
    {
        Way way;
        bool enableTrial;
        int callbacks;
        bool isTrial;
    };
    // The trial switch affects the trial button alone: with it off, a trial press gives no
    // callback but a purchase still gives one. Where no callback is expected, the last column is
    // not looked at.
    const Case cases[] = {
        {Way::Purchase, true, 1, false},  {Way::Trial, true, 1, true},  {Way::Trial, false, 0, false},
        {Way::Purchase, false, 1, false}, {Way::Close, true, 0, false}, {Way::Back, true, 0, false},
        {Way::Blocker, true, 0, false},
    };
    const RefBooster row = Row();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "way " << static_cast<int>(c.way) << " trial " << c.enableTrial);
        std::vector<bool> answers;
        CPopupBooster::Show(
            row,
            [&](const RefBooster& r, bool isTrial)
            {
                EXPECT_EQ(r.idx, 7);
                // Checked inside the callback, because afterwards it could no longer be told
                // whether closing or calling came first.
                EXPECT_FALSE(ui->IsShowing(S::POPUP_BOOSTER)) << "closed before the callback";
                answers.push_back(isTrial);
            },
            c.enableTrial);
        Settle();
        ASSERT_TRUE(ui->IsShowing(S::POPUP_BOOSTER));
        EXPECT_EQ(TextOf(S::POPUP_BOOSTER, "Title"), L("booster_tide_name"));
        EXPECT_EQ(TextOf(S::POPUP_BOOSTER, "Btn_Set/Btn_TwoBtn/Btn_00/Text (1)"), F("text_time_hour", "1.5"));
        EXPECT_EQ(TextOf(S::POPUP_BOOSTER, "Btn_Set/Btn_TwoBtn/Btn_01/Text"), F("popup_booster_trial", "5"));
        EXPECT_EQ(TextOf(S::POPUP_BOOSTER, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), "1.234A");
        Do(S::POPUP_BOOSTER, c.way);
        // Stops the test on a wrong count, which also keeps the read of the first answer below
        // within the list.
        ASSERT_EQ(static_cast<int>(answers.size()), c.callbacks);
        if (c.callbacks == 1)
        {
            EXPECT_EQ(answers[0], c.isTrial);
        }
        if (ui->IsShowing(S::POPUP_BOOSTER))
        {
            // A press on the disabled trial button is the one case that gets here; the popup is
            // then closed so the next case opens it afresh.
            EXPECT_FALSE(c.enableTrial) << "only an off trial button leaves the popup open";
            Do(S::POPUP_BOOSTER, Way::Close);
        }
    }
}

TEST_F(BoostPopupTest, TheMidasTapPopupsTrialButtonIsDimAndDeadWhileOff)
{
    struct Case
    {
        bool enableTrial;
        Way way;
        std::vector<bool> expected;
    };
    // The expected list holds count and value together: {true} is one trial answer, {false} one
    // purchase, and an empty list no answer at all.
    const Case cases[] = {
        {true, Way::Trial, {true}},
        {false, Way::Trial, {}},
        {false, Way::Purchase, {false}},
        {true, Way::Back, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<bool> answers;
        CPopupMidasTap::Show([&](bool isTrial) { answers.push_back(isTrial); }, "Title", "IC_MidasTap", "one",
                             "two", "$9.99", c.enableTrial);
        Settle();
        EXPECT_EQ(TextOf(S::POPUP_MIDASTAP, "Btn_Set/Btn_TwoBtn/Btn_01/Text_01"), "$9.99");
        EXPECT_EQ(TextOf(S::POPUP_MIDASTAP, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), L("popup_midas_ad"));
        auto* trial =
            Child(S::POPUP_MIDASTAP, "Btn_Set/Btn_TwoBtn/Btn_00")->GetComponent<lumar::ui::Button>();
        ASSERT_NE(trial, nullptr);
        // The state and the colour are checked separately, since a button could look dim and still
        // react, or the reverse.
        EXPECT_EQ(trial->enabled(), c.enableTrial);
        EXPECT_EQ(trial->targetGraphic()->color,
                  CUIManager::ToColor(c.enableTrial ? CUIManager::color_bt_enable_purple
                                                    : CUIManager::color_bt_disable_alpha));
        Do(S::POPUP_MIDASTAP, c.way);
        EXPECT_EQ(answers, c.expected);
        if (ui->IsShowing(S::POPUP_MIDASTAP))
            Do(S::POPUP_MIDASTAP, Way::Close);
    }
}

TEST_F(BoostPopupTest, TheLevelUpPopupSendsItsMessageOnceAndNoneOnlyCloses)
{
    // The level-up popup reports by a message to the user instead of a callback, so a user with a
    // handler is needed.
    MakeUser();
    std::vector<int> sent;
    user->RegisterMessageHandler(GAME_MESSAGE::LEVELUP_SKILL, [&](const GameMessageArgs& args)
                                 { sent.push_back(GetGameMessageArg<int>(args, 0)); });
    struct Case
    {
        GAME_MESSAGE message;
        Way way;
        std::vector<int> expected;
    };
    // A purchase with NONE must still close the popup but send nothing; closing by the button or
    // the background drops the message even though one was given.
    const Case cases[] = {
        {GAME_MESSAGE::LEVELUP_SKILL, Way::Purchase, {5}},
        {GAME_MESSAGE::NONE, Way::Purchase, {}},
        {GAME_MESSAGE::LEVELUP_SKILL, Way::Close, {}},
        {GAME_MESSAGE::LEVELUP_SKILL, Way::Blocker, {}},
    };
    for (const Case& c : cases)
    {
        sent.clear();
        // The 5 is passed in as the message's argument and must arrive unchanged in the handler.
        CPopupLevelUp::Show(c.message, MakeGameMessageArgs(5), "icon_star", "Title", "now", "next",
                            SHOP_PURCHASE_CURRENCY::PEARL, "10");
        Settle();
        EXPECT_EQ(TextOf(S::POPUP_LEVELUP, "Btn_Set/Btn_OneBtn/Text_Icon"), "10");
        // This popup has a single button at its own path, which the shared purchase step does not
        // know, so it is clicked directly.
        if (c.way == Way::Purchase)
            Click(S::POPUP_LEVELUP, "Btn_Set/Btn_OneBtn");
        else
            Do(S::POPUP_LEVELUP, c.way);
        Settle();
        // Unlike in the two tests above, none of these cases may leave the popup open.
        EXPECT_FALSE(ui->IsShowing(S::POPUP_LEVELUP));
        EXPECT_EQ(sent, c.expected);
    }
}

} // namespace
} // namespace ExpansionMap::testing

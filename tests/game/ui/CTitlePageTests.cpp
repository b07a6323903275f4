/*
 * Drives the title screen through one run of taps: showing it sends IGNORE_TAP_INPUT and blocks
 * input, a tap at once is dropped, the back key opens no exit dialog, and a tap after the guard
 * calls startPlay.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include "game/ui/CTitlePage.h"

namespace ExpansionMap::testing
{
namespace
{

class CTitlePageTest : public UiFrameworkTest
{
};

TEST_F(CTitlePageTest, TheTitleTakesATapOnlyAfterItsGuardAndIgnoresTheBackKey)
{
    MakeUser();
    int ignoredTaps = 0;
    int entered = 0;
    user->RegisterMessageHandler(GAME_MESSAGE::IGNORE_TAP_INPUT,
                                 [&](const GameMessageArgs&) { ++ignoredTaps; });
    fakes->playStart.startPlay = [&] { ++entered; };

    CTitlePage::Show();
    EXPECT_TRUE(ui->IsShowing(UI_STATE::TITLE_UI));
    EXPECT_EQ(ignoredTaps, 1);
    EXPECT_TRUE(ui->ignoreInput);
    Click(UI_STATE::TITLE_UI, "Main_Container/Btn_Set/Btn_OneBtn");
    EXPECT_EQ(entered, 0) << "a tap inside the first 0.3 s is not taken";

    PressBack();
    EXPECT_FALSE(ui->IsShowing(UI_STATE::POPUP_DIALOG_COMMON));

    // The clock moves by the guard's own length, with no margin added.
    driver.AdvanceTime(0.3f);
    Click(UI_STATE::TITLE_UI, "Main_Container/Btn_Set/Btn_OneBtn");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(TextOf(UI_STATE::TITLE_UI, "Main_Container/Btn_Set/Btn_OneBtn/Text"), "Touch to begin");
}

} // namespace
} // namespace ExpansionMap::testing

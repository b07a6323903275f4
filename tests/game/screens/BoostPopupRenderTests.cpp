// Draws the booster, Midas-tap and level-up popups on a real GL context (xvfb-run with Mesa).
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <memory>

#include "game/screens/CPopupBooster.h"
#include "game/screens/CPopupLevelUp.h"
#include "game/screens/CPopupMidasTap.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/RefBooster.h"
#include "game/ui/CUIManager.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{

// Opens three popups in turn and takes a shot of each, hiding one and stepping the engine before
// the next. Only the booster popup is checked by pixel; for the other two it is enough that
// drawing completes.
class BoostRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        OpenUi(&RegisterScreenControllers);
    }
    void TearDown() override
    {
        UiRenderFixture::TearDown();
        tables.reset();
    }
    std::unique_ptr<CTableManager> tables;
};

TEST_F(BoostRender, TheBoostPopupsDraw)
{
    // The row comes from the loaded tables, so the show list must not be empty.
    const RefBooster* row = RefBooster::FindShowList().front();
    CPopupBooster::Show(
        *row, [](const RefBooster&, bool) {}, false);
    const lumar::render::Image booster = Shot("popup_booster.png");
    const auto centre = At(booster, booster.width / 2, booster.height / 2);
    // The channel sum must exceed 600, an average above 200, so one darker channel can be offset
    // by the others.
    EXPECT_GT(centre.r + centre.g + centre.b, 3 * 200);
    ui->hide(UI_STATE::POPUP_BOOSTER);
    driver.Step(30);

    CPopupMidasTap::Show([](bool) {}, "Midas Tap", "IC_MidasTap", "Hold to tap twice as fast",
                         "Owned for good", "$9.99", true);
    Shot("popup_midas_tap.png");
    ui->hide(UI_STATE::POPUP_MIDASTAP);
    driver.Step(30);

    // NONE with no arguments leaves nothing to send, and this fixture creates no user.
    CPopupLevelUp::Show(GAME_MESSAGE::NONE, {}, "icon_star", "Level up", "Lv.1", "Lv.2",
                        SHOP_PURCHASE_CURRENCY::PEARL, "20");
    Shot("popup_levelup.png");
}

} // namespace
} // namespace ExpansionMap

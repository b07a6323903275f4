// Draws the absence reward popup in both forms on a real GL context (xvfb-run with Mesa).
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <memory>

#include "game/screens/CPopupAbsenceReward.h"
#include "game/screens/ScreenControllers.h"
#include "game/ui/CUIManager.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{

class RewardRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        // The tables are loaded before the UI opens and released only after the base fixture has
        // taken it down.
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

TEST_F(RewardRender, TheAbsencePopupDrawsInBothForms)
{
    CPopupAbsenceReward::Show(CPopupAbsenceReward::POPUP_TYPE::NORMAL, "12.345K", 0.6f);
    const lumar::render::Image normal = Shot("popup_absence_normal.png");
    const auto centre = At(normal, normal.width / 2, normal.height / 2);
    // The sum must exceed 450, an average above 150 per channel, so a dark or empty frame fails:
    // 200, 160 and 100 pass with 460.
    EXPECT_GT(centre.r + centre.g + centre.b, 3 * 150);
    CPopupAbsenceReward::Hide();
    // Gives the first form time to leave the screen, so the second picture is not drawn over it.
    driver.Step(30);
    CPopupAbsenceReward::Show(CPopupAbsenceReward::POPUP_TYPE::CONFIRM, "24.690K", 1.2f);
    Shot("popup_absence_confirm.png");
}

} // namespace
} // namespace ExpansionMap

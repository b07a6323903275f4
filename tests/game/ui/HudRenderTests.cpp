// Draws the HUD on a real GL context (xvfb-run with Mesa) with a player earning per second, and
// checks that the cost bar and its texts are drawn where their rectangles are.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/economy/Coral.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/HudHooks.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kCost = "Main_Container/Container_Cost/Menu_Cost";

class HudRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        OpenUi([] { RegisterHudControllers(); });
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        // The two corals add up to 1500 + 480 = 1980 per second, the figure the test expects. The
        // stone's 12 is a value per tap and must not enter that sum.
        user->userData().vitality.currentVitality = BigInteger(std::int64_t{123456});
        user->userData().stone.growth.vitality = BigInteger(std::int64_t{12});
        for (std::int64_t value : {1500, 480})
        {
            Coral coral;
            coral.growth->vitality = BigInteger(value);
            user->userData().corals.push_back(coral);
        }
        // Called after the records are filled, so that the HUD takes over finished values.
        ui->OnCreatedUser();
    }

    void TearDown() override
    {
        // The UI goes first because its screens show the user's data. The null check covers a
        // setup that stopped before the user was made.
        UiRenderFixture::TearDown();
        if (user != nullptr)
            lumar::GameObject::Destroy(&user->gameObject());
    }

    // Near-white pixels of a box (the light glyphs of the HUD's texts).
    static int LightPixels(const lumar::render::Image& image, const lumar::ui::Rect& box)
    {
        // The maximum edges are left out, so boxes that touch do not count a pixel twice. A pixel
        // counts when red, green and blue are all above 190.
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            {
                const auto p = At(image, x, y);
                n += (p.r > 190 && p.g > 190 && p.b > 190) ? 1 : 0;
            }
        return n;
    }

    CUser* user = nullptr;

    HudMainScreens mainScreens;
    // Declared after the object it registers, so it is destroyed first and the registration never
    // points at a dead object.
    ScopedServices<IMainScreens> mainScreensGuard{mainScreens};
};

TEST_F(HudRender, TheCostBarShowsTheTotalAndANonZeroIncomePerSecond)
{
    CMainUI* hud = ui->get_component<CMainUI>();
    ASSERT_NE(hud, nullptr);
    const std::string perSecond = NumberUtil::StringTrans(BigInteger(std::int64_t{1980}), 3);
    EXPECT_EQ(hud->text_vitality_sec->text, perSecond);
    // Guards the comparison above: two texts reading zero would also be equal.
    EXPECT_NE(perSecond, "0");

    const lumar::render::Image image = Shot("ui_hud_income.png");
    // The limits below are pixel counts, so they hold for this image size alone.
    ASSERT_EQ(image.width, 540);
    const std::string sec = std::string(kCost) + "/Container_Cost/Cost_Set/Cost_Heart_Sec/Icon_Set/Text";
    const std::string total = std::string(kCost) + "/Cost_Heart/Text";
    // Low limits that ask for visible glyphs without depending on their exact shape.
    EXPECT_GT(LightPixels(image, ScreenRect(UI_STATE::MAIN_UI, sec.c_str())), 30)
        << "no per-second text drawn";
    EXPECT_GT(LightPixels(image, ScreenRect(UI_STATE::MAIN_UI, total.c_str())), 60) << "no total drawn";
}

} // namespace
} // namespace ExpansionMap

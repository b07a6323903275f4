// Draws the stone tab with a running and an idle booster cell on a real GL context (xvfb-run with Mesa)
// and checks the cells' button colours.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Selectable.h"
#include "game/tables/RefBooster.h"
#include "game/ui/UIRoot.h"
#include "game/ui/menus/CMainMenuBoosterCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/userdata/Booster.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{

class BoostRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        // Pins the clock before anything reads it, so the booster's remaining time doesn't depend
        // on when the test runs.
        ServerTime::SetTestTime(UserDataTest::Utc(2026, 3, 1, 12, 0, 0));
        // Loaded ahead of the registry and the user, and kept by the fixture until both are gone.
        tables = UserDataTest::LoadTables();
        OpenUi();
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
    }
    void TearDown() override
    {
        // Destroyed while the engine is still up; the base TearDown then steps a frame. The tables
        // are released only after that.
        lumar::GameObject::Destroy(&user->gameObject());
        UiRenderFixture::TearDown();
        tables.reset();
        ServerTime::SetTestTime(std::nullopt);
    }
    glm::u8vec4 Middle(const lumar::render::Image& image, lumar::GameObject& object) const
    {
        // Both corners are converted to pixels and averaged, then cut to whole pixels: edges at
        // 100 and 201 give 150. At does the flip from y up to picture rows.
        const lumar::ui::Rect r = lumar::ui::EnsureRect(object).CanvasRect();
        const glm::vec2 a = ui->canvas()->CanvasToScreen(r.min);
        const glm::vec2 b = ui->canvas()->CanvasToScreen(r.max);
        return At(image, static_cast<int>((a.x + b.x) / 2), static_cast<int>((a.y + b.y) / 2));
    }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
};

TEST_F(BoostRender, TheStoneTabDrawsARunningAndAnIdleBoosterCell)
{
    // The first entry of the show list is the one activated, so cell 0 is expected to run and cell
    // 1 to stay idle.
    const RefBooster* first = RefBooster::FindShowList().front();
    Booster running(first->idx, first->booster_type);
    running.ActivateBooster(*first, 1.0f);
    // Added before the tab is made, so the cells find the booster already running.
    user->userData().boosters.push_back(running);

    lumar::GameObject* tabObject =
        lumar::Resources::Instantiate("UI/prefabs/menus/Content_Stone", &UIRoot::Get()->transform());
    ASSERT_NE(tabObject, nullptr);
    CMainMenuStone& tab = tabObject->AddComponent<CMainMenuStone>();
    // Guards the access to cell 1 below.
    ASSERT_GE(tab.cells_booster.size(), 2u);
    const lumar::render::Image image = Shot("stone_tab_boosters.png");

    CMainMenuBoosterCell& busy = *tab.cells_booster[0];
    CMainMenuBoosterCell& idle = *tab.cells_booster[1];
    EXPECT_EQ(busy.GetState(), CMainMenuBoosterCell::STATE::DURATION);
    EXPECT_EQ(idle.GetState(), CMainMenuBoosterCell::STATE::NORMAL);
    // Idle: the enabled green; running: the button greyed behind its countdown.
    const glm::u8vec4 green = Middle(image, idle.button->gameObject());
    // Bounds instead of exact values leave room for shading in the drawn button.
    EXPECT_LT(green.r, 80);
    EXPECT_GT(green.g, 150);
    const glm::u8vec4 dim = Middle(image, busy.button->gameObject());
    EXPECT_NEAR(dim.r, dim.g, 12) << "a grey, not the green";
    // Grey alone could still be nearly black, so the red must also rise clearly: with 40 on the
    // idle button, the running one needs more than 100.
    EXPECT_GT(dim.r, green.r + 60);
}

} // namespace
} // namespace ExpansionMap

// The reward cells of the stone tab: the ad offer's cell follows its record through the change event
// (its button always sends ADFREE_GET, the manager decides), and the instant-product cell redraws its
// description when the incomes change and always sends BUY_INSTANT_PRODUCT.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/progression/CInstantProductManager.h"
#include "game/tables/RefADFree.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CADFreeView.h"
#include "game/ui/menus/CMainMenuADFreeCell.h"
#include "game/ui/menus/CMainMenuInstantProductCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/userdata/ADFree.h"
#include "tests/game/ui/menus/MenuFixture.h"

namespace ExpansionMap
{
namespace
{

// Builds the whole stone tab from its prefab inside the menu fixture and drives single cells in
// it, so each cell is tested with the row and objects the tab gave it. The tests write the
// fixture's user data directly, then a change event or an engine frame makes the cell redraw.
// Clicks go straight to the cells' handlers, and the messages they send are read back through
// Watch, CountSent and ArgsOf. Each test calls Watch before the click it counts.
class RewardCellTests : public MenuTest::MenuFixture
{
protected:
    // A null object counts as not shown, so a true result proves both that the cell has the object
    // and that it is switched on.
    static bool Shown(lumar::GameObject* object) { return object != nullptr && object->activeSelf(); }
    CMainMenuStone& Tab()
    {
        // The tests read the tab's cells right after this call without running a frame, so they
        // rely on the tab filling them in while the component is added.
        lumar::GameObject* object = Instantiate("UI/prefabs/menus/Content_Stone");
        return object->AddComponent<CMainMenuStone>();
    }
};

TEST_F(RewardCellTests, TheAdCellShowsItsCoolDownOnTheChangeEventAndAlwaysSendsItsRow)
{
    CMainMenuStone& tab = Tab();
    ASSERT_NE(tab.cell_adfree, nullptr);
    CMainMenuADFreeCell& cell = *tab.cell_adfree;
    ASSERT_NE(cell.refData, nullptr);
    EXPECT_EQ(cell.refData->reward_type, REWARD_TYPE::VITALITY);
    // The same index keys both the saved record and the change event below.
    const int idx = cell.refData->idx;
    EXPECT_TRUE(Shown(cell.obj_bt_common));
    EXPECT_FALSE(Shown(cell.obj_bt_timer));

    ADFree record(idx);
    record.startCoolTime = NowTicks();
    // 3725 seconds is 1 * 3600 + 2 * 60 + 5, which the timer text further down must show as
    // 1:02:05.
    record.endCoolTime = NowTicks() + 3725 * UserDataTest::kSecond;
    user->userData().ad_frees.push_back(record);
    CADFreeView::OnChangeState(idx + 100); // another offer: nothing changes
    EXPECT_TRUE(Shown(cell.obj_bt_common));
    CADFreeView::OnChangeState(idx);
    EXPECT_FALSE(Shown(cell.obj_bt_common));
    EXPECT_TRUE(Shown(cell.obj_bt_timer));
    EXPECT_EQ(cell.button->targetGraphic()->color, CUIManager::ToColor(CUIManager::color_bt_disable_alpha));
    // The button swap above needed no frame, but the timer text is read only after frames have
    // run.
    driver.Step(2);
    EXPECT_EQ(cell.text_timer->text, "1:02:05");

    Watch({GAME_MESSAGE::ADFREE_GET});
    cell.OnClick();
    ASSERT_EQ(CountSent(GAME_MESSAGE::ADFREE_GET), 1) << "the manager decides about a cooling offer";
    // The argument is the cell's own row pointer; any_cast needs exactly this const pointer type
    // and throws on another.
    EXPECT_EQ(std::any_cast<const RefADFree*>(ArgsOf(GAME_MESSAGE::ADFREE_GET)[0][0]), cell.refData);

    // Without a record the offer is ready again, but the cell learns of it only through the event
    // that follows.
    user->userData().ad_frees.clear();
    CADFreeView::OnChangeState(idx);
    EXPECT_TRUE(Shown(cell.obj_bt_common));
    EXPECT_EQ(cell.button->targetGraphic()->color, CUIManager::ToColor(CUIManager::color_bt_enable_purple));
}

TEST_F(RewardCellTests, AnInstantProductCellFollowsTheIncomeOnTheNextFrame)
{
    CMainMenuStone& tab = Tab();
    ASSERT_FALSE(tab.cells_instant.empty());
    CMainMenuInstantProductCell& cell = *tab.cells_instant[0];
    // One frame comes before the text is captured, so the later comparison starts from a drawn
    // description.
    driver.Step(1);
    const std::string before = cell.text_desc->text;
    EXPECT_EQ(before, CInstantProductManager::GetDescText(*cell.refData));
    EXPECT_FALSE(Shown(cell.obj_ad));
    EXPECT_FALSE(Shown(cell.obj_timer));
    EXPECT_TRUE(Shown(cell.obj_cost));

    // Raises the income with no event or Refresh call, so the next frame alone has to notice it.
    // The factor of 1000 is large enough to change the formatted text.
    user->userData().stone.growth.vitality =
        user->userData().stone.growth.vitality * BigInteger(int64_t{1000});
    driver.Step(1);
    EXPECT_NE(cell.text_desc->text, before);
    EXPECT_EQ(cell.text_desc->text, CInstantProductManager::GetDescText(*cell.refData));

    Watch({GAME_MESSAGE::BUY_INSTANT_PRODUCT});
    cell.OnClick();
    ASSERT_EQ(CountSent(GAME_MESSAGE::BUY_INSTANT_PRODUCT), 1);
    // This message carries the row's index as an int, unlike the ad cell's row pointer.
    EXPECT_EQ(std::any_cast<int>(ArgsOf(GAME_MESSAGE::BUY_INSTANT_PRODUCT)[0][0]), cell.refData->idx);
}

} // namespace
} // namespace ExpansionMap

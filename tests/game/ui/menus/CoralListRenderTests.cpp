// Draws the coral list on a real GL context (xvfb-run with Mesa): an owned coral with level buttons it
// can pay for, a buyable coral and a locked one, and checks the buttons' colours in the picture.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Selectable.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/tables/RefCoral.h"
#include "game/ui/UIRoot.h"
#include "game/ui/menus/CMainMenuCoral.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{

class CoralListRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        OpenUi();
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(&user->gameObject());
        UiRenderFixture::TearDown();
        tables.reset();
    }

    lumar::ui::Rect ScreenRectOf(lumar::GameObject& object) const
    {
        const lumar::ui::Rect r = lumar::ui::EnsureRect(object).CanvasRect();
        return {ui->canvas()->CanvasToScreen(r.min), ui->canvas()->CanvasToScreen(r.max)};
    }
    // The colour at the middle of an object's screen box.
    glm::u8vec4 Middle(const lumar::render::Image& image, lumar::GameObject& object) const
    {
        const lumar::ui::Rect r = ScreenRectOf(object);
        return At(image, static_cast<int>((r.min.x + r.max.x) / 2),
                  static_cast<int>((r.min.y + r.max.y) / 2));
    }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
};

TEST_F(CoralListRender, OwnedBuyableAndLockedCoralsDrawTheirButtons)
{
    // Coral 1 owned at level 25 with plenty of vitality; coral 2 buyable; coral 3 locked (stone level 30).
    const auto& rows = RefCoral::FindAll();
    Coral owned(rows[0].idx, 1, 0);
    CCoralBalanceManager::MakeCoralUpgrade(owned, 25);
    owned.growth->UpdateBalanceVersion(GameFormula::balance_version());
    user->userData().corals.push_back(owned);
    user->userData().stone.ForceUpdateLevel(12);
    user->userData().vitality.currentVitality = rows[1].initialCost * BigInteger(1000000);

    lumar::GameObject* tabObject =
        lumar::Resources::Instantiate("UI/prefabs/menus/Content_Coral", &UIRoot::Get()->transform());
    ASSERT_NE(tabObject, nullptr);
    CMainMenuCoral& tab = tabObject->AddComponent<CMainMenuCoral>();
    ASSERT_NE(tab.scroll, nullptr);
    const lumar::render::Image image = Shot("coral_list.png");

    auto cellAt = [&](int row) { return tab.scroll->CellAt(row)->GetComponent<CMainMenuCoralCell>(); };
    ASSERT_NE(cellAt(0), nullptr);
    ASSERT_NE(cellAt(2), nullptr);
    EXPECT_EQ(cellAt(0)->state_coral, CCoralManager::STATE::HAVE);
    EXPECT_EQ(cellAt(1)->state_coral, CCoralManager::STATE::UNLOCK);
    EXPECT_EQ(cellAt(2)->state_coral, CCoralManager::STATE::LOCK);

    // Owned: the one-level button in the enabled green; buyable: orange; locked: the lock label's grey.
    const glm::u8vec4 green = Middle(image, *cellAt(0)->buttons[0].obj);
    EXPECT_LT(green.r, 60);
    EXPECT_GT(green.g, 150);
    const glm::u8vec4 orange = Middle(image, *cellAt(1)->buttons[0].obj);
    EXPECT_GT(orange.r, 200);
    EXPECT_GT(orange.g, 130);
    EXPECT_LT(orange.b, 130);
    const glm::u8vec4 lock = Middle(image, *cellAt(2)->obj_lock);
    EXPECT_NEAR(lock.r, lock.g, 12);
    EXPECT_NEAR(lock.g, lock.b, 12);
    EXPECT_LT(lock.r, 200);
}

} // namespace
} // namespace ExpansionMap

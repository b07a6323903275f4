// Draws the stone tab with its artifact cells on a real GL context (xvfb-run with Mesa) and checks
// that each cell shows its artifact's own icon and the pearl on its price.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <set>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/base/Service.h"
#include "game/economy/GameFormula.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CArtifactManager.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/IArtifactViews.h"
#include "game/tables/RefArtifact.h"
#include "game/ui/UIRoot.h"
#include "game/ui/menus/CArtifactCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/IArtifactPopups.h"
#include "game/userdata/ArtifactManagement.h"
#include "game/userdata/CUser.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{

// Builds a user with saved artifacts, attaches the progression managers, creates the stone tab
// under the UI root and takes a picture of it. The sprites held by the cells are then compared
// with the sprite registry, row by row. The artifact views and popups are replaced by
// implementations that do nothing, so no payment, sound or popup interferes. The order matters:
// saved data first, then managers and artifact models, and the tab last, because its cells draw
// from them.
struct NoViews final : Artifact::IArtifactViews
{
    void ShowCashPayment(const Protocol::CashPaymentReq&, int,
                         std::function<void(const Protocol::CashPaymentAck&)>) override
    {
    }
    void ShowPearlGuide() override {}
    void HideLevelUpPopup() override {}
    void RefreshIncomes() override {}
    void ShowPurchaseToast(std::string_view, const RefArtifact&) override {}
    void PlayEffectSound(std::string_view) override {}
    void SavePlayDataToServer() override {}
    void BeginLevelUpScene(int) override {}
    void EndLevelUpScene() override {}
};

// Keeps the popup service registered while the cells exist, without opening anything.
struct NoPopups final : IArtifactPopups
{
    void ShowUnlockPopup(Artifact::CModel&) override {}
    void ShowLevelUpPopup(const Artifact::CModel&) override {}
};

class StoneTabRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        // The tables come first and are released last in TearDown, so the user and the UI never
        // outlive the rows they read.
        tables = UserDataTest::LoadTables();
        OpenUi();
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
    }
    void TearDown() override
    {
        // Destroying the user's object also removes the managers that Attach put on it, before the
        // UI and the tables go.
        lumar::GameObject::Destroy(&user->gameObject());
        UiRenderFixture::TearDown();
        tables.reset();
    }
    // Adds a manager to the user's own object and initializes it with that user at once, so
    // managers come up in the order of the calls. Later ones can rely on those attached before
    // them.
    template <class T> T& Attach()
    {
        T& manager = user->gameObject().AddComponent<T>();
        manager.Initialize(*user);
        return manager;
    }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
    ProgressionTest::QuietProgressionServices progressionServices;
    NoViews views;
    NoPopups popups;
    // Declared after views and popups: members are destroyed in reverse order, so the registration
    // ends before the two objects it names.
    ScopedServices<Artifact::IArtifactViews, IArtifactPopups> guard{views, popups};
};

TEST_F(StoneTabRender, ArtifactCellsDrawTheirOwnIconsAndThePearlPrice)
{
    ArtifactManagement management;
    management.datas = {{1, 3}, {2, 1}, {3, 0}};
    // Replaces the new user's artifact data before any manager is attached, so the models are
    // created from these three entries.
    user->userData().artifactManagement = management;
    user->userData().stone.ForceUpdateLevel(1300);
    Attach<CActionManager>();
    Attach<CCoralManager>();
    Attach<CStoneManager>();
    CArtifactManager& artifacts = Attach<CArtifactManager>();
    // The models have to exist before their abilities can be calculated, and both steps come
    // before the tab that shows them.
    artifacts.CreateModel();
    artifacts.CalculateArtifactAbilityOfAll();
    // Placed under the UI root so that the tab belongs to the canvas being drawn.
    lumar::GameObject* tab =
        lumar::Resources::Instantiate("UI/prefabs/menus/Content_Stone", &UIRoot::Get()->transform());
    ASSERT_NE(tab, nullptr);
    tab->AddComponent<CMainMenuStone>();
    const std::vector<Artifact::CArtifactCell*> cells =
        tab->GetComponentsInChildren<Artifact::CArtifactCell>(true);
    // Renders and saves the picture for a person to look at; the checks below read the image
    // components, not the pixels.
    Shot("stone_tab_artifacts.png");

    const auto& registry = lumar::ui::SpriteRegistry::Shared();
    const auto& rows = CTableManager::Tables().artifacts;
    // Cells and rows are paired by position from here on, so equal counts guard the indexing, and
    // the cells must follow the table's order.
    ASSERT_EQ(cells.size(), rows.size());
    std::set<const lumar::ui::Sprite*> icons;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        SCOPED_TRACE(rows[i].icon);
        ASSERT_NE(cells[i]->sprIcon, nullptr);
        // Compares sprite addresses, which works because the test and the cells take them from the
        // same shared registry.
        EXPECT_EQ(cells[i]->sprIcon->sprite(), registry.GetSprite(rows[i].icon));
        icons.insert(cells[i]->sprIcon->sprite());
        ASSERT_NE(cells[i]->sprCost, nullptr);
        EXPECT_EQ(cells[i]->sprCost->sprite(),
                  registry.GetSprite(GameFormula::GetSrptieName_CurrentcyType(rows[i].currency_type)));
    }
    // The set drops repeated pointers: two cells sharing one picture would leave it one short of
    // the number of rows.
    EXPECT_EQ(icons.size(), rows.size()) << "each artifact has its own picture";
}

} // namespace
} // namespace ExpansionMap

// The artifact cells of the stone tab: one per artifact row bound to its model, the states by level
// and stone level, the one-time unlock announcement, and what the button opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/progression/CArtifactManager.h"
#include "game/progression/IArtifactViews.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/ui/ITutorials.h"
#include "game/ui/menus/CArtifactCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/IArtifactPopups.h"
#include "game/userdata/ArtifactManagement.h"
#include "tests/game/ui/menus/MenuFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using Artifact::CArtifactCell;
using State = Artifact::Define::ACTIVATE_STATE;

// Fills the artifact views service with calls that do nothing. The payment callback is dropped
// too, so a payment begun through it never reports back.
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

// Records each popup request as text, such as "unlock 1", instead of showing anything. Comparing
// the whole list checks kind, artifact, order and count at once.
struct FakePopups final : IArtifactPopups
{
    void ShowUnlockPopup(Artifact::CModel& model) override
    {
        opened.push_back("unlock " + std::to_string(model.idx));
    }
    void ShowLevelUpPopup(const Artifact::CModel& model) override
    {
        opened.push_back("levelup " + std::to_string(model.idx));
    }
    std::vector<std::string> opened;
};

class ArtifactCellTests : public MenuTest::MenuFixture
{
protected:
    // The shipped artifacts at these levels, the manager as the composition root makes it, the tab.
    void Start(const std::vector<ArtifactData>& levels, int stoneLevel)
    {
        // The saved levels and the stone level go into the user data before the managers and
        // models are made, so the models are built from them. A test therefore passes its starting
        // levels here and uses StoneLevelUp for later changes.
        ArtifactManagement management;
        management.datas = levels;
        user->userData().artifactManagement = management;
        user->userData().stone.ForceUpdateLevel(stoneLevel);
        AttachManagers();
        manager = &Attach<CArtifactManager>();
        manager->CreateModel();
        manager->CalculateArtifactAbilityOfAll();
        lumar::GameObject* object = Instantiate("UI/prefabs/menus/Content_Stone");
        object->AddComponent<CMainMenuStone>();
        // Collected with no frame stepped since the tab component was added, so the cells have to
        // exist by the time AddComponent returns.
        cells = object->GetComponentsInChildren<CArtifactCell>(true);
    }
    // Reads the object's own flag, so a hidden parent makes no difference. Null counts as not
    // active, which means an expected false also passes for an object that isn't there.
    static bool Active(lumar::GameObject* object) { return object != nullptr && object->activeSelf(); }
    static std::string Text(lumar::ui::Text* text) { return text != nullptr ? text->text : std::string(); }
    // The announcement is observed through the log, so a change to its wording or log level has to
    // be followed here.
    int Announcements() const { return logs.Count(lumar::LogLevel::Warning, "An artifact awakens"); }
    void StoneLevelUp(int level)
    {
        // The level is stored before the message goes out, because the message carries 0 and not
        // the level; a handler has to read the new level from the user data.
        user->userData().stone.ForceUpdateLevel(level);
        user->HandleMessage(GAME_MESSAGE::STONE_LEVELUP, MakeGameMessageArgs(0));
    }

    lumar::testing::LogCapture logs;
    NoViews views;
    FakePopups popups;
    testing::FakeTutorials tutorials;
    // Declared after the three objects it refers to. Members are destroyed in reverse order, so
    // the guard goes first and the services are still alive while it is taken down.
    ScopedServices<Artifact::IArtifactViews, IArtifactPopups, ITutorials> guard{views, popups, tutorials};
    CArtifactManager* manager = nullptr;
    std::vector<CArtifactCell*> cells;
};

TEST_F(ArtifactCellTests, EveryArtifactRowGetsACellAfterTheStoneCellBoundToItsModel)
{
    Start({{1, 0}, {2, 0}, {3, 0}}, 1);
    const auto& rows = CTableManager::Tables().artifacts;
    ASSERT_EQ(cells.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Stops the test on a null model, which is dereferenced two lines below.
        ASSERT_NE(cells[i]->model, nullptr);
        EXPECT_EQ(cells[i]->idx(), rows[i].idx);
        // The link has to hold in both directions, from the cell to its model and back.
        EXPECT_EQ(cells[i]->model->GetCell(), cells[i]);
    }
    // Stacked under the stone cell, never over it (a cell on top would take the stone cell's clicks).
    float top = 170.0f;
    // Offsets grow downward as negative y, hence the sign change. The expected top moves on by
    // each cell's own height: a first cell 150 high at 170 puts the second at 320.
    for (CArtifactCell* cell : cells)
    {
        auto* rect = cell->gameObject().GetComponent<lumar::ui::RectTransform>();
        EXPECT_FLOAT_EQ(-rect->anchoredPosition().y, top);
        top += rect->sizeDelta().y;
    }
    lumar::Transform* content = cells.back()->transform().parent();
    // After the loop this value is the bottom edge of the last cell, so the content must be at
    // least that high.
    EXPECT_GE(content->gameObject().GetComponent<lumar::ui::RectTransform>()->sizeDelta().y, top)
        << "the list grows to hold them";
    EXPECT_EQ(&content->GetChild(content->childCount() - 1)->gameObject(), &cells.back()->gameObject())
        << "the artifact cells close the list";
}

// One row of the state table. The cases fill it by position, so a field added or moved in the
// middle shifts the values after it in every case.
struct StateCase
{
    // Also becomes the suffix of the generated test name, so it must be unique and hold just
    // letters, digits or underscores.
    const char* name;
    int level;             // -1: the highest
    int stoneLevelPercent; // of the unlock level
    State state;
    bool lockLabel, conditions, cost, ability, maxLabel, buttonOn;
};
// GoogleTest finds this overload through the namespace of the type and prints the case name in
// place of the raw bytes.
void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the existing fixture, so the plain tests above and below can share Start
// and the cells without needing a parameter.
class ArtifactCellStateTests : public ArtifactCellTests, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(ArtifactCellStateTests, TheCellShowsItsStateByLevelAndStoneLevel)
{
    const StateCase& c = GetParam();
    const RefArtifact& shell = CTableManager::Tables().artifacts.front();
    const int max = shell.MaxLevel();
    const int level = c.level < 0 ? max : c.level;
    // Multiplied before the integer division, so an unlock level of 10 at 50 percent gives 5. An
    // odd level rounds down: 15 gives 7, whose ratio is no longer the 0.5 expected of the locked
    // gauge.
    Start({{shell.idx, level}}, shell.unlock_level * c.stoneLevelPercent / 100);
    CArtifactCell& cell = *cells.front();
    EXPECT_EQ(cell.activateState, c.state);
    EXPECT_EQ(Active(cell.goBtn_LockedParent), c.lockLabel);
    EXPECT_EQ(Active(cell.goConditionParent), c.conditions);
    EXPECT_EQ(Active(cell.goUnlock_or_LevelUpParent), c.cost);
    EXPECT_EQ(Active(cell.goAbilityParent), c.ability);
    EXPECT_EQ(Active(cell.goBtn_MaxLevelParent), c.maxLabel);
    EXPECT_EQ(cell.btnLevelUp->enabled(), c.buttonOn);
    // A locked cell's gauge follows the stone level, here 50 / 100 = 0.5. In the other states it
    // follows the artifact's own level: 0 when unlockable, 1 at the highest.
    const float gauge = c.state == State::LOCKED ? c.stoneLevelPercent / 100.0f
                                                 : static_cast<float>(level) / static_cast<float>(max);
    EXPECT_FLOAT_EQ(cell.sprGuage->fillAmount, gauge);
    // Compared with the shared colour lookup, so this checks that the cell applies its state's
    // colour, not which colour that is.
    EXPECT_EQ(cell.sprBtnBG->color, Artifact::ArtifactManager::GetStateColor(c.state));
    EXPECT_EQ(Text(cell.txtLevel_and_Name), "Lv." + std::to_string(level) + " Shell Chime");
    EXPECT_EQ(Text(cell.txtCost), std::to_string(cell.cost())) << "a plain number on the cell";
    EXPECT_FALSE(Active(cell.txtCondition_01 ? &cell.txtCondition_01->gameObject() : nullptr));
    if (c.ability)
    {
        EXPECT_EQ(Text(cell.txtAbilityDesc), cell.model->GetArtifactDesc());
    }
    if (c.lockLabel)
    {
        EXPECT_EQ(Text(cell.txtLockNeedLevel), "Lv." + std::to_string(shell.unlock_level));
    }
}

// At the highest level the cost is hidden but the button stays enabled; that pressing it opens
// nothing is checked in a test of its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArtifactCellStateTests,
    ::testing::Values(
        StateCase{"LockedHalfWay", 0, 50, State::LOCKED, true, true, false, false, false, false},
        StateCase{"Unlockable", 0, 100, State::UNLOCK, false, true, true, false, false, true},
        StateCase{"Owned", 1, 100, State::LEVELUP, false, false, true, true, false, true},
        StateCase{"AtTheHighestLevel", -1, 100, State::MAXLEVEL, false, false, false, true, true, true}),
    [](const ::testing::TestParamInfo<StateCase>& param) { return std::string(param.param.name); });

// Walks the stone level across the threshold. With an unlock level of 10 it starts at 9, announces
// at 10 and stays quiet at 11.
TEST_F(ArtifactCellTests, ReachingTheUnlockLevelAnnouncesTheArtifactOnce)
{
    const RefArtifact& shell = CTableManager::Tables().artifacts.front();
    Start({{shell.idx, 0}}, shell.unlock_level - 1);
    EXPECT_EQ(cells.front()->activateState, State::LOCKED);
    StoneLevelUp(shell.unlock_level);
    EXPECT_EQ(cells.front()->activateState, State::UNLOCK);
    EXPECT_EQ(Announcements(), 1);
    StoneLevelUp(shell.unlock_level + 1);
    EXPECT_EQ(Announcements(), 1) << "not again at later refreshes";
}

TEST_F(ArtifactCellTests, NoAnnouncementDuringATutorialOrForAnArtifactUnlockableAtTheStart)
{
    const RefArtifact& shell = CTableManager::Tables().artifacts.front();
    const RefArtifact& lamp = CTableManager::Tables().artifacts[1];
    Start({{shell.idx, 0}, {lamp.idx, 0}}, shell.unlock_level);
    EXPECT_EQ(cells[0]->activateState, State::UNLOCK);
    EXPECT_EQ(Announcements(), 0) << "already unlockable when the game starts";
    // Set only after the first half, so the silence at the start is shown without help from the
    // tutorial. The second half needs the lamp's unlock level to lie above the shell's; otherwise
    // the lamp would already be unlockable and the silence would prove nothing about tutorials.
    tutorials.isTutorialPlaying = [] { return true; };
    StoneLevelUp(lamp.unlock_level);
    // The tutorial holds back the announcement, not the change of state.
    EXPECT_EQ(cells[1]->activateState, State::UNLOCK);
    EXPECT_EQ(Announcements(), 0);
}

TEST_F(ArtifactCellTests, TheButtonOpensThePopupOfItsState)
{
    const auto& rows = CTableManager::Tables().artifacts;
    // Covers levels 0, 1 and the highest in one tab. Every cell is pressed, including those of
    // rows given no level here, so the exact list below also requires that these open nothing.
    Start({{rows[0].idx, 0}, {rows[1].idx, 1}, {rows[2].idx, rows[2].MaxLevel()}}, rows[0].unlock_level);
    for (CArtifactCell* cell : cells)
        cell->btnLevelUp->Press();
    EXPECT_EQ(popups.opened, (std::vector<std::string>{"unlock " + std::to_string(rows[0].idx),
                                                       "levelup " + std::to_string(rows[1].idx)}))
        << "the highest level opens nothing";
}

TEST_F(ArtifactCellTests, ADestroyedCellLeavesItsModelUnlinked)
{
    Start({{1, 1}}, 1);
    // Taken before the destruction, because the cell can't be asked for it afterwards. The model
    // outlives its cell.
    Artifact::CModel* model = cells.front()->model;
    lumar::GameObject::Destroy(&cells.front()->gameObject());
    driver.Step(1);
    EXPECT_EQ(model->GetCell(), nullptr);
    // Has no expectation of its own: it passes by getting through a refresh while one model has no
    // cell.
    manager->RefreshCells();
}

} // namespace
} // namespace ExpansionMap

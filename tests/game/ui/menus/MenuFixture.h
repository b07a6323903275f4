/*
 * Prepares the ground on which the menu tests run: tables with known unlock conditions, a UI
 * system that does not draw, and a canvas under which prefabs are created. Tests load a prefab
 * with Instantiate, add its component and read the fields. Clicks send messages; after
 * AttachManagers these change the player, and the managers' news come back to the cells through
 * hooks in progressionServices. ConnectViews sets those hooks as well and adds the ones for a
 * stone or coral view.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/ui/menus/CCoralView.h"
#include "game/ui/menus/CStoneView.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "game/ui/menus/ProgressCells.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/ui/UiFakes.h"

namespace ExpansionMap::MenuTest
{

// 101: no condition; 102: stone level 10; 103: stone level 5, a fish count of 0 and of 1 (three lines).
inline const char* kConditions = R"([
    {"unlock_coral_id": 102, "condition_type": "STONE_LEVEL", "target_id": 0, "amount": 10},
    {"unlock_coral_id": 103, "condition_type": "STONE_LEVEL", "target_id": 0, "amount": 5},
    {"unlock_coral_id": 103, "condition_type": "TOTAL_FISH_COUNT", "target_id": 0, "amount": 0},
    {"unlock_coral_id": 103, "condition_type": "TOTAL_FISH_COUNT", "target_id": 0, "amount": 1}
])";

// The shipped tables (these conditions), the UI system without drawing, English texts, a 1080 x 1920
// canvas and a player with the coral and stone managers, whose news reach the cells.
class MenuFixture : public ProgressionTest::ProgressionFixture
{
protected:
    // The order matters: the base fixture comes first, since the driver and the tables are used
    // right after it, and the UI system must be installed before the canvas is created.
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseTables({{"Table/main/main_coral_unlock_condition", kConditions}});
        lumar::ui::UiSystem::Options options;
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        // A failed ASSERT in SetUp makes the test framework skip the test body, so no test
        // compares against missing texts.
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        // Set before the canvas is created, so that its layout starts from this size and not from
        // an earlier one.
        lumar::ui::Canvas::SetScreenSize({1080, 1920});
        canvas = lumar::GameObject::Create("Canvas");
        canvas->AddComponent<lumar::ui::Canvas>();
        lumar::ui::EnsureRect(*canvas);
        // The time scale is global; this gives each test a running clock whatever ran before.
        lumar::Time::SetTimeScale(1.0f);
    }
    // Takes things down in the reverse order of SetUp.
    void TearDown() override
    {
        // Undoes the pause of a test that ended with time stopped, before the last frame runs.
        lumar::Time::SetTimeScale(1.0f);
        lumar::GameObject::Destroy(canvas);
        // Runs between Destroy and Uninstall, so the frame that follows the canvas's removal still
        // finds the UI system in place.
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        ProgressionFixture::TearDown();
    }

    // The coral and stone managers on the player, whose news reach the sending cells.
    void AttachManagers()
    {
        Attach<CActionManager>();
        Attach<CCoralManager>();
        Attach<CStoneManager>();
        // Corals get a refresh and a bonus hook, the stone only a bonus hook. Without them a
        // purchase would change the player's data while the cell that sent it kept its old look.
        progressionServices.coralViews.refreshCell = &RefreshCoralCell;
        progressionServices.coralViews.showCellBonus = &ShowCoralCellBonus;
        progressionServices.stoneViews.showCellBonus = &ShowStoneCellBonus;
    }

    // The managers' news reach these views (held weakly; either may be null), as the game root
    // forwards them.
    void ConnectViews(CStoneView* stoneView, CCoralView* coralView)
    {
        // Sets the same cell hooks as AttachManagers but attaches no manager, so a test that wants
        // real purchases needs both calls.
        auto& coral = progressionServices.coralViews;
        coral.refreshCell = &RefreshCoralCell;
        coral.showCellBonus = &ShowCoralCellBonus;
        auto& stone = progressionServices.stoneViews;
        stone.showCellBonus = &ShowStoneCellBonus;
        // With a null view its hooks are left as they are, so a test can connect just one side.
        if (coralView != nullptr)
        {
            // Each lambda holds its own copy of the weak reference and asks it at every call. Once
            // the view is destroyed get() gives null and the news is dropped, so a view may go
            // before the services do.
            lumar::Weak<CCoralView> view(coralView);
            coral.onRefreshCoralLifeTimeProgress = [view](int idx, float progress)
            {
                if (CCoralView* v = view.get())
                    v->OnRefreshCoralLifeTimeProgress(idx, progress);
            };
            coral.onCoralLifeCoralResult = [view](const BigInteger& income)
            {
                if (CCoralView* v = view.get())
                    v->OnCoralLifeCoralResult(income);
            };
            coral.onCoralBonusUpResult = [view](const BigInteger& bonus, const std::string& icon)
            {
                if (CCoralView* v = view.get())
                    v->OnCoralBonusUpResult(bonus, icon);
            };
            coral.onCoralLevelUp = [view]
            {
                if (CCoralView* v = view.get())
                    v->OnCoralLevelUp();
            };
            coral.onRefresh = [view]
            {
                if (CCoralView* v = view.get())
                    v->OnRefresh();
            };
        }
        if (stoneView != nullptr)
        {
            lumar::Weak<CStoneView> view(stoneView);
            stone.onTapResult = [view](const BigInteger& amount)
            {
                // The hook brings only the amount, so the view's two other arguments are fixed at
                // 1 here.
                if (CStoneView* v = view.get())
                    v->OnTapResult(amount, 1.0f, 1.0f);
            };
            stone.onArtifactTapResult = [view](const BigInteger& amount)
            {
                if (CStoneView* v = view.get())
                    v->OnArtifactTapResult(amount);
            };
            stone.onStoneBonusUpResult = [view](const BigInteger& bonus)
            {
                if (CStoneView* v = view.get())
                    v->OnStoneBonusUpResult(bonus);
            };
            stone.onStoneLevelupResult = [view]
            {
                if (CStoneView* v = view.get())
                    v->OnStoneLevelupResult();
            };
            stone.onStoneEvolutionResult = [view](bool play)
            {
                if (CStoneView* v = view.get())
                    v->OnStoneEvolutionResult(play);
            };
        }
    }

    // The object is created under the canvas and goes with it in TearDown. A failed load is
    // reported with its path and returns null; ASSERT cannot be used here, because it needs a
    // function returning void.
    lumar::GameObject* Instantiate(const char* path)
    {
        lumar::GameObject* object = lumar::Resources::Instantiate(path, &canvas->transform());
        EXPECT_NE(object, nullptr) << path;
        return object;
    }

    lumar::GameObject* canvas = nullptr;
    // Must stand before hudGuard: members are built in this order and destroyed in reverse, so the
    // guard that refers to the fake is gone before the fake is.
    testing::FakeProgressHud hud;
    ScopedServices<IProgressHud> hudGuard{hud};
};

} // namespace ExpansionMap::MenuTest

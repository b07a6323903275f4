#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/ui/menus/MenuHooks.h"
#include "game/ui/menus/CCoralView.h"
#include "game/ui/menus/CStoneView.h"
#include "game/ui/menus/MainMenuTabs.h"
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
// canvas and a player with the coral and stone managers, whose cell hooks reach the cells.
class MenuFixture : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseTables({{"Table/main/main_coral_unlock_condition", kConditions}});
        lumar::ui::UiSystem::Options options;
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        lumar::ui::Canvas::SetScreenSize({1080, 1920});
        canvas = lumar::GameObject::Create("Canvas");
        canvas->AddComponent<lumar::ui::Canvas>();
        lumar::ui::EnsureRect(*canvas);
        lumar::Time::SetTimeScale(1.0f);
    }
    void TearDown() override
    {
        lumar::Time::SetTimeScale(1.0f);
        lumar::GameObject::Destroy(canvas);
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        CCoralManager::Hooks() = {};
        CStoneManager::Hooks() = {};
        ProgressionFixture::TearDown();
    }

    // The coral and stone managers on the player, with the cells' hooks.
    void AttachManagers()
    {
        Attach<CActionManager>();
        Attach<CCoralManager>();
        Attach<CStoneManager>();
        ConnectProgressViews(nullptr, nullptr);
    }

    lumar::GameObject* Instantiate(const char* path)
    {
        lumar::GameObject* object = lumar::Resources::Instantiate(path, &canvas->transform());
        EXPECT_NE(object, nullptr) << path;
        return object;
    }

    lumar::GameObject* canvas = nullptr;
    testing::FakeProgressHud hud;
    ScopedServices<IProgressHud> hudGuard{hud};
};

} // namespace ExpansionMap::MenuTest

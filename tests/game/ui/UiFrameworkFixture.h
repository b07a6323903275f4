#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "tests/game/ui/UiFakes.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap::testing
{

// A headless engine with the UI system, platform input and a fresh screen registry on the game's
// canvas. Taps, clicks and Escape go in as queued platform input, so they travel the event system.
class UiFrameworkTest : public ::testing::Test
{
public:
    QuietSceneServices sceneServices;

    void SetUp() override
    {
        lumar::platform::Input::Reset();
        inputHook = lumar::platform::Input::AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Options options;
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        fakes.emplace();
        fakes->application.quit = [this] { ++quits; };
        BeforeCreate();
        CUIManager::Create();
        ui = &CUIManager::Instance();
        driver.Step(1);
    }

    void TearDown() override
    {
        CUIManager::ForceDestroy();
        if (user != nullptr)
            lumar::GameObject::Destroy(&user->gameObject());
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        driver.engine().RemoveFrameHook(inputHook);
        lumar::platform::Input::Reset();
        CUIManager::ClearControllers();
        fakes.reset();
    }

    // Runs before the registry is made (controller registrations of a test).
    virtual void BeforeCreate() {}

    // A player object that counts SHOW_UI and HIDE_UI.
    void MakeUser()
    {
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->RegisterMessageHandler(GAME_MESSAGE::SHOW_UI, [this](const GameMessageArgs&) { ++shows; });
        user->RegisterMessageHandler(GAME_MESSAGE::HIDE_UI, [this](const GameMessageArgs&) { ++hides; });
    }

    lumar::GameObject* Object(UI_STATE state) const { return ui->get_object(state); }

    lumar::GameObject* Child(UI_STATE state, std::string_view path) const
    {
        lumar::GameObject* root = Object(state);
        lumar::Transform* t = root ? root->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }

    std::string TextOf(UI_STATE state, std::string_view path) const
    {
        lumar::GameObject* object = Child(state, path);
        auto* text = object ? object->GetComponent<lumar::ui::Text>() : nullptr;
        return text ? text->text : std::string("<no text at ") + std::string(path) + ">";
    }

    bool Active(UI_STATE state, std::string_view path) const
    {
        lumar::GameObject* object = Child(state, path);
        return object != nullptr && object->activeInHierarchy();
    }

    float PanelAlpha(UI_STATE state) const
    {
        lumar::GameObject* panel = Child(state, "Panel");
        auto* group = panel ? panel->GetComponent<lumar::ui::CanvasGroup>() : nullptr;
        return group ? group->alpha : -1.0f;
    }

    // Screen pixel at the centre of an object's rectangle (headless: 1 pixel per canvas unit).
    glm::vec2 CentreOf(const lumar::GameObject& object) const
    {
        const lumar::ui::Rect r = lumar::ui::EnsureRect(const_cast<lumar::GameObject&>(object)).CanvasRect();
        return ui->canvas()->CanvasToScreen(r.center());
    }

    // A mouse click at a screen point, through the platform input and the event system.
    void ClickAt(glm::vec2 p)
    {
        lumar::platform::Input::QueueMouseButton(0, true, p);
        driver.Step(1);
        lumar::platform::Input::QueueMouseButton(0, false, p);
        driver.Step(1);
    }

    void Click(UI_STATE state, std::string_view path)
    {
        lumar::GameObject* object = Child(state, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path << " is not shown";
        ClickAt(CentreOf(*object));
    }

    // A click on the dim blocker, in the screen's lower-left corner (outside every popup panel).
    void ClickBlocker() { ClickAt({20.0f, 20.0f}); }

    void PressBack()
    {
        lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, true);
        driver.Step(1);
        lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, false);
        driver.Step(1);
    }

    // Lets the open and close tweens finish.
    void Settle() { driver.Step(30); }

    std::vector<UI_STATE> Stack() const { return ui->stack(); }

    lumar::TestDriver driver;
    int inputHook = 0;
    CUIManager* ui = nullptr;
    CUser* user = nullptr;
    int shows = 0;
    int hides = 0;
    int quits = 0;
    // The do-nothing stand-ins of what the screens ask of higher floors; tests fill their functions.
    std::optional<UiFakes> fakes;
};

} // namespace ExpansionMap::testing

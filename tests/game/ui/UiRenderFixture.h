#pragma once

// The screen registry on a real GL context (xvfb-run with Mesa): a hidden 540 x 960 window with the
// renderer and the UI system, the texts in English. Screens are looked at in the read-back picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/ui/CUIManager.h"
#include "tests/game/ui/UiFakes.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap::testing
{

class UiRenderFixture : public ::testing::Test
{
protected:
    QuietSceneServices sceneServices;

    // Opens the window and makes the registry; `beforeCreate` runs just before (controllers of
    // higher floors register there).
    void OpenUi(const std::function<void()>& beforeCreate = {})
    {
        lumar::platform::Screen::ResetResolution();
        lumar::platform::WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        o.width = 540;
        o.height = 960;
        o.highDpi = false;
        std::string error;
        window = lumar::platform::Window::Create(o, &error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(lumar::render::Renderer::Get().Initialize(lumar::render::Renderer::Mode::OpenGL));
        // The models of the popups' previews, as the game's display session registers them.
        lumar::render::RegisterRenderTypes();
        window->AttachToEngine(driver.engine());
        renderHook = lumar::render::Renderer::Get().AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Install(driver.engine());
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        if (beforeCreate)
            beforeCreate();
        CUIManager::Create();
        ui = &CUIManager::Instance();
    }

    void TearDown() override
    {
        CUIManager::ForceDestroy();
        driver.Step(1);
        CUIManager::ClearControllers();
        lumar::ui::UiSystem::Uninstall();
        lumar::ui::Localization::Shared().SetLanguage("en");
        driver.engine().RemoveFrameHook(renderHook);
        lumar::render::Renderer::Get().Shutdown();
        if (window)
            window->DetachFromEngine();
        window.reset();
    }

    // Screen pixel box (y up) of a child of a state's screen.
    lumar::ui::Rect ScreenRect(UI_STATE state, const char* path) const
    {
        lumar::Transform* t = ui->get_object(state)->transform().Find(path);
        const lumar::ui::Rect r = lumar::ui::EnsureRect(t->gameObject()).CanvasRect();
        return {ui->canvas()->CanvasToScreen(r.min), ui->canvas()->CanvasToScreen(r.max)};
    }

    // The picture after the open tweens (0.15 s) have run, also written to the test's picture folder.
    lumar::render::Image Shot(const std::string& name)
    {
        driver.Step(30);
        lumar::render::Image image = lumar::render::Renderer::Get().ReadPixels();
        const auto dir = std::filesystem::path(LUMAR_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(dir);
        lumar::render::WritePng((dir / name).string(), image);
        return image;
    }

    static glm::u8vec4 At(const lumar::render::Image& image, int x, int y)
    {
        return image.GetPixel(x, image.height - 1 - y); // rows run from the top
    }

    lumar::TestDriver driver;
    std::unique_ptr<lumar::platform::Window> window;
    int renderHook = 0;
    CUIManager* ui = nullptr;
    UiFakes fakes;
};

} // namespace ExpansionMap::testing

// A photo taken in a real window (xvfb-run with Mesa's llvmpipe): a PNG of the window's size in the
// pictures album, with the logo and without the page's buttons.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/photo/CPhotoCapture.h"
#include "game/photo/CPopupCamera.h"
#include "game/photo/IPhotoScreens.h"
#include "tests/game/scene/SceneFakes.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
namespace fs = std::filesystem;
using lumar::GameObject;

// Only toggles the popup and ignores dialogs and texts, since the test judges pixels. There is no
// null check, so popup must be set before the first Show.
struct ShowingPhotoScreens final : IPhotoScreens
{
    GameObject* popup = nullptr;
    void ShowCameraPopup() override { popup->SetActive(true); }
    void HideCameraPopup() override { popup->SetActive(false); }
    void BindButton(GameObject*, std::function<void()>) override {}
    void ShowOkDialog(const std::string&, const std::string&) override {}
    void ShowNewFishFriend(const RefFish&) override {}
    void CloseNewFishFriend() override {}
    void SetNewFishFriendLandscape(bool) override {}
    glm::vec2 WorldToUISpace(const glm::vec3& world) override { return glm::vec2(world); }
    CFishView* FishView() override { return nullptr; }
    void SetSprite(lumar::ui::Image&, const std::string&) override {}
    void SetTextKey(lumar::ui::Text&, const std::string&) override {}
    std::string LocalizedText(const std::string& key) override { return key; }
};

// Recognises the camera's red clear colour with some tolerance: 0.8 of 255 is 204 for red, above
// the limit of 150, and green and blue are 0, below 40. Any pixel that fails this has something
// drawn over the background.
bool IsBackground(glm::u8vec4 p)
{
    return p.r > 150 && p.g < 40 && p.b < 40;
}

// Samples the same two points on the screen before the save and in the saved PNG. The button must
// be there first and gone in the photo; the logo the other way round.
TEST(PhotoCaptureGl, APhotoIsAPngOfTheWindowWithTheLogoAndWithoutTheButtons)
{
    QuietSceneServices scene;
    ShowingPhotoScreens screens;
    ScopedServices<IPhotoScreens> guard{screens};
    lumar::testing::TempDir dir;
    setenv("XDG_PICTURES_DIR", (dir.path() / "Pictures").c_str(), 1);
    lumar::Application::SetPersistentDataPath(dir.path() / "data");

    lumar::platform::Screen::ResetResolution();
    lumar::platform::WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    o.width = 540;
    o.height = 960;
    // Keeps one window unit equal to one pixel, which the exact 540 by 960 size check on the photo
    // depends on.
    o.highDpi = false;
    std::string error;
    auto window = lumar::platform::Window::Create(o, &error);
    ASSERT_NE(window, nullptr) << error;
    ASSERT_TRUE(lumar::render::Renderer::Get().Initialize(lumar::render::Renderer::Mode::OpenGL));
    {
        // The inner block ends the driver's life before the renderer shuts down and the window is
        // released.
        lumar::TestDriver driver{1.0f / 30.0f};
        window->AttachToEngine(driver.engine());
        // The id is kept because the hook has to be removed by hand before the driver goes away.
        const int renderHook = lumar::render::Renderer::Get().AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Install(driver.engine());
        lumar::ui::RegisterUiComponents();

        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        auto& camera = eye->AddComponent<lumar::render::Camera>();
        camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
        // A strong red that IsBackground can tell from the popup's own graphics; the two must be
        // changed together.
        camera.backgroundColor = {0.8f, 0.0f, 0.0f, 1.0f};
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<lumar::ui::RectTransform>();
        auto& canvasComponent = canvas->AddComponent<lumar::ui::Canvas>();
        // Created below the canvas, so destroying the canvas at the end takes the popup with it.
        GameObject* object =
            lumar::Resources::Instantiate("UI/prefabs/popups/Popup_Camera", &canvas->transform());
        ASSERT_NE(object, nullptr);
        CPopupCamera& popup = object->AddComponent<CPopupCamera>();
        object->SetActive(false);
        screens.popup = object;
        driver.Step(2);

        CPopupCamera::Show();
        popup.photoTake->OnTakePhoto();
        // Gives the capture page some frames to be laid out and drawn before pixels are read.
        driver.Step(10);
        CPhotoCapture& capture = *popup.photoCapture;
        // Reads the image pixel at a canvas point. Screen y counts up from the bottom and image
        // rows count down from the top, hence the flip: in an image 960 high, screen y 100 is row
        // 960 - 1 - 100 = 859.
        const auto pixelAt = [&](const lumar::render::Image& image, glm::vec2 canvasPoint)
        {
            const glm::vec2 screen = canvasComponent.CanvasToScreen(canvasPoint);
            return image.GetPixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
        };
        const glm::vec2 saveButton{540.0f, 200.0f}; // the bottom band's centre button
        // 170 canvas units below a top edge at 1920, which is y 1750.
        const glm::vec2 logo{540.0f, 1920.0f - 170.0f};
        const lumar::render::Image onScreen = lumar::render::Renderer::Get().ReadPixels();
        // These two asserts prove that the sample points hit the button and the logo's place.
        // Without them the opposite checks on the photo could pass at badly chosen points.
        ASSERT_FALSE(IsBackground(pixelAt(onScreen, saveButton))) << "the page shows its buttons";
        ASSERT_TRUE(IsBackground(pixelAt(onScreen, logo))) << "the logo waits for the capture";

        capture.OnClick_Save();
        bool done = false;
        // Frames must go on for the capture to finish and the sleep gives the file writer time;
        // the bound of 2000 rounds of 5 ms stops a hung save after about 10 seconds or more.
        for (int i = 0; i < 2000 && !done; ++i)
        {
            driver.Step(1);
            done = !capture.isCapturing && !capture.photoNative->IsSaving();
            if (!done)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(done);
        ASSERT_TRUE(capture.isSaved);
        const fs::path album = dir.path() / "Pictures" / "LumarindoVesk";
        ASSERT_TRUE(fs::is_directory(album));
        // The temporary album was empty before this save, so its first entry is the photo.
        const auto entry = fs::directory_iterator(album);
        const auto photo = lumar::render::ReadPng(entry->path().string());
        ASSERT_TRUE(photo.has_value());
        EXPECT_EQ(photo->width, 540);
        EXPECT_EQ(photo->height, 960);
        EXPECT_TRUE(IsBackground(pixelAt(*photo, saveButton))) << "no buttons in the photo";
        EXPECT_FALSE(IsBackground(pixelAt(*photo, logo))) << "the logo is in the photo";
        // Writes a copy of the photo for a person to look at, only when the variable names a
        // folder; the checks do not depend on it.
        if (const char* dump = std::getenv("LUMAR_RENDER_DUMP"))
            lumar::render::WritePng(std::string(dump) + "/photo_capture_gl.png", *photo);

        // The test is still on the capture page, which freezes time, and the static scale would
        // otherwise stay at 0 for whatever runs next.
        lumar::Time::SetTimeScale(1.0f);
        GameObject::Destroy(canvas);
        // One frame lets the destruction finish while the UI system and the render hook are still
        // in place; they are removed afterwards, in reverse order of their setup.
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        driver.engine().RemoveFrameHook(renderHook);
        window->DetachFromEngine();
    }
    // Comes before the window is released, because the renderer's OpenGL objects need the window's
    // context to be freed.
    lumar::render::Renderer::Get().Shutdown();
    window.reset();
    lumar::Application::SetPersistentDataPath({});
    unsetenv("XDG_PICTURES_DIR");
}

} // namespace
} // namespace ExpansionMap

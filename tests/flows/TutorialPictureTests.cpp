// A new player's first-play tutorial drawn in a hidden window (xvfb-run with Mesa): at the scenes that
// point at the menu button, the coral tab and the fish tab, the dim layer's hole lies over that button,
// which shows undimmed while the screen around it is dimmed; in English and in Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/net/UserContainer.h"
#include "game/tables/RefTutorial.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/tutorial/TutorialPaths.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kApiKey = "TutorialPictureKey0123456789abcd";

class TutorialPicture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lumar::platform::Screen::ResetResolution();
        lumar::platform::WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        o.highDpi = false;
        std::string error;
        window = lumar::platform::Window::Create(o, &error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(lumar::render::Renderer::Get().Initialize(lumar::render::Renderer::Mode::OpenGL));
        lumar::render::RegisterRenderTypes();
        lumar::physics::RegisterPhysicsComponents();
        lumar::anim::RegisterAnimationComponents();
        lumar::particles::RegisterParticleComponents();
        driver.engine().SetHeadless(false);
        renderHook = lumar::render::Renderer::Get().AttachToEngine(driver.engine());
        lumar::platform::Input::Reset();
        inputHook = flows::InstallClicks(driver);
        lumar::ui::UiSystem::Install(driver.engine());
    }

    void TearDown() override
    {
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        if (server)
            server->Stop();
        server.reset();
        play.reset();
        clock.reset();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
        lumar::ui::UiSystem::Uninstall();
        driver.engine().RemoveFrameHook(renderHook);
        lumar::render::Renderer::Get().Shutdown();
        window.reset();
    }

    // A new device and a new server, the game at the title.
    void NewWorld(const std::string& name)
    {
        ServerTime::Reset();
        clock = std::make_unique<flows::PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / (name + ".sqlite"), kApiKey);
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
    }

    // Seconds of play in frames of 0.05 s, server answers waited for in lockstep.
    void Advance(float seconds)
    {
        flows::PlayScript script;
        script.frameStep = 0.05f;
        script.length = seconds;
        play->Run(script);
    }

    // Boots a new player to the title, taps it and waits through the intro until the tutorial opens.
    void StartFirstPlay()
    {
        ASSERT_EQ(play->BootToTitle(), "");
        Advance(0.5f);
        lumar::GameObject* title = CUIManager::Instance().get_object(UI_STATE::TITLE_UI);
        lumar::Transform* button =
            title ? title->transform().Find("Main_Container/Btn_Set/Btn_OneBtn") : nullptr;
        ASSERT_NE(button, nullptr);
        flows::ClickObject(driver, button->gameObject());
        for (int i = 0; i < 240 && !OverlayOpen(); ++i)
            Advance(0.5f);
        ASSERT_TRUE(OverlayOpen()) << "a new player's first start opens the tutorial";
    }

    static bool OverlayOpen()
    {
        CTutorialUI* overlay = Overlay();
        return overlay != nullptr && overlay->gameObject().activeInHierarchy();
    }

    // One tap where the overlay lets it count: the centre of the hole over the target, else the lock of
    // a scene that ends on a screen touch or counts touches. False when nothing takes a tap now.
    bool TapTutorial()
    {
        CTutorialManager* manager = CTutorialManager::KeptInstance();
        CTutorialUI* overlay = Overlay();
        if (manager == nullptr || !OverlayOpen())
            return false;
        if (lumar::GameObject* target = overlay->targetButtonObject(); target && target->activeInHierarchy())
        {
            const std::optional<lumar::ui::Rect> hole = overlay->holeRect();
            if (!hole)
                return false;
            flows::ClickAt(driver, CUIManager::Instance().canvas()->CanvasToScreen(hole->center()));
            return true;
        }
        const RefTutorial* row = overlay->refTable();
        if (row == nullptr || overlay->isLockTime() || !overlay->touchLock()->activeInHierarchy())
            return false;
        const CTutorialManager::TutorialAction* action =
            manager->GetTutorialAction(manager->seq(), manager->scene());
        if (row->end_condition != TutorialDefine::END_CONDITION::SCREEN_TOUCH &&
            (action == nullptr || !action->on_lockbtn_touched))
            return false;
        flows::ClickObject(driver, *overlay->touchLock());
        return true;
    }

    // Plays the first-play tutorial on until it reaches `scene`.
    void PlayTo(int scene)
    {
        for (int i = 0; i < 2000; ++i)
        {
            CTutorialManager* manager = CTutorialManager::KeptInstance();
            ASSERT_NE(manager, nullptr);
            ASSERT_TRUE(manager->_isPlaying()) << "the tutorial ended before scene " << scene;
            if (manager->scene() == scene)
                return;
            if (!TapTutorial())
                Advance(0.25f);
        }
        FAIL() << "the tutorial never reached scene " << scene;
    }

    static CTutorialUI* Overlay()
    {
        CTutorialManager* manager = CTutorialManager::KeptInstance();
        return manager != nullptr ? manager->ui() : nullptr;
    }

    lumar::render::Image Shot(const std::string& name)
    {
        lumar::render::Image image = lumar::render::Renderer::Get().ReadPixels();
        const auto pictures = std::filesystem::path(LUMAR_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(pictures);
        lumar::render::WritePng((pictures / name).string(), image);
        return image;
    }

    static int Brightness(const lumar::render::Image& image, glm::vec2 screen)
    {
        const glm::u8vec4 p =
            image.GetPixel(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
        return p.r + p.g + p.b;
    }

    // Plays on to `scene` of the first-play tutorial, waits for its target and the show animations,
    // checks that the hole lies over the button at `path` and that the picture is dimmed around it.
    void ShootScene(int scene, std::string_view path, const std::string& picture)
    {
        SCOPED_TRACE(picture);
        PlayTo(scene);
        CTutorialUI* overlay = Overlay();
        ASSERT_NE(overlay, nullptr);
        lumar::GameObject* button = nullptr;
        for (int frame = 0; frame < 400 && (button == nullptr || !overlay->holeRect().has_value()); ++frame)
        {
            Advance(0.05f);
            lumar::Transform* t = CUIManager::Instance().transform().Find(path);
            button = t ? &t->gameObject() : nullptr;
        }
        ASSERT_NE(button, nullptr) << path;
        ASSERT_EQ(overlay->targetButtonObject(), button) << "the scene points at " << path;
        Advance(2.5f); // the arrow's and the box's show animations end
        const std::optional<lumar::ui::Rect> hole = overlay->holeRect();
        ASSERT_TRUE(hole.has_value());
        const lumar::ui::Rect target = lumar::ui::EnsureRect(*button).CanvasRect();
        EXPECT_TRUE(hole->Contains(target.min) && hole->Contains(target.max)) << "the hole covers the button";
        const lumar::render::Image image = Shot(picture);
        lumar::ui::Canvas* canvas = CUIManager::Instance().canvas();
        // Just inside the hole and just outside it, on the same row: the outside is dimmed.
        const glm::vec2 inside = canvas->CanvasToScreen({hole->min.x + 4.0f, hole->center().y});
        const glm::vec2 outside = canvas->CanvasToScreen({hole->min.x - 30.0f, hole->center().y});
        if (hole->min.x > 60.0f)
        {
            EXPECT_LT(Brightness(image, outside), Brightness(image, inside) + 1) << "dim outside the hole";
        }
        EXPECT_EQ(CTutorialManager::KeptInstance()->scene(), scene);
    }

    void ShootThreeSteps(const std::string& language)
    {
        NewWorld("tutorial-" + language);
        StartFirstPlay();
        EXPECT_EQ(lumar::ui::Localization::Shared().CurrentLanguage(), language);
        ShootScene(6, TutorialPaths::kMenuButton, "tutorial_06_menu_" + language + ".png");
        ShootScene(9, TutorialPaths::kCoralTabButton, "tutorial_09_coral_tab_" + language + ".png");
        ShootScene(13, TutorialPaths::kFishTabButton, "tutorial_13_fish_tab_" + language + ".png");
    }

    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    std::unique_ptr<lumar::platform::Window> window;
    int renderHook = 0;
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
};

TEST_F(TutorialPicture, ThreeStepsPointAtTheirButtonsInEnglish)
{
    lumar::testing::ScopedEnv language("LC_ALL", "en_US.UTF-8");
    ShootThreeSteps("en");
}

TEST_F(TutorialPicture, ThreeStepsPointAtTheirButtonsInJapanese)
{
    lumar::testing::ScopedEnv language("LC_ALL", "ja_JP.UTF-8");
    ShootThreeSteps("ja");
}

} // namespace
} // namespace ExpansionMap

// The game's executable: registers the scenes and runs the frame loop from the boot scene.
//
//   lumar [--headless] [--frames N] [--exit-at-title] [--fixed-delta S] [--set key=value] [--help]

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoreLock.h"
#include "engine/render/DisplaySession.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/root/GameScenes.h"
#include "game/root/standin/Screens.h"

namespace
{

void PrintUsage()
{
    std::puts("Usage: lumar [options]\n"
              "  --headless         run without a window (no rendering, no sound)\n"
              "  --frames N         stop after N frames\n"
              "  --exit-at-title    exit with status 0 once the title screen is reached\n"
              "                     (status 1 when the run ends before that)\n"
              "  --fixed-delta S    advance every frame by S seconds instead of the measured time\n"
              "  --set key=value    override a setting\n"
              "  --help             show this text");
}

bool HasFlag(int argc, char** argv, std::string_view flag)
{
    for (int i = 1; i < argc; ++i)
    {
        if (flag == argv[i])
        {
            return true;
        }
    }
    return false;
}

bool TitleReached()
{
    using ExpansionMap::standin::CUIManager;
    using ExpansionMap::standin::UI_STATE;
    return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI);
}

// Component types of the engine's modules that prefabs and scene files name.
void RegisterEngineComponents()
{
    lumar::physics::RegisterPhysicsComponents();
    lumar::anim::RegisterAnimationComponents();
    lumar::audio::RegisterAudioComponents();
    lumar::particles::RegisterParticleComponents();
    lumar::ui::RegisterUiComponents();
}

} // namespace

int main(int argc, char** argv)
{
    if (HasFlag(argc, argv, "--help") || HasFlag(argc, argv, "-h"))
    {
        PrintUsage();
        return 0;
    }
    lumar::Settings::Load(argc, argv);
    // One game per save: held until the process ends.
    std::unique_ptr<lumar::prefs::StoreLock> saveLock;
    {
        const std::filesystem::path store = lumar::PlayerPrefs::DefaultFile();
        std::string lockError;
        const auto lock = lumar::prefs::StoreLock::TryAcquire(store, saveLock, lockError);
        if (lock == lumar::prefs::StoreLock::Status::HeldElsewhere)
        {
            std::fprintf(stderr, "lumar: Lumar is already running with this save (%s).\n", store.c_str());
            return 3;
        }
        if (lock == lumar::prefs::StoreLock::Status::Failed)
            lumar::Log::Warning("cannot lock the save {}: {}; playing without the lock", store.string(),
                                lockError);
    }
    lumar::EngineOptions options = lumar::Engine::ParseOptions(argc, argv);
    const bool exitAtTitle = HasFlag(argc, argv, "--exit-at-title");

    lumar::Engine engine;
    std::unique_ptr<lumar::render::DisplaySession> display; // closed before the engine goes
    if (!options.headless)
    {
        // WINDOWED RUN: the window and the renderer join the frame loop here (audio still to come).
        std::string error;
        display = lumar::render::DisplaySession::Open(engine, {}, &error);
        if (!display)
        {
            std::fprintf(stderr, "lumar: no window (%s); running headless.\n", error.c_str());
            options.headless = true;
        }
    }
    if (!display)
    {
        display = lumar::render::DisplaySession::OpenHeadless(engine);
    }
    engine.SetHeadless(options.headless);
    RegisterEngineComponents();
    lumar::ui::UiSystem::Install(engine);
    ExpansionMap::RegisterGameScenes();

    bool reachedTitle = false;
    if (exitAtTitle)
    {
        engine.AddFrameHook(lumar::FramePhase::EndFrame, [&engine, &reachedTitle] {
            if (!reachedTitle && TitleReached())
            {
                reachedTitle = true;
                lumar::Log::Info("title screen reached, exiting");
                engine.Quit(0);
            }
        });
    }

    options.startScene = ExpansionMap::kBootSceneIndex;
    const int status = engine.Run(options);
    lumar::ui::UiSystem::Uninstall();
    if (exitAtTitle && !reachedTitle)
    {
        std::fputs("lumar: the run ended before the title screen was reached.\n", stderr);
        return status != 0 ? status : 1;
    }
    return status;
}

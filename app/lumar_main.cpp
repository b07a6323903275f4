// The game's executable: checks the command line, opens the window (or runs headless), registers the
// scenes and runs the frame loop from the boot scene.
//
//   lumar [--headless] [--frames N] [--exit-at-title] [--fixed-delta S] [--set key=value]
//         [--version] [--help]

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/EmbeddedServer.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/nav/NavComponents.h"
#include "engine/particles/ParticleRendering.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PrivateFolder.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Window.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/StoreLock.h"
#include "engine/render/ContentPath.h"
#include "engine/render/DisplaySession.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "game/base/EnumNames.h"
#include "game/root/DeveloperTools.h"
#include "game/root/GameScenes.h"
#include "game/root/GameServices.h"
#include "game/screens/CPopupServer.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"

namespace
{

// Kept apart from the other statuses main returns: 1 for a failed start or a run that fell short,
// 3 for a save held by another process.
constexpr int kUsageError = 2;

// Takes the stream because the same text answers --help on stdout and follows a refused command
// line on stderr.
void PrintUsage(std::FILE* out)
{
    std::fputs("Usage: lumar [options]\n"
               "  --headless         run without a window (no rendering, no sound); a popup\n"
               "                     that needs a player ends the run with status 1\n"
               "  --frames N         stop after N frames\n"
               "  --exit-at-title    exit with status 0 once the title screen is reached\n"
               "                     (status 1 when the run ends before that)\n"
               "  --fixed-delta S    advance every frame by S seconds instead of the measured time\n"
               "  --set key=value    override a setting\n"
               "  --version          print the version\n"
               "  --help             show this text\n",
               out);
    // The option is listed under the same condition that makes CheckArguments accept it, so help
    // never offers a switch that would be refused.
    if (const std::string scenes = ExpansionMap::TestSceneNames(); !scenes.empty())
        std::fprintf(out, "  --test-scene NAME  start in a test scene of the developer tools:\n%s",
                     scenes.c_str());
}

// main calls this before it loads settings or insists on a content folder. Help therefore still
// works when that folder is missing, and shows where it was searched for.
void PrintHelp()
{
    PrintUsage(stdout);
    const std::string data = lumar::Application::persistentDataPathWithoutCreating().string();
    const std::string user = lumar::Settings::UserFile().string();
    const lumar::ContentFolder::Search search = lumar::ContentFolder::Find();
    const std::string content =
        search.found.empty() ? "not found; searched " + search.SearchedText() : search.found.string();
    std::printf("\nFiles:\n"
                "  saved game         %s/prefs.sqlite\n"
                "  game server data   %s/server.sqlite (the embedded server's)\n"
                "  settings           %s (yours, over the content folder's settings.json)\n"
                "  content folder     %s\n",
                data.c_str(), data.c_str(), user.empty() ? "(none: HOME is not set)" : user.c_str(),
                content.c_str());
    std::puts("\nEnvironment:\n"
              "  LUMAR_DATA_DIR     folder of the saved game (default $XDG_DATA_HOME/lumar,\n"
              "                     else ~/.local/share/lumar)\n"
              "  XDG_CONFIG_HOME    folder of lumar/settings.json (default ~/.config)\n"
              "  LUMAR_<KEY>        a setting, the key upper-cased with '.' and '-' as '_'\n"
              "                     (LUMAR_SERVER_URL for server.url)\n"
              "  LUMAR_CONTENT_DIR  the content folder\n"
              "  LUMAR_LOG_LEVEL    debug, info (default), warning or error\n"
              "  DISPLAY            the X display of the window (or WAYLAND_DISPLAY)\n"
              "\n"
              "Game server: by default the game runs its own server on a free loopback port\n"
              "(server.type LOCAL). server.url points it at another one (lumar-server), with\n"
              "server.type LOCAL (loopback), DEV or LIVE; server.api_key is the key that server\n"
              "expects. Without a server the game plays offline.\n"
              "\n"
              "Settings apply in this order, later wins: the content folder's settings.json, yours,\n"
              "LUMAR_<KEY>, --set. Quit by closing the window, or with SIGINT (Ctrl+C), SIGTERM or\n"
              "SIGHUP (the terminal closed); the game is saved on the way out.");
}

// Holds only what main itself acts on. The values of --frames, --fixed-delta and --set are checked
// and then dropped, because Settings::Load and Engine::ParseOptions are given argv again.
struct Arguments
{
    bool help = false;
    bool version = false;
    bool exitAtTitle = false;
    std::string testScene; // a developer build's test scene to start in, instead of the game
    std::string error;     // the first unknown or malformed option; empty when all are fine
};

// The whole text must be a number that fits an int. "12x" stops short of the end, "+5" and " 5"
// are not accepted by from_chars, and 99999999999 is out of range.
bool IsCount(std::string_view text)
{
    int value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && value >= 0;
}

// from_chars also reads "inf" and "nan" as floats, so isfinite is needed on top of the range test.
// "0.02" and "2e-2" both pass.
bool IsSeconds(std::string_view text)
{
    float value = 0.0f;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value) && value >= 0.0f;
}

// The key must not be empty but the value may be: "server.url=" passes, "=x" does not. Only the
// first equals sign matters, so a value can contain more of them.
bool IsSetting(std::string_view text)
{
    const auto eq = text.find('=');
    return eq != std::string_view::npos && eq > 0;
}

// Every option the engine and the settings read, checked strictly before they read them.
Arguments CheckArguments(int argc, char** argv)
{
    Arguments out;
    // Stops at the first error, so a later bad option cannot replace the message. --help does not
    // end the loop, which means that "--help --bogus" is still a usage error.
    for (int i = 1; i < argc && out.error.empty(); ++i)
    {
        const std::string_view arg = argv[i];
        // Only a look ahead; the index moves on solely in the branches that take a value.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Checks the next argument and steps over it. "--frames --headless" fails because
        // "--headless" is taken as the count, and a closing "--frames" fails on the null value.
        // The step is made after a failure too, which does no harm since the loop then ends.
        auto needs = [&](bool (*valid)(std::string_view), const char* what)
        {
            if (value == nullptr || !valid(value))
                out.error = std::string(arg) + " needs " + what;
            ++i;
        };
        if (arg == "--help" || arg == "-h")
            out.help = true;
        else if (arg == "--version")
            out.version = true;
        else if (arg == "--exit-at-title")
            out.exitAtTitle = true;
        else if (arg == "--headless")
            continue;
        else if (arg == "--frames")
            needs(IsCount, "a whole number of frames (0 or more)");
        else if (arg == "--fixed-delta")
            needs(IsSeconds, "a number of seconds (0 or more)");
        else if (arg == "--set")
            needs(IsSetting, "key=value");
        else if (arg == "--test-scene" && !ExpansionMap::TestSceneNames().empty())
        {
            // Reached only when there are test scenes. Without them the condition above is false
            // and --test-scene is reported as an unknown option.
            if (value == nullptr || ExpansionMap::TestSceneIndex(value) < 0)
                out.error = "--test-scene needs one of:\n" + ExpansionMap::TestSceneNames();
            else
                out.testScene = value;
            ++i;
        }
        else if (arg.rfind("--set=", 0) == 0)
        {
            // The prefix "--set=" is six characters long, so "--set=a=1" leaves "a=1" to be
            // checked like the two-argument form.
            if (!IsSetting(arg.substr(6)))
                out.error = "--set needs key=value";
        }
        else
            out.error = "unknown option '" + std::string(arg) + "'";
    }
    return out;
}

// Polled by the frame hook at the end of each frame, so Exists is asked before Instance in case
// the manager is not there yet.
bool TitleReached()
{
    using ExpansionMap::CUIManager;
    using ExpansionMap::UI_STATE;
    return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI);
}

// Has no default case, which lets the compiler warn when an enumerator is added without a name
// here. The "?" after the switch covers a value outside the enumeration.
const char* ServerPopupName(ExpansionMap::CPopupServer::POPUP popup)
{
    using P = ExpansionMap::CPopupServer::POPUP;
    switch (popup)
    {
    case P::NONE:
        return "NONE";
    case P::CONNECTION_LOST:
        return "CONNECTION_LOST";
    case P::MAINTENANCE:
        return "MAINTENANCE";
    case P::UPDATE:
        return "UPDATE";
    case P::CHANGE_ACCOUNT:
        return "CHANGE_ACCOUNT";
    }
    return "?";
}

// The shown popup that only a player can answer (the server popup, the common dialog), named with
// its kind or title; empty when none is shown.
std::string PopupNeedingAPlayer()
{
    using namespace ExpansionMap;
    if (!CUIManager::Exists())
        return {};
    CUIManager& ui = CUIManager::Instance();
    // The server popup is looked at first, so it is the one named when both are showing.
    if (ui.IsShowing(UI_STATE::POPUP_SERVER))
    {
        const CPopupServer* popup = ui.get_component<CPopupServer>();
        // A missing component is reported as NONE instead of being followed. The text is non-empty
        // either way, and that alone tells the caller that a popup is waiting.
        return std::string(EnumName(UI_STATE::POPUP_SERVER)) + " (" +
               ServerPopupName(popup != nullptr ? popup->currentPopup : CPopupServer::POPUP::NONE) + ")";
    }
    if (ui.IsShowing(UI_STATE::POPUP_DIALOG_COMMON))
    {
        const CPopupDialog* dialog = CPopupDialog::get_instance();
        // A dialog without a title still counts as a popup: the title is then empty, but the
        // returned text has the state's name and the quotes.
        const std::string title =
            dialog != nullptr && dialog->txtTitle != nullptr ? dialog->txtTitle->text : "";
        return std::string(EnumName(UI_STATE::POPUP_DIALOG_COMMON)) + " (\"" + title + "\")";
    }
    return {};
}

// An icon is optional, so failure ends in a warning and the run goes on.
void SetWindowIcon(lumar::platform::Window& window)
{
    std::string error;
    std::optional<lumar::render::Image> icon =
        lumar::render::ReadPng(lumar::render::ContentFile("Icons/lumar.png"), &error);
    // SetIcon is handed bare pixels with a width and height but no channel count, so images
    // without four channels must be turned away first.
    if (icon && icon->channels == 4 && window.SetIcon(icon->width, icon->height, icon->pixels.data(), &error))
        return;
    // Three cases meet here. Without an image, error holds the reading failure; with an image and
    // an empty error, the channel test is taken as the cause; otherwise the text comes from
    // SetIcon.
    lumar::Log::Warning("window: no icon ({})", icon ? (error.empty() ? "not RGBA" : error) : error);
}

// Called once the display is open, and only a windowed run asks the window for its video driver.
void LogStart(const std::filesystem::path& content, bool headless)
{
    const std::filesystem::path settings = lumar::Settings::UserFile();
    lumar::Log::Milestone("lumar {}: data folder {}, settings file {}, content folder {}, video driver {}",
                          lumar::Application::version(), lumar::Application::persistentDataPath().string(),
                          settings.empty() ? "(none)" : settings.string(), content.string(),
                          headless ? "none (headless)" : lumar::platform::Window::VideoDriver());
}

} // namespace

int main(int argc, char** argv)
{
    // The command line is judged before any other work, so a mistyped option ends the run before
    // the save is locked or a server started. Errors come before help, and help before the
    // version.
    const Arguments arguments = CheckArguments(argc, argv);
    if (!arguments.error.empty())
    {
        std::fprintf(stderr, "lumar: %s\n", arguments.error.c_str());
        PrintUsage(stderr);
        return kUsageError;
    }
    if (arguments.help)
    {
        PrintHelp();
        return 0;
    }
    if (arguments.version)
    {
        std::printf("lumar %s\n", lumar::Application::version().c_str());
        return 0;
    }
    // Looked for before Settings::Load, because that folder's settings.json is the lowest layer of
    // the settings.
    const lumar::ContentFolder::Search content = lumar::ContentFolder::Find();
    if (content.found.empty())
    {
        std::fprintf(stderr, "lumar: no content folder; searched %s\n", content.SearchedText().c_str());
        return 1;
    }
    lumar::Settings::Load(argc, argv);
    // The save, the server's store, their locks and logs are the player's alone.
    lumar::platform::PrivateFolder::CreateOwnerOnly();
    lumar::platform::PrivateFolder::Tighten(lumar::Application::persistentDataPath());
    // One game per save: held until the process ends.
    std::unique_ptr<lumar::prefs::StoreLock> saveLock;
    {
        const std::filesystem::path store = lumar::PlayerPrefs::DefaultFile();
        std::string lockError;
        const auto lock = lumar::prefs::StoreLock::TryAcquire(store, saveLock, lockError);
        // Only a lock held by someone else ends the run. A lock that cannot be taken for another
        // reason gives a warning, and the game is played without it.
        if (lock == lumar::prefs::StoreLock::Status::HeldElsewhere)
        {
            std::fprintf(stderr, "lumar: Lumar is already running with this save (%s).\n", store.c_str());
            return 3;
        }
        if (lock == lumar::prefs::StoreLock::Status::Failed)
            lumar::Log::Warning("cannot lock the save {}: {}; playing without the lock", store.string(),
                                lockError);
    }
    // Parsed before the display is opened, since headless decides which kind of session is made.
    lumar::EngineOptions options = lumar::Engine::ParseOptions(argc, argv);
    // The game's own server, unless another one is configured; it stops after the last frame.
    std::unique_ptr<lumar::server::GameServer> gameServer = lumar::app::StartEmbeddedServer();

    // Locals are destroyed in reverse order on every return from here on: the display, the engine,
    // the game server and at last the save lock. Moving these declarations changes that order.
    lumar::Engine engine;
    lumar::platform::QuitSignals::AttachToEngine(engine);   // before SDL starts
    std::unique_ptr<lumar::render::DisplaySession> display; // closed before the engine goes
    if (options.headless)
        display = lumar::render::DisplaySession::OpenHeadless(engine);
    else
    {
        // WINDOWED RUN: the window and the renderer join the frame loop here (audio still to come).
        std::string error;
        display = lumar::render::DisplaySession::Open(engine, {}, &error);
        if (!display)
        {
            std::fprintf(stderr, "lumar: no display: run with --headless, or set DISPLAY (%s)\n",
                         error.c_str());
            return 1;
        }
        SetWindowIcon(*display->window());
#if LUMAR_DEV_TOOLS
        // The developer overlay (F1), which the tester panel and the debug console draw on.
        lumar::ui::DebugGui::Install(engine, *display->window());
#endif
    }
    engine.SetHeadless(options.headless);
    lumar::particles::ParticleRendering::Install(lumar::render::Renderer::Get());
    LogStart(content.found, options.headless);
    ExpansionMap::RegisterEngineComponents();
    // Headless runs lay the screens out and take input, but build no draw lists.
    lumar::ui::UiSystem::Options ui;
    ui.drawWithRenderer = !options.headless;
    lumar::ui::UiSystem::Install(engine, ui);
    ExpansionMap::RegisterGameScenes();
    ExpansionMap::RegisterTestScenes();
    // Asked after the registrations and before the loop starts, so a gap is reported by name here
    // and not met in the middle of a run. All missing services are listed at once.
    if (const std::vector<std::string_view> missing = ExpansionMap::MissingGameServices(); !missing.empty())
    {
        lumar::Log::Error("cannot start: {} not installed", fmt::join(missing, ", "));
        return 1;
    }
    ExpansionMap::TestIntro::unattended = options.headless;

    // The frame hook holds these two flags by reference, so they must outlive engine.Run. They are
    // also latches: once true, neither is reset.
    bool reachedTitle = false;
    bool stoppedAtPopup = false;
    const bool unattended = options.headless;
    engine.AddFrameHook(
        lumar::FramePhase::EndFrame,
        [&engine, &reachedTitle, &stoppedAtPopup, &arguments, unattended]
        {
            // The latch logs the milestone once and keeps the result after the title screen has
            // closed, which the check after the run relies on.
            if (!reachedTitle && TitleReached())
            {
                reachedTitle = true;
                lumar::Log::Milestone("title screen reached");
                if (arguments.exitAtTitle)
                    engine.Quit(0);
            }
            // Nobody answers a popup in an unattended run: it would wait forever.
            if (unattended && !stoppedAtPopup)
            {
                if (const std::string popup = PopupNeedingAPlayer(); !popup.empty())
                {
                    // Set before quitting, so the error is not logged again if another frame ends
                    // before the loop stops.
                    stoppedAtPopup = true;
                    lumar::Log::Error(
                        "unattended run: the popup {} waits for a player; quitting with status 1", popup);
                    engine.Quit(1);
                }
            }
        });

    // CheckArguments has already refused names without an index, so the lookup cannot come back
    // negative here.
    options.startScene = arguments.testScene.empty() ? ExpansionMap::kBootSceneIndex
                                                     : ExpansionMap::TestSceneIndex(arguments.testScene);
    const int status = engine.Run(options);
    // Taken down by hand while the engine and the display still exist; both are destroyed only
    // when main returns. DebugGui::Uninstall runs in every build and mode, although Install is
    // reached only by a windowed run with developer tools.
    lumar::particles::ParticleRendering::Uninstall();
    lumar::ui::DebugGui::Uninstall();
    lumar::ui::UiSystem::Uninstall();
    // Null when another server is configured or the embedded one did not start.
    if (gameServer)
        gameServer->Stop();
    // Turns a clean but early end into a failure: "--exit-at-title --frames 10" that stops with 0
    // before the title returns 1. A status that is already non-zero, such as the 1 of a popup, is
    // kept.
    if (arguments.exitAtTitle && !reachedTitle)
    {
        std::fputs("lumar: the run ended before the title screen was reached.\n", stderr);
        return status != 0 ? status : 1;
    }
    return status;
}

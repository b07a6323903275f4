// A store purchase in the headless game against its own server on loopback (SQLite in a temporary
// folder): from the store dialog's buy to the HUD showing the granted pearls. Each iteration buys
// 60 pearls; the time is the wall time of the frames until the HUD shows the new balance.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/net/CApiManager.h"
#include "game/net/UserContainer.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/services/CEngineInAppPurchasing.h"
#include "game/services/CSandboxStoreDialog.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"

namespace ExpansionMap
{
namespace
{
// Times a purchase by driving a whole game frame by frame against a real local server. Game wires
// both sides together: one test clock, one API key and one receipt key go to the server and to the
// client, and the destructor takes everything down again. The benchmark opens the dialog, works
// out the balance to expect, chooses Buy and steps frames until the HUD text matches. It then lets
// the remaining requests finish, so that each purchase starts from an idle game.
constexpr const char* kApiKey = "StoreBenchKey0123456789abcdefghi";
constexpr const char* kReceiptKey = "store-bench-sandbox-receipt-key";

// Members are destroyed in reverse order, so play goes before the server, and the server before
// the clock whose ServerNow() it was given. Keep that order when adding members.
struct Game
{
    std::filesystem::path dir;
    lumar::TestDriver driver{0.016f};
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
    // Stays false when the server does not start (play is then null) or when StartGame() returns
    // something non-empty.
    bool ready = false;

    Game()
    {
        // The process id in the name keeps two runs at the same time out of each other's database.
        dir = std::filesystem::temp_directory_path() / ("lumar-store-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        flows::InstallClicks(driver);
        ServerTime::Reset();
        clock = std::make_unique<flows::PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options = flows::FlowServerOptions(dir / "server.sqlite", kApiKey);
        options.api.now = clock->ServerNow();
        options.api.sandboxReceiptKey = kReceiptKey;
        lumar::Settings::Set("server.sandbox_receipt_key", kReceiptKey);
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        if (!server)
            return;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
        ready = play->StartGame().empty();
        lumar::Log::SetLevel(lumar::LogLevel::Warning);
    }
    ~Game()
    {
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        if (server)
            server->Stop();
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor. The folder goes last because the server's database lies in it.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // Gives an empty string while the HUD or its cash text does not exist. That never equals a
    // number's text, so the waiting loop simply goes on.
    static std::string Hud()
    {
        CMainUI* hud = CUIManager::Instance().get_component<CMainUI>();
        return hud != nullptr && hud->text_cash != nullptr ? hud->text_cash->text : "";
    }
};

void StoreBuyToHud(benchmark::State& state)
{
    // Built on the first call only, so the start of the server and game stays out of the measured
    // time.
    static Game game;
    if (!game.ready)
    {
        state.SkipWithError("the game did not start against its server");
        return;
    }
    for (auto _ : state)
    {
        CEngineInAppPurchasing::Instance().BuyProductID("lumar.pearl.60");
        CSandboxStoreDialog* dialog = CSandboxStoreDialog::Open();
        if (dialog == nullptr)
        {
            state.SkipWithError("no store dialog");
            return;
        }
        // Read from the current balance, because earlier purchases have already raised it: 100
        // gives "160", the next one "220". The comparison is on exact text, digits only.
        const std::string expected = std::to_string(CUser::Current()->account().cash() + 60);
        const auto start = std::chrono::steady_clock::now();
        dialog->Choose(StoreDialogChoice::Buy);
        int frames = 0;
        // The cap ends the wait if the balance never shows.
        while (Game::Hud() != expected && frames < 10000)
        {
            game.driver.Step(1);
            ++frames;
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        state.counters["frames"] = frames;
        // The item-get popup and the play-data save of the grant end before the next purchase.
        CUIManager::Instance().hide_all();
        while (CApiManager::Instance().IsBusy())
            game.driver.Step(1);
    }
}
BENCHMARK(StoreBuyToHud)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
} // namespace ExpansionMap

// Boosts in the real game headless against its own server: a booster granted as a reward multiplies the
// income the HUD shows, a second reward moves its end with one run, the run outlives a restart and
// ends with its environment effect given back; the Midas tap held 10 s at 60 frames a second taps the
// stone at its pace.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/base/Service.h"
#include "game/economy/IncomeEffect.h"
#include "game/fish/IBoosterBonuses.h"
#include "game/net/CApiManager.h"
#include "game/net/UserContainer.h"
#include "game/progression/CBoosterManager.h"
#include "game/progression/CMidasTapManager.h"
#include "game/progression/CStoneManager.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/scene/CUserEnvManager.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefMidasTap.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/Booster.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
// The server is started with this key and the game is pointed at that server with the same one, so
// both ends of a request agree on it.
constexpr const char* kApiKey = "BoostFlowKey0123456789abcdefghij";
constexpr int kTide = 1;    // PRODUCT_INCREASE 2.0, "warm_tide"
constexpr int kCurrent = 2; // FISHCOST_DISCOUNT 0.8

class BoostFlowTests : public ::testing::Test
{
protected:
    // Order matters here. The clock exists before the server's options take their time source from
    // it, and the memory backend is in place before the terms are agreed, as the agreement is kept
    // in PlayerPrefs. A fatal failure in this method skips the test body but still runs TearDown,
    // so TearDown has to cope with a server that did not start.
    void SetUp() override
    {
        inputHook = flows::InstallClicks(driver);
        ServerTime::Reset();
        clock = std::make_unique<flows::PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        // The account sits in a singleton that outlives a test. An empty one makes the game start
        // as a new player instead of carrying on with the account of the test before.
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / "server.sqlite", kApiKey);
        // The server reads the time from the play clock, so a clock->Advance in a test moves the
        // game's time and the server's time together.
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
        // A second connection to the SQLite file the running server uses. The tests grant pearls
        // and read balances through it without going through the game.
        admin = lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite,
                                                   (dir.path() / "server.sqlite").string());
        ASSERT_NE(admin, nullptr);
        CPopupCashCommon::Reset();
    }
    // Takes things down in order of use: the game and its screens first, then the admin connection
    // and the server, then the scripted play, and last the clock that both the server and the play
    // were given. Settings, prefs and ServerTime are process-wide and are put back so that the
    // next test starts from a known state.
    void TearDown() override
    {
        // A test that stops in the middle of a hold would leave the button down in the shared
        // input. The release is queued first and one frame is stepped to deliver it.
        lumar::platform::Input::QueueMouseButton(0, false, kAquarium);
        driver.Step(1);
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        admin.reset();
        if (server)
            server->Stop();
        CPopupCashCommon::Reset();
        play.reset();
        clock.reset();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
    }

    static CUser& Player() { return *CGameManager::Instance().owner(); }
    static CBoosterManager& Boosters() { return *Player().gameObject().GetComponent<CBoosterManager>(); }
    static CMidasTapManager& Midas() { return *Player().gameObject().GetComponent<CMidasTapManager>(); }
    // Both times are in ticks of 100 ns, 10,000,000 to the second, and the division drops the
    // fraction: 29,999,000,000 ticks give 2999 rather than 2999.9. That is why the tests compare
    // with a tolerance of one second.
    int64_t SecondsLeft(const Booster& b) const
    {
        return (b.endDurationTime - clock->Now().Ticks()) / 10'000'000;
    }
    // Screen taps while the pointer is held `seconds` on the aquarium at 60 frames a second.
    int TapsOfAHold(float seconds)
    {
        int taps = 0;
        const auto id = Player().RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP,
                                                        [&](const GameMessageArgs&) { ++taps; });
        driver.SetFrameDelta(1.0f / 60.0f);
        lumar::platform::Input::QueueMouseButton(0, true, kAquarium);
        driver.Step(static_cast<int>(seconds * 60.0f));
        lumar::platform::Input::QueueMouseButton(0, false, kAquarium);
        // Two more frames deliver the release while the handler is still registered. The handler
        // writes to a local variable by reference, so it has to be unregistered before this method
        // returns.
        driver.Step(2);
        Player().UnregisterMessageHandler(GAME_MESSAGE::SCREEN_TAP, id);
        return taps;
    }

    // Reads the balance from the server's own store. Compared next to account().cash(), it shows
    // that the game and the server agree on the charge.
    std::int64_t ServerPearls() { return admin->GetAccount(Player().account().idx).value.cash; }
    // Gives null both when the screen does not exist and when the path is not found under it.
    // Whether the object is shown is left to the caller.
    static lumar::GameObject* Object(UI_STATE state, const char* path)
    {
        lumar::GameObject* screen = CUIManager::Instance().get_object(state);
        lumar::Transform* t = screen != nullptr ? screen->transform().Find(path) : nullptr;
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    // The ten frames before the lookup are half a second at the driver's default step, time for a
    // popup to open. A failed ASSERT leaves just this helper: the test is marked as failed but
    // goes on with its next line.
    void Tap(UI_STATE state, const char* path)
    {
        driver.Step(10);
        lumar::GameObject* object = Object(state, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        flows::ClickObject(driver, *object);
    }

    static constexpr glm::vec2 kAquarium{270.0f, 560.0f};
    static constexpr std::int64_t kGranted = 1000;
    // Members are destroyed in reverse order, so the folder declared first outlives the server and
    // the admin connection whose database lies in it.
    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
    std::unique_ptr<lumar::server::ServerStorage> admin;
};

TEST_F(BoostFlowTests, ABoosterExtendedByARewardRunsOnceToItsNewEndAcrossARestart)
{
    ASSERT_EQ(play->StartGame(), "");
    // Taken before the booster is granted, as the baseline for the doubled income below.
    const BigInteger plainTap = CStoneManager::GetStoneValue();
    // The reward is a copy of the table row, so giving it 1800 s and no cool-down leaves the
    // shared row as it was for other readers.
    RefBooster reward = RefBooster::Copy(*RefBooster::Find(kTide));
    reward.SetAnotherValue(1800.0f, 0.0f);
    Player().HandleMessage(GAME_MESSAGE::BOOSTER_GET, MakeGameMessageArgs(&reward));
    driver.Step(2);
    EXPECT_EQ(CStoneManager::GetStoneValue(), plainTap * 2.0f) << "the income per tap is boosted";
    auto* env = Player().gameObject().GetComponent<CUserEnvManager>();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(env->GetPlayingCount("warm_tide"), 1);

    // 600 of the 1800 seconds pass, which leaves 1200. The second grant adds its 1800 to that
    // remainder, so 3000 s are expected and not a fresh 1800.
    clock->Advance(600.0f);
    driver.Step(2);
    Player().HandleMessage(GAME_MESSAGE::BOOSTER_GET, MakeGameMessageArgs(&reward));
    driver.Step(2);
    const Booster* booster = Booster::Find(kTide);
    ASSERT_NE(booster, nullptr);
    EXPECT_NEAR(static_cast<double>(SecondsLeft(*booster)), 1200.0 + 1800.0, 1.0);
    EXPECT_FALSE(booster->IsCooldown()) << "a reward has no cool-down";
    EXPECT_EQ(Boosters().RunRoutineCount(), 1);
    EXPECT_EQ(env->GetPlayingCount("warm_tide"), 1) << "one run, one environment request";
    // Kept in raw ticks, so the comparison after the restart is exact and would show even a small
    // shift of the end.
    const int64_t end = booster->endDurationTime;

    play->Quit();
    ASSERT_EQ(play->StartGame(), "");
    // Looked up again after the restart instead of using the pointer from the session that has
    // ended. The same goes for the environment manager further down.
    booster = Booster::Find(kTide);
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->endDurationTime, end) << "the entry repair keeps the stacked grant";
    EXPECT_TRUE(Boosters().IsRunFollowed(kTide));
    EXPECT_FLOAT_EQ(CBoosterManager::GetBonusValue(BOOSTER_TYPE::PRODUCT_INCREASE), 2.0f);

    // The fish prices ask the root's booster bonus: a granted discount reaches them.
    RefBooster discount = RefBooster::Copy(*RefBooster::Find(kCurrent));
    discount.SetAnotherValue(600.0f, 0.0f);
    // 1.0 is the neutral factor. Reading it before the grant shows that the 0.8 below comes from
    // this message, and no frame is stepped in between, so the bonus has to apply while the
    // message is handled.
    EXPECT_FLOAT_EQ(Service<IBoosterBonuses>::Get().BonusValue(BOOSTER_TYPE::FISHCOST_DISCOUNT), 1.0f);
    Player().HandleMessage(GAME_MESSAGE::BOOSTER_GET, MakeGameMessageArgs(&discount));
    EXPECT_FLOAT_EQ(Service<IBoosterBonuses>::Get().BonusValue(BOOSTER_TYPE::FISHCOST_DISCOUNT), 0.8f);

    // 3000 s were left after the second grant, so 3001 s end the run by a margin of one second.
    // The three frames let the manager notice it.
    clock->Advance(3001.0f);
    driver.Step(3);
    EXPECT_FALSE(Boosters().IsRunFollowed(kTide));
    EXPECT_FLOAT_EQ(CBoosterManager::GetBonusValue(BOOSTER_TYPE::PRODUCT_INCREASE), 1.0f);
    env = Player().gameObject().GetComponent<CUserEnvManager>();
    EXPECT_EQ(env->GetPlayingCount("warm_tide"), 0) << "the run gave its environment effect back";
}

TEST_F(BoostFlowTests, ABoosterBoughtWithPearlsIsChargedOnceByTheServerAndRuns)
{
    ASSERT_EQ(play->StartGame(), "");
    // The pearls are granted in the server's store behind the game's back. The game learns of them
    // by quitting and logging in again, which the balance check below confirms before anything is
    // bought.
    ASSERT_TRUE(admin->ChangeCash(Player().account().idx, kGranted, "flow grant", "", 1).ok());
    play->Quit();
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_EQ(Player().account().cash(), kGranted);
    const int cost = RefBooster::Find(kTide)->cost;

    // The purchase takes two steps: the booster popup's button opens a common dialog, and that
    // dialog's second button confirms. The booster must not run between the two.
    Player().HandleMessage(GAME_MESSAGE::BOOSTER_BUY, MakeGameMessageArgs(kTide));
    Tap(UI_STATE::POPUP_BOOSTER, "Btn_Set/Btn_TwoBtn/Btn_00");
    driver.Step(10);
    ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON));
    EXPECT_FALSE(Booster::Find(kTide)->IsDuration()) << "nothing before the server's answer";
    Tap(UI_STATE::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_01");
    ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
    driver.Step(2);

    const Booster* booster = Booster::Find(kTide);
    ASSERT_NE(booster, nullptr);
    // A bought booster runs for 7200 s and does start a cool-down, unlike the reward in the test
    // above.
    EXPECT_NEAR(static_cast<double>(SecondsLeft(*booster)), 7200.0, 1.0);
    EXPECT_TRUE(booster->IsCooldown());
    // One cost is missing from the game's balance and from the server's. A double charge would
    // show on the server's side even if the game showed the right number.
    EXPECT_EQ(Player().account().cash(), kGranted - cost);
    EXPECT_EQ(ServerPearls(), kGranted - cost);
    EXPECT_TRUE(Boosters().IsRunFollowed(kTide));

    // Running: a second request opens nothing and pays nothing.
    Player().HandleMessage(GAME_MESSAGE::BOOSTER_BUY, MakeGameMessageArgs(kTide));
    driver.Step(10);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_BOOSTER));
    EXPECT_EQ(ServerPearls(), kGranted - cost);
}

TEST_F(BoostFlowTests, TheMidasTapHeldTenSecondsAtSixtyFramesTapsAtItsPace)
{
    ASSERT_EQ(play->StartGame(), "");
    // Headless, the rig's main camera has no camera component; the hold follows the camera as it does
    // in the window.
    lumar::GameObject* eye = lumar::GameObject::FindWithTag("MainCamera");
    ASSERT_NE(eye, nullptr);
    if (eye->GetComponent<lumar::render::Camera>() == nullptr)
        eye->AddComponent<lumar::render::Camera>();
    // The same hold without the Midas tap gives the number of taps that holding makes by itself.
    // Subtracting it leaves the taps that the Midas tap adds.
    const int plain = TapsOfAHold(10.0f);
    Player().HandleMessage(GAME_MESSAGE::MIDASTAP_BUY);
    ASSERT_TRUE(Midas().isActive());
    const int held = TapsOfAHold(10.0f);
    // Value 2: a tick every 0.5 s after the 0.1 s start delay, 19 ticks in 9.9 s, a tap on the 1st, 6th,
    // 11th and 16th.
    ASSERT_EQ(RefMidasTap::Find()->value, 2.0f);
    EXPECT_EQ(Midas().holdTicks(), 19);
    // A tap falls on the first tick and on every fifth one after it. The next would be tick 21,
    // which lies beyond the 19 ticks of this hold, so four are added.
    EXPECT_EQ(held - plain, 4);
}

} // namespace
} // namespace ExpansionMap

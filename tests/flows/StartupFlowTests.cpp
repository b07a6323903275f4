// Whole-game start-up: boot -> gateway (login) -> gameplay scene -> four loading steps -> title, and
// the game root's error and restart paths, driven frame by frame. The server client talks to a
// scripted server on loopback: without a scripted answer the login fails and the game plays offline.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/IncomeEffect.h"
#include "game/net/CApiManager.h"
#include "game/screens/CPopupServer.h"
#include "game/services/CGatewayLoadingUI.h"
#include "game/services/CGatewayPage.h"
#include "game/services/GlobalExceptionHandler.h"
#include "game/net/CApiSender.h"
#include "game/net/UserContainer.h"
#include "game/protocol/Messages.h"
#include "game/protocol/ProtocolJson.h"
#include "game/root/CGameManager.h"
#include "game/tables/CTableManager.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/root/GameScenes.h"
#include "game/scene/CEnvManager.h"
#include "game/scene/CQualityManager.h"
#include "game/scene/CUserEnvManager.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/scene/AudioManager.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/frame/PlatformUtil.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/TutorialSupport.h"
#include "tests/support/FaultServer.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using Owner = CApiRequest::REQUEST_OWNER;

// A successful login answer for account 7 whose run-time client options are `options`.
lumar::testing::FaultServer::Reply LoginReply(const std::string& options, std::uint8_t role = 0)
{
    // The options travel as plain text inside the account, so a test can also send text that is
    // not valid JSON and see how the client copes.
    Protocol::LoginAck ack;
    ack.user.idx = 7;
    ack.user.id = "dbid-7";
    ack.user.player_role = role;
    ack.user.runtimeClientOption = options;
    ack.token = "token7";
    ack.timestamp = 1'700'000'000'000;
    return {200, Protocol::Write(ack)};
}

// The version check's answer: no client versions known, the server running.
lumar::testing::FaultServer::Reply VersionReply()
{
    // A default answer is enough: the client accepts it and goes on to the login.
    return {200, Protocol::Write(Protocol::VersionCheckAck{})};
}

// Points the server client at `server`, with empty queues and no error handlers.
void UseServer(const lumar::testing::FaultServer& server)
{
    // The client is one object shared by the tests of this process. Requests left in its queues by
    // an earlier test could use up the scripted answers, which are handed out in the order they
    // were pushed.
    CApiManager& api = CApiManager::Instance();
    api.clear_requests();
    api.clear_error_callback();
    api.SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, server.Url());
}

using flows::StepUntil;

// What a running game holds: the engine's objects, routines and delayed calls, and the handlers that
// outlive scenes (server errors, log and language listeners) or belong to the player object.
struct Footprint
{
    // Counts of the engine's own objects, taken from the test driver. The other fields count
    // handlers that the engine's census is not asked about.
    lumar::TestDriver::Census engine;
    std::size_t apiErrorHandlers = 0;
    std::size_t logListeners = 0;
    std::size_t languageListeners = 0;
    std::size_t playerHandlers = 0;
    // Compares each field, so a counter added later takes part by itself, but it must also be
    // filled in Take and printed below to be of use.
    friend bool operator==(const Footprint&, const Footprint&) = default;

    static Footprint Take()
    {
        Footprint f;
        f.engine = lumar::TestDriver::Count();
        f.apiErrorHandlers = CApiManager::Instance().error_callback_count();
        f.logListeners = lumar::Log::ListenerCount();
        f.languageListeners = lumar::ui::Localization::Shared().ListenerCount();
        // The root exists before its player object does. Without a player the count stays zero,
        // otherwise the handlers of each game message are added up.
        if (CGameManager* root = CGameManager::KeptInstance(); root != nullptr && root->owner() != nullptr)
            for (std::size_t m = 0; m < kGameMessageCount; ++m)
                f.playerHandlers += root->owner()->registry().HandlerCount(static_cast<GAME_MESSAGE>(m));
        return f;
    }
    // GoogleTest prints both sides of a failed comparison with this operator, which shows which
    // count has grown.
    friend std::ostream& operator<<(std::ostream& out, const Footprint& f)
    {
        return out << "objects " << f.engine.objects << ", components " << f.engine.components
                   << ", routines " << f.engine.routines << ", invokes " << f.engine.invokes << ", scenes "
                   << f.engine.scenes << ", api error handlers " << f.apiErrorHandlers << ", log listeners "
                   << f.logListeners << ", language listeners " << f.languageListeners << ", player handlers "
                   << f.playerHandlers;
    }
};

// Holds a scripted server and a driver with frames of 0.05 s. Tests push the answers they expect
// to be asked for, boot through BootToTitle, and then look at the game in the very frame in which
// the title appeared.
class StartupFlowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clicks are installed before the game loads and removed in TearDown with the value kept
        // here.
        inputHook = flows::InstallClicks(driver);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        // A screen registry left by an earlier test would still hold its screens, so it goes
        // before the scenes are registered and loaded.
        CUIManager::ForceDestroy();
        RegisterGameScenes();
        UseServer(server);
        // The log service's forms stay in the local event log, off the scripted game server, whose
        // answers go in the order pushed, and off the network, whose wall time these flows count.
        lumar::Settings::Set("log_service.game_server", "false");
    }
    void TearDown() override
    {
        // The setting is shared by the process, so it is switched back for the tests that run
        // after this one.
        lumar::Settings::Set("log_service.game_server", "true");
        CUIManager::ForceDestroy();
        // One frame carries out the destruction while the driver is still alive.
        driver.Step(1);
        flows::RemoveClicks(driver, inputHook);
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }

    // A mouse click on the centre of a shown object, through the platform input and the event system.
    void Click(const lumar::GameObject& object)
    {
        // The object is only read by this helper, but EnsureRect takes a non-const object, hence
        // the cast.
        const lumar::ui::Rect r = lumar::ui::EnsureRect(const_cast<lumar::GameObject&>(object)).CanvasRect();
        // The rectangle is in canvas units and the mouse works in screen points, so the centre is
        // converted first.
        const glm::vec2 p = CUIManager::Instance().canvas()->CanvasToScreen(r.center());
        lumar::platform::Input::QueueMouseButton(0, true, p);
        // Press and release are queued in separate frames, so a click takes two frames, or 0.1 s
        // of game time. Tests that count seconds have to allow for it.
        driver.Step(1);
        lumar::platform::Input::QueueMouseButton(0, false, p);
        driver.Step(1);
    }

    // The common dialog's one button (OK), clicked; false when the dialog is not shown.
    bool ClickDialogButton()
    {
        if (!DialogShown())
            return false;
        // Looks for the one-button layout only. A dialog showing two buttons has this one
        // inactive, and the caller gets false.
        lumar::Transform* button = CUIManager::Instance()
                                       .get_object(UI_STATE::POPUP_DIALOG_COMMON)
                                       ->transform()
                                       .Find("Btn_Set/Btn_OneBtn");
        if (button == nullptr || !button->gameObject().activeInHierarchy())
            return false;
        Click(button->gameObject());
        return true;
    }

    static bool ServerPopupShown()
    {
        // Exists comes first so that the question can be asked at any moment, also while no
        // registry is there during boot or a restart.
        return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::POPUP_SERVER);
    }
    static CPopupServer* ServerPopup() { return CUIManager::Instance().get_component<CPopupServer>(); }

    // Clicks the server popup's confirm (true) or close (false) button; false when not shown.
    bool ClickServerPopupButton(bool confirm)
    {
        // The popup must be showing and have its two-button group, otherwise nothing is clicked.
        // Callers assert the result, so a popup that is missing fails the test and is not passed
        // over.
        if (!ServerPopupShown() || ServerPopup() == nullptr || ServerPopup()->btnTwo == nullptr)
            return false;
        // Within the two-button group, Btn_01 confirms and Btn_00 closes.
        lumar::Transform* button = ServerPopup()->btnTwo->transform().Find(confirm ? "Btn_01" : "Btn_00");
        if (button == nullptr || !button->gameObject().activeInHierarchy())
            return false;
        Click(button->gameObject());
        return true;
    }

    static bool DialogShown()
    {
        return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON);
    }

    static bool TitleShown()
    {
        // Used as the end condition of waits, so it must give false while the registry is gone and
        // not fail.
        return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI);
    }

    // Boots the game and steps until the title shows; records when each loading step finished. The
    // server answers the version check and then the login with `login` (account 7 by default);
    // with none it answers nothing (404s).
    void BootToTitle(std::optional<lumar::testing::FaultServer::Reply> login = LoginReply(""))
    {
        // The pushes follow the order in which the client asks, version check first and login
        // second. Swapped, each request would get the other one's answer.
        if (login)
        {
            server.Push(VersionReply());
            server.Push(*login);
        }
        lumar::SceneManager::LoadScene(kBootSceneIndex);
        // The root reports -1 until a step has finished, so starting from -1 records the first
        // step too. The values 0 to 3 then give four times. Two steps finishing within one frame
        // would leave one entry, which the test on step times would notice.
        int lastStep = -1;
        const bool reached = StepUntil(
            driver,
            [&]
            {
                // Asked again in each frame, because the root appears only part of the way through
                // the boot.
                CGameManager* root = CGameManager::KeptInstance();
                if (root != nullptr && root->loadingStepsDone() > lastStep)
                {
                    lastStep = root->loadingStepsDone();
                    stepTimes.push_back(lumar::Time::time());
                }
                // The player object is created during loading, so the handler is added in the
                // first frame that finds one. The flag keeps the later frames from adding it
                // again.
                if (root != nullptr && root->owner() != nullptr && !listening && watchLoading)
                {
                    listening = true;
                    root->owner()->RegisterMessageHandler(
                        GAME_MESSAGE::USER_LOAD_FINISHED,
                        [this](const GameMessageArgs&)
                        {
                            // Stores a word for each delivery, so a message that came twice would
                            // show up as a second entry.
                            loadFinishedSeen.push_back(TitleShown() ? "after title" : "before title");
                            // Keeps the value as it stood when the message arrived. Read after the
                            // boot, it could not tell whether the options came before or after the
                            // message.
                            optionsAppliedAtLoadFinished = GlobalExceptionHandler::ignore;
                        });
                }
                return TitleShown();
            });
        // This leaves BootToTitle but not the test that called it, so the checks there still run
        // after a failed boot.
        ASSERT_TRUE(reached) << "the title screen was never shown";
    }

    // Declared before the driver and so destroyed after it: the scripted server is still there
    // while the engine's world goes down.
    lumar::testing::FaultServer server;
    // With frames of 0.05 s, 20 steps are one second of game time.
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::vector<float> stepTimes;
    bool listening = false;
    bool watchLoading = true; // BootToTitle adds a handler of its own to the player object
    std::vector<std::string> loadFinishedSeen;
    bool optionsAppliedAtLoadFinished = false;
};

// Checks the whole path of a normal start: the two requests, the rhythm of the loading steps, the
// moment of the load message, the screens under the title and the number of saves.
TEST_F(StartupFlowTests, BootReachesTheTitleThroughFourStepsHalfASecondApart)
{
    BootToTitle(LoginReply(R"({"error_log": 0})"));
    // Exactly two requests, which holds because SetUp keeps the log service off this server. The
    // check is fatal because the elements are indexed next.
    ASSERT_EQ(server.received().size(), 2u);
    EXPECT_EQ(server.received()[0].path, "/account/versioncheck/");
    EXPECT_EQ(server.received()[1].path, "/account/login/");
    EXPECT_EQ(UserContainer::Instance().account.idx, 7) << "the signed-in account is the player's";
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 7);
    // Without this check a missing step would go unseen, as the loop below compares only the times
    // it finds.
    ASSERT_EQ(stepTimes.size(), 4u);
    for (std::size_t i = 1; i < stepTimes.size(); ++i)
    {
        const float gap = stepTimes[i] - stepTimes[i - 1];
        // A wait ends on a frame, so a pause of 0.5 s may be seen as anything from 0.5 s to 0.55
        // s. The extra 0.0001 takes up the rounding of the summed frame times.
        EXPECT_GE(gap, 0.5f - 1e-4f) << "between steps " << i - 1 << " and " << i;
        EXPECT_LT(gap, 0.5f + 0.05f + 1e-4f) << "between steps " << i - 1 << " and " << i;
    }
    // USER_LOAD_FINISHED comes after the run-time options and before the title.
    EXPECT_EQ(loadFinishedSeen, (std::vector<std::string>{"before title"}));
    EXPECT_TRUE(optionsAppliedAtLoadFinished);
    CGameManager& root = CGameManager::Instance();
    // The root lives outside the gameplay scene, which is what lets it outlast the loading of one,
    // while the gameplay scene is the active one.
    EXPECT_EQ(root.gameObject().scene()->name() == kGameplayScene, false)
        << "the game root survives scene loads";
    EXPECT_EQ(lumar::SceneManager::GetActiveScene()->name(), kGameplayScene);
    CUIManager& ui = CUIManager::Instance();
    // The main screens are already showing underneath when the title comes up.
    EXPECT_TRUE(ui.IsShowing(UI_STATE::MAIN_DEFAULT));
    EXPECT_TRUE(ui.IsShowing(UI_STATE::MAIN_UI));
    EXPECT_TRUE(ui.IsShowing(UI_STATE::MAIN_TOP));
    CGatewayPage* gateway = ui.get_component<CGatewayPage>();
    ASSERT_NE(gateway, nullptr);
    ASSERT_NE(gateway->loading(), nullptr);
    EXPECT_TRUE(gateway->loading()->isReadyToPlay) << "the game root finished the gateway's loading bar";
    EXPECT_TRUE(ui.ignoreInput);
    // The sum is 2 + 1 + 1: two rebuilds that write at once and two saves made at the end of a
    // frame. A change that adds a save while loading shows up here.
    EXPECT_EQ(root.owner()->writeCount(), 4)
        << "the corals' and the stone's rebuilds write at once, step 1's save and the screen cache's pass "
           "through the fish-management popup's close each once at the end of its frame";
    // What loading changed has been written, so no save is left waiting.
    EXPECT_FALSE(root.owner()->dirtyflagToSave());
    EXPECT_EQ(root.owner()->account().idx, 7);
    EXPECT_FALSE(CApiManager::Instance().IsOffline());
}

// The account kept from an earlier session takes the place of the login's answer. Index 12 differs
// from the 7 of the scripted login, so the result cannot have come from there.
TEST_F(StartupFlowTests, ALoginThatFailsPlaysOfflineWithTheKeptAccount)
{
    // Both keys are stored before the boot, because the login state reads them during it.
    lumar::prefs::PlayerPrefs::SetInt("key_user_idx", 12);
    lumar::prefs::PlayerPrefs::SetString("key_dbid", "dbid-12");
    // No server on the port: the version check fails to connect, and the kept account lets the
    // login state play offline.
    CApiManager::Instance().SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, "http://127.0.0.1:9");
    // With no login given, nothing is pushed to the scripted server. The client has been pointed
    // away from it in any case.
    BootToTitle(std::nullopt);
    EXPECT_TRUE(CApiManager::Instance().IsOffline());
    EXPECT_EQ(CGameManager::Instance().owner()->account().idx, 12);
    EXPECT_EQ(CGameManager::Instance().owner()->account().id, "dbid-12");
}

// Uses the gap in the boot where the root exists and its player object does not. A message sent
// then is dropped and not kept for later.
TEST_F(StartupFlowTests, MessageSentBeforeThePlayerObjectExistsIsNeverDelivered)
{
    server.Push(VersionReply());
    server.Push(LoginReply(""));
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    // Stops at the first frame that has a root, and the check that follows makes sure the player
    // object is still missing.
    ASSERT_TRUE(StepUntil(driver, [] { return CGameManager::KeptInstance() != nullptr; }));
    CGameManager& root = CGameManager::Instance();
    ASSERT_EQ(root.owner(), nullptr);
    root.SendGameMessage(GAME_MESSAGE::SCREEN_TAP);
    ASSERT_TRUE(StepUntil(driver, [&] { return root.owner() != nullptr; }));
    int taps = 0;
    root.owner()->RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP, [&](const GameMessageArgs&) { ++taps; });
    // Five frames give a message that had been queued the time to arrive.
    driver.Step(5);
    EXPECT_EQ(taps, 0);
    // No frame is stepped before the count is read, so this also shows that a message reaches its
    // handlers within the call.
    root.SendGameMessage(GAME_MESSAGE::SCREEN_TAP);
    EXPECT_EQ(taps, 1);
}

// Boots the game once for each option text. It stands outside the fixture because each case needs
// an engine of its own, so set-up and clean-up are done by hand.
TEST(StartupOptionsFlowTests, RunTimeOptionsOfTheAccountAreApplied)
{
    lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
    flows::AgreeToTermsBeforehand();
    lumar::testing::FaultServer server;
    const auto titleShown = []
    { return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI); };
    struct Case
    {
        const char* options;
        bool ignore;
        bool sendError;
        int interval;
        bool testAds;
    };
    // The defaults differ between the editor and a player build, so the expected values are worked
    // out from the platform the test runs on.
    const bool editor = PlatformUtil::IsEditor();
    // Empty text gives the defaults, and so does text that is not JSON. A field left out keeps its
    // default too: error_log 7 turns ignore off but leaves the interval at 1 or 60. An error_log
    // of 0 turns ignore on, and test_ad 2 turns the test ads off.
    const Case cases[] = {
        {"", !editor, false, editor ? 1 : 60, editor},
        {R"({"error_log":0,"send_error":1,"send_error_interval":30,"test_ad":2})", true, true, 30, false},
        {R"({"error_log":7})", false, false, editor ? 1 : 60, editor},
        {"{broken", !editor, false, editor ? 1 : 60, editor},
    };
    for (const Case& c : cases)
    {
        // A fresh engine per case, destroyed at the end of the loop body, so no scene or object
        // passes from one case to the next.
        lumar::TestDriver local{0.05f};
        UseServer(server);
        // Pushed again for each case, since every boot uses up one version answer and one login
        // answer.
        server.Push(VersionReply());
        server.Push(LoginReply(c.options));
        CUIManager::ForceDestroy();
        RegisterGameScenes();
        lumar::SceneManager::LoadScene(kBootSceneIndex);
        ASSERT_TRUE(StepUntil(local, titleShown)) << c.options;
        EXPECT_EQ(GlobalExceptionHandler::ignore, c.ignore) << c.options;
        EXPECT_EQ(GlobalExceptionHandler::is_send_error, c.sendError) << c.options;
        EXPECT_EQ(GlobalExceptionHandler::send_error_interval, c.interval) << c.options;
        EXPECT_EQ(CGameManager::Instance().videoManager->IsTestOn(), c.testAds) << c.options;
        // The registry's canvas lives in this engine's world: it goes with it.
        CUIManager::ForceDestroy();
        // The destruction is carried out in this step, which has to happen before the driver
        // leaves its scope.
        local.Step(1);
    }
    // The account and the preferences outlive the engines of the loop, so they are reset for the
    // tests that follow.
    UserContainer::Instance().account = Protocol::Account{};
    lumar::prefs::PlayerPrefs::SetBackend(nullptr);
}

TEST_F(StartupFlowTests, WithdrawnAdConsentInitialisesVideosWithoutConsent)
{
    // Set before the boot, because the videos are initialised with the stored choice while the
    // game loads.
    lumar::prefs::PlayerPrefs::SetInt("AdsOut", 1);
    BootToTitle();
    CVideoAdManager* video = CGameManager::Instance().videoManager;
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->initialized());
    // The two networks hold consent in different forms: the first as a flag, the second as a
    // status in which a refusal has a value of its own.
    EXPECT_FALSE(video->mediation()->firstNetworkConsent());
    EXPECT_EQ(video->mediation()->secondNetworkConsent(), CAdNetworkMediationManager::CONSENT_STATUS::DENIED);
}

// Plays the start twice in one test, since what the first start leaves behind decides which intro
// the second one gets. The list of messages seen tells the two intros apart.
TEST_F(StartupFlowTests, AFreshPlayerGetsTheLongIntroAndTheNextStartTheShortOne)
{
    BootToTitle();
    // The mailbox asks for its list when play starts.
    server.Push({200, Protocol::Write(Protocol::GetListMailAck{})});
    std::vector<GAME_MESSAGE> seen;
    // Handlers belong to the player object, and a restart makes a new one, so this is called again
    // after the restart. The list is held by reference and goes on being filled across both
    // starts.
    const auto watch = [&seen]
    {
        for (GAME_MESSAGE message : {GAME_MESSAGE::START_INTRO, GAME_MESSAGE::START_INTRO_MOVIE,
                                     GAME_MESSAGE::HIDE_UI, GAME_MESSAGE::POST_CREATE_USER})
            CGameManager::Instance().owner()->RegisterMessageHandler(
                message, [&seen, message](const GameMessageArgs&) { seen.push_back(message); });
    };
    // The title is looked up anew on each tap, so the same helper works on the title of the
    // restarted game.
    const auto tapTitle = [this]
    {
        lumar::GameObject& title = *CUIManager::Instance().get_object(UI_STATE::TITLE_UI);
        Click(title.transform().Find("Main_Container/Btn_Set/Btn_OneBtn")->gameObject());
    };
    watch();
    // A tap in the title's first 0.3 s is ignored.
    tapTitle();
    EXPECT_TRUE(seen.empty());
    // Gets past the time in which the title takes no tap. The ignored click has already used two
    // frames, so the second tap is clearly late enough.
    driver.AdvanceTime(0.3f);
    tapTitle();
    // The screens close silently (no HIDE_UI before the player has been created).
    EXPECT_EQ(seen, (std::vector<GAME_MESSAGE>{GAME_MESSAGE::START_INTRO_MOVIE}));
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI));
    // At about 23 s the movie message is still the only one. The further 1.5 s lead past the end
    // of the intro at 24 s, so the pair of checks holds the end between these two times.
    driver.AdvanceTime(23.0f);
    EXPECT_EQ(seen.size(), 1u) << "the long intro hands over after 24 s";
    driver.AdvanceTime(1.5f);
    EXPECT_NE(seen.back(), GAME_MESSAGE::POST_CREATE_USER) << "the first-play tutorial runs first";
    // The helper answers with an empty text when it succeeds, and otherwise the text is printed by
    // the failed check.
    ASSERT_EQ(flows::SkipTutorial(driver, [this] { driver.Step(1); }), "");
    EXPECT_EQ(seen.back(), GAME_MESSAGE::POST_CREATE_USER) << "the forced tutorial's end starts play";
    EXPECT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::MAIN_UI));

    // The next start: the forced tutorial is behind the player, the intro is the short one.
    CGameManager::Instance().owner()->Save(true);
    // A weak reference that turns false when the old root is destroyed. Waiting for the title
    // alone could succeed at once on the game that is about to go.
    lumar::Weak<CGameManager> old(&CGameManager::Instance());
    CGameManager::Instance().RestartGame();
    ASSERT_TRUE(
        StepUntil(driver, [&] { return !old && CGameManager::KeptInstance() != nullptr && TitleShown(); }));
    // Emptied before the handlers are added to the new player, so the comparison below sees the
    // second start alone.
    seen.clear();
    watch();
    // Play starts a second time and asks for the mail again, so it needs a second answer.
    server.Push({200, Protocol::Write(Protocol::GetListMailAck{})});
    driver.AdvanceTime(0.3f);
    tapTitle();
    EXPECT_EQ(seen, (std::vector<GAME_MESSAGE>{GAME_MESSAGE::START_INTRO}));
    // The short intro is over within these 2.1 s, where the long one took 24 s.
    driver.AdvanceTime(2.1f);
    // Play starts after the short intro; a popup that answers late may hide the screens after it.
    EXPECT_NE(std::find(seen.begin(), seen.end(), GAME_MESSAGE::POST_CREATE_USER), seen.end());
    EXPECT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::MAIN_UI));
}

// Sends a purchase verification through each kind of failure. A failed connection or HTTP status
// shows the retry popup for the user's requests and nothing for the system's. An error code inside
// a 200 answer shows the dialog for both.
TEST_F(StartupFlowTests, ServerErrorsLeadToTheRetryPopupOrTheQuitDialog)
{
    BootToTitle();
    CGameManager& root = CGameManager::Instance();
    int clears = 0;
    // Counts how often the waiting purchases are dropped. The loop uses it as the sign that a
    // failure has been handled.
    root.owner()->RegisterMessageHandler(GAME_MESSAGE::CLEAR_WAITING_INAPP_LIST,
                                         [&](const GameMessageArgs&) { ++clears; });
    CApiManager& api = CApiManager::Instance();
    // The code names the case in failure messages. The request itself is shaped by the owner, the
    // status and the answer.
    struct Case
    {
        int code;
        Owner owner;
        int status; // of the scripted answer; 0: none (refused while offline)
        const char* answer;
        bool retryPopup;
        bool dialog;
        const char* bodyEnd;
    };
    // The order matters: the third case has no answer and relies on the 502 before it having left
    // the client offline. The last three show the text chosen for the code: the server's own
    // message if there is one, a known name such as DBError for 9001, or the bare number for 4321.
    const Case cases[] = {
        {9010, Owner::USER, 500, "", true, false, ""},
        {9011, Owner::USER, 502, "<html>bad gateway</html>", true, false, ""},
        {9018, Owner::USER, 0, "", true, false, ""},
        {9010, Owner::SYSTEM, 503, "", false, false, ""},
        {9012, Owner::USER, 200, R"({"result":{"errorCode":9012,"errorMsg":"NotFoundAccount"}})", false, true,
         "\nErrorCode : NotFoundAccount"},
        {9001, Owner::SYSTEM, 200, R"({"result":{"errorCode":9001}})", false, true, "\nErrorCode : DBError"},
        {4321, Owner::USER, 200, R"({"result":{"errorCode":4321}})", false, true, "\nErrorCode : 4321"},
    };
    int expectedClears = 0;
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    for (const Case& c : cases)
    {
        // Both popups are closed and a frame is stepped, so what shows after the request belongs
        // to this case.
        CPopupServer::Hide();
        CPopupDialog::ForceHide();
        driver.Step(1);
        if (c.status != 0)
        {
            // The failures before have put the client offline, where it would refuse the request
            // without sending it and leave the pushed answer for the next case.
            api.RestoreConnectionState();
            server.Push({c.status, c.answer});
        }
        else
        {
            ASSERT_TRUE(api.IsOffline()) << "the case before leaves the client offline";
        }
        // A store verification: its own failure also drops the waiting purchases.
        CApiSender::VerifyIAP({}, {}, c.owner);
        ++expectedClears;
        // Waits for the exact count. One verification may drop the purchases once, and a second
        // drop would go past the number and let the wait fail.
        ASSERT_TRUE(StepUntil(driver, [&] { return clears == expectedClears; })) << c.code;
        EXPECT_EQ(ServerPopupShown(), c.retryPopup) << c.code;
        EXPECT_EQ(DialogShown(), c.dialog) << c.code;
        if (c.retryPopup)
        {
            ASSERT_NE(ServerPopup(), nullptr);
            EXPECT_EQ(ServerPopup()->currentPopup, CPopupServer::POPUP::CONNECTION_LOST);
            EXPECT_TRUE(ServerPopup()->btnTwo->activeSelf()) << "retry and close";
        }
        if (c.dialog)
        {
            const CPopupDialog* dialog = CPopupDialog::get_instance();
            ASSERT_NE(dialog, nullptr);
            // The quit dialog has no close button, so the player cannot put it away and play on.
            EXPECT_FALSE(dialog->closeBtn->activeSelf());
            EXPECT_EQ(dialog->txtTitle->text, texts.Get("common_error_title"));
            const std::string& body = dialog->txtBody->text;
            // A backward search limited to position 0 finds the text only at the very start, so
            // this checks that the body begins with the common error text.
            EXPECT_EQ(body.rfind(texts.Get("common_error_text"), 0), 0u) << body;
            const std::string end = c.bodyEnd;
            // Guards the subtraction below: with a body shorter than the ending, the unsigned
            // difference would wrap round to a huge position.
            ASSERT_GE(body.size(), end.size());
            EXPECT_EQ(body.substr(body.size() - end.size()), end) << c.code;
        }
    }
    CPopupServer::Hide();
    CPopupDialog::ForceHide();
    driver.Step(1);
    // Another call's failure leaves a verification in flight alone.
    api.RestoreConnectionState();
    // The same kind of failure, but of a ping. The count of dropped purchases must stay as the
    // loop left it.
    server.Push({503, ""});
    CApiSender::Ping({}, Owner::SYSTEM);
    ASSERT_TRUE(StepUntil(driver, [&] { return !api.IsBusy(); }));
    // The queue being empty does not mean that the failure has been passed on, so two frames
    // follow before the count is read.
    driver.Step(2);
    EXPECT_EQ(clears, expectedClears);
}

// Loses the connection twice, closing the popup the first time and confirming it the second.
// Confirming logs in again, shows a dialog, saves once when that is clicked, and then replaces the
// root, the player and the screens.
TEST_F(StartupFlowTests, RetryAfterAConnectionLossSavesAtOnceThenRestartsIntoANewGameRoot)
{
    BootToTitle();
    CGameManager* first = &CGameManager::Instance();
    PlayerObject* firstOwner = first->owner();
    const int firstWrites = firstOwner->writeCount();
    lumar::Weak<CUIManager> firstUi(&CUIManager::Instance());
    CApiManager& api = CApiManager::Instance();
    // The client is brought back online first so that the ping is really sent and fails on the
    // scripted 500. The ping is made as the user's, because a system request would fail without a
    // popup.
    const auto lostConnection = [&]
    {
        api.RestoreConnectionState();
        server.Push({500, ""});
        CApiSender::Ping({}, Owner::USER);
        return StepUntil(driver, [] { return ServerPopupShown(); });
    };
    ASSERT_TRUE(lostConnection());
    // Closing the popup does nothing.
    const std::size_t sent = server.received().size();
    // Five frames are given for a login that must not come. The number of requests received before
    // the click is the measure.
    ASSERT_TRUE(ClickServerPopupButton(false));
    driver.Step(5);
    EXPECT_FALSE(ServerPopupShown());
    EXPECT_EQ(server.received().size(), sent) << "no login after closing the popup";
    ASSERT_TRUE(lostConnection());
    // Role 1 differs from the 0 of the login at boot, so the check on the role shows that this
    // answer was taken over by the player object still running.
    server.Push(LoginReply("", 1));
    ASSERT_TRUE(ClickServerPopupButton(true));
    // The state changes within the two frames of the click, before the login has been answered.
    EXPECT_EQ(api.ConnectionState(), CApiManager::CONNECTION_STATE::CHECKING);
    ASSERT_TRUE(StepUntil(driver, [] { return DialogShown(); }));
    EXPECT_EQ(server.received().back().path, "/account/login/");
    EXPECT_EQ(firstOwner->account().player_role, 1);
    EXPECT_EQ(CPopupDialog::get_instance()->txtBody->text,
              lumar::ui::Localization::Shared().Get("cloud_load_success_desc"));
    ASSERT_TRUE(ClickDialogButton());
    // Read now, while the first player object still exists. The restart destroys it, and the
    // pointer must not be used after that.
    EXPECT_EQ(firstOwner->writeCount(), firstWrites + 1) << "unsaved progress is written before the restart";

    lumar::Weak<CGameManager> old(first);
    listening = false;
    ASSERT_TRUE(StepUntil(driver,
                          [&]
                          {
                              CGameManager* root = CGameManager::KeptInstance();
                              return !old && root != nullptr && TitleShown();
                          }));
    // The weak reference to the first registry has gone empty, so the screens shown now are new
    // ones and not the old ones reopened.
    EXPECT_FALSE(firstUi) << "the restart makes a new screen registry";
    EXPECT_NE(CGameManager::Instance().owner(), nullptr);
    // One fewer than at a first start, because the stone's rebuild has no write this time. That
    // leaves 1 + 1 + 1.
    EXPECT_EQ(CGameManager::Instance().owner()->writeCount(), 3)
        << "the new player object writes the corals' rebuild, step 1's save and the screen cache's "
           "fish-management close, nothing twice";
}

// Looks for leaks. Anything left over by a restart, such as a handler not removed or a routine
// still running, makes the counts differ from those of the first run.
TEST_F(StartupFlowTests, TenRestartsLeaveTheObjectsHandlersAndRoutinesOfTheFirstRun)
{
    // BootToTitle would add its own handler to the first player object only. The first count would
    // then be one higher than the counts after the restarts.
    watchLoading = false;
    BootToTitle();
    // One second lets short routines and delayed calls from loading finish. The same wait follows
    // each restart, so the counts are taken at like moments.
    driver.Step(20);
    const Footprint first = Footprint::Take();
    for (int restart = 1; restart <= 10; ++restart)
    {
        lumar::Weak<CGameManager> old(&CGameManager::Instance());
        CGameManager::Instance().RestartGame();
        ASSERT_TRUE(StepUntil(driver, [&]
                              { return !old && CGameManager::KeptInstance() != nullptr && TitleShown(); }))
            << "restart " << restart;
        driver.Step(20);
        // Compared with the first run and not with the one before, so a slow growth over several
        // restarts is caught as well.
        EXPECT_EQ(Footprint::Take(), first) << "after restart " << restart;
    }
}

// Shows that saving is the caller's task: whoever restarts with unsaved progress has to save it
// first.
TEST_F(StartupFlowTests, RestartGameItselfWritesNothing)
{
    BootToTitle();
    PlayerObject* owner = CGameManager::Instance().owner();
    lumar::Weak<PlayerObject> watched(owner);
    int writesBefore = owner->writeCount();
    CGameManager::Instance().RestartGame();
    // Read straight after the call with no frame between, while the old player object is still
    // alive and the pointer to it valid.
    EXPECT_EQ(owner->writeCount(), writesBefore);
    // The restart is then carried through to the title, with the weak reference showing that the
    // old player has gone.
    ASSERT_TRUE(StepUntil(driver, [&]
                          { return !watched && CGameManager::KeptInstance() != nullptr && TitleShown(); }));
}

TEST_F(StartupFlowTests, GameRootPlaysTheMapTheGlobalDataNames)
{
    // Puts the map back in its destructor, so the global value is restored even when an ASSERT
    // leaves the test early.
    struct Restore
    {
        ~Restore() { GlobalDataContainer::mapCode = MAP_CODE::main; }
    } restore;
    // Set before the boot because the root takes its map from here when it starts.
    GlobalDataContainer::mapCode = MAP_CODE::none;
    server.Push(VersionReply());
    server.Push(LoginReply(""));
    // Made before the scene is loaded so that it catches the log from the first frame on.
    lumar::testing::LogCapture log;
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    // That map has no map row: loading stops in its first step with a log line.
    ASSERT_TRUE(StepUntil(driver, [&] { return log.Contains("Map table file is null."); }));
    EXPECT_EQ(CGameManager::Instance().currentMapCode, MAP_CODE::none);
    // Forty frames are two seconds, enough for all four steps at half a second each. The counter
    // still at -1 therefore means that loading has stopped and is not merely slow.
    driver.Step(40);
    EXPECT_EQ(CGameManager::Instance().loadingStepsDone(), -1);
    EXPECT_EQ(CGameManager::Instance().owner(), nullptr);
    // Exactly one log entry, so the failed step is not tried again in the frames that follow.
    EXPECT_EQ(log.Count(lumar::LogLevel::Exception, "game root: loading step 0: Map table file is null."), 1);
}

// Checks the map as a whole after a normal boot: its place under the root, the parts of its
// environment, the quality level and the way from a game message to an effect on the map.
TEST_F(StartupFlowTests, TheGameBuildsTheRealMapWithItsEnvironmentAndQualityLevel)
{
    BootToTitle();
    CGameManager& root = CGameManager::Instance();
    ASSERT_NE(root.mapManager, nullptr);
    lumar::GameObject* mapRoot = root.mapManager->mapRoot();
    ASSERT_NE(mapRoot, nullptr);
    // An instance made from a prefab carries this suffix, so the name shows that the map was built
    // from MainEnv.
    EXPECT_EQ(mapRoot->name(), "MainEnv(Clone)");
    // As a child of the root, the map belongs to the root and not to the gameplay scene.
    EXPECT_EQ(mapRoot->transform().parent(), &root.transform());
    EXPECT_NE(root.mapManager->shadowMapRoot(), nullptr);
    CEnvManager* env = root.mapManager->envManager();
    ASSERT_NE(env, nullptr);
    EXPECT_NE(env->caustics(), nullptr);
    EXPECT_NE(env->introCloud(), nullptr);
    for (WEATHER_TYPE type :
         {WEATHER_TYPE::RAIN, WEATHER_TYPE::SNOW, WEATHER_TYPE::THUNDER, WEATHER_TYPE::THUNDER_LIGHT})
    {
        // The weather objects must exist but stay switched off, since no weather has been asked
        // for yet.
        ASSERT_NE(env->weatherObject(type), nullptr) << EnumName(type);
        EXPECT_FALSE(env->weatherObject(type)->activeSelf()) << EnumName(type);
    }
    ASSERT_NE(env->orbitCameraTransform(), nullptr) << "the caustics follow the game camera";
    EXPECT_EQ(env->orbitCameraTransform(), &root.OrbitCamera()->gameObject());
    // A fresh player saves power: the low level is in force once loading has finished.
    ASSERT_NE(root.mapManager->qualityManager(), nullptr);
    EXPECT_TRUE(root.owner()->optionData().isPowerSave());
    EXPECT_EQ(root.mapManager->qualityManager()->quality(), QUALITY_TYPE::LOW);
    // The player's environment requests reach the map's keyed tweens.
    CUserEnvManager* requests = root.owner()->gameObject().GetComponent<CUserEnvManager>();
    ASSERT_NE(requests, nullptr);
    // Messages are handled within the call, so the count is 1 right after the request and 0 right
    // after the restore, with no frame in between.
    root.SendGameMessage(GAME_MESSAGE::PLAY_ENV_EFFECT, MakeGameMessageArgs(std::string("warm_tide")));
    EXPECT_EQ(requests->GetPlayingCount("warm_tide"), 1);
    root.SendGameMessage(GAME_MESSAGE::RESTORE_ENV_EFFECT, MakeGameMessageArgs(std::string("warm_tide")));
    EXPECT_EQ(requests->GetPlayingCount("warm_tide"), 0);
    // The screen resolution is shared by the process and outlives this game, so it is put back for
    // the tests after it.
    lumar::platform::Screen::ResetResolution();
}

TEST_F(StartupFlowTests, AllEffectFollowsThePlayersFishAndIsOneWithNothingThatRaisesIncome)
{
    BootToTitle();
    // One is the neutral factor: a fresh player has nothing that raises income.
    EXPECT_EQ(CGameManager::AllEffect(), 1.0f);
    FishManagement* fish =
        CGameManager::Instance().owner()->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL);
    ASSERT_NE(fish, nullptr);
    const RefFish& first = CTableManager::Instance()->fishes.front();
    // Adding can be refused, so the result is checked before the income is read.
    ASSERT_TRUE(fish->fishInventory.Add(first, 10).ok());
    // Ten of the first fish in the table raise the factor from 1 to 1.55. The comparison allows
    // for float rounding.
    EXPECT_FLOAT_EQ(CGameManager::AllEffect(), 1.55f);
    EXPECT_EQ(IncomeEffect::AllEffect(), CGameManager::AllEffect());

    // Once the player object is gone its fish no longer count.
    CGameManager::ForceDestroy();
    driver.Step(1);
    EXPECT_EQ(CGameManager::AllEffect(), 1.0f);
}

struct SoundOptionCase
{
    const char* name;
    int effectSound; // stored option, 1 on
    int audioSound;
};

// Joins the boot helpers of the fixture with a parameter, so each combination of options gets a
// game of its own.
class StartupSoundOptions : public StartupFlowTests, public ::testing::WithParamInterface<SoundOptionCase>
{
};

TEST_P(StartupSoundOptions, LoadingAppliesTheSoundOptionsToTheSpeakers)
{
    const SoundOptionCase& c = GetParam();
    // Stored before the boot, because it is loading that carries the options over to the speakers.
    lumar::prefs::PlayerPrefs::SetInt("EffectSound", c.effectSound);
    lumar::prefs::PlayerPrefs::SetInt("AudioSound", c.audioSound);
    BootToTitle();
    AudioManager* audio = AudioManager::AM();
    ASSERT_NE(audio, nullptr);
    // The option stores 1 for sound on while the speakers hold whether they are muted, so the
    // value is turned round. The effect option also rules the three environment speakers.
    const bool effectsMuted = c.effectSound == 0;
    EXPECT_EQ(audio->effectSpeaker->mute(), effectsMuted);
    EXPECT_EQ(audio->envSpeaker_Sky->mute(), effectsMuted);
    EXPECT_EQ(audio->envSpeaker_Wave->mute(), effectsMuted);
    EXPECT_EQ(audio->envSpeaker_UnderTheSea->mute(), effectsMuted);
    EXPECT_EQ(audio->bgmSpeaker->mute(), c.audioSound == 0);
    // The sea loops are mixed whether the music is on or not.
    EXPECT_TRUE(audio->isMixing());
    // The clip and its playing are checked only with the music on. With it off, the mute flag
    // checked above is what counts.
    if (c.audioSound != 0)
    {
        EXPECT_EQ(audio->bgmSpeaker->clip(), audio->mainBgm);
        EXPECT_TRUE(audio->bgmSpeaker->isPlaying());
    }
}

// The four pairs cover both options on and off, which shows that neither affects the other's
// speakers. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, StartupSoundOptions,
    ::testing::Values(SoundOptionCase{"AllOn", 1, 1}, SoundOptionCase{"EffectsOff", 0, 1},
                      SoundOptionCase{"MusicOff", 1, 0}, SoundOptionCase{"AllOff", 0, 0}),
    [](const ::testing::TestParamInfo<SoundOptionCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace ExpansionMap

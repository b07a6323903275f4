// Whole-game start-up: boot -> gateway -> gameplay scene -> four loading steps -> title, and the
// game root's error and restart paths, driven frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/IncomeEffect.h"
#include "game/root/CGameManager.h"
#include "game/tables/CTableManager.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/root/GameScenes.h"
#include "game/frame/PlatformUtil.h"

namespace ExpansionMap
{
namespace
{

using standin::CUIManager;
using standin::UI_STATE;

class StartupFlowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        standin::UserContainer::Instance().account = standin::Account{};
        CUIManager::ForceDestroy();
        RegisterGameScenes();
    }
    void TearDown() override
    {
        CUIManager::ForceDestroy();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }

    static bool TitleShown() { return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI); }

    // Boots the game and steps until the title shows; records when each loading step finished.
    void BootToTitle()
    {
        lumar::SceneManager::LoadScene(kBootSceneIndex);
        int lastStep = -1;
        const bool reached = driver.RunUntil(
            [&] {
                CGameManager* root = CGameManager::KeptInstance();
                if (root != nullptr && root->loadingStepsDone() > lastStep)
                {
                    lastStep = root->loadingStepsDone();
                    stepTimes.push_back(lumar::Time::time());
                }
                if (root != nullptr && root->owner() != nullptr && !listening)
                {
                    listening = true;
                    root->owner()->RegisterMessageHandler(GAME_MESSAGE::USER_LOAD_FINISHED, [this](const GameMessageArgs&) {
                        loadFinishedSeen.push_back(TitleShown() ? "after title" : "before title");
                        optionsAppliedAtLoadFinished = standin::GlobalExceptionHandler::ignore;
                        errorHandlerSetAtLoadFinished = standin::CApiManager::Instance().ErrorCallbackCount() > 0;
                    });
                }
                return TitleShown();
            },
            2000);
        ASSERT_TRUE(reached) << "the title screen was never shown";
    }

    lumar::TestDriver driver{0.05f};
    std::vector<float> stepTimes;
    bool listening = false;
    std::vector<std::string> loadFinishedSeen;
    bool optionsAppliedAtLoadFinished = false;
    bool errorHandlerSetAtLoadFinished = true;
};

TEST_F(StartupFlowTests, BootReachesTheTitleThroughFourStepsHalfASecondApart)
{
    standin::UserContainer::Instance().account.runtimeClientOption = R"({"error_log": 0})";
    standin::CApiManager::Instance().clear_error_callback();
    BootToTitle();
    ASSERT_EQ(stepTimes.size(), 4u);
    for (std::size_t i = 1; i < stepTimes.size(); ++i)
    {
        const float gap = stepTimes[i] - stepTimes[i - 1];
        EXPECT_GE(gap, 0.5f - 1e-4f) << "between steps " << i - 1 << " and " << i;
        EXPECT_LT(gap, 0.5f + 0.05f + 1e-4f) << "between steps " << i - 1 << " and " << i;
    }
    // USER_LOAD_FINISHED comes after the run-time options and before the error handler and the title.
    EXPECT_EQ(loadFinishedSeen, (std::vector<std::string>{"before title"}));
    EXPECT_TRUE(optionsAppliedAtLoadFinished);
    EXPECT_FALSE(errorHandlerSetAtLoadFinished);
    CGameManager& root = CGameManager::Instance();
    EXPECT_EQ(root.gameObject().scene()->name() == kGameplayScene, false) << "the game root survives scene loads";
    EXPECT_EQ(lumar::SceneManager::GetActiveScene()->name(), kGameplayScene);
    CUIManager& ui = CUIManager::Instance();
    EXPECT_TRUE(ui.IsShowing(UI_STATE::MAIN_DEFAULT));
    EXPECT_TRUE(ui.IsShowing(UI_STATE::MAIN_UI));
    EXPECT_TRUE(ui.IsShowing(UI_STATE::MAIN_TOP));
    EXPECT_TRUE(ui.gatewayLoadingFinished);
    EXPECT_TRUE(ui.ignoreInput);
    EXPECT_EQ(root.owner()->writeCount(), 1) << "the save of step 1 is written once, at the end of its frame";
    EXPECT_FALSE(root.owner()->dirtyflagToSave());
    EXPECT_EQ(standin::CApiManager::Instance().ErrorCallbackCount(), 1u);
}

TEST_F(StartupFlowTests, MessageSentBeforeThePlayerObjectExistsIsNeverDelivered)
{
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    ASSERT_TRUE(driver.RunUntil([] { return CGameManager::KeptInstance() != nullptr; }, 100));
    CGameManager& root = CGameManager::Instance();
    ASSERT_EQ(root.owner(), nullptr);
    root.SendGameMessage(GAME_MESSAGE::SCREEN_TAP);
    ASSERT_TRUE(driver.RunUntil([&] { return root.owner() != nullptr; }, 100));
    int taps = 0;
    root.owner()->RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP, [&](const GameMessageArgs&) { ++taps; });
    driver.Step(5);
    EXPECT_EQ(taps, 0);
    root.SendGameMessage(GAME_MESSAGE::SCREEN_TAP);
    EXPECT_EQ(taps, 1);
}

TEST(StartupOptionsFlowTests, RunTimeOptionsOfTheAccountAreApplied)
{
    lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
    const auto titleShown = [] { return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI); };
    struct Case
    {
        const char* options;
        bool ignore;
        bool sendError;
        int interval;
        bool testAds;
    };
    const bool editor = PlatformUtil::IsEditor();
    const Case cases[] = {
        {"", !editor, false, editor ? 1 : 60, editor},
        {R"({"error_log":0,"send_error":1,"send_error_interval":30,"test_ad":2})", true, true, 30, false},
        {R"({"error_log":7})", false, false, editor ? 1 : 60, editor},
        {"{broken", !editor, false, editor ? 1 : 60, editor},
    };
    for (const Case& c : cases)
    {
        lumar::TestDriver local{0.05f};
        standin::UserContainer::Instance().account.runtimeClientOption = c.options;
        CUIManager::ForceDestroy();
        RegisterGameScenes();
        lumar::SceneManager::LoadScene(kBootSceneIndex);
        ASSERT_TRUE(local.RunUntil(titleShown, 2000)) << c.options;
        EXPECT_EQ(standin::GlobalExceptionHandler::ignore, c.ignore) << c.options;
        EXPECT_EQ(standin::GlobalExceptionHandler::is_send_error, c.sendError) << c.options;
        EXPECT_EQ(standin::GlobalExceptionHandler::send_error_interval, c.interval) << c.options;
        EXPECT_EQ(CGameManager::Instance().videoManager->testFlag, c.testAds) << c.options;
    }
    standin::UserContainer::Instance().account = standin::Account{};
    CUIManager::ForceDestroy();
    lumar::prefs::PlayerPrefs::SetBackend(nullptr);
}

TEST_F(StartupFlowTests, WithdrawnAdConsentInitialisesVideosWithoutConsent)
{
    lumar::prefs::PlayerPrefs::SetInt("AdsOut", 1);
    BootToTitle();
    const standin::CVideoAdManager* video = CGameManager::Instance().videoManager;
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->initialized);
    EXPECT_FALSE(video->consentGDPR);
}

TEST_F(StartupFlowTests, TitleTapStartsTheShortIntroWhenNoTutorialIsPending)
{
    BootToTitle();
    CGameManager& root = CGameManager::Instance();
    std::vector<GAME_MESSAGE> seen;
    for (GAME_MESSAGE message : {GAME_MESSAGE::START_INTRO, GAME_MESSAGE::START_INTRO_MOVIE, GAME_MESSAGE::HIDE_UI})
    {
        root.owner()->RegisterMessageHandler(message, [&seen, message](const GameMessageArgs&) { seen.push_back(message); });
    }
    root.StartPlay();
    EXPECT_EQ(seen, (std::vector<GAME_MESSAGE>{GAME_MESSAGE::HIDE_UI, GAME_MESSAGE::START_INTRO}));
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI));
    EXPECT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::MAIN_UI));
}

TEST_F(StartupFlowTests, ServerErrorsLeadToTheRetryPopupOrTheQuitDialog)
{
    BootToTitle();
    CGameManager& root = CGameManager::Instance();
    int clears = 0;
    root.owner()->RegisterMessageHandler(GAME_MESSAGE::CLEAR_WAITING_INAPP_LIST, [&](const GameMessageArgs&) { ++clears; });
    using Owner = standin::CApiRequest::REQUEST_OWNER;
    struct Case
    {
        int code;
        Owner owner;
        bool retryPopup;
        bool dialog;
        const char* bodyEnd;
    };
    const Case cases[] = {
        {9010, Owner::USER, true, false, ""},
        {9011, Owner::USER, true, false, ""},
        {9018, Owner::USER, true, false, ""},
        {9010, Owner::SYSTEM, false, false, ""},
        {9012, Owner::USER, false, true, "\nErrorCode : NotFoundAccount"},
        {9001, Owner::SYSTEM, false, true, "\nErrorCode : DBError"},
        {4321, Owner::USER, false, true, "\nErrorCode : 4321"},
    };
    int expectedClears = 0;
    for (const Case& c : cases)
    {
        standin::CPopupServer::shown = false;
        standin::CPopupDialog::shown = false;
        standin::CApiManager::Instance().ReportError(standin::Result{c.code}, standin::CApiRequest{c.owner});
        EXPECT_EQ(clears, ++expectedClears) << c.code;
        EXPECT_EQ(standin::CPopupServer::shown, c.retryPopup) << c.code;
        EXPECT_EQ(standin::CPopupDialog::shown, c.dialog) << c.code;
        if (c.retryPopup)
        {
            EXPECT_EQ(standin::CPopupServer::shownType, standin::CPopupServer::POPUP::CONNECTION_LOST);
            EXPECT_TRUE(standin::CPopupServer::shownWithClose);
        }
        if (c.dialog)
        {
            EXPECT_FALSE(standin::CPopupDialog::withClose);
            EXPECT_EQ(standin::CPopupDialog::titleKey, "common_error_title");
            const std::string& body = standin::CPopupDialog::body;
            const std::string end = c.bodyEnd;
            ASSERT_GE(body.size(), end.size());
            EXPECT_EQ(body.substr(body.size() - end.size()), end) << c.code;
        }
    }
    standin::CPopupServer::shown = false;
    standin::CPopupDialog::shown = false;
}

TEST_F(StartupFlowTests, RetryAfterAConnectionLossSavesAtOnceThenRestartsIntoANewGameRoot)
{
    BootToTitle();
    CGameManager* first = &CGameManager::Instance();
    PlayerObject* firstOwner = first->owner();
    const int firstWrites = firstOwner->writeCount();
    const int firstGeneration = CUIManager::Instance().generation;
    standin::CApiManager::Instance().ReportError(standin::Result{9010},
                                                 standin::CApiRequest{standin::CApiRequest::REQUEST_OWNER::USER});
    // Closing the popup does nothing.
    ASSERT_TRUE(standin::CPopupServer::Press(false));
    EXPECT_FALSE(standin::GameServerUtil::HasPendingLogin());
    standin::CApiManager::Instance().ReportError(standin::Result{9010},
                                                 standin::CApiRequest{standin::CApiRequest::REQUEST_OWNER::USER});
    ASSERT_TRUE(standin::CPopupServer::Press(true));
    EXPECT_TRUE(standin::CApiManager::Instance().connectionChecking);
    standin::Account account;
    account.player_role = 1;
    ASSERT_TRUE(standin::GameServerUtil::CompletePendingLogin({account}));
    EXPECT_EQ(firstOwner->account().player_role, 1);
    ASSERT_TRUE(standin::CPopupDialog::shown);
    EXPECT_EQ(standin::CPopupDialog::bodyKey, "cloud_load_success_desc");
    ASSERT_TRUE(standin::CPopupDialog::Press());
    EXPECT_EQ(firstOwner->writeCount(), firstWrites + 1) << "unsaved progress is written before the restart";

    lumar::Weak<CGameManager> old(first);
    listening = false;
    ASSERT_TRUE(driver.RunUntil(
        [&] {
            CGameManager* root = CGameManager::KeptInstance();
            return !old && root != nullptr && TitleShown();
        },
        2000));
    EXPECT_NE(CUIManager::Instance().generation, firstGeneration);
    EXPECT_NE(CGameManager::Instance().owner(), nullptr);
    EXPECT_EQ(CGameManager::Instance().owner()->writeCount(), 1);
}

TEST_F(StartupFlowTests, RestartGameItselfWritesNothing)
{
    BootToTitle();
    PlayerObject* owner = CGameManager::Instance().owner();
    lumar::Weak<PlayerObject> watched(owner);
    int writesBefore = owner->writeCount();
    CGameManager::Instance().RestartGame();
    EXPECT_EQ(owner->writeCount(), writesBefore);
    ASSERT_TRUE(driver.RunUntil([&] { return !watched && CGameManager::KeptInstance() != nullptr && TitleShown(); }, 2000));
}

TEST_F(StartupFlowTests, GameRootPlaysTheMapTheGlobalDataNames)
{
    struct Restore
    {
        ~Restore() { GlobalDataContainer::mapCode = MAP_CODE::main; }
    } restore;
    GlobalDataContainer::mapCode = MAP_CODE::none;
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    ASSERT_TRUE(driver.RunUntil(
        [] {
            const CGameManager* root = CGameManager::KeptInstance();
            return root != nullptr && root->loadingStepsDone() >= 0;
        },
        2000));
    EXPECT_EQ(CGameManager::Instance().currentMapCode, MAP_CODE::none);
}

TEST_F(StartupFlowTests, AllEffectFollowsThePlayersFishAndIsOneWithNothingThatRaisesIncome)
{
    BootToTitle();
    EXPECT_EQ(CGameManager::AllEffect(), 1.0f);
    FishManagement* fish = CGameManager::Instance().owner()->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL);
    ASSERT_NE(fish, nullptr);
    const RefFish& first = CTableManager::Instance()->fishes.front();
    ASSERT_TRUE(fish->fishInventory.Add(first, 10).ok());
    EXPECT_FLOAT_EQ(CGameManager::AllEffect(), 1.55f);
    EXPECT_EQ(IncomeEffect::AllEffect(), CGameManager::AllEffect());

    // Once the player object is gone its fish no longer count.
    CGameManager::ForceDestroy();
    driver.Step(1);
    EXPECT_EQ(CGameManager::AllEffect(), 1.0f);
}

} // namespace
} // namespace ExpansionMap

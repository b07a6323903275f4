// Rewarded videos in the real game headless against its own server: a booster trial asks for a video,
// the server is pinged, the overlay plays; watched to the end the booster runs and the achievement
// count rises; skipped, or with no video to be had, nothing is granted and the trial can be asked
// for again.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "game/services/CPopupAdsOut.h"
#include "game/services/CVideoAdManager.h"
#include "game/services/LocalVideoService.h"
#include "game/tables/SharedEnums.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/Booster.h"
#include "tests/flows/EmbeddedServerFlow.h"
#include "tests/flows/FlowSupport.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "VideoFlowKey0123456789abcdefghij";
constexpr int kTide = 1;

class VideoAdFlowTests : public flows::EmbeddedServerFlow
{
protected:
    VideoAdFlowTests() : EmbeddedServerFlow(kApiKey) {}

    static bool Running(int idx)
    {
        const Booster* b = Booster::Find(idx);
        return b != nullptr && b->IsDuration();
    }
    // Counts the videos reported to the achievements.
    void CountVideos()
    {
        Player().RegisterMessageHandler(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                                        [this](const GameMessageArgs& args)
                                        {
                                            if (GetGameMessageArg<MISSION_TYPE>(args, 0) ==
                                                MISSION_TYPE::SEE_AD_COUNT)
                                                ++videosCounted;
                                        });
    }
    // The booster popup's trial button.
    void AskForATrial()
    {
        Player().HandleMessage(GAME_MESSAGE::BOOSTER_BUY, MakeGameMessageArgs(kTide));
        driver.Step(10);
        lumar::GameObject* popup = CUIManager::Instance().get_object(UI_STATE::POPUP_BOOSTER);
        ASSERT_NE(popup, nullptr);
        lumar::Transform* trial = popup->transform().Find("Btn_Set/Btn_TwoBtn/Btn_01");
        ASSERT_NE(trial, nullptr);
        flows::ClickObject(driver, trial->gameObject());
        ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_NETWORK_LOADING));
    }
    bool OverlayPlaying()
    {
        return flows::StepUntil(driver, [] { return CVideoAdOverlay::Playing() != nullptr; });
    }

    int videosCounted = 0;
};

TEST_F(VideoAdFlowTests, AVideoWatchedToTheEndStartsTheBoosterTrialAndCountsOnce)
{
    lumar::Settings::Set("video_ads.play_seconds", "3");
    ASSERT_EQ(play->StartGame(), "");
    CountVideos();
    AskForATrial();
    ASSERT_TRUE(OverlayPlaying());
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_NETWORK_LOADING));
    EXPECT_FALSE(Running(kTide)) << "not before the end of the video";
    ASSERT_TRUE(flows::StepUntil(driver, [] { return CVideoAdOverlay::Playing() == nullptr; }));
    driver.Step(2);
    EXPECT_TRUE(Running(kTide));
    EXPECT_EQ(videosCounted, 1);
}

TEST_F(VideoAdFlowTests, ASkippedVideoGrantsNothingAndTheTrialCanBeAskedForAgain)
{
    ASSERT_EQ(play->StartGame(), "");
    CountVideos();
    AskForATrial();
    ASSERT_TRUE(OverlayPlaying());
    lumar::Transform* skip = CVideoAdOverlay::Playing()->transform().Find("Panel/Btn_Skip");
    ASSERT_NE(skip, nullptr);
    flows::ClickObject(driver, skip->gameObject());
    driver.Step(2);
    EXPECT_EQ(CVideoAdOverlay::Playing(), nullptr);
    EXPECT_FALSE(Running(kTide));
    EXPECT_EQ(videosCounted, 0);
    // The skipped request is over: a new one plays.
    driver.Step(20);
    AskForATrial();
    EXPECT_TRUE(OverlayPlaying());
}

TEST_F(VideoAdFlowTests, WithNoVideoAvailableThePlayerIsToldAndTheTrialCanBeAskedForAgain)
{
    lumar::Settings::Set("video_ads.fill", "none");
    ASSERT_EQ(play->StartGame(), "");
    CountVideos();
    AskForATrial();
    ASSERT_TRUE(flows::StepUntil(
        driver, [] { return CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON); }));
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_NETWORK_LOADING));
    EXPECT_EQ(CVideoAdOverlay::Playing(), nullptr);
    EXPECT_FALSE(Running(kTide));
    EXPECT_EQ(videosCounted, 0);
    // The answered request frees the trial: with videos back it plays.
    CPopupDialog::ForceHide();
    lumar::Settings::Set("video_ads.fill", "ok");
    driver.Step(20);
    AskForATrial();
    EXPECT_TRUE(OverlayPlaying());
}

TEST_F(VideoAdFlowTests, WhenTheServerDoesNotAnswerThePingTheRequestEndsWithoutAVideo)
{
    ASSERT_EQ(play->StartGame(), "");
    server->Stop();
    std::optional<bool> answer;
    CGameManager::Instance().videoManager->ShowAds([&](bool r) { answer = r; }, true);
    ASSERT_TRUE(flows::StepUntil(
        driver, [&] { return answer.has_value(); }, 20));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(CVideoAdOverlay::Playing(), nullptr);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_NETWORK_LOADING));
}

// The ads opt-out popup: confirmed, the choice is kept and consent withdrawn; left any other way,
// nothing changes; both go back to the about popup.
TEST_F(VideoAdFlowTests, TheAdsOptOutKeepsTheChoiceWithdrawsConsentAndReturnsToAbout)
{
    struct Case
    {
        const char* leave; // a button's path, or null for the back key
        bool optedOut;
    };
    const Case cases[] = {
        {"Panel/Btn_Exit", false},
        {"Panel/Btn_Set/Btn_TwoBtn/Btn_01", false},
        {nullptr, false},
        {"Panel/Btn_Set/Btn_TwoBtn/Btn_00", true},
    };
    ASSERT_EQ(play->StartGame(), "");
    CVideoAdManager& videos = *CGameManager::Instance().videoManager;
    for (const Case& c : cases)
    {
        const std::string name = c.leave != nullptr ? c.leave : "back key";
        CPopupAdsOut::Show();
        driver.Step(10);
        ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_ADSOUT)) << name;
        if (c.leave != nullptr)
        {
            lumar::Transform* button =
                CUIManager::Instance().get_object(UI_STATE::POPUP_ADSOUT)->transform().Find(c.leave);
            ASSERT_NE(button, nullptr) << name;
            flows::ClickObject(driver, button->gameObject());
        }
        else
        {
            lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, true);
            driver.Step(1);
            lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, false);
        }
        driver.Step(10);
        EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_ADSOUT)) << name;
        EXPECT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_ABOUT)) << name;
        EXPECT_EQ(Player().optionData().isAdsOut(), c.optedOut) << name;
        EXPECT_EQ(lumar::prefs::PlayerPrefs::GetInt("AdsOut", 0), c.optedOut ? 1 : 0) << name;
        EXPECT_EQ(videos.mediation()->firstNetworkConsent(), !c.optedOut) << name;
        CUIManager::Instance().hide(UI_STATE::POPUP_ABOUT);
        driver.Step(10);
    }
    // Videos stay available after the opt-out.
    AskForATrial();
    EXPECT_TRUE(OverlayPlaying());
}

} // namespace
} // namespace ExpansionMap

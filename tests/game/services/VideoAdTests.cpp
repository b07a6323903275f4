// The rewarded-video service, its mediation wrapper and the front end: what each load, show, skip and
// failure reports, and to whom.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/CAdNetworkMediationManager.h"
#include "game/services/CVideoAdManager.h"
#include "game/services/LocalVideoService.h"

namespace ExpansionMap
{
namespace
{

// Runs the video service in simulated time. The fixture's host carries the front end, and tests
// either use it or give it to a mediation wrapper of their own.
class VideoAdTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        // A video lasts 2 s here, so the waits of 2.5 s in the tests outlast it.
        lumar::Settings::Set("video_ads.play_seconds", "2");
        host = &lumar::GameObject::Create("VideoHost")->AddComponent<CVideoAdManager>();
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(&host->gameObject());
        // Destruction is given two frames to finish while the settings and preferences are still
        // in place.
        driver.Step(2);
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }
    void Seconds(float seconds)
    {
        // Steps frames of 0.1 s in game time, without waiting on the clock; 0.5 s is five frames.
        // Rounding in the sum may shift longer waits by a frame, so tests leave a margin around
        // each deadline.
        for (float t = 0.0f; t < seconds; t += 0.1f)
            driver.Step(1, 0.1f);
    }

    lumar::TestDriver driver{0.1f};
    CVideoAdManager* host = nullptr;
};

// The wrapper with its two callbacks recorded.
struct Recorded
{
    // A list and not a flag, so a callback that runs twice is noticed.
    std::vector<bool> finished;
    int failedLoads = 0;
    void Bind(CAdNetworkMediationManager& m)
    {
        m.SetCallback([this](bool r) { finished.push_back(r); });
        m.SetCallbackFailedToLoad([this] { ++failedLoads; });
    }
};

TEST_F(VideoAdTests, AWatchedVideoReportsTheRewardAndASkippedOneDoesNot)
{
    struct Case
    {
        const char* name;
        bool skip;
        bool rewarded;
    };
    // Each case gets its own wrapper on the shared host, so no video or callback is left from the
    // one before.
    for (const Case c : {Case{"watched to the end", false, true}, Case{"skipped", true, false}})
    {
        CAdNetworkMediationManager mediation;
        Recorded seen;
        seen.Bind(mediation);
        // This starts the first load by itself; half a second later the video is ready without a
        // reload.
        mediation.Initialize(true, *host);
        Seconds(0.5f);
        ASSERT_TRUE(mediation.IsReady()) << c.name;
        mediation.ShowRewardedAd();
        driver.Step(2);
        ASSERT_NE(CVideoAdOverlay::Playing(), nullptr) << c.name;
        if (c.skip)
            CVideoAdOverlay::Playing()->Skip();
        else
            Seconds(2.5f);
        // Compares the whole list, so the result must arrive exactly once: true after the full 2
        // s, false after a skip.
        EXPECT_EQ(seen.finished, std::vector<bool>{c.rewarded}) << c.name;
        EXPECT_EQ(CVideoAdOverlay::Playing(), nullptr) << c.name;
        // The next video loads when one closes.
        Seconds(0.5f);
        EXPECT_TRUE(mediation.IsReady()) << c.name;
    }
}

TEST_F(VideoAdTests, LoadsUseTheTestUnitFromTheNextLoadAndTwoReloadsStartOne)
{
    CAdNetworkMediationManager mediation;
    mediation.Initialize(true, *host);
    // Kept to compare addresses and show that the reloads below don't replace the video that is
    // loading.
    const LocalRewardedVideo* first = mediation.video();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->unitId(), "lumar-rewarded");
    // Changes nothing about the video already loading, which keeps the unit it was created with.
    mediation.SetTestFlag(true);
    mediation.TryReload();
    mediation.TryReload();
    EXPECT_EQ(mediation.video(), first) << "a load in flight blocks another";
    Seconds(0.5f);
    mediation.ShowRewardedAd();
    // Closing the video starts the next load at once. This is the first one since the flag was
    // set, so it is the first to use the test unit.
    CVideoAdOverlay::Playing()->Skip();
    ASSERT_NE(mediation.video(), nullptr);
    EXPECT_EQ(mediation.video()->unitId(), "lumar-rewarded-test");
}

TEST_F(VideoAdTests, NoFillAndAStalledLoadBothReportAFailedLoadAndFreeTheSlot)
{
    struct Case
    {
        const char* fill;
        float failsWithin;
    };
    // With "none" the service reports the failure itself within a second. With "silent" it never
    // answers, so only the wrapper's own timeout can end the load; the extra second carries the
    // test past it.
    for (const Case c :
         {Case{"none", 1.0f}, Case{"silent", CAdNetworkMediationManager::kLoadTimeoutSeconds + 1.0f}})
    {
        // Set before Initialize, which already starts a load.
        lumar::Settings::Set("video_ads.fill", c.fill);
        CAdNetworkMediationManager mediation;
        Recorded seen;
        seen.Bind(mediation);
        mediation.Initialize(true, *host);
        Seconds(c.failsWithin);
        EXPECT_EQ(seen.failedLoads, 1) << c.fill;
        // While a load counts as running, a reload is ignored, so this flag has to fall on a
        // failure too.
        EXPECT_FALSE(mediation.isRetrying()) << c.fill;
        EXPECT_FALSE(mediation.IsReady()) << c.fill;
        // The slot is free: a reload starts and, with videos back, loads.
        lumar::Settings::Set("video_ads.fill", "ok");
        mediation.TryReload();
        Seconds(0.5f);
        EXPECT_TRUE(mediation.IsReady()) << c.fill;
        EXPECT_EQ(seen.failedLoads, 1) << c.fill << ": the disposed slot never answers late";
    }
}

TEST_F(VideoAdTests, ConsentReachesBothNetworksAndCanBeWithdrawn)
{
    // One consent given to the front end has to reach both networks, though the first keeps it as
    // a plain flag and the second as a status.
    host->Initialize(true);
    EXPECT_TRUE(host->mediation()->firstNetworkConsent());
    EXPECT_EQ(host->mediation()->secondNetworkConsent(),
              CAdNetworkMediationManager::CONSENT_STATUS::ACCEPTED);
    host->CancelInterestAds();
    EXPECT_FALSE(host->mediation()->firstNetworkConsent());
    EXPECT_EQ(host->mediation()->secondNetworkConsent(), CAdNetworkMediationManager::CONSENT_STATUS::DENIED);
}

TEST_F(VideoAdTests, EachRequestIsAnsweredOnceAndASecondWhileOneRunsGetsFalse)
{
    host->Initialize(true);
    Seconds(0.5f);
    std::vector<bool> first;
    std::vector<bool> second;
    host->ShowAds([&](bool r) { first.push_back(r); }, false);
    host->ShowAds([&](bool r) { second.push_back(r); }, false);
    // The refusal comes at once, with no frame stepped, and leaves the first request waiting for
    // its own answer.
    EXPECT_EQ(second, std::vector<bool>{false});
    Seconds(2.5f);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_FALSE(host->requestPending());
    // The reload after the close fails: the last requester hears nothing more.
    lumar::Settings::Set("video_ads.fill", "none");
    Seconds(1.0f);
    EXPECT_EQ(first, std::vector<bool>{true});
}

TEST_F(VideoAdTests, ARequestWithoutAVideoGetsFalseAndWithTheAdPassTrueAtOnce)
{
    lumar::Settings::Set("video_ads.fill", "none");
    host->Initialize(true);
    // Lets the automatic load fail first, so the request below finds neither a video nor a load in
    // progress.
    Seconds(1.0f);
    std::optional<bool> answer;
    host->ShowAds([&](bool r) { answer = r; }, false);
    // The earlier failure isn't reused: the request starts a load and is answered when that one
    // fails.
    EXPECT_FALSE(answer.has_value()) << "the request waits for its own load";
    Seconds(1.0f);
    EXPECT_EQ(answer, std::optional<bool>(false)) << "none available";
    EXPECT_FALSE(host->requestPending());

    // Cleared so that the result below can't be left over from the first request.
    answer.reset();
    host->SetAdPassFlag(true);
    // Videos are still set to "none", so the true can only come from the pass.
    host->ShowAds([&](bool r) { answer = r; }, true);
    EXPECT_EQ(answer, std::optional<bool>(true)) << "the ad pass needs no video and no ping";
}

TEST_F(VideoAdTests, ARequestMadeWhileTheVideoStillLoadsPlaysItOnceLoaded)
{
    host->Initialize(true);
    std::optional<bool> answer;
    // No time has passed since Initialize, so the load is still under way. The request is kept,
    // and the video starts without a second call.
    host->ShowAds([&](bool r) { answer = r; }, false);
    Seconds(0.5f);
    ASSERT_NE(CVideoAdOverlay::Playing(), nullptr);
    CVideoAdOverlay::Playing()->Skip();
    // Skipping gives false, as it does for a video that was ready when asked for.
    EXPECT_EQ(answer, std::optional<bool>(false));
}

TEST_F(VideoAdTests, AStalledLoadEndsTheRequestWhenTheWaitRunsOut)
{
    lumar::Settings::Set("video_ads.fill", "silent");
    host->Initialize(true);
    std::optional<bool> answer;
    host->ShowAds([&](bool r) { answer = r; }, false);
    // The answer is bracketed: none half a second before the wait ends, and one by half a second
    // after it.
    Seconds(CVideoAdManager::kWaitShowVideoSeconds - 0.5f);
    EXPECT_FALSE(answer.has_value());
    Seconds(1.0f);
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(host->requestPending());
}

TEST_F(VideoAdTests, AFailedBackgroundLoadBeforeAnyRequestShowsNothing)
{
    lumar::Settings::Set("video_ads.fill", "none");
    host->Initialize(true);
    Seconds(1.0f);
    // The reason still names the automatic load, which tells this failure apart from one that a
    // player's request is waiting on.
    EXPECT_EQ(host->requestReason(), CVideoAdManager::VIDEO_REQUEST_REASON::SYSTEM_AUTO_LOAD);
    EXPECT_FALSE(host->requestPending());
}

} // namespace
} // namespace ExpansionMap

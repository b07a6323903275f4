// The ad offers: a video after the server's ping, the reward by type, the cool-down shortened by the
// artifacts and started only on a granted reward, one answer awaited per offer, and the reset.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/CADFreeManager.h"
#include "game/progression/CCoral.h"
#include "game/progression/CCoralManager.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefADFree.h"
#include "game/tables/RefCoral.h"
#include "game/userdata/ADFree.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/progression/RewardFakes.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
// Two offers: idx 1 with the given cool-down in seconds and reward type, and idx 2, which is fixed
// at 5 pearls and 1800 s. Their secrets differ, so a payment shows which row it was made from.
std::string OfferRows(float cooltime, const char* type = "VITALITY")
{
    return std::string(R"([{"idx": 1, "cooltime": )") + std::to_string(cooltime) + R"(, "reward_type": ")" +
           type +
           R"(", "reward_value": 300, "icon_name": "IC_Ad", "name_key": "n", "desc_key": "d", "_secret": "s1"},
             {"idx": 2, "cooltime": 1800, "reward_type": "PEARL", "reward_value": 5, "icon_name": "IC_Ad_Pearl",
              "name_key": "n2", "desc_key": "d2", "_secret": "s2"}])";
}

class CADFreeManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    // Gives the player one upgraded coral, because a vitality offer is worth seconds of coral
    // income. Vitality then starts at zero, so the balance afterwards is exactly what the offers
    // paid.
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        Coral coral(CTableManager::Instance()->corals.front().idx, 1, 0);
        CCoralBalanceManager::MakeCoralUpgrade(coral, 5);
        coral.growth->UpdateBalanceVersion(GameFormula::balance_version());
        user->userData().corals.push_back(coral);
        Vitality() = BigInteger();
    }
    // Can be called again within a test: the table is replaced each time, but the manager is
    // attached only once and keeps running. The first call sets the table before the manager
    // exists.
    void Use(float cooltime, const char* type = "VITALITY")
    {
        UseTables({{"Table/main/main_ad_free", OfferRows(cooltime, type)}});
        if (manager == nullptr)
            manager = &Attach<CADFreeManager>();
    }
    // ADFREE_GET as the cell sends it, the ping answered and the video watched (or not).
    void Get(int idx, bool watched = true)
    {
        // Each callback is moved out of its list and removed before it is called, since it may add
        // to the lists while it runs. A cooling offer is still pinged but asks for no video, which
        // is why an empty list simply ends the helper. An offer whose grant is pending sends no
        // ping, so the assertion here would fail for it.
        user->HandleMessage(GAME_MESSAGE::ADFREE_GET, MakeGameMessageArgs(RefADFree::Find(idx)));
        ASSERT_FALSE(screens.pings.empty());
        auto answer = std::move(screens.pings.back());
        screens.pings.pop_back();
        answer();
        if (screens.videos.empty())
            return;
        auto video = std::move(screens.videos.back());
        screens.videos.pop_back();
        video(watched);
    }
    // The saved times count 10'000'000 to the second, so a 600 s cool-down is a difference of
    // 6'000'000'000. The division cuts fractions, and -1 means that the offer has no record yet.
    int64_t CooldownSeconds(int idx) const
    {
        const ADFree* record = ADFree::Find(idx);
        return record != nullptr ? (record->endCoolTime - record->startCoolTime) / 10'000'000 : -1;
    }

    ProgressionTest::FakeADFreeScreens screens;
    // Declared after screens, so the service is withdrawn before the fake is destroyed.
    ScopedServices<IADFreeScreens> services{screens};
    CADFreeManager* manager = nullptr;
};

TEST_F(CADFreeManagerTests, TheCoolDownIsTheRowsTimesTheArtifactFactorCutToWholeSeconds)
{
    struct Case
    {
        float cooltime;
        float decrease;
        int64_t seconds;
    };
    // A bare artifact manager whose decrease is written by hand, so this test needs no artifact
    // tables.
    auto& artifacts = user->gameObject().AddComponent<Artifact::ArtifactManager>();
    // 600 x 0.75 is 450. 10 x 0.95 is 9.5 and must become 9, which separates cutting from
    // rounding. The last case shows that a decrease of 0 leaves the row's value alone.
    for (const Case& c : {Case{600, 0.25f, 450}, Case{10, 0.05f, 9}, Case{600, 0.0f, 600}})
    {
        Use(c.cooltime);
        artifacts.Arfiact_CooltimeDecrease = c.decrease;
        // Ends the cool-down left by the previous case; without it the next Get would be turned
        // away and the old seconds would be read again.
        user->HandleMessage(GAME_MESSAGE::ADFREE_RESET);
        Get(1);
        EXPECT_EQ(CooldownSeconds(1), c.seconds) << c.cooltime << " x (1 - " << c.decrease << ")";
    }
}

TEST_F(CADFreeManagerTests, AVitalityOfferPaysSecondsOfCoralIncomeAndNotifiesAfterItsPopup)
{
    Use(600);
    // The income of all corals times the row's reward_value of 300.
    const BigInteger value = CCoralManager::GetCoralValueAll() * BigInteger(int64_t{300});
    EXPECT_EQ(CADFreeManager::GetRewardValue(RefADFree::Find(1)), value);
    Get(1);
    EXPECT_EQ(Vitality(), BigInteger() + value);
    EXPECT_EQ(screens.clicks, 1);
    ASSERT_EQ(screens.itemGets.size(), 1u);
    EXPECT_EQ(screens.itemGets[0].icon, "IC_Ad");
    EXPECT_EQ(screens.saves, 1);
    EXPECT_TRUE(ADFree::Find(1)->IsCooldown());
    EXPECT_EQ(screens.changes, std::vector<int>{1}) << "the cells hear of the cool-down";
    ASSERT_TRUE(screens.notices.empty());
    // The notice waits for the item popup to close, so closing it by hand is what brings it up.
    screens.itemGets[0].onClose();
    ASSERT_EQ(screens.notices.size(), 1u);
    EXPECT_EQ(screens.notices[0].icon, "IC_heart_C");
}

TEST_F(CADFreeManagerTests, ACoolingOfferShowsNoVideoAndTheEndOfTheCoolDownTellsTheCells)
{
    Use(60);
    Get(1);
    const BigInteger paid = Vitality();
    Get(1);
    EXPECT_EQ(screens.clicks, 1) << "no sound and no video while cooling down";
    EXPECT_EQ(Vitality(), paid);
    // One second past the 60 s cool-down. Moving the clock is not enough: the frames that follow
    // let the manager notice the end and send the second change.
    PinNow(Now().AddSeconds(61));
    driver.Step(2);
    EXPECT_EQ(screens.changes, (std::vector<int>{1, 1}));
    EXPECT_FALSE(ADFree::Find(1)->IsCooldown());
}

// Three ways for an offer to end without a reward. Each must leave no cool-down, no vitality and
// nothing pending; an offer left pending would ignore later taps.
TEST_F(CADFreeManagerTests, NoCoolDownStartsWithoutAGrantedReward)
{
    struct Case
    {
        const char* what;
        const char* type;
        bool watched;
        bool pearlFails;
    };
    const Case cases[] = {
        {"video not watched", "VITALITY", false, false},
        {"pearl grant refused by the server", "PEARL", true, true},
        {"reward type that grants nothing", "BOOSTER", true, false},
    };
    for (const Case& c : cases)
    {
        Use(600, c.type);
        // Drops the record of the previous case, so one case cannot pass or fail on another's
        // state.
        user->userData().ad_frees.clear();
        Get(1, c.watched);
        if (c.pearlFails)
        {
            ASSERT_TRUE(screens.failed) << c.what;
            screens.failed();
        }
        const ADFree* record = ADFree::Find(1);
        // Both outcomes are accepted: the record may not have been created, or it may exist
        // without a running cool-down.
        EXPECT_TRUE(record == nullptr || !record->IsCooldown()) << c.what;
        EXPECT_EQ(Vitality(), BigInteger()) << c.what;
        EXPECT_FALSE(manager->IsPending(1)) << c.what << ": the offer can be tried again";
    }
}

// Pearls are granted by the server, so the cool-down waits for its answer, and the offer counts as
// pending from the request until then.
TEST_F(CADFreeManagerTests, APearlOfferIsGrantedByTheServerAndCoolsDownOnItsAnswer)
{
    Use(600);
    Get(2);
    ASSERT_EQ(screens.payments.size(), 1u);
    const Protocol::CashPaymentReq& req = screens.payments[0];
    EXPECT_EQ(req.contents_type, Protocol::CashPaymentContent::TAKE_VIDEO_REWARD);
    EXPECT_EQ(req.contents_idx, 2);
    EXPECT_EQ(req.cash_unsafe, 5);
    EXPECT_EQ(req.secret, "s2");
    ASSERT_NE(ADFree::Find(2), nullptr) << "created at its first use";
    EXPECT_FALSE(ADFree::Find(2)->IsCooldown()) << "no cool-down before the server's answer";
    EXPECT_TRUE(manager->IsPending(2));
    // A second tap while the grant is out shows no second video.
    user->HandleMessage(GAME_MESSAGE::ADFREE_GET, MakeGameMessageArgs(RefADFree::Find(2)));
    EXPECT_TRUE(screens.pings.empty());
    screens.paid();
    EXPECT_TRUE(ADFree::Find(2)->IsCooldown());
    EXPECT_EQ(CooldownSeconds(2), 1800);
    ASSERT_EQ(screens.itemGets.size(), 1u);
    screens.itemGets[0].onClose();
    ASSERT_EQ(screens.notices.size(), 1u);
    EXPECT_EQ(screens.notices[0].icon, "IC_Pearl_1");
}

TEST_F(CADFreeManagerTests, TheResetEndsEveryCoolDownAndARestartFollowsTheRunningOnes)
{
    Use(600);
    Get(1);
    // Forgets the change sent by the first manager, so the one checked below comes from the second
    // manager's OnInit.
    screens.changes.clear();
    // A new game start restarts the routine of the offer still cooling down.
    auto& second = Attach<CADFreeManager>();
    second.OnInit();
    EXPECT_EQ(screens.changes, std::vector<int>{1});
    user->HandleMessage(GAME_MESSAGE::ADFREE_RESET);
    EXPECT_FALSE(ADFree::Find(1)->IsCooldown());
    EXPECT_EQ(ADFree::Find(1)->endCoolTime, 0);
}

} // namespace
} // namespace ExpansionMap

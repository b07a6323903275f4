// The gift box: the weighted draw, the box's timing on the test clock (first box, popups in the
// way), acceptance through the ping and the video, and the faults: bad rows are logged and
// rescheduled, pearls are shown only on the server's success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/tables/RefCoral.h"
#include "game/base/Service.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CGiftbox.h"
#include "game/progression/CGiftboxManager.h"
#include "game/tables/RefGiftboxReward.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/progression/RewardFakes_R2.h"

namespace ExpansionMap
{
namespace
{
using ProgressionTest::FakeEntryRewardScreens;
using ProgressionTest::FakeGiftboxScreens;

struct RewardRow
{
    const char* type;
    const char* sub_type;
    int amount;
    float chance;
};

// Row i gets idx i + 1 and the secret "g_" plus i, so the first row is idx 1 with "g_0".
// std::to_string writes a chance of 1 as 1.000000, which is still valid JSON.
std::string RewardRows(const std::vector<RewardRow>& list)
{
    std::string rows = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        rows += (i ? "," : "") + std::string(R"({"idx": )") + std::to_string(i + 1) + R"(, "type": ")" +
                list[i].type + R"(", "sub_type": ")" + list[i].sub_type + R"(", "amount": )" +
                std::to_string(list[i].amount) + R"(, "chance": )" + std::to_string(list[i].chance) +
                R"(, "icon_name": "IC_G", "key_desc": "popup_giftbox_cash", "_secret": "g_)" +
                std::to_string(i) + R"("})";
    return rows + "]";
}

// The first wait of 2 and the later wait of 10 are the seconds the timing tests count with. The
// next box is due 10 seconds after a reward.
constexpr const char* kBox =
    R"([{"idx": 1, "resorce": "Prefabs/giftbox/GiftBox", "init_wait_time": 2, "wait_time": 10, "is_default": 1, "duration": 1.0}])";

class GiftboxTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        Use({{"VITALITY", "", 120, 1}});
    }
    // The order matters: the tables come first, then a new player with its manager, then the map
    // root, and last the box made from the player's record. A test that calls this again gets a
    // new manager and box, so older pointers to them must not be kept.
    void Use(const std::vector<RewardRow>& rows)
    {
        UseTables({{"Table/main/main_giftbox", kBox}, {"Table/main/main_giftbox_reward", RewardRows(rows)}});
        MakeUser();
        manager = &Attach<CGiftboxManager>();
        giftboxScreens.mapRoot = &lumar::GameObject::Create("MapRoot")->transform();
        manager->Create(user->userData().giftbox);
        Watch({GAME_MESSAGE::BOOSTER_GET, GAME_MESSAGE::TAKE_INSTANT_PRODUCT});
    }
    CGiftbox* Box() { return manager->giftbox.get(); }
    bool BoxShown()
    {
        // The box or its root object may be missing, so both are tested before the active flag is
        // read.
        return Box() != nullptr && Box()->obj_root != nullptr && Box()->obj_root->activeSelf();
    }
    void Wait(float seconds)
    {
        driver.SetFrameDelta(0.25f);
        // Runs frames without moving the pinned clock: 3 seconds are 12 frames of 0.25. MoveClock
        // does the opposite, so the timing tests need both.
        driver.Step(static_cast<int>(seconds / 0.25f));
    }
    void MoveClock(int64_t seconds)
    {
        clock = clock.AddSeconds(seconds);
        PinNow(clock);
    }
    // A box shown and accepted, the video watched.
    void AcceptWithVideo(bool watched)
    {
        // Accepting asks for a ping, the ping's answer starts the video, and the video's answer
        // carries the result. The helper expects exactly one ping and one video, so the lists must
        // be cleared before a second use in a test. A failed ASSERT here leaves only this helper,
        // not the calling test.
        user->HandleMessage(GAME_MESSAGE::GIFTBOX_GETREWARD, MakeGameMessageArgs(true));
        ASSERT_EQ(giftboxScreens.pings.size(), 1u);
        giftboxScreens.pings[0]();
        ASSERT_EQ(giftboxScreens.videos.size(), 1u);
        giftboxScreens.videos[0](watched);
    }

    FakeEntryRewardScreens rewardScreens;
    FakeGiftboxScreens giftboxScreens;
    ScopedServices<IEntryRewardScreens, IGiftboxScreens> guard{rewardScreens, giftboxScreens};
    CGiftboxManager* manager = nullptr;
    lumar::compat::DateTime clock = Now();
};

TEST_F(GiftboxTests, DrawWalksTheRunningSumAndTiesGoToTheEarlierRow)
{
    Use({{"VITALITY", "", 1, 1}, {"VITALITY", "", 2, 1}, {"VITALITY", "", 3, 2}});
    struct Case
    {
        float roll;
        int idx;
    };
    // The chances 1, 1 and 2 give the running sums 1, 2 and 4. A roll of 1.0 still belongs to row
    // 1 and 1.01 to row 2. The total of 4.0 gives row 3, and 9.0 lies past the end and falls back
    // to the first row.
    for (const Case& c :
         std::vector<Case>{{0.0f, 1}, {1.0f, 1}, {1.01f, 2}, {2.0f, 2}, {3.5f, 3}, {4.0f, 3}, {9.0f, 1}})
        EXPECT_EQ(CGiftboxManager::RowAt(c.roll)->idx, c.idx) << c.roll;
    // The draw itself is replaced by one that returns the total, which is the highest roll and
    // must land on the last row.
    manager->roll = [](float total) { return total; };
    EXPECT_EQ(manager->GetRandomRefData()->idx, 3);
    EXPECT_FLOAT_EQ(manager->total_chance, 4.0f);
    Use({});
    EXPECT_EQ(CGiftboxManager::RowAt(0.0f), nullptr);
}

TEST_F(GiftboxTests, ANewPlayersFirstBoxComesAfterTheFirstWaitAndTheGap)
{
    ASSERT_NE(Box(), nullptr);
    EXPECT_FALSE(BoxShown());
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    // Three seconds of frames cover the first wait of 2. The check after it only sets the target
    // time, 10 seconds ahead on the clock.
    Wait(3);
    EXPECT_FALSE(user->userData().giftbox.IsInitTime()) << "the first check sets the target time";
    EXPECT_FALSE(BoxShown());
    // Nine of the ten seconds have passed, so the box must still be hidden. The further 2 below
    // make 11 and put it past the target.
    MoveClock(9);
    Wait(2);
    EXPECT_FALSE(BoxShown());
    MoveClock(2);
    giftboxScreens.popup = true;
    Wait(3);
    EXPECT_FALSE(BoxShown()) << "an open popup holds the box back";
    giftboxScreens.popup = false;
    Wait(2);
    EXPECT_TRUE(BoxShown());
    EXPECT_TRUE(Box()->enable_touch);
    EXPECT_EQ(giftboxScreens.sounds, 1);
}

TEST_F(GiftboxTests, DeclinedOrUnwatchedGrantsNothingAndTheBoxCanBeTappedAgain)
{
    // Stands for the state after a tap. Both the declined offer and the unwatched video have to
    // switch touch back on, or the box would stay on the map without reacting.
    Box()->OnSetEnableTouch(false);
    user->HandleMessage(GAME_MESSAGE::GIFTBOX_GETREWARD, MakeGameMessageArgs(false));
    EXPECT_TRUE(Box()->enable_touch);
    Box()->OnSetEnableTouch(false);
    const BigInteger before = Vitality();
    AcceptWithVideo(false);
    EXPECT_TRUE(Box()->enable_touch);
    EXPECT_EQ(Vitality(), before);
    EXPECT_TRUE(rewardScreens.itemGets.empty());
}

TEST_F(GiftboxTests, WatchedVideoGrantsTheVitalityAndSchedulesTheNextBox)
{
    Coral coral(RefCoral::FindAll().front().idx, 1, 0);
    CCoralBalanceManager::MakeCoralUpgrade(coral, 5);
    coral.growth->UpdateBalanceVersion(GameFormula::balance_version());
    user->userData().corals.push_back(coral);
    // Without earning corals the reward would be 120 times zero, and the comparison below would
    // pass even if nothing was granted.
    ASSERT_GT(CCoralManager::GetCoralValueAll(), BigInteger(0)) << "the corals earn";
    const BigInteger before = Vitality();
    const BigInteger expected = before + CCoralManager::GetCoralValueAll() * 120.0;
    AcceptWithVideo(true);
    EXPECT_EQ(Vitality(), expected);
    EXPECT_EQ(user->userData().giftbox.target_time, NowTicks() + 10 * UserDataTest::kSecond);
    EXPECT_FALSE(BoxShown());
    ASSERT_EQ(rewardScreens.itemGets.size(), 1u);
    rewardScreens.itemGets[0].onClose();
    // The notice belongs to the closing of the item popup, so it is checked after onClose.
    EXPECT_EQ(rewardScreens.notices.size(), 1u);
}

TEST_F(GiftboxTests, BadRowsAreLoggedGrantNothingAndAreRescheduled)
{
    // The three rows fail in different ways: a type with no reward, a sub_type that is not a
    // number, and a number for which no product is granted.
    for (const RewardRow& row : std::vector<RewardRow>{
             {"NONE", "", 1, 1}, {"BOOSTER", "nope", 900, 1}, {"INSTANT_PRODUCT", "999", 1, 1}})
    {
        SCOPED_TRACE(row.type);
        Use({row});
        rewardScreens.itemGets.clear();
        lumar::testing::LogCapture log;
        const BigInteger before = Vitality();
        AcceptWithVideo(true);
        EXPECT_GE(log.Count(lumar::LogLevel::Error), 1);
        // A row that grants nothing still sets the next time, so a bad row does not stop later
        // boxes from coming.
        EXPECT_EQ(user->userData().giftbox.target_time, NowTicks() + 10 * UserDataTest::kSecond);
        EXPECT_TRUE(rewardScreens.itemGets.empty());
        EXPECT_EQ(Vitality(), before);
        EXPECT_EQ(CountSent(GAME_MESSAGE::BOOSTER_GET) + CountSent(GAME_MESSAGE::TAKE_INSTANT_PRODUCT), 0);
        // AcceptWithVideo expects exactly one ping and one video, so the next pass needs empty
        // lists.
        giftboxScreens.pings.clear();
        giftboxScreens.videos.clear();
    }
}

TEST_F(GiftboxTests, PearlsAreShownAndScheduledOnlyOnTheServersSuccess)
{
    Use({{"PEARL", "", 15, 1}});
    AcceptWithVideo(true);
    ASSERT_EQ(rewardScreens.payments.size(), 1u);
    const Protocol::CashPaymentReq& req = rewardScreens.payments[0].request;
    EXPECT_EQ(req.contents_type, Protocol::CashPaymentContent::TAKE_VIDEO_REWARD);
    EXPECT_EQ(req.contents_idx, 1);
    EXPECT_EQ(req.level, 0);
    EXPECT_EQ(req.secret, "g_0");
    EXPECT_TRUE(rewardScreens.itemGets.empty());
    // No next time is set while the answer is open. A refusal can therefore leave the same box on
    // offer.
    EXPECT_TRUE(user->userData().giftbox.IsInitTime());
    rewardScreens.payments[0].onFailed();
    EXPECT_TRUE(Box()->enable_touch) << "a refusal leaves the box to tap again";
    EXPECT_TRUE(rewardScreens.itemGets.empty());
    giftboxScreens.pings.clear();
    giftboxScreens.videos.clear();
    AcceptWithVideo(true);
    // The payments were not cleared, so the second attempt is entry 1 and the refused one stays at
    // entry 0.
    ASSERT_EQ(rewardScreens.payments.size(), 2u);
    rewardScreens.payments[1].onPaid();
    EXPECT_EQ(rewardScreens.itemGets.size(), 1u);
    EXPECT_FALSE(user->userData().giftbox.IsInitTime());
}

TEST_F(GiftboxTests, ATapOnTheShownBoxOpensItsOfferOnceAndAnOpenPopupBlocksIt)
{
    using lumar::platform::Input;
    Input::Reset();
    const int hook = Input::AttachToEngine(driver.engine());
    // The box's collider comes from its template, as the game registers it.
    lumar::physics::RegisterPhysicsComponents();
    // SetUp made its box before the physics components were registered. Making the box again gives
    // it the collider that the tap has to hit.
    Use({{"VITALITY", "", 120, 1}});
    lumar::GameObject* eye = lumar::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto& camera = eye->AddComponent<lumar::render::Camera>();
    ASSERT_NE(Box(), nullptr);
    ASSERT_NE(Box()->transform_box, nullptr);
    const glm::vec3 box = Box()->transform_box->position();
    // The camera stands 6 units back and 1 up and looks at the box, so the projected point lies on
    // it.
    eye->transform().SetPosition(box + glm::vec3(0.0f, 1.0f, -6.0f));
    eye->transform().LookAt(box);
    Box()->StartAnimation();
    driver.Step(1);
    // Brings the colliders in line with the moved objects before a tap is tested against them.
    lumar::physics::Physics::SyncTransforms();
    const glm::vec3 screen = camera.WorldToScreenPoint(box);
    Watch({GAME_MESSAGE::GIFTBOX_OPENPOPUP, GAME_MESSAGE::BTN_VIEW_ACTIVE});
    const auto tap = [&]
    {
        // The press and the release are queued in separate frames, so they are seen as a tap. The
        // second frame after the release gives the offer time to open.
        Input::QueueMouseButton(0, true, {screen.x, screen.y});
        driver.Step(1);
        Input::QueueMouseButton(0, false, {screen.x, screen.y});
        driver.Step(2);
    };
    giftboxScreens.popup = true;
    tap();
    EXPECT_EQ(CountSent(GAME_MESSAGE::GIFTBOX_OPENPOPUP), 0) << "not while a popup is open";
    giftboxScreens.popup = false;
    tap();
    EXPECT_EQ(CountSent(GAME_MESSAGE::GIFTBOX_OPENPOPUP), 1);
    EXPECT_EQ(giftboxScreens.popupsShown, 1) << "the offer opens after the camera's move";
    // Touch goes off with the first tap. This is what makes the third tap below open nothing.
    EXPECT_FALSE(Box()->enable_touch);
    tap();
    EXPECT_EQ(CountSent(GAME_MESSAGE::GIFTBOX_OPENPOPUP), 1) << "a second tap opens nothing";
    // The input state is shared between tests, so the hook is removed and the state reset to leave
    // nothing behind.
    driver.engine().RemoveFrameHook(hook);
    Input::Reset();
}

} // namespace
} // namespace ExpansionMap

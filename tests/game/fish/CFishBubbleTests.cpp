/*
 * Takes heart bubbles through their life in a small scene: a bubble is handed to a fish, counts
 * down as frames pass, and ends when it is collected, runs out of time or loses its fish. The
 * fixture swaps screens, notices and sounds for recorders, so a test sets popupOpen or live and
 * then reads vitality, toasts, sent messages and the pool's counts. Many tests call the pool's
 * Refresh directly to get a bubble at once, instead of waiting for the manager's own interval. The
 * pool belongs to a created player, so SetUp sends POST_CREATE_USER before any test uses it, and
 * sending it again replaces the pool.
 */
#include "game/fish/CFishBubbleManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/fish/CFishBubble.h"
#include "game/fish/CFishBubblePool.h"
#include "game/fish/CFishCreationView.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/progression/CStoneManager.h"
#include "tests/support/LogCapture.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"
#include "tests/game/fish/FishSceneFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishSceneTest;
using lumar::platform::Input;

// The hooks capture this and read the members when they are called, so changing popupOpen or live
// in the middle of a test takes effect at the next call.
class HeartBubbleTest : public FishSceneTest
{
protected:
    void SetUp() override
    {
        FishSceneTest::SetUp();
        // Input state is static and outlives a test, so it is cleared here and again in TearDown;
        // a button left down would otherwise carry over into the next test.
        Input::Reset();
        // The returned id is the handle that TearDown needs to take the hook off the engine again.
        inputHook = Input::AttachToEngine(driver.engine());
        uiRoot = lumar::GameObject::Create("UI_Main");
        fakes.screens.isPopup = [this] { return popupOpen; };
        // uiRoot and this hook have to be in place before POST_CREATE_USER, because the pool is
        // hung under that root when the player is created.
        fakes.screens.mainRoot = [this] { return &uiRoot->transform(); };
        fakes.notices.showVitalityText = [this](const std::string& text, glm::vec3 at, float sx, float sy) {
            floating.push_back({text, at, sx, sy});
        };
        fakes.notices.showNotification = [this](const std::string& icon, const std::string& text, float x,
                                                float y) {
            toasts.push_back({icon, text, x, y});
        };
        fakes.sounds.playBubbleTouchSound = [this] { ++sounds; };
        manager = &user->gameObject().AddComponent<CFishBubbleManager>();
        // The manager gets its fish through this callback, so a fish can receive a bubble from
        // RefreshPool or the interval only while it is in live. Calling the pool's Refresh
        // bypasses the list.
        manager->Initialize(*user, [this] { return live; });
        user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
        ASSERT_NE(manager->pool(), nullptr);
        // Starting from zero lets the tests compare vitality with the reward itself instead of
        // with a difference.
        user->userData().vitality.currentVitality = BigInteger();
    }
    void TearDown() override
    {
        // The hook comes off while the driver's engine is still up, hence before the base
        // TearDown.
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
        FishSceneTest::TearDown();
    }

    // Spawns a fish and also lists it in live. Nothing takes it off the list again, so tests that
    // loop over cases clear live themselves.
    CFish& LiveFish(int idx, glm::vec3 at = glm::vec3(0.0f))
    {
        CFish& fish = SpawnFish(idx);
        fish.transform().SetPosition(at);
        live.push_back(&fish);
        return fish;
    }
    std::size_t Out() const { return manager->pool()->scripts().size(); }
    // Finds the bubble by the fish it refers to, and gives null when that fish has none. Tests use
    // the null as the sign that a bubble was collected or timed out.
    CFishBubble* BubbleOf(const CFish& fish) const
    {
        for (CFishBubble* bubble : manager->pool()->scripts())
            if (bubble->fish.get() == &fish)
                return bubble;
        return nullptr;
    }
    // A camera tagged MainCamera at the origin looking down +Z.
    lumar::render::Camera& MakeMainCamera()
    {
        lumar::GameObject* object = lumar::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        return object->AddComponent<lumar::render::Camera>();
    }

    struct Shown
    {
        std::string text;
        glm::vec3 at;
        float x;
        float y;
    };

    int inputHook = 0;
    lumar::GameObject* uiRoot = nullptr;
    CFishBubbleManager* manager = nullptr;
    // Pointers to fish owned by the scene; the list itself keeps none of them alive.
    std::vector<CFish*> live;
    bool popupOpen = false;
    struct Toast
    {
        std::string icon;
        std::string text;
        float x;
        float y;
    };
    std::vector<Shown> floating;
    std::vector<Toast> toasts;
    int sounds = 0;
};

TEST_F(HeartBubbleTest, ThePoolHangsUnderTheMainUIRootWithEveryBubbleMadeAtOnce)
{
    EXPECT_EQ(manager->pool()->transform().parent(), &uiRoot->transform());
    // Two bubbles are the whole stock. They are made up front, so both are available while none is
    // out.
    EXPECT_EQ(manager->pool()->Available(), 2u);
    EXPECT_EQ(Out(), 0u);
}

TEST_F(HeartBubbleTest, TheFirstBubbleComesTwoIntervalsAfterThePlayerIsCreated)
{
    LiveFish(kLandFish);
    // Fifteen one-second frames must show nothing and seventeen must show a bubble. The second
    // interval therefore ends in between, and the test leaves the exact frame open.
    Frames(15, 1.0f);
    EXPECT_EQ(Out(), 0u) << "one interval of waiting, then the first attempt after the second";
    Frames(2, 1.0f);
    EXPECT_EQ(Out(), 1u);
}

TEST_F(HeartBubbleTest, NoBubbleAppearsWhileAPopupIsOpenOrACreationSceneRunsOrNoFishLives)
{
    struct Case
    {
        const char* name;
        bool popup;
        bool creating;
        bool fish;
        std::size_t out;
    };
    // The first case is the control, and each later one changes a single condition from it, so a
    // result of 0 can be traced to that condition.
    const Case cases[] = {
        {"open aquarium", false, false, true, 1},
        {"popup", true, false, true, 0},
        {"creation scene", false, true, true, 0},
        {"no live fish", false, false, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The loop walks a copy, because OnFinish takes the bubble off the pool's list.
        for (CFishBubble* bubble : std::vector<CFishBubble*>(manager->pool()->scripts()))
            bubble->OnFinish();
        live.clear();
        if (c.fish)
            LiveFish(kLandFish);
        popupOpen = c.popup;
        // The flag is static and outlives the fixture's objects. The last case sets it back to
        // false; keep it that way when adding cases.
        CFishCreationView::IsPlayCreationEffect = c.creating;
        // Makes the attempt directly, so no interval has to pass in each case.
        manager->RefreshPool();
        EXPECT_EQ(Out(), c.out);
    }
}

TEST_F(HeartBubbleTest, AFishWithABubbleGetsNoSecondAndWithAllBubblesOutNothingHappens)
{
    CFish& a = LiveFish(kLandFish);
    CFish& b = LiveFish(kSeaFish);
    CFish& c = LiveFish(kSkyFish);
    struct Step
    {
        CFish* fish;
        std::size_t out;
        std::size_t available;
    };
    // The steps build on each other. Fish a takes one of the two bubbles, and asking again changes
    // nothing; b takes the second, so c finds none left. The last step asks for b again with the
    // stock empty, and the counts still hold.
    const Step steps[] = {{&a, 1, 1}, {&a, 1, 1}, {&b, 2, 0}, {&c, 2, 0}, {&b, 2, 0}};
    for (const Step& s : steps)
    {
        manager->pool()->Refresh(*s.fish, 12.0f);
        EXPECT_EQ(Out(), s.out);
        EXPECT_EQ(manager->pool()->Available(), s.available);
    }
    EXPECT_NE(BubbleOf(a), nullptr);
    EXPECT_NE(BubbleOf(b), nullptr);
    EXPECT_EQ(BubbleOf(c), nullptr);
}

TEST_F(HeartBubbleTest, ABubbleHangsOnTheFishsBubbleAnchorAtThreeTimesItsSize)
{
    CFish& fish = LiveFish(kLandFish, glm::vec3(4, 0, 0));
    manager->pool()->Refresh(fish, 12.0f);
    CFishBubble* bubble = BubbleOf(fish);
    ASSERT_NE(bubble, nullptr);
    // The bubble is a child of the anchor, so it travels with the fish and would also be destroyed
    // with it.
    EXPECT_EQ(bubble->transform().parent(), fish.GetTransformBubble());
    EXPECT_EQ(bubble->transform().localScale(), glm::vec3(3.0f));
    // The fish stands at (4, 0, 0) and its anchor is 2 above it. Other tests place a fish at y =
    // -2 to bring its bubble to y = 0.
    EXPECT_EQ(bubble->transform().position(), glm::vec3(4, 2, 0));
    EXPECT_TRUE(bubble->gameObject().activeInHierarchy());
    ASSERT_NE(bubble->obj_particle, nullptr);
    EXPECT_TRUE(bubble->obj_particle->activeSelf());
    EXPECT_NE(bubble->col, nullptr);
    EXPECT_FLOAT_EQ(bubble->timer, 12.0f);
}

TEST_F(HeartBubbleTest, ABubbleThatTimesOutGoesBackToThePoolAndPaysNothing)
{
    CFish& fish = LiveFish(kLandFish);
    manager->pool()->Refresh(fish, 12.0f);
    ASSERT_NE(BubbleOf(fish), nullptr);
    // The object is remembered while the bubble is still out, since BubbleOf finds nothing once
    // the time is up.
    lumar::GameObject* object = &BubbleOf(fish)->gameObject();
    // Eleven seconds of the 12 leave the bubble out, and two more take it past the end. Stopping
    // one frame short on one side and going one over on the other avoids depending on the exact
    // frame.
    Frames(11, 1.0f);
    EXPECT_EQ(Out(), 1u);
    Frames(2, 1.0f);
    EXPECT_EQ(Out(), 0u);
    EXPECT_EQ(manager->pool()->Available(), 2u);
    // Running out of time goes back to the pool by a different way than collecting: no vitality,
    // no achievement message and no toast.
    EXPECT_EQ(user->userData().vitality.GetCurrentVitality(), BigInteger());
    EXPECT_EQ(Count(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 0);
    EXPECT_TRUE(toasts.empty());
    // Its object is back under the pool, off the fish, and inactive.
    EXPECT_EQ(object->transform().parent(), &manager->pool()->transform());
    EXPECT_FALSE(object->activeSelf());
    manager->pool()->Refresh(fish, 12.0f);
    EXPECT_EQ(Out(), 1u) << "the fish may get a new one";
}

TEST_F(HeartBubbleTest, PopupsAndTheCreationSceneHideTheBubblesWithTheirTimersStill)
{
    CFish& fish = LiveFish(kLandFish);
    manager->pool()->Refresh(fish, 12.0f);
    CFishBubble* bubble = BubbleOf(fish);
    ASSERT_NE(bubble, nullptr);
    Frames(2, 1.0f);

    popupOpen = true;
    user->HandleMessage(GAME_MESSAGE::SHOW_UI);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    // Only 10 of the 12 seconds are left at this point, so 20 hidden seconds would end the bubble
    // if its timer still ran.
    Frames(20, 1.0f);
    EXPECT_EQ(Out(), 1u) << "a hidden bubble stays out";
    EXPECT_FLOAT_EQ(bubble->timer, 10.0f);

    // The message alone does not bring the bubbles back. The popup state is asked again, so
    // closing one popup while another is open keeps them hidden.
    user->HandleMessage(GAME_MESSAGE::HIDE_UI);
    EXPECT_FALSE(bubble->gameObject().activeSelf()) << "the popup is still open";
    popupOpen = false;
    user->HandleMessage(GAME_MESSAGE::HIDE_UI);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    EXPECT_EQ(bubble->transform().parent(), fish.GetTransformBubble());

    CFishCreationView::IsPlayCreationEffect = true;
    user->HandleMessage(GAME_MESSAGE::START_CREATE_FISH);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    CFishCreationView::IsPlayCreationEffect = false;
    // The cast gives the argument the exact type const RefFish*. A bare nullptr would be stored as
    // another type, which a typed read of the argument would not match.
    user->HandleMessage(GAME_MESSAGE::FINISH_CREATE_FISH,
                        MakeGameMessageArgs(static_cast<const RefFish*>(nullptr)));
    EXPECT_TRUE(bubble->gameObject().activeSelf());
}

TEST_F(HeartBubbleTest, TheColliderGrowsWithTheCameraDistance)
{
    struct Case
    {
        float distance;
        float radius;
        glm::vec3 center;
    };
    // The cases cover a near distance, one in between and a far one. At 15, where m is 5, the
    // radius before the division is 0.595, which is 0.145 above the near value of 0.45, or 0.029
    // for each unit of m.
    const Case cases[] = {
        {5.0f, 0.45f / 1.8f, {-0.01625f, 0.4f / 1.5f, -0.01625f}},
        {40.0f, 1.2f / 1.8f, {-0.04f, 0.8f / 1.5f, -0.04f}},
        {15.0f, 0.595f / 1.8f, {-0.02375f, 0.475f / 1.5f, -0.02375f}}, // m = 5
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(CFishBubbleManager::ColliderRadius(c.distance), c.radius, 1e-5f);
        const glm::vec3 center = CFishBubbleManager::ColliderCenter(c.distance);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(center[i], c.center[i], 1e-5f) << i;
    }

    // After a frame, a bubble 40 units in front of the main camera has that size.
    MakeMainCamera();
    // At y = -2 the bubble, 2 units higher, sits on the camera's axis, so its distance is exactly
    // the 40 of the second case.
    CFish& fish = LiveFish(kLandFish, glm::vec3(0, -2, 40));
    manager->pool()->Refresh(fish, 12.0f);
    Frames(1, 0.1f);
    CFishBubble* bubble = BubbleOf(fish);
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->col, nullptr);
    EXPECT_NEAR(bubble->col->radius(), 1.2f / 1.8f, 1e-4f);
}

// Covers the amount and every side effect of a reward. The factor comes from the cash fish owned,
// not from the fish that carried the bubble, which is a land fish in all four cases.
TEST_F(HeartBubbleTest, ACollectedBubblePaysStoneTapsRaisedForEveryOwnedCashFish)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> owned; // fish idx, count (0: a slot left empty)
        double factor;
    };
    const Case cases[] = {
        {"no cash fish", {{kLandFish, 3}}, 1.0},
        {"one cash fish owned twice", {{kLandFish, 1}, {kCashFish, 2}}, 8.0 * 2},
        {"one cash fish owned once", {{kCashFish, 1}}, 8.0},
        {"a cash slot left empty", {{kLandFish, 1}, {kCashFish, 0}}, 1.0},
    };
    const BigInteger tap = CStoneManager::GetStoneValue();
    // With a tap worth 0 every expected reward would be 0 as well, and a wrong factor would go
    // unnoticed.
    ASSERT_GT(tap, BigInteger());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both species go back to none owned, so that cash fish from the case before do not raise
        // this reward.
        for (int idx : {kLandFish, kCashFish})
            Own(idx, 0);
        for (const auto& [idx, count] : c.owned)
        {
            Own(idx, count);
            if (count == 0)
            {
                // A slot can name a species without holding a fish of it. Such a slot must leave
                // the factor at 1; multiplying by its count of 0 would wipe out the whole reward.
                FishTankSlot empty;
                empty.refFishIdx = idx;
                user->userData()
                    .GetFishManagement(USERDATA_TYPE::ORIGINAL)
                    ->fishInventory.fishes.push_back(empty);
            }
        }
        user->userData().vitality.currentVitality = BigInteger();
        // The recorders are emptied for each case, because the checks below expect exactly one
        // entry of each kind.
        sent.clear();
        toasts.clear();
        floating.clear();
        sounds = 0;

        CFish& fish = LiveFish(kLandFish, glm::vec3(1, 0, 0));
        // Asks for the reward directly, so neither a bubble nor a pointer is involved.
        manager->GetReward(fish);

        // The last 8.0 applies in every case. With one cash species owned twice the factor is 8 x
        // 2 = 16, so the reward is 128 taps; without a cash fish it is 8 taps.
        const BigInteger reward = tap * c.factor * 8.0;
        EXPECT_EQ(user->userData().vitality.GetCurrentVitality(), reward);
        ASSERT_EQ(Count(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 1);
        for (const Sent& s : sent)
            if (s.message == GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION)
            {
                EXPECT_EQ(GetGameMessageArg<MISSION_TYPE>(s.args, 0), MISSION_TYPE::TAP_FISH_COUNT);
                EXPECT_EQ(GetGameMessageArg<int>(s.args, 1), 1);
            }
        EXPECT_EQ(Count(GAME_MESSAGE::FISH_UNLOCK_ACTION), 5)
            << "by the fish, its class, family and movement, and in all";
        // The floating text and the toast have to show the same formatted amount, so both are
        // compared with this one string.
        const std::string text = NumberUtil::StringTrans(reward, 3);
        ASSERT_EQ(floating.size(), 1u);
        EXPECT_EQ(floating[0].text, text);
        // The fish stands at (1, 0, 0), and the text appears at the height of its bubble anchor.
        EXPECT_EQ(floating[0].at, glm::vec3(1, 2, 0));
        EXPECT_EQ(floating[0].x, 1.0f);
        EXPECT_EQ(floating[0].y, 1.0f);
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].icon, "IC_heart_C");
        EXPECT_EQ(toasts[0].text, "Heart: " + text + " vitality");
        EXPECT_EQ(toasts[0].x, 26.0f);
        EXPECT_EQ(toasts[0].y, 24.0f);
        EXPECT_EQ(sounds, 1);
    }
}

// A bubble is collected when the button is down and the pointer is over it in the same frame.
// Where the press began does not matter, so dragging onto a bubble counts as much as pressing on
// it.
TEST_F(HeartBubbleTest, ThePointerCollectsABubbleInEveryFrameItIsHeldOverItIncludingThePressFrame)
{
    lumar::render::Camera& camera = MakeMainCamera();
    const glm::vec2 away(5.0f, 5.0f);
    struct Case
    {
        const char* name;
        bool pressOnBubble; // else the press is away from it
        bool moveOnWhileHeld;
        bool releaseOnArrival;
        bool collected;
    };
    // In the third case the pointer reaches the bubble in the very frame the button goes up, so it
    // is over the bubble but no longer holding, and nothing is collected.
    const Case cases[] = {
        {"held still on the bubble", true, false, false, true},
        {"dragged onto it", false, true, false, true},
        {"lifted as it arrives", false, true, true, false},
        {"pressed elsewhere", false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Two of the cases leave their bubble out, so leftovers are ended before the next fish
        // asks for one of the two.
        for (CFishBubble* bubble : std::vector<CFishBubble*>(manager->pool()->scripts()))
            bubble->OnFinish();
        user->userData().vitality.currentVitality = BigInteger();
        CFish& fish = LiveFish(kLandFish, glm::vec3(0, -2, 10));
        manager->pool()->Refresh(fish, 12.0f);
        Frames(1, 0.02f); // the collider takes its size
        CFishBubble* bubble = BubbleOf(fish);
        ASSERT_NE(bubble, nullptr);
        // The collider's centre is in local space. It has to go through the object's transform,
        // scale included, and then the camera to become a pointer position.
        const glm::vec3 centre = bubble->col->transform().TransformPoint(bubble->col->center());
        const glm::vec2 onBubble(camera.WorldToScreenPoint(centre));

        Input::QueueMouseButton(0, true, c.pressOnBubble ? onBubble : away);
        Frames(1, 0.02f);
        if (c.moveOnWhileHeld)
        {
            if (c.releaseOnArrival)
                Input::QueueMouseButton(0, false, onBubble);
            else
                Input::QueueMouseMove(onBubble);
            Frames(1, 0.02f);
        }
        EXPECT_EQ(BubbleOf(fish) == nullptr, c.collected);
        EXPECT_EQ(user->userData().vitality.GetCurrentVitality() > BigInteger(), c.collected);
        // The cases that still hold the button let go here, away from the bubble, so that
        // is_dragging is false again before the next case presses.
        if (!c.releaseOnArrival)
            Input::QueueMouseButton(0, false, away);
        Frames(1, 0.02f);
        EXPECT_FALSE(manager->is_dragging);
        live.clear();
    }
}

TEST_F(HeartBubbleTest, TheBubbleBonusGrowsByTheAbsenceRewardsMultipleCutToWhole)
{
    struct Step
    {
        float multiple;
        int bonus;
    };
    // Each step multiplies the result of the one before, starting from a bonus of 1: 1 x 2 = 2,
    // then 2 x 1.5 = 3, then 3 x 2.9 = 8.7, which is cut to 8. Rounding would give 9.
    for (const Step& s : {Step{2.0f, 2}, Step{1.5f, 3}, Step{2.9f, 8}})
    {
        user->HandleMessage(GAME_MESSAGE::ADD_BUBBLE_BONUS, MakeGameMessageArgs(s.multiple));
        EXPECT_EQ(manager->bonus, s.bonus) << s.multiple;
    }
}

TEST_F(HeartBubbleTest, TheBonusIsHeldInsideTheIntRangeAndANonNumberLeavesItAlone)
{
    struct Step
    {
        float multiple;
        int bonus;
    };
    // The steps run on one bonus, so their order matters. The second would reach 1e18 and stops at
    // the int maximum, doubling keeps it there, and the NaN changes nothing. Halving 2147483647
    // gives 1073741823.5, cut to 1073741823; in float arithmetic the maximum would round up to
    // 2147483648 and the half would come out one too high.
    const Step steps[] = {
        {1.0e9f, 1000000000},
        {1.0e9f, std::numeric_limits<int>::max()}, // would overflow
        {2.0f, std::numeric_limits<int>::max()},
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<int>::max()},
        {0.5f, std::numeric_limits<int>::max() / 2},
    };
    for (const Step& s : steps)
    {
        // A new capture for each step keeps the warning of the NaN step from being counted in the
        // step after it.
        lumar::testing::LogCapture log;
        user->HandleMessage(GAME_MESSAGE::ADD_BUBBLE_BONUS, MakeGameMessageArgs(s.multiple));
        EXPECT_EQ(manager->bonus, s.bonus) << s.multiple;
        EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "not a number") > 0, std::isnan(s.multiple))
            << s.multiple;
    }
}

TEST_F(HeartBubbleTest, AFishThatLeavesTheSceneGivesItsBubbleUp)
{
    enum class Leaves
    {
        Destroyed,
        BackToItsPool,
    };
    // The pool case has to come first: destroying the fish destroys the bubble objects hanging on
    // them, which leaves nothing to hand out afterwards.
    for (Leaves how : {Leaves::BackToItsPool, Leaves::Destroyed})
    {
        SCOPED_TRACE(how == Leaves::Destroyed ? "destroyed" : "back to its pool");
        for (CFishBubble* bubble : manager->pool()->scripts())
            bubble->OnFinish();
        live.clear();
        // Both bubbles go to fish that then leave.
        CFish& first = LiveFish(kLandFish);
        CFish& second = LiveFish(kSeaFish);
        manager->pool()->Refresh(first, 12.0f);
        manager->pool()->Refresh(second, 12.0f);
        ASSERT_EQ(Out(), 2u);
        if (how == Leaves::Destroyed)
        {
            lumar::GameObject::Destroy(&first.gameObject());
            Frames(1, 0.1f);
            EXPECT_EQ(Out(), 1u) << "a destroyed bubble is not listed";
            lumar::GameObject::Destroy(&second.gameObject());
            Frames(1, 0.1f);
            EXPECT_EQ(Out(), 0u);
            continue; // the objects went with the fish; the pool is spent
        }
        pools->Push(&first.gameObject(), kLandFish);
        pools->Push(&second.gameObject(), kSeaFish);
        // Three seconds are far less than the 12 on the timers, so the bubbles can only have come
        // back because their fish left.
        Frames(3, 1.0f);

        CFish& third = LiveFish(kSkyFish, glm::vec3(3, 0, 0));
        manager->pool()->Refresh(third, 12.0f);
        EXPECT_NE(BubbleOf(third), nullptr) << "the parked fish kept the bubbles";
        EXPECT_EQ(Out(), 1u);
        EXPECT_EQ(manager->pool()->Available(), 1u);
        // The argument true includes inactive children, so a bubble merely switched off under the
        // parked fish would be found too.
        EXPECT_TRUE(first.gameObject().GetComponentsInChildren<CFishBubble>(true).empty());
    }
}

TEST_F(HeartBubbleTest, AShowAfterAPopupEndsTheBubblesOfFishThatLeftMeanwhile)
{
    CFish& stays = LiveFish(kLandFish);
    CFish& leaves = LiveFish(kSeaFish);
    manager->pool()->Refresh(stays, 12.0f);
    manager->pool()->Refresh(leaves, 12.0f);
    popupOpen = true;
    user->HandleMessage(GAME_MESSAGE::SHOW_UI);
    // The fish leaves while the bubbles are hidden, and no frame runs before the checks. Handling
    // HIDE_UI itself has to notice it and end that bubble.
    pools->Push(&leaves.gameObject(), kSeaFish);
    popupOpen = false;
    user->HandleMessage(GAME_MESSAGE::HIDE_UI);
    EXPECT_EQ(Out(), 1u);
    ASSERT_NE(BubbleOf(stays), nullptr);
    EXPECT_TRUE(BubbleOf(stays)->gameObject().activeInHierarchy());
    EXPECT_EQ(manager->pool()->Available(), 1u);
}

TEST_F(HeartBubbleTest, ThePlayerCreatedAgainLeavesOnePoolAndTheOldBubblesGoWithTheOldPool)
{
    CFish& fish = LiveFish(kLandFish);
    CFishBubblePool* old = manager->pool();
    // The short time of 3 seconds matters: the five seconds of frames further down pass it, so a
    // timer still bound to the old pool would fire within the test.
    old->Refresh(fish, 3.0f);
    ASSERT_NE(BubbleOf(fish), nullptr);

    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    // The old pool leaves the scene within this frame. From here on its pointer is used for the
    // comparison alone and is not dereferenced.
    Frames(1, 0.1f);
    EXPECT_NE(manager->pool(), old);
    EXPECT_EQ(uiRoot->GetComponentsInChildren<CFishBubblePool>(true).size(), 1u);
    EXPECT_TRUE(fish.gameObject().GetComponentsInChildren<CFishBubble>(true).empty());
    Frames(5, 1.0f); // past the old bubble's time: nothing calls into the old pool
    EXPECT_EQ(manager->pool()->Available(), 2u);
    manager->pool()->Refresh(fish, 12.0f);
    EXPECT_EQ(Out(), 1u);
}

TEST_F(HeartBubbleTest, AReleaseMissedWhileTheCameraIsOffDoesNotLeaveAHoveringPointerCollecting)
{
    lumar::render::Camera& camera = MakeMainCamera();
    CFish& fish = LiveFish(kLandFish, glm::vec3(0, -2, 10));
    manager->pool()->Refresh(fish, 12.0f);
    Frames(1, 0.02f);
    CFishBubble* bubble = BubbleOf(fish);
    ASSERT_NE(bubble, nullptr);
    const glm::vec2 onBubble(
        camera.WorldToScreenPoint(bubble->col->transform().TransformPoint(bubble->col->center())));
    const glm::vec2 away(5.0f, 5.0f);

    Input::QueueMouseButton(0, true, away);
    Frames(1, 0.02f);
    ASSERT_TRUE(manager->is_dragging);
    // With the camera off, the frame in which the button goes up is not handled the usual way, so
    // the manager may still hold is_dragging from the press.
    camera.SetEnabled(false);
    Input::QueueMouseButton(0, false, away);
    Frames(1, 0.02f);
    camera.SetEnabled(true);
    // A move without a button. Collecting here would mean that the manager trusted its remembered
    // drag instead of the button's present state.
    Input::QueueMouseMove(onBubble);
    Frames(2, 0.02f);
    EXPECT_NE(BubbleOf(fish), nullptr) << "a hovering pointer collected the bubble";
    EXPECT_EQ(user->userData().vitality.GetCurrentVitality(), BigInteger());
}

} // namespace
} // namespace ExpansionMap

/*
 * Plays the creation scene of a new fish frame by frame and checks what it tells the rest of the
 * game. The fixture turns the camera, screen, sound, photo and notice hooks into recorders: calls
 * keeps the order, and other members keep the values handed over. PlayFishCreationEffect takes a
 * fish into the effect and raises the static flag IsPlayCreationEffect; frames then carry the
 * scene through its fade and the wait for popups to FINISH_CREATE_FISH, where the flag drops
 * unless another fish is waiting. The later tests break that course with a second fish, a view
 * that goes down, and a fish taken back to its pool.
 */
#include "game/fish/CFishCreationView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/fish/CCreationArea.h"
#include "game/fish/CFishCreateEffect.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"
#include "tests/game/fish/FishSceneFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishSceneTest;

constexpr const char* kAreaPath = "Prefabs/tankobjects/main/CreationArea";

// The floors above, recorded: every hook call in order, and the values the scene handed over.
class CreationSceneTest : public FishSceneTest
{
protected:
    // The area and the hooks are set before the view is added, so the view finds them in place
    // from its first call on.
    void SetUp() override
    {
        FishSceneTest::SetUp();
        area = CCreationArea::Create(kAreaPath, nullptr);
        ASSERT_NE(area, nullptr);
        // Builds a hook that appends a fixed name. The inner lambda takes the string by copy,
        // because it is called long after log has returned.
        const auto log = [this](std::string call) { return [this, call] { calls.push_back(call); }; };
        fakes.camera.creationArea = [this] { return area; };
        fakes.announcements.disableFishPopup = log("disableFishPopup");
        fakes.announcements.enableFishPopup = log("enableFishPopup");
        fakes.screens.clearUIForActionScene = log("clearUI");
        fakes.screens.restoreUI = log("restoreUI");
        fakes.screens.isPopup = [this] { return popupOpen; };
        fakes.camera.saveTouchEnable = log("saveTouchEnable");
        fakes.camera.setCameraFocus = [this](const CreationCameraFocus& f)
        {
            calls.push_back("setCameraFocus");
            focus = f;
        };
        fakes.camera.setAutoRotateOn = [this](bool on)
        { calls.push_back(on ? "autoRotateOn" : "autoRotateOff"); };
        fakes.camera.setRotateAuto = [this](bool on)
        { calls.push_back(on ? "rotateAutoOn" : "rotateAutoOff"); };
        // Records the last value without an entry in calls. The speed follows the fade, so listing
        // it would make the expected order depend on the number of frames.
        fakes.camera.setXVelocity = [this](float v) { xVelocity = v; };
        fakes.camera.setTargetDistance = [this](float d)
        {
            calls.push_back("setTargetDistance");
            targetDistance = d;
        };
        fakes.sounds.playCreationMusic = log("creationMusic");
        fakes.sounds.fadeBackMusic = log("fadeBackMusic");
        fakes.sounds.playFishGetSound = log("fishGetSound");
        fakes.sounds.playNotificationSound = log("notificationSound");
        fakes.photo.showWithFocus = [this](lumar::Transform& target, bool first)
        {
            calls.push_back("showPhoto");
            photoTarget = &target;
            photoFirst = first;
        };
        fakes.photo.showNewFish = [this](const RefFish& row)
        {
            calls.push_back("showNewFish");
            newFish.push_back(row.idx);
        };
        // Stores the closing callback instead of running it, so a test decides when the popup
        // closes. The scene itself does not wait for this callback; it waits for isPopup to turn
        // false.
        fakes.screens.showFishGetPopup =
            [this](const RefFish& row, std::function<void(const RefFish&)> closed)
        {
            calls.push_back("showFishGet");
            fishGet.push_back(row.idx);
            onFishGetClosed = std::move(closed);
        };
        fakes.tutorial.isForcedTutorialPlaying = [this] { return forcedTutorial; };
        fakes.notices.showNotification = [this](const std::string& icon, const std::string& text, float x,
                                                float y) {
            toasts.push_back({icon, text, x, y});
        };
        // Counts the sparks and keeps the last target. The spark object is left where it is, as no
        // flight is played.
        fakes.sparkFlights.aimSpark = [this](lumar::GameObject&, lumar::Transform& target)
        {
            ++sparks;
            sparkTarget = &target;
        };
        view = &user->gameObject().AddComponent<CFishCreationView>();
        ASSERT_NE(view->createEffect(), nullptr);
    }

    // Plays the scene for a new fish, `delta` per frame, until it ends (or a frame limit).
    void PlayToTheEnd(CFish& fish, float delta = 0.25f)
    {
        view->PlayFishCreationEffect(fish);
        // The flag is the end condition, and the limit of 2000 frames turns a scene that hangs
        // into a failure instead of an endless loop.
        for (int i = 0; i < 2000 && CFishCreationView::IsPlayCreationEffect; ++i)
            Frames(1, delta);
        // A fatal assertion returns from this helper only; the calling test goes on and runs its
        // own checks.
        ASSERT_FALSE(CFishCreationView::IsPlayCreationEffect) << "the scene did not end";
    }

    struct Toast
    {
        std::string icon;
        std::string text;
        float x;
        float y;
    };

    CCreationArea* area = nullptr;
    CFishCreationView* view = nullptr;
    // One shared log for all the hooks, so the order between camera, sound and screen calls can be
    // checked as well.
    std::vector<std::string> calls;
    CreationCameraFocus focus;
    float xVelocity = 0.0f;
    float targetDistance = 0.0f;
    bool popupOpen = false;
    bool forcedTutorial = false;
    lumar::Transform* photoTarget = nullptr;
    bool photoFirst = false;
    std::vector<int> newFish;
    std::vector<int> fishGet;
    // Empty until showFishGetPopup has been called, so a test has to check it before calling it.
    std::function<void(const RefFish&)> onFishGetClosed;
    std::vector<Toast> toasts;
    int sparks = 0;
    lumar::Transform* sparkTarget = nullptr;
};

TEST_F(CreationSceneTest, TheSceneRunsItsStepsInOrderAndHoldsTheFlagUntilItReportsTheEnd)
{
    // Owning exactly one makes this the first of its species, which is why showNewFish is in the
    // expected calls.
    Own(kLandFish, 1);
    CFish& fish = SpawnFish(kLandFish);
    view->PlayFishCreationEffect(fish);
    EXPECT_TRUE(CFishCreationView::IsPlayCreationEffect);
    EXPECT_TRUE(view->createEffect()->gameObject().activeSelf());
    // The fish hangs under the effect from the call itself, before any frame has run.
    EXPECT_EQ(fish.transform().parent(), view->createEffect()->holdFishTransform());

    for (int i = 0; i < 100 && CFishCreationView::IsPlayCreationEffect; ++i)
        Frames(1, 0.25f);
    ASSERT_FALSE(CFishCreationView::IsPlayCreationEffect);

    const std::vector<GAME_MESSAGE> expectedMessages{
        GAME_MESSAGE::DISABLE_UI,      GAME_MESSAGE::START_CREATE_FISH,      GAME_MESSAGE::BTN_VIEW_ACTIVE,
        GAME_MESSAGE::ENABLE_UI,       GAME_MESSAGE::CHECK_CONDITION_RATEUS, GAME_MESSAGE::KEEP_RESTORE_INAPP,
        GAME_MESSAGE::BTN_VIEW_ACTIVE, GAME_MESSAGE::FINISH_CREATE_FISH,
    };
    EXPECT_EQ(SentMessages(), expectedMessages);
    // The indexes follow expectedMessages: entries 2 and 6 are the two BTN_VIEW_ACTIVE messages,
    // first with false and at the end with true. A message added earlier in the scene shifts all
    // of these.
    EXPECT_FALSE(GetGameMessageArg<bool>(sent[2].args, 0));
    EXPECT_FALSE(GetGameMessageArg<bool>(sent[4].args, 0));
    EXPECT_TRUE(GetGameMessageArg<bool>(sent[6].args, 0));
    // The finish message carries the table row, not the fish object, so the pointer has to equal
    // what RefFish::Find gives.
    EXPECT_EQ(GetGameMessageArg<const RefFish*>(sent[7].args, 0), RefFish::Find(kLandFish));

    // The order is part of the contract. For example, restoreUI has to come before showPhoto, and
    // fish popups stay disabled until photo mode has been asked for.
    const std::vector<std::string> expectedCalls{
        "disableFishPopup", "clearUI",       "saveTouchEnable",   "creationMusic", "autoRotateOn",
        "setCameraFocus",   "rotateAutoOn",  "rotateAutoOff",     "fadeBackMusic", "fishGetSound",
        "restoreUI",        "autoRotateOff", "setTargetDistance", "showPhoto",     "enableFishPopup",
        "showNewFish",      "showFishGet",
    };
    EXPECT_EQ(calls, expectedCalls);

    // Released where it was held, at the top of the scene, its behaviour started.
    EXPECT_EQ(fish.transform().parent(), nullptr);
    // activeInHierarchy and not activeSelf: a fish left under the effect, which is switched off by
    // now, would fail here.
    EXPECT_TRUE(fish.gameObject().activeInHierarchy());
    EXPECT_FALSE(view->createEffect()->gameObject().activeSelf());
    EXPECT_EQ(photoTarget, &fish.transform());
    // The orbit sped up with the fade: the last frame's counter x 0.1.
    EXPECT_FLOAT_EQ(xVelocity, 0.4f);
}

TEST_F(CreationSceneTest, TheCameraClosesInOnTheEffectAtTheCreationPointOfTheFishsPlace)
{
    struct Case
    {
        int fish;
        const char* place;
        float angle;
        float creationDistance;
        float targetDistance;
    };
    // The sea fish shows the fallback: its table distances are 0, and both the closing-in distance
    // and the final one become 7. Its angle of 0 is used as it stands.
    const Case cases[] = {
        {kLandFish, "Land", 30.0f, 5.0f, 6.0f},
        {kSkyFish, "Fly", 30.0f, 9.0f, 8.0f},
        {kSeaFish, "Sea", 0.0f, 7.0f, 7.0f}, // distances of 0 fall back to 7
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.place);
        // Two owned, so none of the cases takes the path for the first fish of a species.
        Own(c.fish, 2);
        CFish& fish = SpawnFish(c.fish);
        EXPECT_FLOAT_EQ(CFishCreationView::GetCreationAngleByFishType(fish), c.angle);
        PlayToTheEnd(fish);

        // The place is found by the child's name, and the effect has to stand exactly on that
        // point.
        lumar::Transform* point = area->transform().Find(c.place);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(view->createEffect()->transform().position(), point->position());
        // The camera follows a point inside the effect and not the fish, so the view stays put
        // whatever the fish does.
        EXPECT_EQ(focus.target, view->createEffect()->effectPos());
        EXPECT_FLOAT_EQ(focus.angle, c.angle);
        EXPECT_FLOAT_EQ(focus.targetDistance, c.creationDistance);
        EXPECT_FLOAT_EQ(targetDistance, c.targetDistance);
        EXPECT_FALSE(focus.touchEnable);
        EXPECT_FLOAT_EQ(focus.nearClipPlane, 0.3f);
        EXPECT_EQ(focus.playMode, 0);
        EXPECT_EQ(focus.cameraMode, 1);
        EXPECT_FLOAT_EQ(focus.zoomSpeed, 10.0f);
        EXPECT_FLOAT_EQ(focus.zoomFactor, 0.0f);
        EXPECT_EQ(glm::vec3(focus.tmpPosX, focus.tmpPosY, focus.tmpPosZ), glm::vec3(0, 1, 0));
        EXPECT_FLOAT_EQ(focus.maxDistance, 50.0f);
        EXPECT_FLOAT_EQ(focus.farClipPlane, 320.0f);
        EXPECT_EQ(glm::vec3(focus.rotationX, focus.rotationY, focus.rotationZ), glm::vec3(16, 0, 0));
        EXPECT_FLOAT_EQ(focus.fov, 50.0f);
    }
}

TEST_F(CreationSceneTest, OnlyASeaFishSwimsWhileItIsHeld)
{
    struct Case
    {
        int fish;
        bool swims;
    };
    for (const Case& c : {Case{kSeaFish, true}, Case{kLandFish, false}, Case{kSkyFish, false}})
    {
        SCOPED_TRACE(c.fish);
        CFish& fish = SpawnFish(c.fish);
        // Holds the fish without playing the scene, so no fade, message or camera move is
        // involved.
        view->HoldRelicFish(fish);
        EXPECT_EQ(fish.transform().parent(), view->createEffect()->holdFishTransform());
        EXPECT_EQ(fish.transform().localPosition(), glm::vec3(0.0f));
        const CFishAnimationPlayer* player = fish.aiManager()->animationPlayer();
        ASSERT_NE(player, nullptr);
        // The state name shows which animation was asked for last. For the other two kinds it may
        // be anything but swim.
        EXPECT_EQ(player->prevAnimationStateName() == "swim", c.swims) << player->prevAnimationStateName();
        // Lets the fish go again, so that the next case starts with the effect empty.
        view->FinishToGetRelicFish();
    }
}

TEST_F(CreationSceneTest, TheFirstUnitOfASpeciesOpensPhotoModeAsTheFirstFishWithTheNewFishNotice)
{
    struct Case
    {
        int owned;
        bool first;
    };
    // The count already includes the new fish, so 1 means that there was none before it. With 2 or
    // more, photo mode still opens on the fish, but without the first-fish mark and the notice.
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{5, false}})
    {
        SCOPED_TRACE(c.owned);
        newFish.clear();
        // Cleared for each case, so a target left from the one before cannot pass for this one.
        photoTarget = nullptr;
        Own(kSeaFish, c.owned);
        CFish& fish = SpawnFish(kSeaFish);
        PlayToTheEnd(fish);
        EXPECT_EQ(photoTarget, &fish.transform());
        EXPECT_EQ(photoFirst, c.first);
        EXPECT_EQ(newFish, c.first ? std::vector<int>{kSeaFish} : std::vector<int>{});
    }
}

TEST_F(CreationSceneTest, TheForcedTutorialSkipsTheFishGetPopupAndTheEndStillWaitsForEveryPopup)
{
    for (bool forced : {false, true})
    {
        SCOPED_TRACE(forced);
        forcedTutorial = forced;
        fishGet.clear();
        sent.clear();
        popupOpen = true;
        Own(kLandFish, 3);
        CFish& fish = SpawnFish(kLandFish);
        view->PlayFishCreationEffect(fish);
        // These 40 frames make 10 seconds, while the fade takes 4. The scene has therefore long
        // reached its wait for the popups.
        Frames(40, 0.25f); // well past the fade
        // The UI is enabled before that wait, since the player needs it to close the popup being
        // waited for.
        EXPECT_EQ(Count(GAME_MESSAGE::ENABLE_UI), 1);
        EXPECT_EQ(fishGet, forced ? std::vector<int>{} : std::vector<int>{kLandFish});
        // With the forced tutorial the scene opens no popup of its own, yet it still waits here,
        // because the wait asks for any open popup.
        EXPECT_EQ(Count(GAME_MESSAGE::FINISH_CREATE_FISH), 0) << "a popup is still open";
        EXPECT_TRUE(CFishCreationView::IsPlayCreationEffect);

        popupOpen = false;
        // The popup state is asked every frame, so a single frame after closing is enough to end
        // the scene.
        Frames(1, 0.25f);
        EXPECT_EQ(Count(GAME_MESSAGE::FINISH_CREATE_FISH), 1);
        EXPECT_FALSE(CFishCreationView::IsPlayCreationEffect);
    }
}

TEST_F(CreationSceneTest, ASparkComesInTheFirstFrameAfterTheIntervalAndTheExcessIsDropped)
{
    struct Case
    {
        float delta;
        int sparks;
    };
    // Over 4 s: a spark whenever more than 0.3 s have gathered since the last, counting from 0 again.
    const Case cases[] = {{0.0625f, 12}, {0.125f, 10}, {0.25f, 8}, {0.5f, 8}, {1.0f, 4}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.delta);
        sparks = 0;
        Own(kLandFish, 2);
        CFish& fish = SpawnFish(kLandFish);
        PlayToTheEnd(fish, c.delta);
        EXPECT_EQ(sparks, c.sparks);
        // The sparks fly to the point that holds the fish.
        EXPECT_EQ(sparkTarget, view->createEffect()->holdFishTransform());
        EXPECT_TRUE(view->createEffect()->liveEffects().empty()) << "the sparks went back with the effect";
    }
}

TEST_F(CreationSceneTest, TheTintFadesFromTheStartColourOfTheFishsKindToWhiteAndTheMaterialsComeBack)
{
    struct Case
    {
        int fish;
        glm::vec4 start; // 8-bit channels
    };
    const Case cases[] = {
        {kLandFish, {0, 223, 255, 30}}, // cannot fly
        {kSkyFish, {0, 0, 0, 30}},      // can fly
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fish);
        Own(c.fish, 2);
        CFish& fish = SpawnFish(c.fish);
        auto* body = fish.gameObject().GetComponentInChildren<lumar::render::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        // A copy taken before the scene starts, since the renderer's own list is replaced while
        // the fish is tinted.
        const auto own = body->sharedMaterials();
        ASSERT_EQ(own.size(), 2u);

        view->PlayFishCreationEffect(fish);
        // The cases give channels from 0 to 255, and the tint runs from 0 to 1, so 223 becomes
        // about 0.875 and the alpha of 30 about 0.118.
        const glm::vec4 start = c.start / 255.0f;
        EXPECT_EQ(view->CurrentTint(), start);
        ASSERT_EQ(body->sharedMaterials().size(), 2u);
        // Every slot has to get a tinted material of its own kind; a slot that kept one of the
        // fish's two would stay untinted during the fade.
        for (const auto& slot : body->sharedMaterials())
        {
            EXPECT_NE(slot, own[0]);
            EXPECT_NE(slot, own[1]);
            EXPECT_NE(slot->name.find("FishLife"), std::string::npos) << slot->name;
        }

        Frames(8, 0.25f); // 2 s of 4
        // Halfway through, each channel lies midway between its start and 1. For the land fish red
        // goes from 0 to 0.5 and green from about 0.875 to 0.937, while blue is 1 throughout.
        const glm::vec4 half = (start + glm::vec4(1.0f)) * 0.5f;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(view->CurrentTint()[i], half[i], 1e-5f) << i;

        for (int i = 0; i < 100 && CFishCreationView::IsPlayCreationEffect; ++i)
            Frames(1, 0.25f);
        // The very same material objects have to come back, in the same slots. Equal-looking
        // copies would fail the comparison.
        EXPECT_EQ(body->sharedMaterials(), own);
    }
}

TEST_F(CreationSceneTest, ClosingTheFishGetPopupToastsTheNewFishWithItsIcon)
{
    Own(kLandFish, 1);
    CFish& fish = SpawnFish(kLandFish);
    PlayToTheEnd(fish);
    ASSERT_TRUE(onFishGetClosed);
    // The scene has filled the log by now, so it is emptied to show what closing the popup does on
    // its own.
    calls.clear();
    // Runs after the scene has ended, so the stored callback has to work without a scene in
    // progress.
    onFishGetClosed(*RefFish::Find(kLandFish));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].icon, "IC_Fish_land");
    EXPECT_EQ(toasts[0].text, "Pebble has joined!");
    EXPECT_FLOAT_EQ(toasts[0].x, 30.0f);
    EXPECT_FLOAT_EQ(toasts[0].y, 30.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"notificationSound"});
}

TEST_F(CreationSceneTest, TheSceneWaitsForTheOrbitCamerasViewInitBeforeTheFadeStarts)
{
    int viewInits = 0;
    // Stands in for the camera's opening move with a routine that takes as long as it is asked to.
    // The scene awaits it, so the fade cannot begin before these 0.75 seconds are over.
    fakes.camera.viewInit = [&viewInits](float seconds) -> lumar::Routine
    {
        ++viewInits;
        EXPECT_FLOAT_EQ(seconds, 0.75f);
        co_await lumar::WaitForSeconds{seconds};
    };
    Own(kLandFish, 2);
    CFish& fish = SpawnFish(kLandFish);
    view->PlayFishCreationEffect(fish);
    Frames(2, 0.25f); // 0.5 s: the move is still on (without it the fade would be at 0.5)
    EXPECT_EQ(viewInits, 1);
    // The counter drives the fade, so 0 here shows that the wait holds back the fade and not just
    // the sparks.
    EXPECT_FLOAT_EQ(view->relicSecCounter, 0.0f);
    EXPECT_EQ(sparks, 0);
    Frames(2, 0.25f);
    // One second has passed, 0.75 of it in the move, which leaves about 0.25 for the fade. The
    // upper limit of 0.5 allows for the frame in which the waiting routine resumes.
    EXPECT_GT(view->relicSecCounter, 0.0f);
    EXPECT_LE(view->relicSecCounter, 0.5f);
}

TEST_F(CreationSceneTest, AFishArrivingDuringASceneWaitsOutOfSightAndGetsItsOwnSceneAfter)
{
    Own(kLandFish, 2);
    Own(kSeaFish, 2);
    CFish& first = SpawnFish(kLandFish);
    CFish& second = SpawnFish(kSeaFish);
    auto* firstBody = first.gameObject().GetComponentInChildren<lumar::render::MeshRenderer>();
    auto* secondBody = second.gameObject().GetComponentInChildren<lumar::render::MeshRenderer>();
    const auto firstOwn = firstBody->sharedMaterials();
    const auto secondOwn = secondBody->sharedMaterials();

    view->PlayFishCreationEffect(first);
    Frames(2, 0.25f);
    // A second call during a scene queues the fish instead of restarting. It is switched off while
    // it waits, and neither its materials nor the running scene change.
    view->PlayFishCreationEffect(second);
    EXPECT_EQ(view->Waiting(), 1u);
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_EQ(view->relicFish(), &first);
    EXPECT_EQ(secondBody->sharedMaterials(), secondOwn) << "the waiting fish is not tinted";
    EXPECT_EQ(Count(GAME_MESSAGE::START_CREATE_FISH), 1);

    // The first scene ends and hands over to the second at once.
    for (int i = 0; i < 100 && Count(GAME_MESSAGE::FINISH_CREATE_FISH) == 0; ++i)
        Frames(1, 0.25f);
    EXPECT_EQ(firstBody->sharedMaterials(), firstOwn);
    EXPECT_EQ(first.transform().parent(), nullptr);
    // The flag stays up across the handover, so code that watches it does not see a gap between
    // the two scenes.
    EXPECT_TRUE(CFishCreationView::IsPlayCreationEffect);
    // The loop above stops in the frame of the first finish message, so the next scene has to have
    // started within that same frame.
    EXPECT_EQ(view->relicFish(), &second);
    EXPECT_TRUE(second.gameObject().activeSelf());
    EXPECT_EQ(second.transform().parent(), view->createEffect()->holdFishTransform());
    EXPECT_EQ(Count(GAME_MESSAGE::START_CREATE_FISH), 2);

    for (int i = 0; i < 100 && CFishCreationView::IsPlayCreationEffect; ++i)
        Frames(1, 0.25f);
    ASSERT_FALSE(CFishCreationView::IsPlayCreationEffect);
    EXPECT_EQ(secondBody->sharedMaterials(), secondOwn);
    EXPECT_EQ(Count(GAME_MESSAGE::FINISH_CREATE_FISH), 2);
    // The popups follow the order of arrival, one for each fish.
    EXPECT_EQ(fishGet, (std::vector<int>{kLandFish, kSeaFish}));
    EXPECT_EQ(view->Waiting(), 0u);
}

// The scene takes things away from the game for its duration: the flag, the fish popups, the
// fish's materials and its place in the world. Each of them has to be given back even if the view
// goes down halfway.
TEST_F(CreationSceneTest, ASceneCutShortByTheViewGoingDownGivesTheFishItsLooksAndFreesTheGame)
{
    enum class Cut
    {
        Disabled,
        Destroyed,
    };
    for (Cut cut : {Cut::Disabled, Cut::Destroyed})
    {
        SCOPED_TRACE(cut == Cut::Disabled ? "disabled" : "destroyed");
        // The first pass uses the view from SetUp. Every pass ends by destroying its view, so
        // later ones add a new component.
        if (view == nullptr)
            view = &user->gameObject().AddComponent<CFishCreationView>();
        sent.clear();
        Own(kSeaFish, 2);
        CFish& fish = SpawnFish(kSeaFish);
        auto* body = fish.gameObject().GetComponentInChildren<lumar::render::MeshRenderer>();
        const auto own = body->sharedMaterials();
        CFish& waiting = SpawnFish(kSkyFish);
        view->PlayFishCreationEffect(fish);
        view->PlayFishCreationEffect(waiting);
        Frames(4, 0.25f);
        ASSERT_TRUE(CFishCreationView::IsPlayCreationEffect);
        // Emptied in mid-scene, so that what follows is the clean-up alone. The popups were
        // disabled at the start of the scene, and enabling them again is the one hook call
        // expected.
        calls.clear();

        if (cut == Cut::Disabled)
            view->SetEnabled(false);
        else
        {
            lumar::GameObject::Destroy(view);
            view = nullptr;
        }
        // Destroying takes effect within a frame, so one has to run before the results are read.
        Frames(1, 0.25f);
        EXPECT_FALSE(CFishCreationView::IsPlayCreationEffect);
        EXPECT_EQ(body->sharedMaterials(), own);
        EXPECT_EQ(fish.transform().parent(), nullptr);
        EXPECT_EQ(calls, std::vector<std::string>{"enableFishPopup"});
        if (cut == Cut::Disabled)
        {
            // Both fish are let go with their behaviour started.
            for (CFish* let : {&fish, &waiting})
                EXPECT_TRUE(let->gameObject().activeSelf()) << let->refFish()->idx;
            // Letting go also starts the behaviour that suits the kind: a sea fish joins a school
            // and a sky fish flies. The waiting fish gets this too, although its scene did not
            // begin.
            EXPECT_EQ(fish.aiManager()->GetCurrentState(), FISH_AI_STATE::SCHOOLING);
            EXPECT_EQ(waiting.aiManager()->GetCurrentState(), FISH_AI_STATE::FLYING);
        }
        // Ten seconds are more than a whole scene needs, so a queue that lived on would have
        // started the waiting fish by now.
        Frames(40, 0.25f);
        EXPECT_EQ(Count(GAME_MESSAGE::START_CREATE_FISH), 1) << "no scene starts for the waiting fish";
        EXPECT_FALSE(CFishCreationView::IsPlayCreationEffect);
        if (view != nullptr)
        {
            // The disabled view still sits on the player object. It is removed, and a frame is
            // run, before the next pass adds its own.
            lumar::GameObject::Destroy(view);
            view = nullptr;
            Frames(1, 0.25f);
        }
    }
}

TEST_F(CreationSceneTest, AFishTakenBackToItsPoolDuringOrBeforeItsSceneStaysThere)
{
    for (bool whileWaiting : {false, true})
    {
        SCOPED_TRACE(whileWaiting ? "while waiting" : "during its scene");
        sent.clear();
        calls.clear();
        Own(kLandFish, 2);
        Own(kSeaFish, 2);
        CFish& held = SpawnFish(kLandFish);
        CFish& next = SpawnFish(kSeaFish);
        view->PlayFishCreationEffect(held);
        if (whileWaiting)
            view->PlayFishCreationEffect(next);
        Frames(4, 0.25f);
        // In the first pass the fish under the effect is taken, in the second the one in the
        // queue. The checks below are the same for both.
        CFish& taken = whileWaiting ? next : held;
        const int idx = whileWaiting ? kSeaFish : kLandFish;
        // The pool takes the fish without telling the view, so the view has to notice by itself
        // that the fish is no longer its own.
        pools->Push(&taken.gameObject(), idx);
        // Waits for the queue as well as the flag, because a fish left in the queue could still
        // start a scene later.
        for (int i = 0; i < 200 && (CFishCreationView::IsPlayCreationEffect || view->Waiting() > 0); ++i)
            Frames(1, 0.25f);
        ASSERT_FALSE(CFishCreationView::IsPlayCreationEffect);

        // A scene that lets go of its fish at the end would pull it out of the pool's object and
        // switch it on again; parent and active state show that it did neither.
        EXPECT_EQ(taken.transform().parent(), &pools->transform());
        EXPECT_FALSE(taken.gameObject().activeSelf());
        EXPECT_EQ(Count(GAME_MESSAGE::START_CREATE_FISH), 1) << "no scene for a fish back in its pool";
        ASSERT_EQ(Count(GAME_MESSAGE::FINISH_CREATE_FISH), 1);
        for (const Sent& m : sent)
        {
            if (m.message == GAME_MESSAGE::FINISH_CREATE_FISH)
            {
                // Both passes finish with the land fish's row. When that fish itself was taken,
                // its scene still runs to the end and reports it, so listeners get a finish for
                // the start they saw.
                EXPECT_EQ(GetGameMessageArg<const RefFish*>(m.args, 0), RefFish::Find(kLandFish));
            }
        }
        EXPECT_NE(photoTarget, &taken.transform()) << "photo mode does not focus a parked fish";
        // The fish that was not taken goes back to its pool too, so the next pass starts with
        // neither of them in the scene.
        if (!whileWaiting)
            pools->Push(&next.gameObject(), kSeaFish);
        else
            pools->Push(&held.gameObject(), kLandFish);
        photoTarget = nullptr;
    }
}

TEST(CCreationArea, TheMapsAreaHoldsTheThreePlacesAndAMissingResourceGivesNone)
{
    // This test stands without the fixture, so it brings its own driver, declared ahead of the
    // objects that live in its scene.
    lumar::TestDriver driver;
    lumar::GameObject* map = lumar::GameObject::Create("Map");
    CCreationArea* area = CCreationArea::Create(kAreaPath, &map->transform());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->transform().parent(), &map->transform());
    for (CREATION_TYPE type : {CREATION_TYPE::Fly, CREATION_TYPE::Land, CREATION_TYPE::Sea})
    {
        ASSERT_NE(area->GetPosition(type), nullptr) << EnumName(type);
        // The points are named after the enum values, and that is how the scene test above finds
        // them by name.
        EXPECT_EQ(area->GetPosition(type)->name(), EnumName(type));
    }
    // Sky above the water, land on the island above the water line, sea under it.
    EXPECT_GT(area->GetPosition(CREATION_TYPE::Fly)->position().y, 5.0f);
    EXPECT_GT(area->GetPosition(CREATION_TYPE::Land)->position().y, 0.0f);
    EXPECT_LT(area->GetPosition(CREATION_TYPE::Sea)->position().y, 0.0f);

    // A path with no resource behind it gives null instead of an empty area, so callers have to
    // check the result.
    EXPECT_EQ(CCreationArea::Create("Prefabs/no/such/area", &map->transform()), nullptr);
}

} // namespace
} // namespace ExpansionMap

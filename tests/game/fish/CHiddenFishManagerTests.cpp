// The hidden-fish target: candidates, the weighted draw, the cool time and the three messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/compat/DateTime.h"
#include "game/fish/CHiddenFishManager.h"
#include "game/fish/CHiddenFishSelector.h"
#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"
#include "tests/game/fish/FishFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using FishTest::kLineup;
using FishTest::Lineup;

// Keeps the order of the input, so the comparisons also check table order.
std::vector<int> Ids(const std::vector<const RefFish*>& fishes)
{
    std::vector<int> ids;
    for (const RefFish* fish : fishes)
        ids.push_back(fish->idx);
    return ids;
}

// The manager is attached on demand, the table draw is seeded, and the view is replaced by a
// counter, so a test can follow the target, its time and the notices without any screen.
class CHiddenFishManagerTests : public FishTest::FishFixture
{
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        // A fixed seed makes the draws the same on each run.
        TableRandom::Seed(11);
        // Counts how often the view is asked for and then hands out none, so viewTold stands for
        // the refreshes tried. The manager has to cope with a null view.
        fakes.fishView.fishView = [this]() -> CFishView*
        {
            ++viewTold;
            return nullptr;
        };
    }
    // Attaches on the first call and returns the same manager afterwards. Tests that call it
    // without using the result do so to have it in place before a message is sent.
    CHiddenFishManager& Manager()
    {
        if (manager == nullptr)
            manager = &Attach<CHiddenFishManager>();
        return *manager;
    }
    // Every shipped line-up fish but these is unlocked.
    void LeaveLocked(std::initializer_list<int> locked)
    {
        // Works by unlocking the rest: LeaveLocked({1041}) unlocks 1037 to 1040. It doesn't lock
        // anything again, so it suits a test that starts with an empty inventory.
        for (int id : kLineup)
            if (std::find(locked.begin(), locked.end(), id) == locked.end())
                Unlock({id});
    }
    // Gives the packed form in which nextTime is stored, so the two can be compared for equality.
    int64_t PackedNowPlus(int seconds) const { return Now().AddSeconds(seconds).ToBinary(); }

    CHiddenFishManager* manager = nullptr;
    int viewTold = 0;
};

// Of the five line-up fish, unlocking 1038 and aiming at 1040 leaves three. At the end 1040 is
// still locked, yet the list is empty because the current target is left out.
TEST_F(CHiddenFishManagerTests, CandidatesAreTheLockedLineupFishInTableOrderWithoutTheTarget)
{
    EXPECT_EQ(Ids(Manager().FindRemainHiddenFishes()), (std::vector<int>{1037, 1038, 1039, 1040, 1041}));
    Unlock({1038});
    Target().ChangeHiddenFish(1040);
    EXPECT_EQ(Ids(Manager().FindRemainHiddenFishes()), (std::vector<int>{1037, 1039, 1041}));
    Unlock({1037, 1039, 1041});
    EXPECT_TRUE(Manager().FindRemainHiddenFishes().empty()) << "the target is never a candidate";
}

// A roll belongs to the first fish whose sum is not below it. With sums of 500, 750 and 1000, roll
// 500 still gives 1037 and 501 gives 1038. Rolls begin at 1, and one above the total gives 0,
// meaning no fish.
TEST_F(CHiddenFishManagerTests, TheRollPicksTheFirstFishWhoseRunningSumReachesIt)
{
    // Chances of 0.5 and 0.25 are exact as floats, so the sums carry no rounding.
    UseTables(
        {{"Table/main/main_fish",
          FishTest::FishTableWith({{1037, {true, 0.5f}}, {1038, {true, 0.25f}}, {1039, {true, 0.25f}}})}});
    const std::vector<const RefFish*> fishes{RefFish::Find(1037), RefFish::Find(1038), RefFish::Find(1039)};
    const auto sums = CHiddenFishSelector::RunningSums(fishes);
    ASSERT_EQ(sums.size(), 3u);
    EXPECT_EQ(sums[0].chance, 500);
    EXPECT_EQ(sums[1].chance, 750);
    EXPECT_EQ(sums[2].chance, 1000);
    struct Case
    {
        int roll;
        int fish;
    };
    for (const Case c : {Case{1, 1037}, Case{500, 1037}, Case{501, 1038}, Case{750, 1038}, Case{751, 1039},
                         Case{1000, 1039}, Case{1001, 0}})
        EXPECT_EQ(CHiddenFishSelector::Pick(sums, c.roll), c.fish) << c.roll;
}

// The cut decides who can be drawn at all: 0.0009 becomes 0.9 and then 0, so 0.001 is the smallest
// chance in these cases with any weight.
TEST_F(CHiddenFishManagerTests, AWeightIsTheChanceTimesAThousandCutToAnInteger)
{
    struct Case
    {
        float chance;
        int weight;
    };
    RefFish fish;
    for (const Case c : {Case{0.0f, 0}, Case{0.0004f, 0}, Case{0.0009f, 0}, Case{0.001f, 1}, Case{0.25f, 250},
                         Case{0.4f, 400}, Case{1.0f, 1000}})
    {
        fish.hidden_chance = c.chance;
        EXPECT_EQ(CHiddenFishSelector::Weight(fish), c.weight) << c.chance;
    }
}

// Covers the whole path from table to stored target. A weight of 0 must never win, a total of 0
// must give no target, and two fish of weight 1 must both turn up, which needs the roll to reach
// both ends of its range.
TEST_F(CHiddenFishManagerTests, DrawsReachEveryWeightedFishAndNeverOneOfWeightZero)
{
    struct Case
    {
        std::map<int, Lineup> rows;
        std::set<int> drawn; // every draw is one of these, and each of them comes up
    };
    const Case cases[] = {
        {{{1037, {true, 0.001f}}, {1038, {true, 0.001f}}}, {1037, 1038}},
        {{{1037, {true, 0.0004f}}, {1038, {true, 0.25f}}}, {1038}},
        {{{1037, {true, 0.25f}}, {1038, {true, 0.0f}}, {1039, {true, 0.25f}}}, {1037, 1039}},
        {{{1037, {true, 0.0009f}}, {1038, {true, 0.0004f}}}, {0}},
        // a negative chance weighs nothing instead of taking from the fish after it
        {{{1037, {true, -0.25f}}, {1038, {true, 0.25f}}}, {1038}},
        {{{1037, {true, 0.25f}}, {1038, {true, -0.5f}}, {1039, {true, 0.25f}}}, {1037, 1039}},
    };
    for (const Case& c : cases)
    {
        std::map<int, Lineup> rows = c.rows;
        // Takes the other line-up fish out of the draw. try_emplace leaves an existing key alone,
        // so the rows of the case keep their values.
        for (int id : kLineup)
            rows.try_emplace(id, Lineup{false, 0.5f});
        UseTables({{"Table/main/main_fish", FishTest::FishTableWith(rows)}});
        std::set<int> seen;
        // With two equal weights, the chance of missing one in 200 independent draws is far too
        // small to matter.
        for (int i = 0; i < 200; ++i)
        {
            // The current target is never a candidate. Without the reset, two fish would simply
            // alternate, and a single one could not be drawn twice.
            Target().ChangeHiddenFish(0);
            const RefFish* drawn = Manager().SelectNewTarget();
            // The returned row and the stored target have to agree, with a null result matching a
            // stored 0.
            EXPECT_EQ(drawn != nullptr ? drawn->idx : 0, Target().refFishIdx);
            seen.insert(Target().refFishIdx);
        }
        EXPECT_EQ(seen, c.drawn) << "first fish " << c.rows.begin()->first;
    }
}

TEST_F(CHiddenFishManagerTests, ASingleCandidateIsAlwaysDrawn)
{
    LeaveLocked({1041}); // the rarest line-up fish
    for (int i = 0; i < 50; ++i)
    {
        // Cleared each time for the same reason: with 1041 still the target, no candidate would be
        // left.
        Target().ChangeHiddenFish(0);
        Manager().SelectNewTarget();
        ASSERT_EQ(Target().refFishIdx, 1041);
    }
}

// With 1039 as both the target and the last locked fish, the forced change finds no candidate. The
// target is cleared, but no new cool time starts, since nothing was drawn.
TEST_F(CHiddenFishManagerTests, AChangeWhileTheTargetIsTheLastLockedFishLeavesNoTargetAndTheTimeAlone)
{
    LeaveLocked({1039});
    Target().ChangeHiddenFish(1039);
    Target().nextTime = PackedNowPlus(500);
    Manager();
    user->HandleMessage(GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET);
    EXPECT_EQ(Target().refFishIdx, 0);
    EXPECT_EQ(Target().nextTime, PackedNowPlus(500));
    EXPECT_EQ(viewTold, 1) << "the panel still refreshes";
}

// A full cool time is 86,400 seconds, shortened by the artifact share: 0.25 leaves 86,400 * 0.75 =
// 64,800, and 1.0 leaves none. The new time counts from now and replaces the one still running.
TEST_F(CHiddenFishManagerTests, AForcedChangeRestartsTheCoolTimeShortenedByArtifacts)
{
    struct Case
    {
        float decrease;
        int seconds;
    };
    for (const Case c : {Case{0.0f, 86'400}, Case{0.25f, 64'800}, Case{0.5f, 43'200}, Case{1.0f, 0}})
    {
        fakes.artifacts.cooltimeDecrease = [c] { return c.decrease; };
        Target().ChangeHiddenFish(1037);
        // A forced change doesn't wait for the cool time, unlike the shuffle the player asks for.
        Target().nextTime = PackedNowPlus(40'000); // a cool time still running
        Manager();
        user->HandleMessage(GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET);
        EXPECT_NE(Target().refFishIdx, 1037) << c.decrease;
        EXPECT_EQ(Target().nextTime, PackedNowPlus(c.seconds)) << c.decrease;
        EXPECT_EQ(Manager().CoolTimeSeconds(), c.seconds);
    }
    // One refresh for each of the four cases; the counter is not reset between them.
    EXPECT_EQ(viewTold, 4);
}

// The first target is drawn quietly: nextTime stays 0 and the view isn't asked for. A time of 0
// counts as passed, so the first shuffle is open. The second message finds a target and doesn't
// draw again.
TEST_F(CHiddenFishManagerTests, ANewPlayerGetsAFirstTargetWithoutCoolTimeOrNotice)
{
    Manager();
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    const int first = Target().refFishIdx;
    EXPECT_NE(std::find(std::begin(kLineup), std::end(kLineup), first), std::end(kLineup));
    EXPECT_EQ(Target().nextTime, 0);
    EXPECT_EQ(viewTold, 0);
    EXPECT_TRUE(Manager().CanChangeTarget()) << "a fresh record allows the first shuffle at once";

    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    EXPECT_EQ(Target().refFishIdx, first) << "a target is kept";
}

// An id above 0 without a row, such as 9999, is logged and drawn again; -4 is drawn again without
// a log line; 1038 has a row and stays. In each case the saved cool time survives, so a repaired
// target doesn't give the player an early shuffle.
TEST_F(CHiddenFishManagerTests, ASavedTargetWithoutAFishRowIsDrawnAgainWithItsCoolTimeKept)
{
    struct Case
    {
        int saved;
        bool kept;
        bool logged;
    };
    for (const Case c : {Case{9999, false, true}, Case{1038, true, false}, Case{-4, false, false}})
    {
        SCOPED_TRACE(c.saved);
        Target().ChangeHiddenFish(c.saved);
        Target().nextTime = PackedNowPlus(500);
        // Created anew in each pass, so the count covers one case.
        lumar::testing::LogCapture log;
        Manager();
        user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
        if (c.kept)
        {
            EXPECT_EQ(Target().refFishIdx, c.saved);
        }
        else
        {
            EXPECT_NE(std::find(std::begin(kLineup), std::end(kLineup), Target().refFishIdx),
                      std::end(kLineup));
        }
        EXPECT_EQ(Target().nextTime, PackedNowPlus(500));
        EXPECT_EQ(log.Count(lumar::LogLevel::Warning,
                            "saved hidden-fish target " + std::to_string(c.saved) + " has no fish row"),
                  c.logged ? 1 : 0);
        EXPECT_EQ(viewTold, 0);
    }
}

// The steps run in order: ping answer, cool time, video, change. The videoShown column tells where
// a case stopped: a running cool time ends it before the video, an unwatched video ends it after.
TEST_F(CHiddenFishManagerTests, AShuffleNeedsThePingAnswerTheCoolTimeOverAndTheVideoWatched)
{
    struct Case
    {
        const char* what;
        bool answers;
        int remain; // seconds of cool time left
        bool synchronised;
        bool watched;
        bool videoShown;
        bool changed;
    };
    // The last row has 100 seconds left and still changes, because a clock that was never
    // synchronised isn't used to hold the player back.
    const Case cases[] = {
        {"no answer", false, 0, true, true, false, false},
        {"cool time running", true, 100, true, true, false, false},
        {"video not watched", true, 0, true, false, true, false},
        {"watched", true, 0, true, true, true, true},
        {"passed long ago", true, -5000, true, true, true, true},
        {"clock never synchronised", true, 100, false, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Set before nextTime is packed, since PackedNowPlus counts from this clock.
        PinNow(Now(), c.synchronised);
        Target().ChangeHiddenFish(1038);
        Target().nextTime = PackedNowPlus(c.remain);
        const int64_t before = Target().nextTime;
        int pings = 0;
        bool videoShown = false;
        fakes.server.ping = [&](std::function<void()> onAnswer)
        {
            // The ping is counted even without an answer, which shows that each case asked the
            // server first.
            ++pings;
            if (c.answers)
                onAnswer();
        };
        fakes.videos.showRewardedVideo = [&](std::function<void(bool)> onResult)
        {
            videoShown = true;
            onResult(c.watched);
        };
        Manager();
        user->HandleMessage(GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET);
        EXPECT_EQ(pings, 1);
        EXPECT_EQ(videoShown, c.videoShown);
        EXPECT_EQ(Target().refFishIdx != 1038, c.changed);
        // A change starts the full cool time from now, also when the old time passed long ago. In
        // the other cases the stored time must be exactly what it was.
        EXPECT_EQ(Target().nextTime, c.changed ? PackedNowPlus(86'400) : before);
    }
}

// The answer is kept and called only after the player object is destroyed, as can happen with a
// slow server. The stored callback therefore has to find out for itself that its owner is gone.
TEST_F(CHiddenFishManagerTests, AnAnswerAfterThePlayerIsGoneDoesNothing)
{
    std::function<void()> answer;
    fakes.server.ping = [&](std::function<void()> onAnswer) { answer = std::move(onAnswer); };
    bool videoShown = false;
    fakes.videos.showRewardedVideo = [&](std::function<void(bool)>) { videoShown = true; };
    Manager();
    user->HandleMessage(GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET);
    // Calling an empty std::function throws, so the test stops here if no ping was sent.
    ASSERT_TRUE(answer);
    lumar::GameObject::Destroy(&user->gameObject());
    // One step lets the requested destruction take effect before the answer comes.
    driver.Step(1);
    answer();
    EXPECT_FALSE(videoShown);
}

} // namespace
} // namespace ExpansionMap

namespace ExpansionMap
{
namespace
{

// A shuffle that could only draw the target again, or fish that weigh nothing, keeps the target and its
// time and offers no video.
TEST_F(CHiddenFishManagerTests, AShuffleWithNothingElseToDrawKeepsTheTargetAndOffersNoVideo)
{
    struct Case
    {
        const char* what;
        // An empty map leaves the shipped table unchanged.
        std::map<int, Lineup> rows; // line-up changes of the shipped table
        std::vector<int> locked;
        bool changed;
    };
    // In the second case 1037 and 1039 are locked line-up fish, but 0.0009 and 0 both cut to
    // weight 0. Having candidates is thus not enough; their weights must add up to more than 0
    // before a video is offered.
    const Case cases[] = {
        {"the target is the last locked fish", {}, {1038}, false},
        {"the others weigh nothing",
         {{1037, {true, 0.0009f}}, {1039, {true, 0.0f}}},
         {1037, 1038, 1039},
         false},
        {"another fish to draw", {}, {1038, 1040}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UseTables({{"Table/main/main_fish", FishTest::FishTableWith(c.rows)}});
        // The inventory carries over between cases, and a fish unlocked in one would otherwise be
        // missing from the locked list of the next.
        Management().unlockedFishInventory.fishes.clear();
        for (int id : kLineup)
            if (std::find(c.locked.begin(), c.locked.end(), id) == c.locked.end())
                Unlock({id});
        Target().ChangeHiddenFish(1038);
        // The cool time ended ten seconds ago and the ping below answers at once, so only the lack
        // of a fish to draw can stop the shuffle.
        Target().nextTime = PackedNowPlus(-10);
        const int64_t before = Target().nextTime;
        bool videoShown = false;
        fakes.server.ping = [](std::function<void()> onAnswer) { onAnswer(); };
        fakes.videos.showRewardedVideo = [&](std::function<void(bool)> onResult)
        {
            videoShown = true;
            onResult(true);
        };
        // The counter runs on through the loop, so the check needs the value from before this
        // case.
        const int toldBefore = viewTold;
        Manager();
        user->HandleMessage(GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET);
        EXPECT_EQ(videoShown, c.changed);
        if (c.changed)
        {
            // Besides the target 1038 only 1040 is locked, so the draw has one possible result and
            // can be checked by id.
            EXPECT_EQ(Target().refFishIdx, 1040);
            EXPECT_EQ(Target().nextTime, PackedNowPlus(86'400));
            EXPECT_EQ(viewTold, toldBefore + 1);
        }
        else
        {
            // Unlike the forced change, which clears the target when nothing is left to draw, the
            // shuffle keeps it.
            EXPECT_EQ(Target().refFishIdx, 1038);
            EXPECT_EQ(Target().nextTime, before);
        }
    }
}

} // namespace
} // namespace ExpansionMap

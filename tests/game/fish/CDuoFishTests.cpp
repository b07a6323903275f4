// The duo-fish check after a photo: which live fish pair with the photographed one, which pairs are
// reported to the unlock progress, and which partner the fish view hears of.
#include <gtest/gtest.h>

#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/fish/CDuoFish.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/fish/FishManagerFixture.h"

namespace ExpansionMap
{
namespace
{

// The shipped conditions hold a duo-photo row for 1026 with 1015; none for 1026 with 1001.
constexpr int kFocused = 1026;
// Reports are expected only for this fish. The partner callback takes either species, so tests
// tell the two results apart by using both constants.
constexpr int kPartner = 1015;
constexpr int kOther = 1001;

// Holds the idx values of two pairs and whether the first must count as containing the second. The
// name also becomes the test's suffix.
struct ContainsCase
{
    const char* name;
    int focused, near, targetFocused, targetNear;
    bool contains;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the struct's
// namespace. Without it a failure would print the raw bytes of the case.
void PrintTo(const ContainsCase& c, std::ostream* os)
{
    *os << c.name;
}

class CDuoFishContains : public ::testing::TestWithParam<ContainsCase>
{
};

TEST_P(CDuoFishContains, SameTwoFishInEitherOrder)
{
    const ContainsCase& c = GetParam();
    // Four separate rows, so that no two fish share an address. In SameSpeciesPair every row has
    // idx 1 and the match can only come from comparing idx.
    RefFish f, n, tf, tn;
    f.idx = c.focused;
    n.idx = c.near;
    tf.idx = c.targetFocused;
    tn.idx = c.targetNear;
    // The two pairs carry different distances, 1 and 2, so a true result also shows that distance
    // plays no part in the comparison.
    EXPECT_EQ(CDuoFish(&f, &n, 1.0f).IsAlreadyContains(CDuoFish(&tf, &tn, 2.0f)), c.contains);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CDuoFishContains,
                         ::testing::Values(ContainsCase{"SameOrder", 1, 2, 1, 2, true},
                                           ContainsCase{"Crosswise", 1, 2, 2, 1, true},
                                           ContainsCase{"OneShared", 1, 2, 1, 3, false},
                                           ContainsCase{"SharedCrosswiseOnly", 1, 2, 3, 1, false},
                                           ContainsCase{"SameSpeciesPair", 1, 1, 1, 1, true}),
                         [](const auto& p) { return std::string(p.param.name); });

class CDuoFishTests : public FishTest::FishManagerFixture
{
protected:
    void SetUp() override
    {
        FishManagerFixture::SetUp();
        // Every object counts as rendered unless its address is in hidden. The hook looks the set
        // up at call time, so a test can hide a fish long after SetUp.
        fakes.visibility.isRendering = [this](const lumar::GameObject& o) { return hidden.count(&o) == 0; };
        view->callbackDuoFish.Add(this, [this](const RefFish& f) { partners.push_back(f.idx); });
    }
    // A live fish of that row at (x, 0, 0).
    CFish& LiveAt(int idx, float x)
    {
        CFish* fish = Manager().CreateFishInstance(Row(idx), false);
        EXPECT_NE(fish, nullptr);
        fish->transform().SetPosition({x, 0.0f, 0.0f});
        return *fish;
    }
    // Starts recording before the message goes out, so that reports made while it is handled are
    // caught. The tests read the results straight after this call without running a frame, so the
    // check has to finish inside HandleMessage.
    void Photograph(CFish& fish)
    {
        Watch({GAME_MESSAGE::FISH_UNLOCK_ACTION});
        user->HandleMessage(GAME_MESSAGE::CHECK_DUO_FISH,
                            MakeGameMessageArgs(&fish.gameObject(), fish.refFish()));
    }
    // The duo-photo progress reports, as (fish 1, fish 2).
    std::vector<std::pair<int, int>> Reports() const
    {
        std::vector<std::pair<int, int>> list;
        for (const auto& args : ArgsOf(GAME_MESSAGE::FISH_UNLOCK_ACTION))
        {
            const auto action = std::any_cast<UnlockAction>(args[0]);
            // The same message also serves other unlock conditions, and those reports are left out
            // here.
            if (action.condition_type == FISH_UNLOCK_CONDITION_TYPE::TAKE_DUO_FISH_PHOTO)
                list.emplace_back(action.duoFish.fish_id1, action.duoFish.fish_id2);
        }
        return list;
    }

    std::set<const lumar::GameObject*> hidden;
    std::vector<int> partners;
};

struct DistanceCase
{
    const char* name;
    float distance;
    bool paired;
};
void PrintTo(const DistanceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Taking the parameter through WithParamInterface lets the suite keep CDuoFishTests as its
// fixture; TestWithParam would bring in a second Test base.
class CDuoFishDistance : public CDuoFishTests, public ::testing::WithParamInterface<DistanceCase>
{
};

TEST_P(CDuoFishDistance, PairsWithinTenUnitsIncludingTen)
{
    CFish& focused = LiveAt(kFocused, 0.0f);
    // Both fish lie on the x axis, so the x value is the distance itself. 10.0 is exact in a
    // float, so ExactlyTen tests the inclusive limit without rounding.
    LiveAt(kPartner, GetParam().distance);
    Photograph(focused);
    const bool paired = GetParam().paired;
    const std::vector<int> expectedPartners = paired ? std::vector<int>{kPartner} : std::vector<int>{};
    const std::vector<std::pair<int, int>> expectedReports =
        paired ? std::vector<std::pair<int, int>>{{kFocused, kPartner}} : std::vector<std::pair<int, int>>{};
    EXPECT_EQ(partners, expectedPartners);
    EXPECT_EQ(Reports(), expectedReports);
}

INSTANTIATE_TEST_SUITE_P(Distances, CDuoFishDistance,
                         ::testing::Values(DistanceCase{"Near", 3.0f, true},
                                           DistanceCase{"ExactlyTen", 10.0f, true},
                                           DistanceCase{"JustOver", 10.01f, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CDuoFishTests, AFishThatIsNotSeenDoesNotPair)
{
    CFish& focused = LiveAt(kFocused, 0.0f);
    // At 2 units the partner is well inside the range, so its visibility is what keeps it from
    // pairing.
    hidden.insert(&LiveAt(kPartner, 2.0f).gameObject());
    Photograph(focused);
    EXPECT_TRUE(partners.empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(CDuoFishTests, TwoOfOneSpeciesGiveOnePairWithTheDistanceOfTheFirstMet)
{
    // Spawn order is the order in which the check meets the fish. If the second 1015 replaced the
    // first, its distance of 1 would beat 4 and the partner would be 1015.
    CFish& focused = LiveAt(kFocused, 0.0f);
    LiveAt(kPartner, 6.0f); // met first, farther
    LiveAt(kOther, 4.0f);
    LiveAt(kPartner, 1.0f); // nearer, but its species is paired already
    Photograph(focused);
    // The nearest pair decides the partner: 1001 at 4 beats the 1015 pair's 6.
    EXPECT_EQ(partners, (std::vector<int>{kOther}));
    // Partner and report are decided separately: 1001 is nearest but no condition asks for it with
    // 1026, while the 1015 pair is reported although it is farther.
    EXPECT_EQ(Reports(), (std::vector<std::pair<int, int>>{{kFocused, kPartner}}))
        << "one report per pair, only for a pair some fish waits for";
}

TEST_F(CDuoFishTests, AnEarlierPairOfEqualDistanceStaysTheNearest)
{
    CFish& focused = LiveAt(kFocused, 0.0f);
    LiveAt(kPartner, 5.0f);
    // Positions 5 and -5 are equally far away, so a later pair has to be strictly nearer to take
    // over.
    LiveAt(kOther, -5.0f);
    Photograph(focused);
    EXPECT_EQ(partners, (std::vector<int>{kPartner}));
}

TEST_F(CDuoFishTests, TheSameSpeciesNearbyPairsWithThePhotographedFish)
{
    CFish& focused = LiveAt(kFocused, 0.0f);
    // A second fish with the same idx is a valid partner, so the photographed fish has to be left
    // out by instance and not by species.
    LiveAt(kFocused, 2.0f);
    Photograph(focused);
    EXPECT_EQ(partners, (std::vector<int>{kFocused}));
}

TEST_F(CDuoFishTests, NoFishNearbyTellsNobody)
{
    // The photographed fish is itself alive at distance 0; pairing it with itself would show up
    // here as a partner.
    CFish& focused = LiveAt(kFocused, 0.0f);
    Photograph(focused);
    EXPECT_TRUE(partners.empty());
    EXPECT_TRUE(Reports().empty());
}

} // namespace
} // namespace ExpansionMap

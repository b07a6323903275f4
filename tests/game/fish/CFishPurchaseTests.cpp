// Buying and granting fish, the price with its discounts, placing fish into tanks and taking them
// out on the editor's copy, and buying tanks with pearls.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/economy/GameFormula.h"
#include "game/tables/RefItem.h"
#include "game/tables/SharedEnums.h"
#include "tests/game/fish/FishManagerFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

constexpr int kA = 1001; // Bird, HEART
constexpr int kB = 1002; // Mammal, HEART
// A fish whose purchase currency is not HEART: buying it leaves vitality untouched, and units of
// it are left out of the owned count that sets the current cost.
constexpr int kPearlFish = 1043;

// Two character packages (fish 1001 and 1002) and one whose fish (1003) nobody here owns.
const char* kPackages = R"([
    {"shop_idx": 1, "reward_type": "CHARACTER", "reward_idx": 1001, "vitality_increase": 150, "discount_fish": 10},
    {"shop_idx": 2, "reward_type": "CHARACTER", "reward_idx": 1002, "vitality_increase": 200, "discount_fish": 20},
    {"shop_idx": 3, "reward_type": "CHARACTER", "reward_idx": 1003, "vitality_increase": 300, "discount_fish": 50},
    {"shop_idx": 4, "reward_type": "PEARL", "reward_idx": 1001, "vitality_increase": 900, "discount_fish": 90}
])";

// Shared base of the suites below. Requests go in as game messages, and results are read from the
// records and the live fish. Original() is the saved record and Copy() the editor's working one.
// Hold() adds owned units that sit in no tank, while Own() adds units that are owned and also
// placed, so Own(3) gives three in the inventory and the same three in the tank.
class CFishPurchaseTests : public FishTest::FishManagerFixture
{
protected:
    // Goes through the user's message handler, so a test covers the dispatch and the unpacking of
    // the arguments as well as the work itself. Arguments have to be packed in the order and with
    // the types that the handler reads.
    void Send(GAME_MESSAGE message, GameMessageArgs args) { user->HandleMessage(message, args); }
    // Returns a reference to the stored amount, so tests can assign it. Copy the value before
    // sending a message if it is to be compared afterwards.
    BigInteger& Vitality() { return user->userData().vitality.currentVitality; }
    void Unlock(int idx) { user->userData().unlockManagement.unlockedFishInventory.Add(idx); }
    // Dereferences the lookup directly, so the tank index must exist in the loaded item table.
    const RefItem& Tank(int idx) { return *RefItem::Find(idx); }
};

struct BuyCase
{
    const char* name;
    int fish;
    bool unlocked;
    // 0 is exactly the cost and -1 is one unit short, which puts the cases on both sides of the
    // affordability limit.
    int vitalityOverCost; // vitality minus the current cost
    bool bought;
};
void PrintTo(const BuyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishBuy : public CFishPurchaseTests, public ::testing::WithParamInterface<BuyCase>
{
};

// A refused purchase must leave the record, the live fish, the cells and the vitality as they
// were. An accepted one changes the first three by one, and takes vitality only for a HEART fish.
TEST_P(CFishBuy, ChargesTheCurrentCostOfHeartFishOnlyWhenUnlockedAndAffordable)
{
    const BuyCase& c = GetParam();
    Manager();
    if (c.unlocked)
        Unlock(c.fish);
    // Read before the purchase, because the cost depends on how many units are owned: asked again
    // afterwards, it would be the price of the next fish.
    const BigInteger cost = CFishManager::GetCurrentFishCost();
    // A zero cost would make the charge invisible and leave no room for the case that is one
    // short.
    ASSERT_GT(cost, BigInteger(0));
    // The sign is split off so that both BigIntegers are built from non-negative numbers: -1
    // becomes cost - 1.
    Vitality() = c.vitalityOverCost >= 0 ? cost + BigInteger(c.vitalityOverCost)
                                         : cost - BigInteger(-c.vitalityOverCost);
    const BigInteger before = Vitality();
    int cellRefreshes = 0;
    view->callbackRefreshCurrentCells.Add(this, [&] { ++cellRefreshes; });

    Send(GAME_MESSAGE::BUY_FISH, MakeGameMessageArgs(&Row(c.fish)));

    EXPECT_EQ(Original().fishInventory.GetFishCount(c.fish), c.bought ? 1 : 0);
    EXPECT_EQ(LiveCount(c.fish), c.bought ? 1 : 0);
    EXPECT_EQ(cellRefreshes, c.bought ? 1 : 0);
    // NotHeartIsFree is bought with one unit less than the cost, so here charged is false and the
    // vitality must stay at cost - 1.
    const bool charged = c.bought && Row(c.fish).purchase_currency == SHOP_PURCHASE_CURRENCY::HEART;
    EXPECT_EQ(Vitality(), charged ? before - cost : before);
}

// The locked cases have 100 units more than the cost, so a missing unlock is the one thing that
// can refuse them. The case that is one short is unlocked, so there it is the vitality.
INSTANTIATE_TEST_SUITE_P(
    Cases, CFishBuy,
    ::testing::Values(BuyCase{"ExactCostIsEnough", kA, true, 0, true},
                      BuyCase{"OneShort", kA, true, -1, false}, BuyCase{"Locked", kA, false, 100, false},
                      BuyCase{"NotHeartIsFree", kPearlFish, true, -1, true},
                      BuyCase{"NotHeartStillNeedsTheUnlock", kPearlFish, false, 100, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Buying does three things at once: it records the fish, places it in the active tank and hands a
// live fish to the creation scene, once.
TEST_F(CFishPurchaseTests, ABoughtFishIsOwnedPlacedAndLiveThroughTheCreationScene)
{
    Manager();
    Unlock(kA);
    Vitality() = CFishManager::GetCurrentFishCost();
    std::vector<int> scenes;
    // Stands in for the real scene and notes which fish it was given, so a second call or a wrong
    // fish shows up in the vector.
    fakes.creationScenes.playCreationScene = [&](CFish& fish) { scenes.push_back(fish.refFish()->idx); };
    Send(GAME_MESSAGE::BUY_FISH, MakeGameMessageArgs(&Row(kA)));
    EXPECT_EQ(ActiveTank(Original()).GetFishCount(kA), 1);
    EXPECT_EQ(scenes, (std::vector<int>{kA}));
}

// A once-only fish (the hidden line-up fish 1037) is sold once; an unlimited one again and again.
TEST_F(CFishPurchaseTests, AnOwnedOnceOnlyFishIsNotSoldOrChargedAgain)
{
    constexpr int kOnce = 1037;
    // These two checks pin the table data the test rests on. If a row changed its creation type,
    // the test stops here instead of failing later with a misleading count.
    ASSERT_EQ(Row(kOnce).creation_type, FISH_CREATEION_TYPE::ONCE);
    ASSERT_EQ(Row(kA).creation_type, FISH_CREATEION_TYPE::UNLIMIT);
    Manager();
    struct Case
    {
        int fish;
        int owned; // after the two purchases
    };
    // owned also encodes the expected second purchase: 1 means it is refused, 2 means it goes
    // through.
    for (const Case c : {Case{kOnce, 1}, Case{kA, 2}})
    {
        SCOPED_TRACE(c.fish);
        Unlock(c.fish);
        for (int i = 0; i < 2; ++i)
        {
            // Three times the cost rules out a shortage as the reason for a refusal. It is worked
            // out anew in each round because the units already owned change the price.
            Vitality() = CFishManager::GetCurrentFishCost() * BigInteger(3);
            const BigInteger before = Vitality();
            const int ownedBefore = Original().fishInventory.GetFishCount(c.fish);
            Send(GAME_MESSAGE::BUY_FISH, MakeGameMessageArgs(&Row(c.fish)));
            const bool sold = Original().fishInventory.GetFishCount(c.fish) > ownedBefore;
            // The first purchase succeeds for both fish; the second one only where two units are
            // expected in the end.
            EXPECT_EQ(sold, i == 0 || c.owned == 2) << "purchase " << i;
            if (!sold)
            {
                EXPECT_EQ(Vitality(), before) << "nothing is charged";
            }
        }
        EXPECT_EQ(Original().fishInventory.GetFishCount(c.fish), c.owned);
        EXPECT_EQ(LiveCount(c.fish), c.owned);
    }
}

// Fish 1001 is not unlocked and vitality is zero, so a grant that went through the checks of a
// purchase would add nothing.
TEST_F(CFishPurchaseTests, GrantsAddWithoutChargeAndTheFlagChoosesTheCreationScene)
{
    Manager();
    int scenes = 0;
    fakes.creationScenes.playCreationScene = [&](CFish&) { ++scenes; };
    Vitality() = BigInteger(0);
    // Two messages, each sent with both values of the flag, make four fish. One flag value of the
    // two plays the scene, hence two scenes, while the live count still reaches four.
    for (GAME_MESSAGE message : {GAME_MESSAGE::ADD_FISH, GAME_MESSAGE::TEST_BUY_FISH})
    {
        Send(message, MakeGameMessageArgs(&Row(kA), false));
        Send(message, MakeGameMessageArgs(&Row(kA), true));
    }
    EXPECT_EQ(Original().fishInventory.GetFishCount(kA), 4);
    EXPECT_EQ(LiveCount(kA), 4);
    EXPECT_EQ(scenes, 2);
    EXPECT_EQ(Vitality(), BigInteger(0));
}

// The two messages are the two halves of gaining a fish: the first writes the record without a
// live fish, the second makes the live fish and refreshes the cells without a record. Sent one
// after the other, they leave one of each.
TEST_F(CFishPurchaseTests, AddToUserDataMakesNoLiveFishAndCreationSceneAddsNoRecord)
{
    Manager();
    Send(GAME_MESSAGE::ADD_FISH_TO_USERDATA, MakeGameMessageArgs(&Row(kA)));
    EXPECT_EQ(Original().fishInventory.GetFishCount(kA), 1);
    EXPECT_EQ(LiveCount(kA), 0);
    int cells = 0;
    // Registered after the first message, so the count covers the creation scene alone.
    view->callbackRefreshCurrentCells.Add(this, [&] { ++cells; });
    Send(GAME_MESSAGE::PLAY_FISH_CREATION_SCENE, MakeGameMessageArgs(&Row(kA)));
    EXPECT_EQ(Original().fishInventory.GetFishCount(kA), 1);
    EXPECT_EQ(LiveCount(kA), 1);
    EXPECT_EQ(cells, 1);
}

struct SaveCase
{
    const char* name;
    GAME_MESSAGE message;
    bool saved;
};
void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishAddSaves : public CFishPurchaseTests, public ::testing::WithParamInterface<SaveCase>
{
};

// Every way a fish joins the records asks for a save; the arrival scene alone writes no record.
TEST_P(CFishAddSaves, AFishAddedToTheRecordsIsSaved)
{
    Manager();
    // The unlock and the vitality are there for BUY_FISH; the grants work without them. Setting
    // them for every case keeps one test body for all messages.
    Unlock(kA);
    Vitality() = CFishManager::GetCurrentFishCost();
    // Saving clears the dirty flag that the preparation may have raised, so a raised flag below
    // can come only from the message. The assertion makes sure of the clean start.
    user->SaveToFile();
    ASSERT_FALSE(user->dirtyflagToSave());
    // The flag is sent with every message, including those that are sent elsewhere with the row
    // alone, so their handlers have to accept an extra trailing argument.
    Send(GetParam().message, MakeGameMessageArgs(&Row(kA), false));
    EXPECT_EQ(user->dirtyflagToSave(), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CFishAddSaves,
    ::testing::Values(SaveCase{"Buy", GAME_MESSAGE::BUY_FISH, true},
                      SaveCase{"Add", GAME_MESSAGE::ADD_FISH, true},
                      SaveCase{"TestBuy", GAME_MESSAGE::TEST_BUY_FISH, true},
                      SaveCase{"AddToUserData", GAME_MESSAGE::ADD_FISH_TO_USERDATA, true},
                      SaveCase{"ArrivalSceneOnly", GAME_MESSAGE::PLAY_FISH_CREATION_SCENE, false}),
    [](const auto& p) { return std::string(p.param.name); });

// A null row must be caught before it is used, both in a grant and in a purchase, and must leave
// the inventory empty. One error line per message gives the two counted at the end.
TEST_F(CFishPurchaseTests, AMessageWithoutAFishRowIsLoggedAndIgnored)
{
    Manager();
    lumar::testing::LogCapture log;
    // A typed null pointer, so the argument has the same type as a real row. A bare nullptr would
    // be packed as another type and would test the unpacking instead.
    const RefFish* none = nullptr;
    Send(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(none, true));
    Send(GAME_MESSAGE::BUY_FISH, MakeGameMessageArgs(none));
    EXPECT_EQ(Original().fishInventory.GetTotalFishCount(), 0);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "without a fish row"), 2);
}

struct AchievementCase
{
    const char* name;
    int fish;
    MISSION_TYPE classMission; // NONE: no second message
};
void PrintTo(const AchievementCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishAchievement : public CFishPurchaseTests, public ::testing::WithParamInterface<AchievementCase>
{
};

// Gaining a fish sends an increase for that fish and then overwrites the running total of its
// class. The total is read from the owned fish, so the fish must already be in the record when
// SendAchievementMessage is called.
TEST_P(CFishAchievement, CollectFishThenTheClassCountOfTheOwnedFish)
{
    const AchievementCase& c = GetParam();
    // Two units rather than one, so that the overwrite value 2 can't be mistaken for a plain
    // increment of 1.
    Hold(Original(), c.fish, 2);
    Watch({GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION});
    CFishManager::SendAchievementMessage(Row(c.fish));
    const auto increase = ArgsOf(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION);
    ASSERT_EQ(increase.size(), 1u);
    // any_cast needs the exact stored type and throws otherwise, so these lines also fix the order
    // and the types of the message arguments.
    EXPECT_EQ(std::any_cast<MISSION_TYPE>(increase[0][0]), MISSION_TYPE::COLLECT_FISH);
    EXPECT_EQ(std::any_cast<int>(increase[0][1]), c.fish);
    const auto overwrite = ArgsOf(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION);
    if (c.classMission == MISSION_TYPE::NONE)
    {
        EXPECT_TRUE(overwrite.empty());
        return;
    }
    ASSERT_EQ(overwrite.size(), 1u);
    EXPECT_EQ(std::any_cast<MISSION_TYPE>(overwrite[0][0]), c.classMission);
    EXPECT_EQ(std::any_cast<int>(overwrite[0][1]), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, CFishAchievement,
    ::testing::Values(AchievementCase{"Bird", 1001, MISSION_TYPE::COLLECT_BIRD_COUNT},
                      AchievementCase{"Mammal", 1002, MISSION_TYPE::COLLECT_MAMMAL_COUNT},
                      AchievementCase{"Actinopterygii", 1003, MISSION_TYPE::COLLECT_ACTINOPTERYGII_COUNT},
                      AchievementCase{"Chondrichthyes", 1020, MISSION_TYPE::COLLECT_CHONDRICHTYES_COUNT},
                      AchievementCase{"Cephalopoda", 1041, MISSION_TYPE::COLLECT_CEPHALOPOD_COUNT},
                      AchievementCase{"Scyphozoa", 1008, MISSION_TYPE::COLLECT_SCYPHOZOA_COUNT}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CFishPurchaseTests, ClassNoneSendsOnlyTheCollectMessage)
{
    // Works on a copy of the row, so the shared table keeps its class for the other tests.
    RefFish classless = Row(kA);
    classless.class_type = FISH_CLASS_TYPE::None;
    Watch({GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION});
    CFishManager::SendAchievementMessage(classless);
    EXPECT_EQ(ArgsOf(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION).size(), 1u);
    EXPECT_TRUE(ArgsOf(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION).empty());
}

// Both factors start at 1.0, which means no change. The discount factor shrinks as packages add
// up, and the bonus factor grows.
struct PackageCase
{
    const char* name;
    std::vector<int> owned;
    float discount;
    float vitalityBonus;
};
void PrintTo(const PackageCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishPackages : public CFishPurchaseTests, public ::testing::WithParamInterface<PackageCase>
{
};

TEST_P(CFishPackages, OwnedCharacterFishMultiplyTheDiscountAndTheVitalityBonus)
{
    UseTables({{"Table/common/shop_package_reward", kPackages}});
    for (int idx : GetParam().owned)
        Hold(Original(), idx, 1);
    EXPECT_FLOAT_EQ(CFishManager::CalculateDiscountByPackage(), GetParam().discount);
    EXPECT_FLOAT_EQ(CFishManager::GetVitalityBonusByPackage(), GetParam().vitalityBonus);
}

INSTANTIATE_TEST_SUITE_P(Owned, CFishPackages,
                         ::testing::Values(PackageCase{"None", {}, 1.0f, 1.0f},
                                           PackageCase{"One", {1001}, 0.9f, 1.5f},
                                           PackageCase{"Two", {1001, 1002}, 0.72f, 3.0f},
                                           PackageCase{"OtherFishDoNotCount", {1004, 1005}, 1.0f, 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// The product runs over package rows, not over distinct fish, so one owned unit triggers both
// rows: 0.9 * 0.5 = 0.45 and 1.5 * 2.0 = 3.0.
TEST_F(CFishPurchaseTests, AFishNamedByTwoPackagesCountsTwice)
{
    UseTables({{"Table/common/shop_package_reward", R"([
        {"shop_idx": 1, "reward_type": "CHARACTER", "reward_idx": 1001, "vitality_increase": 150, "discount_fish": 10},
        {"shop_idx": 2, "reward_type": "CHARACTER", "reward_idx": 1001, "vitality_increase": 200, "discount_fish": 50}])"}});
    Hold(Original(), kA, 1);
    EXPECT_FLOAT_EQ(CFishManager::CalculateDiscountByPackage(), 0.45f);
    EXPECT_FLOAT_EQ(CFishManager::GetVitalityBonusByPackage(), 3.0f);
}

struct PercentCase
{
    const char* name;
    int vitalityIncrease;
    int discountFish;
    float vitalityBonus;
    float discount;
    // Warnings summed over both calculations. A row with both percents out of range, such as -50
    // and 150, is reported once by each, which makes two.
    int warnings;
};
void PrintTo(const PercentCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishPackagePercents : public CFishPurchaseTests, public ::testing::WithParamInterface<PercentCase>
{
};

// A second, sound row (150, 10) always counts; the row under test counts only when its percent is
// within range, else it is left out with a warning, so no price turns negative and no income vanishes.
TEST_P(CFishPackagePercents, ARowWhosePercentIsOutOfRangeIsLeftOut)
{
    const PercentCase& c = GetParam();
    // Splices the two percents under test into the first row. They are written as plain JSON
    // numbers, so negative values pass through unchanged.
    UseTables(
        {{"Table/common/shop_package_reward",
          R"([{"shop_idx": 1, "reward_type": "CHARACTER", "reward_idx": 1001, "vitality_increase": )" +
              std::to_string(c.vitalityIncrease) + R"(, "discount_fish": )" + std::to_string(c.discountFish) +
              R"(},
                    {"shop_idx": 2, "reward_type": "CHARACTER", "reward_idx": 1002, "vitality_increase": 150,
                     "discount_fish": 10}])"}});
    // Both fish are owned, so a row that drops out does so because of its percent and not because
    // its fish is missing.
    Hold(Original(), kA, 1);
    Hold(Original(), kB, 1);
    lumar::testing::LogCapture log;
    EXPECT_FLOAT_EQ(CFishManager::CalculateDiscountByPackage(), c.discount);
    EXPECT_FLOAT_EQ(CFishManager::GetVitalityBonusByPackage(), c.vitalityBonus);
    // Counted before the call below, because the purchase cost applies the package discount too
    // and could log the same row again.
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "out of range"), c.warnings);
    EXPECT_GE(CFishManager::GetPurchaseCost(3), BigInteger(0));
}

// A discount of 0 and one of 100 are both accepted, while a vitality percent of 0 is not, since as
// a factor it would make the whole product zero. A row left out leaves the factors of the second
// row, 0.9 and 1.5. A full discount gives a price of 0, which the last check still allows.
INSTANTIATE_TEST_SUITE_P(Rows, CFishPackagePercents,
                         ::testing::Values(PercentCase{"InRange", 200, 50, 3.0f, 0.45f, 0},
                                           PercentCase{"FullDiscountIsAllowed", 100, 100, 1.5f, 0.0f, 0},
                                           PercentCase{"DiscountOver100", 100, 150, 1.5f, 0.9f, 1},
                                           PercentCase{"NegativeDiscount", 100, -20, 1.5f, 0.9f, 1},
                                           PercentCase{"ZeroBonusWouldWipeIncome", 0, 0, 1.5f, 0.9f, 1},
                                           PercentCase{"NegativeBonus", -50, 150, 1.5f, 0.9f, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CFishPurchaseTests, PurchaseCostIsTheFormulaTimesTheBoosterAndThePackageDiscount)
{
    UseTables({{"Table/common/shop_package_reward", kPackages}});
    Hold(Original(), kA, 1);
    // Starts as a different booster type, so the later comparison proves that the hook was really
    // asked, and for the fish cost discount.
    BOOSTER_TYPE asked = BOOSTER_TYPE::SWIPE;
    fakes.boosters.bonusValue = [&](BOOSTER_TYPE type)
    {
        asked = type;
        return 0.5f;
    };
    // Holding fish 1001 brings in the first package with its 10 percent, hence 0.9. The booster's
    // value is used as a factor as it stands, so 0.5 halves the price.
    EXPECT_EQ(CFishManager::GetPurchaseCost(12), GameFormula::FishPurchaseCost(12) * 0.5f * 0.9f);
    EXPECT_EQ(asked, BOOSTER_TYPE::FISHCOST_DISCOUNT);
    // With no hook set, the booster must count as 1.0 and not as 0, which would make fish free.
    fakes.boosters.bonusValue = {};
    EXPECT_EQ(CFishManager::GetPurchaseCost(12), GameFormula::FishPurchaseCost(12) * 1.0f * 0.9f);
}

TEST_F(CFishPurchaseTests, CurrentCostCountsOwnedUnitsWithoutInAppFishAndOneLessPerCharacter)
{
    Hold(Original(), kA, 3);
    Hold(Original(), kPearlFish, 2); // in-app: excluded
    // Five units are owned, but the two in-app ones don't raise the price, so the cost is the one
    // for three.
    EXPECT_EQ(CFishManager::GetCurrentFishCost(), CFishManager::GetPurchaseCost(3));
    // Without this check the line above would prove nothing if the formula gave the same price for
    // three and for five.
    EXPECT_NE(CFishManager::GetPurchaseCost(3), CFishManager::GetPurchaseCost(5));
}

// Placement on the editor's copy.
class CFishPlacementTests : public CFishPurchaseTests
{
protected:
    void SetUp() override
    {
        CFishPurchaseTests::SetUp();
        Manager();
        fakes.screens.showSendFishPopup = [this](GAME_MESSAGE m, const RefFish& f, FishTank& t, int r) {
            popups.push_back({m, f.idx, &t, r});
        };
        // Deployment callbacks are sent only while the management popup counts as open, so the
        // base opens it; a test that needs it closed replaces this hook.
        fakes.screens.isFishManagementOpen = [] { return true; };
        view->callbackCompletedToDeploy.Add(this, [this](FishTank& t) { deployed.push_back(&t); });
    }
    // Looks up tank 1 in the editor's copy at each call. Its address is compared in several tests
    // to prove that a message worked on the copy and not on the saved record.
    FishTank& CopyTank() { return *Copy().tankInventory.Find(1); }

    struct Popup
    {
        GAME_MESSAGE message;
        int fish;
        FishTank* tank;
        int remain;
    };
    std::vector<Popup> popups;
    std::vector<FishTank*> deployed;
};

// The tank starts with five units of 1002. Placing one 1001 would make six, so one unit of the
// other kind goes back to the inventory and the tank ends with 4 + 1 = 5.
TEST_F(CFishPlacementTests, OneRemainingUnitIsPlacedAtOnceAndTheCapSendsAnotherKindBack)
{
    Own(Original(), kB, 5);
    Hold(Original(), kA, 1);
    Copy();
    Send(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &Tank(1)));
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(CopyTank().GetFishCount(kA), 1);
    EXPECT_EQ(CopyTank().GetFishCount(kB), 4) << "the placed fish is protected; another kind goes back";
    EXPECT_EQ(deployed, (std::vector<FishTank*>{&CopyTank()}));
    EXPECT_EQ(ActiveTank(Original()).GetFishCount(kA), 0) << "the saved record waits for the editor's save";
}

// Four units are owned and one is already placed, so three remain. With more than one to choose
// from, the request only opens the popup and moves nothing; the later confirmation does the
// placing.
TEST_F(CFishPlacementTests, SeveralRemainingUnitsOpenTheQuantityPopup)
{
    Hold(Original(), kA, 3);
    Own(Original(), kA, 1);
    Copy();
    Send(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &Tank(1)));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].message, GAME_MESSAGE::REQUEST_FISH_TO_TANK);
    EXPECT_EQ(popups[0].fish, kA);
    EXPECT_EQ(popups[0].tank, &CopyTank());
    EXPECT_EQ(popups[0].remain, 3);
    EXPECT_EQ(CopyTank().GetFishCount(kA), 1);
}

TEST_F(CFishPlacementTests, RequestsForATankNotOwnedOrWithNothingRemainingAreIgnored)
{
    Own(Original(), kA, 1);
    Copy();
    Send(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &Tank(1))); // nothing remains
    // Adds a free unit to the copy, so the second request can fail only because tank 2 is not
    // owned.
    Hold(Copy(), kA, 1);
    Send(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &Tank(2))); // tank 2 not owned
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(CopyTank().GetFishCount(kA), 1);
    EXPECT_TRUE(deployed.empty());
}

// One free unit is held, which would be placed at once if a copy existed. The checks read the
// saved record, since both requests must leave it alone when there is nothing to edit.
TEST_F(CFishPlacementTests, WithoutTheEditorsCopyPlacementsDoNothing)
{
    Hold(Original(), kA, 1);
    user->userData().ClearTempData();
    Send(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &Tank(1)));
    Send(GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY, MakeGameMessageArgs(&Row(kA), &Tank(1)));
    EXPECT_EQ(ActiveTank(Original()).GetFishCount(kA), 0);
    EXPECT_TRUE(popups.empty());
}

struct QuantityCase
{
    const char* name;
    int quantity;
    // Shared by both confirmation suites: in the one for the inventory it is the number of units
    // taken out. It equals the quantity or is 0, as a confirmation is carried out whole or not at
    // all.
    int placed; // in the tank afterwards
};
void PrintTo(const QuantityCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishConfirmToTank : public CFishPlacementTests, public ::testing::WithParamInterface<QuantityCase>
{
};

// Asking for 4 of 3 places none; the quantity is not cut down to what remains. Zero and negative
// values are refused too, and the remaining count shows that a refusal moves nothing.
TEST_P(CFishConfirmToTank, PlacesOnlyAPositiveQuantityThatRemains)
{
    Hold(Original(), kA, 3);
    Copy();
    lumar::testing::LogCapture log;
    Send(GAME_MESSAGE::CONFIRM_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &CopyTank(), GetParam().quantity));
    EXPECT_EQ(CopyTank().GetFishCount(kA), GetParam().placed);
    EXPECT_EQ(Copy().GetRemainFishCountInInventory(kA), 3 - GetParam().placed);
    // One callback per confirmation, not per unit: placing three still reports the tank once.
    EXPECT_EQ(deployed.size(), GetParam().placed > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Quantities, CFishConfirmToTank,
                         ::testing::Values(QuantityCase{"All", 3, 3}, QuantityCase{"Some", 2, 2},
                                           QuantityCase{"MoreThanRemain", 4, 0}, QuantityCase{"Zero", 0, 0},
                                           QuantityCase{"Negative", -2, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

class CFishConfirmToInventory : public CFishPlacementTests, public ::testing::WithParamInterface<QuantityCase>
{
};

// Mirror of the placement test with all three units in the tank at the start. Taking out 1 leaves
// 2 in the tank, while the owned count stays 3; a request for 4 is refused whole.
TEST_P(CFishConfirmToInventory, TakesOutOnlyAPositiveQuantityTheTankHolds)
{
    Own(Original(), kA, 3);
    Copy();
    Send(GAME_MESSAGE::CONFIRM_FISH_TO_INVENTORY,
         MakeGameMessageArgs(&Row(kA), &CopyTank(), GetParam().quantity));
    EXPECT_EQ(CopyTank().GetFishCount(kA), 3 - GetParam().placed);
    EXPECT_EQ(Copy().fishInventory.GetFishCount(kA), 3) << "taken-out units stay owned";
    EXPECT_EQ(deployed.size(), GetParam().placed > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Quantities, CFishConfirmToInventory,
                         ::testing::Values(QuantityCase{"All", 3, 3}, QuantityCase{"Some", 1, 1},
                                           QuantityCase{"MoreThanHeld", 4, 0}, QuantityCase{"Zero", 0, 0},
                                           QuantityCase{"Negative", -1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Tanks are recognised by identity, not by index or content. Units are both placed and free, so
// either confirmation could be carried out if the tank were accepted, and each count must stay at
// 2.
TEST_F(CFishPlacementTests, AConfirmForATankThatIsNotTheEditorsIsRefused)
{
    Own(Original(), kA, 2);
    Hold(Original(), kA, 2);
    Copy();
    // A copy by value with the same contents as the editor's tank but another address, which is
    // just what the check has to tell apart.
    FishTank stranger = CopyTank();
    lumar::testing::LogCapture log;
    Send(GAME_MESSAGE::CONFIRM_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &ActiveTank(Original()), 1));
    Send(GAME_MESSAGE::CONFIRM_FISH_TO_INVENTORY, MakeGameMessageArgs(&Row(kA), &stranger, 1));
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "not one of the editor's tanks"), 2);
    EXPECT_EQ(ActiveTank(Original()).GetFishCount(kA), 2);
    EXPECT_EQ(CopyTank().GetFishCount(kA), 2);
    EXPECT_EQ(stranger.GetFishCount(kA), 2);
}

// For the inventory direction, the number that decides is what the tank holds: one unit leaves at
// once, and two open the popup with 2 as its limit. A fish no longer in the tank causes neither a
// change nor a callback.
TEST_F(CFishPlacementTests, TakingOutOneUnitIsAtOnceAndSeveralOpenThePopup)
{
    Own(Original(), kA, 1);
    Own(Original(), kB, 2);
    Copy();
    Send(GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY, MakeGameMessageArgs(&Row(kA), &Tank(1)));
    EXPECT_EQ(CopyTank().GetFishCount(kA), 0);
    EXPECT_EQ(deployed.size(), 1u);
    EXPECT_TRUE(popups.empty());

    Send(GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY, MakeGameMessageArgs(&Row(kB), &Tank(1)));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].message, GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY);
    EXPECT_EQ(popups[0].remain, 2);
    EXPECT_EQ(CopyTank().GetFishCount(kB), 2);

    Send(GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY, MakeGameMessageArgs(&Row(kA), &Tank(1))); // none left
    EXPECT_EQ(deployed.size(), 1u);
}

TEST_F(CFishPlacementTests, TankCellsAreToldOnlyWhileTheManagementPopupIsOpen)
{
    Hold(Original(), kA, 1);
    Copy();
    // Replaces the hook from SetUp before sending. The placement itself must still happen, as the
    // popup decides only about the notification.
    fakes.screens.isFishManagementOpen = [] { return false; };
    Send(GAME_MESSAGE::REQUEST_FISH_TO_TANK, MakeGameMessageArgs(&Row(kA), &Tank(1)));
    EXPECT_EQ(CopyTank().GetFishCount(kA), 1);
    EXPECT_TRUE(deployed.empty());
}

// Tank purchase.
class CFishTankPurchaseTests : public CFishPurchaseTests
{
protected:
    void SetUp() override
    {
        CFishPurchaseTests::SetUp();
        Manager();
        fakes.screens.hideFishManagementPopup = [this] { calls.push_back("hide"); };
        fakes.screens.popupGuideAndShowPearlShop = [this] { calls.push_back("guide"); };
        view->callbackNewTankAdded.Add(this, [this](const RefItem& t) { added.push_back(t.idx); });
    }
    // Installs a payment popup that records the request and keeps the success callback instead of
    // running it, so a test chooses when the payment succeeds and what happens in between. With
    // false the hook stays unset, as if there were no popup.
    void Pay(bool withPopup = true)
    {
        if (withPopup)
            fakes.payments.showCashPayment =
                [this](const FishTankPayment& p, int cost, std::function<void()> ok)
            {
                payments.push_back(p);
                costs.push_back(cost);
                onSuccess = std::move(ok);
            };
    }
    std::vector<std::string> calls;
    std::vector<int> added;
    std::vector<FishTankPayment> payments;
    std::vector<int> costs;
    std::function<void()> onSuccess;
};

TEST_F(CFishTankPurchaseTests, PearlShortageClosesTheManagementAndGuidesToThePearlShop)
{
    Pay();
    // One pearl short is the smallest shortage. The calls vector also fixes the order: the
    // management popup closes before the guide opens.
    user->account().UpdateCash(Tank(2).price - 1);
    Send(GAME_MESSAGE::BUY_FISH_TANK, MakeGameMessageArgs(&Tank(2)));
    EXPECT_EQ(calls, (std::vector<std::string>{"hide", "guide"}));
    EXPECT_TRUE(payments.empty());
}

// Cash equal to the price is enough. The popup gets the price twice, inside the payment and as its
// own argument, and both must match the row. Until the callback runs, neither the record nor the
// listeners may see the tank.
TEST_F(CFishTankPurchaseTests, ThePaymentRequestCarriesTheTanksRowAndNothingChangesBeforeSuccess)
{
    Pay();
    user->account().UpdateCash(Tank(2).price);
    Copy();
    Send(GAME_MESSAGE::BUY_FISH_TANK, MakeGameMessageArgs(&Tank(2)));
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].contents_type, 7);
    EXPECT_EQ(payments[0].contents_idx, 2);
    EXPECT_EQ(payments[0].cash, Tank(2).price);
    EXPECT_EQ(payments[0].secret, Tank(2)._secret);
    EXPECT_EQ(payments[0].level, 0);
    EXPECT_EQ(costs, (std::vector<int>{Tank(2).price}));
    EXPECT_FALSE(Original().tankInventory.Exists(2));
    EXPECT_TRUE(added.empty());
}

TEST_F(CFishTankPurchaseTests, SuccessAddsAndActivatesTheTankAndStoresUnsavedPlacementsToo)
{
    Pay();
    Hold(Original(), kA, 2);
    user->account().UpdateCash(1000);
    // Changes the copy alone, which leaves the saved record without this placement until the
    // purchase succeeds.
    ASSERT_TRUE(Copy().SendToTank(Row(kA), *Copy().tankInventory.Find(1), 2).ok()); // not saved yet
    Send(GAME_MESSAGE::BUY_FISH_TANK, MakeGameMessageArgs(&Tank(2)));
    ASSERT_TRUE(onSuccess);
    onSuccess();
    EXPECT_TRUE(Original().tankInventory.Exists(2));
    EXPECT_EQ(Original().tankInventory.refCurrentTankIdx, 2);
    // Looks up tank 1 by index, because the purchase has made tank 2 the active one.
    EXPECT_EQ(Original().tankInventory.Find(1)->GetFishCount(kA), 2)
        << "the unsaved placement became the saved record";
    // Asks the user data directly whether a copy exists before the next line works with it.
    ASSERT_NE(user->userData().GetFishManagement(USERDATA_TYPE::COPY), nullptr);
    EXPECT_TRUE(Copy().tankInventory.Exists(2)) << "a fresh copy of the new record";
    EXPECT_TRUE(user->dirtyflagToSave());
    EXPECT_EQ(added, (std::vector<int>{2}));
}

TEST_F(CFishTankPurchaseTests, TheSceneShowsTheNewlyActivatedTank)
{
    Pay();
    Own(Original(), kA, 2);
    manager->RefreshLiveFishes();
    // Copies the pointers, because the manager's own list is emptied by the purchase. They can
    // still be read at the end, since the old fish are switched off and pooled instead of
    // destroyed.
    const std::vector<CFish*> before = manager->liveFishes;
    ASSERT_EQ(before.size(), 2u);
    user->account().UpdateCash(1000);
    Copy();
    Send(GAME_MESSAGE::BUY_FISH_TANK, MakeGameMessageArgs(&Tank(2)));
    ASSERT_TRUE(onSuccess);
    onSuccess();
    EXPECT_EQ(CFishManager::GetCurrentLiveCount(), 0) << "the new tank starts empty";
    EXPECT_TRUE(manager->liveFishes.empty());
    for (const CFish* fish : before)
        EXPECT_FALSE(fish->gameObject().activeSelf()) << "the old tank's fish went back to their pool";
}

TEST_F(CFishTankPurchaseTests, APaidTankIsKeptEvenWhenTheEditorsCopyIsGone)
{
    Pay();
    user->account().UpdateCash(1000);
    Send(GAME_MESSAGE::BUY_FISH_TANK, MakeGameMessageArgs(&Tank(3)));
    // Drops the copy between request and success, as can happen when the editor closes during
    // payment. The success callback has to write to the saved record without relying on the copy.
    user->userData().ClearTempData();
    ASSERT_TRUE(onSuccess);
    onSuccess();
    EXPECT_TRUE(Original().tankInventory.Exists(3));
    EXPECT_EQ(Original().tankInventory.refCurrentTankIdx, 3);
}

TEST_F(CFishTankPurchaseTests, WithoutThePaymentPopupTheTankIsNotBoughtAndALineIsLogged)
{
    Pay(false);
    // More than enough cash, so the missing popup is what stops the purchase; an empty calls list
    // confirms that the shortage guide was not shown.
    user->account().UpdateCash(1000);
    lumar::testing::LogCapture log;
    Send(GAME_MESSAGE::BUY_FISH_TANK, MakeGameMessageArgs(&Tank(2)));
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "no pearl payment popup"), 1);
    EXPECT_FALSE(Original().tankInventory.Exists(2));
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace ExpansionMap

// Package and character rewards: a package's rows granted at once and shown after the server save in
// their order, ending with the fish's arrival; owned or running packages refused; rows naming nothing
// skipped; the character list, the pearl purchase and its benefit text.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "game/progression/CCharacterManager.h"
#include "game/progression/CPackageRewardManager.h"
#include "game/protocol/Envelope.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/progression/RewardFakes.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
// Named by the reward rows below as the character to grant, so it has to be an idx that the fish
// table holds; SetUp checks this.
constexpr int kFish = 1043;

std::string ShopRows()
{
    // Builds one shop row as JSON. The reward type follows from the category, and the secret from
    // the idx: row 901 gets "s901", which the purchase test expects to find in its payment
    // request.
    auto row = [](int idx, const char* category, const char* map, int visible, int pearl)
    {
        return std::string(R"({"service": 1, "idx": )") + std::to_string(idx) + R"(, "category": ")" +
               category + R"(", "reward_type": ")" +
               (std::string(category) == "CATEGORY_PACKAGE" ? "PACKAGE" : "CHARACTER") +
               R"(", "map_code": ")" + map + R"(", "cell_visible": )" + std::to_string(visible) +
               R"(, "price_pearl": )" + std::to_string(pearl) + R"(, "_secret": "s)" + std::to_string(idx) +
               R"("})";
    };
    // The three character rows differ in one respect each: 901 is tied to the map "main", 902 to
    // "none", and 903 is hidden by cell_visible 0. The price of 300 on 901 is the limit that the
    // purchase test probes with 299 and 300.
    return "[" + row(801, "CATEGORY_PACKAGE", "none", 1, 0) + "," +
           row(802, "CATEGORY_PACKAGE", "none", 1, 0) + "," + row(901, "CATEGORY_CHARACTER", "main", 1, 300) +
           "," + row(902, "CATEGORY_CHARACTER", "none", 1, 100) + "," +
           row(903, "CATEGORY_CHARACTER", "main", 0, 100) + "]";
}

std::string RewardRows()
{
    // The icon is "I" plus the reward type, so a PEARL row yields "IPEARL". Tests use this to tell
    // an icon taken from the row from one taken elsewhere.
    auto row = [](int shop, const char* type, int idx, int quantity, int vitality, int discount)
    {
        return std::string(R"({"shop_idx": )") + std::to_string(shop) + R"(, "reward_type": ")" + type +
               R"(", "reward_idx": )" + std::to_string(idx) + R"(, "icon_name": "I)" + type +
               R"(", "reward_quantity": )" + std::to_string(quantity) + R"(, "vitality_increase": )" +
               std::to_string(vitality) + R"(, "discount_fish": )" + std::to_string(discount) + "}";
    };
    const std::string fish = std::to_string(kFish);
    // Order matters here. The character row of 801 comes first although its arrival must play
    // last, and tests read element 0 of 801 and 901 directly. The idx values 99999 and 9999 on 802
    // are meant to match no fish and no booster.
    return "[" + row(801, "CHARACTER", kFish, 1, 0, 10) + "," + row(801, "PEARL", 0, 300, 0, 0) + "," +
           row(801, "BOOSTER", 1, 1, 0, 0) + "," + row(801, "INSTANT_PRODUCT", 1, 1, 0, 0) + "," +
           row(801, "PEARL", 0, 1200, 0, 0) + "," + row(802, "CHARACTER", 99999, 1, 0, 0) + "," +
           row(802, "BOOSTER", 9999, 1, 0, 0) + "," + row(901, "CHARACTER", kFish, 1, 150, 0) + "," +
           row(902, "CHARACTER", kFish, 1, 0, 0) + "," + row(903, "CHARACTER", kFish, 1, 0, 0) + "]";
}

class ShopRewardTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        // The localization object is shared, so the language is set for each test instead of
        // relying on what ran before.
        lumar::ui::Localization::Shared().SetLanguage("en");
        UseTables({{"Table/common/shop", ShopRows()}, {"Table/common/shop_package_reward", RewardRows()}});
        // A fatal failure in SetUp makes gtest skip the test body, so a missing fish shows up here
        // and not as a puzzling failure in a grant.
        ASSERT_NE(RefFish::Find(kFish), nullptr);
        // Drops the products that the fixture's user came with, so tests start from a user who
        // owns none of the rows above.
        user->userData().characterProduct.productInfos.clear();
        user->userData().characterProduct.PostLoad();
        // Some tests compare the whole list of recorded messages, so watching a further type here
        // can change what they must expect.
        Watch({GAME_MESSAGE::ADD_FISH_TO_USERDATA, GAME_MESSAGE::PLAY_FISH_CREATION_SCENE,
               GAME_MESSAGE::BOOSTER_GET, GAME_MESSAGE::TAKE_INSTANT_PRODUCT});
    }
    std::vector<GAME_MESSAGE> Messages() const
    {
        std::vector<GAME_MESSAGE> list;
        for (const Sent& s : sent)
            list.push_back(s.message);
        return list;
    }
    // Answers the pending server save, then closes each popup as it opens.
    void AnswerSaveAndCloseEveryPopup()
    {
        // An ASSERT in a helper leaves only the helper; the calling test goes on and its later
        // checks fail too.
        ASSERT_FALSE(screens.saves.empty());
        // The callback is moved out and removed before it runs, so a save requested from inside it
        // can grow the list without touching the function being executed.
        auto answer = std::move(screens.saves.back());
        screens.saves.pop_back();
        answer();
        // The popup is closed after each step, so a flow that waits for it can open the next one
        // in a later frame. Thirty frames leave ample room for the three popups of package 801.
        for (int frame = 0; frame < 30; ++frame)
        {
            driver.Step(1);
            screens.popupOpen = false;
        }
    }
    bool Owns(int idx) { return user->userData().characterProduct.IsHave(idx); }

    ProgressionTest::FakeShopRewardScreens screens;
    ProgressionTest::FakeInstantProductScreens instantScreens;
    // Declared after both fakes, so it is destroyed before them and does not outlast the objects
    // it installs.
    ScopedServices<IShopRewardScreens, IInstantProductScreens> services{screens, instantScreens};
};

TEST_F(ShopRewardTests, APackageGrantsAtOnceThenShowsItsPopupsInOrderAndTheFishArrivesLast)
{
    auto& packages = user->gameObject().AddComponent<CPackageRewardManager>();
    const RefShop& shop = *RefShop::Find(801);
    ASSERT_TRUE(packages.TakePackageReward(shop, *shop.refPackageRewards));
    using M = GAME_MESSAGE;
    // Five rows give three watched messages, because the two pearl rows send none of the watched
    // types. The fish is added here, before the save is answered, while its creation scene is
    // still to come.
    EXPECT_EQ(Messages(), (std::vector<M>{M::ADD_FISH_TO_USERDATA, M::BOOSTER_GET, M::TAKE_INSTANT_PRODUCT}));
    // Index 0 is the first send, and 1 and 2 are its arguments. The any_cast throws unless the
    // sender packed an exact bool, so the argument types are part of the contract.
    EXPECT_FALSE(std::any_cast<bool>(ArgsOf(M::TAKE_INSTANT_PRODUCT)[0][1])) << "no popup";
    EXPECT_FALSE(std::any_cast<bool>(ArgsOf(M::TAKE_INSTANT_PRODUCT)[0][2])) << "no notice";
    EXPECT_TRUE(screens.itemGets.empty()) << "nothing shown before the server save";

    // The save is still unanswered at this point, so the first grant counts as running and the
    // repeat must return false.
    EXPECT_FALSE(packages.TakePackageReward(shop, *shop.refPackageRewards)) << "a second grant while running";
    AnswerSaveAndCloseEveryPopup();
    ASSERT_EQ(screens.itemGets.size(), 3u)
        << "pearls, pearls, booster (the instant product shows its own popup)";
    // rfind with position 0 can match only at the start, so a result of 0 means the entry begins
    // with this icon.
    EXPECT_EQ(screens.itemGets[0].rfind("IPEARL: ", 0), 0u);
    // The second pearl row has quantity 1200. Finding it at index 1 shows that the row order is
    // kept and that the number is grouped by thousands.
    EXPECT_NE(screens.itemGets[1].find("1,200"), std::string::npos) << screens.itemGets[1];
    // The row itself names "IBOOSTER", so the prefix "IC_" proves that the icon was not taken from
    // the row.
    EXPECT_EQ(screens.itemGets[2].rfind("IC_", 0), 0u) << "the booster's own icon: " << screens.itemGets[2];
    EXPECT_EQ(Messages().back(), M::PLAY_FISH_CREATION_SCENE);
    EXPECT_EQ(screens.shopRefreshes, 1);
    EXPECT_TRUE(Owns(801));
    EXPECT_FALSE(packages.TakePackageReward(shop, *shop.refPackageRewards)) << "owned";
}

TEST_F(ShopRewardTests, RowsNamingNothingAreSkippedAndNoArrivalIsPlayedForAMissingFish)
{
    // Created before the grant, so the warnings logged while rows are skipped are captured.
    lumar::testing::LogCapture log;
    auto& packages = user->gameObject().AddComponent<CPackageRewardManager>();
    const RefShop& shop = *RefShop::Find(802);
    ASSERT_TRUE(packages.TakePackageReward(shop, *shop.refPackageRewards));
    AnswerSaveAndCloseEveryPopup();
    EXPECT_TRUE(Messages().empty());
    // A package whose rows all name nothing still runs to its end: the grant returns true and the
    // shop is refreshed once.
    EXPECT_EQ(screens.shopRefreshes, 1);
    EXPECT_TRUE(log.Contains("names nothing"));
}

TEST_F(ShopRewardTests, TheCharacterListHoldsVisibleUnownedRowsOfThisMapOrEveryMap)
{
    auto& characters = Attach<CCharacterManager>();
    // Asks for the list anew on each call, so the second check sees the changed ownership without
    // any refresh in between.
    auto idxOf = [&]
    {
        std::vector<int> list;
        for (const RefShop* row : characters.GetProductList())
            list.push_back(row->idx);
        return list;
    };
    // Of the five shop rows, 801 and 802 drop out as packages and 903 as hidden.
    EXPECT_EQ(idxOf(), (std::vector<int>{901, 902}));
    user->userData().characterProduct.Get(901)->SetIsHave(true);
    EXPECT_EQ(idxOf(), std::vector<int>{902});
}

TEST_F(ShopRewardTests, ACharacterBoughtWithPearlsIsGrantedOnceOnTheServersAnswer)
{
    auto& characters = Attach<CCharacterManager>();
    int refreshed = 0;
    characters.RefreshScrollView = [&] { ++refreshed; };
    // One pearl short of the price of 300: the guide opens and no payment is requested.
    user->account().UpdateCash(299);
    characters.Purchase(901);
    EXPECT_EQ(screens.guides, 1);
    EXPECT_TRUE(screens.payments.empty());

    // Exactly the price is enough, so the limit is inclusive.
    user->account().UpdateCash(300);
    characters.Purchase(901);
    ASSERT_EQ(screens.payments.size(), 1u);
    EXPECT_EQ(screens.payments[0].contents_type, Protocol::CashPaymentContent::PURCHASE_CHARACTER);
    EXPECT_EQ(screens.payments[0].cash_unsafe, 300);
    EXPECT_EQ(screens.payments[0].secret, "s901");
    // A copy is called, so the running function stays intact even if screens.paid is assigned
    // again meanwhile.
    auto paid = screens.paid;
    paid();
    paid(); // a repeated answer
    EXPECT_TRUE(Owns(901));
    // Two answers, one fish: the second answer must find the character already granted and do
    // nothing, which also keeps the number of saves at one.
    EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_FISH_TO_USERDATA), 1);
    ASSERT_EQ(screens.saves.size(), 1u);
    screens.saves[0]();
    EXPECT_EQ(CountSent(GAME_MESSAGE::PLAY_FISH_CREATION_SCENE), 1);
    EXPECT_EQ(refreshed, 1);

    characters.Purchase(901);
    EXPECT_EQ(screens.payments.size(), 1u) << "an owned character is not sold again";
}

TEST_F(ShopRewardTests, ACharacterWhosePaymentWaitsForTheServerIsNotSoldAgain)
{
    auto& characters = Attach<CCharacterManager>();
    user->account().UpdateCash(300);
    // The user has enough pearls, so the pending payment is the one reason for refusal. Neither a
    // payment nor the pearl guide may appear, and the same call succeeds once the flag is cleared.
    screens.paymentPending = true;
    characters.Purchase(901);
    EXPECT_TRUE(screens.payments.empty());
    EXPECT_EQ(screens.guides, 0);
    screens.paymentPending = false;
    characters.Purchase(901);
    EXPECT_EQ(screens.payments.size(), 1u);
}

TEST_F(ShopRewardTests, TheBenefitTextHasALinePerPositiveValue)
{
    auto& texts = lumar::ui::Localization::Shared();
    const auto* both = (*RefShop::Find(801)->refPackageRewards)[0]; // discount 10 only
    // Vitality is 0 in this row and discount is 10, so a single line results; a value of 0 adds no
    // line.
    EXPECT_EQ(CCharacterManager::GetDescToArray(*both),
              std::vector<std::string>{texts.GetFormat("shop_character_benefit_desc_3", {"10"})});
    const auto* vitality = (*RefShop::Find(901)->refPackageRewards)[0];
    // With only vitality 150 set, the joined text equals that one line, with no separator added.
    EXPECT_EQ(CCharacterManager::GetDesc(*vitality),
              texts.GetFormat("shop_character_benefit_desc_1", {"150"}));
}

} // namespace
} // namespace ExpansionMap

// Instant products: the amount at the current incomes (each at least 1), the hours of the title, the
// pearl purchase behind the confirm dialog with its popup and notice, rewards with a notice only, and
// rows that are unknown or grant nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/progression/CInstantProductManager.h"
#include "game/progression/CStoneManager.h"
#include "game/protocol/Envelope.h"
#include "game/tables/RefInstantProduct.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/progression/RewardFakes.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
// Row 1 is the one the amount tests work with: vitality for 30 pearls. Row 2 names PEARL as its
// reward, which this manager pays nothing for, so it serves the cases where a known row grants
// nothing.
std::string Rows()
{
    return R"([{"idx": 1, "is_show": true, "cost": 30, "duration": 5400, "coral_multiply": 3600, "stone_multiply": 100,
                "reward_type": "VITALITY", "currency_type": "PEARL", "icon_name": "IC_Instant", "name_key": "instantitem_name1",
                "desc_key": "instantitem_desc1", "_secret": "s1"},
               {"idx": 2, "is_show": true, "cost": 10, "duration": 3600, "coral_multiply": 3600, "stone_multiply": 0,
                "reward_type": "PEARL", "currency_type": "PEARL", "icon_name": "IC_X", "name_key": "instantitem_name1",
                "desc_key": "instantitem_desc1", "_secret": "s2"}])";
}

class CInstantProductManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the steps below write to user. Attaching the manager
        // comes last, when tables, texts and incomes are in place.
        ProgressionFixture::SetUp();
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        UseTables({{"Table/main/main_instant_product", Rows()}});
        // With no corals the coral income would be zero and counts as 1, so the coral part of the
        // row's amount is exactly 3600.
        user->userData().corals.clear();
        user->userData().stone.growth.vitality = BigInteger(int64_t{5});
        Vitality() = BigInteger();
        manager = &Attach<CInstantProductManager>();
    }
    void Pearls(int64_t n) { user->account().UpdateCash(n); }
    // The result of Find is dereferenced unchecked, so pass only an idx that Rows() holds.
    const RefInstantProduct& Row(int idx) { return *RefInstantProduct::Find(idx); }

    ProgressionTest::FakeInstantProductScreens screens;
    // Built from screens, so it must stay declared below it; members are destroyed in reverse
    // order, which ends the registration before the fake goes.
    ScopedServices<IInstantProductScreens> services{screens};
    CInstantProductManager* manager = nullptr;
};

TEST_F(CInstantProductManagerTests, TheAmountIsCoralSecondsPlusStoneTapsWithEachIncomeAtLeastOne)
{
    ASSERT_EQ(CStoneManager::GetStoneValue(), BigInteger(int64_t{5}));
    // Coral income 1 times 3600 plus stone value 5 times 100 gives 4100, the amount the purchase
    // and reward tests expect too.
    EXPECT_EQ(CInstantProductManager::CalculateReward(Row(1)), BigInteger(int64_t{3600 + 100 * 5}));
    user->userData().stone.growth.vitality = BigInteger();
    // The stone value is now zero and is raised to 1, so the taps still add 100 and the sum is
    // 3700.
    EXPECT_EQ(CInstantProductManager::CalculateReward(Row(1)), BigInteger(int64_t{3600 + 100}));
    EXPECT_EQ(CInstantProductManager::GetRewardString(Row(1)), "1") << "5400 s is one whole hour";
    EXPECT_EQ(CInstantProductManager::GetNameText(Row(1)),
              lumar::ui::Localization::Shared().GetFormat("instantitem_name1", {"1H"}));
}

TEST_F(CInstantProductManagerTests, ABoughtProductIsPaidThroughTheConfirmDialogThenShowsItsPopupAndNotice)
{
    // Exactly the price: a balance equal to the cost is enough, while 29 is refused in the table
    // of cases below.
    Pearls(30);
    user->HandleMessage(GAME_MESSAGE::BUY_INSTANT_PRODUCT, MakeGameMessageArgs(1));
    ASSERT_EQ(screens.payments.size(), 1u);
    EXPECT_EQ(screens.payments[0].contents_type, Protocol::CashPaymentContent::PURCHASE_INSTANT_PRODUCT);
    EXPECT_EQ(screens.payments[0].contents_idx, 1);
    EXPECT_EQ(screens.payments[0].cash_unsafe, 30);
    EXPECT_EQ(screens.payments[0].secret, "s1");
    EXPECT_EQ(screens.costs[0], 30);
    EXPECT_EQ(Vitality(), BigInteger()) << "nothing before the server's answer";
    // Plays the server's answer. The grant hangs on this callback, and the notice in turn on the
    // closing of the popup.
    screens.paid();
    EXPECT_EQ(Vitality(), BigInteger() + BigInteger(int64_t{4100}));
    ASSERT_EQ(screens.itemGets.size(), 1u);
    EXPECT_TRUE(screens.notices.empty());
    // The income grew before the popup closed: the notice shows the amount anew.
    user->userData().stone.growth.vitality = BigInteger(int64_t{10});
    screens.close();
    ASSERT_EQ(screens.notices.size(), 1u);
    EXPECT_TRUE(screens.notices[0].sound);
    // 3600 + 100 * 10 = 4600, although 4100 was granted: the text is calculated when the popup
    // closes.
    const std::string amount = NumberUtil::StringTrans(BigInteger(int64_t{4600}), 3);
    EXPECT_NE(screens.notices[0].text.find(amount), std::string::npos) << screens.notices[0].text;
}

TEST_F(CInstantProductManagerTests, PurchasesThatCannotGoAheadAskNothingOfTheServer)
{
    struct Case
    {
        const char* what;
        int idx;
        int64_t pearls;
        int guides;
    };
    // Only the first case lacks pearls, one short of 30, and only it opens the guide. The others
    // have 1000, so the row itself must be what stops them.
    const Case cases[] = {
        {"too few pearls", 1, 29, 1},
        {"an unknown idx", 99, 1000, 0},
        {"a row that grants nothing", 2, 1000, 0},
    };
    for (const Case& c : cases)
    {
        // Clears what the last case recorded. Assigning into the same object keeps the fake that
        // services was built from.
        screens = ProgressionTest::FakeInstantProductScreens();
        Pearls(c.pearls);
        user->HandleMessage(GAME_MESSAGE::BUY_INSTANT_PRODUCT, MakeGameMessageArgs(c.idx));
        EXPECT_TRUE(screens.payments.empty()) << c.what;
        EXPECT_EQ(screens.guides, c.guides) << c.what;
    }
}

TEST_F(CInstantProductManagerTests, ARewardGrantsAtOnceWithANoticeWithoutSoundAndAnUnknownOneIsSkipped)
{
    // After the idx come two flags: the first asks for the item popup, the second for the notice.
    // Here only the notice is wanted.
    user->HandleMessage(GAME_MESSAGE::TAKE_INSTANT_PRODUCT, MakeGameMessageArgs(1, false, true));
    EXPECT_EQ(Vitality(), BigInteger() + BigInteger(int64_t{4100}));
    EXPECT_TRUE(screens.itemGets.empty());
    ASSERT_EQ(screens.notices.size(), 1u);
    // A purchase's notice plays a sound; this one must not.
    EXPECT_FALSE(screens.notices[0].sound);

    user->HandleMessage(GAME_MESSAGE::TAKE_INSTANT_PRODUCT, MakeGameMessageArgs(99, false, true));
    user->HandleMessage(GAME_MESSAGE::TAKE_INSTANT_PRODUCT, MakeGameMessageArgs(2, true, false));
    EXPECT_EQ(Vitality(), BigInteger() + BigInteger(int64_t{4100}))
        << "unknown and non-vitality rows pay nothing";
    EXPECT_EQ(screens.itemGets.size(), 1u) << "the non-vitality row still shows its popup when asked";
}

} // namespace
} // namespace ExpansionMap

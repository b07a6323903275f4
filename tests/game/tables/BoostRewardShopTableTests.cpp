/*
 * Exercises the lookups and load-time linking of the booster, skill, reward, achievement, quest,
 * statistics and shop tables against one base set of rows. SetUp loads a manager for each test,
 * and the static Ref lookups then answer from it without being handed it, so it has to stay alive
 * while row pointers are in use. Where the linking itself is under test, the manager's own lists
 * are read directly. The expected numbers are rows of BaseFixture, so a change to those rows has
 * to be matched here.
 */
#include <gtest/gtest.h>

#include "tests/game/tables/TableFixture.h"

namespace ExpansionMap::TablesTest
{
namespace
{

// gtest builds a new fixture object per test, so a row changed in one test, such as a localized
// price, does not reach the next.
class BoostRewardShopTableTest : public ::testing::Test
{
protected:
    void SetUp() override { tm = Load(BaseFixture()); }
    std::unique_ptr<CTableManager> tm;
};

TEST_F(BoostRewardShopTableTest, SkillAndArtifactLevelsCountDifferently)
{
    // Five skill rows and six artifact rows both give 5. The artifact's level 0 row must not raise
    // its maximum, so a plain row count would be right for skills and one too high for artifacts.
    EXPECT_EQ(RefSkill::MaxLevel(1), 5);    // rows for levels 1..5
    EXPECT_EQ(RefArtifact::MaxLevel(7), 5); // rows for levels 0..5
    EXPECT_EQ(RefArtifact::Find(7)->MaxLevel(), 5);
    EXPECT_EQ(RefSkill::FindLevel(1, 3)->cost, 20);
    // A level past the last one gives null; it is not clamped to level 5.
    EXPECT_EQ(RefSkill::FindLevel(1, 6), nullptr);
    EXPECT_EQ(RefArtifact::FindLevel(7, 0)->_secret, "l0");
    EXPECT_EQ(RefArtifact::Find(7)->FindLevel(9), nullptr);
    // an idx without a row
    EXPECT_EQ(RefSkill::FindLevel(42, 1), nullptr);
    EXPECT_EQ(RefSkill::MaxLevel(42), 0);
    EXPECT_EQ(RefArtifact::FindLevel(42, 0), nullptr);
    // With no rows the result is 0, where a row count less one would give -1.
    EXPECT_EQ(RefArtifact::MaxLevel(42), 0);
    EXPECT_EQ(RefSkill::Find(SKILL_TYPE::PRODUCT_INCREASE)->idx, 2);
    EXPECT_FLOAT_EQ(RefSkillRecharge::Find()->cooltime, 600.0f);
}

TEST_F(BoostRewardShopTableTest, BoosterShowListIsAFreshListEachCall)
{
    // Two of the three booster rows are in the show list. Emptying the local list must leave both
    // the next show list and the full table as they were.
    auto list = RefBooster::FindShowList();
    ASSERT_EQ(list.size(), 2u);
    list.clear();
    EXPECT_EQ(RefBooster::FindShowList().size(), 2u);
    EXPECT_EQ(RefBooster::FindAll().size(), 3u);
    EXPECT_EQ(RefBooster::Find(BOOSTER_TYPE::FISHCOST_DISCOUNT)->idx, 3);
}

TEST_F(BoostRewardShopTableTest, ABoosterCopyChangesWithoutTouchingTheTable)
{
    const RefBooster* row = RefBooster::Find(1);
    RefBooster copy = RefBooster::Copy(*row);
    // The first argument becomes duration and the second cooltime. The 0 is stored as a value and
    // does not mean "keep the old 7200".
    copy.SetAnotherValue(900.0f, 0.0f);
    EXPECT_FLOAT_EQ(row->duration, 3600.0f);
    EXPECT_FLOAT_EQ(row->cooltime, 7200.0f);
    EXPECT_FLOAT_EQ(copy.duration, 900.0f);
    EXPECT_FLOAT_EQ(copy.cooltime, 0.0f);
    // idx through cooltime_trial are copied; the last four stay empty
    EXPECT_EQ(copy.idx, 1);
    EXPECT_EQ(copy.name_key, "booster_1");
    EXPECT_FLOAT_EQ(copy.cooltime_trial, 120.0f);
    EXPECT_EQ(copy.env_effect_key, "");
    EXPECT_EQ(copy.weather_type, WEATHER_TYPE::NONE);
    EXPECT_EQ(copy.attribution_event, "");
    EXPECT_EQ(copy._secret, "");
}

TEST_F(BoostRewardShopTableTest, BoosterLevelsAndMidasTap)
{
    // Booster 1 has three level rows but a maximum of 7, so the maximum cannot be the number of
    // rows.
    EXPECT_EQ(RefBoosterLevel::GetMaxLevel(1), 7);
    EXPECT_EQ(RefBoosterLevel::GetMaxLevel(2), 0);
    EXPECT_FALSE(RefBoosterLevel::IsExistData(2));
    EXPECT_EQ(RefBoosterLevel::GetListLevelData(1).size(), 3u);
    EXPECT_EQ(RefMidasTap::Find()->idx, 2); // two default rows: the first
}

TEST_F(BoostRewardShopTableTest, AchievementTiersAreFoundByTypeAndStep)
{
    // The second argument is the step already reached: 0 gives step 1 and 1 gives step 2. At step
    // 3, the last, the same tier comes back instead of null, so a caller cannot use null to detect
    // a finished mission.
    EXPECT_EQ(RefAchievement::FindNextReward(MISSION_TYPE::TAP_COUNT, 0)->step, 1);
    EXPECT_EQ(RefAchievement::FindNextReward(MISSION_TYPE::TAP_COUNT, 1)->step, 2);
    EXPECT_EQ(RefAchievement::FindNextReward(MISSION_TYPE::TAP_COUNT, 3)->step, 3);
    // Null stands for a mission type that has no achievement rows.
    EXPECT_EQ(RefAchievement::FindNextReward(MISSION_TYPE::PLAYTIME, 0), nullptr);
    EXPECT_EQ(RefAchievement::GetUnderCount(MISSION_TYPE::TAP_COUNT, BigInteger(std::string("1000"))), 2);
    EXPECT_EQ(RefAchievement::GetUnderCount(MISSION_TYPE::TAP_COUNT, BigInteger(std::string("99"))), 0);
    EXPECT_EQ(RefAchievement::GetUnderCount(MISSION_TYPE::PLAYTIME, BigInteger(std::string("99"))), 0);
    // With step 2 reached this is the third tier. Its previous goal must equal the goal of step 2,
    // which is fetched below by passing 1.
    const RefAchievement* third = RefAchievement::FindNextReward(MISSION_TYPE::TAP_COUNT, 2);
    EXPECT_EQ(RefAchievement::GetPreviousGoal(*third),
              RefAchievement::FindNextReward(MISSION_TYPE::TAP_COUNT, 1)->goal);
    // The first tier has nothing before it, so its previous goal is a default BigInteger.
    EXPECT_EQ(RefAchievement::GetPreviousGoal(*RefAchievement::FindNextReward(MISSION_TYPE::TAP_COUNT, 0)),
              BigInteger());
}

TEST_F(BoostRewardShopTableTest, AttendanceLookupsSearchTheirOwnColumns)
{
    EXPECT_EQ(RefAttendanceInitial::Find(2)->day, 3); // between two days: the later row
    EXPECT_EQ(RefAttendanceInitial::Find(3)->day, 3);
    EXPECT_EQ(RefAttendanceInitial::Find(9)->day, 5); // past the last: the last row
    // The last row is the one for day 5, whose idx is 3.
    EXPECT_EQ(RefAttendanceInitial::FindLast()->idx, 3);
    EXPECT_EQ(RefAttendanceInitial::FindIdx(2)->fish_id, 12);
    // day 1 and idx 1 are different rows
    EXPECT_EQ(RefAttendanceContinuity::Find(1)->idx, 21);
    EXPECT_EQ(RefAttendanceContinuity::FindIdx(1)->day, 21);
    // Continuity days must match exactly: day 3 has no row and gives null, where the initial table
    // would move on to a later day.
    EXPECT_EQ(RefAttendanceContinuity::Find(3), nullptr);
    // The last row is that of day 21, although its idx, 1, is lower than the 21 of the day 1 row.
    EXPECT_EQ(RefAttendanceContinuity::FindLast()->idx, 1);
}

TEST_F(BoostRewardShopTableTest, GiftBoxAndOfferLookups)
{
    EXPECT_EQ(RefGiftbox::FindDefault()->resorce, "box");
    EXPECT_EQ(RefGiftboxReward::Find(3)->type, RefGiftboxReward::TYPE::BOOSTER);
    EXPECT_EQ(RefGiftboxReward::FindAll().size(), 3u);
    // Find is overloaded: a REWARD_TYPE searches the reward column, a plain int searches idx.
    EXPECT_EQ(RefADFree::Find(REWARD_TYPE::PEARL)->idx, 2);
    EXPECT_EQ(RefADFree::Find(1)->reward_type, REWARD_TYPE::VITALITY);
    EXPECT_EQ(RefADFree::Find(REWARD_TYPE::GEM), nullptr);
    // the same file read as the seasonal layout
    EXPECT_EQ(RefChristmasGiftbox::Find("slots"), 4);
    // An absent key reads as 0, so the result alone does not tell it from a stored 0.
    EXPECT_EQ(RefChristmasGiftbox::Find("absent"), 0);
    EXPECT_EQ(RefChristmasGiftboxReward::FindByFishId(11)->idx, 1);
    EXPECT_EQ(RefChristmasGiftboxReward::Find(1)->reward_type, GIFTBOX_REWARD_TYPE::UNLOCK);
}

TEST_F(BoostRewardShopTableTest, SeasonalRandomRewardFallsBackToRowZero)
{
    // running sums 0.5, 0.75, 1.0 of percent shares
    EXPECT_EQ(RefChristmasGiftboxRandomReward::PickForDraw(0.0f)->idx, 1);
    // The pick is the first row whose running sum reaches the draw: 0.6 is above 0.5 but not above
    // 0.75, hence row 2.
    EXPECT_EQ(RefChristmasGiftboxRandomReward::PickForDraw(0.6f)->idx, 2);
    // A draw equal to the last sum still belongs to the last row. With a strict comparison it
    // would match nothing and fall back to row 1.
    EXPECT_EQ(RefChristmasGiftboxRandomReward::PickForDraw(1.0f)->idx, 3);
    EXPECT_EQ(RefChristmasGiftboxRandomReward::PickForDraw(50.0f)->idx, 1);
}

TEST_F(BoostRewardShopTableTest, QuestTasksAreLinkedAndShowTheirAmounts)
{
    const RefQuest* quest = RefQuest::Find(1);
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->tasks.size(), 2u);
    EXPECT_EQ(RefQuest::FindByRewardId(5), quest);
    EXPECT_EQ(RefQuest::FindByRewardCardId(6), quest);
    EXPECT_FALSE(RefQuest::Exists(0));
    EXPECT_EQ(RefQuestTask::Find(1)->condition_amount_str, "1500");
    EXPECT_EQ(RefQuestTask::Find(2)->condition_amount_str, "1.500A");
}

TEST_F(BoostRewardShopTableTest, StatisticsEntriesShareLinesByGroup)
{
    ASSERT_EQ(tm->statistics.size(), 2u);
    // Entries of one group share a line. Entry 3 joins entry 1 although entry 2 lies between them
    // by id, so grouping does not depend on neighbours.
    const auto& lists = tm->statistics[0].lists;
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[0]->datas.size(), 2u);
    EXPECT_EQ(lists[0]->datas[0]->data_id, 1);
    EXPECT_EQ(lists[0]->datas[1]->data_id, 3);
    EXPECT_EQ(lists[1]->datas[0]->data_id, 2);
    EXPECT_EQ(tm->statistics[1].lists.size(), 1u);
}

TEST_F(BoostRewardShopTableTest, AStatisticsEntryWithoutItsPageIsSkippedWithALog)
{
    // The capture starts after SetUp has loaded once, so the count of 1 belongs to the second load
    // alone.
    LogCapture log;
    auto again = Load(BaseFixture());
    EXPECT_EQ(log.Count("Skipped statistic_data row 4: no statistic page 9"), 1);
}

TEST_F(BoostRewardShopTableTest, ShopCategoryLookupsFilterByVisibility)
{
    // Reduces rows to their idx values, so one comparison checks both membership and order.
    auto idxOf = [](const std::vector<const RefShop*>& rows)
    {
        std::vector<int> out;
        for (const RefShop* r : rows)
            out.push_back(r->idx);
        return out;
    };
    // The single-category overload leaves out product 200, which the vector overload below returns
    // for the same category. The two are not interchangeable.
    EXPECT_EQ(idxOf(RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_PACKAGE)), (std::vector<int>{201}));
    EXPECT_EQ(idxOf(RefShop::FindAllByCategory(std::vector<MENU_CATEOGRY>{MENU_CATEOGRY::CATEGORY_PACKAGE})),
              (std::vector<int>{200, 201}));
    EXPECT_EQ(idxOf(RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_PEARL)),
              (std::vector<int>{100, 101, 400}));
}

TEST_F(BoostRewardShopTableTest, ShopLinksAndProductIds)
{
    const RefShop* first = RefShop::Find(101);
    // The link runs from 100 to 101: 100 reports a priority item, 101 finds 100 as its linker, and
    // nothing links to 100.
    EXPECT_TRUE(RefShop::Find(100)->HasPriorityItem());
    EXPECT_TRUE(first->IsSomeoneLinkedMe());
    EXPECT_EQ(first->FindWhoLinkedMe()->idx, 100);
    EXPECT_FALSE(RefShop::Find(100)->IsSomeoneLinkedMe());
    EXPECT_EQ(RefShop::FindByEngineProductID("pkg_a")->idx, 201);
    EXPECT_EQ(RefShop::FindByEngineProductID("PKG_A"), nullptr);
    EXPECT_EQ(RefShop::FindByEngineProductID("pearl_old"), nullptr); // out of service
    // The setter works through a const pointer and changes the table row itself, as the second
    // Find shows.
    first->SetLocalizedPrice("$0.99");
    EXPECT_EQ(RefShop::Find(101)->localized_price, "$0.99");
}

TEST_F(BoostRewardShopTableTest, FormatArgumentsAreShownOnlyWhenDecimal)
{
    struct Case
    {
        const char* text;
        const char* shown;
    };
    // The whole text must be an integer: "12a" and "1.5" give an empty text instead of a partial
    // number. Blanks around " 300 " are ignored, and 1234567 is grouped in threes.
    const Case cases[] = {
        {"1200", "1,200"}, {"1234567", "1,234,567"}, {"7", "7"}, {"", ""}, {"abc", ""}, {"12a", ""},
        {"1.5", ""},       {" 300 ", "300"}};
    for (const auto& c : cases)
    {
        RefShop row;
        row.name_arg0 = c.text;
        EXPECT_EQ(row.GetNameArg0Text(), c.shown) << c.text;
    }
    EXPECT_EQ(RefShop::Find(100)->GetDescArg0Text(), "");
}

TEST_F(BoostRewardShopTableTest, PackageRewardOfAFishComesFromTheOfferedProducts)
{
    const std::vector<const RefShop*> offered = RefShop::FindAllByCategory(MENU_CATEOGRY::CATEGORY_CHARACTER);
    // The result is the reward list of an offered product that contains fish 14, here product 301.
    const auto* rewards = RefShopPackageReward::FindPackageRewardFromRefFish(14, offered);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->front()->shop_idx, 301);
    EXPECT_EQ(RefShopPackageReward::FindPackageRewardFromRefFish(11, offered), nullptr);
    // Product 300 does not hold fish 14, and the search does not go beyond the products handed in.
    EXPECT_EQ(RefShopPackageReward::FindPackageRewardFromRefFish(14, {RefShop::Find(300)}), nullptr);
    EXPECT_EQ(RefShopPackageReward::FindAll(REWARD_TYPE::CHARACTER).size(), 2u);
    EXPECT_EQ(RefShopEffect::Find(201)->effect_key, SHOP_EFFECT_TYPE::DROP_HEART);
}

TEST_F(BoostRewardShopTableTest, InstantProductTextsUseWholeHours)
{
    const RefInstantProduct* product = RefInstantProduct::Find(1);
    // In titles {0} is the hours with an H. In descriptions {0} is the caller's amount text and
    // {1} the bare hours, so the two templates cannot be swapped.
    EXPECT_EQ(product->GetTitleText("{0} of income"), "1H of income");
    EXPECT_EQ(RefInstantProduct::Find(2)->GetTitleText("{0}"), "2H");
    EXPECT_EQ(product->GetDescText("Get {0} ({1} hours)", "12.500A"), "Get 12.500A (1 hours)");
    // Products 1 and 2 both exist, yet one is in the show list.
    EXPECT_EQ(RefInstantProduct::FindShowList().size(), 1u);
    EXPECT_EQ(RefItem::FindAll(ITEM_TYPE::TANK_PRESET).size(), 2u);
}

} // namespace
} // namespace ExpansionMap::TablesTest

/*
 * Covers the fish tables: behaviour and animation weights turned into cumulative chances, unlock
 * conditions grouped by fish, type texts and colours, and the correction of out-of-range cells at
 * load. Random choices are split into a draw and a fixed pick, GetStateForDraw and PickForDraw, so
 * tests can feed in exact draw values; where the random form is called many times, TableRandom is
 * seeded first. Most expectations rest on the rows of BaseFixture, while the refusal test swaps in
 * one table per case and the authored test reads the real content tables.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "game/tables/TableRandom.h"
#include "tests/game/tables/TableFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap::TablesTest
{
namespace
{

// Tests that need other rows are plain TESTs that make their own manager, so the base load is not
// done for them.
class FishTableTest : public ::testing::Test
{
protected:
    void SetUp() override { tm = Load(BaseFixture()); }
    std::unique_ptr<CTableManager> tm;
};

TEST_F(FishTableTest, BehaviourWeightsBecomeCumulativeAndDrawsPickTheirState)
{
    const RefFishAIProperty* p = RefFishAIProperty::Find(11);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->chance_sum, 20);
    std::vector<int> entries;
    for (const auto& [state, value] : p->state_chance)
        entries.push_back(value);
    // Weights 10, 0, 5, 0 and 5 become running sums. A weight of 0 repeats the sum before it,
    // which gives its state an empty range.
    EXPECT_EQ(entries, (std::vector<int>{10, 10, 15, 15, 20}));
    // Draws run from 1 to chance_sum, both included: 1 to 10 is IDLE, 11 to 15 SIT and 16 to 20
    // BREACHING. A draw from 0 would give IDLE one share too many.
    for (int r = 1; r <= 20; ++r)
    {
        const ANIMAL_AI_STATE expected =
            r <= 10 ? ANIMAL_AI_STATE::IDLE : (r <= 15 ? ANIMAL_AI_STATE::SIT : ANIMAL_AI_STATE::BREACHING);
        EXPECT_EQ(p->GetStateForDraw(r), expected) << r;
    }
    // The seed makes the 200 draws below the same on each run.
    TableRandom::Seed(7);
    for (int i = 0; i < 200; ++i)
    {
        const auto s = p->GetRandomState();
        // MOVE and SWIM have no weight here. Their sums equal the one before, so the earlier state
        // is reached first at any draw.
        EXPECT_NE(s, ANIMAL_AI_STATE::MOVE);
        EXPECT_NE(s, ANIMAL_AI_STATE::SWIM);
    }
}

TEST_F(FishTableTest, AProfileWithoutWeightsAlwaysIdles)
{
    const RefFishAIProperty* p = RefFishAIProperty::Find(12);
    ASSERT_NE(p, nullptr);
    // A sum of 0 leaves no valid draw between 1 and the sum, so IDLE has to be returned without
    // one.
    EXPECT_EQ(p->chance_sum, 0);
    EXPECT_EQ(p->GetRandomState(), ANIMAL_AI_STATE::IDLE);
}

TEST_F(FishTableTest, AnUnknownProfileFallsBackToTheFirstRow)
{
    // A fish with an unknown profile number still gets a usable profile, the first row, instead of
    // null.
    EXPECT_EQ(RefFishAIProperty::Find(999)->idx, 11);
}

TEST_F(FishTableTest, TransferRatiosStayInsideTheHalfOpenRange)
{
    TableRandom::Seed(3);
    std::set<int> seen;
    const RefFishAIProperty* p = RefFishAIProperty::Find(11);
    for (int i = 0; i < 3000; ++i)
    {
        const float ratio = p->GetTransferRatio();
        // Adding 0.5 before the cast rounds to the nearest whole number; a ratio times 100 may
        // land just under it, and truncation would then report one per cent less.
        const int percent = static_cast<int>(ratio * 100.0f + 0.5f);
        EXPECT_GE(percent, 20);
        EXPECT_LE(percent, 49);
        seen.insert(percent);
    }
    // 20 to 49 makes 30 values. Seeing each of them shows that both ends are reachable and that 50
    // is excluded.
    EXPECT_EQ(seen.size(), 30u);
    EXPECT_FLOAT_EQ(RefFishAIProperty::Find(12)->GetTransferRatio(), 0.30f);
}

TEST_F(FishTableTest, CreationPlaceGivesTheInitialLocation)
{
    // Sea also serves as the fallback, so an unknown creation place still gives the fish a valid
    // start.
    struct Case
    {
        int fish;
        FISH_LOCATION expected;
    };
    // 11: Sea, 12: out-of-range value 5, 13: Fly, 14: Land
    const Case cases[] = {{11, FISH_LOCATION::SEA},
                          {12, FISH_LOCATION::SEA},
                          {13, FISH_LOCATION::SKY},
                          {14, FISH_LOCATION::LAND}};
    for (const auto& c : cases)
        EXPECT_EQ(RefFish::Find(c.fish)->GetInitialLocation(), c.expected) << c.fish;
}

TEST_F(FishTableTest, ScaleAndSpeedUseTheRangeOnlyWhenItsMinimumIsPositive)
{
    // The range of fish 15 has no positive minimum, so its single values 3.0 and 1.5 come back
    // unchanged.
    EXPECT_FLOAT_EQ(RefFish::Find(15)->GetRandomIngameScale(), 3.0f);
    EXPECT_FLOAT_EQ(RefFish::Find(15)->GetRandomWalkigSpeed(), 1.5f);
    TableRandom::Seed(11);
    for (int i = 0; i < 100; ++i)
    {
        const float s = RefFish::Find(14)->GetRandomIngameScale();
        // Fish 14 has a usable range, and both ends are allowed results.
        EXPECT_GE(s, 0.8f);
        EXPECT_LE(s, 1.2f);
    }
}

TEST_F(FishTableTest, MovementTypesDecideWalkingAndFlying)
{
    EXPECT_TRUE(RefFish::Find(15)->CanWalking());
    EXPECT_FALSE(RefFish::Find(15)->CanFlying());
    // Fish 14 is created on land yet flies and does not walk, so these answers do not follow from
    // the creation place.
    EXPECT_TRUE(RefFish::Find(14)->CanFlying());
    EXPECT_FALSE(RefFish::Find(14)->CanWalking());
}

TEST_F(FishTableTest, FindLogsAnUnknownFishAndReturnsNothing)
{
    // An unknown fish is logged as well as returned as null, so code that merely probes for an idx
    // leaves a message behind.
    LogCapture log;
    EXPECT_EQ(RefFish::Find(404), nullptr);
    EXPECT_EQ(log.Count("Cannot find fish!! fishId : 404"), 1);
    // The normal fish stand in the order 15, 13, 14, 11, and the first one with an idx above 12 is
    // taken. That is 15, although 13 is the closer number.
    EXPECT_EQ(RefFish::FindNextNormalFish(12)->idx, 15); // list order, not idx order
    // No normal fish has an idx above 15, so the result is null even though three fish follow it
    // in the list.
    EXPECT_EQ(RefFish::FindNextNormalFish(15), nullptr);
    EXPECT_EQ(RefFish::FindAllInAppProduct(), (std::vector<int>{12}));
    EXPECT_EQ(RefFish::FindAllCharacterProduct(), (std::vector<int>{13, 14}));
}

TEST_F(FishTableTest, UnlockConditionsOfEveryMatchedFishAreReturned)
{
    // a progress record that matches only fish 14's photo condition
    auto matchesPhoto = [](const RefFishUnlockCondition& row)
    { return row.condition_type == FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO && row.fish_id == 11; };
    // One matching condition selects the fish, and then all of that fish's conditions are
    // returned. This is why the SKILL_USE row appears although the predicate rejects it.
    const auto rows = RefFishUnlockCondition::FindAllMatching(matchesPhoto);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->condition_type, FISH_UNLOCK_CONDITION_TYPE::TAKE_FISH_PHOTO);
    EXPECT_EQ(rows[1]->condition_type, FISH_UNLOCK_CONDITION_TYPE::SKILL_USE);
    // Groups the flat rows into pairs of fish id and condition list, here a single pair for fish
    // 14.
    const RefFishUnlockConditionsByFishId byFish(rows);
    ASSERT_EQ(byFish.conditions.size(), 1u);
    EXPECT_EQ(byFish.conditions[0].first, 14);
    EXPECT_EQ(byFish.Find(14)->size(), 2u);

    // The lookup accepts a type of the caller's own that offers IsEqual for a condition row, so a
    // test needs no real progress record.
    struct Action
    {
        bool IsEqual(const RefFishUnlockCondition& row) const { return row.coral_id == 1; }
    };
    EXPECT_EQ(RefFishUnlockCondition::FindAllFishByUnlockAction(Action{}).Find(13)->size(), 1u);
    EXPECT_TRUE(RefFishUnlockCondition::FindAllFishByUnlockAction(Action{}).Find(14) == nullptr);
    EXPECT_TRUE(RefFishUnlockConditionsByFishId(RefFishUnlockCondition::FindAllMatching(
                                                    [](const RefFishUnlockCondition&) { return false; }))
                    .IsEmpty());
}

TEST_F(FishTableTest, FamilyListsAndTypeTextsComeFromTheTypeTables)
{
    EXPECT_EQ(RefFishTypeRelation::FindFamilyTypeList(FISH_CLASS_TYPE::None)->size(), 43u);
    // A class without relation rows gives null, not an empty list, so callers must check before
    // iterating.
    EXPECT_EQ(RefFishTypeRelation::FindFamilyTypeList(FISH_CLASS_TYPE::Scyphozoa), nullptr);
    EXPECT_EQ(RefFishClassType::FindTextcode(FISH_CLASS_TYPE::Bird), "class_bird");
    EXPECT_EQ(RefFishClassType::FindTextcode(FISH_CLASS_TYPE::Mammal), ""); // dropped for service 0
    EXPECT_EQ(RefFishClassType::GetTotalCount(), 2);
    EXPECT_EQ(RefFishMovementType::FindIcon(FISH_MOVEMENT_TYPE::Land), "icon_land");
    EXPECT_EQ(RefFishMovementType::FindTextcode(FISH_MOVEMENT_TYPE::Ocean), "");
    // Both colours have distinct channels, so a swapped order would show: 17, 34, 51 and 68 are
    // the hex bytes 11, 22, 33 and 44.
    EXPECT_EQ(RefFishGradeType::Find(HIDDEN_FISH_GRADE::RARE)->color, (TableColor{255, 128, 0, 255}));
    EXPECT_EQ(RefFishGradeType::Find(HIDDEN_FISH_GRADE::UNIQUE)->color, (TableColor{17, 34, 51, 68}));
    EXPECT_EQ(RefFishGradeType::FindTextcode(HIDDEN_FISH_GRADE::COMMON), "");
}

TEST_F(FishTableTest, AnimationsFallBackToFamilyNoneAndOneRowIsReturnedWithoutADraw)
{
    // fish 12: Seal, MEDIUM; Seal has only SMALL rows, so the None MEDIUM row serves
    const RefFishAnimation* a =
        RefFishAnimation::GetRandomAnimation(*RefFish::Find(12), ANIMAL_AI_STATE::IDLE);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->animation_name, "none_idle");
    // fish 13: Seal, SMALL: its own single row
    EXPECT_EQ(RefFishAnimation::GetRandomAnimation(*RefFish::Find(13), ANIMAL_AI_STATE::IDLE)->animation_name,
              "seal_small_idle");
    // The capture starts after the successful lookups, so the counts below belong to the failing
    // one.
    LogCapture log;
    // Without a row for SWIM even after the fallback the result is null, and the message names the
    // fish and the state.
    EXPECT_EQ(RefFishAnimation::GetRandomAnimation(*RefFish::Find(13), ANIMAL_AI_STATE::SWIM), nullptr);
    EXPECT_EQ(log.Count("Cannot find animation! fish idx : 13"), 1);
    EXPECT_EQ(log.Count("AI_STATE : SWIM"), 1);
}

TEST_F(FishTableTest, AnimationDrawsWeightRowsByTheirOwnChance)
{
    // family 5, SMALL, MOVE: rows a (10) and b (20, cumulative 30), then d (4) in a new run
    const auto rows = RefFishAnimation::FindAnmationNames(static_cast<FISH_FAMILY_TYPE>(5),
                                                          FISH_SIZE_TYPE::SMALL, ANIMAL_AI_STATE::MOVE);
    ASSERT_EQ(rows.size(), 3u);
    // The first row whose cumulative chance reaches the draw wins: a takes 1 to 10 and b takes 11
    // to 30, which is twenty draws for b's own chance of 20.
    EXPECT_EQ(RefFishAnimation::PickForDraw({rows[0], rows[1]}, 10)->animation_name, "a");
    EXPECT_EQ(RefFishAnimation::PickForDraw({rows[0], rows[1]}, 11)->animation_name, "b");
    EXPECT_EQ(RefFishAnimation::PickForDraw({rows[0], rows[1]}, 30)->animation_name, "b");
    // beyond every chance: the first row
    EXPECT_EQ(RefFishAnimation::PickForDraw(rows, 31)->animation_name, "a");
}

TEST(AuthoredFishAnimationTest, PenguinIdleDrawsHalfFlapAThirdAndAFifthAtEverySize)
{
    const std::filesystem::path root = LUMAR_CONTENT_DIR;
    // The authored tables may be absent from a checkout; the test is then skipped, not failed.
    if (!std::filesystem::exists(root / "Table" / "main"))
        GTEST_SKIP() << "no authored tables under " << root.string();
    CTableManager tm;
    tm.MakeCurrent();
    tm.LoadCommon();
    tm.Initialize(MAP_CODE::main);
    for (FISH_SIZE_TYPE size : {FISH_SIZE_TYPE::SMALL, FISH_SIZE_TYPE::MEDIUM})
    {
        const auto rows =
            RefFishAnimation::FindAnmationNames(FISH_FAMILY_TYPE::Penguin, size, ANIMAL_AI_STATE::IDLE);
        // Stops before rows.back() below is called on a list that might be empty.
        ASSERT_EQ(rows.size(), 3u) << EnumName(size);
        // every draw of 1..top, as GetRandomAnimation makes them, in per cent
        std::map<std::string, int> drawn;
        // The last cumulative chance is the total as long as the three rows form a single run.
        const int top = rows.back()->chance;
        // Trying each draw once gives exact shares without randomness.
        for (int r = 1; r <= top; ++r)
            ++drawn[RefFishAnimation::PickForDraw(rows, r)->animation_name];
        // The counter is reused for the percentage; integer division drops any fraction.
        for (auto& [name, count] : drawn)
            count = count * 100 / top;
        EXPECT_EQ(drawn, (std::map<std::string, int>{{"idle_01", 50}, {"idle_flap", 30}, {"idle_02", 20}}))
            << EnumName(size);
    }
}

TEST(FishTableRefusalTest, OutOfRangeFishValuesAreRefusedAtLoadWithOneWarningEach)
{
    const std::string m = "Table/main/main_";
    // The inside of a JSON object without its braces. Cases wrap it and append one bad column, so
    // the other weights, 10 for idle and 5 for sit, stay known.
    const std::string profile11 = R"("idx": 11, "state_idle": 10, "state_sit": 5, "transfer_rate_min": 20)";
    struct Case
    {
        const char* what;
        std::string file;
        std::string rows;            // the file's new text
        const char* line;            // the warning, empty for none
        // Runs while the case's manager is alive, because it reads through the static lookups.
        std::function<void()> holds; // what the loaded rows hold instead
    };
    const Case cases[] = {
        {"boundary values are sound", m + "fish_ai_property",
         R"([{"idx": 11, "state_idle": 0, "state_walk": 0, "state_sit": 0, "state_swim": 0, "state_breaching": 0}])",
         "", [] { EXPECT_EQ(RefFishAIProperty::Find(11)->chance_sum, 0); }},
        {"negative hidden chance", m + "fish", R"([{"idx": 13, "hidden_chance": -0.5, "ingame_scale": 1.0}])",
         "table fish row 13: hidden_chance -0.5 below 0; 0 used, left out of the draw",
         [] { EXPECT_FLOAT_EQ(RefFish::Find(13)->hidden_chance, 0.0f); }},
        {"scale missing", m + "fish", R"([{"idx": 11}])",
         "table fish row 11: ingame_scale 0 not above 0; 1 used",
         [] { EXPECT_FLOAT_EQ(RefFish::Find(11)->GetRandomIngameScale(), 1.0f); }},
        {"negative scale", m + "fish", R"([{"idx": 11, "ingame_scale": -2.0}])",
         "table fish row 11: ingame_scale -2 not above 0; 1 used",
         [] { EXPECT_FLOAT_EQ(RefFish::Find(11)->GetIngameScale(), 1.0f); }},
        {"negative walk weight", m + "fish_ai_property", "[{" + profile11 + R"(, "state_walk": -5}])",
         "table fish_ai_property row 11: state_walk -5 below 0; 0 used, left out of the draw",
         []
         {
             // With -5 counted as 0 the sums run 10, 10, 15 and SIT keeps draws 11 to 15. Left in,
             // they would run 10, 5, 10 and no draw would reach SIT.
             const RefFishAIProperty* p = RefFishAIProperty::Find(11);
             EXPECT_EQ(p->chance_sum, 15);
             EXPECT_EQ(p->GetStateForDraw(10), ANIMAL_AI_STATE::IDLE);
             EXPECT_EQ(p->GetStateForDraw(11), ANIMAL_AI_STATE::SIT);
         }},
        {"negative last weight", m + "fish_ai_property", "[{" + profile11 + R"(, "state_breaching": -20}])",
         "table fish_ai_property row 11: state_breaching -20 below 0; 0 used, left out of the draw",
         [] { EXPECT_EQ(RefFishAIProperty::Find(11)->chance_sum, 15); }},
        {"negative animation chance", m + "fish_animation",
         R"([{"family_type": 5, "ai_state": 1, "chance": 10, "size": 0, "animation_name": "a"},
             {"family_type": 5, "ai_state": 1, "chance": -4, "size": 0, "animation_name": "b"},
             {"family_type": 5, "ai_state": 1, "chance": 6, "size": 0, "animation_name": "c"}])",
         "table fish_animation row Accipitridae SMALL MOVE b: chance -4 below 0; 0 used, left out of the "
         "draw",
         []
         {
             const auto rows = RefFishAnimation::FindAnmationNames(
                 static_cast<FISH_FAMILY_TYPE>(5), FISH_SIZE_TYPE::SMALL, ANIMAL_AI_STATE::MOVE);
             // The row with the refused chance stays in the list. It repeats the sum before it, so
             // it is found but not drawn.
             ASSERT_EQ(rows.size(), 3u);
             // 10 + 0 + 6 = 16, so draw 11 already belongs to c.
             EXPECT_EQ(rows[2]->chance, 16);
             EXPECT_EQ(RefFishAnimation::PickForDraw(rows, 10)->animation_name, "a");
             EXPECT_EQ(RefFishAnimation::PickForDraw(rows, 11)->animation_name, "c");
         }},
        {"unlock amount 0", m + "fish_unlock_condition",
         R"([{"service": 1, "unlock_fish_id": 13, "condition_type": "CORAL_LEVEL", "coral_id": 1, "amount": 0}])",
         "table fish_unlock_condition row of fish 13 CORAL_LEVEL: amount 0 below 1; 1 used",
         [] { EXPECT_EQ(RefFishUnlockCondition::FindAll(13).at(0)->amount, 1); }},
        {"negative unlock amount", m + "fish_unlock_condition",
         R"([{"service": 1, "unlock_fish_id": 14, "condition_type": "SKILL_USE", "skill_id": 1, "amount": -3}])",
         "table fish_unlock_condition row of fish 14 SKILL_USE: amount -3 below 1; 1 used",
         [] { EXPECT_EQ(RefFishUnlockCondition::FindAll(14).at(0)->amount, 1); }},
        {"default bubble without interval", m + "bubble",
         R"([{"idx": 1, "is_default": 0, "interval": 5.0}, {"idx": 2, "is_default": 1, "total_count": 3}])",
         "table bubble row 2: interval 0 not above 0; row skipped",
         []
         {
             // The skipped row was the default one. Row 1 does not take its place, so callers must
             // expect null here.
             EXPECT_EQ(RefBubble::FindDefualt(), nullptr);
             EXPECT_EQ(CTableManager::Tables().bubbles.size(), 1u);
         }},
        {"negative interval", m + "bubble",
         R"([{"idx": 1, "interval": -1.0}, {"idx": 2, "is_default": 1, "total_count": 3, "interval": 8.0}])",
         "table bubble row 1: interval -1 not above 0; row skipped",
         [] { EXPECT_EQ(CTableManager::Tables().bubbles.size(), 1u); }},
        {"negative bubble count", m + "bubble",
         R"([{"idx": 2, "is_default": 1, "total_count": -3, "interval": 8.0}])",
         "table bubble row 2: total_count -3 below 0; 0 used",
         [] { EXPECT_EQ(RefBubble::FindDefualt()->total_count, 0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy of the base files, so its replaced table does not
        // leak into the next.
        Files files = BaseFixture();
        files[c.file] = c.rows;
        lumar::testing::LogCapture log;
        auto tm = Load(files);
        const int expected = *c.line != '\0' ? 1 : 0;
        // Counting warnings of any text catches a second message for the same value. It also means
        // the base rows must load without a warning of their own.
        EXPECT_EQ(log.Count(lumar::LogLevel::Warning), expected) << "one warning per refused value";
        if (expected != 0)
        {
            EXPECT_EQ(log.Count(lumar::LogLevel::Warning, c.line), 1);
        }
        c.holds();
    }
}

TEST_F(FishTableTest, SmallFishTablesAnswerTheirLookups)
{
    // The default bubble is the row marked is_default, here idx 2, not the first row.
    EXPECT_EQ(RefBubble::FindDefualt()->idx, 2);
    EXPECT_FLOAT_EQ(RefSchoolChild::GetData(PROPERTY_TYPE::Y_OFFSET), 2.5f);
    EXPECT_FLOAT_EQ(RefSchoolChild::GetData(PROPERTY_TYPE::X_OFFSET), 0.0f);
    EXPECT_EQ(RefHermitCrabLevel::GetLevelData(4)->level, 4);
    // Level 4 is found above and is also the highest, so the lookup by level reaches the last row.
    EXPECT_EQ(RefHermitCrabLevel::GetMaxLevel(), 4);
}

} // namespace
} // namespace ExpansionMap::TablesTest

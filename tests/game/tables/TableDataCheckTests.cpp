/*
 * Runs the table data check over a small table set that has no problem, over copies of it with one
 * table replaced, and over the authored content. Each set is loaded into a manager first, and the
 * check then returns its findings as a list of texts. The broken cases build on the sound set
 * reporting nothing: only then does a finding come from the replaced table.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "game/tables/TableDataCheck.h"
#include "tests/game/tables/TableFixture.h"

namespace ExpansionMap::TablesTest
{
namespace
{

// Looks for a fragment in any of the problems, so a case passes even when its change causes
// further reports. An empty list gives false.
bool Mentions(const std::vector<std::string>& problems, const std::string& text)
{
    for (const auto& p : problems)
    {
        if (p.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// A small table set with no problem; each case breaks one thing.
Files SoundFixture()
{
    // The tables refer to each other, so a change to one row can break another table. Shop 400 is
    // named by the midas tap row, coral 1 by the unlock condition of fish 2, tier 1 of that coral
    // by the balance table, and booster 1 by the second attendance row.
    Files f;
    const std::string c = "Table/common/";
    const std::string m = "Table/main/main_";
    f[c + "map_define"] = R"([{"server_idx": 1, "map_code": "main"}])";
    f[c + "fish_family_type"] = R"([{"family_type": "Seal"}])";
    f[c + "shop"] =
        R"([{"service": 1, "idx": 300, "category": 2, "reward_type": "CHARACTER", "price_pearl": 500, "_secret": "s"},
        {"service": 1, "idx": 400, "category": 0, "reward_type": "MIDAS_TAP"}])";
    f[c + "shop_package_reward"] = R"([{"shop_idx": 300, "reward_type": "CHARACTER", "reward_idx": 1}])";
    f[c + "midas_tap"] = R"([{"idx": 1, "shop_idx": 400, "is_default": true}])";
    f[m + "fish"] = R"([{"idx": 1, "family_type": "Seal"}, {"idx": 2, "family_type": "Seal"}])";
    f[m + "fish_ai_property"] = R"([{"idx": 1}])";
    f[m + "fish_unlock_condition"] =
        R"([{"service": 1, "unlock_fish_id": 2, "condition_type": "CORAL_LEVEL", "coral_id": 1}])";
    f[m + "coral"] = R"([{"idx": 1, "tier": 1}])";
    f[m + "coral_vitality_balance"] = R"([{"tier": 1, "level": 1}])";
    f[m + "stone"] = R"([{"idx": 1, "is_default": 1}])";
    f[m + "stone_vitality_balance"] = R"([{"level": 1}])";
    // Has both a cost and a _secret; the check reports a priced row that lacks the latter. The
    // attendance row paying pearls below carries one for the same reason, while the booster reward
    // beside it does without.
    f[m + "booster"] = R"([{"idx": 1, "cost": 50, "currency_type": "PEARL", "_secret": "b"}])";
    f[m + "attendance_continuity"] = R"([{"idx": 1, "day": 1, "type": "PEARL", "value": 5, "_secret": "p"},
        {"idx": 2, "day": 2, "type": "BOOSTER", "sub_type": "1"}])";
    std::string formula = "[";
    // The keys come from the check itself, so a newly required key enters the sound set without an
    // edit here. The text starts as "[", so its size exceeds 1 only after the first entry, which
    // puts commas between entries and none in front.
    for (const auto& key : TableDataCheck::RequiredFormulaKeys())
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        formula += (formula.size() > 1 ? "," : "") + std::string(R"({"key": ")") + key + R"(", "value": 1})";
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
    f[m + "formula"] = formula + "]";
    return f;
}

TEST(TableDataCheckTest, ASoundTableSetHasNoProblem)
{
    auto tm = Load(SoundFixture());
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the problems found.
    EXPECT_EQ(TableDataCheck::Run(*tm), std::vector<std::string>{});
}

TEST(TableDataCheckTest, EachBrokenRuleIsReported)
{
    // One replaced table: its path, its complete new text, and a fragment that must appear among
    // the reported problems.
    struct Case
    {
        const char* path;
        const char* text;
        const char* reported;
    };
    // The text replaces the whole table instead of adding to it. The formula case therefore drops
    // the other required keys, and "gradeTerm" is one of those reported. The pearl amount
    // 2147483648 is one more than a signed 32-bit integer can hold.
    const Case cases[] = {
        {"Table/main/main_fish_unlock_condition", R"([{"service": 1, "unlock_fish_id": 9}])",
         "unlock_fish_id 9 names no fish"},
        {"Table/main/main_fish_unlock_condition", R"([{"service": 1, "unlock_fish_id": 2, "coral_id": 5}])",
         "coral 5 does not exist"},
        {"Table/main/main_fish_unlock_condition", R"([{"service": 1, "unlock_fish_id": 2, "object_id": 77}])",
         "object 77"},
        {"Table/main/main_coral_vitality_balance", R"([{"tier": 2, "level": 1}])", "no rows for tier 1"},
        {"Table/main/main_stone_vitality_balance", "[]", "stone_vitality_balance: no rows"},
        {"Table/main/main_formula", R"([{"key": "balance_version"}])", "\"gradeTerm\" is missing"},
        {"Table/main/main_booster", R"([{"idx": 1, "cost": 50}])",
         "booster row 1: priced or rewarding row without _secret"},
        {"Table/main/main_attendance_continuity",
         R"([{"idx": 1, "type": "PEARL", "value": 2147483648, "_secret": "p"}])",
         "pearl amount 2147483648 outside"},
        {"Table/main/main_attendance_continuity", R"([{"idx": 1, "type": "PEARL", "value": 5}])",
         "attendance_continuity row 1: priced"},
        {"Table/main/main_attendance_continuity", R"([{"idx": 2, "type": "BOOSTER", "sub_type": "9"}])",
         "sub_type 9 names no booster"},
        {"Table/main/main_attendance_continuity",
         R"([{"idx": 2, "type": "INSTANT_PRODUCT", "sub_type": "one"}])",
         "sub_type \"one\" is not a row number"},
        {"Table/common/shop_package_reward",
         R"([{"shop_idx": 300, "reward_type": "CHARACTER", "reward_idx": 8}])",
         "CHARACTER reward 8 does not exist"},
        {"Table/common/midas_tap", R"([{"idx": 1, "shop_idx": 401}])", "shop 401 does not exist"},
        {"Table/common/map_define", "[]", "no row for map main"},
        {"Table/common/fish_family_type", "[]", "fish 1: family Seal has no fish_family_type row"},
        {"Table/main/main_stone", R"([{"idx": 1}])", "stone: no default row"},
        {"Table/common/midas_tap", R"([{"idx": 1, "shop_idx": 400}])", "midas_tap: no default row"},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case, so no earlier change carries over into the next one.
        Files files = SoundFixture();
        files[c.path] = c.text;
        auto tm = Load(files);
        const auto problems = TableDataCheck::Run(*tm);
        // An EXPECT, so the remaining cases still run after a failure. The message shows only the
        // first problem found.
        EXPECT_TRUE(Mentions(problems, c.reported))
            << c.reported << "\n got: " << (problems.empty() ? "" : problems[0]);
    }
}

TEST(TableDataCheckTest, TheAuthoredContentLoadsWithoutProblems)
{
    const std::filesystem::path root = LUMAR_CONTENT_DIR;
    // Without the authored tables the test is skipped and not failed; the skip macro returns from
    // the test at once. The folder named here serves only this check and is not handed to the load
    // below.
    if (!std::filesystem::exists(root / "Table" / "main"))
        GTEST_SKIP() << "no authored tables under " << root.string();
    LogCapture log;
    CTableManager tm;
    tm.MakeCurrent();
    tm.LoadCommon();
    tm.Initialize(MAP_CODE::main);
    // These are fragments of log messages, and each must occur zero times. On a failure only the
    // first captured line is shown, which need not be the one that matched.
    for (const char* fault :
         {"Exception on load table", "Duplicate", "Skipped", "is already exist", "failed to load"})
        EXPECT_EQ(log.Count(fault), 0) << fault << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);
    // A quiet log is not enough on its own; there must also be rows for the check to look at.
    EXPECT_FALSE(tm.fishes.empty());
    EXPECT_FALSE(tm.corals.empty());
    const auto problems = TableDataCheck::Run(tm);
    // One failure for each problem, so a single run lists them all.
    for (const auto& p : problems)
        ADD_FAILURE() << p;
}

} // namespace
} // namespace ExpansionMap::TablesTest

/*
 * Checks loaded tables for references to missing rows, for absent balance steps, formula keys and
 * default rows, and for rows that need a _secret and have none, and returns the findings as text.
 * Run creates one Checker and calls its four passes, which append to a shared list; no pass reads
 * what another wrote, so their order decides just the order of the messages. The tables are not
 * changed, and checking goes on after a problem, so one run can report many. The tables have to be
 * filled and linked beforehand.
 */
#include "game/tables/TableDataCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <set>

#include <spdlog/fmt/fmt.h>

#include "game/tables/AllTableRows.h"

namespace ExpansionMap
{

namespace
{
// Holds the tables by reference for the length of a run and gathers the messages. The small
// lookups walk a table from its start for each id, so they need no index to be built first.
class Checker
{
public:
    explicit Checker(const CTableManager& t) : tm(t) {}

    std::vector<std::string> problems;

    // The format is checked against the argument types at compile time, so a placeholder without
    // an argument does not build.
    template <class... A> void Problem(fmt::format_string<A...> format, A&&... args)
    {
        problems.push_back(fmt::format(format, std::forward<A>(args)...));
    }

    template <class T, class Pred> static bool Any(const std::vector<T>& list, Pred pred)
    {
        // False for an empty list, so a reference into an empty table counts as missing.
        return std::any_of(list.begin(), list.end(), pred);
    }

    bool Fish(int idx) const
    {
        return Any(tm.fishes, [idx](const RefFish& f) { return f.idx == idx; });
    }
    bool Coral(int idx) const
    {
        return Any(tm.corals, [idx](const RefCoral& c) { return c.idx == idx; });
    }
    bool Skill(int idx) const
    {
        return Any(tm.skills, [idx](const RefSkill& s) { return s.idx == idx; });
    }
    bool Booster(int idx) const
    {
        return Any(tm.boosters, [idx](const RefBooster& b) { return b.idx == idx; });
    }
    bool Instant(int idx) const
    {
        return Any(tm.instantProducts, [idx](const RefInstantProduct& p) { return p.idx == idx; });
    }
    bool Shop(int idx) const
    {
        return Any(tm.shops, [idx](const RefShop& s) { return s.idx == idx; });
    }
    bool SceneObject(int idx) const
    {
        // A hit in any of the three tables is enough; the check does not tell which kind of object
        // the id was meant for.
        return Any(tm.stones, [idx](const RefStone& s) { return s.idx == idx; }) || Coral(idx) ||
               Any(tm.photoObjects, [idx](const RefPhotoObject& p) { return p.idx == idx; });
    }

    static bool ParseId(const std::string& text, int& out)
    {
        // from_chars stops at the first character that does not fit, so the end test below rejects
        // trailing text: "12" gives 12, while "12a" stops at the letter and fails. A leading blank
        // or plus sign and a number beyond int fail too. out may have been written even when the
        // result is false.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return !text.empty() && ec == std::errc() && end == text.data() + text.size();
    }

    // sub_type of a reward row: the booster or instant product it gives.
    void SubType(const char* table, int rowIdx, bool isBooster, bool isInstant, const std::string& subType)
    {
        // The sub_type of other reward types goes unchecked, so it may be empty or hold any text.
        if (!isBooster && !isInstant)
            return;
        int id = 0;
        // The branches exclude each other, so a row adds at most one message, and id is looked up
        // only after parsing has succeeded.
        if (!ParseId(subType, id))
            Problem("{} row {}: sub_type \"{}\" is not a row number", table, rowIdx, subType);
        else if (isBooster && !Booster(id))
            Problem("{} row {}: sub_type {} names no booster", table, rowIdx, id);
        else if (isInstant && !Instant(id))
            Problem("{} row {}: sub_type {} names no instant product", table, rowIdx, id);
    }

    // Id is a template parameter because some callers pass a number and others a composed label.
    // The test is for presence alone, and the message names the row without printing the value.
    template <class Id> void Secret(const char* table, Id rowIdx, const std::string& secret)
    {
        if (secret.empty())
            Problem("{} row {}: priced or rewarding row without _secret", table, rowIdx);
    }

    void PearlAmount(const char* table, int rowIdx, int64_t amount)
    {
        // The parameter is 64 bits wide so that the comparison can see values past the 32-bit
        // range: 2147483647 passes, 2147483648 is reported.
        if (amount < 0 || amount > std::numeric_limits<int32_t>::max())
            Problem("{} row {}: pearl amount {} outside 0..2147483647", table, rowIdx, amount);
    }

    void References();
    void Balance();
    void Formulas();
    void Payments();

private:
    const CTableManager& tm;
};

// Follows ids from table to table, then tests that needed rows exist. In a column tested against 0
// first, 0 stands for no reference and is skipped; the other id columns must name an existing row.
void Checker::References()
{
    for (const auto& c : tm.fishUnlockList)
    {
        // There is no exception for 0 here, as a condition has to say which fish it unlocks. The
        // id also labels the messages below.
        const int f = c.unlock_fish_id;
        if (!Fish(f))
            Problem("fish_unlock_condition: unlock_fish_id {} names no fish", f);
        for (int id : {c.fish_id, c.duo_fish_id_01, c.duo_fish_id_02})
        {
            if (id != 0 && !Fish(id))
                Problem("fish_unlock_condition of fish {}: fish {} does not exist", f, id);
        }
        if (c.coral_id != 0 && !Coral(c.coral_id))
            Problem("fish_unlock_condition of fish {}: coral {} does not exist", f, c.coral_id);
        if (c.skill_id != 0 && !Skill(c.skill_id))
            Problem("fish_unlock_condition of fish {}: skill {} does not exist", f, c.skill_id);
        if (c.booster_id != 0 && !Booster(c.booster_id))
            Problem("fish_unlock_condition of fish {}: booster {} does not exist", f, c.booster_id);
        if (c.object_id != 0 && !SceneObject(c.object_id))
            Problem("fish_unlock_condition of fish {}: object {} is no stone, coral or photo object", f,
                    c.object_id);
    }
    for (const auto& c : tm.coralUnlockList)
    {
        if (!Coral(c.unlock_coral_id))
            Problem("coral_unlock_condition: unlock_coral_id {} names no coral", c.unlock_coral_id);
    }
    for (const auto& l : tm.skillLevels)
    {
        if (!Skill(l.idx))
            Problem("skill_level: idx {} names no skill", l.idx);
    }
    for (const auto& l : tm.artifactLevels)
    {
        if (!Any(tm.artifacts, [&](const RefArtifact& a) { return a.idx == l.idx; }))
            Problem("artifact_level: idx {} names no artifact", l.idx);
    }
    for (const auto& a : tm.attendanceInitial)
    {
        if (!Fish(a.fish_id))
            Problem("attendance_initial row {}: fish {} does not exist", a.idx, a.fish_id);
    }
    // SubType takes two flags instead of the type, since these rows use REWARD_TYPE and the
    // giftbox rows below an enum of their own.
    for (const auto& a : tm.attendanceContinuity)
        SubType("attendance_continuity", a.idx, a.type == REWARD_TYPE::BOOSTER,
                a.type == REWARD_TYPE::INSTANT_PRODUCT, a.sub_type);
    for (const auto& g : tm.giftbox_rewards)
        SubType("giftbox_reward", g.idx, g.type == RefGiftboxReward::TYPE::BOOSTER,
                g.type == RefGiftboxReward::TYPE::INSTANT_PRODUCT, g.sub_type);
    for (const auto& r : tm.shop_package_rewards)
    {
        // The reward type decides which table reward_idx points into, so an id that exists as a
        // fish can still be missing as a booster. Other reward types pass without a lookup.
        if ((r.reward_type == REWARD_TYPE::INSTANT_PRODUCT && !Instant(r.reward_idx)) ||
            (r.reward_type == REWARD_TYPE::CHARACTER && !Fish(r.reward_idx)) ||
            (r.reward_type == REWARD_TYPE::BOOSTER && !Booster(r.reward_idx)))
            Problem("shop_package_reward of shop {}: {} reward {} does not exist", r.shop_idx,
                    EnumName(r.reward_type), r.reward_idx);
    }
    for (const auto& m : tm.midasTaps)
    {
        if (!Shop(m.shop_idx))
            Problem("midas_tap row {}: shop {} does not exist", m.idx, m.shop_idx);
    }
    for (const auto& s : tm.shops)
    {
        if (s.priority_purchase_idx != 0 && !Shop(s.priority_purchase_idx))
            Problem("shop row {}: priority_purchase_idx {} names no shop row", s.idx,
                    s.priority_purchase_idx);
        // The null test comes first so that empty() is not called through a missing link. The link
        // has to be set before the check runs, or all CHARACTER and PACKAGE rows are reported.
        if ((s.reward_type == REWARD_TYPE::CHARACTER || s.reward_type == REWARD_TYPE::PACKAGE) &&
            (!s.refPackageRewards || s.refPackageRewards->empty()))
            Problem("shop row {}: {} product without package rewards", s.idx, EnumName(s.reward_type));
    }
    for (const auto& f : tm.fishes)
    {
        if (!tm.fishFamilyTypes.count(f.family_type))
            Problem("fish {}: family {} has no fish_family_type row", f.idx, EnumName(f.family_type));
    }
    // An empty fish table needs no profile, so that case passes.
    if (!tm.fishes.empty() && tm.fishAIProperties.empty())
        Problem("fish_ai_property: no behaviour profile");
    // rows the game takes as its defaults
    if (!tm.stones.empty() && !Any(tm.stones, [](const RefStone& r) { return r.is_default == 1; }))
        Problem("stone: no default row");
    // A default is demanded only when the table has rows. One match is enough, so two default rows
    // pass as well.
    if (!tm.coral_dyes.empty() && !Any(tm.coral_dyes, [](const RefCoralDye& r) { return r.is_default == 1; }))
        Problem("coral_dye: no default row");
    if (!tm.items.empty() && !Any(tm.items, [](const RefItem& r) { return r.is_default == 1; }))
        Problem("item: no default tank");
    if (!tm.bubbles.empty() && !Any(tm.bubbles, [](const RefBubble& r) { return r.is_default == 1; }))
        Problem("bubble: no default row");
    if (!tm.giftboxs.empty() && !Any(tm.giftboxs, [](const RefGiftbox& r) { return r.is_default == 1; }))
        Problem("giftbox: no default row");
    // is_default is tested for truth here instead of being compared with 1.
    if (!tm.midasTaps.empty() && !Any(tm.midasTaps, [](const RefMidasTap& r) { return r.is_default; }))
        Problem("midas_tap: no default row");
    // Without a test for an empty table, an empty map_define is reported too.
    if (!Any(tm.mapDefines, [](const RefMapDefine& m) { return m.map_code == MAP_CODE::main; }))
        Problem("map_define: no row for map main");
}

// RefVitalityBalance::Find returns nullptr for a type or tier without rows; this pass reports such
// gaps for stones and corals before a lookup meets them.
void Checker::Balance()
{
    auto rowsOf = [&](BalanceTableUtil::OBJECT_TYPE type) -> const std::vector<RefVitalityBalance>*
    {
        auto it = tm.vitalityBalanceByObject.find(type);
        return it == tm.vitalityBalanceByObject.end() ? nullptr : &it->second;
    };
    const auto* stone = rowsOf(BalanceTableUtil::OBJECT_TYPE::stone);
    // Stones need at least one row of whatever tier, while corals are checked tier by tier below.
    if (!tm.stones.empty() && (!stone || stone->empty()))
        Problem("stone_vitality_balance: no rows");
    const auto* coral = rowsOf(BalanceTableUtil::OBJECT_TYPE::coral);
    std::set<int> reported;
    for (const auto& c : tm.corals)
    {
        // A missing coral entry makes coral null, so has is false and the tier of each coral is
        // treated as uncovered.
        const bool has = coral && Any(*coral, [&](const RefVitalityBalance& b) { return b.tier == c.tier; });
        // insert reports true the first time a tier is added, so corals 3 and 4, both of an
        // uncovered tier 2, give one message, which names coral 3.
        if (!has && reported.insert(c.tier).second)
            Problem("coral_vitality_balance: no rows for tier {} (coral {})", c.tier, c.idx);
    }
}

void Checker::Formulas()
{
    for (const std::string& key : TableDataCheck::RequiredFormulaKeys())
    {
        // Keys have to match exactly, including upper and lower case; the formula's content is not
        // looked at.
        if (!Any(tm.formula, [&](const RefFormula& f) { return f.key == key; }))
            Problem("formula: key \"{}\" is missing", key);
    }
}

// Asks for a _secret on rows that cost something or give pearls; a cost of 0 passes without one.
// For attendance, giftbox and ad_free rows the pearl amount is checked as well, so one row can add
// two messages.
void Checker::Payments()
{
    for (const auto& l : tm.skillLevels)
    {
        // The idx alone would not tell the levels of a skill apart, so the label carries both: idx
        // 3 at level 5 reads "skill_level row 3 level 5".
        if (l.cost > 0)
            Secret("skill_level", fmt::format("{} level {}", l.idx, l.level), l._secret);
    }
    for (const auto& l : tm.artifactLevels)
    {
        if (l.cost > 0)
            Secret("artifact_level", fmt::format("{} level {}", l.idx, l.level), l._secret);
    }
    for (const auto& b : tm.boosters)
    {
        if (b.cost > 0)
            Secret("booster", b.idx, b._secret);
    }
    for (const auto& i : tm.items)
    {
        if (i.price > 0)
            Secret("item", i.idx, i._secret);
    }
    for (const auto& p : tm.instantProducts)
    {
        if (p.cost > 0)
            Secret("instant_product", p.idx, p._secret);
    }
    for (const auto& s : tm.shops)
    {
        // Shop rows of other categories are passed over, whatever their price_pearl.
        if (s.category == MENU_CATEOGRY::CATEGORY_CHARACTER && s.price_pearl > 0)
            Secret("shop", s.idx, s._secret);
    }
    for (const auto& a : tm.achievements)
    {
        if (a.reward_type == REWARD_TYPE::PEARL)
            Secret("achievement", a.idx, a._secret);
    }
    for (const auto& a : tm.attendanceContinuity)
    {
        if (a.type == REWARD_TYPE::PEARL)
        {
            Secret("attendance_continuity", a.idx, a._secret);
            PearlAmount("attendance_continuity", a.idx, a.value);
        }
    }
    for (const auto& g : tm.giftbox_rewards)
    {
        if (g.type == RefGiftboxReward::TYPE::PEARL)
        {
            Secret("giftbox_reward", g.idx, g._secret);
            PearlAmount("giftbox_reward", g.idx, g.amount);
        }
    }
    for (const auto& a : tm.ad_free)
    {
        if (a.reward_type == REWARD_TYPE::PEARL)
        {
            Secret("ad_free", a.idx, a._secret);
            PearlAmount("ad_free", a.idx, a.reward_value);
        }
    }
}
} // namespace

std::vector<std::string> TableDataCheck::RequiredFormulaKeys()
{
    // These 8 keys, 11 from the loop and 6 after it make 25. Messages about missing keys follow
    // this order.
    std::vector<std::string> keys = {"balance_version", "stone_startLPT", "stone_startCost",
                                     "stone_costRate",  "stone_maxLevel", "coral_vitalityRate",
                                     "coral_costRate",  "coral_maxLevel"};
    // Counting starts at 1 and includes the end, giving fish_costRate1 to fish_costRate11.
    for (int i = 1; i <= 11; ++i)
        keys.push_back("fish_costRate" + std::to_string(i));
    for (const char* key : {"startCost", "fish_multiplier", "candyRate1", "candyRate2", "gradeTerm",
                            "tutorial_tapGainVitality"})
        keys.emplace_back(key);
    return keys;
}

std::vector<std::string> TableDataCheck::Run(const CTableManager& tables)
{
    Checker checker(tables);
    checker.References();
    checker.Balance();
    checker.Formulas();
    checker.Payments();
    // A plain return would copy a member of a local object, so std::move hands over the list
    // instead. An empty result means that none of these checks found anything.
    return std::move(checker.problems);
}

} // namespace ExpansionMap

/*
 * Turns the freshly parsed table lists into cleaned, linked and indexed data. PostLoad drives the
 * work: it drops unwanted rows, replaces out-of-range fish values, then builds running sums, links
 * between rows and lookup maps. The links and maps hold raw pointers into the manager's own
 * vectors, so a list must be filtered and sorted before anything points into it, and must not
 * grow, shrink or be reordered afterwards. Bad rows and values do not stop the load; they are
 * dropped, replaced or left out of a map.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/Log.h"
#include "game/tables/AllTableRows.h"

namespace ExpansionMap
{

namespace
{
// Keeps the order of the remaining rows but shifts them down within the vector, so pointers taken
// into the list earlier would no longer match their rows. Call it only before the list is indexed.
template <class T, class Pred> void RemoveRows(std::vector<T>& list, Pred pred)
{
    list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

// Relies on emplace leaving the map untouched when the key is present, so the earliest row in
// table order wins. The key must be an enum known to EnumName, which supplies the text of the log
// line.
template <class Map, class Key, class Value>
void AddFirst(Map& map, const Key& key, Value value, const char* table)
{
    if (!map.emplace(key, value).second)
        spdlog::error("Duplicate key {} in table {}: the first row is kept", EnumName(key), table);
}

// One line per refused value: the table, the row's key, the column with its value and what is used instead.
template <class V>
void Refused(std::string_view table, std::string_view row, std::string_view column, V value,
             std::string_view bound, std::string_view refusal)
{
    lumar::Log::Warning("table {} row {}: {} {} {}; {}", table, row, column, value, bound, refusal);
}

// A draw weight below 0 becomes 0: that choice is left out of its draw.
template <class V>
void WeightFloor(V& weight, std::string_view table, std::string_view row, std::string_view column)
{
    // A floating-point NaN fails this comparison as well, so it is replaced by 0 just like a
    // negative weight.
    if (weight >= V{0})
        return;
    // Logged before the overwrite, so that the line shows the value from the table.
    Refused(table, row, column, weight, "below 0", "0 used, left out of the draw");
    weight = V{0};
}
} // namespace

// Works on the rows in place. It has to follow the row removal, so that dropped rows log nothing,
// and precede the summing of animation chances, where a negative chance would make the running sum
// fall.
void CTableManager::RefuseBadFishValues()
{
    for (RefFish& fish : fishes)
    {
        const std::string row = std::to_string(fish.idx);
        WeightFloor(fish.hidden_chance, "fish", row, "hidden_chance");
        // Written as a negated comparison so that NaN is refused along with 0 and negative scales.
        if (!(fish.ingame_scale > 0.0f))
        {
            Refused("fish", row, "ingame_scale", fish.ingame_scale, "not above 0", "1 used");
            fish.ingame_scale = 1.0f;
        }
    }
    for (RefFishAIProperty& profile : fishAIProperties)
    {
        const std::string row = std::to_string(profile.idx);
        WeightFloor(profile.state_idle, "fish_ai_property", row, "state_idle");
        WeightFloor(profile.state_walk, "fish_ai_property", row, "state_walk");
        WeightFloor(profile.state_sit, "fish_ai_property", row, "state_sit");
        WeightFloor(profile.state_swim, "fish_ai_property", row, "state_swim");
        WeightFloor(profile.state_breaching, "fish_ai_property", row, "state_breaching");
    }
    for (RefFishAnimation& animation : fishAnimations)
    {
        // Repeats the test inside WeightFloor so that the descriptive row label is formatted only
        // for a row that is actually refused.
        if (animation.chance < 0)
            WeightFloor(animation.chance, "fish_animation",
                        fmt::format("{} {} {} {}", EnumName(animation.family_type), EnumName(animation.size),
                                    EnumName(animation.ai_state), animation.animation_name),
                        "chance");
    }
    for (RefFishUnlockCondition& condition : fishUnlockList)
    {
        if (condition.amount >= 1)
            continue;
        Refused("fish_unlock_condition",
                fmt::format("of fish {} {}", condition.unlock_fish_id, EnumName(condition.condition_type)),
                "amount", condition.amount, "below 1", "1 used");
        condition.amount = 1;
    }
    for (RefBubble& bubble : bubbles)
    {
        if (bubble.total_count >= 0)
            continue;
        Refused("bubble", std::to_string(bubble.idx), "total_count", bubble.total_count, "below 0", "0 used");
        bubble.total_count = 0;
    }
    // The predicate logs as well as decides; remove_if applies it once to each row, so each
    // dropped bubble gives one line. A row whose total_count was also negative has already logged
    // that above.
    RemoveRows(bubbles,
               [](const RefBubble& bubble)
               {
                   // An interval of 0, a negative one or NaN fails this test and the row goes.
                   if (bubble.interval > 0.0f)
                       return false;
                   Refused("bubble", std::to_string(bubble.idx), "interval", bubble.interval, "not above 0",
                           "row skipped");
                   return true;
               });
}

// A zero key marks a ghost row. The key column differs by table: idx for most, quest_id and
// task_id for quests and their tasks, level for the balance rows.
void CTableManager::RemoveGhostData()
{
    RemoveRows(fishes, [](const RefFish& r) { return r.idx == 0; });
    RemoveRows(fishUnlockList, [](const RefFishUnlockCondition& r) { return r.service == 0; });
    RemoveRows(stones, [](const RefStone& r) { return r.idx == 0; });
    RemoveRows(corals, [](const RefCoral& r) { return r.idx == 0; });
    RemoveRows(achievements, [](const RefAchievement& r) { return r.idx == 0; });
    RemoveRows(attendanceInitial, [](const RefAttendanceInitial& r) { return r.idx == 0; });
    RemoveRows(attendanceContinuity, [](const RefAttendanceContinuity& r) { return r.idx == 0; });
    RemoveRows(buildings, [](const RefBuilding& r) { return r.idx == 0; });
    RemoveRows(postcards, [](const RefPostcard& r) { return r.idx == 0; });
    RemoveRows(quests, [](const RefQuest& r) { return r.quest_id == 0; });
    RemoveRows(questTasks, [](const RefQuestTask& r) { return r.task_id == 0; });
    // An object type whose rows are all removed keeps its entry in the map, with an empty list.
    for (auto& [type, rows] : vitalityBalanceByObject)
        RemoveRows(rows, [](const RefVitalityBalance& r) { return r.level == 0; });
}

// Must run before GenerateFishtypeDictionary, so that a class out of service gets no entry in
// fishClassTypes, and before packages are attached to the shops.
void CTableManager::RemoveNotServiceData()
{
    RemoveRows(shops, [](const RefShop& r) { return r.service == 0; });
    RemoveRows(fishUnlockList, [](const RefFishUnlockCondition& r) { return r.service == 0; });
    RemoveRows(fishClassTypeList, [](const RefFishClassType& r) { return r.service == 0; });
}

// Each map is cleared and refilled with pointers to the elements of its list, so this has to be
// called again whenever one of those lists is reloaded or filtered.
void CTableManager::GenerateFishtypeDictionary()
{
    fishFamilyTypes.clear();
    for (const auto& row : fishFamilyTypeList)
        AddFirst(fishFamilyTypes, row.family_type, &row, "fish_family_type");
    fishClassTypes.clear();
    for (const auto& row : fishClassTypeList)
        AddFirst(fishClassTypes, row.class_type, &row, "fish_class_type");
    fishMovementTypes.clear();
    for (const auto& row : fishMovementTypeList)
        AddFirst(fishMovementTypes, row.movement_type, &row, "fish_movement_type");
    fishGradeTypes.clear();
    for (const auto& row : fishGradeTypeList)
        AddFirst(fishGradeTypes, row.grade_type, &row, "fish_grade_type");

    fishTypeRelations.clear();
    for (const auto& row : fishTypeRelationList)
    {
        if (row.class_type == FISH_CLASS_TYPE::None)
        {
            // Class None lists every family; a relation row cannot add to it.
            spdlog::error("Skipped fish_type_relation row of class None (family {})",
                          EnumName(row.family_type));
            continue;
        }
        // The first row of a class creates its list and puts None at the front; later rows only
        // append. Two rows giving class A the families X and Y produce None, X, Y for A.
        auto [it, added] = fishTypeRelations.try_emplace(row.class_type);
        if (added)
            it->second.push_back(FISH_FAMILY_TYPE::None);
        it->second.push_back(row.family_type);
    }
    std::vector<FISH_FAMILY_TYPE> all;
    for (const auto& [member, name] : EnumNames<FISH_FAMILY_TYPE>::kNames)
        all.push_back(member);
    // The key is still free here, because rows of class None were skipped above, so this emplace
    // takes effect.
    fishTypeRelations.emplace(FISH_CLASS_TYPE::None, std::move(all));
}

// Expects freshly loaded lists: the animation chances are summed in place, so they must still be
// the table's own values when this starts. Maps and pointer lists are cleared before refilling,
// which drops pointers from an earlier load.
void CTableManager::PostLoad()
{
    // 1
    RemoveGhostData();
    RemoveNotServiceData();
    // before the running sums of the draws below
    RefuseBadFishValues();
    // 2
    GenerateFishtypeDictionary();
    // 3
    for (RefCoral& coral : corals)
        coral.PostLoad();
    // 4
    for (RefFishAIProperty& profile : fishAIProperties)
        profile.PostLoad();
    // 5: stable, so fish of equal list_order keep their table order
    std::stable_sort(fishes.begin(), fishes.end(),
                     [](const RefFish& a, const RefFish& b) { return a.list_order < b.list_order; });
    // 6
    normalFishes.clear();
    // Pointers are taken only after the sort, since sorting moves rows between slots. The result
    // therefore follows list_order too.
    for (const RefFish& fish : fishes)
    {
        if (fish.purchase_type == FISH_PURCHASE_TYPE::Normal)
            normalFishes.push_back(&fish);
    }
    // 7: running sum inside each run of equal family and state
    for (size_t i = 1; i < fishAnimations.size(); ++i)
    {
        const RefFishAnimation& previous = fishAnimations[i - 1];
        RefFishAnimation& row = fishAnimations[i];
        // Compares with the row just before, so rows of one family and state must be adjacent in
        // the table; a separated run starts its sum afresh. Chances 10, 20 and 30 in one run
        // become 10, 30 and 60, and a following row of another state with chance 5 stays at 5.
        if (row.family_type == previous.family_type && row.ai_state == previous.ai_state)
            row.UpdateChance(previous.chance + row.chance);
    }
    // 8
    for (RefSkill& skill : skills)
    {
        // Collects the level rows in table order; a skill with no matching level is linked to an
        // empty list.
        std::vector<const RefSkillLevel*> levels;
        for (const RefSkillLevel& level : skillLevels)
        {
            if (level.idx == skill.idx)
                levels.push_back(&level);
        }
        skill.LinkSkillLevel(std::move(levels));
    }
    // 9
    for (RefArtifact& artifact : artifacts)
    {
        std::vector<const RefArtifactLevel*> levels;
        for (const RefArtifactLevel& level : artifactLevels)
        {
            if (level.idx == artifact.idx)
                levels.push_back(&level);
        }
        artifact.LinkArtifactLevel(std::move(levels));
    }
    // 10
    schoolControllersByName.clear();
    for (const RefSchoolController& controller : schoolControllers)
        schoolControllersByName[controller.controller_name].push_back(&controller);
    // 11
    fishes_management.clear();
    for (const RefFish& fish : fishes)
    {
        if (fish.visible_management)
            fishes_management.push_back(&fish);
    }
    // 12
    achievementsByType.clear();
    for (RefAchievement& achievement : achievements)
    {
        // Runs before the row is filed, so the mission_type used as group key is read after the
        // row's own PostLoad.
        achievement.PostLoad();
        achievementsByType[achievement.mission_type].push_back(&achievement);
    }
    // 13: the first row of a key wins, silently
    dailymissionConfigByName.clear();
    for (const RefDailyMissionConfig& config : dailymission_config)
        dailymissionConfigByName.emplace(config.key, &config);
    // 14
    for (RefShop& shop : shops)
    {
        // Other reward types are left without a SetPackage call. A character or package shop with
        // no matching reward row still gets one, with an empty list.
        if (shop.reward_type != REWARD_TYPE::CHARACTER && shop.reward_type != REWARD_TYPE::PACKAGE)
            continue;
        std::vector<const RefShopPackageReward*> rewards;
        for (const RefShopPackageReward& reward : shop_package_rewards)
        {
            if (reward.shop_idx == shop.idx)
                rewards.push_back(&reward);
        }
        shop.SetPackage(std::move(rewards));
    }
    // the vitality-balance lookup reads the cleaned rows through this index
    for (RefQuest& quest : quests)
    {
        std::vector<const RefQuestTask*> tasks;
        for (const RefQuestTask& task : questTasks)
        {
            // A task whose quest_id matches no remaining quest is linked to nothing, and no line
            // is logged for it.
            if (task.quest_id == quest.quest_id)
                tasks.push_back(&task);
        }
        quest.LinkQuestTask(std::move(tasks));
    }
    // 16
    for (RefQuestTask& task : questTasks)
        task.PostLoad();
    // 17
    float probabilitySum = 0.0f;
    // One sum runs over the whole table, not per group, so row order matters: probabilities 0.25,
    // 0.25 and 0.5 get the sums 0.25, 0.5 and 1.0.
    for (RefChristmasGiftboxRandomReward& reward : christmasGiftboxRandomRewards)
    {
        probabilitySum += reward.probability;
        reward.SetProbabilitySum(probabilitySum);
    }
    // 18
    for (RefStatistics& page : statistics)
        page.lists.clear();
    for (const RefStatisticsData& data : statisticsDatas)
    {
        auto page = std::find_if(statistics.begin(), statistics.end(),
                                 [&](const RefStatistics& s) { return s.statistic_id == data.statistic_id; });
        if (page == statistics.end())
        {
            spdlog::error("Skipped statistic_data row {}: no statistic page {}", data.data_id,
                          data.statistic_id);
            continue;
        }
        // A non-zero list_up asks to join the list of the same list_group_id already on the page.
        // If there is none yet, or list_up is 0, the row opens a new list below. Table order
        // therefore decides which row starts a list.
        if (data.list_up != 0)
        {
            if (RefStatisticsList* line = page->FindList(data.list_group_id))
            {
                line->AddData(&data);
                continue;
            }
        }
        page->AddList(std::make_shared<RefStatisticsList>(&data));
    }
    // 19
    buildingBonusByBuilding.clear();
    for (const RefBuildingBonus& bonus : buildingBonus)
        buildingBonusByBuilding[bonus.id].push_back(&bonus);
    // 20
    seqByTutorials.clear();
    seqByEndScene.clear();
    for (const RefTutorial& tutorial : tutorials)
    {
        // Rows with seq below 1 stay in tutorials but appear in none of the three tutorial maps.
        if (tutorial.seq < 1)
            continue;
        seqByTutorials[tutorial.seq].push_back(&tutorial);
        // The first row of a seq supplies the starting value and later rows can only raise it:
        // scenes 2, 5 and 3 give 5.
        auto [it, added] = seqByEndScene.try_emplace(tutorial.seq, tutorial.scene);
        if (!added)
            it->second = std::max(it->second, tutorial.scene);
    }
    // 21
    idxByTutorial.clear();
    for (const RefTutorial& tutorial : tutorials)
    {
        if (tutorial.seq < 1)
            continue;
        // A repeated idx is logged and the first row stays in this map, while the later row is
        // still listed under its seq in seqByTutorials.
        if (!idxByTutorial.emplace(tutorial.idx, &tutorial).second)
            spdlog::error("is already exist idx: {}", tutorial.idx);
    }
    // 22
    for (RefFishGradeType& grade : fishGradeTypeList)
        grade.PostLoad();
    // the vitality-balance lookup reads the cleaned rows through this index
    BuildVitalityBalanceIndex();
}

} // namespace ExpansionMap

/*
 * Loads the game's tables into typed row lists and decides which manager the lookups read.
 * LoadCommon fills the tables shared by all maps and LoadAll those of one map; both start a
 * prefetch, then assign the lists one by one on the calling thread, so the result does not depend
 * on which prefetch finishes first. LoadRows and CreateBalanceCache take prefetched data when
 * there is some and otherwise read through the text loader. Derived indexes point into the lists,
 * so PostLoad has to follow any reload.
 */
#include "game/tables/CTableManager.h"
#include "game/tables/AllTableRows.h"
#include "game/tables/CTableManager_local.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <latch>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/resources/Resources.h"
#include "game/tables/TableJson.h"
#include "game/tables/TableLoadPool.h"
#include "game/tables/VitalityBalanceIndex.h"

namespace ExpansionMap
{

namespace
{
// Not owned: set by MakeCurrent and cleared by the destructor of the manager it points to. While
// set, it takes precedence over the scene's manager.
CTableManager* gCurrent = nullptr;
// The scene's manager; a plain weak reference, so lookups never search the scenes (they also
// run on the balance tool's worker threads).
lumar::Weak<CTableManager> gScene;

// Gives Tables() something valid to refer to when no manager exists, so readers find empty lists
// and need no null check.
const CTableManager& EmptyTables()
{
    static const CTableManager empty;
    return empty;
}
} // namespace

namespace TableManagerDetail
{
// A code without a name is written as its number, so 7 would give "7" and still form a usable
// path.
std::string CodeName(MAP_CODE mapCode)
{
    const std::string_view name = EnumName(mapCode);
    return name.empty() ? std::to_string(ToUnderlying(mapCode)) : std::string(name);
}

// An empty line is blank too. The carriage return is in the set because splitting at '\n' leaves
// it behind in files with Windows line ends.
static bool IsBlankLine(std::string_view line)
{
    for (char c : line)
    {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

// Collects messages instead of logging them, so the caller decides when they are reported. A
// malformed line costs only itself and the other rows are kept.
std::vector<RefBalanceCache> ParseCacheText(std::string_view text, const std::string& codeName,
                                            const std::string& fileName, std::vector<std::string>& errors)
{
    std::vector<RefBalanceCache> rows;
    size_t start = 0;
    // Counts from 1 and includes blank lines, so the number in a message matches the line in the
    // file.
    for (size_t number = 1;; ++number)
    {
        const size_t lf = text.find('\n', start);
        const std::string_view line =
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!IsBlankLine(line))
        {
            if (auto row = RefBalanceCache::FromLine(line))
                rows.push_back(*row);
            else
                errors.push_back(fmt::format("Skipped malformed level cache line. {} {} line {}: {}",
                                             codeName, fileName, number, line.substr(0, 80)));
        }
        // Tested after parsing, so a last line without a newline is still read. A text that ends
        // in a newline yields one empty last line, which is skipped as blank.
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
    return rows;
}
} // namespace TableManagerDetail
using namespace TableManagerDetail;

// Read access that never creates or searches for a manager. The order is the current one, then the
// live scene one, then the empty tables; a destroyed scene manager counts as absent.
const CTableManager& CTableManager::Tables()
{
    if (gCurrent)
        return *gCurrent;
    if (const CTableManager* scene = gScene.get(); scene && !scene->isDestroyed())
        return *scene;
    return EmptyTables();
}

// Unlike Tables(), this goes through the singleton when no manager is current, and remembers the
// result so that later Tables() calls find it.
CTableManager* CTableManager::Instance()
{
    if (gCurrent)
        return gCurrent;
    CTableManager& scene = CSingletonMonobehaviour<CTableManager>::Instance();
    gScene = &scene;
    return &scene;
}

// Takes the scene's place only when it is free or its holder is destroyed, so a second manager
// does not displace a live one.
void CTableManager::Awake()
{
    if (!gScene.get() || gScene->isDestroyed())
        gScene = this;
}

// Redirects both Tables() and Instance() to this manager until another one takes over or this one
// is destroyed.
void CTableManager::MakeCurrent()
{
    gCurrent = this;
}

// Loads the common tables only for a manager obtained through the singleton here; one already in
// the scene is returned with its lists as they are.
CTableManager& CTableManager::Create()
{
    if (CTableManager* existing = lumar::GameObject::FindObjectOfType<CTableManager>())
    {
        gScene = existing;
        return *existing;
    }
    CTableManager& created = CSingletonMonobehaviour<CTableManager>::Instance();
    gScene = &created;
    created.LoadCommon();
    return created;
}

CTableManager::CTableManager() : textLoader(DefaultTextLoader()) {}

CTableManager::~CTableManager()
{
    // The check matters when another manager has become current since: destroying this one must
    // not clear that one.
    if (gCurrent == this)
        gCurrent = nullptr;
}

// Lists already loaded stay as they are; the new loader counts from the next load on.
void CTableManager::SetTextLoader(TextLoader loader)
{
    DropPrefetched(""); // read by the loader it replaces
    textLoader = std::move(loader);
    defaultLoader = false;
}

// "shop" gives "Table/common/shop". An empty name gives the bare folder, which LoadCommon uses as
// the prefix of what to drop.
std::string CTableManager::CommonPath(const std::string& fileName)
{
    return "Table/common/" + fileName;
}

// The code appears twice, as folder and as file prefix: code X and "item" give "Table/X/X_item".
std::string CTableManager::MapPath(MAP_CODE mapCode, const std::string& fileName)
{
    const std::string code = CodeName(mapCode);
    return "Table/" + code + "/" + code + "_" + fileName;
}

namespace
{
// All or nothing: the first row that cannot be converted ends the whole list with an exception.
template <class T> std::vector<T> BuildRows(const TableJson::Json& rows)
{
    std::vector<T> out;
    out.reserve(rows.size());
    for (const auto& row : rows)
    {
        try
        {
            // Each converted row adds one element, so out.size() is the index of the row being
            // read: a failure in the third row is reported as "row 2".
            out.push_back(T::FromJson(row));
        }
        catch (const std::exception& e)
        {
            // rows count from 0, in file order
            throw TableJson::ColumnError("row " + std::to_string(out.size()) + ": " + e.what());
        }
    }
    return out;
}
} // namespace

// Throws on malformed JSON, on a document without the expected row array and on a bad row;
// LoadRows catches these.
template <class T> std::vector<T> CTableManager::ParseRows(const std::string& text)
{
    const auto document = TableJson::Json::parse(text);
    return BuildRows<T>(TableJson::RequireRowArray(document));
}

// Gives an empty list when the table is missing or broken, so one bad file does not stop the
// loading of the others. Broken content is logged with the code and file name.
template <class T>
std::vector<T> CTableManager::LoadRows(const std::string& path, const std::string& codeName,
                                       const std::string& fileName)
{
    if (auto ahead = prefetched.find(path); ahead != prefetched.end())
    {
        // Blocks until the prefetch of this path is finished; its stored errors are logged here,
        // on the loading thread.
        const Prefetched& p = ahead->second->Wait();
        if (p.loadError)
            spdlog::error("failed to load table {}: {}", path, *p.loadError);
        if (!p.found)
            return {};
        try
        {
            // No document means that the parse failed earlier. Throwing the stored message sends
            // it through the same handler as a bad column.
            if (!p.document)
                throw TableJson::ColumnError(p.parseError);
            return BuildRows<T>(*p.document);
        }
        catch (const std::exception& e)
        {
            spdlog::error("Exception on load table. LoadList() {}\n{}\n{}", codeName, fileName, e.what());
            return {};
        }
    }
    // A loader that is not set is treated like a file that is not found.
    const std::optional<std::string> text = textLoader ? textLoader(path) : std::nullopt;
    if (!text)
        return {};
    try
    {
        return ParseRows<T>(*text);
    }
    catch (const std::exception& e)
    {
        spdlog::error("Exception on load table. LoadList() {}\n{}\n{}", codeName, fileName, e.what());
        return {};
    }
}

template <class T> std::vector<T> CTableManager::LoadCommonList(const std::string& fileName)
{
    // A missing or broken common table is handled like a per-map one.
    return LoadRows<T>(CommonPath(fileName), "common", fileName);
}

template <class T> std::vector<T> CTableManager::LoadList(MAP_CODE mapCode, const std::string& fileName)
{
    return LoadRows<T>(MapPath(mapCode, fileName), CodeName(mapCode), fileName);
}

// Splits at '\n' only and keeps empty pieces and any '\r': "a\nb\n" gives "a", "b" and "". A
// missing file gives nullopt, while an empty one gives a single empty piece. The loader is asked
// directly, without a look at the prefetched data.
std::optional<std::vector<std::string>> CTableManager::LoadListCSV(MAP_CODE mapCode,
                                                                   const std::string& fileName)
{
    const std::optional<std::string> text =
        textLoader ? textLoader(MapPath(mapCode, fileName)) : std::nullopt;
    if (!text)
        return std::nullopt;
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true)
    {
        const size_t lf = text->find('\n', start);
        if (lf == std::string::npos)
        {
            pieces.push_back(text->substr(start));
            break;
        }
        pieces.push_back(text->substr(start, lf - start));
        start = lf + 1;
    }
    return pieces;
}

// Bad lines are logged and left out while the good rows are returned, unlike the JSON tables,
// where one bad row empties the list.
std::vector<RefBalanceCache> CTableManager::CreateBalanceCache(MAP_CODE mapCode, const std::string& filename)
{
    const std::string path = MapPath(mapCode, filename);
    // Waits for the prefetch. An entry with a parse error is passed over, and the file is read and
    // parsed again below.
    if (auto ahead = prefetched.find(path);
        ahead != prefetched.end() && ahead->second->Wait().parseError.empty())
    {
        const Prefetched& p = *ahead->second;
        if (p.loadError)
            spdlog::error("failed to load table {}: {}", path, *p.loadError);
        for (const std::string& error : p.cacheErrors)
            spdlog::error("{}", error);
        return p.cacheRows;
    }
    const std::optional<std::string> text = textLoader ? textLoader(path) : std::nullopt;
    if (!text)
        return {};
    std::vector<std::string> errors;
    std::vector<RefBalanceCache> rows = ParseCacheText(*text, CodeName(mapCode), filename, errors);
    for (const std::string& error : errors)
        spdlog::error("{}", error);
    return rows;
}

// Does not call PostLoad itself, so the indexes cleared here stay empty until LoadAll reaches it.
void CTableManager::LoadCommon()
{
    // The derived indexes point into these lists; they are rebuilt by the next PostLoad.
    seqByTutorials.clear();
    idxByTutorial.clear();
    seqByEndScene.clear();
    dailymissionConfigByName.clear();
    fishFamilyTypes.clear();
    fishClassTypes.clear();
    fishMovementTypes.clear();
    fishTypeRelations.clear();
    fishGradeTypes.clear();

    // Started before the first list is assigned, so the files can be read while the earlier ones
    // are converted. Each LoadRows call then waits only for its own path.
    PrefetchTables(CommonPaths());

    mapDefines = LoadCommonList<RefMapDefine>("map_define");
    languageList = LoadCommonList<RefLanguage>("language_list");
    dailymission = LoadCommonList<RefDailyMission>("dailymission");
    dailymission_config = LoadCommonList<RefDailyMissionConfig>("dailymission_config");
    shops = LoadCommonList<RefShop>("shop");
    shop_effects = LoadCommonList<RefShopEffect>("shop_effect");
    shop_package_rewards = LoadCommonList<RefShopPackageReward>("shop_package_reward");
    fishFamilyTypeList = LoadCommonList<RefFishFamilyType>("fish_family_type");
    fishClassTypeList = LoadCommonList<RefFishClassType>("fish_class_type");
    fishMovementTypeList = LoadCommonList<RefFishMovementType>("fish_movement_type");
    fishTypeRelationList = LoadCommonList<RefFishTypeRelation>("fish_type_relation");
    fishGradeTypeList = LoadCommonList<RefFishGradeType>("fish_grade_type");
    tutorials = LoadCommonList<RefTutorial>("tutorial");
    midasTaps = LoadCommonList<RefMidasTap>("midas_tap");
    // Releases the prefetched common tables once the lists have been built; the prefix leaves
    // entries of other folders alone.
    DropPrefetched(CommonPath(""));
}

// Replaces the lists of the previous map but does not touch the common ones. The order matters:
// the caches depend on the final coral list, and PostLoad needs every list in place.
void CTableManager::LoadAll(MAP_CODE mapCode)
{
    PrefetchMapTables(mapCode);

    items = LoadList<RefItem>(mapCode, "item");
    fishAnimations = LoadList<RefFishAnimation>(mapCode, "fish_animation");
    fishAIProperties = LoadList<RefFishAIProperty>(mapCode, "fish_ai_property");
    stones = LoadList<RefStone>(mapCode, "stone");
    stoneUpgradeCosts = LoadList<RefStoneUpgradeCost>(mapCode, "stone_upgradecost");
    skills = LoadList<RefSkill>(mapCode, "skill");
    skillLevels = LoadList<RefSkillLevel>(mapCode, "skill_level");
    skillRecharge = LoadList<RefSkillRecharge>(mapCode, "skill_recharge");
    artifacts = LoadList<RefArtifact>(mapCode, "artifact");
    artifactLevels = LoadList<RefArtifactLevel>(mapCode, "artifact_level");
    corals = LoadList<RefCoral>(mapCode, "coral");
    coralUnlockList = LoadList<RefCoralUnlockCondition>(mapCode, "coral_unlock_condition");
    coral_dyes = LoadList<RefCoralDye>(mapCode, "coral_dye");
    fishes = LoadList<RefFish>(mapCode, "fish");
    fishUnlockList = LoadList<RefFishUnlockCondition>(mapCode, "fish_unlock_condition");
    schoolChildren = LoadList<RefSchoolChild>(mapCode, "school_child");
    schoolControllers = LoadList<RefSchoolController>(mapCode, "school_controller");
    achievements = LoadList<RefAchievement>(mapCode, "achievement");
    effects = LoadList<RefEffect>(mapCode, "effect");
    formula = LoadList<RefFormula>(mapCode, "formula");
    stoneBonus = LoadList<RefStoneBonus>(mapCode, "stone_bonus");
    coralLPS = LoadList<RefCoralLPS>(mapCode, "coral_lps");
    attendanceInitial = LoadList<RefAttendanceInitial>(mapCode, "attendance_initial");
    attendanceContinuity = LoadList<RefAttendanceContinuity>(mapCode, "attendance_continuity");
    quests = LoadList<RefQuest>(mapCode, "quest");
    questTasks = LoadList<RefQuestTask>(mapCode, "task");
    statistics = LoadList<RefStatistics>(mapCode, "statistic");
    statisticsDatas = LoadList<RefStatisticsData>(mapCode, "statistic_data");
    christmasGiftbox = LoadList<RefChristmasGiftbox>(mapCode, "giftbox");
    christmasGiftboxRandomRewards =
        LoadList<RefChristmasGiftboxRandomReward>(mapCode, "giftbox_random_reward");
    christmasGiftboxRewards = LoadList<RefChristmasGiftboxReward>(mapCode, "giftbox_reward");
    maps = LoadList<RefMap>(mapCode, "map");
    buildings = LoadList<RefBuilding>(mapCode, "building");
    buildingBonus = LoadList<RefBuildingBonus>(mapCode, "building_bonus");
    extraDatas = LoadList<RefExtradata>(mapCode, "extradata");
    {
        auto crabs = LoadList<RefHermitCrab>(mapCode, "hermitcrab");
        // The table is a list but only its first row is used. The reset keeps the previous map's
        // crab from staying when this map has none.
        hermitcrab.reset();
        if (!crabs.empty())
            hermitcrab = std::move(crabs.front());
    }
    hermitcrab_levels = LoadList<RefHermitCrabLevel>(mapCode, "hermitcrab_level");
    boosters = LoadList<RefBooster>(mapCode, "booster");
    booster_levels = LoadList<RefBoosterLevel>(mapCode, "booster_level");
    giftboxs = LoadList<RefGiftbox>(mapCode, "giftbox");
    giftbox_rewards = LoadList<RefGiftboxReward>(mapCode, "giftbox_reward");
    bubbles = LoadList<RefBubble>(mapCode, "bubble");
    ad_free = LoadList<RefADFree>(mapCode, "ad_free");
    camera_filter = LoadList<RefCameraFilter>(mapCode, "camera_filter");
    postcards = LoadList<RefPostcard>(mapCode, "postcard");
    photoObjects = LoadList<RefPhotoObject>(mapCode, "photo_object");
    auto stoneBalance = LoadList<RefVitalityBalance>(mapCode, "stone_vitality_balance");
    auto coralBalance = LoadList<RefVitalityBalance>(mapCode, "coral_vitality_balance");
    auto buildingBalance = LoadList<RefVitalityBalance>(mapCode, "vitality_balance");

    // emplace does not overwrite an existing key, so without the clear a second load would keep
    // the balance rows of the previous map.
    vitalityBalanceByObject.clear();
    vitalityBalanceByObject.emplace(BalanceTableUtil::OBJECT_TYPE::stone, std::move(stoneBalance));
    vitalityBalanceByObject.emplace(BalanceTableUtil::OBJECT_TYPE::coral, std::move(coralBalance));
    vitalityBalanceByObject.emplace(BalanceTableUtil::OBJECT_TYPE::building, std::move(buildingBalance));

    // Both run before the cache files are listed, so that list is built from the corals they
    // leave.
    RemoveGhostData();
    RemoveNotServiceData();

    {
        std::vector<std::pair<std::string, std::string>> caches;
        caches.emplace_back(MapPath(mapCode, "stone_level_cache"), "stone_level_cache");
        for (const RefCoral& coral : corals)
        {
            // One cache file per coral, named by its idx: idx 3 reads "coral_level_cache_3".
            const std::string file = "coral_level_cache_" + std::to_string(coral.idx);
            caches.emplace_back(MapPath(mapCode, file), file);
        }
        PrefetchCaches(caches, CodeName(mapCode));
    }
    stoneBalanceCache = CreateBalanceCache(mapCode, "stone_level_cache");
    coralBalanceCache.clear();
    for (const RefCoral& coral : corals)
    {
        // Checked before the call because emplace would ignore a second row with the same idx only
        // after its cache had been read and its errors logged again.
        if (coralBalanceCache.count(coral.idx))
        {
            spdlog::error("Duplicate coral idx {} in {}: the first row's level cache is kept", coral.idx,
                          MapPath(mapCode, "coral"));
            continue;
        }
        coralBalanceCache.emplace(
            coral.idx, CreateBalanceCache(mapCode, "coral_level_cache_" + std::to_string(coral.idx)));
    }

    instantProducts = LoadList<RefInstantProduct>(mapCode, "instant_product");
    // The last table has been read, so all remaining prefetched data can go.
    DropPrefetched("");
    LoadExternalTables(mapCode);
    // Comes last because the indexes point into the lists; changing a list afterwards could leave
    // them pointing at moved or freed rows.
    PostLoad();
}

// Empties both external fish containers, so none of an earlier map's entries are left when
// PostLoad runs.
void CTableManager::LoadExternalTables(MAP_CODE /*currentMapCode*/)
{
    externalFishes.clear();
    externalFishesByMap.clear();
}

} // namespace ExpansionMap

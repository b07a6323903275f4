#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/RefHermitCrab.h"
#include "game/base/CSingletonMonobehaviour.h"
#include "game/base/EnumNames.h"
#include "game/tables/BalanceTableUtil.h"
#include "game/tables/FishEnums.h"
#include "game/tables/MapCode.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// The rows are declared only: code that reads a table includes that row's header (or
// AllTableRows.h), so a change to one row rebuilds only its readers.
class TableLoadPool;
class RefADFree;
class RefAchievement;
class RefArtifact;
class RefArtifactLevel;
class RefAttendanceContinuity;
class RefAttendanceInitial;
class RefBalanceCache;
class RefBooster;
class RefBoosterLevel;
class RefBubble;
class RefBuilding;
class RefBuildingBonus;
class RefCameraFilter;
class RefChristmasGiftbox;
class RefChristmasGiftboxRandomReward;
class RefChristmasGiftboxReward;
class RefCoral;
class RefCoralDye;
class RefCoralLPS;
class RefCoralUnlockCondition;
class RefDailyMission;
class RefDailyMissionConfig;
class RefEffect;
class RefExtradata;
class RefFish;
class RefFishAIProperty;
class RefFishAnimation;
class RefFishClassType;
class RefFishFamilyType;
class RefFishGradeType;
class RefFishMovementType;
class RefFishTypeRelation;
class RefFishUnlockCondition;
class RefFormula;
class RefGiftbox;
class RefGiftboxReward;
class RefHermitCrabLevel;
class RefInstantProduct;
class RefItem;
class RefLanguage;
class RefMap;
class RefMapDefine;
class RefMidasTap;
class RefPhotoObject;
class RefPostcard;
class RefQuest;
class RefQuestTask;
class RefSchoolChild;
class RefSchoolController;
class RefShop;
class RefShopEffect;
class RefShopPackageReward;
class RefSkill;
class RefSkillLevel;
class RefSkillRecharge;
class RefStatistics;
class RefStatisticsData;
class RefStone;
class RefStoneBonus;
class RefStoneUpgradeCost;
class RefTutorial;
class RefVitalityBalance;

// Loads every reference table from text resources, cleans, links and indexes the rows, and
// holds them for the rest of the scene. Rows are owned here; every lookup of the Ref classes
// returns the row held here (a pointer or reference to const), never a copy.
//
// Resources: common tables "Table/common/{file}", per-map tables and level caches
// "Table/{map}/{map}_{file}". A missing table gives an empty list silently; a table that does
// not parse (or holds a value that does not fit its column) logs
// "Exception on load table. LoadList() {map}\n{file}\n{error}" and gives an empty list; loading
// always goes on. A cell's error reads "row {n}: column {name}: ...", rows counted from 0.
class CTableManager : public CSingletonMonobehaviour<CTableManager>
{
public:
    // Returns the text of a resource path, or nullopt when there is none.
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

    // The manager that lookups read: one made current by MakeCurrent, else the scene's
    // singleton instance, else an empty manager (never creates one).
    static const CTableManager& Tables();
    // The scene's singleton instance (created on a new scene object named after the class when
    // the scene has none), unless a manager was made current, which then wins.
    static CTableManager* Instance();
    // Makes this manager the one lookups read, in place of the scene's (tests, tools); undone
    // when it is destroyed.
    void MakeCurrent();

    // When the loaded scenes hold no CTableManager: creates the singleton instance and loads the
    // common tables. Otherwise loads nothing. Returns the scene's manager.
    static CTableManager& Create();

    CTableManager();
    ~CTableManager() override;
    void Awake() override;
    CTableManager(const CTableManager&) = delete;
    CTableManager& operator=(const CTableManager&) = delete;

    // Where the text of tables and caches comes from (default: the engine's resources).
    void SetTextLoader(TextLoader loader);
    static TextLoader DefaultTextLoader();
    // Threads that read and parse the table files of one load ahead of building the rows (default
    // 1: all on the calling thread). Used with the default text loader only; a loader set by
    // SetTextLoader is always called on the calling thread. The rows, the log lines and their
    // order are the same for any count.
    void SetLoadThreads(int threads);
    // With more than one load thread: starts reading and parsing the common tables on the load
    // threads now, for the LoadCommon that follows.
    void PrefetchCommonTables();
    // With more than one load thread: starts reading and parsing the map's tables on the load
    // threads now, for the LoadAll of that map that follows (a LoadCommon may come between).
    void PrefetchMapTables(MAP_CODE mapCode);

    // Defined beside the loader and the vitality-balance lookup.
    struct Prefetched;
    struct VitalityBalanceIndex;

    void InitializeCommon() { LoadCommon(); }
    // Loads everything of the map; a second call rebuilds every list and index from scratch.
    void Initialize(MAP_CODE mapCode) { LoadAll(mapCode); }
    // Loads the 14 common tables; the indexes into them stay empty until the next PostLoad.
    void LoadCommon();
    void LoadAll(MAP_CODE mapCode);

    template <class T> std::vector<T> LoadCommonList(const std::string& fileName);
    template <class T> std::vector<T> LoadList(MAP_CODE mapCode, const std::string& fileName);
    // The pieces of the text split at every line feed (a carriage return stays in its piece,
    // empty pieces stay); nullopt when the resource is missing.
    std::optional<std::vector<std::string>> LoadListCSV(MAP_CODE mapCode, const std::string& fileName);
    // One row per line that is not blank; malformed lines are skipped with a log line.
    std::vector<RefBalanceCache> CreateBalanceCache(MAP_CODE mapCode, const std::string& filename);
    void LoadExternalTables(MAP_CODE currentMapCode);
    void RemoveGhostData();
    void RemoveNotServiceData();
    void PostLoad();
    void GenerateFishtypeDictionary();

    static std::string CommonPath(const std::string& fileName);
    static std::string MapPath(MAP_CODE mapCode, const std::string& fileName);

    // Row readers over a row given as column name -> text; nothing in the game calls them.
    using Row = std::map<std::string, std::string>;
    static std::string GetData(const Row& row, const std::string& column);
    static bool IsInvalid(const Row& row, const std::string& column);
    // Throws std::invalid_argument on an empty or malformed text, like any parse error.
    static int GetInt(const Row& row, const std::string& column);
    static float GetFloat(const Row& row, const std::string& column);
    static std::string GetString(const Row& row, const std::string& column);
    template <class E> static E FindMatchedType(const Row& row, const std::string& column, E defaultValue)
    {
        const std::string text = GetData(row, column);
        return text.empty() ? defaultValue : FindInEnum(defaultValue, text);
    }
    template <class E> static E FindInEnum(E defaultValue, std::string_view name)
    {
        return EnumFromName<E>(name).value_or(defaultValue);
    }

    // common table "map_define"
    std::vector<RefMapDefine> mapDefines;
    // map table "item"
    std::vector<RefItem> items;
    // map table "stone", ghost rows removed
    std::vector<RefStone> stones;
    // map table "stone_upgradecost"
    std::vector<RefStoneUpgradeCost> stoneUpgradeCosts;
    // common table "midas_tap"
    std::vector<RefMidasTap> midasTaps;
    // map table "skill", each row linked to its level rows
    std::vector<RefSkill> skills;
    // map table "skill_level"
    std::vector<RefSkillLevel> skillLevels;
    // map table "skill_recharge"
    std::vector<RefSkillRecharge> skillRecharge;
    // map table "artifact", each row linked to its level rows
    std::vector<RefArtifact> artifacts;
    // map table "artifact_level"
    std::vector<RefArtifactLevel> artifactLevels;
    // map table "coral", ghost rows removed, PostLoad run on each
    std::vector<RefCoral> corals;
    // map table "coral_unlock_condition"
    std::vector<RefCoralUnlockCondition> coralUnlockList;
    // map table "coral_dye"
    std::vector<RefCoralDye> coral_dyes;
    // map table "fish", ghost rows removed, sorted by list_order
    std::vector<RefFish> fishes;
    // the fishes whose purchase_type is Normal, in fishes order
    std::vector<const RefFish*> normalFishes;
    // common table "shop", rows out of service removed, packages linked
    std::vector<RefShop> shops;
    // common table "shop_effect"
    std::vector<RefShopEffect> shop_effects;
    // common table "shop_package_reward"
    std::vector<RefShopPackageReward> shop_package_rewards;
    // map table "fish_unlock_condition", rows out of service removed
    std::vector<RefFishUnlockCondition> fishUnlockList;
    // map table "achievement", ghost rows removed, PostLoad run on each
    std::vector<RefAchievement> achievements;
    // map table "effect"
    std::vector<RefEffect> effects;
    // the fishes whose visible_management is true, in fishes order
    std::vector<const RefFish*> fishes_management;
    // achievements by mission_type, table order inside a group
    std::map<MISSION_TYPE, std::vector<const RefAchievement*>> achievementsByType;
    // the first row of map table "hermitcrab"; unset when it has none
    std::optional<RefHermitCrab> hermitcrab;
    // map table "hermitcrab_level"
    std::vector<RefHermitCrabLevel> hermitcrab_levels;
    // map table "booster"
    std::vector<RefBooster> boosters;
    // map table "booster_level"
    std::vector<RefBoosterLevel> booster_levels;
    // map table "giftbox"
    std::vector<RefGiftbox> giftboxs;
    // map table "giftbox_reward"
    std::vector<RefGiftboxReward> giftbox_rewards;
    // map table "bubble"
    std::vector<RefBubble> bubbles;
    // map table "ad_free"
    std::vector<RefADFree> ad_free;
    // map table "camera_filter"
    std::vector<RefCameraFilter> camera_filter;
    // map table "school_child"
    std::vector<RefSchoolChild> schoolChildren;
    // map table "school_controller"
    std::vector<RefSchoolController> schoolControllers;
    // school controllers by controller_name, table order inside a group
    std::map<std::string, std::vector<const RefSchoolController*>> schoolControllersByName;
    // map table "formula"
    std::vector<RefFormula> formula;
    // map table "stone_bonus"
    std::vector<RefStoneBonus> stoneBonus;
    // map table "coral_lps"
    std::vector<RefCoralLPS> coralLPS;
    // map table "attendance_initial", ghost rows removed
    std::vector<RefAttendanceInitial> attendanceInitial;
    // map table "attendance_continuity", ghost rows removed
    std::vector<RefAttendanceContinuity> attendanceContinuity;
    // map table "quest", ghost rows removed, each row linked to its tasks
    std::vector<RefQuest> quests;
    // map table "task", ghost rows removed, PostLoad run on each
    std::vector<RefQuestTask> questTasks;
    // map table "statistic", each row given its grouped data lists
    std::vector<RefStatistics> statistics;
    // map table "statistic_data"
    std::vector<RefStatisticsData> statisticsDatas;
    // map table "giftbox" (second reading)
    std::vector<RefChristmasGiftbox> christmasGiftbox;
    // map table "giftbox_random_reward", running sums set
    std::vector<RefChristmasGiftboxRandomReward> christmasGiftboxRandomRewards;
    // map table "giftbox_reward" (second reading)
    std::vector<RefChristmasGiftboxReward> christmasGiftboxRewards;
    // map table "map"
    std::vector<RefMap> maps;
    // map table "building", ghost rows removed
    std::vector<RefBuilding> buildings;
    // map table "building_bonus"
    std::vector<RefBuildingBonus> buildingBonus;
    // building bonus rows by id, table order inside a group
    std::map<int, std::vector<const RefBuildingBonus*>> buildingBonusByBuilding;
    // map table "extradata"
    std::vector<RefExtradata> extraDatas;
    // map table "postcard", ghost rows removed
    std::vector<RefPostcard> postcards;
    // map table "photo_object"
    std::vector<RefPhotoObject> photoObjects;
    // stone, coral and building balance rows; ghost rows removed
    std::map<BalanceTableUtil::OBJECT_TYPE, std::vector<RefVitalityBalance>> vitalityBalanceByObject;
    // map table "instant_product"
    std::vector<RefInstantProduct> instantProducts;
    // CSV level cache "stone_level_cache"
    std::vector<RefBalanceCache> stoneBalanceCache;
    // CSV level caches "coral_level_cache_{idx}" by coral idx
    std::map<int, std::vector<RefBalanceCache>> coralBalanceCache;
    // map table "fish_animation", chances made cumulative
    std::vector<RefFishAnimation> fishAnimations;
    // map table "fish_ai_property", PostLoad run on each
    std::vector<RefFishAIProperty> fishAIProperties;
    // common table "tutorial"
    std::vector<RefTutorial> tutorials;
    // tutorial rows of seq 1 or more by seq, table order inside a group
    std::map<int, std::vector<const RefTutorial*>> seqByTutorials;
    // tutorial rows of seq 1 or more by idx (first row of an idx)
    std::map<int, const RefTutorial*> idxByTutorial;
    // for each seq of 1 or more, the highest scene number of its rows
    std::map<int, int> seqByEndScene;
    // common table "language_list"
    std::vector<RefLanguage> languageList;
    // common table "dailymission"
    std::vector<RefDailyMission> dailymission;
    // common table "dailymission_config"
    std::vector<RefDailyMissionConfig> dailymission_config;
    // daily-mission config rows by key (first row of a key)
    std::map<std::string, const RefDailyMissionConfig*> dailymissionConfigByName;
    // common table "fish_family_type"
    std::vector<RefFishFamilyType> fishFamilyTypeList;
    // family rows by family_type
    std::map<FISH_FAMILY_TYPE, const RefFishFamilyType*> fishFamilyTypes;
    // common table "fish_class_type", rows out of service removed
    std::vector<RefFishClassType> fishClassTypeList;
    // class rows by class_type
    std::map<FISH_CLASS_TYPE, const RefFishClassType*> fishClassTypes;
    // common table "fish_movement_type"
    std::vector<RefFishMovementType> fishMovementTypeList;
    // movement rows by movement_type
    std::map<FISH_MOVEMENT_TYPE, const RefFishMovementType*> fishMovementTypes;
    // common table "fish_type_relation"
    std::vector<RefFishTypeRelation> fishTypeRelationList;
    // the families of each class (None first)
    std::map<FISH_CLASS_TYPE, std::vector<FISH_FAMILY_TYPE>> fishTypeRelations;
    // common table "fish_grade_type", PostLoad run on each
    std::vector<RefFishGradeType> fishGradeTypeList;
    // grade rows by grade_type
    std::map<HIDDEN_FISH_GRADE, const RefFishGradeType*> fishGradeTypes;
    // fish rows of other maps; always empty
    std::vector<RefFish> externalFishes;
    // always empty
    std::map<MAP_CODE, std::vector<RefFish>> externalFishesByMap;

private:
    template <class T> std::vector<T> ParseRows(const std::string& text);
    template <class T>
    std::vector<T> LoadRows(const std::string& path, const std::string& codeName,
                            const std::string& fileName);
    void ClearMapDerived();
    // Refuses the fish rows' values outside their range, one warning each: a negative draw weight
    // (hidden_chance, the state_* weights, an animation's chance) becomes 0, an ingame_scale not above 0
    // becomes 1, an unlock amount below 1 becomes 1, a bubble's negative total_count becomes 0 and a
    // bubble row whose interval is not above 0 is dropped.
    void RefuseBadFishValues();
    // With more than one load thread: reads and parses these resources on the load threads, kept
    // until DropPrefetched; the Load functions then take the result of their path, reading it
    // themselves when no worker has begun it.
    void PrefetchTables(const std::vector<std::string>& paths);
    std::shared_ptr<Prefetched> StartPrefetch(const std::string& path);
    static std::vector<std::string> CommonPaths();
    void PrefetchCaches(const std::vector<std::pair<std::string, std::string>>& pathsAndFiles,
                        const std::string& codeName);
    // Frees the prefetched resources whose path begins with the prefix (on a worker, when there are
    // workers).
    void DropPrefetched(std::string_view prefix);
    TableLoadPool& LoadPool();
    void BuildVitalityBalanceIndex();
    // The default loader's read: the text, or nullopt, with `error` set when the failure is
    // worth a log line (a missing resource is not).
    static std::optional<std::string> ReadResource(const std::string& path,
                                                   std::optional<std::string>& error);

    friend class RefVitalityBalance;

    TextLoader textLoader;
    bool defaultLoader = true;
    int loadThreads = 1;
    int loadPoolAsked = 0;
    std::map<std::string, std::shared_ptr<Prefetched>> prefetched; // shared with the workers' queued tasks
    std::unique_ptr<VitalityBalanceIndex> vitalityIndex;
    // last, so that it ends first, after the tasks it still holds
    std::unique_ptr<TableLoadPool> loadPool;
};

} // namespace ExpansionMap

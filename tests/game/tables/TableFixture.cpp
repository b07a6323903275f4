/*
 * Serves tests a table manager that reads its tables from an in-memory map, and records what gets
 * logged meanwhile. BaseFixture builds a map from resource path to text, a test may edit its copy,
 * and Load hands it to a new CTableManager through a text loader callback before the common and
 * main tables are loaded. LogCapture works apart from that: it adds a sink to spdlog's default
 * logger on construction and takes it out on destruction. Expected values in the tests are tied to
 * the rows here, including their order within a table.
 */
#include "tests/game/tables/TableFixture.h"

#include <mutex>

#include <spdlog/spdlog.h>

namespace ExpansionMap::TablesTest
{

// base_sink holds its mutex around sink_it_, so lines logged from several threads are added one at
// a time. Reading the vector through LogCapture takes no lock, so read it once the logging is
// done.
struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex>
{
    std::vector<std::string> lines;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        // The payload is a view into memory owned by the logging call, so the text has to be
        // copied. It is the bare message, without the time and level that a pattern would add, so
        // tests can compare against the message alone.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    // Lines are stored at once and nothing is buffered; the override exists because base_sink
    // declares flush_ pure virtual.
    void flush_() override {}
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>())
{
    // The sink joins those already there, so normal log output goes on. Messages below the default
    // logger's level are dropped before any sink sees them and are not captured.
    spdlog::default_logger()->sinks().push_back(sink);
}

LogCapture::~LogCapture()
{
    // The default logger is looked up again here, so it must be the same one as at construction,
    // or the sink would stay behind in the old logger.
    auto& sinks = spdlog::default_logger()->sinks();
    // The cast gives the element type of the sink list, and shared pointers compare by address.
    // Only this capture's sink goes, so captures can be nested and each removes its own.
    std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(sink));
}

const std::vector<std::string>& LogCapture::Lines() const
{
    // This is a reference to the live vector: it grows with later log calls and must not be used
    // after the capture is gone.
    return sink->lines;
}

int LogCapture::Count(const std::string& text) const
{
    int n = 0;
    // A line counts once however often it holds the text, and an empty text matches every line.
    // The search is case sensitive.
    for (const auto& line : sink->lines)
        n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

std::unique_ptr<CTableManager> Load(const Files& files, std::vector<std::string>* requested)
{
    // The caller owns the manager and has to keep it for as long as it uses the tables.
    auto tm = std::make_unique<CTableManager>();
    // The loader must be set before the two load calls below, which are to read from the map. It
    // holds its own copy of the files, so a temporary such as Load(BaseFixture()) may die after
    // the call, but it keeps only the pointer to requested, so that vector must outlive every load
    // the manager does.
    tm->SetTextLoader(
        [files, requested](const std::string& path) -> std::optional<std::string>
        {
            // The path is recorded before the lookup, so the list also shows paths that have no
            // file, in request order and with repeats.
            if (requested)
                requested->push_back(path);
            // A path without an entry yields nullopt, which differs from a table that is present
            // but has no rows, such as coral_lps with its empty array.
            auto it = files.find(path);
            if (it == files.end())
                return std::nullopt;
            return it->second;
        });
    tm->MakeCurrent();
    tm->LoadCommon();
    // The main tables in BaseFixture are stored under this map's prefix, so another map code would
    // need its own set of files.
    tm->Initialize(MAP_CODE::main);
    return tm;
}

Files BaseFixture()
{
    Files f;
    // Keys must equal the requested paths exactly, and they carry no file extension: the fish
    // table is stored as Table/main/main_fish, the shop table as Table/common/shop.
    const std::string c = "Table/common/";
    const std::string m = "Table/main/main_";
    // The row with server_idx 2 stands first, so looking up by position instead of by key gives
    // the wrong row. Enum cells come as names or numbers: map_code 0 is read as MAP_CODE::main.
    f[c + "map_define"] = R"([{"server_idx": 2, "map_code": "none"}, {"server_idx": 1, "map_code": 0}])";
    f[c + "language_list"] = R"([{"language_key": "English", "text": "English"}])";
    f[c + "dailymission"] = R"([{"idx": 1, "mission_type": "TAP_COUNT", "goal": 10}])";
    // Both rows use the key reset, with values 1 and 2, so this table has a duplicate key.
    f[c + "dailymission_config"] = R"([{"key": "reset", "value": 1}, {"key": "reset", "value": 2}])";
    // Row 102 has service 0 and row 200 has cell_visible 0, so each filter has one row to act on.
    // Row 100 points to 101 as its priority purchase, and 300 and 301 have a pearl price in place
    // of a product id.
    f[c + "shop"] = R"([
        {"service": 1, "idx": 100, "category": 0, "cell_visible": 1, "reward_type": "PEARL", "priority_purchase_idx": 101,
         "product_id_engine": "pearl_small", "reward_quantity": 100, "name_arg0": "1200", "desc_arg0": "abc"},
        {"service": 1, "idx": 101, "category": 0, "cell_visible": 1, "reward_type": "PEARL", "product_id_engine": "pearl_first"},
        {"service": 0, "idx": 102, "category": 0, "cell_visible": 1, "reward_type": "PEARL", "product_id_engine": "pearl_old"},
        {"service": 1, "idx": 200, "category": 1, "cell_visible": 0, "reward_type": "PACKAGE", "product_id_engine": "pkg_hidden"},
        {"service": 1, "idx": 201, "category": 1, "cell_visible": 1, "reward_type": "PACKAGE", "product_id_engine": "pkg_a"},
        {"service": 1, "idx": 300, "category": 2, "cell_visible": 1, "reward_type": "CHARACTER", "price_pearl": 500, "_secret": "s300"},
        {"service": 1, "idx": 301, "category": 2, "cell_visible": 1, "reward_type": "CHARACTER", "price_pearl": 800, "_secret": "s301"},
        {"service": 1, "idx": 400, "category": 0, "cell_visible": 1, "reward_type": "MIDAS_TAP", "product_id_engine": "midas"}
    ])";
    f[c + "shop_effect"] = R"([{"shop_idx": 201, "effect_key": "DROP_HEART", "scale": 1.5, "index": 0}])";
    // Products 201 and 300 each own two rows, so a lookup by shop_idx has to gather several. Their
    // reward_idx 1 matches rows in the instant_product and booster tables below; keep them in
    // step.
    f[c + "shop_package_reward"] = R"([
        {"shop_idx": 200, "reward_type": "PEARL", "reward_quantity": 50},
        {"shop_idx": 201, "reward_type": "INSTANT_PRODUCT", "reward_idx": 1},
        {"shop_idx": 201, "reward_type": "BOOSTER", "reward_idx": 1},
        {"shop_idx": 300, "reward_type": "PEARL", "reward_quantity": 10},
        {"shop_idx": 300, "reward_type": "CHARACTER", "reward_idx": 13, "vitality_increase": 150},
        {"shop_idx": 301, "reward_type": "CHARACTER", "reward_idx": 14, "discount_fish": 20}
    ])";
    f[c + "fish_family_type"] = R"([{"family_type": "Prawn", "textcode_name": "family_prawn"},
        {"family_type": "Seal", "textcode_name": "family_seal"}, {"family_type": 5, "textcode_name": "family_5"},
        {"family_type": "Penguin", "textcode_name": "family_penguin"}])";
    f[c + "fish_class_type"] = R"([{"service": 1, "class_type": "Bird", "textcode_name": "class_bird"},
        {"service": 0, "class_type": "Mammal", "textcode_name": "class_mammal"},
        {"service": 1, "class_type": "Actinopterygii", "textcode_name": "class_fish"}])";
    f[c + "fish_movement_type"] =
        R"([{"movement_type": "Land", "textcode_name": "move_land", "icon": "icon_land"}])";
    // Class 1 has two families, 6 and 7, and class 2 has one, 27, all given as enum numbers.
    f[c + "fish_type_relation"] =
        R"([{"class_type": 1, "family_type": 6}, {"class_type": 1, "family_type": 7},
        {"class_type": 2, "family_type": 27}])";
    // The two colors differ in prefix and in length, six hex digits after # and eight after 0x.
    f[c + "fish_grade_type"] =
        R"([{"grade_type": "RARE", "textcode_name": "grade_rare", "color_hex": "#FF8000"},
        {"grade_type": "UNIQUE", "textcode_name": "grade_unique", "color_hex": "0x11223344"}])";
    // Row order matters here. Rows 10 and 14 share seq 2 and scene 1, and a lookup of that pair
    // must give msg_key first. Scene 3 is listed before scene 2, and idx 12 appears twice with
    // different scenes. Row 1 has seq 0, so it is reached through its start condition only.
    f[c + "tutorial"] = R"([
        {"idx": 1, "seq": 0, "scene": 1, "start_condition": "SHOP_SUBMENU"},
        {"idx": 10, "seq": 2, "scene": 1, "start_condition": "ACHIEVEMENT", "msg_key": "first"},
        {"idx": 11, "seq": 2, "scene": 3},
        {"idx": 13, "seq": 2, "scene": 2},
        {"idx": 14, "seq": 2, "scene": 1, "msg_key": "second"},
        {"idx": 12, "seq": 1, "scene": 1, "msg_key": "keep"},
        {"idx": 12, "seq": 1, "scene": 2, "msg_key": "dropped"}
    ])";
    // Rows 2 and 3 are both marked default, and all three refer to shop row 400.
    f[c + "midas_tap"] =
        R"([{"idx": 1, "is_default": false, "shop_idx": 400}, {"idx": 2, "is_default": true, "shop_idx": 400},
        {"idx": 3, "is_default": true, "shop_idx": 400}])";

    f[m + "item"] = R"([{"idx": 1, "item_type": "TANK_PRESET", "is_default": 1, "capacity": 10},
        {"idx": 2, "item_type": 1, "price": 300, "_secret": "s_item2"}])";
    // Family 5 in state 1 has chances 10, 20 and 4, in total 34, with a state 2 row between them,
    // so its rows are not adjacent.
    f[m + "fish_animation"] = R"([
        {"family_type": 5, "ai_state": 1, "chance": 10, "size": 0, "animation_name": "a"},
        {"family_type": 5, "ai_state": 1, "chance": 20, "size": 0, "animation_name": "b"},
        {"family_type": 5, "ai_state": 2, "chance": 7, "size": 0, "animation_name": "c"},
        {"family_type": 5, "ai_state": 1, "chance": 4, "size": 0, "animation_name": "d"},
        {"family_type": "None", "ai_state": "IDLE", "chance": 5, "size": "MEDIUM", "animation_name": "none_idle"},
        {"family_type": "Seal", "ai_state": "IDLE", "chance": 5, "size": "SMALL", "animation_name": "seal_small_idle"}
    ])";
    // The state values of row 11 add up to 20, and two of them are zero. Row 12 leaves them all
    // out and has equal transfer limits, a range of one value.
    f[m + "fish_ai_property"] = R"([
        {"idx": 11, "state_idle": 10, "state_walk": 0, "state_sit": 5, "state_swim": 0, "state_breaching": 5,
         "transfer_rate_min": 20, "transfer_rate_max": 50},
        {"idx": 12, "transfer_rate_min": 30, "transfer_rate_max": 30}
    ])";
    // Both rows are marked default and idx 0 comes first, yet RefStone::FindDefault is expected to
    // return idx 1.
    f[m + "stone"] = R"([{"idx": 0, "is_default": 1}, {"idx": 1, "is_default": 1, "evolution_level_1": 50}])";
    f[m + "skill"] = R"([{"idx": 1, "type": "AUTO_TAP"}, {"idx": 2, "type": "PRODUCT_INCREASE"}])";
    // The row of skill 2 splits those of skill 1, so levels must be grouped by idx and not by
    // neighbouring rows.
    f[m + "skill_level"] = R"([
        {"idx": 1, "level": 1}, {"idx": 1, "level": 2, "cost": 10, "_secret": "a"}, {"idx": 2, "level": 1},
        {"idx": 1, "level": 3, "cost": 20, "_secret": "b"}, {"idx": 1, "level": 4, "cost": 30, "_secret": "c"},
        {"idx": 1, "level": 5, "cost": 40, "_secret": "d"}
    ])";
    f[m + "skill_recharge"] = R"([{"idx": 1, "cooltime": 600}, {"idx": 2, "cooltime": 1}])";
    f[m + "artifact"] = R"([{"idx": 7, "skill_type": "PASSIVE", "skill_kind": "LIFE_GAIN_INCREASE"}])";
    f[m + "artifact_level"] = R"([
        {"idx": 7, "level": 0, "cost": 5, "_secret": "l0"}, {"idx": 7, "level": 1, "cost": 5, "_secret": "l1"},
        {"idx": 7, "level": 2, "cost": 5, "_secret": "l2"}, {"idx": 7, "level": 3, "cost": 5, "_secret": "l3"},
        {"idx": 7, "level": 4, "cost": 5, "_secret": "l4"}, {"idx": 7, "level": 5}
    ])";
    // The length columns hold the digit count of the value: 150 has length 3 and 2500 has length
    // 4. A row with idx 0 sits between the two real corals.
    f[m + "coral"] = R"([
        {"idx": 1, "tier": 1, "init_cost_value": 150, "init_cost_length": 3, "init_vitality_value": 5, "init_vitality_length": 1},
        {"idx": 0, "tier": 1},
        {"idx": 2, "tier": 2, "init_cost_value": 2500, "init_cost_length": 4}
    ])";
    f[m + "coral_unlock_condition"] =
        R"([{"unlock_coral_id": 2, "condition_type": "TOTAL_FISH_COUNT", "amount": 3},
        {"unlock_coral_id": 2, "condition_type": "STONE_LEVEL", "amount": 10}])";
    f[m + "coral_dye"] = R"([{"idx": 1, "is_default": 0}, {"idx": 2, "is_default": 1}])";
    // Table order differs from list_order: sorted by it, the nonzero rows run 15, 12, 13, 14, 11,
    // where 13 and 14 tie at 20. Two rows have idx 0. Only row 14 sets a scale minimum and
    // maximum.
    f[m + "fish"] = R"([
        {"idx": 0, "list_order": 1},
        {"idx": 11, "list_order": 30, "family_type": 5, "size": "SMALL", "visible_management": true, "creation_place": "Sea",
         "ingame_scale": 1.0},
        {"idx": 12, "list_order": 10, "family_type": "Seal", "size": "MEDIUM", "purchase_type": "IAP", "creation_place": 5,
         "ingame_scale": 1.0},
        {"idx": 0, "list_order": 2},
        {"idx": 13, "list_order": 20, "is_hidden": true, "family_type": "Seal", "size": "SMALL", "creation_place": "Fly",
         "visible_management": true, "ingame_scale": 1.0},
        {"idx": 14, "list_order": 20, "family_type": "Penguin", "movement_type": "Land_Fly", "creation_place": "Land",
         "ingame_scale": 2.0, "ingame_scale_min": 0.8, "ingame_scale_max": 1.2},
        {"idx": 15, "list_order": 5, "family_type": "Prawn", "movement_type": "Land_Surface", "ingame_scale": 3.0,
         "walking_speed": 1.5}
    ])";
    // Fish 14 has three conditions, one of them with service 0.
    f[m + "fish_unlock_condition"] = R"([
        {"service": 1, "unlock_fish_id": 13, "condition_type": "CORAL_LEVEL", "coral_id": 1, "amount": 5},
        {"service": 1, "unlock_fish_id": 14, "condition_type": "TAKE_FISH_PHOTO", "fish_id": 11, "amount": 1},
        {"service": 0, "unlock_fish_id": 14, "condition_type": "CORAL_LEVEL", "coral_id": 1, "amount": 9},
        {"service": 1, "unlock_fish_id": 14, "condition_type": "SKILL_USE", "skill_id": 1, "amount": 3}
    ])";
    f[m + "school_child"] = R"([{"idx": 1, "property_type": "Y_OFFSET", "data": 2.5}])";
    f[m + "school_controller"] =
        R"([{"controller_name": "flock", "resource": "a"}, {"controller_name": "dive", "resource": "b"},
        {"controller_name": "flock", "resource": "c"}])";
    // Goals are strings, and steps 1 to 3 are interrupted by an idx 0 row with step 9.
    f[m + "achievement"] = R"([
        {"idx": 1, "mission_type": "TAP_COUNT", "step": 1, "goal_bigint": "100", "reward_type": "PEARL", "reward_value": 5, "_secret": "x"},
        {"idx": 2, "mission_type": "TAP_COUNT", "step": 2, "goal_bigint": "1000", "reward_type": "PEARL", "reward_value": 5, "_secret": "y"},
        {"idx": 0, "mission_type": "TAP_COUNT", "step": 9, "goal_bigint": "1"},
        {"idx": 3, "mission_type": "TAP_COUNT", "step": 3, "goal_bigint": "10000", "reward_type": "PEARL", "reward_value": 5, "_secret": "z"}
    ])";
    f[m + "effect"] = R"([{"type": "STONE_TAP", "resource": "fx_tap", "count": 4}])";
    f[m + "formula"] =
        R"([{"idx": 1, "key": "balance_version", "value": 3.0}, {"idx": 2, "key": "fish_costRate1", "value": 1.1, "diff": 5}])";
    f[m + "stone_bonus"] =
        R"([{"level": 10, "total_bonus": 2, "level_multiplier": 1.5}, {"level": 20, "total_bonus": 3, "level_multiplier": 2.0}])";
    f[m + "coral_lps"] = R"([])";
    f[m + "attendance_initial"] =
        R"([{"idx": 1, "day": 1, "fish_id": 11}, {"idx": 2, "day": 3, "fish_id": 12},
        {"idx": 0, "day": 4}, {"idx": 3, "day": 5, "fish_id": 13}])";
    // Idx and day are crossed on purpose of contrast: 1 as a day is row 21, while 1 as an idx is
    // the row of day 21, so mixing up the two keys shows.
    f[m + "attendance_continuity"] = R"([
        {"idx": 21, "day": 1, "type": "PEARL", "value": 5, "_secret": "p"},
        {"idx": 22, "day": 2, "type": "BOOSTER", "sub_type": "1", "value": 3600},
        {"idx": 1, "day": 21, "type": "INSTANT_PRODUCT", "sub_type": "1"}
    ])";
    f[m + "quest"] = R"([{"quest_id": 1, "reward_object_id": 5, "reward_card_id": 6}, {"quest_id": 0}])";
    f[m + "task"] = R"([
        {"task_id": 1, "quest_id": 1, "condition_type": "CANDY_COLLECT", "condition_amount_large": 1500},
        {"task_id": 0, "quest_id": 1},
        {"task_id": 2, "quest_id": 1, "condition_type": "CANDY_AMOUNT", "condition_amount_large": 1500}
    ])";
    f[m + "statistic"] = R"([{"statistic_id": 1}, {"statistic_id": 2}])";
    // Group 7 has three rows, one with list_up 0, and row 4 names statistic 9, which the statistic
    // table lacks.
    f[m + "statistic_data"] = R"([
        {"data_id": 1, "statistic_id": 1, "list_up": 1, "list_group_id": 7},
        {"data_id": 2, "statistic_id": 1, "list_up": 0, "list_group_id": 7},
        {"data_id": 3, "statistic_id": 1, "list_up": 1, "list_group_id": 7},
        {"data_id": 4, "statistic_id": 9, "list_up": 0},
        {"data_id": 5, "statistic_id": 2, "list_up": 1, "list_group_id": 8}
    ])";
    f[m + "giftbox"] =
        R"([{"idx": 1, "key": "slots", "value": 4, "is_default": 1, "wait_time": 3600, "resorce": "box"}])";
    f[m + "giftbox_random_reward"] =
        R"([{"idx": 1, "probability": 0.5}, {"idx": 2, "probability": 0.25}, {"idx": 3, "probability": 0.25}])";
    // The chances 50, 10 and 40 add up to 100, with running sums 50, 60 and 100.
    f[m + "giftbox_reward"] = R"([
        {"idx": 1, "type": "VITALITY", "amount": 60, "chance": 50, "reward_type": "UNLOCK", "fish_id": 11},
        {"idx": 2, "type": "PEARL", "amount": 3, "chance": 10, "_secret": "g"},
        {"idx": 3, "type": "BOOSTER", "sub_type": "1", "amount": 600, "chance": 40}
    ])";
    f[m + "map"] = R"([{"resource": "map/main", "creation_area": "map/area"}])";
    f[m + "building"] = R"([{"idx": 0}, {"idx": 4, "is_default": 1}])";
    // Building 4's rows are split by one of building 5, so positions count within a building:
    // level 20 is position 1, though it is the third row.
    f[m + "building_bonus"] =
        R"([{"id": 4, "level": 10, "total_bonus": 2}, {"id": 5, "level": 1}, {"id": 4, "level": 20, "total_bonus": 3}])";
    f[m + "extradata"] = R"([{"key": "speed", "value": 2.5, "value_string": "fast"}])";
    f[m + "hermitcrab"] = R"([{"idx": 1, "max_point": 30}, {"idx": 2}, {"idx": 3}])";
    f[m + "hermitcrab_level"] = R"([{"level": 1}, {"level": 4}])";
    f[m + "booster"] = R"([
        {"idx": 1, "booster_type": "PRODUCT_INCREASE", "currency_type": "PEARL", "is_show": true, "cost": 50, "value": 2.0,
         "duration": 3600, "cooltime": 7200, "duration_trial": 60, "cooltime_trial": 120, "env_effect_key": "rain",
         "weather_type": "RAIN", "attribution_event": "ev", "_secret": "b1", "name_key": "booster_1"},
        {"idx": 2, "booster_type": "SWIPE", "is_show": false},
        {"idx": 3, "booster_type": "FISHCOST_DISCOUNT", "is_show": true, "value": 0.8}
    ])";
    // The levels are out of order, and the highest, 7, is neither first nor last.
    f[m + "booster_level"] =
        R"([{"booster_idx": 1, "level": 3}, {"booster_idx": 1, "level": 7}, {"booster_idx": 1, "level": 2}])";
    f[m + "bubble"] = R"([{"idx": 1, "is_default": 0, "interval": 5.0},
        {"idx": 2, "is_default": 1, "total_count": 3, "interval": 8.0}])";
    f[m + "ad_free"] =
        R"([{"idx": 1, "reward_type": "VITALITY", "reward_value": 30}, {"idx": 2, "reward_type": "PEARL", "reward_value": 5, "_secret": "ad"}])";
    f[m + "camera_filter"] = R"([])";
    f[m + "postcard"] = R"([])";
    f[m + "photo_object"] = R"([{"idx": 900, "textcode": "photo_tree"}])";
    f[m + "stone_vitality_balance"] =
        R"([{"level": 1, "increase_rate": 1.1}, {"level": 0}, {"level": 100, "increase_rate": 1.2}])";
    // Tiers are interleaved and levels do not rise over the whole table: tier 2 level 30 comes
    // after tier 1 level 50. A search across all tiers therefore depends on this order.
    f[m + "coral_vitality_balance"] = R"([
        {"tier": 1, "level": 1, "upgrade_ratio": 1.0}, {"tier": 2, "level": 1, "upgrade_ratio": 2.0},
        {"tier": 1, "level": 50, "upgrade_ratio": 1.5}, {"tier": 2, "level": 30, "upgrade_ratio": 2.5}
    ])";
    f[m + "vitality_balance"] = R"([])";
    // The caches are comma-separated lines, not JSON. In the line for level 1001, vitality has
    // value 5 and length 8, the upgrade cost has value 7 and length 9, and the last two columns
    // are the next and the taken bonus level, 1010 and 1000.
    f[m + "stone_level_cache"] = "1,100,3,100.000,10,2,10.000,10,0\n1001,5,8,5.000A,7,9,7.000B,1010,1000\n"
                                 "2001,9,12,9.000C,8,13,8.000D,2010,2000\n";
    // The suffix is the coral's idx. Coral 2 has no such entry, so its cache ends up empty.
    f[m + "coral_level_cache_1"] = "1,5,1,5.000,150,3,150.000,25,0\n";
    f[m + "instant_product"] = R"([{"idx": 1, "is_show": true, "cost": 30, "duration": 5400, "_secret": "ip"},
        {"idx": 2, "is_show": false, "duration": 7200}])";
    return f;
}

} // namespace ExpansionMap::TablesTest

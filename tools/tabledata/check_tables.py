#!/usr/bin/env python3
"""Checks the reference tables under content/Table/ and the localisation texts.

Usage: python3 tools/tabledata/check_tables.py [table root]
Prints every problem found and exits with status 1 when there is any.
"""

import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tabledata_common import COUNTED_MISSIONS, INT32_MAX, LANGUAGES, TABLE_DIR, read_csv  # noqa: E402

COMMON_TABLES = ["map_define", "language_list", "dailymission", "dailymission_config", "shop",
                 "shop_effect", "shop_package_reward", "fish_family_type", "fish_class_type",
                 "fish_movement_type", "fish_type_relation", "fish_grade_type", "tutorial", "midas_tap"]
MAP_TABLES = [
    "item", "fish_animation", "fish_ai_property", "stone", "stone_upgradecost", "skill", "skill_level",
    "skill_recharge", "artifact", "artifact_level", "coral", "coral_unlock_condition", "coral_dye", "fish",
    "fish_unlock_condition", "school_child", "school_controller", "achievement", "effect", "formula",
    "stone_bonus", "coral_lps", "attendance_initial", "attendance_continuity", "quest", "task", "statistic",
    "statistic_data", "giftbox", "giftbox_random_reward", "giftbox_reward", "map", "building",
    "building_bonus", "extradata", "hermitcrab", "hermitcrab_level", "booster", "booster_level", "bubble",
    "ad_free", "camera_filter", "postcard", "photo_object", "stone_vitality_balance",
    "coral_vitality_balance", "vitality_balance", "instant_product",
]

# Column order of every table that carries rows, as the record classes name them.
COLUMNS = {
    "map_define": "server_idx map_code",
    "language_list": "language_key text",
    "shop": "service idx map_code category attribution_event priority_purchase_idx cell_visible "
            "first_purchase_link order buy_limit consumable purchase_currency reward_type purchase_cooltime "
            "reward_duration reward_quantity product_id_engine product_id_google product_id_ios "
            "product_id_galaxystore price_icon_name icon_name name name_arg0 desc desc_arg0 promo video_ad "
            "price price_korean is_new price_pearl sub_prefab _secret",
    "shop_package_reward": "shop_idx reward_type reward_idx icon_name reward_quantity vitality_increase "
                           "discount_fish attribution_event",
    "fish_family_type": "family_type textcode_name",
    "fish_class_type": "service class_type textcode_name",
    "fish_movement_type": "movement_type textcode_name icon",
    "fish_type_relation": "class_type family_type",
    "fish_grade_type": "grade_type textcode_name color_hex",
    "tutorial": "idx seq scene start_condition end_condition arrow_direction arrow_relactive_x "
                "arrow_relactive_y msg_type msg_x msg_y msg_anchor_min_x msg_anchor_max_x msg_anchor_min_y "
                "msg_anchor_max_y msg_tail_x msg_key",
    "midas_tap": "idx shop_idx value icon_name name_key desc_key duration_trial cooltime_trial is_default",
    "item": "idx item_type is_default capacity textcode_name textcode_desc icon purchase_type price "
            "purchase_limit attribution_event _secret",
    "fish_animation": "family_type ai_state animation_name chance speed size",
    "fish_ai_property": "idx independent ignore_group_ai deployment_threshold groupsize_max transfer_rate_min "
                        "transfer_rate_max frequency_group_change frequency_state_change state_idle state_walk "
                        "state_sit state_swim state_breaching activity_power",
    "stone": "idx textcode icon resource is_default evolution_level_1 evolution_level_2",
    "skill": "idx type unlock_level start_level icon icon_activate_button textcode_name textcode_desc resource "
             "env_effect_key attribution_event",
    "skill_level": "idx level multiplier tapping duration cooltime time_animation time_getreward currency_type "
                   "cost _secret",
    "skill_recharge": "idx cooltime icon textcode_name",
    "artifact": "stone_idx idx skill_type skill_kind effect_type unlock_level start_level currency_type obj_name "
                "icon textcode_unlock textcode_name textcode_desc attribution_event _secret",
    "artifact_level": "idx level duration tap_speed increase_amount tap_amount cooltime_decrease anim_levelup "
                      "anim_idle popup_view_scale popup_view_pos_y cost _secret",
    "coral": "idx tier icon resource textcode_name textcode_explain unlock_stone_level max_fish_count "
             "add_fish_count visible init_cost_value init_cost_length init_vitality_value init_vitality_length",
    "coral_unlock_condition": "unlock_coral_id condition_type target_id amount",
    "coral_dye": "idx icon resource textcode_name textcode_explain cost is_default",
    "fish": "idx list_order is_hidden is_lineup hidden_number hidden_grade hidden_chance creation_type "
            "purchase_type purchase_currency visible_management class_type family_type movement_type size "
            "textcode_name icon resource fixed_walk_controller_name school_controller_name "
            "jumpout_controller_name breaching_controller_name divingpoint_name target_distance "
            "creation_distance ingame_scale ingame_scale_min ingame_scale_max management_scale "
            "management_speed management_offset child_idx walking_speed walking_speed_min walking_speed_max "
            "turn_speed creation_place",
    "fish_unlock_condition": "service unlock_fish_id amount condition_type booster_id skill_id object_id coral_id "
                             "fish_id fish_class fish_family fish_movetype duo_fish_id_01 duo_fish_id_02",
    "school_controller": "controller_name movement_type resource",
    "achievement": "idx mission_type step goal_bigint reward_type reward_value instantly_complete_cost icon "
                   "textcode_name textcode_explain attribution_event _secret",
    "effect": "type resource count duration is_on_ui",
    "formula": "idx key diff value",
    "coral_lps": "tier purchase_cost start_lps",
    "attendance_initial": "idx day fish_id is_create key_desc",
    "attendance_continuity": "idx day type sub_type value icon_name key_desc attribution_event _secret",
    "giftbox": "idx resorce init_wait_time wait_time is_default duration",
    "giftbox_reward": "idx type sub_type amount chance icon_name key_desc attribution_event _secret",
    "map": "resource creation_area",
    "booster": "idx booster_type currency_type is_show cost value duration cooltime icon_name name_key desc_key "
               "resource duration_trial cooltime_trial env_effect_key weather_type attribution_event _secret",
    "bubble": "idx resource total_count interval duration multiple is_default",
    "ad_free": "idx cooltime reward_type reward_value icon_name name_key desc_key attribution_event _secret",
    "photo_object": "idx textcode",
    "stone_vitality_balance": "tier level increase_rate bonus_term log_base frequency min_c upgrade_ratio",
    "coral_vitality_balance": "tier level increase_rate bonus_term log_base frequency min_c upgrade_ratio",
    "vitality_balance": "tier level increase_rate bonus_term log_base frequency min_c upgrade_ratio",
    "instant_product": "idx is_show cost duration coral_multiply stone_multiply reward_type currency_type "
                       "icon_name name_key desc_key attribution_event _secret",
}

# Tables whose rows are priced or hand out rewards: they need a `_secret`, and an attribution
# event text where the table has that column (skill and artifact levels report their parent's).
PRICED = ["shop", "item", "skill_level", "booster", "artifact_level", "achievement", "attendance_continuity",
          "giftbox_reward", "ad_free", "instant_product"]

FORMULA_KEYS = (["balance_version", "stone_startLPT", "stone_startCost", "stone_costRate", "stone_maxLevel",
                 "coral_vitalityRate", "coral_costRate", "coral_maxLevel"]
                + [f"fish_costRate{i}" for i in range(1, 12)]
                + ["startCost", "fish_multiplier", "candyRate1", "candyRate2", "gradeTerm",
                   "tutorial_tapGainVitality"])

TUTORIAL_SCENES = {1: 18, 101: 2, 201: 2, 301: 3, 401: 2}

# Scenes that point at no button, or at one that may be disabled (an achievement not yet reached): only
# a touch on the overlay's lock can end them, and the feature ones hide the skip.
TUTORIAL_TOUCH_SCENES = {(1, 2), (1, 5), (1, 8), (1, 18), (101, 2), (201, 2)}

# Localisation keys that the interface reads by name.
REQUIRED_KEYS = (
    "popup_itemget_title popup_itemget_single_desc popup_itemget_desc text_cash text_vitality text_level "
    "text_time_hour text_achievement stone_name panel_listName panel_main_general panel_main_hidden "
    "panel_main_managebtn panel_main_skill panel_main_uptitle4 hud_upcoming coral_unlock_criteria1 "
    "coral_unlock_criteria2 common_button_create common_button_unlocked common_button_Lvup common_button_Cancel "
    "common_button_OK btn_confirm btn_close btn_get btn_done btn_lock btn_get_multiple cell_skill_name_lock "
    "cell_skill_name_unlock popup_skillunlock popup_skill_title popup_levelup_title noti_use_enable "
    "noti_skill_recharge textlog_useskill textlog_purchase_levelup textlog_purchase_artifact "
    "textlog_purchase_pearl textlog_purchase_vital textlog_vitalbonus textlog_fishcreate textlog_couplephoto "
    "tutorial_skip_btn tutorial_skip_desc popup_unlock_title popup_createfish_label popup_createfish_title "
    "popup_createfish_bonus1 popup_createfish_bonus2 fish_condition_belonged hiddenfish_label1 hiddenfish_label2 "
    "hiddenfish_label3 hiddenfish_label4 hiddenfish_label5 hiddenfish_label6 hiddenfish_btn1 hiddenfish_btn2 "
    "popup_booster_desc popup_booster_trial popup_midas_ad popup_midas_cost popup_midas_desc ad_no_more_title "
    "ad_no_more_desc popup_absence_desc popup_giftbox_vatality popup_giftbox_cash popup_giftbox_boost1 "
    "popup_giftbox_boost2 bubble_touchlog popup_attendance_initial_desc popup_attendance_initial_desc2 "
    "popup_attendance_initial_btn popup_attendance_continuity_title popup_attendance_continuity_desc "
    "popup_attendance_boost1 popup_attendance_boost2 popup_daily2_label1 shop_pearl_btn shop_pearl_name "
    "shop_text_double shop_character_benefit_desc_1 shop_character_benefit_desc_3 iap_package_desc1 "
    "iap_package_desc2 iap_package_desc3 iap_package_desc4 iap_restore_purchase instantitem_name1 pearl_use_name "
    "pearl_use_desc popup_pearlnoti_title popup_pearlnoti_desc artifact_unlock fishmanage_buy_title "
    "fishmanage_buy_desc fishmanage_list_label1 fishmanage_place_btn1 fishmanage_place_btn2 fishmanage_place_btn3 "
    "fishmanage_place_label1 fishmanage_place_label2 fishmanage_place_label3 fishmanage_place_label4 "
    "fishmanage_place_label6 fishmanage_place_label7 fishmanage_place_label8 fishmanage_tap1 fishmanage_tap2 "
    "popup_tankreset_desc popup_fishdetail_label1 popup_fishdetail_label2 popup_fishdetail_label3 "
    "popup_fishdetail_label4 popup_fishdetail_label5 mailbox_outmessage popup_option_label10 popup_option_label11 "
    "popup_option_saveguide popup_exit_title popup_exit_desc popup_opencaution_title popup_opencaution_desc "
    "popup_forceupdate notification_cell_title_update popup_gallery_check_internet_title "
    "popup_gallery_check_internet popup_loginexception_title popup_loginexception_desc popup_rateus_title "
    "popup_rateus_desc popup_rateus_button popup_dataintegration_title popup_dataintegration_label1 "
    "popup_dataintegration_label2 popup_dataintegration_label3 popup_dataintegration_label4 "
    "popup_dataintegration_label5 popup_dataintegration_btn1 popup_dataintegration_btn2 popup_datalost_title "
    "popup_datalost_label1 popup_datalost_label2 popup_datalost_btn cloud_dialog_title_and_load "
    "cloud_load_alert_desc cloud_load_no_available cloud_load_success_desc cloud_save_title_and "
    "cloud_save_desc_1_and cloud_save_success_desc permission_request_fail_title "
    "permission_request_fail_body_album photo_save_success localnotification_absence_title "
    "localnotification_absence_desc localnotification_title2 locanotification_desc2 title_termsagree_internal "
    "title_termsagree_gdpr item_termsagree_0 item_termsagree_1 item_termsagree_4 item_termsagree_5 "
    "common_error_title common_error_text"
).split() + [f"fish_unlock_criteria{i}" for i in range(1, 25)] + [f"stone_talk_{i}" for i in range(1, 51)]

# First-play texts that must read in Korean and Japanese as well.
FIRST_PLAY_KEYS = ("stone_name text_vitality text_level panel_listName common_button_create "
                   "common_button_unlocked coral_unlock_criteria1 tutorial_skip_btn tutorial_skip_desc "
                   "common_button_Cancel panel_main_general panel_main_skill").split()

TEXT_COLUMNS = ("textcode_name", "textcode_explain", "textcode_desc", "textcode_unlock", "textcode",
                "name_key", "desc_key", "key_desc", "msg_key")

DIGITS = re.compile(r"^[1-9][0-9]*$|^0$")
ALPHABET = re.compile(r"^[0-9]{1,3}[.][0-9]{3}[A-Z]+$")


def balance_row(rows, level):
    found = rows[0]
    for r in rows:
        if r["level"] <= level:
            found = r
    return found


def placeholders(text):
    """The argument numbers of a "{0}"-style format, or None when its braces are malformed."""
    found, i = set(), 0
    while i < len(text):
        c = text[i]
        if c == "{":
            if text.startswith("{{", i):
                i += 2
                continue
            m = re.match(r"\{(\d+)(:[^{}]*)?\}", text[i:])
            if not m:
                return None
            found.add(int(m.group(1)))
            i += m.end()
            continue
        if c == "}":
            if text.startswith("}}", i):
                i += 2
                continue
            return None
        i += 1
    return found


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []
        self.t = {}

    def fail(self, msg):
        self.problems.append(msg)

    # ------------------------------------------------------------ loading

    def load(self):
        for name in COMMON_TABLES:
            self.t[name] = self.read(os.path.join(self.root, "common", name + ".json"), name)
        for name in MAP_TABLES:
            self.t[name] = self.read(os.path.join(self.root, "main", f"main_{name}.json"), name)

    def read(self, path, name):
        if not os.path.exists(path):
            self.fail(f"{name}: missing file {os.path.relpath(path, self.root)}")
            return []
        try:
            with open(path, encoding="utf-8") as f:
                rows = json.load(f)
        except (ValueError, UnicodeDecodeError) as err:
            self.fail(f"{name}: not valid JSON: {err}")
            return []
        if not isinstance(rows, list) or not all(isinstance(r, dict) for r in rows):
            self.fail(f"{name}: not a JSON array of row objects")
            return []
        expected = COLUMNS.get(name, "").split()
        for i, row in enumerate(rows):
            if expected and list(row) != expected:
                self.fail(f"{name}: row {i} has columns {list(row)}, expected {expected}")
        return rows

    # ------------------------------------------------------------ helpers

    def ids(self, table, col="idx"):
        return {r.get(col) for r in self.t[table]}

    def ref(self, table, i, col, value, target, target_col="idx"):
        if value not in self.ids(target, target_col):
            self.fail(f"{table}: row {i} {col}={value!r} matches no {target}.{target_col}")

    def unique(self, table, col="idx"):
        seen = set()
        for i, r in enumerate(self.t[table]):
            if r.get(col) in seen:
                self.fail(f"{table}: row {i} repeats {col} {r.get(col)!r}")
            seen.add(r.get(col))

    # ------------------------------------------------------------ checks

    def check_references(self):
        t = self.t
        for name in ("coral", "fish", "skill", "booster", "artifact", "achievement", "shop", "item",
                     "instant_product", "ad_free", "giftbox_reward", "attendance_initial",
                     "attendance_continuity", "photo_object", "tutorial"):
            self.unique(name)
        for i, r in enumerate(t["coral_unlock_condition"]):
            self.ref("coral_unlock_condition", i, "unlock_coral_id", r["unlock_coral_id"], "coral")
        objects = self.ids("stone") | self.ids("coral") | self.ids("photo_object")
        if self.ids("stone") & (self.ids("coral") | self.ids("photo_object")):
            self.fail("stone, coral and photo_object ids overlap (photo conditions look them up in turn)")
        for i, r in enumerate(t["fish_unlock_condition"]):
            name = "fish_unlock_condition"
            self.ref(name, i, "unlock_fish_id", r["unlock_fish_id"], "fish")
            for col, target in (("coral_id", "coral"), ("fish_id", "fish"), ("skill_id", "skill"),
                                ("booster_id", "booster"), ("duo_fish_id_01", "fish"), ("duo_fish_id_02", "fish")):
                if r[col]:
                    self.ref(name, i, col, r[col], target)
            if r["object_id"] and r["object_id"] not in objects:
                self.fail(f"{name}: row {i} object_id {r['object_id']} is no stone, coral or photo object")
            if r["condition_type"] in ("UNLOCK_CORAL", "CORAL_LEVEL") and not r["coral_id"]:
                self.fail(f"{name}: row {i} {r['condition_type']} without coral_id")
            if r["condition_type"] == "TAKE_DUO_FISH_PHOTO" and not (r["duo_fish_id_01"] and r["duo_fish_id_02"]):
                self.fail(f"{name}: row {i} duo photo without both fish")
        unlocked = {r["unlock_fish_id"] for r in t["fish_unlock_condition"] if r["service"] != 0}
        for r in t["fish"]:
            if r["purchase_currency"] == "HEART" and r["idx"] not in unlocked:
                self.fail(f"fish: {r['idx']} is bought with vitality but has no unlock condition")
        fish_by_idx = {r["idx"]: r for r in t["fish"]}
        for i, r in enumerate(t["fish_ai_property"]):
            self.ref("fish_ai_property", i, "idx", r["idx"], "fish")
            f = fish_by_idx.get(r["idx"])
            if f and r["state_swim"] > 0 and not f["divingpoint_name"]:
                self.fail(f"fish_ai_property: fish {r['idx']} may dive but has no divingpoint_name")
            if f and r["state_breaching"] > 0 and not f["breaching_controller_name"]:
                self.fail(f"fish_ai_property: fish {r['idx']} may breach but has no breaching_controller_name")
        for r in t["fish"]:
            flies = r["movement_type"] in ("Land_Fly", "Land_Fly_Surface")
            swims = r["movement_type"] in ("Ocean", "Ocean_Surface")
            if (flies or swims) and not r["school_controller_name"]:
                self.fail(f"fish: {r['idx']} moves by a school or fly controller but names none")
            walks = r["movement_type"] in ("Land", "Land_Ocean", "Land_Surface")
            if r["creation_place"] == "Land" and not walks:
                self.fail(f"fish: {r['idx']} starts on land but cannot walk ({r['movement_type']})")
            if r["movement_type"] == "Land_Ocean" and r["divingpoint_name"] and not r["school_controller_name"]:
                self.fail(f"fish: {r['idx']} dives but names no school to swim in")
            if r["idx"] not in fish_by_idx or r["idx"] not in self.ids("fish_ai_property"):
                self.fail(f"fish: {r['idx']} has no behaviour profile")
        families = self.ids("fish_family_type", "family_type")
        classes = self.ids("fish_class_type", "class_type")
        moves = self.ids("fish_movement_type", "movement_type")
        grades = self.ids("fish_grade_type", "grade_type")
        relations = {(r["class_type"], r["family_type"]) for r in t["fish_type_relation"]}
        anims = {(r["family_type"], r["size"], r["ai_state"]) for r in t["fish_animation"]}
        # The loader sums chances over each run of equal family and state; a run must keep one size.
        for i, (a, b) in enumerate(zip(t["fish_animation"], t["fish_animation"][1:]), start=1):
            if (a["family_type"], a["ai_state"]) == (b["family_type"], b["ai_state"]) and a["size"] != b["size"]:
                self.fail(f"fish_animation: row {i} ({b['family_type']} {b['ai_state']} {b['size']}) "
                          f"continues the chance run of size {a['size']}")
        for r in t["fish"]:
            f = r["idx"]
            if r["family_type"] not in families:
                self.fail(f"fish: {f} family {r['family_type']} has no fish_family_type row")
            if r["class_type"] not in classes:
                self.fail(f"fish: {f} class {r['class_type']} has no fish_class_type row")
            if r["movement_type"] not in moves:
                self.fail(f"fish: {f} movement {r['movement_type']} has no fish_movement_type row")
            if r["is_hidden"] and r["hidden_grade"] not in grades:
                self.fail(f"fish: {f} grade {r['hidden_grade']} has no fish_grade_type row")
            if (r["class_type"], r["family_type"]) not in relations:
                self.fail(f"fish: {f} family {r['family_type']} is not related to class {r['class_type']}")
            for state in ("IDLE", "MOVE", "SIT", "SWIM", "DIVING", "JUMPOUT", "BREACHING"):
                if (r["family_type"], r["size"], state) not in anims and ("None", r["size"], state) not in anims:
                    self.fail(f"fish: {f} has no {state} animation for size {r['size']}")
        for i, r in enumerate(t["skill_level"]):
            self.ref("skill_level", i, "idx", r["idx"], "skill")
        for s in t["skill"]:
            levels = [r["level"] for r in t["skill_level"] if r["idx"] == s["idx"]]
            if levels != list(range(1, len(levels) + 1)) or not levels:
                self.fail(f"skill: {s['idx']} levels {levels} are not 1..n")
            elif not 1 <= s["start_level"] <= len(levels):
                self.fail(f"skill: {s['idx']} start_level outside its levels")
        if len(t["skill"]) < 3:
            self.fail("skill: fewer than three skills for the three activate buttons")
        for i, r in enumerate(t["artifact_level"]):
            self.ref("artifact_level", i, "idx", r["idx"], "artifact")
        for a in t["artifact"]:
            levels = [r["level"] for r in t["artifact_level"] if r["idx"] == a["idx"]]
            if levels != list(range(0, len(levels))) or len(levels) < 2:
                self.fail(f"artifact: {a['idx']} levels {levels} are not 0..n")
        for i, r in enumerate(t["attendance_initial"]):
            self.ref("attendance_initial", i, "fish_id", r["fish_id"], "fish")
        days = [r["day"] for r in t["attendance_initial"]]
        if days != sorted(days):
            self.fail("attendance_initial: days are not ascending")
        if len(t["attendance_continuity"]) < 5:
            self.fail("attendance_continuity: the popup shows five days")
        for name, type_col in (("attendance_continuity", "type"), ("giftbox_reward", "type")):
            for i, r in enumerate(t[name]):
                if r[type_col] == "INSTANT_PRODUCT":
                    self.sub_ref(name, i, r["sub_type"], "instant_product")
                elif r[type_col] == "BOOSTER":
                    self.sub_ref(name, i, r["sub_type"], "booster")
        if not any(r["is_default"] == 1 for r in t["giftbox"]):
            self.fail("giftbox: no default row")
        if sum(r["chance"] for r in t["giftbox_reward"]) <= 0:
            self.fail("giftbox_reward: the draw has no weight")
        for kind in ("VITALITY", "PEARL"):
            if not any(r["reward_type"] == kind for r in t["ad_free"]):
                self.fail(f"ad_free: no {kind} offer")
        midas = [r for r in t["midas_tap"] if r["is_default"]]
        if not midas:
            self.fail("midas_tap: no default row")
        for r in midas:
            shop = [s for s in t["shop"] if s["idx"] == r["shop_idx"]]
            if not shop or shop[0]["reward_type"] != "MIDAS_TAP":
                self.fail(f"midas_tap: shop_idx {r['shop_idx']} is not a Midas-tap shop row")
        for i, r in enumerate(t["shop_package_reward"]):
            name = "shop_package_reward"
            self.ref(name, i, "shop_idx", r["shop_idx"], "shop")
            target = {"CHARACTER": "fish", "INSTANT_PRODUCT": "instant_product", "BOOSTER": "booster"}.get(
                r["reward_type"])
            if target:
                self.ref(name, i, "reward_idx", r["reward_idx"], target)
        for i, s in enumerate(t["shop"]):
            if s["priority_purchase_idx"]:
                self.ref("shop", i, "priority_purchase_idx", s["priority_purchase_idx"], "shop")
            rewards = [r for r in t["shop_package_reward"] if r["shop_idx"] == s["idx"]]
            if s["reward_type"] in ("CHARACTER", "PACKAGE") and not rewards:
                self.fail(f"shop: {s['idx']} has no package rewards")
            if s["reward_type"] == "CHARACTER" and not any(r["reward_type"] == "CHARACTER" for r in rewards):
                self.fail(f"shop: character product {s['idx']} grants no character")
            if s["category"] in ("CATEGORY_PEARL", "CATEGORY_PACKAGE") and not s["product_id_engine"]:
                self.fail(f"shop: store product {s['idx']} has no product_id_engine")
        for cat in ("CATEGORY_PEARL", "CATEGORY_PACKAGE", "CATEGORY_CHARACTER"):
            if not any(s["category"] == cat and s["service"] for s in t["shop"]):
                self.fail(f"shop: no row of {cat}")
        if not any(r["is_default"] == 1 for r in t["item"]):
            self.fail("item: no default tank")
        codes = [r["map_code"] for r in t["map_define"]]
        if sorted(codes) != ["main", "none"] or len(self.ids("map_define", "server_idx")) != len(codes):
            self.fail("map_define: needs one row for main and one for none, with distinct server_idx")
        if not t["map"]:
            self.fail("map: no row")
        if not any(r["is_default"] == 1 for r in t["bubble"]):
            self.fail("bubble: no default row")
        if not any(r["is_default"] == 1 for r in t["stone"]):
            self.fail("stone: no default row")
        for r in t["stone"]:
            if not 1 < r["evolution_level_1"] < r["evolution_level_2"]:
                self.fail("stone: evolution levels must rise")

    def sub_ref(self, table, i, sub, target):
        if not DIGITS.match(str(sub)) or int(sub) not in self.ids(target):
            self.fail(f"{table}: row {i} sub_type {sub!r} matches no {target}")

    def check_economy(self):
        t = self.t
        keys = [r["key"] for r in t["formula"]]
        for k in FORMULA_KEYS:
            if k not in keys:
                self.fail(f"formula: key {k} missing")
        value = {r["key"]: r["value"] for r in t["formula"]}
        for name, rows in (("stone_vitality_balance", t["stone_vitality_balance"]),):
            self.balance_rows(name, rows)
        tiers = {c["tier"] for c in t["coral"]}
        for tier in sorted(tiers):
            rows = [r for r in t["coral_vitality_balance"] if r["tier"] == tier]
            if not rows:
                self.fail(f"coral_vitality_balance: no rows for tier {tier}")
            self.balance_rows(f"coral_vitality_balance tier {tier}", rows)
        if len(tiers) < 3 or len(t["coral"]) < 12:
            self.fail("coral: needs at least 12 corals over 3 tiers")
        for c in t["coral"]:
            for col in ("init_cost", "init_vitality"):
                v, n = c[col + "_value"], c[col + "_length"]
                if v <= 0 or n < 1 or (n <= 10 and len(str(int(v))) != n) or (n > 10 and len(str(int(v))) != 10):
                    self.fail(f"coral: {c['idx']} {col} ({v}, {n}) is not a stored big number")
        counts = [r["diff"] for r in t["formula"] if r["key"].startswith("fish_costRate")]
        if counts != sorted(counts):
            self.fail("formula: fish_costRate counts are not ascending")
        if value.get("tutorial_tapGainVitality", 0) < 1:
            self.fail("formula: tutorial_tapGainVitality must earn something")
        self.check_first_play(value)
        self.check_reachable(value)

    def check_first_play(self, value):
        """The ten taps of the first tutorial pay for what it buys: a stone level, the first
        coral and its first level-up, and the first fish."""
        t = self.t
        budget = 10 * int(value.get("tutorial_tapGainVitality", 0))
        stone_rows = t["stone_vitality_balance"]
        first = sorted((c for c in t["coral"] if c["visible"] == 1), key=lambda c: c["idx"])
        conditions = {r["unlock_coral_id"]: r["amount"] for r in t["coral_unlock_condition"]}
        if not stone_rows or not first:
            return
        coral = first[0]
        if conditions.get(coral["idx"], 0) > 1:
            self.fail(f"coral: the first coral {coral['idx']} is not buyable at stone level 1")
        start = int(value.get("stone_startCost", 0))
        stone_l2 = start + math.ceil(start * balance_row(stone_rows, 2)["upgrade_ratio"] ** 2)
        cost = coral["init_cost_value"] * 10 ** max(0, coral["init_cost_length"] - 10)
        coral_rows = [r for r in t["coral_vitality_balance"] if r["tier"] == coral["tier"]]
        coral_l2 = cost + math.ceil(cost * balance_row(coral_rows, 2)["upgrade_ratio"] ** 2) if coral_rows else 0
        fish = value.get("startCost", 0) * value.get("fish_multiplier", 0)
        need = stone_l2 + cost + coral_l2 + fish
        if need > budget:
            self.fail(f"formula: the first tutorial earns {budget} vitality but its purchases cost {need:.0f}")
        first_fish = min((f for f in t["fish"] if f["purchase_type"] == "Normal" and not f["is_hidden"]),
                         key=lambda f: f["list_order"], default=None)
        if first_fish:
            conds = [r for r in t["fish_unlock_condition"] if r["unlock_fish_id"] == first_fish["idx"]]
            if not all(r["condition_type"] == "UNLOCK_CORAL" and r["coral_id"] == coral["idx"] for r in conds):
                self.fail(f"fish: the first fish {first_fish['idx']} must unlock with the first coral")

    def check_reachable(self, value):
        t = self.t
        stone_max = int(value.get("stone_maxLevel", 0))
        levels = [("coral_unlock_condition", r["amount"]) for r in t["coral_unlock_condition"]
                  if r["condition_type"] == "STONE_LEVEL"]
        levels += [("stone evolution", r[k]) for r in t["stone"] for k in ("evolution_level_1", "evolution_level_2")]
        levels += [("skill unlock", r["unlock_level"]) for r in t["skill"]]
        levels += [("artifact unlock", r["unlock_level"]) for r in t["artifact"]]
        levels += [("fish_unlock_condition", r["amount"]) for r in t["fish_unlock_condition"]
                   if r["condition_type"] == "ICEBERG_LEVEL"]
        for name, level in levels:
            if level > stone_max:
                self.fail(f"{name}: stone level {level} lies above stone_maxLevel {stone_max}")

    def balance_rows(self, name, rows):
        levels = [r["level"] for r in rows]
        if not rows or levels[0] != 1 or levels != sorted(levels):
            self.fail(f"{name}: levels {levels[:4]}... must start at 1 and ascend")
        for r in rows:
            if r["bonus_term"] < 1 or r["increase_rate"] <= 1 or r["upgrade_ratio"] <= 1 or r["log_base"] in (0, 1):
                self.fail(f"{name}: level {r['level']} has an unusable rate, term or log base")

    def check_rewards(self):
        t = self.t
        for m in COUNTED_MISSIONS:
            steps = [r["step"] for r in t["achievement"] if r["mission_type"] == m]
            if steps != list(range(1, len(steps) + 1)) or not steps:
                self.fail(f"achievement: {m} tiers {steps} are not 1..n")
        for i, r in enumerate(t["achievement"]):
            goal = r["goal_bigint"]
            if not (DIGITS.match(goal) or ALPHABET.match(goal)):
                self.fail(f"achievement: row {i} goal {goal!r} is no big-number text")
            if r["reward_type"] != "PEARL":
                self.fail(f"achievement: row {i} rewards {r['reward_type']}, only PEARL is granted")
        for seq, count in TUTORIAL_SCENES.items():
            scenes = sorted(r["scene"] for r in t["tutorial"] if r["seq"] == seq)
            if scenes != list(range(1, count + 1)):
                self.fail(f"tutorial: seq {seq} has scenes {scenes}, expected 1..{count}")
        for r in t["tutorial"]:
            if r["seq"] == 1 and r["scene"] == 3 and r["end_condition"] != "CODE":
                self.fail("tutorial: seq 1 scene 3 must end by CODE")
            if (r["seq"], r["scene"]) in TUTORIAL_TOUCH_SCENES and r["end_condition"] != "SCREEN_TOUCH":
                self.fail(f"tutorial: seq {r['seq']} scene {r['scene']} has no button to click and must end "
                          f"on SCREEN_TOUCH")
            if r["msg_type"] != "NONE" and not r["msg_key"]:
                self.fail(f"tutorial: {r['idx']} shows a message box without msg_key")

    def check_prices(self):
        t = self.t
        for name in PRICED:
            for i, r in enumerate(t[name]):
                if not isinstance(r.get("_secret"), str) or not r["_secret"]:
                    self.fail(f"{name}: row {i} has no _secret")
                if "attribution_event" in COLUMNS[name] and not isinstance(r.get("attribution_event"), str):
                    self.fail(f"{name}: row {i} has no attribution_event text")
        pearls = []
        pearls += [("achievement", r["reward_value"]) for r in t["achievement"]]
        pearls += [("attendance_continuity", r["value"]) for r in t["attendance_continuity"] if r["type"] == "PEARL"]
        pearls += [("giftbox_reward", r["amount"]) for r in t["giftbox_reward"] if r["type"] == "PEARL"]
        pearls += [("ad_free", r["reward_value"]) for r in t["ad_free"] if r["reward_type"] == "PEARL"]
        pearls += [("shop", r["reward_quantity"]) for r in t["shop"]]
        pearls += [("shop", r["price_pearl"]) for r in t["shop"]]
        pearls += [("shop_package_reward", r["reward_quantity"]) for r in t["shop_package_reward"]]
        pearls += [("item", r["price"]) for r in t["item"]]
        pearls += [(n, r["cost"]) for n in ("skill_level", "booster", "artifact_level", "instant_product")
                   for r in t[n]]
        for name, amount in pearls:
            if not isinstance(amount, int) or isinstance(amount, bool) or not 0 <= amount <= INT32_MAX:
                self.fail(f"{name}: pearl amount {amount!r} outside 0..2^31-1")

    def check_localisation(self):
        path = os.path.join(self.root, "common", "Localization.csv")
        if not os.path.exists(path):
            self.fail("Localization.csv missing")
            return
        with open(path, "rb") as f:
            raw = f.read()
        if b"\r" in raw:
            self.fail("Localization.csv: line ends must be LF")
        rows = read_csv(path)
        header = ["Key"] + [name for _, name in LANGUAGES]
        if not rows or rows[0] != header:
            self.fail(f"Localization.csv: header must be {header}")
            return
        keys = {}
        for n, row in enumerate(rows[1:], start=2):
            if len(row) != len(header):
                self.fail(f"Localization.csv: line {n} has {len(row)} fields")
                continue
            if row[0] in keys:
                self.fail(f"Localization.csv: key {row[0]} repeated")
            if not row[1]:
                self.fail(f"Localization.csv: key {row[0]} has no English text")
            keys[row[0]] = dict(zip(header, row))
        used = set(REQUIRED_KEYS)
        for table, rows_ in self.t.items():
            for r in rows_:
                for col in TEXT_COLUMNS:
                    if r.get(col):
                        used.add(r[col])
                if table == "shop":
                    used.update(k for k in (r["name"], r["desc"]) if k)
        for key in sorted(used):
            if key not in keys:
                self.fail(f"Localization.csv: key {key} is used but missing")
        for key, cells in keys.items():
            english = placeholders(cells["English"])
            if english is None:
                self.fail(f"Localization.csv: key {key} has unbalanced braces in English")
                continue
            for lang in header[2:]:
                found = placeholders(cells[lang])
                if cells[lang] and (found is None or not found <= english):
                    self.fail(f"Localization.csv: key {key} in {lang} uses arguments the English text lacks")
        # Every language the language popup offers has every text.
        for key, cells in sorted(keys.items()):
            for lang in header[2:]:
                if not cells[lang]:
                    self.fail(f"Localization.csv: key {key} has no {lang} text")
        first_play = set(FIRST_PLAY_KEYS)
        first_play.update(r["msg_key"] for r in self.t["tutorial"] if r["seq"] == 1 and r["msg_key"])
        first_play.update(r["textcode_name"] for r in self.t["coral"])
        first_play.update(f"stone_talk_{i}" for i in range(1, 51))
        for key in sorted(first_play):
            for lang in ("Korean", "Japanese"):
                if key in keys and not keys[key][lang]:
                    self.fail(f"Localization.csv: first-play key {key} has no {lang} text")

    def check_caches(self):
        for folder in ("main",):
            d = os.path.join(self.root, folder)
            for fn in sorted(os.listdir(d)) if os.path.isdir(d) else []:
                if not re.match(rf"^{folder}_(stone_level_cache|coral_level_cache_\d+)\.txt$", fn):
                    continue
                with open(os.path.join(d, fn), encoding="utf-8") as f:
                    lines = [ln for ln in f.read().split("\n") if ln]
                for n, line in enumerate(lines):
                    fields = line.split(",")
                    if len(fields) != 9 or not fields[0].strip().isdigit() or int(fields[0]) != 1 + 1000 * n:
                        self.fail(f"{fn}: line {n + 1} is not the nine-field line of level {1 + 1000 * n}")

    def run(self):
        self.load()
        for check in (self.check_references, self.check_economy, self.check_rewards, self.check_prices,
                      self.check_localisation, self.check_caches):
            try:
                check()
            except (KeyError, TypeError, ValueError) as err:
                self.fail(f"{check.__name__}: malformed row ({type(err).__name__}: {err})")
        return self.problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else TABLE_DIR
    problems = Checker(root).run()
    for p in problems:
        print(p)
    print(f"{len(problems)} problem(s) in {root}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

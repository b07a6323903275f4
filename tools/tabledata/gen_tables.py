#!/usr/bin/env python3
"""Writes every reference table of the game under content/Table/ and the localisation texts.

Run from anywhere: python3 tools/tabledata/gen_tables.py
The output is deterministic; check it in together with this generator.
"""

import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import economy as eco  # noqa: E402
import fishdata  # noqa: E402
import texts  # noqa: E402
import texts_languages  # noqa: E402
from tabledata_common import (  # noqa: E402
    FISH_CLASS_TYPE, FISH_FAMILY_TYPE, FISH_MOVEMENT_TYPE, LANGUAGES, TABLE_DIR, big,
    csv_field, round_sig, secret, write_table,
)

COMMON = os.path.join(TABLE_DIR, "common")
MAIN = os.path.join(TABLE_DIR, "main")

T = {}  # localisation: key -> {language code: text}


def text(key, en, ko="", ja=""):
    if key in T and T[key]["en"] != en:
        raise SystemExit(f"localisation key {key} given two English texts")
    T[key] = {"en": en, "ko": ko, "ja": ja}
    return key


def common(name, rows):
    write_table(os.path.join(COMMON, name + ".json"), rows)


def main_table(name, rows):
    write_table(os.path.join(MAIN, "main_" + name + ".json"), rows)


# ---------------------------------------------------------------- ids

STONE_IDX = 1
CORAL_BASE = 100          # coral idx = 101 .. 115
PHOTO_OBJECTS = [(201, "glacier_arch", "Glacier Arch", "빙하 아치", "氷河のアーチ"),
                 (202, "old_lighthouse", "Old Lighthouse", "오래된 등대", "古い灯台"),
                 (203, "whale_bones", "Whale Bones", "고래 뼈", "クジラの骨")]
FISH_BASE = 1000          # fish idx = 1001 ..
BOOSTER_TIDE, BOOSTER_CURRENT, BOOSTER_SWIRL, BOOSTER_GREAT_TIDE = 1, 2, 3, 4
MIDAS_SHOP_IDX = 501

fish_idx = {f[0]: FISH_BASE + i + 1 for i, f in enumerate(fishdata.FISH)}
photo_idx = {key: idx for idx, key, *_ in PHOTO_OBJECTS}


# ---------------------------------------------------------------- economy

def build_economy():
    stone_rows = eco.balance_rows(0, eco.STONE_UPGRADE_RATIO)
    eco.check_growth(stone_rows, eco.STONE_START_COST, eco.STONE_START_LPT, "stone")
    stone_price = {}
    for level, _v, cost, _r in eco.simulate(stone_rows, eco.STONE_START_COST, eco.STONE_START_LPT):
        stone_price[level] = cost

    coral_names = [
        ("sea_fan", "Sea Fan", "부채 산호", "ウミウチワ"),
        ("brain_coral", "Brain Coral", "뇌 산호", "ノウサンゴ"),
        ("staghorn", "Staghorn Coral", "사슴뿔 산호", "ミドリイシ"),
        ("pillar_coral", "Pillar Coral", "기둥 산호", "ハシラサンゴ"),
        ("bubble_coral", "Bubble Coral", "거품 산호", "アワサンゴ"),
        ("lettuce_coral", "Lettuce Coral", "상추 산호", "レタスサンゴ"),
        ("mushroom_coral", "Mushroom Coral", "버섯 산호", "キノコサンゴ"),
        ("tube_coral", "Tube Coral", "관 산호", "クダサンゴ"),
        ("elkhorn_coral", "Elkhorn Coral", "엘크뿔 산호", "エダミドリイシ"),
        ("moon_coral", "Moon Coral", "달 산호", "ツキサンゴ"),
        ("plate_coral", "Plate Coral", "접시 산호", "サラサンゴ"),
        ("glass_sponge", "Glass Sponge", "유리 해면", "ガラスカイメン"),
        ("star_coral", "Star Coral", "별 산호", "ホシサンゴ"),
        ("lantern_coral", "Lantern Coral", "등불 산호", "ランタンサンゴ"),
        ("crown_coral", "Crown Coral", "왕관 산호", "オウカンサンゴ"),
    ]
    unlock_levels = [1, 10, 30, 60, 100, 160, 240, 340, 460, 600, 760, 950, 1150, 1400, 1650]
    corals, conditions, coral_balance, coral_lps = [], [], [], []
    # A tier's corals start from the payback the stone has reached when the tier opens, so a
    # new coral never makes the game cheaper than the stone already is.
    tier_min_c = {}
    for tier, ratio in eco.TIER_UPGRADE_RATIO.items():
        tier_min_c[tier] = eco.min_c_at(unlock_levels[(tier - 1) * 3])
        coral_balance += eco.balance_rows(tier, ratio, tier_min_c[tier])
    for i, (key, en, ko, ja) in enumerate(coral_names):
        idx = CORAL_BASE + i + 1
        tier = i // 3 + 1
        s = unlock_levels[i]
        cost = 50 if i == 0 else round_sig(4 * stone_price[s], 2)
        vitality = max(3, int(round_sig(cost * tier_min_c[tier], 2)))
        rows = [r for r in coral_balance if r["tier"] == tier]
        eco.check_growth(rows, cost, vitality, key)
        cv, cl = big(cost)
        vv, vl = big(vitality)
        corals.append({
            "idx": idx, "tier": tier, "icon": f"IC_Coral_{i + 1:02d}",
            "resource": f"coral_{i + 1:02d}",
            "textcode_name": text(f"coral_name_{key}", en, ko, ja),
            "textcode_explain": text(f"coral_explain_{key}", texts.CORAL_EXPLAIN[i]),
            "unlock_stone_level": s, "max_fish_count": 0,
            "add_fish_count": 5 if i == 0 else 3,
            "visible": 1,
            "init_cost_value": cv, "init_cost_length": cl,
            "init_vitality_value": vv, "init_vitality_length": vl,
        })
        conditions.append({"unlock_coral_id": idx, "condition_type": "STONE_LEVEL",
                           "target_id": 0, "amount": s})
        if i % 3 == 0:
            coral_lps.append({"tier": tier, "purchase_cost": float(cost),
                              "start_lps": float(vitality)})
    main_table("coral", corals)
    main_table("coral_unlock_condition", conditions)
    main_table("coral_vitality_balance", coral_balance)
    main_table("stone_vitality_balance", stone_rows)
    main_table("coral_lps", coral_lps)
    main_table("vitality_balance", [])
    main_table("coral_dye", [
        {"idx": 1, "icon": "IC_CoralDye_01", "resource": "CoralSet_Classic",
         "textcode_name": text("coraldye_name_1", "Classic Reef"),
         "textcode_explain": text("coraldye_explain_1", "The reef as the tide first made it."),
         "cost": "0", "is_default": 1},
        {"idx": 2, "icon": "IC_CoralDye_02", "resource": "CoralSet_Dusk",
         "textcode_name": text("coraldye_name_2", "Dusk Reef"),
         "textcode_explain": text("coraldye_explain_2", "Warm colours of a slow sunset."),
         "cost": "0", "is_default": 0},
    ])
    main_table("stone", [{
        "idx": STONE_IDX, "textcode": text("stone_textcode", "Lumen Stone", "루멘 스톤", "ルーメンストーン"),
        "icon": "IC_Stone", "resource": "bg_stone_01", "is_default": 1,
        "evolution_level_1": 300, "evolution_level_2": 1200,
    }])
    main_table("stone_upgradecost", [])
    main_table("stone_bonus", [])
    fish_rates = smooth_fish_rates([(0, 1.8), (5, 1.7), (10, 1.6), (15, 1.5), (20, 1.45),
                                    (30, 1.25), (40, 1.21), (60, 1.17), (80, 1.15), (110, 1.13),
                                    (150, 1.12)])
    check_fish_price(fish_rates)
    formula = [
        ("balance_version", 1, 0), ("stone_startLPT", eco.STONE_START_LPT, 0),
        ("stone_startCost", eco.STONE_START_COST, 0), ("stone_costRate", eco.STONE_UPGRADE_RATIO, 0),
        ("stone_maxLevel", eco.MAX_LEVEL, 0), ("coral_vitalityRate", eco.INCREASE_RATE, 0),
        ("coral_costRate", eco.TIER_UPGRADE_RATIO[1], 0), ("coral_maxLevel", eco.MAX_LEVEL, 0),
    ]
    formula += [(f"fish_costRate{i + 1}", rate, count) for i, (count, rate) in enumerate(fish_rates)]
    formula += [("startCost", 60, 0), ("fish_multiplier", 1.0, 0), ("candyRate1", 0.1, 0),
                ("candyRate2", 1.1, 0), ("gradeTerm", 10, 0), ("tutorial_tapGainVitality", 30, 0)]
    main_table("formula", [{"idx": i + 1, "key": k, "diff": d, "value": float(v)}
                           for i, (k, v, d) in enumerate(formula)])
    return corals


def smooth_fish_rates(wanted):
    """Raises each rate just enough that the price at its threshold still grows."""
    rates = [wanted[0]]
    for count, rate in wanted[1:]:
        prev = rates[-1][1]
        floor = prev ** ((count - 1) / count) * 1.003
        rates.append((count, max(rate, math.ceil(floor * 10000) / 10000)))
    return rates


def check_fish_price(rates):
    """The fish price must never fall when one more fish is owned."""
    def rate(n):
        found = rates[0][1]
        for count, r in rates:
            if count <= n:
                found = r
        return found
    prev = 0.0
    for n in range(0, 400):
        price = rate(n) ** n
        assert price > prev, f"fish price falls at {n} fish"
        prev = price


# ---------------------------------------------------------------- boosts

def build_boosts():
    skills = [
        (1, "AUTO_TAP", 10, "skill_autotap", "Tide Hands", "물결 손길", "なみの手",
         "Taps the stone {0} times a second, each worth {1}x a tap, for {2} s.",
         "초당 {0}번 스톤을 두드립니다. 한 번에 탭 {1}배, {2}초 동안.",
         "{2}秒間、1秒に{0}回ストーンをタップします(1回につきタップ{1}倍)。", "Skill_AutoTap", "auto_tap"),
        (2, "PRODUCT_INCREASE", 25, "skill_bloom", "Bloom Song", "만개의 노래", "はなひらく歌",
         "All vitality income x{0} for {1} s.",
         "모든 생명력 수입 x{0}, {1}초 동안.",
         "{1}秒間、すべての生命力収入が{0}倍。", "Skill_Bloom", "bloom"),
        (3, "PRODUCT_IMMEDIATELY", 50, "skill_whale", "Whale's Blessing", "고래의 축복", "クジラの祝福",
         "A whale brings {0} taps of vitality at once.",
         "고래가 탭 {0}번만큼의 생명력을 가져옵니다.",
         "クジラがタップ{0}回分の生命力を届けます。", "Skill_Whale", "whale"),
    ]
    skill_rows, level_rows = [], []
    costs = [0, 20, 30, 40, 60, 80, 100, 130, 160, 200]
    for idx, typ, unlock, key, en, ko, ja, desc, dko, dja, res, env in skills:
        skill_rows.append({
            "idx": idx, "type": typ, "unlock_level": unlock, "start_level": 1,
            "icon": f"IC_{res}", "icon_activate_button": f"IC_{res}_Button",
            "textcode_name": text(f"{key}_name", en, ko, ja),
            "textcode_desc": text(f"{key}_desc", desc, dko, dja),
            "resource": f"Prefabs/effect/skill/{res}", "env_effect_key": env,
            "attribution_event": f"skill_{idx}_levelup",
        })
        for lv in range(1, 11):
            t = (lv - 1) / 9.0
            if typ == "AUTO_TAP":
                mult, tap, dur, cool = round(1 + 2 * t, 2), round(5 + 5 * t, 1), 30 + 30 * t, 600 - 300 * t
            elif typ == "PRODUCT_INCREASE":
                mult, tap, dur, cool = round(2 + 4 * t, 2), 0.0, 30 + 45 * t, 900 - 420 * t
            else:
                mult, tap, dur, cool = float(100 + 150 * (lv - 1)), 0.0, 5.0, 1200 - 600 * t
            level_rows.append({
                "idx": idx, "level": lv, "multiplier": mult, "tapping": tap,
                "duration": round(dur, 1), "cooltime": round(cool, 1),
                "time_animation": 4.0 if typ == "PRODUCT_IMMEDIATELY" else 0.0,
                "time_getreward": 2.5 if typ == "PRODUCT_IMMEDIATELY" else 0.0,
                "currency_type": "PEARL", "cost": costs[lv - 1],
                "_secret": secret("skill_level", idx * 100 + lv),
            })
    main_table("skill", skill_rows)
    main_table("skill_level", level_rows)
    main_table("skill_recharge", [{
        "idx": 1, "cooltime": 3600.0, "icon": "IC_Skill_Recharge",
        "textcode_name": text("skill_recharge_name", "Tide Turn", "물때 전환", "しおの巡り"),
    }])

    boosters = [
        (BOOSTER_TIDE, "PRODUCT_INCREASE", True, 50, 2.0, 7200, "booster_tide", "Warm Tide", "따뜻한 물결", "あたたかい潮",
         "Vitality income x{0} for {1} hours.", "생명력 수입 x{0}, {1}시간 동안.", "{1}時間、生命力収入が{0}倍。",
         "Booster_Tide", "warm_tide", "NONE"),
        (BOOSTER_CURRENT, "FISHCOST_DISCOUNT", True, 40, 0.8, 7200, "booster_current", "Gentle Current", "잔잔한 해류", "おだやかな海流",
         "New friends cost {0}% for {1} hours.", "새 친구 가격 {0}%, {1}시간 동안.", "{1}時間、新しい仲間の価格が{0}%。",
         "Booster_Current", "gentle_current", "NONE"),
        (BOOSTER_SWIRL, "SWIPE", True, 30, 1.0, 1800, "booster_swirl", "Snow Swirl", "눈보라 소용돌이", "ゆきのうず",
         "Swipe across the stone to tap it, for {1} hours.", "{1}시간 동안 스톤을 쓸어서 두드릴 수 있습니다.", "{1}時間、スワイプでストーンをタップできます。",
         "Booster_Swirl", "snow_swirl", "SNOW"),
        (BOOSTER_GREAT_TIDE, "PRODUCT_INCREASE", False, 120, 3.0, 14400, "booster_greattide", "Great Tide", "큰 물결", "おおしお",
         "Vitality income x{0} for {1} hours.", "생명력 수입 x{0}, {1}시간 동안.", "{1}時間、生命力収入が{0}倍。",
         "Booster_GreatTide", "great_tide", "RAIN"),
    ]
    rows = []
    for idx, typ, show, cost, value, dur, key, en, ko, ja, desc, dko, dja, icon, env, weather in boosters:
        rows.append({
            "idx": idx, "booster_type": typ, "currency_type": "PEARL", "is_show": show,
            "cost": cost, "value": value, "duration": float(dur), "cooltime": float(dur),
            "icon_name": f"IC_{icon}", "name_key": text(f"{key}_name", en, ko, ja),
            "desc_key": text(f"{key}_desc", desc, dko, dja),
            "resource": f"Prefabs/effect/booster/{icon}",
            "duration_trial": 300.0, "cooltime_trial": 14400.0, "env_effect_key": env,
            "weather_type": weather, "attribution_event": f"booster_{idx}_buy",
            "_secret": secret("booster", idx),
        })
    main_table("booster", rows)
    main_table("booster_level", [])
    common("midas_tap", [{
        "idx": 1, "shop_idx": MIDAS_SHOP_IDX, "value": 2.0, "icon_name": "IC_MidasTap",
        "name_key": text("midas_name", "Golden Touch", "황금 손길", "黄金のタッチ"),
        "desc_key": text("midas_desc", "Hold a finger on the stone: it taps {0}x as fast.",
                         "스톤을 누르고 있으면 {0}배 빠르게 두드립니다.", "ストーンを長押しすると{0}倍の速さでタップします。"),
        "duration_trial": 600.0, "cooltime_trial": 7200.0, "is_default": True,
    }])

    artifacts = [
        (1, "AUTO_SCREEN_TAP", 100, "artifact_shell", "Shell Chime", "조개 풍경", "貝の風鈴",
         "Taps the stone {0} times a minute on its own.", "혼자서 1분에 {0}번 스톤을 두드립니다.", "1分に{0}回、ひとりでにストーンをタップします。",
         [0, 30, 60, 90, 120, 150, 180, 240, 300, 360, 420]),
        (2, "LIFE_GAIN_INCREASE", 500, "artifact_lamp", "Amber Lamp", "호박 등불", "こはくのランプ",
         "All vitality income x{0}%.", "모든 생명력 수입 {0}%.", "すべての生命力収入が{0}%。",
         [0, 150, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500]),
        (3, "SKILL_COOLTIME_DECREASE", 1200, "artifact_tower", "Tide Tower", "물때 탑", "しおの塔",
         "Cool-downs {0}% shorter.", "재사용 대기시간 {0}% 감소.", "クールタイムが{0}%短くなります。",
         [0, 0.05, 0.08, 0.11, 0.14, 0.17, 0.2, 0.23, 0.26, 0.29, 0.32]),
    ]
    art_rows, art_levels = [], []
    art_costs = [100, 50, 80, 120, 160, 200, 260, 320, 400, 500, 0]
    for idx, kind, unlock, key, en, ko, ja, desc, dko, dja, values in artifacts:
        art_rows.append({
            "stone_idx": STONE_IDX, "idx": idx, "skill_type": "PASSIVE", "skill_kind": kind,
            "effect_type": 0, "unlock_level": unlock, "start_level": 0, "currency_type": "PEARL",
            "obj_name": key, "icon": f"IC_{key}",
            "textcode_unlock": text(f"{key}_unlock", f"Reach stone level {unlock}.",
                                    f"스톤 레벨 {unlock} 달성", f"ストーンレベル{unlock}に到達"),
            "textcode_name": text(f"{key}_name", en, ko, ja),
            "textcode_desc": text(f"{key}_desc", desc, dko, dja),
            "attribution_event": f"artifact_{idx}_levelup", "_secret": secret("artifact", idx),
        })
        for lv, value in enumerate(values):
            art_levels.append({
                "idx": idx, "level": lv, "duration": 0.0, "tap_speed": 0,
                "increase_amount": float(value) if kind == "LIFE_GAIN_INCREASE" else 0.0,
                "tap_amount": int(value) if kind == "AUTO_SCREEN_TAP" else 0,
                "cooltime_decrease": float(value) if kind == "SKILL_COOLTIME_DECREASE" else 0.0,
                "anim_levelup": "levelup", "anim_idle": "idle",
                "popup_view_scale": 1.0, "popup_view_pos_y": 0.0,
                "cost": art_costs[lv], "_secret": secret("artifact_level", idx * 100 + lv),
            })
    main_table("artifact", art_rows)
    main_table("artifact_level", art_levels)
    return skills, boosters


# ---------------------------------------------------------------- fish

def build_fish(corals):
    family_text = {}
    for fam in FISH_FAMILY_TYPE[1:]:
        en, ko, ja = texts.FAMILY_NAMES[fam]
        family_text[fam] = text(f"fish_family_{fam.lower()}", en, ko, ja)
    common("fish_family_type", [{"family_type": fam, "textcode_name": family_text[fam]}
                                for fam in FISH_FAMILY_TYPE[1:]])
    class_rows = []
    for cls in FISH_CLASS_TYPE:
        en, ko, ja = texts.CLASS_NAMES[cls]
        class_rows.append({"service": 1, "class_type": cls,
                           "textcode_name": text(f"fish_class_{cls.lower()}", en, ko, ja)})
    common("fish_class_type", class_rows)
    move_rows = []
    for mv in FISH_MOVEMENT_TYPE[1:]:
        en, ko, ja = texts.MOVEMENT_NAMES[mv]
        move_rows.append({"movement_type": mv,
                          "textcode_name": text(f"fish_move_{mv.lower()}", en, ko, ja),
                          "icon": f"IC_Move_{mv}"})
    common("fish_movement_type", move_rows)
    relation = []
    for cls, fams in texts.CLASS_FAMILIES.items():
        relation += [{"class_type": cls, "family_type": fam} for fam in fams]
    common("fish_type_relation", relation)
    grades = [("COMMON", "Common", "일반", "コモン", "c8d6e5ff"),
              ("UNCOMMON", "Uncommon", "고급", "アンコモン", "6ed39aff"),
              ("RARE", "Rare", "희귀", "レア", "5aa9ffff"),
              ("UNIQUE", "Unique", "유일", "ユニーク", "ffb74dff")]
    common("fish_grade_type", [{"grade_type": g, "textcode_name": text(f"fish_grade_{g.lower()}", en, ko, ja),
                                "color_hex": hexc} for g, en, ko, ja, hexc in grades])

    fish_rows, ai_rows = [], []
    hidden_number = 0
    for order, (key, en, ko, ja, kind, cls, fam, mv, size, extra) in enumerate(fishdata.FISH):
        idx = fish_idx[key]
        hidden = kind == "hidden"
        if hidden:
            hidden_number += 1
        currency = {"normal": "HEART", "hidden": "HEART", "character": "PEARL",
                    "package": "CASH", "attendance": "FREE"}[kind]
        place = "Fly" if mv in ("Land_Fly", "Land_Fly_Surface") else ("Sea" if mv.startswith("Ocean") else "Land")
        scale = {"SMALL": 0.8, "MEDIUM": 1.0, "LARGE": 1.4}[size]
        walks = mv in ("Land", "Land_Ocean", "Land_Surface")
        flies = place == "Fly"
        school = fishdata.SCHOOL.get(extra.get("school"), "") or fishdata.FLY.get(extra.get("fly"), "")
        fish_rows.append({
            "idx": idx, "list_order": (order + 1) * 10,
            "is_hidden": hidden, "is_lineup": bool(extra.get("lineup", False)),
            "hidden_number": hidden_number if hidden else 0,
            "hidden_grade": extra.get("grade", "COMMON"),
            "hidden_chance": float(extra.get("chance", 0.0)),
            "creation_type": "ONCE" if kind in ("character", "package", "attendance", "hidden") else "UNLIMIT",
            "purchase_type": "Normal" if kind in ("normal", "hidden") else "IAP",
            "purchase_currency": currency,
            "visible_management": True,
            "class_type": cls, "family_type": fam, "movement_type": mv, "size": size,
            "textcode_name": text(f"fish_name_{key}", en, ko, ja),
            "icon": f"IC_Fish_{key}", "resource": f"AI/fish/{key}",
            "fixed_walk_controller_name": "",
            "school_controller_name": school,
            "jumpout_controller_name": fishdata.JUMP.get(extra.get("jump"), ""),
            "breaching_controller_name": fishdata.BREACH.get(extra.get("breach"), ""),
            "divingpoint_name": fishdata.DIVE.get(extra.get("dive"), ""),
            "target_distance": 7.0 * scale, "creation_distance": 7.0 * scale,
            "ingame_scale": scale, "ingame_scale_min": round(scale * 0.9, 2),
            "ingame_scale_max": round(scale * 1.1, 2),
            "management_scale": 1.0, "management_speed": 1.0, "management_offset": 0.0,
            "child_idx": 0,
            # A bird's fly child takes its flying speed from the walking-speed columns.
            "walking_speed": 1.2 if walks else (3.0 if flies else 0.0),
            "walking_speed_min": 1.0 if walks else (2.5 if flies else 0.0),
            "walking_speed_max": 1.5 if walks else (3.5 if flies else 0.0),
            "turn_speed": 120.0, "creation_place": place,
        })
        ai_rows.append(ai_profile(idx, mv, extra))
    main_table("fish", fish_rows)
    main_table("fish_ai_property", ai_rows)
    main_table("fish_animation", fish_animations())

    conds = []
    for key, rows in fishdata.UNLOCKS.items():
        for ctype, amount, ids in rows:
            conds.append(unlock_row(fish_idx[key], ctype, amount, ids, corals))
    main_table("fish_unlock_condition", conds)

    controllers = []
    for name in fishdata.SCHOOL.values():
        controllers.append({"controller_name": name, "movement_type": "Ocean", "resource": f"AI/school/{name}"})
    for name in fishdata.FLY.values():
        controllers.append({"controller_name": name, "movement_type": "Land_Fly", "resource": f"AI/fly/{name}"})
    main_table("school_controller", controllers)
    main_table("school_child", [])
    return fish_rows


def ai_profile(idx, mv, extra):
    # Diving needs a diving point and breaching a breaching controller; sea fish school.
    if mv in ("Ocean", "Ocean_Surface"):
        w = {"idle": 80, "walk": 0, "sit": 0, "swim": 0, "breach": 20 if extra.get("breach") else 0}
    else:
        w = {"idle": 30, "walk": 40, "sit": 20, "swim": 20 if extra.get("dive") else 0, "breach": 0}
    return {
        "idx": idx, "independent": mv not in ("Land_Ocean",), "ignore_group_ai": False,
        "deployment_threshold": 3, "groupsize_max": 8, "transfer_rate_min": 20,
        "transfer_rate_max": 50, "frequency_group_change": 30, "frequency_state_change": 8,
        "state_idle": w["idle"], "state_walk": w["walk"], "state_sit": w["sit"],
        "state_swim": w["swim"], "state_breaching": w["breach"], "activity_power": 70,
    }


def fish_animations():
    # The loader sums chances over each run of rows of equal family and state, whatever their
    # size, so a family's rows of two sizes must not touch: each size's rows follow its None rows.
    rows = []
    names = {"IDLE": [("idle_01", 60), ("idle_02", 40)], "MOVE": [("walk", 100)],
             "SIT": [("sit", 100)], "DIVING": [("dive", 100)], "SWIM": [("swim", 100)],
             "JUMPOUT": [("jump", 100)], "BREACHING": [("breaching_064", 100)]}
    families = {
        "SMALL": [("Penguin", "IDLE", [("idle_01", 50), ("idle_flap", 30), ("idle_02", 20)])],
        "MEDIUM": [("Penguin", "IDLE", [("idle_01", 50), ("idle_flap", 30), ("idle_02", 20)])],
        "LARGE": [("Balaenidae", "SWIM", [("swim", 70), ("swim_071", 30)])],
    }
    for size in ("SMALL", "MEDIUM", "LARGE"):
        runs = [("None", state, anims) for state, anims in names.items()] + families[size]
        for family, state, anims in runs:
            for name, chance in anims:
                rows.append({"family_type": family, "ai_state": state, "animation_name": name,
                             "chance": chance, "speed": 1.0, "size": size})
    return rows


def unlock_row(fish, ctype, amount, ids, corals):
    row = {"service": 1, "unlock_fish_id": fish, "amount": amount, "condition_type": ctype,
           "booster_id": ids.get("booster", 0), "skill_id": ids.get("skill", 0),
           "object_id": 0, "coral_id": 0, "fish_id": 0, "fish_class": "None",
           "fish_family": "None", "fish_movetype": "None", "duo_fish_id_01": 0, "duo_fish_id_02": 0}
    if "coral" in ids:
        row["coral_id"] = corals[ids["coral"] - 1]["idx"]
    if "object" in ids:
        row["object_id"] = STONE_IDX if ids["object"] == "stone" else photo_idx[ids["object"]]
    if "fish" in ids:
        row["fish_id"] = fish_idx[ids["fish"]]
    if "class" in ids:
        row["fish_class"] = ids["class"]
    if "movetype" in ids:
        row["fish_movetype"] = ids["movetype"]
    if "duo" in ids:
        row["duo_fish_id_01"] = fish_idx[ids["duo"][0]]
        row["duo_fish_id_02"] = fish_idx[ids["duo"][1]]
    return row


# ---------------------------------------------------------------- rewards

ACHIEVEMENT_GOALS = {
    "STONE_LEVEL": [10, 25, 50, 100, 200, 400, 700, 1000, 1500, 2000, 3000],
    "OWN_VITALITY": ["1000", "100000", "10000000", "1.000D", "1.000F", "1.000H", "1.000J",
                     "1.000L", "1.000O", "1.000R", "1.000U"],
    "SUM_CORAL_LEVEL": [10, 50, 150, 400, 1000, 2500, 5000, 10000, 20000, 45000],
    "COLLECT_FISH": [1, 5, 10, 20, 30, 40, 50],
    "TAP_FISH_COUNT": [10, 50, 200, 500, 1500, 5000],
    "TAP_COUNT": [100, 1000, 5000, 20000, 100000, 500000],
    "USE_SKILL_COUNT": [1, 10, 50, 200, 1000],
    "USE_BOOSTER_0_TIME": [1, 5, 20, 50],
    "USE_BOOSTER_1_TIME": [1, 5, 20, 50],
    "SEE_AD_COUNT": [1, 10, 50, 200],
    "SEE_PHOTO_COUNT": [1, 10, 50, 200],
    "SHARE_PHOTO_COUNT": [1, 5, 20, 50],
    "COLLECT_MAMMAL_COUNT": [1, 5, 10, 20],
    "COLLECT_BIRD_COUNT": [1, 5, 10, 20],
    "COLLECT_ACTINOPTERYGII_COUNT": [1, 5, 10, 15],
    "COLLECT_CHONDRICHTYES_COUNT": [1, 3, 5],
    "COLLECT_CEPHALOPOD_COUNT": [1],
    "COLLECT_SCYPHOZOA_COUNT": [1, 2, 3],
}
PEARL_STEPS = [5, 10, 15, 20, 30, 40, 50, 60, 80, 100, 120]


def build_rewards():
    rows, idx = [], 0
    for mission, goals in ACHIEVEMENT_GOALS.items():
        en, ko, ja, explain = texts.ACHIEVEMENT_TEXTS[mission]
        name_key = text(f"achievement_name_{mission.lower()}", en, ko, ja)
        explain_key = text(f"achievement_explain_{mission.lower()}", explain)
        for step, goal in enumerate(goals, start=1):
            idx += 1
            rows.append({
                "idx": idx, "mission_type": mission, "step": step, "goal_bigint": str(goal),
                "reward_type": "PEARL", "reward_value": PEARL_STEPS[step - 1],
                "instantly_complete_cost": 0, "icon": f"IC_Achievement_{mission}",
                "textcode_name": name_key, "textcode_explain": explain_key,
                "attribution_event": "", "_secret": secret("achievement", idx),
            })
    main_table("achievement", rows)

    gifts = ["welcome_duckling", "cotton_hare", "mint_icefish", "pocket_puffin", "snowball_pup",
             "amber_salmon", "crescent_beluga"]
    main_table("attendance_initial", [
        {"idx": day, "day": day, "fish_id": fish_idx[key], "is_create": True,
         "key_desc": text(f"attendance_initial_desc_{day}", f"Day {day}: a new friend arrives.")}
        for day, key in enumerate(gifts, start=1)])
    cont = [(1, "INSTANT_PRODUCT", "4", 1, "IC_Instant_2H"),
            (2, "BOOSTER", str(BOOSTER_TIDE), 1800, "IC_Booster_Tide"),
            (3, "PEARL", "", 10, "IC_Pearl_1"),
            (4, "BOOSTER", str(BOOSTER_CURRENT), 3600, "IC_Booster_Current"),
            (5, "PEARL", "", 30, "IC_Pearl_2")]
    main_table("attendance_continuity", [
        {"idx": 100 + day, "day": day, "type": typ, "sub_type": sub, "value": value,
         "icon_name": icon, "key_desc": text("attendance_continuity_pearl", "{0} Pearls", "진주 {0}개", "真珠{0}個")
         if typ == "PEARL" else text("attendance_continuity_item", "A gift of the tide"),
         "attribution_event": "", "_secret": secret("attendance_continuity", 100 + day)}
        for day, typ, sub, value, icon in cont])

    main_table("giftbox", [{"idx": 1, "resorce": "Prefabs/giftbox/GiftBox", "init_wait_time": 120,
                            "wait_time": 1800, "is_default": 1, "duration": 30.0}])
    gb = [(1, "VITALITY", "", 120, 40.0, "IC_Daily_Heart_Vitality"),
          (2, "VITALITY", "", 600, 20.0, "IC_Daily_Heart_Vitality"),
          (3, "BOOSTER", str(BOOSTER_TIDE), 900, 15.0, ""),
          (4, "BOOSTER", str(BOOSTER_CURRENT), 900, 10.0, ""),
          (5, "PEARL", "", 3, 10.0, "IC_Pearl_1"),
          (6, "INSTANT_PRODUCT", "4", 1, 5.0, "")]
    main_table("giftbox_reward", [
        {"idx": i, "type": typ, "sub_type": sub, "amount": amount, "chance": chance,
         "icon_name": icon,
         "key_desc": {"VITALITY": "popup_giftbox_vatality", "PEARL": "popup_giftbox_cash"}.get(typ, "giftbox_item_desc"),
         "attribution_event": "", "_secret": secret("giftbox_reward", i)}
        for i, typ, sub, amount, chance, icon in gb])
    main_table("giftbox_random_reward", [])
    main_table("ad_free", [
        {"idx": 1, "cooltime": 600.0, "reward_type": "VITALITY", "reward_value": 300,
         "icon_name": "IC_Ad_Vitality", "name_key": text("adfree_vitality_name", "Ocean Breeze", "바닷바람", "うみかぜ"),
         "desc_key": text("adfree_vitality_desc", "Watch a short video for 5 minutes of coral income.",
                          "짧은 영상을 보고 산호 수입 5분치를 받으세요.", "短い動画を見てサンゴ収入5分ぶんを受け取ろう。"),
         "attribution_event": "", "_secret": secret("ad_free", 1)},
        {"idx": 2, "cooltime": 1800.0, "reward_type": "PEARL", "reward_value": 5,
         "icon_name": "IC_Ad_Pearl", "name_key": text("adfree_pearl_name", "Pearl Diver", "진주 잠수부", "真珠ダイバー"),
         "desc_key": text("adfree_pearl_desc", "Watch a short video for 5 Pearls.",
                          "짧은 영상을 보고 진주 5개를 받으세요.", "短い動画を見て真珠5個を受け取ろう。"),
         "attribution_event": "", "_secret": secret("ad_free", 2)},
    ])
    for empty in ("quest", "task", "statistic", "statistic_data"):
        main_table(empty, [])
    common("dailymission", [])
    common("dailymission_config", [])


# ---------------------------------------------------------------- shop

def shop_row(**kw):
    row = {
        "service": 1, "idx": 0, "map_code": "none", "category": "CATEGORY_PEARL",
        "attribution_event": "", "priority_purchase_idx": 0, "cell_visible": 1,
        "first_purchase_link": 0, "order": 0, "buy_limit": 0, "consumable": 1,
        "purchase_currency": "CASH", "reward_type": "PEARL", "purchase_cooltime": 0,
        "reward_duration": 0, "reward_quantity": 0, "product_id_engine": "",
        "product_id_google": "", "product_id_ios": "", "product_id_galaxystore": "",
        "price_icon_name": "", "icon_name": "", "name": "", "name_arg0": "", "desc": "",
        "desc_arg0": "", "promo": 0, "video_ad": 0, "price": 0.0, "price_korean": 0.0,
        "is_new": False, "price_pearl": 0, "sub_prefab": "", "_secret": "",
    }
    for k, v in kw.items():
        assert k in row, k
        row[k] = v
    row["_secret"] = secret("shop", row["idx"])
    if row["product_id_engine"]:
        pid = row["product_id_engine"]
        row["product_id_google"] = pid
        row["product_id_ios"] = pid
        row["product_id_galaxystore"] = pid
    return row


def build_shop():
    name = text("shop_name_pearls", "{0} Pearls", "진주 {0}개", "真珠{0}個")
    desc = text("shop_desc_pearls", "A pouch of pearls from the deep.", "깊은 바다의 진주 주머니.", "深海の真珠袋。")
    packs = [(401, 60, 1200, 0.99), (402, 330, 5900, 4.99), (403, 700, 12000, 9.99),
             (404, 1500, 25000, 19.99), (405, 4000, 59000, 49.99), (406, 8500, 119000, 99.99)]
    rows = [shop_row(idx=400, attribution_event="purchase_first_pearls", cell_visible=1,
                     first_purchase_link=1, reward_quantity=120,
                     product_id_engine="lumar.pearl.first120", icon_name="IC_Pearl_Pack_1",
                     name=name, name_arg0="120",
                     desc=text("shop_desc_first_pearls", "First purchase: twice the pearls!",
                               "첫 구매: 진주 두 배!", "初回購入:真珠2倍!"),
                     price=0.99, price_korean=1200.0, is_new=True)]
    for n, (idx, qty, krw, usd) in enumerate(packs):
        rows.append(shop_row(idx=idx, attribution_event=f"purchase_pearls_{qty}",
                             priority_purchase_idx=400 if idx == 401 else 0,
                             reward_quantity=qty, product_id_engine=f"lumar.pearl.{qty}",
                             icon_name=f"IC_Pearl_Pack_{n + 1}", name=name, name_arg0=str(qty),
                             desc=desc, price=usd, price_korean=float(krw), order=n + 1))
    rows.append(shop_row(idx=MIDAS_SHOP_IDX, reward_type="MIDAS_TAP", consumable=0,
                         attribution_event="purchase_midas_tap", product_id_engine="lumar.midastap",
                         icon_name="IC_MidasTap", name="midas_name", desc="midas_desc",
                         price=9.99, price_korean=12000.0))
    packages = [
        (601, "starter", "Starter Pack", "스타터 팩", "スターターパック", 4.99, 5900.0, "pkg_starter",
         [("PEARL", 0, "IC_Pearl_2", 300, 100, 0), ("INSTANT_PRODUCT", 2, "IC_Instant_4H", 1, 100, 0),
          ("BOOSTER", BOOSTER_TIDE, "IC_Booster_Tide", 1, 100, 0)]),
        (602, "otter", "Velvet Otter Pack", "벨벳 수달 팩", "ベルベットカワウソパック", 9.99, 12000.0, "pkg_otter",
         [("CHARACTER", fish_idx["velvet_otter"], "IC_Fish_velvet_otter", 1, 150, 10),
          ("PEARL", 0, "IC_Pearl_2", 500, 100, 0)]),
        (603, "orca", "Ribbon Orca Pack", "리본 범고래 팩", "リボンシャチパック", 29.99, 39000.0, "pkg_orca",
         [("CHARACTER", fish_idx["ribbon_orca"], "IC_Fish_ribbon_orca", 1, 200, 20),
          ("PEARL", 0, "IC_Pearl_3", 1000, 100, 0),
          ("BOOSTER", BOOSTER_GREAT_TIDE, "IC_Booster_GreatTide", 1, 100, 0)]),
    ]
    rewards = []
    for idx, key, en, ko, ja, usd, krw, prefab, items in packages:
        rows.append(shop_row(idx=idx, category="CATEGORY_PACKAGE", reward_type="PACKAGE", consumable=0,
                             attribution_event=f"purchase_package_{key}",
                             product_id_engine=f"lumar.package.{key}", icon_name=f"IC_Package_{key}",
                             name=text(f"shop_package_{key}_name", en, ko, ja),
                             desc=text(f"shop_package_{key}_desc", texts.PACKAGE_DESC[key]),
                             price=usd, price_korean=krw, sub_prefab=f"UI/prefabs/shop/{prefab}"))
        for typ, ridx, icon, qty, vit, disc in items:
            rewards.append({"shop_idx": idx, "reward_type": typ, "reward_idx": ridx, "icon_name": icon,
                            "reward_quantity": qty, "vitality_increase": vit, "discount_fish": disc,
                            "attribution_event": ""})
    characters = [(701, "captain_penguin", 300, 150, 0), (702, "lantern_seal", 600, 200, 10),
                  (703, "deep_singer", 1200, 300, 20)]
    for idx, key, pearls, vit, disc in characters:
        rows.append(shop_row(idx=idx, map_code="main", category="CATEGORY_CHARACTER", reward_type="CHARACTER",
                             consumable=0, purchase_currency="PEARL", attribution_event=f"purchase_character_{key}",
                             icon_name=f"IC_Fish_{key}", name=f"fish_name_{key}",
                             desc=text(f"shop_character_{key}_desc", texts.CHARACTER_DESC[key]),
                             price_pearl=pearls, price_icon_name="IC_Pearl_C"))
        rewards.append({"shop_idx": idx, "reward_type": "CHARACTER", "reward_idx": fish_idx[key],
                        "icon_name": f"IC_Fish_{key}", "reward_quantity": 1, "vitality_increase": vit,
                        "discount_fish": disc, "attribution_event": f"purchase_character_{key}"})
    common("shop", rows)
    common("shop_package_reward", rewards)
    common("shop_effect", [])

    main_table("item", [
        {"idx": i, "item_type": "TANK_PRESET", "is_default": 1 if i == 1 else 0, "capacity": cap,
         "textcode_name": text(f"tank_name_{i}", *names),
         "textcode_desc": text(f"tank_desc_{i}", f"Room for {cap} friends.", f"친구 {cap}마리가 지낼 수 있어요.",
                               f"仲間{cap}匹が暮らせます。"),
         "icon": f"IC_Tank_{i}", "purchase_type": "PEARL", "price": price, "purchase_limit": 1,
         "attribution_event": f"purchase_tank_{i}" if price else "", "_secret": secret("item", i)}
        for i, cap, price, names in [(1, 30, 0, ("Home Bay", "우리 만", "わが家の入り江")),
                                     (2, 30, 200, ("Quiet Cove", "고요한 후미", "しずかな入り江")),
                                     (3, 40, 400, ("Kelp Garden", "다시마 정원", "コンブの庭")),
                                     (4, 50, 800, ("Starlit Deep", "별빛 심해", "星あかりの深海"))]])
    main_table("instant_product", [
        {"idx": i, "is_show": show, "cost": cost, "duration": hours * 3600,
         "coral_multiply": hours * 3600, "stone_multiply": hours * 1800, "reward_type": "VITALITY",
         "currency_type": "PEARL", "icon_name": f"IC_Instant_{hours}H",
         "name_key": text("instantitem_name1", "{0} of Vitality", "생명력 {0}", "生命力{0}"),
         "desc_key": text("instantitem_desc1", "Receive {0} vitality at once, the income of {1} hours.",
                          "{1}시간 수입인 생명력 {0}을 바로 받습니다.", "{1}時間分の収入、生命力{0}をすぐに受け取ります。"),
         "attribution_event": f"purchase_instant_{hours}h" if show else "",
         "_secret": secret("instant_product", i)}
        for i, show, cost, hours in [(1, True, 30, 1), (2, True, 100, 4), (3, True, 250, 12), (4, False, 60, 2)]])


# ---------------------------------------------------------------- world

def build_world():
    common("map_define", [{"server_idx": 1, "map_code": "main"}, {"server_idx": 2, "map_code": "none"}])
    common("language_list", [{"language_key": code, "text": texts.NATIVE_NAMES[code]} for code, _ in LANGUAGES])
    main_table("map", [{"resource": "Prefabs/tankobjects/main/MainEnv",
                        "creation_area": "Prefabs/tankobjects/main/CreationArea"}])
    main_table("effect", [
        {"type": t, "resource": f"Prefabs/effect/{res}", "count": count, "duration": dur, "is_on_ui": ui}
        for t, res, count, dur, ui in [
            ("CORAL_BUY", "ef_coral_buy", 2, 2.0, 0), ("CORAL_LEVELUP", "ef_coral_levelup", 4, 1.5, 0),
            ("STONE_TAP", "ef_tap", 10, 1.0, 0), ("WHALE_BREACHING_LARGE", "ef_breaching_large", 2, 4.0, 0),
            ("WHALE_BREACHING_MEDIUM", "ef_breaching_medium", 3, 3.0, 0), ("TOUCH", "ef_touch", 8, 0.8, 1),
            ("ARTIFACT_EFFECT", "ef_artifact", 3, 2.0, 0)]])
    main_table("bubble", [{"idx": 1, "resource": "Prefabs/effect/HeartBubble", "total_count": 5,
                           "interval": 8.0, "duration": 12.0, "multiple": 8.0, "is_default": 1}])
    main_table("photo_object", [{"idx": idx, "textcode": text(f"photo_object_{key}", en, ko, ja)}
                                for idx, key, en, ko, ja in PHOTO_OBJECTS])
    for empty in ("camera_filter", "postcard", "building", "building_bonus", "extradata",
                  "hermitcrab", "hermitcrab_level"):
        main_table(empty, [])


def build_tutorial():
    rows = []
    for seq, scenes in texts.TUTORIAL.items():
        start = {1: "FORCE", 101: "ACHIEVEMENT", 201: "HIDDEN_FISH_GET", 301: "CAMERA_VIEW",
                 401: "SHOP_SUBMENU"}[seq]
        for scene, (end, arrow, msg_type, anchor, en, ko, ja) in enumerate(scenes, start=1):
            ax, ay = anchor
            key = text(f"tutorial_{seq}_{scene:02d}", en, ko, ja) if msg_type != "NONE" else ""
            rows.append({
                "idx": seq * 100 + scene, "seq": seq, "scene": scene, "start_condition": start,
                "end_condition": end, "arrow_direction": arrow,
                # The arrow (96x120) and the box (500x210 with its tail) clear the target they point at.
                "arrow_relactive_x": {"LEFT": 130.0, "RIGHT": -130.0}.get(arrow, 0.0),
                "arrow_relactive_y": {"TOP": -130.0, "BOTTOM": 130.0}.get(arrow, 0.0),
                "msg_type": msg_type, "msg_x": 0.0,
                "msg_y": {"DOWN": 340.0, "UP": -340.0}.get(msg_type, 0.0),
                "msg_anchor_min_x": ax, "msg_anchor_max_x": ax,
                "msg_anchor_min_y": ay, "msg_anchor_max_y": ay,
                "msg_tail_x": 0.0, "msg_key": key,
            })
    common("tutorial", rows)


def write_localisation():
    for key, (en, ko, ja) in texts.FIXED_TEXTS.items():
        text(key, en, ko, ja)
    for n, line in enumerate(texts.STONE_TALK, start=1):
        text(f"stone_talk_{n}", *line)
    for key, by_language in texts.FEATURE_TEXTS.items():
        if key in T:
            raise SystemExit(f"localisation key {key} given twice")
        T[key] = dict(by_language)
    for key, by_language in texts_languages.TRANSLATIONS.items():
        if key not in T:
            raise SystemExit(f"translation of unknown localisation key {key}")
        for code, value in by_language.items():
            if not T[key].get(code):
                T[key][code] = value
    path = os.path.join(COMMON, "Localization.csv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(",".join(["Key"] + [name for _, name in LANGUAGES]) + "\n")
        for key in sorted(T):
            cells = [key] + [T[key].get(code, "") for code, _ in LANGUAGES]
            f.write(",".join(csv_field(c) for c in cells) + "\n")


def main():
    corals = build_economy()
    build_boosts()
    build_fish(corals)
    build_rewards()
    build_shop()
    build_world()
    build_tutorial()
    write_localisation()
    print(f"tables written under {TABLE_DIR}, {len(T)} localisation keys")


if __name__ == "__main__":
    main()

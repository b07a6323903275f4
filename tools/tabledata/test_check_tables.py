"""Tests of the table checker: the shipped data is clean, and each kind of fault is reported.

Run: python3 -m unittest discover -s tools/tabledata -p 'test_*.py'
"""

import json
import os
import re
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from check_tables import Checker  # noqa: E402
from tabledata_common import TABLE_DIR  # noqa: E402


def edit_json(root, rel, change):
    path = os.path.join(root, rel)
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    change(rows)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f, ensure_ascii=False)


def edit_text(root, rel, change):
    path = os.path.join(root, rel)
    with open(path, encoding="utf-8", newline="") as f:
        data = f.read()
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(change(data))


def first(pred):
    def pick(rows):
        return next(r for r in rows if pred(r))
    return pick


def set_col(pred, col, value):
    return lambda rows: first(pred)(rows).__setitem__(col, value)


def rename_col(old, new):
    def change(rows):
        for r in rows:
            r[new] = r.pop(old)
    return change


def join_runs(family, size, after):
    """Moves a family's rows of one size right behind its rows of another."""
    def change(rows):
        moved = [r for r in rows if r["family_type"] == family and r["size"] == size]
        for r in moved:
            rows.remove(r)
        at = max(i for i, r in enumerate(rows) if r["family_type"] == family and r["size"] == after) + 1
        rows[at:at] = moved
    return change


# (what breaks, file, edit, text the report must contain)
CASES = [
    ("unparsable table", "main/main_fish.json", ("text", lambda d: d[:-3]), "not valid JSON"),
    ("animation chances of two sizes in one run", "main/main_fish_animation.json",
     ("json", join_runs("Penguin", "MEDIUM", "SMALL")), "Penguin IDLE MEDIUM) continues the chance run of size SMALL"),
    ("unlock condition names a missing coral", "main/main_fish_unlock_condition.json",
     ("json", set_col(lambda r: r["coral_id"], "coral_id", 999)), "coral_id=999 matches no coral"),
    ("sea fish without a school", "main/main_fish.json",
     ("json", set_col(lambda r: r["movement_type"] == "Ocean", "school_controller_name", "")), "names none"),
    ("bird that starts on land", "main/main_fish.json",
     ("json", set_col(lambda r: r["movement_type"] == "Land_Fly", "creation_place", "Land")), "starts on land but cannot walk"),
    ("diver without a school", "main/main_fish.json",
     ("json", set_col(lambda r: r["movement_type"] == "Land_Ocean", "school_controller_name", "")),
     "dives but names no school"),
    ("diving profile without a diving point", "main/main_fish.json",
     ("json", set_col(lambda r: r["divingpoint_name"], "divingpoint_name", "")), "has no divingpoint_name"),
    ("first tutorial too poor for its purchases", "main/main_formula.json",
     ("json", set_col(lambda r: r["key"] == "tutorial_tapGainVitality", "value", 5.0)), "the first tutorial earns 50"),
    ("first fish locked behind something the tutorial never does", "main/main_fish_unlock_condition.json",
     ("json", set_col(lambda r: r["unlock_fish_id"] == 1001, "condition_type", "TOTAL_TAP_COUNT")),
     "must unlock with the first coral"),
    ("coral unlock beyond the stone's level cap", "main/main_coral_unlock_condition.json",
     ("json", set_col(lambda r: r["unlock_coral_id"] == 115, "amount", 5000)), "above stone_maxLevel"),
    ("fish of a family without a type row", "main/main_fish.json",
     ("json", set_col(lambda r: True, "family_type", "Prawn")), "not related to class"),
    ("priced shop row without secret", "common/shop.json",
     ("json", set_col(lambda r: r["idx"] == 701, "_secret", "")), "has no _secret"),
    ("pearl reward beyond 32 bits", "main/main_achievement.json",
     ("json", set_col(lambda r: True, "reward_value", 2**31)), "outside 0..2^31-1"),
    ("pearl price below zero", "main/main_item.json",
     ("json", set_col(lambda r: r["idx"] == 2, "price", -5)), "outside 0..2^31-1"),
    ("text key without a localisation row", "main/main_coral.json",
     ("json", set_col(lambda r: True, "textcode_name", "coral_name_nowhere")), "coral_name_nowhere is used but missing"),
    ("misspelt column", "main/main_giftbox.json", ("json", rename_col("resorce", "resource")), "has columns"),
    ("tutorial sequence one scene short", "common/tutorial.json",
     ("json", lambda rows: rows.remove(first(lambda r: r["seq"] == 1 and r["scene"] == 18)(rows))),
     "seq 1 has scenes"),
    ("a feature scene without a button that only a click could end", "common/tutorial.json",
     ("json", set_col(lambda r: r["seq"] == 201 and r["scene"] == 2, "end_condition", "UI_TOUCH")),
     "seq 201 scene 2 has no button to click"),
    ("coral tier without balance rows", "main/main_coral.json",
     ("json", set_col(lambda r: True, "tier", 9)), "no rows for tier 9"),
    ("reward row naming a booster by a non-number", "main/main_giftbox_reward.json",
     ("json", set_col(lambda r: r["type"] == "BOOSTER", "sub_type", "tide")), "sub_type 'tide' matches no booster"),
    ("Midas tap bound to a pearl pack", "common/midas_tap.json",
     ("json", set_col(lambda r: True, "shop_idx", 401)), "not a Midas-tap shop row"),
    ("achievement goal that is no big number", "main/main_achievement.json",
     ("json", set_col(lambda r: True, "goal_bigint", "1e5")), "no big-number text"),
    ("localisation with CR LF line ends", "common/Localization.csv",
     ("text", lambda d: d.replace("\n", "\r\n")), "line ends must be LF"),
    ("first-play text missing in Korean", "common/Localization.csv",
     ("text", lambda d: d.replace("Камень Люмен,루멘 스톤,", "Камень Люмен,,")), "stone_name has no Korean"),
    ("translation with an argument the English text lacks", "common/Localization.csv",
     ("text", lambda d: d.replace("{0}개 획득", "{2}개 획득")), "uses arguments the English text lacks"),
    ("text missing in one language", "common/Localization.csv",
     ("text", lambda d: re.sub(r"(?m)^(text_cash,.*?,Perles,)Perlen,", r"\1,", d, count=1)),
     "text_cash has no German text"),
    ("format with a stray brace", "common/Localization.csv",
     ("text", lambda d: d.replace("Lv.{0} {1}", "Lv.{0 {1}", 1)), "unbalanced braces"),
    ("level cache line of the wrong level", "main/main_stone_level_cache.txt",
     ("new", "1,1,1,1.000,15,2,15.000,10,0\n2001,5,3,5.000,9,4,9.000,2010,2000\n"), "level 1001"),
]


class CheckTablesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="tabledata_")
        self.root = os.path.join(self.tmp, "Table")
        shutil.copytree(TABLE_DIR, self.root)

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def test_shipped_tables_are_clean(self):
        self.assertEqual(Checker(TABLE_DIR).run(), [])

    def test_each_fault_is_reported(self):
        for name, rel, (kind, change), expected in CASES:
            with self.subTest(name):
                shutil.rmtree(self.root)
                shutil.copytree(TABLE_DIR, self.root)
                if kind == "json":
                    edit_json(self.root, rel, change)
                elif kind == "text":
                    edit_text(self.root, rel, change)
                else:
                    with open(os.path.join(self.root, rel), "w", encoding="utf-8") as f:
                        f.write(change)
                problems = Checker(self.root).run()
                self.assertTrue(any(expected in p for p in problems),
                                f"expected '{expected}' among {problems[:5]}")


if __name__ == "__main__":
    unittest.main()

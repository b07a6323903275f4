#!/usr/bin/env python3
"""Rough pace of the authored economy: when a steady player reaches each milestone.

Reads the generated tables (so it measures the data as shipped) and plays a simple player:
a few short sessions a day with steady tapping, greedy purchases of the cheapest affordable
upgrade, and the absence reward (at most eight hours of coral income) between sessions.
Skills, boosters, artifacts, characters and videos are left out, so real play is faster.

Usage: python3 tools/tabledata/pace.py [days]
"""

import json
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tabledata_common import TABLE_DIR  # noqa: E402

TAPS_PER_SECOND = 4.0
SESSIONS_PER_DAY = 4
SESSION_SECONDS = 15 * 60
ABSENCE_CAP = 8 * 3600
STEP = 1.0


def load(name):
    with open(os.path.join(TABLE_DIR, "main", f"main_{name}.json"), encoding="utf-8") as f:
        return json.load(f)


def value(v, n):
    return v if n <= 10 else v * 10 ** (n - 10)


class Grower:
    """The level step of a coral or the stone, on floats."""

    def __init__(self, rows, base_cost, start_v, max_level):
        self.rows, self.base, self.level, self.cost, self.v = rows, base_cost, 1, base_cost, start_v
        self.max_level = max_level
        self.next_bonus = self.row(1)["bonus_term"]

    def row(self, level):
        found = self.rows[0]
        for r in self.rows:
            if r["level"] <= level:
                found = r
        return found

    def next_price(self):
        r = self.row(self.level + 1)
        return self.cost + math.ceil(self.base * r["upgrade_ratio"] ** (self.level + 1))

    def level_up(self):
        self.cost = self.next_price()
        self.level += 1
        r = self.row(self.level)
        if self.level == self.next_bonus:
            self.v = math.ceil(self.cost * r["min_c"])
            self.next_bonus = self.level + r["bonus_term"]
        else:
            self.v = math.ceil(self.v * r["increase_rate"])


def main():
    days = int(sys.argv[1]) if len(sys.argv) > 1 else 60
    formula = {r["key"]: r for r in load("formula")}
    max_level = int(formula["stone_maxLevel"]["value"])
    stone = Grower(load("stone_vitality_balance"), formula["stone_startCost"]["value"],
                   formula["stone_startLPT"]["value"], max_level)
    balance = load("coral_vitality_balance")
    unlock = {r["unlock_coral_id"]: r["amount"] for r in load("coral_unlock_condition")}
    coral_rows = load("coral")
    owned = {}
    fish_rates = [(formula[f"fish_costRate{i}"]["diff"], formula[f"fish_costRate{i}"]["value"]) for i in range(1, 12)]
    normal_fish = sum(1 for f in load("fish") if f["purchase_currency"] == "HEART")
    fish = 0
    vitality = 10 * formula["tutorial_tapGainVitality"]["value"]
    milestones, seen = [], set()

    def note(name, t):
        if name not in seen:
            seen.add(name)
            milestones.append((t, name))

    def fish_price(n):
        rate = fish_rates[0][1]
        for count, r in fish_rates:
            if count <= n:
                rate = r
        return formula["startCost"]["value"] * rate ** n * formula["fish_multiplier"]["value"]

    def all_effect():
        return (fish * (fish + 1) / 2 + 100) / 100

    def income():
        return sum(c.v for c in owned.values()) * all_effect()

    def buy_cheapest():
        nonlocal vitality, fish
        options = []
        if stone.level < max_level:
            options.append((stone.next_price(), "stone"))
        for c in coral_rows:
            if c["idx"] in owned:
                g = owned[c["idx"]]
                if g.level < max_level:
                    options.append((g.next_price(), c["idx"]))
            elif stone.level >= unlock.get(c["idx"], 0):
                options.append((value(c["init_cost_value"], c["init_cost_length"]), ("buy", c)))
        options.append((fish_price(fish), "fish"))
        price, what = min(options, key=lambda o: o[0])
        if price > vitality:
            return False
        vitality -= price
        if what == "stone":
            stone.level_up()
        elif what == "fish":
            fish += 1
        elif isinstance(what, tuple):
            c = what[1]
            owned[c["idx"]] = Grower([r for r in balance if r["tier"] == c["tier"]],
                                     value(c["init_cost_value"], c["init_cost_length"]),
                                     value(c["init_vitality_value"], c["init_vitality_length"]), max_level)
        else:
            owned[what].level_up()
        return True

    t = 0.0
    for day in range(days):
        for _ in range(SESSIONS_PER_DAY):
            for _ in range(int(SESSION_SECONDS / STEP)):
                vitality += (income() + TAPS_PER_SECOND * stone.v * all_effect()) * STEP
                while buy_cheapest():
                    pass
                t += STEP
                for level, name in ((100, "stone evolution 1"), (400, "stone evolution 2")):
                    if stone.level >= level:
                        note(name, t)
                if len(owned) == len(coral_rows):
                    note("every coral planted", t)
                if fish >= normal_fish:
                    note(f"{normal_fish} fish owned", t)
            away = 86400 / SESSIONS_PER_DAY - SESSION_SECONDS
            vitality += income() * min(away, ABSENCE_CAP)
            t += away
        if day in (0, 2, 6, 13, 29, 59, 89):
            top = max((g.level for g in owned.values()), default=0)
            print(f"day {day + 1:3d}: stone {stone.level:4d}, corals {len(owned):2d} (top level {top:4d}), "
                  f"friends {fish:3d}, income {income():.3g}/s")
    for when, name in milestones:
        print(f"{name}: day {when / 86400 + 1:.1f}")


if __name__ == "__main__":
    main()

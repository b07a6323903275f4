"""Balance rows of the stone and the corals, and a float model of their level step.

The model mirrors the game's level step (price of level n = price of n - 1 plus the base
cost times the row's rate to the power n, rounded up; vitality times the row's increase
rate, rounded up; at a bonus level the vitality jumps to the price times the bonus ratio,
the ratio held to 12 decimals).
With `frequency` 0 the bonus ratio is exactly `min_c` (log of |cos 0| = 0), so every bonus
step sets the payback time of the next level to about rate / min_c seconds (taps for the
stone). `min_c` falls by 35 % every 50-level row, so the game slows down over weeks, and stays
at or above MIN_C_FLOOR, so the game's 12-decimal product never rounds a bonus to 0; every
bonus step still raises the value, which `check_growth` asserts.
"""

import math

MAX_LEVEL = 3000
ROW_STEP = 50
MIN_C_START = 0.05
ROW_DECAY = 0.65            # factor of min_c per 50-level row
MIN_C_FLOOR = 1e-9          # well above the 5e-13 that the game's 12-decimal product rounds to 0
INCREASE_RATE = 1.02
LOG_BASE = 10.0
FREQUENCY = 0.0
RATIO_SCALE = 1e12          # the bonus ratio keeps 12 decimals in the game's product

# Coral tiers: the upgrade ratio grows with the tier, so late corals climb faster.
TIER_UPGRADE_RATIO = {1: 1.07, 2: 1.075, 3: 1.08, 4: 1.085, 5: 1.09}
STONE_UPGRADE_RATIO = 1.07

STONE_START_LPT = 1
STONE_START_COST = 15


def bonus_term(level):
    if level < 300:
        return 10
    if level < 1000:
        return 20
    if level < 2000:
        return 25
    return 30


def balance_rows(tier, upgrade_ratio, min_c_start=MIN_C_START):
    rows = []
    for k, level in enumerate([1] + list(range(ROW_STEP, MAX_LEVEL + 1, ROW_STEP))):
        rows.append({
            "tier": tier,
            "level": level,
            "increase_rate": INCREASE_RATE,
            "bonus_term": bonus_term(level),
            "log_base": LOG_BASE,
            "frequency": FREQUENCY,
            "min_c": float(f"{max(min_c_start * ROW_DECAY**k, MIN_C_FLOOR):.6g}"),
            "upgrade_ratio": upgrade_ratio,
        })
    return rows


def min_c_at(level):
    """The stone's bonus ratio at a level: the payback a new coral tier starts from."""
    k = 0 if level < ROW_STEP else level // ROW_STEP
    return max(MIN_C_START * ROW_DECAY**k, MIN_C_FLOOR)


def find_row(rows, level):
    found = rows[0]
    for row in rows:
        if row["level"] <= level:
            found = row
    return found


def bonus_ratio(level, row):
    if row["bonus_term"] < 1:
        return 1.0
    k = level // row["bonus_term"]
    return math.log(abs(math.cos(k * row["frequency"])), row["log_base"]) + row["min_c"]


def kept_ratio(ratio):
    """The ratio as the game's big-number product takes it: rounded to 12 decimals, so a
    ratio below 5e-13 gives a bonus of 0."""
    return math.floor(ratio * RATIO_SCALE + 0.5) / RATIO_SCALE


def simulate(rows, base_cost, start_vitality, stone=False, max_level=MAX_LEVEL):
    """Yields (level, vitality, price of the next level, bonus ratio r or None)."""
    level, cost, v = 1, float(base_cost), float(start_vitality)
    next_bonus = find_row(rows, 1)["bonus_term"]
    yield level, v, cost, None
    for level in range(2, max_level + 1):
        row = find_row(rows, level)
        cost = cost + math.ceil(base_cost * row["upgrade_ratio"] ** level)
        r = None
        if level == next_bonus:
            b = math.ceil(cost * kept_ratio(bonus_ratio(level, row)))
            r = b / v if v > 0 else 0.0
            v = b
            next_bonus = level + row["bonus_term"]
        else:
            v = math.ceil(v * row["increase_rate"])
        yield level, v, cost, r


def check_growth(rows, base_cost, start_vitality, name):
    worst = min(r for _, _, _, r in simulate(rows, base_cost, start_vitality) if r is not None)
    assert worst > 1.0, f"{name}: a bonus step lowers the value (ratio {worst:.3f})"
    return worst

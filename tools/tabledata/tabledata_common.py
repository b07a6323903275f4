"""Shared helpers of the table generator and the table checker (stdlib only)."""

import hashlib
import json
import math
import os

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TABLE_DIR = os.path.join(REPO, "content", "Table")

INT32_MAX = 2**31 - 1

# Localisation columns: the language codes of the language popup, in its order, and the
# English name that heads each column of Localization.csv.
LANGUAGES = [
    ("en", "English"),
    ("zh-Hans", "Chinese (Simplified)"),
    ("zh-Hant", "Chinese (Traditional)"),
    ("fr", "French"),
    ("de", "German"),
    ("id", "Indonesian"),
    ("ru", "Russian"),
    ("ko", "Korean"),
    ("ja", "Japanese"),
    ("pt-BR", "Portuguese (Brazil)"),
    ("es", "Spanish"),
]

FISH_FAMILY_TYPE = [
    "None", "Prawn", "Cricetidae", "Lanternfish", "Rabbit", "Accipitridae", "Alcidae",
    "Anatidae", "Channichthyidae", "Cormorant", "Diomedeidae", "Gadidae", "Laridae",
    "Mustelid", "Nototheniidae", "Phasianidae", "Procellariidae", "Salmonidae",
    "Stercorariidae", "True_Owl", "Ulmaridae", "Anarhichadidae", "Cow", "Deer", "Dog",
    "Penguin", "Scombridae", "Seal", "Beaked_Whale", "Bear", "Lamnidae", "Monodontidae",
    "Oceanic_Dolphin", "Odobenidae", "Porpoise", "Requiem_Shark", "Somniosidae", "Squalidae",
    "Architeuthidae", "Balaenidae", "Physeteroidea", "Rorqual", "Individual",
]
FISH_CLASS_TYPE = ["None", "Bird", "Mammal", "Actinopterygii", "Chondrichthyes", "Cephalopoda",
                   "Scyphozoa"]
FISH_MOVEMENT_TYPE = ["None", "Land", "Land_Fly", "Land_Ocean", "Land_Surface",
                      "Land_Fly_Surface", "Ocean", "Ocean_Surface"]
REWARD_TYPE = {"INSTANT_PRODUCT": 0, "CHARACTER": 1, "PEARL": 2, "PACKAGE": 3, "GEM": 4,
               "BOOSTER": 5, "VITALITY": 6, "MIDAS_TAP": 7, "UNKNOWN": 127}
MISSION_TYPE = [
    "NONE", "STONE_LEVEL", "OWN_VITALITY", "SUM_CORAL_LEVEL", "COLLECT_FISH", "TAP_FISH_COUNT",
    "TAP_COUNT", "USE_SKILL_COUNT", "USE_BOOSTER_0_TIME", "USE_BOOSTER_1_TIME", "SEE_AD_COUNT",
    "SEE_PHOTO_COUNT", "SHARE_PHOTO_COUNT", "TAKE_VIDEO_TIME", "CLEAR_QUEST_COUNT",
    "COLLECT_MAMMAL_COUNT", "COLLECT_BIRD_COUNT", "COLLECT_ACTINOPTERYGII_COUNT",
    "COLLECT_CHONDRICHTYES_COUNT", "COLLECT_CEPHALOPOD_COUNT", "COLLECT_SCYPHOZOA_COUNT",
    "PLAYTIME",
]
# Mission types that some part of the game reports (the others have no reporter).
COUNTED_MISSIONS = [m for m in MISSION_TYPE
                    if m not in ("NONE", "TAKE_VIDEO_TIME", "CLEAR_QUEST_COUNT", "PLAYTIME")]


def secret(table, idx):
    """Opaque per-row token for priced and rewarding rows."""
    digest = hashlib.sha1(f"lumar/{table}/{idx}".encode("utf-8")).hexdigest()
    return "s_" + digest[:12]


def big(x):
    """A non-negative number as the (m_Value, m_Length) pair of the economy's big number."""
    x = float(x)
    if x < 1:
        return (0.0, 1) if x <= 0 else (x, 1)
    digits = len(str(int(x)))
    if digits <= 10:
        return (float(int(x)) if x == int(x) else x, digits)
    return (x / 10 ** (digits - 10), digits)


def round_sig(x, sig=2):
    if x <= 0:
        return 0
    p = int(math.floor(math.log10(x))) - sig + 1
    return round(x / 10**p) * 10**p


def write_table(path, rows):
    """One row per line, keys in the order given, UTF-8, LF line ends."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        if not rows:
            f.write("[]\n")
            return
        f.write("[\n")
        for i, row in enumerate(rows):
            sep = "," if i + 1 < len(rows) else ""
            f.write("  " + json.dumps(row, ensure_ascii=False) + sep + "\n")
        f.write("]\n")


def csv_field(text):
    if any(c in text for c in ',"\n\r'):
        return '"' + text.replace('"', '""') + '"'
    return text


def read_csv(path):
    """RFC 4180 reader returning a list of rows (lists of fields)."""
    with open(path, encoding="utf-8", newline="") as f:
        data = f.read()
    rows, row, field, i, quoted = [], [], [], 0, False
    while i < len(data):
        c = data[i]
        if quoted:
            if c == '"':
                if i + 1 < len(data) and data[i + 1] == '"':
                    field.append('"')
                    i += 1
                else:
                    quoted = False
            else:
                field.append(c)
        elif c == '"':
            quoted = True
        elif c == ",":
            row.append("".join(field))
            field = []
        elif c == "\n":
            row.append("".join(field))
            rows.append(row)
            row, field = [], []
        else:
            field.append(c)
        i += 1
    if field or row:
        row.append("".join(field))
        rows.append(row)
    return rows

#!/usr/bin/env python3
"""Writes the absence reward popup (content/UI/prefabs/popups/Popup_AbsenceReward). With --check it
writes nothing and exits 1 when a committed file differs from what it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from boost_ui import label, pill, WHITE  # noqa: E402
from menu_cells import CELL_HEIGHT, image, node, rect, text  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs"
DARK = "#1d4e5a"


def amount(name, pos, badge):
    """A vitality amount: the heart, the text, and for the doubled one a x2 badge."""
    children = [
        node("Icon", [rect("MiddleLeft", (64, 64), (20, 0), (0, 0.5)), image("IC_heart_C")]),
        label("Text", (440, 80), (40, 0), "0", 52, "#d81b60"),
    ]
    if badge:
        children.append(node("Badge", [rect("MiddleRight", (96, 56), (-10, 0), (1, 0.5)),
                                       image("button_pill", "#b388ff", imageType="Sliced")], [
            label("Text", (96, 56), (0, 0), "x2", 30),
        ]))
    return node(name, [rect("MiddleCenter", (620, 110), pos),
                       image("cell_bg", "#fde4ec", imageType="Sliced")], children, active=not badge)


def absence_popup():
    take = pill("Btn_00", (-190, 0), "#00bfa5", [label("Text", (320, 120), (0, 0), "", 34)])
    doubled = pill("Btn_01", (190, 0), WHITE, [
        node("Icon_Ad", [rect("MiddleLeft", (44, 44), (30, 0), (0, 0.5)), image("icon_gift")]),
        label("Text", (260, 120), (24, 0), "", 34),
    ])
    confirm = node("Btn_OneBtn", [rect("MiddleCenter", (380, 150)),
                                  {"type": "Image", "sprite": "button_pill", "color": "#00bfa5",
                                   "imageType": "Sliced"},
                                  {"type": "Button"}], [
        label("Text", (340, 120), (0, 0), "", 34),
    ], active=False)
    return {
        "name": "Popup_AbsenceReward",
        "components": [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}],
        "children": [
            node("BG", [rect("StretchAll", (0, 0)), image("white", [0.02, 0.08, 0.14, 0.35])]),
            node("Frame", [rect("MiddleCenter", (860, 900)),
                           {"type": "Image", "sprite": "popup_frame", "color": "#f4f8fb", "imageType": "Sliced"}]),
            label("Title", (720, 100), (0, 350), "", 48, DARK),
            node("Icon", [rect("MiddleCenter", (620, 40), (0, 240)),
                          image("gauge_bg", imageType="Sliced")], [
                node("Fill", [rect("StretchAll", (0, 0)),
                              image("gauge_fill", "#4fc3f7", imageType="Filled", fillMethod="Horizontal",
                                    fillAmount=0)]),
            ]),
            label("Text", (760, 160), (0, 110), "", 34, "#1d2b36"),
            amount("Container_Cost", (0, -60), False),
            amount("Container_Cost_x2", (0, -60), True),
            node("Btn_Set", [rect("MiddleCenter", (860, 160), (0, -300))], [
                node("Btn_TwoBtn", [rect("StretchAll", (0, 0))], [take, doubled]),
                confirm,
            ]),
        ],
    }


def ad_cell():
    """The rewarded-video offer cell: no "Cell" wrapper; the button shows "watch" or the countdown."""
    btn_set = node("Btn_Set", [rect("VertStretchRight", (260, 0), (0, 0), (1, 0.5))], [
        node("Btn", [rect("MiddleRight", (220, 110), (-20, 0), (1, 0.5)),
                     {"type": "Image", "sprite": "button_rounded", "color": WHITE, "imageType": "Sliced"},
                     {"type": "Button"}]),
        node("Text_AD", [rect("MiddleRight", (220, 110), (-20, 0), (1, 0.5))], [
            node("Icon", [rect("MiddleLeft", (44, 44), (24, 0), (0, 0.5)), image("icon_gift")]),
            node("Text_01", [rect("StretchAll", (-70, 0), (28, 0)), text("", 30, WHITE, "MiddleCenter"),
                             {"type": "LocalizedText", "key": "btn_ad_watch"}]),
        ]),
        node("Text_Timer", [rect("MiddleRight", (220, 110), (-20, 0), (1, 0.5))], [
            node("Text_01", [rect("StretchAll", (0, 0)), text("00:00", 32, WHITE, "MiddleCenter")]),
        ], active=False),
    ])
    return node("Cell_AD", [rect("HorStretchTop", (0, CELL_HEIGHT), (0, 0), (0.5, 1))], [
        node("BG_Blur", [rect("StretchAll", (-16, -10)), image("cell_bg", imageType="Sliced")]),
        node("Icon", [rect("MiddleLeft", (130, 130), (28, 0), (0, 0.5))], [
            node("Icon", [rect("MiddleCenter", (110, 110)), image("icon_vitality")]),
        ]),
        node("Main_Text", [rect("HorStretchMiddle", (-460, 44), (-80, 36)), text("", 32)]),
        node("SubText", [rect("HorStretchMiddle", (-460, 60), (-80, -24))], [
            node("Text", [rect("StretchAll", (0, 0)), text("", 24, "#2e6b57")]),
        ]),
        btn_set,
    ])


CHECK = "--check" in sys.argv[1:]
stale = []


def write(path, tree):
    body = json.dumps(tree, indent=1, ensure_ascii=False) + "\n"
    if CHECK:
        if not path.exists() or path.read_text() != body:
            stale.append(str(path))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(body)


if __name__ == "__main__":
    write(ROOT / "popups" / "Popup_AbsenceReward.prefab.json", absence_popup())
    write(ROOT / "scrollcell" / "Cell_AD.prefab.json", ad_cell())
    if stale:
        print("stale prefabs (run tools/uigen/rewards_r3.py):", *stale, sep="\n  ")
        sys.exit(1)

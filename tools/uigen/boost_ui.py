#!/usr/bin/env python3
"""Writes the booster and Midas-tap cells (content/UI/prefabs/scrollcell/Cell_Booster, Cell_MidasTap)
and the booster, Midas-tap and level-up popups (content/UI/prefabs/popups/Popup_Booster,
Popup_Midas_Tap, Popup_LevelUp). With --check it writes nothing and exits 1 when a committed file
differs from what it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from menu_cells import CELL_HEIGHT, image, node, rect, text  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs"
WHITE = "#ffffff"


def label(name, size, pos, value="", font=30, color=WHITE, align="MiddleCenter", children=()):
    return node(name, [rect("MiddleCenter", size, pos), text(value, font, color, align)], children)


def offer_cell(name, icon_sprite, cost_icon):
    """An offer cell: icon, name, description, and one button with a price, a video mark or a timer."""
    cost_children = [node("Icon", [rect("MiddleLeft", (40, 40), (-44, 0), (0, 0.5)), image("icon_pearl")])] if cost_icon else []
    btn_set = node("Btn_Set", [rect("VertStretchRight", (260, 0), (0, 0), (1, 0.5))], [
        node("Btn", [rect("MiddleRight", (220, 110), (-20, 0), (1, 0.5)),
                     {"type": "Image", "sprite": "button_rounded", "color": WHITE, "imageType": "Sliced"},
                     {"type": "Button"}]),
        node("Icon_Ad", [rect("MiddleRight", (40, 40), (-14, 40), (1, 0.5)), image("icon_gift")]),
        node("Text_Cost", [rect("MiddleRight", (220, 110), (-20, 0), (1, 0.5))], [
            node("Text_01", [rect("StretchAll", (-60, 0), (22, 0)), text("0", 32, WHITE, "MiddleCenter")], cost_children),
        ]),
        node("Text_Timer", [rect("MiddleRight", (220, 110), (-20, 0), (1, 0.5))], [
            node("Text_01", [rect("StretchAll", (0, 0)), text("00:00", 32, WHITE, "MiddleCenter")]),
        ], active=False),
    ])
    return node(name, [rect("HorStretchTop", (0, CELL_HEIGHT), (0, 0), (0.5, 1))], [
        node("Cell", [rect("StretchAll", (-16, -10))], [
            node("BG_Blur", [rect("StretchAll", (0, 0)), image("cell_bg", imageType="Sliced")]),
            node("Icon", [rect("MiddleLeft", (130, 130), (20, 0), (0, 0.5))], [
                node("Icon", [rect("MiddleCenter", (110, 110)), image(icon_sprite)]),
            ]),
            node("Main_Text", [rect("HorStretchMiddle", (-460, 44), (-80, 36)), text("", 32)]),
            node("SubText", [rect("HorStretchMiddle", (-460, 60), (-80, -24))], [
                node("Text", [rect("StretchAll", (0, 0)), text("", 24, "#2e6b57")]),
            ]),
            btn_set,
        ]),
    ])


def popup_shell(name, height, children):
    """Dim background, frame, close button and the popup's own children."""
    return node(name, [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
        node("BG", [rect("StretchAll", (0, 0)), image("white", [0.02, 0.08, 0.14, 0.35])]),
        node("Frame", [rect("MiddleCenter", (860, height)),
                       {"type": "Image", "sprite": "popup_frame", "color": "#f4f8fb", "imageType": "Sliced"}]),
    ] + children + [
        node("Btn_Exit", [rect("MiddleCenter", (90, 90), (375, height / 2 - 55)),
                          {"type": "Image", "sprite": "icon_close", "color": "#1d4e5a"}, {"type": "Button"}]),
    ])


def pill(name, pos, color, children):
    return node(name, [rect("MiddleCenter", (360, 150), pos),
                       {"type": "Image", "sprite": "button_pill", "color": color, "imageType": "Sliced"},
                       {"type": "Button"}], children)


def booster_popup():
    purchase = pill("Btn_00", (-190, 0), "#00bfa5", [
        label("Text", (160, 56), (20, 26), "0", 38, children=[
            node("Image", [rect("MiddleLeft", (44, 44), (-10, 0), (1, 0.5)), image("icon_pearl")]),
        ]),
        label("Text (1)", (320, 44), (0, -36), "", 28),
    ])
    trial = pill("Btn_01", (190, 0), WHITE, [label("Text", (320, 120), (0, 0), "", 30)])
    return popup_shell("Popup_Booster", 860, [
        label("Title", (720, 100), (0, 330), "", 48, "#1d4e5a"),
        node("Icon", [rect("MiddleCenter", (180, 180), (0, 150)), image("icon_star")]),
        label("Text_00", (760, 200), (0, -50), "", 34, "#1d2b36"),
        node("Btn_Set", [rect("MiddleCenter", (860, 160), (0, -300))], [
            node("Btn_TwoBtn", [rect("StretchAll", (0, 0))], [purchase, trial]),
        ]),
    ])


def midas_popup():
    trial = pill("Btn_00", (-190, 0), "#b388ff", [label("Text", (320, 120), (0, 0), "", 32)])
    purchase = pill("Btn_01", (190, 0), "#ffb74d", [
        label("Text_00", (320, 50), (0, 28), "", 32),
        label("Text_01", (320, 44), (0, -30), "", 30),
    ])
    return popup_shell("Popup_Midas_Tap", 900, [
        label("Title", (720, 100), (0, 350), "", 48, "#1d4e5a"),
        node("Icon", [rect("MiddleCenter", (180, 180), (0, 170)), image("icon_gift")]),
        label("Text_00", (760, 110), (0, 0), "", 34, "#1d2b36"),
        label("Text_01", (760, 110), (0, -110), "", 28, "#4a6572"),
        node("Btn_Set", [rect("MiddleCenter", (860, 160), (0, -320))], [
            node("Btn_TwoBtn", [rect("StretchAll", (0, 0))], [trial, purchase]),
        ]),
    ])


def levelup_popup():
    get = node("Btn_OneBtn", [rect("MiddleCenter", (380, 130)),
                              {"type": "Image", "sprite": "button_pill", "color": "#00bfa5", "imageType": "Sliced"},
                              {"type": "Button"}], [
        label("Text_Icon", (160, 60), (20, 0), "0", 38, children=[
            node("Image", [rect("MiddleLeft", (44, 44), (-10, 0), (1, 0.5)), image("icon_pearl")]),
        ]),
    ])
    return popup_shell("Popup_LevelUp", 860, [
        node("Icon", [rect("MiddleCenter", (160, 160), (0, 200)), image("icon_star")]),
        label("Title", (720, 100), (0, 330), "", 48, "#1d4e5a"),
        label("Text_00", (760, 100), (0, 40), "", 32, "#1d2b36"),
        label("Text_01", (760, 100), (0, -70), "", 32, "#00897b"),
        node("Btn_Set", [rect("MiddleCenter", (860, 150), (0, -300))], [get]),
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
    write(ROOT / "scrollcell" / "Cell_Booster.prefab.json", offer_cell("Cell_Booster", "icon_star", True))
    write(ROOT / "scrollcell" / "Cell_MidasTap.prefab.json", offer_cell("Cell_MidasTap", "icon_gift", False))
    write(ROOT / "popups" / "Popup_Booster.prefab.json", booster_popup())
    write(ROOT / "popups" / "Popup_Midas_Tap.prefab.json", midas_popup())
    write(ROOT / "popups" / "Popup_LevelUp.prefab.json", levelup_popup())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/boost_ui.py)")
    sys.exit(1 if stale else 0)

#!/usr/bin/env python3
"""Writes the add-tank, send-fish and new-fish-friend popups (content/UI/prefabs/popups/Popup_Add_Tank,
Popup_Send_Fish, Popup_NewFriend). With --check it writes nothing and exits 1 when a committed file
differs from what it would write."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs" / "popups"

TEAL = "#2f8f9d"
GREEN = "#00bfa5"
GREY = "#7b8a94"
INK = "#1d2b36"
PAPER = "#f4f8fb"


def rect(size, pos=(0, 0), preset="MiddleCenter", pivot=None):
    r = {"type": "RectTransform", "anchorPreset": preset, "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), preset="StretchAll")


def node(name, components, children=(), active=True, scale=None):
    n = {"name": name}
    if scale:
        n["transform"] = {"scale": list(scale)}
    n["components"] = components
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, color="#ffffff", raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(size, color=INK, align="MiddleCenter", value=""):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def label(name, size, pos, font, color=INK, align="MiddleCenter"):
    return node(name, [rect(size, pos), text(font, color, align)])


def button(name, pos, color, children, size=(360, 116)):
    return node(name, [rect(size, pos), image("button_pill", color, True, imageType="Sliced"), {"type": "Button"}],
                children)


def caption(font=40):
    return node("Text", [stretch(), text(font, "#ffffff")])


def popup_root(name, children):
    return node(name, [stretch(), {"type": "CanvasGroup"}], children)


def frame(height):
    # The frame catches clicks, so only the dim background outside it reaches the blocker.
    return node("Frame", [rect((860, height)), image("popup_frame", PAPER, True, imageType="Sliced")])


def title(y):
    return [node("Title_BG", [rect((860, 130), (0, y)), image("panel_rounded", TEAL, imageType="Sliced")]),
            label("Title", (760, 130), (0, y), 50, "#ffffff")]


def exit_button(x, y):
    return node("Btn_Exit", [rect((96, 96), (x, y)), image("icon_close", "#ffffff", True), {"type": "Button"}])


def add_tank():
    tank = node("Icon", [rect((320, 230), (0, 235)), image("panel_rounded", "#bfe6ef", imageType="Sliced")], [
        node("Water", [rect((280, 150), (0, -22)), image("panel_rounded", "#7cc8d8", imageType="Sliced")]),
        node("Fish", [rect((96, 96), (-40, -20)), image("icon_fish", "#ffffff")]),
        node("Plus", [rect((64, 64), (96, 70)), image("icon_plus", TEAL)]),
    ])
    cost = node("Container_Cost", [rect((440, 96), (0, 50))], [
        node("Cost_Pearl", [stretch(), image("panel_rounded", "#e3eef3", imageType="Sliced")], [
            node("Icon", [rect((60, 60), (40, 0), "MiddleLeft", (0, 0.5)), image("icon_pearl")]),
            node("Text", [rect((-130, 0), (30, 0), "StretchAll"), text(42, INK, "MiddleRight")]),
        ]),
    ])
    buttons = node("Btn_Set", [rect((860, 140), (0, -380))], [
        node("Btn_TwoBtn", [stretch()], [
            button("Btn_00", (-200, 0), GREY, [caption()]),
            button("Btn_01", (200, 0), GREEN, [
                node("Icon", [rect((56, 56), (-95, 0)), image("icon_pearl")]),
                node("Text_Icon", [rect((220, 116), (30, 0)), text(42, "#ffffff")]),
            ]),
        ]),
    ])
    return popup_root("Popup_Add_Tank", [
        frame(1040),
        *title(455),
        tank,
        cost,
        label("Text", (760, 200), (0, -120), 38),
        buttons,
        exit_button(385, 455),
    ])


def send_fish():
    icon = node("Icon", [rect((240, 240), (0, 200)), image("panel_rounded", "#bfe6ef", imageType="Sliced")], [
        node("Icon", [rect((64, 64)), image("icon_fish")], scale=(2.6, 2.6, 1)),
    ])
    slider = node("Slider", [rect((640, 48), (0, -130)), image("gauge_bg", "#d5e3ea", True, imageType="Sliced"),
                             {"type": "Slider", "minValue": 1, "maxValue": 1, "value": 1, "wholeNumbers": True,
                              "fillRect": "Fill", "handleRect": "Handle"}], [
        node("Fill", [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0],
                       "anchoredPosition": [0, 0], "pivot": [0, 0.5]},
                      image("gauge_fill", GREEN, imageType="Sliced")]),
        node("Handle", [{"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [84, 84],
                         "anchoredPosition": [0, 0]}, image("circle", TEAL)]),
    ])
    buttons = node("Btn_Set", [rect((860, 140), (0, -330))], [
        node("Btn_TwoBtn", [stretch()], [
            button("Btn_00", (200, 0), GREEN, [caption()]),
            button("Btn_01", (-200, 0), GREY, [caption()]),
        ]),
    ])
    return popup_root("Popup_Send_Fish", [
        frame(940),
        *title(405),
        icon,
        label("Text_Number", (300, 100), (0, 10), 64),
        slider,
        buttons,
        exit_button(385, 405),
    ])


def friend_layout(name, components):
    return node(name, components, [
        label("Title", (760, 70), (0, 50), 44, "#ffe082"),
        node("Text_Fish", [rect((700, 86), (0, -40)), image("panel_rounded", "#00000066", imageType="Sliced")], [
            node("Text", [stretch(), text(50, "#ffffff")]),
        ]),
    ])


def new_friend():
    band = [image("panel_rounded", "#0b2a3a99", imageType="Sliced")]
    portrait = friend_layout("NF_Port", [rect((960, 220), (0, -460), "TopCenter", (0.5, 0.5))] + band)
    # The turned photo frame leaves the lower edge free: the caption sits there.
    landscape = friend_layout("NF_Land", [rect((960, 220), (0, 300), "BottonCenter", (0.5, 0.5))] + band)
    landscape["active"] = False
    return node("Popup_NewFriend", [stretch(), {"type": "CanvasGroup", "blocksRaycasts": False}],
                [portrait, landscape])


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
    write(ROOT / "Popup_Add_Tank.prefab.json", add_tank())
    write(ROOT / "Popup_Send_Fish.prefab.json", send_fish())
    write(ROOT / "Popup_NewFriend.prefab.json", new_friend())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/fish_popups.py)")
    sys.exit(1 if stale else 0)

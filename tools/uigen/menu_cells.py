#!/usr/bin/env python3
"""Writes the coral and stone upgrade cells and the two upgrade tabs of the main menu
(content/UI/prefabs/scrollcell/Cell_Coral, Cell_Stone, content/UI/prefabs/menus/Content_Coral,
Content_Stone) and their animator controllers (content/UI/anim/Btn_X10_X100, Gift_Effect).
With --check it writes nothing and exits 1 when a committed file differs from what it would write."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs"
CELL_HEIGHT = 170


def rect(preset, size, pos=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorPreset": preset, "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def node(name, components, children=(), active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, color="#ffffff", **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": False}
    c.update(extra)
    return c


def text(value, size, color="#1f3a4d", align="MiddleLeft"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def button(name, size, pos, children):
    return node(name, [rect("MiddleRight", size, pos, (1, 0.5)),
                       {"type": "Image", "sprite": "button_rounded", "color": "#ffffff", "imageType": "Sliced"},
                       {"type": "Button"}], children)


def multi_button(name, label, pos):
    return button(name, (150, 110), pos, [
        node("Text_Set", [rect("StretchAll", (0, 0))], [
            node("Text_00", [rect("HorStretchTop", (0, 44), (0, -8), (0.5, 1)), text(label, 30, "#ffffff", "MiddleCenter")]),
            node("Text_01", [rect("HorStretchBottom", (0, 44), (0, 10), (0.5, 0)), text("0", 28, "#ffffff", "MiddleCenter")]),
        ])])


def icon(icon_sprite):
    return node("Icon", [rect("MiddleLeft", (130, 130), (20, 0), (0, 0.5))], [
        node("Icon", [rect("MiddleCenter", (110, 110), (0, 8)), image(icon_sprite)]),
        node("Gauge", [rect("HorStretchBottom", (0, 16), (0, 0), (0.5, 0)), image("gauge_bg", imageType="Sliced")], [
            node("Fill", [rect("StretchAll", (0, 0)),
                          image("gauge_fill", "#ffb74d", imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
        ]),
        node("Gift", [rect("TopRight", (44, 44), (0, 0), (1, 1)), image("icon_gift")], active=False),
    ])


def sub_text():
    return node("SubText", [rect("HorStretchMiddle", (-560, 40), (-30, -14))], [
        node("Text", [rect("StretchAll", (0, 0)), text("0", 30, "#2e6b57")]),
        # The bonus line sits just under the value, inside the cell.
        node("SubText_GIft", [rect("HorStretchBottom", (0, 30), (0, -4), (0.5, 1))], [
            node("Text", [rect("StretchAll", (0, 0)), text("", 26, "#b26a00")]),
        ], active=False),
    ])


def cost_text(children):
    return node("Text_Cost", [rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5))], children)


def btn_set(extra):
    return node("Btn_Set", [rect("VertStretchRight", (560, 0), (0, 0), (1, 0.5)),
                            {"type": "Animator", "controller": "UI/anim/Btn_X10_X100"}], [
        multi_button("Btn_X100", "x100", (-400, 0)),
        multi_button("Btn_X10", "x10", (-235, 0)),
        button("Btn", (200, 110), (-20, 0), []),
        cost_text([
            node("Text_00", [rect("HorStretchTop", (0, 44), (0, -8), (0.5, 1)), text("", 28, "#ffffff", "MiddleCenter")]),
            node("Text_01", [rect("HorStretchBottom", (0, 44), (0, 10), (0.5, 0)), text("0", 28, "#ffffff", "MiddleCenter")]),
        ]),
    ] + extra)


def cell(name, icon_sprite, body, btn_extra):
    return node(name, [rect("HorStretchTop", (0, CELL_HEIGHT), (0, 0), (0.5, 1))], [
        node("Cell", [rect("StretchAll", (-16, -10)), {"type": "Animator", "controller": "UI/anim/Gift_Effect"}], [
            node("BG_Blur", [rect("StretchAll", (0, 0)), image("cell_bg", imageType="Sliced")]),
            icon(icon_sprite),
            node("Main_Text", [rect("HorStretchMiddle", (-560, 44), (-30, 40)), text("", 32)]),
        ] + body + [btn_set(btn_extra), node("Bubble_Effect", [rect("StretchAll", (0, 0))])]),
    ])


def condition_slot(i):
    return node(f"Condition_{i:02d}", [rect("HorStretchTop", (-30, 26), (15, -i * 28), (0.5, 1)), text("", 22, "#5a5a5a")], [
        node("CheckBox", [rect("MiddleLeft", (26, 26), (-32, 0), (0, 0.5)), image("circle_outline", "#9e9e9e")], [
            node("Icon", [rect("MiddleCenter", (22, 22)), image("icon_check")]),
        ]),
    ])


def coral_cell():
    conditions = node("SubText_Check", [rect("HorStretchMiddle", (-560, 84), (-30, -28))],
                      [condition_slot(i) for i in range(3)])
    lock = node("Text_Lock", [rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5)), image("button_rounded", "#9e9e9e", imageType="Sliced")], [
        node("Icon", [rect("MiddleLeft", (40, 40), (16, 0), (0, 0.5)), image("icon_lock")]),
        node("Text", [rect("StretchAll", (-40, 0), (20, 0)), text("", 30, "#ffffff", "MiddleCenter")]),
    ])
    return cell("Cell_Coral", "icon_coral", [sub_text(), conditions], [lock])


def stone_cell():
    maxlabel = node("Text_Max", [rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5))], [
        node("Text", [rect("StretchAll", (0, 0)), text("MAX", 36, "#b26a00", "MiddleCenter")]),
    ], active=False)
    return cell("Cell_Stone", "icon_stone", [sub_text()], [maxlabel])


def coral_tab():
    return node("Content_Coral", [rect("StretchAll", (0, 0))], [
        node("Viewport", [rect("StretchAll", (0, 0)), {"type": "RectMask"},
                          {"type": "ScrollRect", "viewport": "", "content": "Content_Coral"},
                          {"type": "RecyclingList", "template": "UI/prefabs/scrollcell/Cell_Coral",
                           "content": "Content_Coral", "spacing": 8, "paddingStart": 8, "paddingEnd": 8}], [
            node("Content_Coral", [rect("HorStretchTop", (0, 0), (0, 0), (0.5, 1))]),
        ]),
    ])


def stone_tab():
    # The skill block (tools/uigen/skill_cells.py) leads; the cells the tab makes stack under it.
    from skill_cells import skill_buttons
    content = node("Content_Stone", [rect("HorStretchTop", (0, CELL_HEIGHT + 16), (0, -8), (0.5, 1)),
                                     {"type": "VerticalLayoutGroup", "childControlWidth": True,
                                      "childForceExpandWidth": True, "padding": [0, 0, 0, 16]},
                                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
                   [skill_buttons()])
    return node("Content_Stone", [rect("StretchAll", (0, 0)), {"type": "ScrollRect", "viewport": "Viewport",
                                                               "content": "Viewport/Content_Stone"}], [
        node("Viewport", [rect("StretchAll", (0, 0)), {"type": "RectMask"}], [content]),
    ])


def scale_curve(path, keys):
    return {"path": path, "property": "scale", "keys": [{"t": t, "v": [v, v, 1]} for t, v in keys]}


def buttons_controller():
    """The ten/hundred set: folded away while idle, popped open while "IsOpen"."""
    folded = [scale_curve(p, [(0, 0)]) for p in ("Btn_X10", "Btn_X100")]
    opening = [scale_curve(p, [(0, 0), (0.12, 1.08), (0.2, 1)]) for p in ("Btn_X10", "Btn_X100")]
    return {
        "name": "Btn_X10_X100",
        "parameters": [{"name": "IsOpen", "type": "bool"}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "Btn_X10_X100_Idle",
            "states": [
                {"name": "Btn_X10_X100_Idle", "clip": {"name": "Btn_X10_X100_Idle", "length": 0.1, "loop": False, "curves": folded}},
                {"name": "Btn_X10_X100_Open", "clip": {"name": "Btn_X10_X100_Open", "length": 0.2, "loop": False, "curves": opening}},
            ],
            "transitions": [
                {"from": "Btn_X10_X100_Idle", "to": "Btn_X10_X100_Open", "duration": 0, "conditions": [{"parameter": "IsOpen", "mode": "If"}]},
                {"from": "Btn_X10_X100_Open", "to": "Btn_X10_X100_Idle", "duration": 0, "conditions": [{"parameter": "IsOpen", "mode": "IfNot"}]},
            ],
        }],
    }


def bonus_controller():
    """The bonus step: the icon pulses on "GetBonus", then the cell's idle state again."""
    still = [scale_curve("Icon", [(0, 1)])]
    pulse = [scale_curve("Icon", [(0, 1), (0.15, 1.25), (0.5, 1)])]
    idle = lambda name: {"name": name, "clip": {"name": name, "length": 0.1, "loop": False, "curves": still}}
    return {
        "name": "Gift_Effect",
        "parameters": [{"name": "GetBonus", "type": "trigger"}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "Gift_Effect_Coral_Idle",
            "states": [idle("Gift_Effect_Coral_Idle"), idle("Gift_Effect_Stone_Idle"),
                       {"name": "Gift_Effect_Bonus", "clip": {"name": "Gift_Effect_Bonus", "length": 0.5, "loop": False, "curves": pulse}}],
            "transitions": [
                {"from": "Gift_Effect_Coral_Idle", "to": "Gift_Effect_Bonus", "duration": 0, "conditions": [{"parameter": "GetBonus"}]},
                {"from": "Gift_Effect_Stone_Idle", "to": "Gift_Effect_Bonus", "duration": 0, "conditions": [{"parameter": "GetBonus"}]},
                {"from": "Gift_Effect_Bonus", "to": "Gift_Effect_Coral_Idle", "duration": 0, "exitTime": 1.0},
            ],
        }],
    }


CHECK = "--check" in sys.argv[1:]
stale = []


def write(path, tree):
    text = json.dumps(tree, indent=1, ensure_ascii=False) + "\n"
    if CHECK:
        if not path.exists() or path.read_text() != text:
            stale.append(str(path))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


if __name__ == "__main__":
    write(ROOT / "scrollcell" / "Cell_Coral.prefab.json", coral_cell())
    write(ROOT / "scrollcell" / "Cell_Stone.prefab.json", stone_cell())
    write(ROOT / "menus" / "Content_Coral.prefab.json", coral_tab())
    write(ROOT / "menus" / "Content_Stone.prefab.json", stone_tab())
    write(ROOT.parent / "anim" / "Btn_X10_X100.controller.json", buttons_controller())
    write(ROOT.parent / "anim" / "Gift_Effect.controller.json", bonus_controller())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/menu_cells.py)")
    sys.exit(1 if stale else 0)

#!/usr/bin/env python3
"""Writes the fish tab of the main menu (content/UI/prefabs/menus/Content_Fish) with its General
list and Hidden page, and the cell of the General list (content/UI/prefabs/scrollcell/Cell_Fish).
With --check it writes nothing and exits 1 when a committed file differs from what it would write."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import menu_cells  # noqa: E402
from menu_cells import image, node, rect, text  # noqa: E402

ROOT = menu_cells.ROOT
CELL_HEIGHT = 190
BAR_HEIGHT = 96
TOP = BAR_HEIGHT + 24  # the pages start below the sub-tab bar
WHITE = "#ffffff"
INK = "#1f3a4d"


def span(amin, amax, omin=(0, 0), omax=(0, 0), pivot=None):
    """A rect between two anchors, with its edge offsets."""
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax),
         "offsetMin": list(omin), "offsetMax": list(omax)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def hit_image(color="#ffffff00", sprite="white", **extra):
    """An image that takes the pointer (a button's own graphic)."""
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": True}
    c.update(extra)
    return c


def localized(key):
    return {"type": "LocalizedText", "key": key}


def label(name, r, value, size, color=WHITE, align="MiddleCenter", key=None, active=True):
    components = [r, text(value, size, color, align)]
    if key:
        components.append(localized(key))
    return node(name, components, active=active)


# ---- the General list's cell ----

def condition_slot(name, y):
    return node(name, [rect("HorStretchTop", (-34, 30), (17, y), (0.5, 1)), text("", 24, "#4a5a66")], [
        node("CheckBox", [rect("MiddleLeft", (28, 28), (-34, 0), (0, 0.5)), image("circle_outline", "#9e9e9e")], [
            node("Icon", [rect("MiddleCenter", (24, 24)), image("icon_check")]),
        ]),
    ])


def fish_cell():
    icon = node("Icon", [rect("MiddleLeft", (150, 150), (26, 0), (0, 0.5))], [
        dict(node("Icon", [rect("MiddleCenter", (64, 64), (0, 6)), image("IC_Fish_pebble_penguin")]),
             transform={"scale": [1.7, 1.7, 1]}),
        node("Gauge", [rect("HorStretchBottom", (-20, 14), (0, 4), (0.5, 0)), image("gauge_bg", imageType="Sliced")], [
            node("Fill", [rect("StretchAll", (0, 0)),
                          image("gauge_fill", "#ffb74d", imageType="Filled", fillMethod="Horizontal", fillAmount=0)]),
        ]),
        node("Btn_Search", [rect("TopLeft", (52, 52), (-6, 6), (0, 1)), hit_image("#2e6b57", "circle"),
                            {"type": "Button"}], [
            node("Icon", [rect("MiddleCenter", (34, 34)), image("icon_plus")]),
        ]),
    ])
    number = node("Text_Number", [rect("BottomLeft", (110, 38), (46, 16), (0, 0))], [
        node("BG", [rect("StretchAll", (0, 0)), image("button_pill", "#2e6b57", imageType="Sliced")], [
            node("Main_Text", [rect("StretchAll", (0, 0)), text("0/0", 24, WHITE, "MiddleCenter")]),
        ]),
    ])
    name = node("Main_Text", [rect("HorStretchTop", (-520, 44), (-80, -16), (0.5, 1)), text("", 32, INK)])
    sub_text = node("SubText", [rect("HorStretchMiddle", (-520, 40), (-80, -20))], [
        node("Text", [rect("StretchAll", (0, 0)), text("", 26, "#2e6b57")]),
    ])
    conditions = node("SubText_Check", [rect("HorStretchTop", (-520, 70), (-80, -70), (0.5, 1))],
                      [condition_slot("Text_00", 0), condition_slot("Text_01", -36)])
    button = node("Btn", [rect("MiddleRight", (230, 120), (-26, 0), (1, 0.5)),
                          hit_image(WHITE, "button_rounded", imageType="Sliced"), {"type": "Button"}])
    lock = node("Text_Lock", [rect("MiddleRight", (230, 120), (-26, 0), (1, 0.5))], [
        node("Icon", [rect("MiddleLeft", (40, 40), (14, 0), (0, 0.5)), image("icon_lock", "#5a5a5a")]),
        node("Text", [rect("StretchAll", (-62, -8), (24, 0)),
                      dict(text("", 24, "#3a3a3a", "MiddleCenter"), bestFit=True, minSize=14, maxSize=24)]),
    ])
    cost = node("Text_Cost", [rect("MiddleRight", (230, 120), (-26, 0), (1, 0.5))], [
        label("Text_00", rect("HorStretchTop", (0, 46), (0, -10), (0.5, 1)), "", 28, key="common_button_create"),
        label("Text_01", rect("HorStretchBottom", (0, 46), (0, 12), (0.5, 0)), "0", 30),
    ])
    btn_set = node("Btn_Set", [rect("VertStretchRight", (290, 0), (0, 0), (1, 0.5))], [button, lock, cost])
    return node("Cell_Fish", [rect("HorStretchTop", (0, CELL_HEIGHT), (0, 0), (0.5, 1))], [
        node("BG", [rect("StretchAll", (-20, -10)), image("cell_bg", imageType="Sliced")]),
        icon, name, number, sub_text, conditions, btn_set,
    ])


# ---- the sub-tab bar ----

def tab_button(name, amin, amax, key, color):
    return node(name, [span(amin, amax), hit_image(), {"type": "Button"}], [
        node("Content", [rect("StretchAll", (0, 0)), image("button_pill", color, imageType="Sliced")], [
            label("On", rect("StretchAll", (0, 0)), "", 34, key=key),
        ]),
    ])


def sub_tab_bar():
    return node("Fish_Menu", [span((0, 1), (1, 1), (40, -12 - BAR_HEIGHT), (-40, -12))], [
        tab_button("Btn_General", (0, 0), (0.5, 1), "panel_main_general", "#2e6b57"),
        tab_button("Btn_Hidden", (0.5, 0), (1, 1), "panel_main_hidden", "#5e4b8b"),
    ])


def page(name, children, active=True):
    return node(name, [span((0, 0), (1, 1), (0, 0), (0, -TOP)), {"type": "CanvasGroup"}], children, active)


def general_page():
    """The page is the recycled list itself, its rows under "Content" (the tutorial points into
    "Content_General/Content")."""
    return node("Content_General", [
        span((0, 0), (1, 1), (0, 0), (0, -TOP)), {"type": "CanvasGroup"}, {"type": "RectMask"},
        {"type": "ScrollRect", "viewport": "", "content": "Content"},
        {"type": "RecyclingList", "template": "UI/prefabs/scrollcell/Cell_Fish",
         "content": "Content", "spacing": 8, "paddingStart": 8, "paddingEnd": 8}], [
        node("Content", [rect("HorStretchTop", (0, 0), (0, 0), (0.5, 1))]),
    ])


# ---- the Hidden page ----

MOVEMENTS = ["Land", "Land_Surface", "Land_Ocean", "Land_Fly", "Ocean", "Ocean_Surface"]


def info_row(name, y, children):
    return node(name, [rect("TopRight", (560, 56), (-50, y), (1, 1)),
                       image("button_pill", "#ffffffcc", imageType="Sliced")], children)


def info_panel():
    icon = node("Icon", [rect("TopLeft", (340, 340), (50, -120), (0, 1))], [
        node("Particle System", [rect("StretchAll", (20, 20)), image("circle", "#fff3b04d")]),
        node("Fill_BG", [rect("StretchAll", (-110, -110)), image("IC_Fish_pale_sleeper", "#00000059")]),
        node("Icon_Fill", [rect("StretchAll", (-110, -110)),
                           image("IC_Fish_pale_sleeper", WHITE, imageType="Filled", fillMethod="Vertical",
                                 fillAmount=0)]),
        node("Gauge_Bar", [rect("StretchAll", (-20, -20))], [
            node("Bar", [rect("StretchAll", (0, 0)), image("circle_outline", "#ffffff66")], [
                node("Fill", [rect("StretchAll", (0, 0)),
                              image("circle_outline", "#ffb74d", imageType="Filled", fillMethod="Radial360",
                                    fillOrigin=2, fillAmount=0)]),
            ]),
        ]),
    ])
    icons = [node(n, [rect("MiddleRight", (44, 44), (-14, 0), (1, 0.5)), image("IC_Move_" + n)], active=False)
             for n in MOVEMENTS]
    movement = info_row("Movement", -264, [
        node("Movement_Set", [rect("StretchAll", (0, 0))], [
            node("Text_00", [rect("StretchAll", (-90, 0), (-20, 0)), text("", 28, INK, "MiddleCenter")]),
        ] + icons),
    ])
    shuffle = node("Btn_Shuffle", [rect("TopRight", (560, 96), (-50, -344), (1, 1)),
                                   hit_image("#b388ff", "button_rounded", imageType="Sliced"), {"type": "Button"}], [
        node("Btn", [rect("StretchAll", (0, 0))], [
            node("Text_01", [rect("StretchAll", (-20, 0)),
                             dict(text("", 32, WHITE, "MiddleCenter"), bestFit=True, minSize=18, maxSize=32)]),
        ]),
    ])
    gauge = node("Gauge_Bar", [rect("HorStretchTop", (-120, 44), (0, -484), (0.5, 1))], [
        node("BG", [rect("StretchAll", (0, 0)), image("gauge_bg", imageType="Sliced")]),
        node("Bar", [rect("StretchAll", (-8, -8))], [
            node("Fill", [rect("StretchAll", (0, 0), (0, 0), (0, 0.5)), image("gauge_fill", "#ffb74d", imageType="Sliced")]),
        ]),
        node("Text", [rect("StretchAll", (0, 0)), text("0%", 26, INK, "MiddleCenter")]),
    ])

    def unlock_cell(i):
        return node(f"Cell ({i})", [rect("HorStretchTop", (-24, 74), (0, -(i - 1) * 82), (0.5, 1))], [
            node("BG_SubText", [rect("StretchAll", (0, 0)), image("cell_bg", imageType="Sliced")], [
                node("Text", [rect("StretchAll", (-40, -8)),
                              dict(text("", 26, "#4a5a66", "MiddleLeft"), richText=True, bestFit=True,
                                   minSize=16, maxSize=26)]),
            ]),
        ], active=False)

    conditions = node("Pannel_Condition", [rect("HorStretchTop", (-80, 330), (0, -546), (0.5, 1)),
                                           image("panel_rounded", "#ffffffd9", imageType="Sliced")], [
        node("Text", [rect("HorStretchTop", (0, 56), (0, -6), (0.5, 1))], [
            node("Text_01", [rect("StretchAll", (0, 0)), text("", 30, INK, "MiddleCenter")]),
        ]),
        node("Unlock_Condition", [span((0, 0), (1, 1), (0, 10), (0, -68))],
             [unlock_cell(i) for i in (1, 2, 3)]),
    ])
    title = node("Title", [rect("HorStretchTop", (-100, 84), (0, -14), (0.5, 1))], [
        node("BG", [rect("StretchAll", (0, 0)), image("button_pill", "#9e9e9e", imageType="Sliced")]),
        node("Text", [rect("StretchAll", (0, 0)), text("", 38, WHITE, "MiddleCenter")]),
    ])
    return node("Content", [rect("StretchAll", (0, 0))], [
        title, icon,
        info_row("Rarity_Set", -124, [node("Text", [rect("StretchAll", (0, 0)), text("", 28, INK, "MiddleCenter")])]),
        info_row("Class", -194, [node("Text", [rect("StretchAll", (0, 0)), text("", 28, INK, "MiddleCenter")])]),
        movement, shuffle, gauge, conditions,
    ])


def completed_panel():
    return node("Complate", [rect("StretchAll", (0, 0))], [
        node("Icon", [rect("MiddleCenter", (200, 200), (0, 170)), image("icon_star", "#ffb74d")]),
        node("Title_Text", [rect("HorStretchMiddle", (-80, 70), (0, 20)), text("", 40, INK, "MiddleCenter")]),
        node("Text", [rect("HorStretchMiddle", (-80, 56), (0, -50)), text("", 30, "#2e6b57", "MiddleCenter")]),
        node("Btn_Mangement", [rect("MiddleCenter", (440, 110), (0, -170)),
                               hit_image("#00bfa5", "button_rounded", imageType="Sliced"), {"type": "Button"}], [
            node("Text", [rect("StretchAll", (-20, 0)), text("", 32, WHITE, "MiddleCenter")]),
        ]),
    ], active=False)


def hidden_page():
    return page("Content_Hidden", [info_panel(), completed_panel()], active=False)


def fish_tab():
    return node("Content_Fish", [rect("StretchAll", (0, 0))],
                [sub_tab_bar(), general_page(), hidden_page()])


if __name__ == "__main__":
    menu_cells.CHECK = "--check" in sys.argv[1:]
    menu_cells.write(ROOT / "scrollcell" / "Cell_Fish.prefab.json", fish_cell())
    menu_cells.write(ROOT / "menus" / "Content_Fish.prefab.json", fish_tab())
    for path in menu_cells.stale:
        print(f"{path} differs from the generator (run tools/uigen/fish_tab.py)")
    sys.exit(1 if menu_cells.stale else 0)

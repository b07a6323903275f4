#!/usr/bin/env python3
"""Writes the fish-management popup (content/UI/prefabs/popups/Popup_Management) with its placement
tab, the tank page (scrollcell/Cell_FishPlacementList) and the stored-fish and tank cells
(scrollcell/Cell_FishInventory, Cell_FishTank). The list tab under "Management/Panel/Tab_List" comes
from fish_list_tab.tab_list().
With --check it writes nothing and exits 1 when a committed file differs from what it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from fish_list_tab import tab_list  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs"
INK = "#1f3a4d"
TANK_SLOTS = 4
STORED_CELL = (170, 200)
TANK_CELL_HEIGHT = 124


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


def image(sprite, color="#ffffff", raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color}
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size, color=INK, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
            "raycastTarget": False}


def top(name, height, y, width=0, children=(), comps=()):
    """A strip across the parent (width 0) or a centred box, `y` below the parent's top edge."""
    preset = "HorStretchTop" if width == 0 else "TopCenter"
    return node(name, [rect(preset, (width, height), (0, -y), (0.5, 1))] + list(comps), children)


def pill_button(name, preset, size, pos, label, pivot=None, sprite="button_pill", color="#00bfa5"):
    return node(name, [rect(preset, size, pos, pivot), image(sprite, color, raycast=True, imageType="Sliced"),
                       {"type": "Button"}],
                [node("Text", [rect("StretchAll", (0, 0)), text(label, 34, "#ffffff")])])


# ---- cells ----

def fish_icon(size):
    return node("Icon", [rect("StretchAll", (0, 0))], [
        node("Image", [rect("MiddleCenter", (size, size)), image("icon_fish", preserveAspect=True)]),
        node("Number", [rect("BottomRight", (64, 44), (-6, 6), (1, 0)), image("badge_red")], [
            node("Text", [rect("StretchAll", (0, 0)), text("0", 28, "#ffffff")]),
        ]),
    ])


def stored_cell():
    w, h = STORED_CELL
    return node("Cell_FishInventory", [rect("VertStretchLeft", (w, 0), (0, 0), (0, 0.5)),
                                       image("cell_bg", raycast=True, imageType="Sliced")], [fish_icon(130)])


def tank_cell():
    return node("Cell_FishTank", [rect("HorStretchTop", (0, TANK_CELL_HEIGHT), (0, 0), (0.5, 1)),
                                  image("cell_bg", raycast=True, imageType="Sliced")], [
        node("Icon", [rect("MiddleLeft", (116, 116), (20, 0), (0, 0.5))], fish_icon(100)["children"]),
    ])


def tank_page():
    """One tank's page: a vertical list of its fish, one cell per kind."""
    return node("Cell_FishPlacementList", [
        rect("MiddleLeft", (900, 560), (0, 0), (0, 0.5)),
        image("panel_rounded", "#e3f2f7", raycast=True, imageType="Sliced"),
        {"type": "RectMask"},
        {"type": "ScrollRect", "viewport": "", "content": "Content", "horizontal": False, "vertical": True,
         "movementType": "Clamped"},
        {"type": "RecyclingList", "template": "UI/prefabs/scrollcell/Cell_FishTank", "content": "Content",
         "vertical": True, "spacing": 10, "paddingStart": 12, "paddingEnd": 12},
    ], [node("Content", [rect("HorStretchTop", (-24, 0), (0, 0), (0.5, 1))])])


# ---- the placement tab ----

def tank_slot(i):
    caption = lambda label_color: node("Text", [rect("StretchAll", (0, 0)), text("", 30, label_color)])
    return node(f"Tank ({i + 1})", [rect("MiddleLeft", (220, 96), (i * 232, 0), (0, 0.5))], [
        node("Add", [rect("StretchAll", (0, 0)), image("button_rounded", "#ffb74d", raycast=True, imageType="Sliced"),
                     {"type": "Button"}], [caption("#ffffff")], active=False),
        node("Tank_On", [rect("StretchAll", (0, 0)), image("button_rounded", "#00bfa5", imageType="Sliced")],
             [caption("#ffffff")], active=False),
        node("Tank_Off", [rect("StretchAll", (0, 0))], [
            node("BG", [rect("StretchAll", (0, 0)), image("button_rounded", "#cfd8dc", raycast=True, imageType="Sliced"),
                        {"type": "Button"}]),
            caption(INK),
        ]),
    ], active=i == 0)


def empty_notice(label_size=34):
    return node("Empty_Set", [rect("StretchAll", (0, 0))], [
        node("Text_Empty", [rect("StretchAll", (-40, 0)), text("", label_size, "#78909c")]),
    ], active=False)


def tab_placement():
    tank_set = top("Tank_Set", 100, 0, 4 * 232 - 12, [tank_slot(i) for i in range(TANK_SLOTS)])
    placed = top("Text_Placed", 64, 116, 0, [
        node("Text", [rect("MiddleLeft", (300, 64), (20, 0), (0, 0.5)), text("", 32, "#ffffff", "MiddleLeft")]),
        node("Text_Collect", [rect("MiddleLeft", (200, 64), (320, 0), (0, 0.5)), text("0/0", 34, "#ffffff", "MiddleLeft")]),
    ])
    # The capacity sits on a dark strip so that its white and red read well.
    placed["components"].append(image("panel_rounded", "#2e7a90", imageType="Sliced"))
    reset = node("Btn_Reset", [rect("TopRight", (200, 64), (0, -116), (1, 1)), {"type": "CanvasGroup"},
                               image("button_rounded", "#ff7043", raycast=True, imageType="Sliced"),
                               {"type": "Button"}], [
        node("Text", [rect("StretchAll", (-60, 0), (24, 0)), text("", 30, "#ffffff")], [
            node("Icon", [rect("MiddleLeft", (40, 40), (-40, 0), (0, 0.5)), image("icon_back")]),
        ]),
    ])
    view_tank = top("View_Tank", 560, 196, 900, [
        node("ScrollView", [rect("StretchAll", (0, 0))]),
        node("Center", [rect("MiddleCenter", (2, 2))]),
        empty_notice(),
    ], [{"type": "RectMask"},
        {"type": "ScrollRect", "viewport": "", "content": "ScrollView", "horizontal": True, "vertical": False,
         "movementType": "Unrestricted", "inertia": False}])
    name = top("Text_Fish_Name", 70, 770, 700, [
        node("Text", [rect("StretchAll", (-100, 0), (-40, 0)), text("", 34, INK)], [
            node("Btn_Info", [rect("MiddleRight", (64, 64), (80, 0), (1, 0.5)),
                              image("circle", "#0288d1", raycast=True), {"type": "Button"}], [
                node("Text", [rect("StretchAll", (0, 0)), text("i", 38, "#ffffff")]),
            ]),
        ]),
    ], [image("panel_rounded", "#ffffff", imageType="Sliced")])
    name["active"] = False
    stored_title = top("Text_Stored Fish", 56, 850, 0, [
        node("Text", [rect("StretchAll", (-20, 0)), text("", 32, INK, "MiddleLeft")]),
    ])
    stored = top("View_StoredFish", STORED_CELL[1] + 20, 910, 0, [
        node("List", [rect("StretchAll", (-20, -20)), {"type": "RectMask"},
                      {"type": "ScrollRect", "viewport": "", "content": "Content", "horizontal": True,
                       "vertical": False, "movementType": "Clamped"},
                      {"type": "RecyclingList", "template": "UI/prefabs/scrollcell/Cell_FishInventory",
                       "content": "Content", "vertical": False, "spacing": 10, "paddingStart": 6, "paddingEnd": 6}], [
            node("Content", [rect("VertStretchLeft", (0, 0), (0, 0), (0, 0.5))]),
        ]),
        empty_notice(30),
    ], [image("panel_rounded", "#e3f2f7", raycast=True, imageType="Sliced")])
    btn_set = top("Btn_Set", 100, 1170, 900, [
        pill_button(n, "MiddleCenter", (270, 96), (x, 0), "") for n, x in
        (("Btn_Save", -300), ("Btn_Reset", 0), ("Btn_Apply", 300))
    ])
    for b in btn_set["children"]:
        # The caption sits on a background child, as the buttons' layout has it.
        label = b["children"][0]
        b["children"] = [node("BG", [rect("StretchAll", (0, 0))], [label])]
    return node("Tab_Placement", [rect("StretchAll", (-40, -220), (0, -90)), {"type": "CanvasGroup"}],
                [tank_set, placed, reset, view_tank, name, stored_title, stored, btn_set])


# ---- the popup ----

def tab_button(name, x, label):
    return node(name, [rect("MiddleCenter", (440, 90), (x, 0))], [
        node("Content", [rect("StretchAll", (0, 0)), image("button_rounded", "#2e7a90", raycast=True, imageType="Sliced"),
                         {"type": "Button"}], [
            node("On", [rect("StretchAll", (0, 0)), text(label, 36, "#ffffff")]),
        ]),
    ])


def popup():
    panel = node("Panel", [rect("MiddleCenter", (1000, 1640)), image("popup_frame", "#f4f8fb", raycast=True,
                                                                    imageType="Sliced"), {"type": "CanvasGroup"}], [
        top("Title", 80, 24, 700, [], [text("", 44, INK)]),
        node("Btn_Exit", [rect("TopRight", (90, 90), (-16, -16), (1, 1)), image("icon_close", raycast=True),
                          {"type": "Button"}]),
        top("Btn_Tab", 90, 120, 900, [tab_button("Btn_Placement", -225, ""), tab_button("Btn_List", 225, "")]),
        tab_placement(),
        tab_list(),
    ])
    return node("Popup_Management", [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
        node("Management", [rect("StretchAll", (0, 0))], [panel]),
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
    write(ROOT / "popups" / "Popup_Management.prefab.json", popup())
    write(ROOT / "scrollcell" / "Cell_FishPlacementList.prefab.json", tank_page())
    write(ROOT / "scrollcell" / "Cell_FishInventory.prefab.json", stored_cell())
    write(ROOT / "scrollcell" / "Cell_FishTank.prefab.json", tank_cell())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/fish_management.py)")
    sys.exit(1 if stale else 0)

#!/usr/bin/env python3
"""Writes the fish list tab of the fish management popup and the fish popups:
tab_list() is the "Tab_List" subtree that the management popup's generator puts under
"Management/Panel"; this script writes the tab's page, row and pager cells
(content/UI/prefabs/scrollcell/Cell_FishManagementList, Cell_FishManagementListRow,
Cell_FishManagementIndicator), the fish detail, fish get and fish unlocked popups
(content/UI/prefabs/popups/Popup_Fish, Popup_Get_Fish, Popup_Revealed) and a stand-alone holder of
the tab for tests and pictures (content/UI/test/FishListTab).
With --check it writes nothing and exits 1 when a committed file differs from what it would write."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI"
PREFABS = ROOT / "prefabs"

# Fish cells per row of a page's recycling list, and the row height.
ROW_CELLS = 5
ROW_HEIGHT = 170
INK = "#1f3a4d"
MUTED = "#5a6b78"


def rect(preset, size, pos=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorPreset": preset, "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def span(amin, amax, size=(0, 0), pos=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


def node(name, components, children=(), active=True, scale=None):
    n = {"name": name, "components": components}
    if scale:
        n["transform"] = {"scale": list(scale)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, color="#ffffff", raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(value, size, color=INK, align="MiddleLeft", **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    c.update(extra)
    return c


def label(name, preset, size, pos, value, font, color=INK, align="MiddleLeft", pivot=None):
    return node(name, [rect(preset, size, pos, pivot), text(value, font, color, align, bestFit=True, minSize=18,
                                                            maxSize=font)])


def button(name, preset, size, pos, sprite="button_pill", color="#2f8f9d", children=()):
    return node(name, [rect(preset, size, pos), image(sprite, color, True, imageType="Sliced"), {"type": "Button"}],
                children)


def one_button(y):
    return node("Btn_Set", [rect("MiddleCenter", (860, 140), (0, y))], [
        button("Btn_OneBtn", "MiddleCenter", (380, 116), (0, 0), children=[
            node("Text", [rect("StretchAll", (0, 0)), text("", 40, "#ffffff", "MiddleCenter")])])])


def popup_root(name, size, children):
    """A popup in the item-get style: a dim backdrop, a frame, then its parts at the popup's root."""
    return node(name, [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
        node("BG", [rect("StretchAll", (0, 0)), image("white", "#05141f59")]),
        node("Frame", [rect("MiddleCenter", size), image("popup_frame", "#f4f8fb", True, imageType="Sliced")]),
    ] + children)


# The fish list tab ------------------------------------------------------------------------------

def indicator():
    return node("Indicator", [rect("HorStretchTop", (-40, 96), (0, -8), (0.5, 1))], [
        node("SoftMask", [rect("StretchAll", (-200, 0)), image("white", "#ffffff00", True), {"type": "RectMask"},
                          {"type": "ScrollRect", "viewport": "", "content": "ScrollView", "horizontal": True,
                           "vertical": False, "movementType": "Unrestricted"}], [
            node("ScrollView", [rect("MiddleCenter", (300, 96))]),
        ]),
        node("Center", [rect("MiddleCenter", (2, 2))]),
        node("Button0", [rect("MiddleLeft", (84, 84), (8, 0), (0, 0.5)), image("circle", "#2f8f9d", True),
                         {"type": "Button"}], [node("Icon", [rect("MiddleCenter", (44, 44)), image("icon_back")])]),
        node("Button1", [rect("MiddleRight", (84, 84), (-8, 0), (1, 0.5)), image("circle", "#2f8f9d", True),
                         {"type": "Button"}],
             [node("Icon", [rect("MiddleCenter", (44, 44)), image("icon_back")], scale=(-1, 1, 1))]),
    ])


def class_button():
    return node("Btn_Class", [rect("TopRight", (420, 76), (-20, -118), (1, 1)), image("white", "#ffffff00", True),
                              {"type": "Button"}], [
        node("BG", [rect("StretchAll", (0, 0)), image("button_pill", "#2f8f9d", imageType="Sliced")], [
            node("Text", [rect("MiddleCenter", (300, 60)), text("", 32, "#ffffff", "MiddleCenter", bestFit=True,
                                                                 minSize=18, maxSize=32)], [
                node("Image", [rect("MiddleLeft", (52, 52), (-8, 0), (1, 0.5)), image("white")]),
            ]),
        ]),
    ])


def tab_list():
    """The list tab: the class pager, the collected count, the movement button and the pages."""
    return node("Tab_List", [rect("StretchAll", (-40, -300), (0, -120))], [
        indicator(),
        label("Text_Collect", "TopLeft", (360, 76), (24, -118), "0/0", 36, INK, "MiddleLeft", (0, 1)),
        class_button(),
        node("View", [span((0, 0), (1, 1), (0, -216), (0, -108)), image("white", "#ffffff00"),
                      {"type": "RectMask"}], [
            node("ScrollView", [rect("StretchAll", (0, 0))]),
            node("Center", [rect("MiddleCenter", (2, 2))]),
        ]),
    ])


def list_page():
    """One class page: a vertical recycling list of fish rows."""
    return node("Cell_FishManagementList", [rect("StretchAll", (0, 0))], [
        node("Viewport", [rect("StretchAll", (0, 0)), image("white", "#ffffff00", True), {"type": "RectMask"},
                          {"type": "ScrollRect", "viewport": "", "content": "Content", "horizontal": False,
                           "vertical": True, "movementType": "Clamped"},
                          {"type": "RecyclingList", "template": "UI/prefabs/scrollcell/Cell_FishManagementListRow",
                           "content": "Content", "spacing": 12, "paddingStart": 8, "paddingEnd": 16}], [
            node("Content", [rect("HorStretchTop", (0, 0), (0, 0), (0.5, 1))]),
        ]),
    ])


def fish_cell(i):
    left, right = i / ROW_CELLS, (i + 1) / ROW_CELLS
    return node(f"Cell_{i:02d}", [span((left, 0), (right, 1), (-14, 0)), image("cell_bg", "#ffffff", True,
                                                                              imageType="Sliced"),
                                  {"type": "Button"}], [
        node("Icon", [rect("MiddleCenter", (150, 150))], [
            # The icon takes its sprite's size (64), drawn twice as large.
            node("Image", [rect("MiddleCenter", (64, 64)), image("icon_fish", preserveAspect=True)], scale=(2, 2, 1)),
            node("Number", [rect("TopRight", (64, 44), (6, 6), (1, 1)), image("button_pill", "#ff7043",
                                                                              imageType="Sliced")], [
                node("Text", [rect("StretchAll", (0, 0)), text("0", 28, "#ffffff", "MiddleCenter")]),
            ], active=False),
        ]),
    ])


def list_row():
    return node("Cell_FishManagementListRow", [rect("HorStretchTop", (0, ROW_HEIGHT), (0, 0), (0.5, 1))],
                [fish_cell(i) for i in range(ROW_CELLS)])


def indicator_cell():
    return node("Cell_FishManagementIndicator", [rect("MiddleCenter", (300, 96))], [
        node("BG", [rect("StretchAll", (-16, -16)), image("button_pill", "#dbe9f0", imageType="Sliced")]),
        node("Text", [rect("StretchAll", (-40, 0)), text("", 34, INK, "MiddleCenter", bestFit=True, minSize=18,
                                                          maxSize=34)]),
        node("Icon_Check", [rect("MiddleRight", (36, 36), (-14, 0), (1, 0.5)), image("icon_check", "#2f8f9d")]),
    ])


def tab_fixture():
    """The tab alone under the management popup's paths, for tests and pictures."""
    return node("FishListTab", [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
        node("Management", [rect("StretchAll", (0, 0))], [
            node("Panel", [rect("MiddleCenter", (940, 1560)), image("popup_frame", "#f4f8fb", True,
                                                                     imageType="Sliced")], [tab_list()]),
        ]),
    ])


# The fish popups --------------------------------------------------------------------------------

def rarity_set(y):
    return node("Rarity_Set", [rect("MiddleCenter", (260, 60), (0, y), (0.5, 1)), image("button_pill", "#ffffffcc",
                                                                                  imageType="Sliced")], [
        node("Text", [rect("StretchAll", (-20, 0)), text("", 30, INK, "MiddleCenter")]),
    ])


def check(y_on="On"):
    return node("Check", [rect("MiddleLeft", (48, 48), (16, 0), (0, 0.5))], [
        node("Off", [rect("StretchAll", (0, 0)), image("circle_outline", "#0000001e")]),
        node(y_on, [rect("StretchAll", (0, 0)), image("icon_check", "#ffb74d")]),
    ])


def condition_panel(y, width):
    rows = [node(f"Unlock_List_{i:02d}", [rect("TopCenter", (width - 60, 64), (0, -66 - i * 70), (0.5, 1))], [
        check(),
        node("Text", [rect("StretchAll", (-90, 0), (40, 0)), text("", 28, INK, "MiddleLeft", richText=True,
                                                                  bestFit=True, minSize=16, maxSize=28)]),
    ]) for i in range(3)]
    return node("Pannel_Condition", [rect("MiddleCenter", (width, 290), (0, y), (0.5, 1)),
                                     image("cell_bg", "#e8f1f5", imageType="Sliced")], [
        node("Title_Text", [rect("HorStretchTop", (0, 60), (0, -6), (0.5, 1))], [
            node("Text_01", [rect("StretchAll", (-40, 0)), text("", 32, INK, "MiddleLeft")]),
        ]),
    ] + rows)


def type_row(name, y, with_toggles=False):
    children = [
        node("Text_Title", [rect("MiddleLeft", (250, 56), (30, 0), (0, 0.5)), text("", 30, MUTED)]),
        node("Text", [rect("MiddleLeft", (330, 56), (290, 0), (0, 0.5)), text("", 32, INK, bestFit=True,
                                                                                minSize=18, maxSize=32)]),
    ]
    if with_toggles:
        kinds = ["Land", "Land_Surface", "Land_Ocean", "Land_Fly", "Ocean", "Ocean_Surface"]
        children.append(node("Movement", [rect("MiddleRight", (230, 56), (-24, 0), (1, 0.5))], [
            node(k, [rect("MiddleRight", (56, 56), (0, 0), (1, 0.5)), image("circle", "#2f8f9d"),
                     {"type": "Toggle", "graphic": "Icon", "interactable": False}],
                 [node("Icon", [rect("MiddleCenter", (36, 36)), image("IC_Move_" + k)])], active=False)
            for k in kinds]))
    return node(name, [rect("MiddleCenter", (860, 64), (0, y), (0.5, 1))], children)


def counter(name, x, sprite):
    return node(name, [rect("MiddleLeft", (190, 60), (x, 0), (0, 0.5))], [
        node("Icon", [rect("MiddleLeft", (48, 48), (0, 0), (0, 0.5)), image(sprite, "#2f8f9d")]),
        node("Text_Title", [rect("MiddleLeft", (130, 56), (58, 0), (0, 0.5)), text("0", 32, INK)]),
    ])


def counter_row(name, y, title_x, parts):
    return node(name, [rect("MiddleCenter", (860, 64), (0, y), (0.5, 1))], [
        node("Text_Title", [rect("MiddleLeft", (220, 56), (30, 0), (0, 0.5)), text("", 30, MUTED)]),
    ] + [counter(n, title_x + i * 200, s) for i, (n, s) in enumerate(parts)])


def fish_detail_popup():
    top = 700
    return popup_root("Popup_Fish", (940, 2 * top), [
        node("Title_BG", [rect("MiddleCenter", (940, 130), (0, top), (0.5, 1)), image("panel_rounded", "#c8d6e5",
                                                                                  imageType="Sliced")], [
            node("Title", [rect("StretchAll", (-200, 0)), text("", 46, INK, "MiddleCenter", bestFit=True,
                                                                minSize=20, maxSize=46)]),
        ]),
        rarity_set(top - 142),
        node("Icon", [rect("MiddleCenter", (860, 440), (0, top - 214), (0.5, 1)), image("cell_bg", "#dbe9f0",
                                                                                    imageType="Sliced")], [
            # The fish's icon, drawn twice its sprite's size where the model shows; shown when there
            # is no model.
            node("Image", [rect("MiddleCenter", (150, 150)), image("icon_fish", preserveAspect=True)],
                 scale=(2, 2, 1)),
            # The model, drawn by its preview camera into the texture of this raw image.
            node("ModelView", [rect("StretchAll", (0, 0)), {"type": "RawImage", "raycastTarget": False}]),
            node("ModelTouchArea", [rect("StretchAll", (0, 0)), image("white", "#ffffff00", True)], [
                node("ModelContainer", [rect("MiddleCenter", (10, 10), (0, -120))]),
            ]),
        ]),
        type_row("Content_Class", top - 670),
        type_row("Content_Family", top - 736),
        type_row("Content_Movement", top - 802, with_toggles=True),
        counter_row("Content_Amount", top - 878, 260, [("Content_Amount", "icon_fish"), ("Content_Tank", "icon_coral"),
                                                        ("Content_Save", "icon_lock")]),
        counter_row("Content_Interaction", top - 944, 260, [("Content_Heart", "icon_heart"),
                                                             ("Content_Camera", "icon_camera"),
                                                             ("Content_Video", "icon_camera")]),
        condition_panel(top - 1030, 860),
        close_button_at((470 - 64, top - 64)),
    ])


def fish_get_popup():
    return popup_root("Popup_Get_Fish", (860, 1100), [
        node("Title_BG", [rect("MiddleCenter", (860, 120), (0, 490)), image("panel_rounded", "#0000001e",
                                                                           imageType="Sliced")]),
        label("Title", "MiddleCenter", (700, 100), (0, 490), "", 46, INK, "MiddleCenter"),
        rarity_set(420),
        node("Icon", [rect("MiddleCenter", (240, 240), (0, 220)), image("icon_fish", preserveAspect=True)]),
        label("Text_Fish", "MiddleCenter", (760, 80), (0, 90), "", 44, INK, "MiddleCenter"),
        label("Text_Desc_00", "MiddleCenter", (760, 60), (0, 0), "", 32, MUTED, "MiddleCenter"),
        label("Text_Desc_01", "MiddleCenter", (760, 60), (0, -60), "", 32, MUTED, "MiddleCenter"),
        label("Text _Tap", "MiddleCenter", (760, 60), (0, -140), "", 36, "#2e7d5b", "MiddleCenter"),
        label("Text _Sec", "MiddleCenter", (760, 60), (0, -200), "", 36, "#2e7d5b", "MiddleCenter"),
        one_button(-450),
        close_button_at((380, 500)),
    ])


def close_button_at(pos):
    return node("Btn_Exit", [rect("MiddleCenter", (96, 96), pos), image("circle", "#ffffff", True),
                             {"type": "Button"}],
                [node("Icon", [rect("MiddleCenter", (52, 52)), image("icon_close", INK)])])


def fish_unlocked_popup():
    return popup_root("Popup_Revealed", (860, 1100), [
        node("Title_BG", [rect("MiddleCenter", (860, 120), (0, 490)), image("panel_rounded", "#0000001e",
                                                                           imageType="Sliced")], [
            node("Title", [rect("StretchAll", (-160, 0)), text("", 46, INK, "MiddleCenter", bestFit=True,
                                                                minSize=20, maxSize=46)]),
        ]),
        rarity_set(420),
        node("Icon", [rect("MiddleCenter", (760, 330), (0, 190))], [
            node("Icon", [rect("MiddleCenter", (240, 240), (0, 40)), image("icon_fish", preserveAspect=True)]),
            node("Title", [rect("MiddleCenter", (760, 70), (0, -125)), text("", 40, INK, "MiddleCenter")]),
        ]),
        condition_panel(0, 780),
        one_button(-450),
        close_button_at((380, 500)),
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
    write(PREFABS / "scrollcell" / "Cell_FishManagementList.prefab.json", list_page())
    write(PREFABS / "scrollcell" / "Cell_FishManagementListRow.prefab.json", list_row())
    write(PREFABS / "scrollcell" / "Cell_FishManagementIndicator.prefab.json", indicator_cell())
    write(PREFABS / "popups" / "Popup_Fish.prefab.json", fish_detail_popup())
    write(PREFABS / "popups" / "Popup_Get_Fish.prefab.json", fish_get_popup())
    write(PREFABS / "popups" / "Popup_Revealed.prefab.json", fish_unlocked_popup())
    write(ROOT / "test" / "FishListTab.prefab.json", tab_fixture())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/fish_list_tab.py)")
    sys.exit(1 if stale else 0)

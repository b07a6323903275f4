#!/usr/bin/env python3
"""Writes the shop tab of the main menu (content/UI/prefabs/menus/Content_Shop) with its pearl, package
and character pages, the shop cell (scrollcell/Cell_Shop), the package page
(scrollcell/Cell_Shop_Package_Content), the packages' decorations (shop/pkg_*) and the package and
character view popups (popups/Popup_Pakage_View, Popup_Character_view).
With --check it writes nothing and exits 1 when a committed file differs from what it would write."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import menu_cells  # noqa: E402
from menu_cells import image, node, rect, text  # noqa: E402
from fish_tab import hit_image, label, span  # noqa: E402

ROOT = menu_cells.ROOT
CELL_HEIGHT = 190
BAR_HEIGHT = 96
TOP = BAR_HEIGHT + 24
WHITE = "#ffffff"
INK = "#1f3a4d"
GREEN = "#2e6b57"


def fit(value, size, color=WHITE, align="MiddleCenter", low=14):
    return dict(text(value, size, color, align), bestFit=True, minSize=low, maxSize=size)


# ---- the shop cell (pearl packs and character fish) ----

def shop_cell():
    icon = node("Icon", [rect("MiddleLeft", (150, 150), (26, 0), (0, 0.5))], [
        node("BG", [rect("StretchAll", (0, 0)), image("circle", "#e3f2f1")]),
        node("Icon", [rect("MiddleCenter", (120, 120)), image("IC_Pearl_2")]),
        node("Btn_Search", [rect("TopLeft", (52, 52), (-6, 6), (0, 1)), hit_image(GREEN, "circle"),
                            {"type": "Button"}], [node("Icon", [rect("MiddleCenter", (34, 34)), image("icon_plus")])]),
    ])
    name = node("Main_Text", [rect("HorStretchTop", (-520, 50), (-80, -22), (0.5, 1)), fit("", 34, INK, "MiddleLeft")])
    sub_text = node("SubText", [rect("HorStretchMiddle", (-520, 80), (-80, -28))], [
        node("Text", [rect("StretchAll", (0, 0)), dict(fit("", 26, GREEN, "MiddleLeft"), richText=True)]),
    ])
    sale = node("Sale_Set", [rect("HorStretchTop", (-520, 64), (-80, -16), (0.5, 1))], [
        node("Text_00", [rect("MiddleLeft", (150, 56), (0, 0), (0, 0.5)), fit("", 32, "#9e9e9e", "MiddleLeft")], [
            node("Strike", [rect("HorStretchMiddle", (0, 4)), image("white", "#e57373")]),
        ]),
        node("Text_01", [rect("MiddleLeft", (220, 56), (150, 0), (0, 0.5)), fit("", 34, "#e65100", "MiddleLeft")]),
        node("Get_Double", [rect("MiddleRight", (150, 56), (0, 0), (1, 0.5)),
                            image("button_pill", "#e53935", imageType="Sliced")], [
            node("Text_01", [rect("StretchAll", (-12, 0)), fit("", 20)]),
        ]),
    ], active=False)
    button = node("Btn", [rect("MiddleRight", (230, 120), (-26, 0), (1, 0.5)),
                          hit_image("#ffb74d", "button_rounded", imageType="Sliced"), {"type": "Button"}])
    cost = node("Text_Cost", [rect("MiddleRight", (230, 120), (-26, 0), (1, 0.5))], [
        label("Text_00", rect("HorStretchTop", (0, 46), (0, -10), (0.5, 1)), "", 28),
        node("Text_01", [rect("HorStretchBottom", (-70, 46), (22, 12), (0.5, 0)), fit("", 30)], [
            node("Icon", [rect("MiddleLeft", (40, 40), (-44, 0), (0, 0.5)), image("IC_Pearl_C")]),
        ]),
    ])
    btn_set = node("Btn_Set", [rect("VertStretchRight", (290, 0), (0, 0), (1, 0.5))], [button, cost])
    return node("Cell_Shop", [rect("HorStretchTop", (0, CELL_HEIGHT), (0, 0), (0.5, 1)),
                              {"type": "LayoutElement", "preferredHeight": CELL_HEIGHT}], [
        node("BG", [rect("StretchAll", (-20, -10)), image("cell_bg", imageType="Sliced")]),
        icon, name, sale, sub_text, btn_set,
    ])


# ---- the package page ----

def reward_icon(i):
    x = -165 + (i - 1) * 110
    return node(f"Icon_ ({i})", [rect("MiddleCenter", (100, 100), (x, 0)), image("circle", "#ffffffd9")], [
        node("Image", [rect("MiddleCenter", (70, 70), (0, 8)), image("IC_Pearl_2")]),
        node("Text_Set", [rect("HorStretchBottom", (10, 32), (0, -6), (0.5, 0)),
                          image("button_pill", "#1f3a4dcc", imageType="Sliced")], [
            node("Text", [rect("StretchAll", (-8, 0)), fit("", 22)]),
        ]),
    ])


def model_box(name, size, pos, sprite):
    """A picture with the character's turning model drawn over it (ModelView) and its drag area."""
    return node(name, [rect("MiddleCenter", size, pos), image(sprite)], [
        node("ModelView", [rect("StretchAll", (0, 0)), {"type": "RawImage", "raycastTarget": False}]),
        node("ModelTouchArea", [rect("StretchAll", (0, 0)), image("white", "#ffffff00", raycastTarget=True)], [
            node("ModelContainer", [rect("MiddleCenter", (10, 10), (0, -60))]),
        ]),
    ])


def package_page():
    return node("Cell_Shop_Package_Content", [rect("MiddleLeft", (960, 760), (0, 0), (0, 0.5))], [
        node("BG", [rect("StretchAll", (-20, -10)), image("panel_rounded", "#f4f8fb", imageType="Sliced")]),
        node("Content", [rect("StretchAll", (0, 0))]),
        node("Main_Text_Set", [rect("HorStretchTop", (-80, 90), (0, -20), (0.5, 1))], [
            node("Main_Text", [rect("StretchAll", (-220, 0), (-100, 0)), fit("", 42, INK, "MiddleLeft")]),
            node("Rarity_Set", [rect("MiddleRight", (200, 56), (0, 0), (1, 0.5)),
                                image("button_pill", "#7e57c2", imageType="Sliced")], [
                node("Text", [rect("StretchAll", (-16, 0)), fit("", 26)]),
            ]),
        ]),
        model_box("Img", (420, 340), (-220, 90), "IC_Package_starter"),
        node("Img_Set", [rect("MiddleCenter", (440, 340), (230, 90))], [
            node("Particle System", [rect("MiddleCenter", (300, 300), (0, 40)), image("circle", "#fff3b04d")]),
            node("Btn_Info", [rect("TopRight", (64, 64), (0, 0), (1, 1)), hit_image("#2f8f9d", "circle"),
                              {"type": "Button"}], [node("Icon", [rect("MiddleCenter", (40, 40)), image("icon_plus")])]),
            node("Icon", [rect("MiddleCenter", (440, 110), (0, -110))], [reward_icon(i) for i in (1, 2, 3, 4)]),
        ]),
        node("Text_Set", [rect("HorStretchBottom", (-80, 110), (0, 170), (0.5, 0))], [
            node("Text (1)", [rect("HorStretchTop", (0, 50), (0, 0), (0.5, 1)), fit("", 32, GREEN)]),
            node("Text (2)", [rect("HorStretchBottom", (0, 50), (0, 0), (0.5, 0)), fit("", 32, GREEN)]),
        ]),
        node("Btn_Set", [rect("HorStretchBottom", (-480, 120), (0, 30), (0.5, 0))], [
            node("Btn", [rect("StretchAll", (0, 0)), hit_image("#ffb74d", "button_rounded", imageType="Sliced"),
                         {"type": "Button"}]),
            node("Text_Cost", [rect("StretchAll", (0, 0))], [
                node("Text_00", [rect("StretchAll", (-20, 0)), fit("", 40)]),
            ]),
        ]),
    ])


def decoration(name, color):
    return node(name, [rect("TopLeft", (160, 50), (30, -110), (0, 1)), image("button_pill", color, imageType="Sliced")], [
        node("Star", [rect("MiddleCenter", (36, 36)), image("icon_star")]),
    ])


# ---- the tab ----

def tab_button(name, amin, amax, key, color):
    return node(name, [span(amin, amax), hit_image(), {"type": "Button"}], [
        node("Content", [rect("StretchAll", (0, 0)), image("button_pill", color, imageType="Sliced")], [
            label("On", rect("StretchAll", (0, 0)), "", 34, key=key),
        ]),
    ])


def sub_menu_bar():
    return node("Shop_Menu", [span((0, 1), (1, 1), (40, -12 - BAR_HEIGHT), (-40, -12))], [
        tab_button("Btn_Pearl", (0, 0), (1 / 3, 1), "shop_menu_pearl", "#2f8f9d"),
        tab_button("Btn_Package", (1 / 3, 0), (2 / 3, 1), "shop_menu_package", "#e57373"),
        tab_button("Btn_Character", (2 / 3, 0), (1, 1), "shop_menu_character", "#7e57c2"),
    ])


def page(name, children, active=True):
    return node(name, [span((0, 0), (1, 1), (0, 0), (0, -TOP)), {"type": "CanvasGroup"}], children, active)


def empty_notice(key):
    return node("Cell_Empty", [rect("MiddleCenter", (800, 200))], [
        node("BG", [rect("StretchAll", (0, 0)), image("cell_bg", imageType="Sliced")]),
        label("Text", rect("StretchAll", (-40, 0)), "", 32, INK, key=key),
    ], active=False)


def pearl_page():
    content = node("Content_Pearl", [rect("HorStretchTop", (0, 0), (0, 0), (0.5, 1)),
                                     {"type": "VerticalLayoutGroup", "childControlWidth": True,
                                      "childControlHeight": True, "childForceExpandWidth": True,
                                      "spacing": 8, "padding": [0, 0, 8, 16]},
                                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    return page("Content_Pearl", [
        node("Viewport", [rect("StretchAll", (0, 0)), {"type": "RectMask"},
                          {"type": "ScrollRect", "viewport": "", "content": "Content_Pearl", "horizontal": False}],
             [content]),
    ])


def package_page_view():
    dots = [node(f"Img_ ({i})", [rect("MiddleCenter", (10, 10), ((i - 5.5) * 26, 0)), image("circle", WHITE)])
            for i in range(1, 11)]
    indicator = node("Indicator", [rect("StretchAll", (0, 0))], [
        node("SoftMask", [rect("StretchAll", (0, 0)), image("white", "#ffffff00", raycastTarget=True), {"type": "RectMask"},
                          {"type": "ScrollRect", "viewport": "", "content": "ScrollView", "horizontal": True,
                           "vertical": False, "movementType": "Unrestricted"}], [
            node("ScrollView", [rect("MiddleLeft", (960, 760), (60, 30), (0, 0.5))]),
            node("Scroll_Number", [rect("HorStretchBottom", (0, 40), (0, 20), (0.5, 0))], dots),
        ]),
        node("Center", [rect("MiddleLeft", (2, 2), (60, 0), (0, 0.5))]),
    ])
    return page("Content_Package", [
        node("Viewport", [rect("StretchAll", (0, 0))], [
            node("Cell_Shop_Package", [rect("StretchAll", (0, 0))], [indicator, empty_notice("shop_empty_package")]),
        ]),
    ], active=False)


def character_page():
    return page("Content_Character", [
        node("Viewport", [rect("StretchAll", (0, 0)), {"type": "RectMask"},
                          {"type": "ScrollRect", "viewport": "", "content": "Content", "horizontal": False},
                          {"type": "RecyclingList", "template": "UI/prefabs/scrollcell/Cell_Shop",
                           "content": "Content", "spacing": 8, "paddingStart": 8, "paddingEnd": 8}], [
            node("Content", [rect("HorStretchTop", (0, 0), (0, 0), (0.5, 1))]),
            empty_notice("shop_empty_character"),
        ]),
    ], active=False)


def shop_tab():
    return node("Content_Shop", [rect("StretchAll", (0, 0))],
                [sub_menu_bar(), pearl_page(), package_page_view(), character_page()])


# ---- the popups ----

def popup(name, height, children):
    return node(name, [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
        node("Panel", [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
            node("Frame", [rect("MiddleCenter", (900, height)),
                           {"type": "Image", "sprite": "popup_frame", "color": "#f4f8fb", "imageType": "Sliced",
                            "raycastTarget": True}]),
        ]),
    ] + children + [
        node("Btn_Exit", [rect("MiddleCenter", (90, 90), (395, height / 2 - 55)),
                          {"type": "Image", "sprite": "icon_close", "color": "#1d4e5a", "raycastTarget": True},
                          {"type": "Button"}]),
    ])


def title(height):
    return node("Title_BG", [rect("MiddleCenter", (900, 120), (0, height / 2 - 60)),
                             image("panel_rounded", "#0000001e", imageType="Sliced")], [
        node("Title", [rect("StretchAll", (-200, 0)), fit("", 44, INK)]),
    ])


def rarity(y):
    return node("Rarity_Set", [rect("MiddleCenter", (240, 56), (0, y)),
                               image("button_pill", "#7e57c2", imageType="Sliced")], [
        node("Text", [rect("StretchAll", (-16, 0)), fit("", 28)]),
    ])


def buy_button(y, cost_icon):
    icon = [node("Icon", [rect("MiddleLeft", (48, 48), (-54, 0), (0, 0.5)), image("IC_Pearl_C")])] if cost_icon else []
    return node("Btn_Set", [rect("MiddleCenter", (480, 130), (0, y))], [
        node("Btn_OneBtn", [rect("StretchAll", (0, 0)), hit_image("#ffb74d", "button_rounded", imageType="Sliced"),
                            {"type": "Button"}], [
            node("Text_Cost", [rect("StretchAll", (0, 0))], [
                node("Text", [rect("StretchAll", (-120 if cost_icon else -30, 0), (30 if cost_icon else 0, 0)),
                              fit("", 44)], icon),
            ]),
        ]),
    ])


def icon_box(y):
    box = model_box("Icon", (460, 400), (0, y), "circle")
    box["components"][1] = image("circle", "#e3f2f1")
    box["children"].insert(0, node("Image", [rect("MiddleCenter", (260, 260)), image("IC_Fish_captain_penguin")]))
    return box


def package_popup():
    h = 1500
    icons = node("Img_Set", [rect("MiddleCenter", (460, 110), (0, 150))], [
        node("Icon", [rect("StretchAll", (0, 0))], [reward_icon(i) for i in (1, 2, 3, 4)]),
    ])
    return popup("Popup_Pakage_View", h, [
        title(h), rarity(h / 2 - 160), icon_box(390), icons,
        node("Product_Description", [rect("MiddleCenter", (780, 380), (0, -160)),
                                     image("panel_rounded", "#ffffffd9", imageType="Sliced")], [
            node("Text", [rect("StretchAll", (-40, -30)), dict(fit("", 34, INK), richText=True)]),
        ]),
        buy_button(-h / 2 + 130, False),
    ])


def character_popup():
    h = 1300
    return popup("Popup_Character_view", h, [
        title(h), rarity(h / 2 - 160), icon_box(260),
        node("Pannel_Condition", [rect("MiddleCenter", (780, 260), (0, -170)),
                                  image("panel_rounded", "#ffffffd9", imageType="Sliced")], [
            node("Text", [rect("StretchAll", (-40, -30)), dict(fit("", 36, INK), richText=True)]),
        ]),
        buy_button(-h / 2 + 130, True),
    ])


if __name__ == "__main__":
    menu_cells.CHECK = "--check" in sys.argv[1:]
    menu_cells.write(ROOT / "scrollcell" / "Cell_Shop.prefab.json", shop_cell())
    menu_cells.write(ROOT / "scrollcell" / "Cell_Shop_Package_Content.prefab.json", package_page())
    for name, color in (("pkg_starter", "#43a047"), ("pkg_otter", "#8d6e63"), ("pkg_orca", "#1e88e5")):
        menu_cells.write(ROOT / "shop" / f"{name}.prefab.json", decoration(name, color))
    menu_cells.write(ROOT / "menus" / "Content_Shop.prefab.json", shop_tab())
    menu_cells.write(ROOT / "popups" / "Popup_Pakage_View.prefab.json", package_popup())
    menu_cells.write(ROOT / "popups" / "Popup_Character_view.prefab.json", character_popup())
    for path in menu_cells.stale:
        print(f"{path} differs from the generator (run tools/uigen/shop_tab.py)")
    sys.exit(1 if menu_cells.stale else 0)

#!/usr/bin/env python3
"""Writes the achievement and mailbox popups (content/UI/prefabs/popups/Popup_Achievement, Popup_Mail)
and their cells (content/UI/prefabs/scrollcell/Cell_Achievement, Cell_Mail). With --check it writes
nothing and exits 1 when a committed file differs from what it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from menu_cells import image, node, rect, text  # noqa: E402
from boost_ui import label, popup_shell  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs"
WHITE = "#ffffff"
DARK = "#1d4e5a"
ACHIEVEMENT_CELL_HEIGHT = 200
MAIL_CELL_HEIGHT = 170
POPUP_HEIGHT = 1300


def get_button(children):
    return node("Btn", [rect("MiddleRight", (200, 110), (-16, 0), (1, 0.5)),
                        {"type": "Image", "sprite": "button_rounded", "color": "#00bfa5", "imageType": "Sliced"},
                        {"type": "Button"}], children)


def achievement_cell():
    reward = node("Text_Reward", [rect("MiddleRight", (200, 110), (-16, 0), (1, 0.5))], [
        node("Icon", [rect("MiddleLeft", (44, 44), (24, 0), (0, 0.5)), image("IC_Pearl_1")]),
        node("Text_01", [rect("StretchAll", (-70, 0), (26, 0)), text("0", 34, WHITE, "MiddleCenter")]),
    ])
    complete = node("Text_Complete", [rect("MiddleRight", (200, 110), (-16, 0), (1, 0.5))], [
        node("Text", [rect("StretchAll", (0, 0)), text("", 30, "#6b7f88", "MiddleCenter"),
                      {"type": "LocalizedText", "key": "btn_done"}]),
    ], active=False)
    gauge = node("Gauge_Bar", [rect("HorStretchBottom", (-400, 34), (-80, 26), (0.5, 0))], [
        node("Bar", [rect("StretchAll", (0, 0)), image("gauge_bg", imageType="Sliced")], [
            node("Fill", [rect("StretchAll", (0, 0), (0, 0), (0, 0.5)),
                          image("gauge_fill", "#4dd0e1", imageType="Sliced")]),
        ]),
        node("Text", [rect("StretchAll", (0, 0)), text("0/0", 22, DARK, "MiddleCenter")]),
    ])
    return node("Cell_Achievement", [rect("HorStretchTop", (0, ACHIEVEMENT_CELL_HEIGHT), (0, 0), (0.5, 1))], [
        node("Cell", [rect("StretchAll", (-16, -10))], [
            node("BG_Blur", [rect("StretchAll", (0, 0)), image("cell_bg", imageType="Sliced")]),
            node("Icon", [rect("MiddleLeft", (130, 130), (20, 0), (0, 0.5))], [
                node("Icon", [rect("MiddleCenter", (110, 110)), image("icon_star")]),
            ]),
            node("Main_Text", [rect("HorStretchTop", (-400, 44), (-80, -16), (0.5, 1)), text("", 30)]),
            node("BG_SubText", [rect("HorStretchMiddle", (-400, 56), (-80, 6))], [
                node("Text", [rect("StretchAll", (0, 0)), text("", 22, "#2e6b57")]),
            ]),
            gauge,
            node("Btn_Set", [rect("VertStretchRight", (240, 0), (0, 0), (1, 0.5))], [
                get_button([]), reward, complete,
            ]),
        ]),
    ])


def mail_cell():
    return node("Cell_Mail", [rect("HorStretchTop", (0, MAIL_CELL_HEIGHT), (0, 0), (0.5, 1)),
                              {"type": "LayoutElement", "preferredHeight": MAIL_CELL_HEIGHT}], [
        node("Cell", [rect("StretchAll", (-16, -10))], [
            node("BG_Blur", [rect("StretchAll", (0, 0)), image("cell_bg", imageType="Sliced")]),
            node("Icon", [rect("MiddleLeft", (130, 130), (20, 0), (0, 0.5))], [
                node("Icon", [rect("MiddleCenter", (100, 100)), image("icon_gift")]),
            ]),
            node("Main_Text", [rect("HorStretchMiddle", (-400, 44), (-80, 34)), text("", 30)]),
            node("SubText", [rect("HorStretchMiddle", (-400, 64), (-80, -26))], [
                node("Text", [rect("StretchAll", (0, 0)), text("", 22, "#2e6b57")]),
            ]),
            node("Btn_Set", [rect("VertStretchRight", (240, 0), (0, 0), (1, 0.5))], [
                get_button([]),
                node("Text", [rect("MiddleRight", (200, 110), (-16, 0), (1, 0.5))], [
                    node("Text_00", [rect("StretchAll", (0, 0)), text("", 32, WHITE, "MiddleCenter")]),
                ]),
            ]),
        ]),
    ])


def scroll_view(viewport_components, content_components, extra=()):
    return node("Scroll View", [rect("MiddleCenter", (800, POPUP_HEIGHT - 220), (0, -50))], [
        node("Viewport", [rect("StretchAll", (0, 0)), {"type": "RectMask"}] + viewport_components, [
            node("Content", [rect("HorStretchTop", (0, 0), (0, 0), (0.5, 1))] + content_components),
        ]),
    ] + list(extra))


def shell(name, children):
    """The shared popup frame, all of it under "Panel" so that the screen registry dims it while another
    popup is above it."""
    shelled = popup_shell(name, POPUP_HEIGHT, children)
    dim, rest = shelled["children"][0], shelled["children"][1:]
    shelled["children"] = [dim, node("Panel", [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], rest)]
    return shelled


def achievement_popup():
    scroll = scroll_view([{"type": "ScrollRect", "viewport": "", "content": "Content"},
                          {"type": "RecyclingList", "template": "UI/prefabs/scrollcell/Cell_Achievement",
                           "content": "Content", "spacing": 6, "paddingStart": 6, "paddingEnd": 6}], [])
    return shell("Popup_Achievement", [
        label("Title", (640, 100), (0, POPUP_HEIGHT / 2 - 70), "", 46, DARK),
        scroll,
    ])


def mail_popup():
    empty = node("Empty_Set", [rect("StretchAll", (0, 0))], [
        node("Icon", [rect("MiddleCenter", (160, 160), (0, 80)), image("icon_gift", "#b0c4cc")]),
        node("Text", [rect("MiddleCenter", (700, 80), (0, -40)), text("", 32, "#6b7f88", "MiddleCenter")]),
    ], active=False)
    scroll = scroll_view([{"type": "ScrollRect", "viewport": "", "content": "Content"}],
                         [{"type": "VerticalLayoutGroup", "childControlWidth": True, "childForceExpandWidth": True,
                           "spacing": 6, "padding": [0, 0, 6, 6]},
                          {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], [empty])
    return shell("Popup_Mail", [
        node("Title", [rect("MiddleCenter", (120, 120), (0, POPUP_HEIGHT / 2 - 70)), image("icon_gift", DARK)]),
        scroll,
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
    write(ROOT / "scrollcell" / "Cell_Achievement.prefab.json", achievement_cell())
    write(ROOT / "scrollcell" / "Cell_Mail.prefab.json", mail_cell())
    write(ROOT / "popups" / "Popup_Achievement.prefab.json", achievement_popup())
    write(ROOT / "popups" / "Popup_Mail.prefab.json", mail_popup())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/rewards_r1.py)")
    sys.exit(1 if stale else 0)

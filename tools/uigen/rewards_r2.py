#!/usr/bin/env python3
"""Writes the attendance and gift box popups (content/UI/prefabs/popups/Popup_Daily_Event,
Popup_Daily, Popup_Giftbox). The first-days popup gets one cell and one calendar per row of the
shipped first-days table, each calendar one day mark per day since the previous gift. With --check it
writes nothing and exits 1 when a committed file differs from what it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from menu_cells import image, node, rect, text  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[2]
ROOT = REPO / "content" / "UI" / "prefabs"
WHITE = "#ffffff"
INK = "#1d2b36"
TEAL = "#1d4e5a"


def label(name, size, pos, value="", font=30, color=WHITE, align="MiddleCenter", preset="MiddleCenter"):
    return node(name, [rect(preset, size, pos), text(value, font, color, align)])


def pill(name, size, pos, color, children):
    return node(name, [rect("MiddleCenter", size, pos),
                       {"type": "Image", "sprite": "button_pill", "color": color, "imageType": "Sliced"},
                       {"type": "Button"}], children)


def shell(name, height, children, close=True):
    """Dim background, frame and the popup's own children (a close button when asked)."""
    tail = [node("Btn_Exit", [rect("MiddleCenter", (90, 90), (375, height / 2 - 55)),
                              {"type": "Image", "sprite": "icon_close", "color": TEAL}, {"type": "Button"}])] if close else []
    return node(name, [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
        node("BG", [rect("StretchAll", (0, 0)), image("white", [0.02, 0.08, 0.14, 0.35])]),
        node("Frame", [rect("MiddleCenter", (860, height)),
                       {"type": "Image", "sprite": "popup_frame", "color": "#f4f8fb", "imageType": "Sliced"}]),
    ] + children + tail)


def initial_days():
    rows = json.loads((REPO / "content" / "Table" / "main" / "main_attendance_initial.json").read_text())
    return [int(r["day"]) for r in rows]


def initial_popup():
    days = initial_days()
    count = len(days)
    step = 760 / max(count, 1)
    left = -380 + step / 2
    cells, calendars = [], []
    previous = 0
    for i, day in enumerate(days):
        x = left + i * step
        cells.append(node(f"Cell_{i}", [rect("MiddleCenter", (step - 8, step - 8), (x, 0)),
                                        image("panel_rounded", "#dcecef", imageType="Sliced")], [
            node("Idle", [rect("StretchAll", (0, 0))], [
                node("Icon", [rect("MiddleCenter", (step - 24, step - 24)), image("icon_fish")]),
            ]),
            node("Check", [rect("MiddleCenter", (step - 40, step - 40)), image("icon_check", "#00bfa5")], active=False),
        ]))
        marks = max(day - previous, 1)
        previous = day
        width = 760 / marks
        calendars.append(node(f"Calendar_{i}", [rect("StretchAll", (0, 0))], [
            node(f"Day_{k}", [rect("MiddleCenter", (width - 12, 36), (-380 + width / 2 + k * width, 0)),
                              image("panel_rounded", "#dcecef", imageType="Sliced")], [
                node("Done", [rect("StretchAll", (0, 0)), image("panel_rounded", "#00bfa5", imageType="Sliced")]),
            ]) for k in range(marks)
        ], active=False))
    get = pill("Btn_OneBtn", (420, 130), (0, 0), "#00bfa5", [label("Text", (400, 110), (0, 0), "", 36)])
    return shell("Popup_Daily_Event", 1240, [
        node("Title", [rect("MiddleCenter", (860, 200), (0, 500))], [
            label("Text_Title", (760, 60), (0, 60), "", 34, TEAL),
            node("Banner", [rect("MiddleCenter", (700, 100), (0, -20)),
                            image("panel_rounded", "#00bfa5", imageType="Sliced")], [
                node("Text", [rect("StretchAll", (0, 0))], [label("Text", (680, 90), (0, 0), "", 42)]),
            ]),
        ]),
        node("Icon", [rect("MiddleCenter", (520, 420), (0, 180))], [
            node("ModelView", [rect("StretchAll", (0, 0)), {"type": "RawImage", "raycastTarget": False}]),
            node("ModelTouchArea", [rect("StretchAll", (0, 0)), image("white", "#ffffff00", raycastTarget=True)], [
                node("ModelContainer", [rect("MiddleCenter", (10, 10), (0, -60))]),
            ]),
        ]),
        label("Text", (760, 100), (0, -80), "", 32, INK),
        node("Container_Cell", [rect("MiddleCenter", (760, step), (0, -210))], cells),
        node("Container_Calendar", [rect("MiddleCenter", (760, 40), (0, -210 - step / 2 - 30))], calendars),
        node("Btn_Set", [rect("MiddleCenter", (860, 150), (0, -500))], [get]),
    ], close=False)


def continuity_cell(i):
    y = 300 - i * 160
    return node(f"Day_{i + 1}", [rect("MiddleCenter", (780, 150), (0, y)),
                                image("panel_rounded", "#dcecef", imageType="Sliced")], [
        node("Icon", [rect("MiddleLeft", (120, 120), (70, 0))], [
            node("Icon", [rect("MiddleCenter", (100, 100)), image("icon_gift")]),
            node("Done", [rect("MiddleCenter", (90, 90)), image("icon_check", "#00bfa5")], active=False),
        ]),
        label("Main_Text", (300, 50), (-90, 34), "", 32, TEAL, "MiddleLeft"),
        node("BG_SubText", [rect("MiddleCenter", (330, 70), (-75, -28))], [
            label("Text", (330, 70), (0, 0), "", 24, INK, "MiddleLeft"),
        ]),
        node("Btn_Set", [rect("MiddleRight", (200, 100), (-20, 0), (1, 0.5)),
                         {"type": "Image", "sprite": "button_pill", "color": WHITE, "imageType": "Sliced"},
                         {"type": "Button"}], [
            node("Text_Basic", [rect("StretchAll", (0, 0))], [label("Text", (190, 90), (0, 0), "", 30)]),
        ]),
    ])


def continuity_popup():
    return shell("Popup_Daily", 1140, [
        label("Title", (760, 90), (0, 500), "", 46, TEAL),
        label("Text", (760, 70), (0, 420), "", 28, INK),
    ] + [continuity_cell(i) for i in range(5)], close=False)


def giftbox_popup():
    decline = pill("Btn_00", (360, 140), (-190, 0), "#90a4ae", [label("Text", (340, 120), (0, 0), "", 32)])
    accept = pill("Btn_01", (360, 140), (190, 0), "#b388ff", [label("Text", (340, 120), (0, 0), "", 32)])
    return shell("Popup_Giftbox", 820, [
        label("Title", (720, 90), (0, 320), "", 46, TEAL),
        node("Icon", [rect("MiddleCenter", (200, 200), (0, 140)), image("icon_gift", "#ffb74d")]),
        label("Text", (760, 140), (0, -40), "", 32, INK),
        node("Btn_Set", [rect("MiddleCenter", (860, 160), (0, -280))], [
            node("Btn_TwoBtn", [rect("StretchAll", (0, 0))], [decline, accept]),
        ]),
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
    write(ROOT / "popups" / "Popup_Daily_Event.prefab.json", initial_popup())
    write(ROOT / "popups" / "Popup_Daily.prefab.json", continuity_popup())
    write(ROOT / "popups" / "Popup_Giftbox.prefab.json", giftbox_popup())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/rewards_r2.py)")
    sys.exit(1 if stale else 0)

#!/usr/bin/env python3
"""Writes the rewarded-video overlay (content/UI/UI_VideoAd, on a canvas of its own above the
screens) and the ads opt-out and rate-us popups (content/UI/prefabs/popups/Popup_AdsOut,
Popup_Rate_us). With --check it writes nothing and exits 1 when a committed file differs from what
it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from menu_cells import image, node, rect, text  # noqa: E402

UI = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI"
WHITE = "#ffffff"
INK = "#1d4e5a"


def label(name, size, pos, font, color=WHITE, value=""):
    return node(name, [rect("MiddleCenter", size, pos), text(value, font, color, "MiddleCenter")])


def pill(name, size, pos, color, caption_color=WHITE):
    return node(name, [rect("MiddleCenter", size, pos),
                       {"type": "Image", "sprite": "button_pill", "color": color, "imageType": "Sliced"},
                       {"type": "Button"}],
                [label("Text", size, (0, 0), 34, caption_color)])


def video_overlay():
    """A full-screen dark stage with a slowly filling bar, the time left and a skip button."""
    return node("UI_VideoAd", [rect("StretchAll", (0, 0)), {"type": "Canvas", "sortingOrder": 900}], [
        node("Dim", [rect("StretchAll", (0, 0)), {"type": "Image", "sprite": "white", "color": [0.01, 0.04, 0.08, 0.94]}]),
        node("Panel", [rect("StretchAll", (0, 0))], [
            node("Stage", [rect("MiddleCenter", (900, 506), (0, 120)),
                           {"type": "Image", "sprite": "panel_rounded", "color": "#0f3b52", "imageType": "Sliced",
                            "raycastTarget": False}], [
                node("Wave", [rect("MiddleCenter", (300, 300), (0, 0)), image("icon_fish", "#7fd8e8")]),
            ]),
            label("Text_Title", (900, 80), (0, 460), 44),
            label("Text_Time", (600, 60), (0, -200), 34, "#b8e3ee"),
            pill("Btn_Skip", (320, 110), (0, -380), "#2f8f9d"),
        ]),
    ])


def popup(name, panel_height, children):
    return node(name, [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"}], [
        node("Panel", [rect("MiddleCenter", (900, panel_height)),
                       {"type": "Image", "sprite": "popup_frame", "color": "#f4f8fb", "imageType": "Sliced"},
                       {"type": "CanvasGroup"}], children + [
            node("Btn_Exit", [rect("MiddleCenter", (90, 90), (395, panel_height / 2 - 55)),
                              {"type": "Image", "sprite": "icon_close", "color": INK}, {"type": "Button"}]),
        ]),
    ])


def ads_out_popup():
    return popup("Popup_AdsOut", 760, [
        label("Title", (760, 90), (0, 290), 46, INK),
        label("Text_Desc", (760, 330), (0, 40), 32, "#1d2b36"),
        node("Btn_Set", [rect("MiddleCenter", (860, 150), (0, -260))], [
            node("Btn_TwoBtn", [rect("StretchAll", (0, 0))], [
                pill("Btn_00", (360, 120), (-190, 0), "#00bfa5"),
                pill("Btn_01", (360, 120), (190, 0), WHITE, INK),
            ]),
        ]),
    ])


def rate_us_popup():
    return popup("Popup_Rate_us", 700, [
        label("Title", (760, 90), (0, 260), 46, INK),
        node("Icon", [rect("MiddleCenter", (160, 160), (0, 120)), image("icon_star")]),
        label("Text_Desc", (760, 200), (0, -40), 32, "#1d2b36"),
        node("Btn_Set", [rect("MiddleCenter", (860, 150), (0, -240))], [
            pill("Btn_OneBtn", (420, 120), (0, 0), "#00bfa5"),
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
    write(UI / "UI_VideoAd.prefab.json", video_overlay())
    write(UI / "prefabs" / "popups" / "Popup_AdsOut.prefab.json", ads_out_popup())
    write(UI / "prefabs" / "popups" / "Popup_Rate_us.prefab.json", rate_us_popup())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/services_s3.py)")
    sys.exit(1 if stale else 0)

#!/usr/bin/env python3
"""Writes the photo mode popup (content/UI/prefabs/popups/Popup_Camera). With --check it writes nothing
and exits 1 when the committed file differs from what it would write."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs" / "popups"

TEAL = "#2f8f9d"
GREEN = "#00bfa5"
GREY = "#7b8a94"
BAND = "#0b2a3acc"
WHITE = "#ffffff"


def rect(size, pos=(0, 0), preset="MiddleCenter", pivot=None):
    r = {"type": "RectTransform", "anchorPreset": preset, "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def anchored(anchor_min, anchor_max, size, pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "sizeDelta": list(size), "anchoredPosition": list(pos), "pivot": list(pivot)}


def stretch():
    return rect((0, 0), preset="StretchAll")


def node(name, components, children=(), active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, color=WHITE, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(size, color=WHITE, value=""):
    return {"type": "Text", "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color,
            "raycastTarget": False}


def round_button(name, pos, size, color, icon, icon_color=WHITE, active=True, icon_size=72):
    return node(name, [rect((size, size), pos), image("circle", color, True), {"type": "Button"}],
                [node("Icon", [rect((icon_size, icon_size)), image(icon, icon_color)])], active)


def bottom_band(children):
    # Along the lower edge; its top is the orbit camera's lower limit while photo mode is open.
    return node("Bottom_Menu", [anchored((0, 0), (1, 0), (0, 380), (0, 0), (0.5, 0))], children)


def band_bg(with_limit):
    children = []
    if with_limit:
        children = [node("CameraLimit", [stretch()], [node("Y", [rect((10, 10), (0, 0), "TopCenter")])])]
    return node("BG", [stretch(), image("panel_rounded", BAND, imageType="Sliced")], children)


def take_page():
    shutter = node("Btn_Shutter", [rect((240, 240), (0, 10))], [
        node("Icon_Shutter_BG", [stretch(), image("circle", "#ffffff55")], [
            node("Icon_Shutter_Fill", [stretch(), image("circle", GREEN, imageType="Filled",
                                                        fillMethod="Radial360", fillAmount=0)]),
        ]),
        node("Icon_Shutter_00", [rect((196, 196)), image("circle", WHITE, True), {"type": "Button"}], [
            node("Icon", [rect((110, 110)), image("icon_camera", TEAL)]),
        ]),
        node("Icon_Recording", [rect((60, 60), (80, 80)), image("circle", "#e53935")], active=False),
    ])
    menu = bottom_band([
        band_bg(True),
        shutter,
        round_button("Btn_Rotate", (-340, 10), 150, TEAL, "circle_outline"),
        round_button("Btn_Close", (340, 10), 150, GREY, "icon_close"),
    ])
    target = node("Target", [anchored((0, 0), (0, 0), (220, 220)), image("circle_outline", "#ffe082")],
                  active=False)
    return node("Menu_Take", [stretch()], [target, menu], active=False)


def logo(name, preset, pos):
    return node(name, [rect((460, 130), pos, preset), image("panel_rounded", "#0b2a3a88", imageType="Sliced")], [
        node("Text", [stretch(), text(72, WHITE, "LUMAR")]),
    ], active=False)


def capture_page():
    share_group = node("ShareGroup", [rect((150, 150), (340, 10))], [
        round_button("Btn_Share", (0, 0), 150, TEAL, "icon_globe"),
        round_button("Btn_Close", (0, 190), 120, GREY, "icon_close", active=False, icon_size=56),
        round_button("Btn_PhotoFeed", (0, 330), 120, TEAL, "icon_star", active=False, icon_size=56),
        round_button("Btn_Microblog", (0, 470), 120, TEAL, "icon_heart", active=False, icon_size=56),
        round_button("Btn_Social", (0, 610), 120, TEAL, "icon_mail", active=False, icon_size=56),
    ])
    buttons = node("Bottom_btn", [stretch()], [
        round_button("Btn_Back", (-340, 10), 150, GREY, "icon_back"),
        round_button("Btn_Save", (0, 10), 220, GREEN, "icon_check", icon_size=110),
        node("Btn_Effect", [rect((10, 10), (0, 0))], [node("Icon", [stretch()])], active=False),
        share_group,
    ])
    menu = bottom_band([
        band_bg(False),
        node("Video_Bar", [anchored((0, 1), (1, 1), (-80, 16), (0, 20)), image("gauge_bg", "#ffffff66",
                                                                              imageType="Sliced")], active=False),
        buttons,
    ])
    return node("Menu_Capture", [stretch()], [
        logo("Logo", "TopCenter", (0, -170)),
        # The turned frame's logo sits along the right edge.
        logo("Logo_R", "MiddleRight", (-260, 0)),
        round_button("Btn_Play", (0, 0), 200, TEAL, "icon_camera", active=False),
        menu,
    ], active=False)


def banner(name, preset, pos):
    return node(name, [rect((900, 150), pos, preset)], [
        node("Object", [stretch()], [
            node("BG", [stretch(), image("panel_rounded", BAND, imageType="Sliced")]),
            node("Icon", [rect((110, 110), (80, 0), "MiddleLeft"), image("icon_fish")]),
            node("Text_Set", [rect((-180, 0), (70, 0), "StretchAll")], [
                node("Text", [stretch(), text(48)]),
            ]),
        ], active=False),
    ])


def popup():
    container = node("Main_Container", [stretch()], [
        take_page(),
        capture_page(),
        node("Menu_Share", [stretch()], active=False),
        banner("Notification", "TopCenter", (0, -330)),
        banner("Notification_R", "MiddleLeft", (500, 500)),
        node("Camera_Effect", [stretch(), image("white", WHITE)], active=False),
    ])
    panel = node("Panel", [stretch(), {"type": "CanvasGroup"}], [container])
    return node("Popup_Camera", [stretch(), {"type": "CanvasGroup"}], [panel])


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
    write(ROOT / "Popup_Camera.prefab.json", popup())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/photo_p1.py)")
    sys.exit(1 if stale else 0)

#!/usr/bin/env python3
"""Writes the tutorial overlay (content/UI/prefabs/Tutorial), its skip dialog
(content/UI/prefabs/popups/Popup_Dialog_Tutorial) and the show and hide animations of the arrows, the
message box and the finger (content/UI/anim/Tutorial_Arrow, Tutorial_Talk, Tutorial_Tap). With --check it
writes nothing and exits 1 when a committed file differs from what it would write."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs"
ANIM = ROOT.parent / "anim"

WHITE = "#ffffff"
INK = "#1d2b36"
TEAL = "#00bfa5"
DIM = "#000000a6"
# Tag of overlay buttons that the tutorial's button blocking never disables.
UNBLOCKED = "Tutorial_UI"
# Every show or hide transition lasts this long; the overlay waits for it before it (de)activates.
TRANSITION_SECONDS = 2.0
ON, OFF, IDLE = "Tutorial_Active_On", "Tutorial_Active_Off", "Tutorial_Active"


def rect(preset, size, pos=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorPreset": preset, "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def at(anchor, size, pos=(0, 0)):
    # A rectangle placed at one anchor point of its parent, centred on its pivot.
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size),
            "anchoredPosition": list(pos)}


def stretch():
    return rect("StretchAll", (0, 0))


def node(name, components, children=(), active=True, tag=None, rotation=None):
    n = {"name": name, "components": components}
    if tag:
        n["tag"] = tag
    if rotation is not None:
        n["transform"] = {"rotation": [0, 0, rotation]}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def image(sprite, color=WHITE, raycast=False, **extra):
    c = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    c.update(extra)
    return c


def text(size, color=INK, value="", align="MiddleCenter", **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    c.update(extra)
    return c


def localized(key):
    return {"type": "LocalizedText", "key": key}


def animator(name):
    # Real time: the overlay shows while the game's time is stopped (photo mode, the skip dialog).
    return {"type": "Animator", "controller": f"UI/anim/{name}", "updateMode": "UnscaledTime", "enabled": False}


def band_lock(name, preset, height, pivot):
    # The partial locks take touches over their band and dim it lightly.
    return node(name, [rect(preset, (0, height), (0, 0), pivot), image("white", "#0000004d", True), {"type": "Button"}],
                active=False)


def arrows():
    # Each arrow's tip points the way it is named: the top arrow sits under its target and points up.
    def arrow(name, rotation):
        return node(name, [at((0.5, 0.5), (96, 120)), image("tutorial_arrow", "#ffd54f")],
                    rotation=rotation, active=False)

    return node("Arrow", [stretch(), animator("Tutorial_Arrow")], [
        arrow("Arrow_Top", 0),
        arrow("Arrow_Bottom", 180),
        arrow("Arrow_Left", 90),
        arrow("Arrow_Right", 270),
    ])


def talk_area():
    # The tails hang under and over the box (the text sits 22 units inside it); the sprite points down.
    tails = node("Arrow", [at((0.5, 0), (0, 0))], [
        node("Icon-Down", [at((0.5, 0.5), (56, 40), (0, -40)), image("tutorial_tail")], active=False),
        node("Icon-Up", [at((0.5, 0.5), (56, 40), (0, 206)), image("tutorial_tail")], rotation=180, active=False),
    ])
    box = node("BG", [rect("MiddleCenter", (500, 210)), image("tutorial_talk", imageType="Sliced")], [
        node("Text", [rect("StretchAll", (-56, -44)),
                      text(34, INK, "", "MiddleCenter", bestFit=True, minSize=20, maxSize=34)], [tails]),
    ], active=False)
    return node("Talk_Area", [stretch(), animator("Tutorial_Talk")],
                [box])


def intro_title():
    return node("Tutorial_1", [stretch()], [
        node("Text_Set", [rect("MiddleCenter", (900, 320), (0, 420))], [
            node("Title", [rect("HorStretchTop", (0, 170), (0, 0), (0.5, 1)), text(132, WHITE, "LUMAR")]),
            node("Subtitle", [rect("HorStretchBottom", (0, 90), (0, 20), (0.5, 0)), text(44, "#e0f7fa"),
                              localized("gateway_subtitle")]),
        ], active=False),
    ])


def finger():
    # The finger rests over the sleeping stone in the middle of the screen.
    return node("Tap_Btn", [stretch(), animator("Tutorial_Tap")], [
        node("Tap", [rect("MiddleCenter", (150, 190), (70, -170), (0.3, 0.9)), image("tutorial_hand")], active=False),
    ])


def skip_button():
    # Under the HUD's cost bar, left of the next-friend slot (from x 650) and above the message box that
    # points at the vitality counter (from 325 down) and photo mode's panel.
    return node("Skip_Btn", [rect("TopCenter", (240, 90), (-20, -232), (0.5, 1))], [
        node("Btn_Skip", [stretch(), image("button_pill", "#263238b3", True, imageType="Sliced"), {"type": "Button"}], [
            node("Text", [stretch(), text(36, WHITE), localized("tutorial_skip_btn")]),
        ], active=False, tag=UNBLOCKED),
    ])


def overlay():
    # Draw order, lowest first: the dim layer, the locks, the pointers and texts, then the skip button and
    # the skip dialog on top.
    return node("Tutorial", [stretch(), {"type": "CanvasGroup"}], [
        node("Dim", [stretch()]),
        node("TouchLock", [stretch(), {"type": "EmptyGraphic"}, {"type": "Button", "transition": "None"}]),
        band_lock("TouchLock_Top", "HorStretchTop", 560, (0.5, 1)),
        band_lock("TouchLock_Bottom", "HorStretchBottom", 560, (0.5, 0)),
        intro_title(),
        arrows(),
        talk_area(),
        finger(),
        skip_button(),
        node("TempParent", [stretch()]),
        node("SkipDialogParent", [stretch()], [
            # Moved behind the dialog's content when the overlay is built: takes the touches around it.
            node("Dialog_TouchLock", [stretch(), {"type": "EmptyGraphic"}, {"type": "Button", "transition": "None"}],
                 active=False),
        ]),
    ])


def dialog_button(name, pos, color, caption_color=WHITE):
    return node(name, [rect("MiddleCenter", (360, 116), pos), image("button_pill", color, True, imageType="Sliced"),
                       {"type": "Button"}], [node("Text", [stretch(), text(40, caption_color)])], tag=UNBLOCKED)


def skip_dialog():
    # The child paths of the common dialog; its backdrop is a plain dim instead of the blur.
    return node("Popup_Dialog_Tutorial", [stretch(), {"type": "CanvasGroup"}], [
        node("BG", [stretch(), image("white", DIM)]),
        node("BG_Black2", [stretch(), image("white", "#000000cc")], active=False),
        node("Frame", [rect("MiddleCenter", (880, 640)), image("popup_frame", "#f4f8fb", imageType="Sliced")]),
        node("Title_BG", [rect("MiddleCenter", (880, 130), (0, 255)), image("panel_rounded", TEAL, imageType="Sliced")], [
            node("Title", [stretch(), text(48, WHITE)]),
        ]),
        node("Text", [rect("MiddleCenter", (780, 240), (0, 40)), text(40, INK, "", "MiddleCenter", bestFit=True,
                                                                       minSize=24, maxSize=40)]),
        node("Btn_Set", [rect("MiddleCenter", (860, 140), (0, -200))], [
            node("Btn_OneBtn", [rect("MiddleCenter", (380, 116)), image("button_pill", TEAL, True, imageType="Sliced"),
                                {"type": "Button"}], [node("Text", [stretch(), text(40, WHITE)])],
                 active=False, tag=UNBLOCKED),
            node("Btn_TwoBtn", [stretch()], [
                dialog_button("Btn_00", (-200, 0), "#cfd8dc", "#263238"),
                dialog_button("Btn_01", (200, 0), TEAL),
            ]),
        ]),
        node("Btn_Exit", [rect("MiddleCenter", (96, 96), (395, 270)), image("icon_close", "#607d8b", True),
                          {"type": "Button"}], active=False, tag=UNBLOCKED),
    ])


def scale_curve(path, keys):
    return {"path": path, "property": "scale", "keys": [{"t": t, "v": [v, v, 1]} for t, v in keys]}


def controller(name, paths, on_keys, off_keys):
    """States On and Off of TRANSITION_SECONDS each (the motion is short, then holds), and the idle state."""
    def state(state_name, keys, loop=False):
        return {"name": state_name, "clip": {"name": f"{name}_{state_name}", "length": TRANSITION_SECONDS, "loop": loop,
                                             "curves": [scale_curve(p, keys) for p in paths]}}

    return {
        "name": name,
        "parameters": [],
        "layers": [{
            "name": "Base Layer",
            "defaultState": IDLE,
            "states": [state(IDLE, [(0, 1)], True), state(ON, on_keys), state(OFF, off_keys)],
            "transitions": [],
        }],
    }


POP_IN = [(0, 0), (0.15, 1.15), (0.25, 1), (TRANSITION_SECONDS, 1)]
FOLD = [(0, 1), (0.2, 0), (TRANSITION_SECONDS, 0)]
# The finger pops in, then taps twice while the transition lasts.
TAPPING = [(0, 0), (0.15, 1.1), (0.25, 1), (0.6, 1), (0.75, 0.85), (0.9, 1), (1.3, 1), (1.45, 0.85), (1.6, 1),
           (TRANSITION_SECONDS, 1)]


def controllers():
    return {
        "Tutorial_Arrow": controller("Tutorial_Arrow", ["Arrow_Top", "Arrow_Bottom", "Arrow_Left", "Arrow_Right"],
                                     POP_IN, FOLD),
        "Tutorial_Talk": controller("Tutorial_Talk", ["BG"], POP_IN, FOLD),
        "Tutorial_Tap": controller("Tutorial_Tap", ["Tap"], TAPPING, FOLD),
    }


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
    write(ROOT / "Tutorial.prefab.json", overlay())
    write(ROOT / "popups" / "Popup_Dialog_Tutorial.prefab.json", skip_dialog())
    for name, tree in controllers().items():
        write(ANIM / f"{name}.controller.json", tree)
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/tutorial_overlay.py)")
    sys.exit(1 if stale else 0)

#!/usr/bin/env python3
"""Writes the option, language and about popups (content/UI/prefabs/popups/Popup_Option,
Popup_Language, Popup_About). With --check it writes nothing and exits 1 when a committed file
differs from what it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from fish_popups import GREEN, GREY, INK, PAPER, TEAL, exit_button, image, node, rect, stretch, text  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs" / "popups"
TOOLS = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(TOOLS / "tabledata"))
from texts import NATIVE_NAMES  # noqa: E402

WHITE = "#ffffff"


def keyed(name, size, pos, key, font, color=INK, align="MiddleCenter", preset="MiddleCenter", pivot=None):
    """A label bound to a localisation key, shrunk to fit its box."""
    t = text(font, color, align)
    t.update({"bestFit": True, "minSize": 16, "maxSize": font})
    return node(name, [rect(size, pos, preset, pivot), t, {"type": "LocalizedText", "key": key}])


def plain(name, size, pos, font, color=INK, align="MiddleCenter", value="", raycast=False):
    t = text(font, color, align, value)
    t.update({"bestFit": True, "minSize": 16, "maxSize": font, "raycastTarget": raycast})
    return node(name, [rect(size, pos), t])


def pill(size, color):
    return image("button_pill", color, True, imageType="Sliced")


def switch_row(name, y, key):
    """A row: the caption on the left, an on/off pill on the right (the switch is the row's button)."""
    return node(name, [rect((760, 96), (0, y)), image("white", [1, 1, 1, 0.01], True), {"type": "Button"}], [
        keyed("Label", (480, 96), (-130, 0), key, 38, INK, "MiddleLeft"),
        node("On", [rect((200, 84), (270, 0)), image("button_pill", GREEN, imageType="Sliced")],
             [keyed("Text", (180, 84), (0, 0), "option_on", 34, WHITE)]),
        node("Off", [rect((200, 84), (270, 0)), image("button_pill", GREY, imageType="Sliced")],
             [keyed("Text", (180, 84), (0, 0), "option_off", 34, WHITE)], active=False),
    ])


def wide_button(name, pos, key, color=TEAL, size=(370, 110)):
    return node(name, [rect(size, pos), pill(size, color), {"type": "Button"}],
                [keyed("Text", (size[0] - 40, size[1]), (0, 0), key, 34, WHITE)])


def with_on(name, pos, color, size=(370, 110)):
    """A button whose caption sits under "On/Text" (the code binds its key)."""
    return node(name, [rect(size, pos), pill(size, color), {"type": "Button"}], [
        node("On", [stretch()], [plain("Text", (size[0] - 40, size[1]), (0, 0), 34, WHITE)]),
    ])


def power_switch(pos, size=(370, 110)):
    return node("Btn_Power", [rect(size, pos), {"type": "Button"}, image("white", [1, 1, 1, 0.01], True)], [
        node("On", [stretch(), image("button_pill", GREEN, imageType="Sliced")],
             [keyed("Text", (size[0] - 40, size[1]), (0, 0), "option_power_save_on", 32, WHITE)]),
        node("Off", [stretch(), image("button_pill", GREY, imageType="Sliced")],
             [keyed("Text", (size[0] - 40, size[1]), (0, 0), "option_power_save_off", 32, WHITE)], active=False),
    ])


def shell(name, height, title_key, children):
    y = height / 2 - 75
    return node(name, [stretch(), {"type": "CanvasGroup"}], [
        node("Frame", [rect((900, height)), image("popup_frame", PAPER, True, imageType="Sliced")]),
        node("Title_BG", [rect((900, 130), (0, y)), image("panel_rounded", TEAL, imageType="Sliced")]),
        keyed("Title", (700, 120), (0, y), title_key, 50, WHITE),
    ] + children + [exit_button(390, y)])


def option_popup():
    options = node("Container_Option", [rect((800, 420), (0, 400))], [
        switch_row("Effect_Sound", 150, "option_effect_sound"),
        switch_row("Music", 50, "option_music"),
        switch_row("Alarm", -50, "option_push_alarm"),
        switch_row("Stone_Talk", -150, "option_stone_talk"),
    ])
    buttons = node("Btn_Set", [rect((800, 560), (0, -70))], [
        power_switch((-200, 210)),
        wide_button("Btn_Support", (200, 210), "option_support"),
        wide_button("Btn_Language", (-200, 80), "option_language"),
        wide_button("Btn_About", (200, 80), "option_about"),
        node("Btn_Save", [rect((800, 110), (0, -50))], [
            with_on("Btn_Save", (-200, 0), "#ffb74d"),
            with_on("Btn_Load", (200, 0), "#ffb74d"),
        ]),
        with_on("Btn_back", (0, -180), "#7e57c2", (770, 100)),
    ])
    setting = node("Container_Setting", [rect((860, 1380), (0, -60))], [
        options, buttons,
        plain("Text_Version", (800, 50), (0, -440), 28, "#4a6572"),
        plain("Text_UserTag", (800, 60), (0, -500), 30, INK, raycast=True),
    ])
    hint = keyed("Text_Save", (800, 56), (0, -405), "popup_option_saveguide", 28, "#c62828")
    return shell("Popup_Option", 1500, "option_title", [setting, hint])


def language_popup():
    rows = []
    order = [("Btn_English", "en"), ("Btn_Chinese_00", "zh-Hans"), ("Btn_Chinese_01", "zh-Hant"),
             ("Btn_French", "fr"), ("Btn_Deutsch", "de"), ("Btn_Id", "id"), ("Btn_Russian", "ru"),
             ("Btn_Korean", "ko"), ("Btn_Japanese", "ja"), ("Btn_Pt", "pt-BR"), ("Btn_Es", "es")]
    for i, (name, code) in enumerate(order):
        x = -200 if i % 2 == 0 else 200
        y = 400 - (i // 2) * 140
        native = NATIVE_NAMES[code]
        rows.append(node(name, [rect((370, 116), (x, y)), image("white", [1, 1, 1, 0.01], True),
                                {"type": "Button"}], [
            node("On", [stretch(), image("button_pill", GREEN, imageType="Sliced")],
                 [plain("Text", (330, 116), (0, 0), 36, WHITE, value=native)]),
            node("Off", [stretch(), image("button_pill", "#d5dde2", imageType="Sliced")],
                 [plain("Text", (330, 116), (0, 0), 36, INK, value=native)], active=False),
        ]))
    setting = node("Container_Setting", [rect((860, 1000), (0, -80))], rows)
    return shell("Popup_Language", 1200, "language_title", [setting])


def about_popup():
    def link(name, y, key, active=True):
        n = wide_button(name, (0, y), key, TEAL, (640, 100))
        if not active:
            n["active"] = False
        return n

    content = node("Content", [rect((700, 550), (0, 0), "StretchAll")], [
        link("Btn_Terms", 120, "about_terms"),
        link("Btn_Privacy", 0, "about_privacy"),
        link("Btn_Interest_ads", -120, "about_interest_ads"),
        link("Btn_AD_Choice", -240, "about_ad_choice", False),
        link("Btn_Delete_Data", -360, "about_delete_data", False),
    ])
    blur = node("BG_Blur", [rect((720, 550), (0, -40)), image("panel_rounded", [1, 1, 1, 0.6], imageType="Sliced")],
                [content])
    bg = node("BG", [rect((900, 760)), image("popup_frame", PAPER, True, imageType="Sliced")], [blur])
    y = 380 - 75
    return node("Popup_About", [stretch(), {"type": "CanvasGroup"}], [
        bg,
        node("Title_BG", [rect((900, 130), (0, y)), image("panel_rounded", TEAL, imageType="Sliced")]),
        keyed("Title", (700, 120), (0, y), "about_title", 50, WHITE),
        exit_button(390, y),
    ])


CHECK = "--check" in sys.argv[1:]
stale = []


def write(path, tree):
    body = json.dumps(tree, indent=1, ensure_ascii=False) + "\n"
    if CHECK:
        if not path.exists() or path.read_text(encoding="utf-8") != body:
            stale.append(str(path))
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(body, encoding="utf-8")


if __name__ == "__main__":
    write(ROOT / "Popup_Option.prefab.json", option_popup())
    write(ROOT / "Popup_Language.prefab.json", language_popup())
    write(ROOT / "Popup_About.prefab.json", about_popup())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/option_popups.py)")
    sys.exit(1 if stale else 0)

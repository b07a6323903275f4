#!/usr/bin/env python3
"""Writes the skill cell of the stone tab (content/UI/prefabs/scrollcell/Cell_Skill) and the animator
controller of the round skill buttons (content/UI/anim/Skill_Button). skill_buttons() returns the
"Cell_SkillButtons" block (title, three skill buttons, the recharge button) that menu_cells.py puts at
the top of the stone tab.
With --check it writes nothing and exits 1 when a committed file differs from what it would write."""
import sys

import menu_cells as mc

BUTTON = 150          # diameter of a round button
BLOCK_HEIGHT = 230    # title and buttons
# Drawn icons of the three skills (the atlas has no skill icons): auto tap, income, whale; recharge.
BUTTON_ICONS = ("icon_stone", "icon_vitality", "icon_fish")


def round_gauge(name, color, active=False):
    return mc.node(name, [mc.rect("StretchAll", (0, 0)), mc.image("circle_outline", "#ffffff")], [
        mc.node("Fill", [mc.rect("StretchAll", (0, 0)),
                         mc.image("circle", color, imageType="Filled", fillMethod="Radial360", fillAmount=0)]),
    ], active=active)


def skill_button(i, x):
    """Skill_0i: the icon is the button; the disable cover carries the cool-down fill, its time and
    the lock label."""
    icon = mc.node("Icon", [mc.rect("MiddleCenter", (BUTTON - 36, BUTTON - 36)), mc.image(BUTTON_ICONS[i], raycastTarget=True),
                            {"type": "Button"}])
    disable = mc.node("Disable", [mc.rect("StretchAll", (0, 0)), mc.image("circle", "#000000a0")], [
        mc.node("BG_Fill", [mc.rect("StretchAll", (0, 0)),
                            mc.image("circle", "#ffffff40", imageType="Filled", fillMethod="Radial360", fillAmount=0)]),
        mc.node("Text_Time", [mc.rect("StretchAll", (0, 0)), mc.text("00:00", 30, "#ffffff", "MiddleCenter")],
                active=False),
        mc.node("Text_Lock", [mc.rect("StretchAll", (0, 0))], [
            mc.node("Icon", [mc.rect("MiddleCenter", (44, 44), (0, 14)), mc.image("icon_lock")]),
            mc.node("Text", [mc.rect("HorStretchBottom", (0, 34), (0, 18), (0.5, 0)),
                             mc.text("", 24, "#ffffff", "MiddleCenter")]),
        ], active=False),
    ], active=False)
    return mc.node(f"Skill_{i:02d}", [mc.rect("MiddleLeft", (BUTTON, BUTTON), (x, -20), (0, 0.5)),
                                      {"type": "Animator", "controller": "UI/anim/Skill_Button"}], [
        mc.node("BG", [mc.rect("StretchAll", (0, 0)), mc.image("circle", "#1f3a4d")]),
        round_gauge("Gauge", "#ffb74d"),
        mc.node("Skill", [mc.rect("StretchAll", (0, 0))], [icon, disable]),
    ])


def recharge_button(x):
    """Skill_03: the recharge, for a rewarded video."""
    return mc.node("Skill_03", [mc.rect("MiddleLeft", (BUTTON, BUTTON), (x, -20), (0, 0.5))], [
        mc.node("BG", [mc.rect("StretchAll", (0, 0)), mc.image("circle", "#00000060")], active=False),
        mc.node("Frame", [mc.rect("StretchAll", (0, 0)), mc.image("circle", "#1f3a4d")]),
        mc.node("Icon", [mc.rect("MiddleCenter", (BUTTON - 50, BUTTON - 50)), mc.image("icon_star", raycastTarget=True),
                         {"type": "Button"}]),
        round_gauge("Gauge", "#80cbc4"),
        mc.node("Disable", [mc.rect("StretchAll", (0, 0)), mc.image("circle", "#000000a0")], [
            mc.node("Text_Time", [mc.rect("StretchAll", (0, 0)), mc.text("00:00", 30, "#ffffff", "MiddleCenter")],
                    active=False),
        ], active=False),
        mc.node("Icon_AD", [mc.rect("TopRight", (56, 56), (4, 4), (1, 1)), mc.image("icon_camera")], active=False),
    ])


def skill_buttons():
    step = BUTTON + 60
    return mc.node("Cell_SkillButtons", [mc.rect("HorStretchTop", (0, BLOCK_HEIGHT), (0, 0), (0.5, 1))], [
        mc.node("Title_BG", [mc.rect("HorStretchTop", (-32, 50), (0, -6), (0.5, 1)), mc.image("panel_rounded", "#ffffffc0", imageType="Sliced")], [
            mc.node("Text_Title", [mc.rect("StretchAll", (-40, 0)), mc.text("", 30)]),
        ]),
        mc.node("Skill_Set", [mc.rect("HorStretchBottom", (0, BUTTON + 20), (0, 0), (0.5, 0))],
                [skill_button(i, 60 + i * step) for i in range(3)] + [recharge_button(60 + 3 * step + 40)]),
    ])


def skill_cell():
    lock = mc.node("Text_Lock", [mc.rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5)),
                                 mc.image("button_rounded", "#9e9e9e", imageType="Sliced")], [
        mc.node("Icon", [mc.rect("MiddleLeft", (40, 40), (16, 0), (0, 0.5)), mc.image("icon_lock")]),
        mc.node("Text", [mc.rect("StretchAll", (-40, 0), (20, 0)), mc.text("", 30, "#ffffff", "MiddleCenter")]),
    ])
    cost = mc.cost_text([
        mc.node("Text_00", [mc.rect("HorStretchTop", (0, 44), (0, -8), (0.5, 1)), mc.text("", 28, "#ffffff", "MiddleCenter")]),
        mc.node("Text_01", [mc.rect("HorStretchBottom", (0, 44), (16, 10), (0.5, 0)), mc.text("0", 28, "#ffffff", "MiddleCenter")], [
            mc.node("Icon", [mc.rect("MiddleLeft", (34, 34), (-4, 0), (1, 0.5)), mc.image("icon_pearl")]),
        ]),
    ])
    maxlabel = mc.node("Text_Max", [mc.rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5))], [
        mc.node("Text", [mc.rect("StretchAll", (0, 0)), mc.text("MAX", 36, "#b26a00", "MiddleCenter")]),
    ], active=False)
    btn_set = mc.node("Btn_Set", [mc.rect("VertStretchRight", (240, 0), (0, 0), (1, 0.5))], [
        mc.button("Btn", (200, 110), (-20, 0), []), cost, lock, maxlabel])
    sub = mc.node("SubText", [mc.rect("HorStretchMiddle", (-420, 60), (-40, -20))], [
        mc.node("Text", [mc.rect("StretchAll", (0, 0)), mc.text("", 26, "#2e6b57")]),
    ])
    return mc.node("Cell_Skill", [mc.rect("HorStretchTop", (0, mc.CELL_HEIGHT), (0, 0), (0.5, 1))], [
        mc.node("Cell", [mc.rect("StretchAll", (-16, -10))], [
            mc.node("BG_Blur", [mc.rect("StretchAll", (0, 0)), mc.image("cell_bg", imageType="Sliced")]),
            mc.node("Icon", [mc.rect("MiddleLeft", (130, 130), (20, 0), (0, 0.5))], [
                mc.node("Icon", [mc.rect("MiddleCenter", (110, 110)), mc.image("icon_star")]),
            ]),
            mc.node("Main_Text", [mc.rect("HorStretchMiddle", (-420, 44), (-40, 40)), mc.text("", 32)]),
            sub,
            btn_set,
        ]),
    ])


def button_controller():
    """"Idle" rests the icon; "Duration" lets it breathe while the skill runs."""
    still = [mc.scale_curve("Skill/Icon", [(0, 1)])]
    breathe = [mc.scale_curve("Skill/Icon", [(0, 1), (0.5, 1.08), (1.0, 1)])]
    return {
        "name": "Skill_Button",
        "parameters": [{"name": "Idle", "type": "trigger"}, {"name": "Duration", "type": "trigger"}],
        "layers": [{
            "name": "Base Layer",
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "clip": {"name": "Skill_Button_Idle", "length": 0.1, "loop": False, "curves": still}},
                {"name": "Duration", "clip": {"name": "Skill_Button_Duration", "length": 1.0, "loop": True, "curves": breathe}},
            ],
            "transitions": [
                {"from": "Idle", "to": "Duration", "duration": 0, "conditions": [{"parameter": "Duration"}]},
                {"from": "Duration", "to": "Idle", "duration": 0, "conditions": [{"parameter": "Idle"}]},
            ],
        }],
    }


if __name__ == "__main__":
    mc.CHECK = "--check" in sys.argv[1:]
    mc.write(mc.ROOT / "scrollcell" / "Cell_Skill.prefab.json", skill_cell())
    mc.write(mc.ROOT.parent / "anim" / "Skill_Button.controller.json", button_controller())
    for path in mc.stale:
        print(f"{path} differs from the generator (run tools/uigen/skill_cells.py)")
    sys.exit(1 if mc.stale else 0)

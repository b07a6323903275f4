#!/usr/bin/env python3
"""Writes the artifact cell of the stone tab (content/UI/prefabs/scrollcell/Cell_Artifact) and the
artifact popup (content/UI/prefabs/popups/Popup_Artifact).
With --check it writes nothing and exits 1 when a committed file differs from what it would write."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import menu_cells as m  # noqa: E402


def check_line(name, active=True):
    return m.node(name, [m.rect("HorStretchTop", (-30, 30), (15, 0 if name == "Text_00" else -32), (0.5, 1)),
                         m.text("", 24, "#5a5a5a")], [
        m.node("CheckBox", [m.rect("MiddleLeft", (26, 26), (-32, 0), (0, 0.5)), m.image("circle_outline", "#9e9e9e")], [
            m.node("Icon", [m.rect("MiddleCenter", (22, 22)), m.image("icon_check", "#0000001e")]),
        ]),
    ], active)


def artifact_cell():
    conditions = m.node("SubText_Check", [m.rect("HorStretchMiddle", (-560, 64), (-30, -24))],
                        [check_line("Text_00"), check_line("Text_01", False)])
    ability = m.node("SubText", [m.rect("HorStretchMiddle", (-560, 60), (-30, -20))], [
        m.node("Text", [m.rect("StretchAll", (0, 0)), m.text("", 26, "#2e6b57")]),
    ])
    lock = m.node("Text_Lock", [m.rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5))], [
        m.node("Icon", [m.rect("MiddleLeft", (40, 40), (16, 0), (0, 0.5)), m.image("icon_lock")]),
        m.node("Text", [m.rect("StretchAll", (-40, 0), (20, 0)), m.text("", 30, "#ffffff", "MiddleCenter")]),
    ], active=False)
    maxlabel = m.node("Text_Max", [m.rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5))], [
        m.node("Text", [m.rect("StretchAll", (0, 0)), m.text("MAX", 36, "#b26a00", "MiddleCenter")]),
    ], active=False)
    cost = m.node("Text_Cost", [m.rect("MiddleRight", (200, 110), (-20, 0), (1, 0.5))], [
        m.node("Text_00", [m.rect("HorStretchTop", (0, 44), (0, -8), (0.5, 1)), m.text("", 28, "#ffffff", "MiddleCenter")]),
        m.node("Text_01", [m.rect("HorStretchBottom", (0, 44), (10, 10), (0.5, 0)), m.text("0", 28, "#ffffff", "MiddleCenter")], [
            m.node("Icon", [m.rect("MiddleLeft", (34, 34), (8, 0), (0, 0.5)), m.image("icon_pearl")]),
        ]),
    ], active=False)
    btn_set = m.node("Btn_Set", [m.rect("VertStretchRight", (260, 0), (0, 0), (1, 0.5))], [
        m.button("Btn", (200, 110), (-20, 0), []), lock, maxlabel, cost])
    return m.node("Cell_Artifact", [m.rect("HorStretchTop", (0, m.CELL_HEIGHT), (0, 0), (0.5, 1))], [
        m.node("Cell", [m.rect("StretchAll", (-16, -10))], [
            m.node("BG_Blur", [m.rect("StretchAll", (0, 0)), m.image("cell_bg", imageType="Sliced")]),
            m.icon("icon_stone"),
            m.node("Main_Text", [m.rect("HorStretchMiddle", (-560, 44), (-30, 40)), m.text("", 32)]),
            conditions, ability, btn_set,
        ]),
    ])


def full(name, components, children=(), active=True):
    return m.node(name, [m.rect("StretchAll", (0, 0))] + components, children, active)


def box(name, size, pos, components, children=()):
    return m.node(name, [{"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}] + components,
                  children)


def artifact_popup():
    def label(value, size, color, align="MiddleCenter"):
        return {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
                "raycastTarget": False}

    return m.node("Popup_Artifact", [{"type": "RectTransform", "anchorPreset": "StretchAll", "sizeDelta": [0, 0]},
                                     {"type": "CanvasGroup"}], [
        full("BG", [{"type": "Image", "sprite": "white", "color": [0.02, 0.08, 0.14, 0.35], "raycastTarget": False}]),
        box("Panel", (860, 1120), (0, 0), [{"type": "Image", "sprite": "popup_frame", "color": "#f4f8fb", "imageType": "Sliced"},
                                           {"type": "CanvasGroup"}]),
        box("Title", (760, 110), (0, 470), [label("", 50, "#1d4e5a")]),
        box("Icon", (400, 400), (0, 180), [{"type": "Image", "sprite": "white", "color": [0.86, 0.93, 0.96, 1], "raycastTarget": False}]),
        box("Rotate", (420, 420), (0, 180), [], [
            # The copy, drawn by its preview camera into the texture of this raw image.
            full("ModelView", [{"type": "RawImage", "raycastTarget": False}]),
            full("ModelTouchArea", [{"type": "Image", "sprite": "white", "color": [1, 1, 1, 0]}, {"type": "TouchRotation"}], [
                full("ModelContainer", []),
            ]),
        ]),
        box("Text", (760, 200), (-0, -160), [label("", 38, "#1d2b36")]),
        box("Btn_Exit", (96, 96), (360, 490), [{"type": "Image", "sprite": "icon_close", "color": "#5a6b75"}, {"type": "Button"}]),
        box("Btn_Set", (860, 150), (0, -420), [], [
            box("Btn_OneBtn", (420, 130), (0, 0), [{"type": "Image", "sprite": "button_pill", "color": "#00bfa5", "imageType": "Sliced"},
                                                   {"type": "Button"}], [
                box("Text_Unlock", (400, 56), (0, 28), [], [
                    full("Text", [label("", 38, "#ffffff")]),
                ]),
                box("Text", (400, 56), (0, -30), [], [
                    box("Text_Icon", (200, 56), (20, 0), [label("0", 36, "#ffffff")], [
                        box("Image", (44, 44), (-110, 0), [{"type": "Image", "sprite": "icon_pearl"}]),
                    ]),
                ]),
            ]),
        ]),
    ])


if __name__ == "__main__":
    m.CHECK = "--check" in sys.argv[1:]
    m.write(m.ROOT / "scrollcell" / "Cell_Artifact.prefab.json", artifact_cell())
    m.write(m.ROOT / "popups" / "Popup_Artifact.prefab.json", artifact_popup())
    for path in m.stale:
        print(f"{path} differs from the generator (run tools/uigen/artifact_prefabs.py)")
    sys.exit(1 if m.stale else 0)

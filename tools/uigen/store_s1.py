#!/usr/bin/env python3
"""Writes the sandbox store's purchase dialog (content/UI/prefabs/popups/Popup_Store): the product,
its price, and Buy, Cancel and Fail. With --check it writes nothing and exits 1 when the committed
file differs from what it would write."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from menu_cells import image, node, rect, text  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2] / "content" / "UI" / "prefabs"
WHITE = "#ffffff"


def label(name, size, pos, value="", font=30, color=WHITE):
    return node(name, [rect("MiddleCenter", size, pos), text(value, font, color, "MiddleCenter")])


def choice(name, pos, color, caption_color=WHITE):
    return node(name, [rect("MiddleCenter", (240, 120), pos),
                       {"type": "Image", "sprite": "button_pill", "color": color, "imageType": "Sliced"},
                       {"type": "Button"}], [label("Text", (220, 100), (0, 0), "", 32, caption_color)])


def store_dialog():
    # The dimmed background takes the clicks, so nothing under the dialog is pressed meanwhile.
    blocker = image("white", [0.0, 0.0, 0.0, 0.55])
    blocker["raycastTarget"] = True
    return node("Popup_Store", [rect("StretchAll", (0, 0)), {"type": "CanvasGroup"},
                                {"type": "CSandboxStoreDialog"}], [
        node("BG", [rect("StretchAll", (0, 0)), blocker]),
        node("Frame", [rect("MiddleCenter", (880, 640)),
                       {"type": "Image", "sprite": "popup_frame", "color": "#fbfcfd", "imageType": "Sliced"}]),
        label("Title", (800, 80), (0, 240), "", 40, "#37474f"),
        label("Text_Product", (800, 80), (0, 130), "", 44, "#1d2b36"),
        label("Text_Price", (800, 70), (0, 50), "", 52, "#00796b"),
        label("Text_Note", (800, 80), (0, -40), "", 26, "#607d8b"),
        node("Btn_Set", [rect("MiddleCenter", (860, 140), (0, -200))], [
            choice("Btn_Cancel", (-280, 0), "#cfd8dc", "#263238"),
            choice("Btn_Fail", (0, 0), "#ef9a9a", "#263238"),
            choice("Btn_Buy", (280, 0), "#00bfa5"),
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
    write(ROOT / "popups" / "Popup_Store.prefab.json", store_dialog())
    for path in stale:
        print(f"{path} differs from the generator (run tools/uigen/store_s1.py)")
    sys.exit(1 if stale else 0)

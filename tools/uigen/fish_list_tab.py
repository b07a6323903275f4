#!/usr/bin/env python3
"""The fish list tab of the fish-management popup ("Management/Panel/Tab_List"): not built yet, an
empty tab that fills the popup's tab area."""


def tab_list():
    return {"name": "Tab_List",
            "components": [{"type": "RectTransform", "anchorPreset": "StretchAll", "sizeDelta": [-40, -220],
                            "anchoredPosition": [0, -90]},
                           {"type": "CanvasGroup"}]}

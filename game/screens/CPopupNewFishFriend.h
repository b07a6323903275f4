#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class RefFish;

// The caption over photo mode that greets the first fish of a kind (POPUP_NEW_FISH_FRIEND,
// "Popup_NewFriend"), in a portrait and a landscape layout for photo mode's turned frame. The back
// key and the dim background act on photo mode below it, whose exit closes the caption.
class CPopupNewFishFriend : public lumar::Component
{
public:
    // Shows the caption for the fish in the portrait layout.
    static void Show(const RefFish& refFish);
    static void Close();
    // The layout of a turned (landscape) or upright (portrait) photo frame; nothing while the
    // caption is closed, so the next Show starts upright.
    static void SetPortrait();
    static void SetLandscape();

    void Refresh(const RefFish& refFish);

    void Awake() override;

    lumar::GameObject* portrait = nullptr;
    lumar::ui::Text* textTitle_Port = nullptr;
    lumar::ui::Text* textFish_Port = nullptr;
    lumar::GameObject* landscape = nullptr;
    lumar::ui::Text* textTitle_Land = nullptr;
    lumar::ui::Text* textFish_Land = nullptr;

private:
    static CPopupNewFishFriend* Registered();
    void ShowLayout(bool isPortrait);
};

} // namespace ExpansionMap

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class FishTank;
class RefFish;

// How many fish of a kind to move (POPUP_SEND_FISH, "UI_Popup/Popup_Send_Fish"), when the player
// drags a kind of which there are several between the stored fish and a tank: a slider from 1 to the
// number available. OK sends CONFIRM_FISH_TO_TANK (for REQUEST_FISH_TO_TANK) or
// CONFIRM_FISH_TO_INVENTORY (for REQUEST_FISH_TO_INVENTORY) with the fish, the tank of the editor's
// copy and the quantity; cancel, the close button and the back key tell the fish view's matching
// cancelled notification. The dim background leaves it open.
class CPopupSendFish : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    // Shows the popup, then refreshes it. `userFishTank` is a tank of the editor's copy.
    static void Show(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& userFishTank,
                     int remainQuantity);

    // The slider starts at 1 with the range 1..remainQuantity.
    void Refresh(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& userFishTank,
                 int remainQuantity);
    // The number text shows the value truncated to a whole number.
    void OnSliderValueChanged(float value);
    void OnOk();
    void OnCancel();
    void OnClose() override { OnCancel(); }
    void OnPopupback() override {}
    void Exit();

    void Awake() override;

    GAME_MESSAGE messageType = GAME_MESSAGE::NONE;
    const RefFish* refFish = nullptr;
    // The tank is looked up again in the copy by this row idx when the popup answers: the copy is
    // made afresh at every save point.
    int userFishTankId = 0;
    int sendQuantity = 0;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Slider* sliderQuantity = nullptr;
    lumar::ui::Image* imageFish = nullptr;
    lumar::ui::Text* textNumber = nullptr;
    lumar::ui::Text* textOk = nullptr;
    lumar::ui::Text* textCancel = nullptr;

private:
    // The copy's tank of that row now, or null (logged).
    FishTank* CurrentTank() const;
};

} // namespace ExpansionMap

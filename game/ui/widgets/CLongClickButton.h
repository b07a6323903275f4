#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/UiEvent.h"

namespace ExpansionMap
{

// A button that tells a short press from a long hold, on unscaled time. A press raises onClickStart;
// after holdStartingTime it becomes a hold (onLongClickStart) and fills fillImage; a hold of
// requiredHoldTime more completes by itself (onLongClicked). Releasing on the button raises
// onShortClicked before the hold began, onLongClicked after; sliding off raises nothing.
class CLongClickButton : public lumar::Component,
                         public lumar::ui::IPointerDownHandler,
                         public lumar::ui::IPointerUpHandler
{
public:
    enum class State
    {
        NONE = 0,
        DOWN = 1,
        HOLDING = 2,
    };

    State pointerState = State::NONE;
    float pointerDownTimer = 0.0f; // unscaled seconds since the press
    float holdStartingTime = 0.3f;
    float requiredHoldTime = 6.0f; // seconds after holdStartingTime
    bool resetFillAmountOnHandsUp = true;
    bool useLongClick = true;
    bool hasLongClickStart = false;
    lumar::ui::UiEvent<> onClickStart;
    lumar::ui::UiEvent<> onShortClicked;
    lumar::ui::UiEvent<> onLongClickStart;
    lumar::ui::UiEvent<> onLongClicked;
    lumar::ui::Image* fillImage = nullptr;
    std::string fillImagePath; // child path of fillImage, resolved on Awake when fillImage is unset
    lumar::ui::UiEvent<> onExit;

    // Back to NONE with the timer at 0 (and the fill emptied when resetFillAmountOnHandsUp).
    void Refresh();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerDown(lumar::ui::PointerEventData& e) override;
    void OnPointerUp(lumar::ui::PointerEventData& e) override;

private:
    void SetFill(float amount);
};

} // namespace ExpansionMap

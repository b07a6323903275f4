#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/ui/UI_STATE.h"

namespace ExpansionMap
{

// First-in first-out queue of popups that must not cover each other (fish get, fish unlocked):
// a queued state is shown when no popup is on top of the back-key stack, one at a time. Lives on
// the canvas root, as long as the registry. Holds states only; the caller fills the shared
// controller at once, whether its state was shown or queued.
class CExclusivePopupManager : public lumar::Component
{
public:
    // Starts with an empty list (called by the registry).
    void Initialize();
    // Queues the state unless it waits already; shows the oldest when no popup is on top.
    void Show(UI_STATE state);
    // Takes the oldest waiting state off the list and shows it.
    void ShowOldestPopup();
    // Shows the oldest when one waits and no popup is on top (the registry calls it after every hide).
    void Retry();

    const std::vector<UI_STATE>& waitingList() const { return waitingList_; }

private:
    bool IsPopupOnTop() const;

    std::vector<UI_STATE> waitingList_;
};

} // namespace ExpansionMap

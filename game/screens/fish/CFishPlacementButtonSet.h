#pragma once

#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CFishManagementTapPlacement;

// Save, reset and apply for the shown tank of the placement tab; each does nothing when the copy
// does not own that tank.
class CFishPlacementButtonSet : public CExpansionBehaviour
{
public:
    lumar::ui::Button* btnSave = nullptr;
    lumar::ui::Text* textSave = nullptr;
    lumar::ui::Button* btnReset = nullptr;
    lumar::ui::Text* textReset = nullptr;
    lumar::ui::Button* btnApply = nullptr;
    lumar::ui::Text* textApply = nullptr;

    bool ExistsCurrentTank() const;
    // Saves the copy; the live fish follow only when the shown tank is the saved active tank.
    void OnSave();
    // Empties the shown tank and saves, without asking.
    void OnReset();
    // Makes the shown tank the active one and saves.
    void OnApply();
    void RefreshLiveFishInstances();

    void Awake() override;

private:
    CFishManagementTapPlacement* Tab() const;
};

} // namespace ExpansionMap

#pragma once

#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CFishPlacementIndicator;
class RefItem;

// One tank slot of the placement tab: hidden, the add button, an owned tank, or the current tank.
class CFishPlacementIndicatorSlot : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    lumar::GameObject* objAdd = nullptr;
    lumar::GameObject* objOn = nullptr;
    lumar::GameObject* objOff = nullptr;
    lumar::ui::Text* textAdd = nullptr;
    lumar::ui::Text* txtTitleOn = nullptr;
    lumar::ui::Text* txtTitleOff = nullptr;
    const RefItem* refTank = nullptr;
    CFishPlacementIndicator* indicator = nullptr;
    int uiSlotIndex = 0;

    void Refresh(const RefItem& tankPreset, int index, CFishPlacementIndicator& owner);
    void RefreshText();
    void ShowAddButton();
    void SetActivatedMark(bool isCurrent);
    void OnTouch();
    void OnAdd();
    void OnLocalize() override { RefreshText(); }

    // Finds the children and binds the touches once (the slot's object may start inactive).
    void Bind();

private:
    bool bound = false;
};

} // namespace ExpansionMap

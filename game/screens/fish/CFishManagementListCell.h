#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class RefFish;

// One fish of a list page: its icon (black until the fish is unlocked) with the owned count on a
// badge shown only when some are owned; a tap opens the fish detail popup.
class CFishManagementListCell : public lumar::Component
{
public:
    lumar::GameObject* objIcon = nullptr;
    lumar::GameObject* objNumber = nullptr;
    lumar::ui::Image* imgFish = nullptr;
    lumar::ui::Text* txtQuantity = nullptr;
    const RefFish* refFish = nullptr;

    // The recycling list binds the cell to its fish.
    void ScrollCellContent(const RefFish* fish) { Refresh(fish); }
    // Nothing for no fish; else keeps it and redraws icon, badge and tint (counts of the copy).
    void Refresh(const RefFish* fish);
    // Opens the fish detail popup for the cell's fish.
    void OnClick();

    void Awake() override;
    void OnEnable() override;
};

} // namespace ExpansionMap

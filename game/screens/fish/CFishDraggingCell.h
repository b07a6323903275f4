#pragma once

#include "engine/ui/Fwd.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefFish;

// The icon that follows the finger while a fish is dragged; its count badge stays hidden.
class CFishDraggingCell : public CExpansionBehaviour
{
public:
    lumar::ui::Image* imageFish = nullptr;
    lumar::ui::Text* textQuantity = nullptr;

    // The fish's atlas icon.
    void Refresh(const RefFish& refFish);

    void Awake() override;
};

} // namespace ExpansionMap

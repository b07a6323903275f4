#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/RecyclingList.h"

namespace ExpansionMap
{

// An empty cell component for recycling lists; cells derive from it and override what they need.
class CLoopScrollCellBase : public lumar::Component, public lumar::ui::IScrollCell
{
public:
    void ScrollCellIndex(int) override {}
    virtual void ScrollCellContent(lumar::GameObject*) {}
};

} // namespace ExpansionMap

#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// The fish list tab of the fish-management popup: not built yet.
class CFishManagementTapListView : public lumar::Component
{
public:
    // Shows the list on that class page.
    void Refresh(int classPage);
};

} // namespace ExpansionMap

#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

class RefItem;

// The add-tank popup: not built yet.
class CPopupAddFishTank : public lumar::Component
{
public:
    // Offers that tank row for pearls.
    static void Show(const RefItem& refTank);
};

} // namespace ExpansionMap

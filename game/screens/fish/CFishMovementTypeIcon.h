#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// A movement-type icon with its grey backing: SetVisible shows or hides the icon ("Icon"); the
// backing ("Done") stays.
class CFishMovementTypeIcon : public lumar::Component
{
public:
    lumar::GameObject* objGray = nullptr;
    lumar::GameObject* objIcon = nullptr;

    void SetVisible(bool visible);

    void Awake() override;
};

} // namespace ExpansionMap

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// The marks of one movement toggle: "Icon" shown while the toggle is on, "Done" while it is off.
class CFishMovementToggle : public lumar::Component
{
public:
    lumar::GameObject* objEnable = nullptr;
    lumar::GameObject* objDisable = nullptr;

    void OnToggleChanged(bool isOn);

    void Awake() override;
};

} // namespace ExpansionMap

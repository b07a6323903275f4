#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

// Keeps facing the main camera found at its start.
class CBillboard : public lumar::Component
{
public:
    void Start() override;
    void Update() override;

    lumar::Weak<lumar::Transform> camera_tr;
};

} // namespace ExpansionMap

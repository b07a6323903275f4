#pragma once

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Each time it is enabled, switches off every renderer (meshes and particles) of its object and its children.
class DontRender : public lumar::Component
{
public:
    void OnEnable() override;
};

} // namespace ExpansionMap

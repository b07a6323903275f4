#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

// After all per-frame work, takes the x and z of the main camera (isFollowMainCamera) or of target,
// keeping its own height. Nothing without a target.
class CAlwaysFollowTarget : public lumar::Component
{
public:
    void LateUpdate() override;

    bool isFollowMainCamera = false;
    lumar::Weak<lumar::Transform> target;
};

} // namespace ExpansionMap

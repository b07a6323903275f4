#pragma once

#include <cstdint>

#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// Keeps a fish at height 0 or below, checked after every late update of the frame (so after the
// school child's own move). Start on enable, Stop on disable.
class SurfaceClamp
{
public:
    SurfaceClamp() = default;
    SurfaceClamp(const SurfaceClamp&) = delete;
    SurfaceClamp& operator=(const SurfaceClamp&) = delete;

    void Start(lumar::Transform& fish);
    void Stop();
    // Once, now.
    static void Clamp(lumar::Transform& fish);

private:
    int hook_ = 0;
    std::uint64_t engine_ = 0;
};

} // namespace ExpansionMap

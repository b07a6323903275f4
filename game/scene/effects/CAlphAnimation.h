#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Fwd.h"
#include "engine/render/PropertyBlock.h"

namespace ExpansionMap
{

// Fades the alpha of its renderer's colour through keyframes (time[i] seconds of game time,
// alpha[i]), once or looping, from each enable. Materials with "_TintColor" have that fade, others
// their main colour "_Color". Each frame's value goes through matProp onto the renderer's own material.
class CAlphAnimation : public lumar::Component
{
public:
    void Awake() override;
    void OnEnable() override;

    std::vector<float> time;
    std::vector<float> alpha;
    bool loop = false;
    bool use_tintcolor = false;
    int materialIndex = 0;
    lumar::render::MeshRenderer* cachedRenderer = nullptr;
    lumar::render::PropertyBlock matProp;
    // Values written since the last enable.
    int writeCount = 0;

private:
    lumar::Routine Run();
    lumar::Routine Pass();
    void Write(float value);
};

} // namespace ExpansionMap

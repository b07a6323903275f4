/*
 * Translates between layer numbers and names by searching one small table, which GetMask also uses
 * through NameToLayer.
 */
#include "engine/render/Layers.h"

#include <array>
#include <utility>

namespace lumar::render::Layers
{

namespace
{

constexpr std::array<std::pair<int, std::string_view>, 11> kNames = {{
    {kDefault, "Default"},
    {kTransparentFX, "TransparentFX"},
    {kIgnoreRaycast, "Ignore Raycast"},
    {kWater, "Water"},
    {kUI, "UI"},
    {kNavMesh, "NavMesh"},
    {kCameraEffect, "CameraEffect"},
    {kCustomShadowCaster, "CustomShadowCaster"},
    {kFish, "Fish"},
    {kStone, "Stone"},
    {kCoral, "Coral"},
}};

} // namespace

// The match is exact, including case and the space in "Ignore Raycast".
int NameToLayer(std::string_view name)
{
    for (const auto& [layer, n] : kNames)
        if (n == name)
            return layer;
    return -1;
}

// Numbers without a table entry, such as 3, give an empty view.
std::string_view LayerToName(int layer)
{
    for (const auto& [l, n] : kNames)
        if (l == layer)
            return n;
    return {};
}

// {"Water", "UI"} gives bits 4 and 5, so 48; repeated names change nothing.
unsigned GetMask(std::initializer_list<std::string_view> names)
{
    unsigned mask = 0;
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0)
            mask |= 1u << l;
    return mask;
}

} // namespace lumar::render::Layers

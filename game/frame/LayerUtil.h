#pragma once

#include <string_view>

namespace ExpansionMap
{

// Layer numbers and masks the game uses, read from the engine's layer names.
class LayerUtil
{
public:
    LayerUtil() = delete;

    // Mask of the layer "NavMesh" (0 while the engine has no such layer).
    static int maskNavMesh();
    // Number of the layer "NavMesh" (-1 while the engine has no such layer).
    static int layerNavMesh();
    // Number of the layer "CustomShadowCaster".
    static int layerCustomShadowCaster();

    // Layer number of a name; -1 when the engine has no such layer.
    static int NameToLayer(std::string_view name);
};

} // namespace ExpansionMap

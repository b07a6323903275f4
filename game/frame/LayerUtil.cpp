/*
 * Looks up engine layer numbers by name and keeps the game's fixed ones after their first use.
 */
#include "game/frame/LayerUtil.h"

#include "engine/render/Layers.h"

namespace ExpansionMap
{

int LayerUtil::NameToLayer(std::string_view name)
{
    return lumar::render::Layers::NameToLayer(name);
}

int LayerUtil::maskNavMesh()
{
    // Computed on the first call only, so the layer names must exist by then.
    static const int mask = static_cast<int>(lumar::render::Layers::GetMask({"NavMesh"}));
    return mask;
}

int LayerUtil::layerNavMesh()
{
    static const int layer = NameToLayer("NavMesh");
    return layer;
}

int LayerUtil::layerCustomShadowCaster()
{
    static const int layer = NameToLayer("CustomShadowCaster");
    return layer;
}

} // namespace ExpansionMap

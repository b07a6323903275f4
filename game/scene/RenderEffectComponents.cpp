/*
 * Registers the shadow map and blur components by name, with readers that copy JSON settings into
 * the fields of those that have any.
 */
#include "game/scene/RenderEffectComponents.h"

#include <algorithm>
#include <string>

#include "engine/render/Layers.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/scene/BlurBackdrop.h"
#include "game/scene/CustomShadowMap.h"

namespace ExpansionMap
{

namespace
{
using lumar::resources::ComponentRegistry;
using Json = ComponentRegistry::Json;

// The field's current value serves as the default, so a missing key leaves it unchanged.
template <class T> void Read(const Json& j, const char* key, T& value)
{
    value = j.value(key, value);
}

// Combines the named layers into one mask. A missing key or a value that is not an array keeps the
// fallback, whereas an empty array gives 0, which selects no layer. Entries that are not strings
// are skipped.
unsigned MaskOf(const Json& j, const char* key, unsigned fallback)
{
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array())
        return fallback;
    unsigned mask = 0;
    for (const auto& name : *it)
        if (name.is_string())
            mask |= lumar::render::Layers::GetMask({name.get<std::string>()});
    return mask;
}
} // namespace

void RegisterRenderEffectComponents()
{
    ComponentRegistry::Register<GenerateDepthTexture>(
        "GenerateDepthTexture",
        [](GenerateDepthTexture& c, const Json& j)
        {
            c.casterLayer = MaskOf(j, "casterLayer", c.casterLayer);
            Read(j, "shader", c.shaderName);
            Read(j, "Near", c.Near);
            Read(j, "Far", c.Far);
            Read(j, "Size", c.Size);
            Read(j, "TextureSize", c.TextureSize);
            Read(j, "Bias", c.Bias);
            Read(j, "Strength", c.Strength);
            // Read through an int because the setting is a number and needs its range limited
            // before it becomes an enum value.
            int filter = static_cast<int>(c.filter);
            Read(j, "filter", filter);
            // Limits the number to the four filters: 7 becomes SOFT_4X4 and -1 becomes HARD, so
            // KeywordOf always finds a keyword for it.
            c.filter = static_cast<GenerateDepthTexture::FILTERING>(std::clamp(filter, 0, 3));
            Read(j, "frameSkipCount", c.frameSkipCount);
        });
    ComponentRegistry::Register<CustomShadowMapRoot>("CustomShadowMapRoot");
    ComponentRegistry::Register<StaticBlur>("StaticBlur", [](StaticBlur& c, const Json& j)
                                            { Read(j, "downSamplingSize", c.downSamplingSize); });
    ComponentRegistry::Register<StaticBlur_Block>("StaticBlur_Block");
    ComponentRegistry::Register<ApplyBlurUV>("ApplyBlurUV");
}

} // namespace ExpansionMap

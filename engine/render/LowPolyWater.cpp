#include "engine/render/LowPolyWater.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace lumar::render
{

namespace
{
constexpr const char* kClipKeyword = "WATER_CLIPPING";
}

void LowPolyWater::Awake()
{
    GetMaterial();
}

std::shared_ptr<Material> LowPolyWater::GetMaterial()
{
    if (!material_)
    {
        if (auto* r = gameObject().GetComponent<MeshRenderer>())
            material_ = r->material(); // the surface's own copy
    }
    return material_;
}

void LowPolyWater::SetMaterial(std::shared_ptr<Material> value)
{
    material_ = std::move(value);
    if (material_)
    {
        if (clipping_)
            material_->EnableKeyword(kClipKeyword);
        else
            material_->DisableKeyword(kClipKeyword);
    }
}

void LowPolyWater::Apply()
{
    auto* r = gameObject().GetComponent<MeshRenderer>();
    if (r && material_)
        r->SetMaterials({material_});
}

void LowPolyWater::SetClipping(bool enable)
{
    clipping_ = enable;
    if (auto m = GetMaterial())
    {
        if (enable)
            m->EnableKeyword(kClipKeyword);
        else
            m->DisableKeyword(kClipKeyword);
    }
}

} // namespace lumar::render

/*
 * Swaps the object's mesh for a generated grid when a grid size is set, and keeps the clipping
 * keyword in step on the water's material. The material is fetched from the renderer on first need
 * and held, so later calls change the same one.
 */
#include "engine/render/LowPolyWater.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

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

void LowPolyWater::OnEnable()
{
    if (gridSizeX <= 0 || gridSizeZ <= 0)
        return;
    auto* filter = gameObject().GetComponent<MeshFilter>();
    if (filter == nullptr)
        return;
    // Remembered on the first pass only. Later enables find the generated grid in the filter, and
    // must still measure the content mesh.
    if (!contentMesh_)
        contentMesh_ = filter->mesh;
    if (!contentMesh_)
        return;
    const glm::vec4 color =
        contentMesh_->vertices.empty() ? glm::vec4(1.0f) : contentMesh_->vertices.front().color;
    filter->mesh = BuildGrid(contentMesh_->GetBounds(), gridSizeX, gridSizeZ, color);
}

// Cell counts below 1 are raised to 1. Corners are shared by position but not by vertex: a 2 by 3
// grid has 6 cells and 36 vertices, which lets each face be shaded flat.
std::shared_ptr<Mesh> LowPolyWater::BuildGrid(const Bounds& area, int x, int z, const glm::vec4& color)
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "water_grid";
    x = std::max(1, x);
    z = std::max(1, z);
    const float y = area.Center().y;
    const glm::vec2 size(area.max.x - area.min.x, area.max.z - area.min.z);
    auto corner = [&](int i, int k)
    {
        const glm::vec2 uv(static_cast<float>(i) / static_cast<float>(x),
                           static_cast<float>(k) / static_cast<float>(z));
        Vertex v;
        v.position = glm::vec3(area.min.x + uv.x * size.x, y, area.min.z + uv.y * size.y);
        v.color = color;
        v.uv = uv;
        return v;
    };
    mesh->vertices.reserve(static_cast<std::size_t>(x) * static_cast<std::size_t>(z) * 6);
    // Both triangles of a cell are wound so that the cross product of their edges points to +Y;
    // changing the corner order would turn the surface over.
    for (int k = 0; k < z; ++k)
        for (int i = 0; i < x; ++i)
            for (const auto& [ci, ck] : {std::pair{i, k}, std::pair{i, k + 1}, std::pair{i + 1, k + 1},
                                         std::pair{i, k}, std::pair{i + 1, k + 1}, std::pair{i + 1, k}})
            {
                mesh->indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
                mesh->vertices.push_back(corner(ci, ck));
            }
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
}

// Null while the object has no MeshRenderer; the next call tries again.
std::shared_ptr<Material> LowPolyWater::GetMaterial()
{
    if (!material_)
    {
        if (auto* r = gameObject().GetComponent<MeshRenderer>())
            material_ = r->material(); // the surface's own copy
    }
    return material_;
}

// Carries the current clipping state over to the new material, so a swap does not lose it.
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
    // Stored even without a material, so a later SetMaterial can apply it.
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

/*
 * Keeps one material list that is either shared with other renderers or private to this one, with
 * ownMaterials_ telling which. Reading through materials() makes the list private, while the
 * setters decide the state anew. The mesh is looked up in the object's MeshFilter on each call, so
 * swapping it there shows at the next call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace lumar::render
{

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> list)
{
    sharedMaterials_ = std::move(list);
    ownMaterials_ = false;
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const
{
    return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    // An empty list grows to one entry; otherwise only the first slot changes and the others stay.
    if (sharedMaterials_.empty())
        sharedMaterials_.push_back(std::move(material));
    else
        sharedMaterials_.front() = std::move(material);
    ownMaterials_ = false;
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials()
{
    // Without the flag a second call would clone again and drop edits made to the first copies.
    // Null slots stay null.
    if (!ownMaterials_)
    {
        for (auto& m : sharedMaterials_)
            if (m)
                m = m->Clone();
        ownMaterials_ = true;
    }
    return sharedMaterials_;
}

std::shared_ptr<Material> MeshRenderer::material()
{
    const auto& list = materials();
    return list.empty() ? nullptr : list.front();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> list)
{
    sharedMaterials_ = std::move(list);
    ownMaterials_ = true;
}

const Mesh* MeshRenderer::mesh() const
{
    const auto* filter = gameObject().GetComponent<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const
{
    const Mesh* m = mesh();
    // The fallback is a zero box at the world origin, not at the object's position.
    if (!m)
        return Bounds{};
    return m->GetBounds().Transformed(transform().localToWorldMatrix());
}

void MeshRenderer::OnEnable()
{
    Renderer::Get().Register(this);
}

void MeshRenderer::OnDisable()
{
    Renderer::Get().Unregister(this);
}

} // namespace lumar::render

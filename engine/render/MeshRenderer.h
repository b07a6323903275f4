#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace lumar::render
{

class Material;

// Draws the object's MeshFilter mesh once per material.
class MeshRenderer : public Component
{
public:
    // The shared materials (edits affect every renderer using them).
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> list);
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copies: the first call replaces each shared material by a copy of it,
    // so later edits stay on this renderer (and it no longer shares instanced calls with the others).
    const std::vector<std::shared_ptr<Material>>& materials();
    std::shared_ptr<Material> material();
    // Replaces the list (the copies count as this renderer's own); restore a saved list the same way.
    void SetMaterials(std::vector<std::shared_ptr<Material>> list);

    bool castShadows = true;
    // Static geometry: opaque static renderers that share their single material are drawn as one
    // merged mesh per camera mask, rebuilt when one of them changes mesh or comes or goes. One that moves
    // is drawn on its own until it has kept still a few frames, then merged again.
    bool isStatic = false;
    // Opaque renderers that are not static and share mesh, material and an instancing shader are drawn
    // together in one instanced call per pass.
    // The world box of the mesh; empty without a mesh.
    Bounds bounds() const;
    // The mesh from the MeshFilter on the same object (null without one).
    const Mesh* mesh() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    bool ownMaterials_ = false; // sharedMaterials_ holds this renderer's own copies
    // Kept by the renderer for static renderers: the transform change it last saw and the frame it moved.
    friend class Renderer;
    bool restSeen_ = false;
    std::uint64_t restChange_ = 0;
    std::uint64_t movedAtFrame_ = 0;
};

} // namespace lumar::render

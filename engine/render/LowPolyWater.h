#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace lumar::render
{

class Material;

// The low-poly water surface: owns the material of the MeshRenderer on its object (waves move in the
// Water shader: "_WaveHeight", "_WaveLength", "_WaveSpeed") and its clipping switch. With clipping on,
// the surface is cut away within "_ClipDistance" of the camera (keyword "WATER_CLIPPING"), so a camera
// skimming the surface does not look through one huge facet.
class LowPolyWater : public Component
{
public:
    // The water's material; taken from the renderer when first needed.
    std::shared_ptr<Material> GetMaterial();
    // Replaces the material; call Apply to show it.
    void SetMaterial(std::shared_ptr<Material> value);
    // Puts the material on the renderer of this object.
    void Apply();

    bool clipping() const { return clipping_; }
    void SetClipping(bool enable);

    // Cells along x and z of a flat-shaded surface built over the content mesh's area; 0 keeps the
    // content mesh. Takes effect when the water is next enabled.
    int gridSizeX = 0;
    int gridSizeZ = 0;

    void Awake() override;
    void OnEnable() override;

    // A flat grid of x by z cells (two triangles each, every face its own vertices) spanning the box's
    // x and z at its centre height.
    static std::shared_ptr<Mesh> BuildGrid(const Bounds& area, int x, int z, const glm::vec4& color);

private:
    std::shared_ptr<Mesh> contentMesh_;
    std::shared_ptr<Material> material_;
    bool clipping_ = false;
};

} // namespace lumar::render

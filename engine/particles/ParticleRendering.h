#pragma once

#include <cstddef>
#include <memory>

namespace lumar::render
{
class Camera;
class Material;
class Renderer;
} // namespace lumar::render

namespace lumar::particles
{

class ParticleSystem;

// Draws the particle systems through the renderer: one quad source per material and layer in use,
// asked per camera whose mask has the layer, with quads facing that camera. Systems whose material
// cannot be loaded use "Materials/Particle".
class ParticleRendering
{
public:
    // Starts drawing (idempotent): sources for the systems enabled so far, and for later ones as they come.
    static void Install(render::Renderer& renderer);
    // Removes every source; systems stay.
    static void Uninstall();
    static bool IsInstalled();
    // Called by a system when it is enabled: makes sure its material and layer have a source.
    static void Notice(ParticleSystem& system);
    // Quad sources made so far.
    static std::size_t SourceCount();
    // The material a system is drawn with (loaded once per path).
    static std::shared_ptr<render::Material> MaterialOf(const ParticleSystem& system);
};

} // namespace lumar::particles

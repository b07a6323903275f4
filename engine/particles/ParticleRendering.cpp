/*
 * Groups live particle systems into batches the renderer can pull from, with one process-wide
 * State behind static functions. Notice, or Install for systems already active, reaches AddSource,
 * which loads the material and registers a callback under its path and layer. When the renderer
 * runs that callback for a camera, FillQuads walks the active systems afresh, gathers the matching
 * billboards and turns them into quads. The renderer given to Install must stay alive until
 * Uninstall, which calls back into it.
 */
#include "engine/particles/ParticleRendering.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace lumar::particles
{
namespace
{

constexpr const char* kDefaultMaterial = "Materials/Particle";

struct State
{
    render::Renderer* renderer = nullptr;
    // (material path, layer) -> quad source id
    std::map<std::pair<std::string, int>, int> sources;
    std::map<std::string, std::shared_ptr<render::Material>> materials;
    std::vector<Billboard> scratch;
};

State& S()
{
    static State state;
    return state;
}

// The reference points into the system's settings or at the static default, so it holds only while
// that settings string is left alone.
const std::string& PathOf(const ParticleSystem& system)
{
    static const std::string kDefault(kDefaultMaterial);
    const std::string& path = system.settings().material;
    return path.empty() ? kDefault : path;
}

std::shared_ptr<render::Material> LoadMaterial(const std::string& path)
{
    State& s = S();
    if (const auto it = s.materials.find(path); it != s.materials.end())
        return it->second;
    std::shared_ptr<render::Material> material = render::Material::Load(path);
    if (!material && path != kDefaultMaterial)
    {
        Log::Warning("particles: no material {}, drawn with {}", path, kDefaultMaterial);
        material = render::Material::Load(kDefaultMaterial);
    }
    // A null result is stored too, so a path that failed is not loaded and logged again until
    // Uninstall empties the cache.
    s.materials[path] = material;
    return material;
}

void FillQuads(const std::string& path, int layer, const render::Camera& camera,
               std::vector<render::Quad>& out)
{
    State& s = S();
    // The buffer is shared by all sources and cameras; without the clear, billboards of the
    // previous call would be drawn again.
    s.scratch.clear();
    for (ParticleSystem* system : ParticleSystem::Active())
    {
        if (!system->renderEnabled || system->gameObject().layer() != layer || PathOf(*system) != path ||
            !system->IsAlive())
            continue;
        system->emitter().AppendBillboards(s.scratch);
    }
    const Transform& view = camera.transform();
    BuildBillboardQuads(s.scratch, view.right(), view.up(), out);
}

void AddSource(const std::string& path, int layer)
{
    State& s = S();
    if (s.renderer == nullptr || s.sources.count({path, layer}) != 0)
        return;
    std::shared_ptr<render::Material> material = LoadMaterial(path);
    if (!material)
    {
        Log::Error("particles: no material to draw {} with; its particles are not drawn", path);
        // Id 0 marks a pair without a source: the count() test above then stops further attempts,
        // and Uninstall skips it.
        s.sources[{path, layer}] = 0;
        return;
    }
    // The callback outlives this call, so it holds its own copy of path, which is a reference
    // here.
    s.sources[{path, layer}] =
        s.renderer->AddQuadSource(material, layer,
                                  [path, layer](const render::Camera& camera, std::vector<render::Quad>& out)
                                  { FillQuads(path, layer, camera, out); });
}

} // namespace

void ParticleRendering::Install(render::Renderer& renderer)
{
    State& s = S();
    if (s.renderer == &renderer)
        return;
    // Sources of a previous renderer go first, while its pointer is still held; the new pointer
    // must be set before the loop, as Notice does nothing without one.
    Uninstall();
    s.renderer = &renderer;
    for (ParticleSystem* system : ParticleSystem::Active())
        Notice(*system);
}

void ParticleRendering::Uninstall()
{
    State& s = S();
    if (s.renderer != nullptr)
        for (const auto& [key, id] : s.sources)
            if (id != 0)
                s.renderer->RemoveQuadSource(id);
    s.sources.clear();
    s.materials.clear();
    s.renderer = nullptr;
}

bool ParticleRendering::IsInstalled()
{
    return S().renderer != nullptr;
}

void ParticleRendering::Notice(ParticleSystem& system)
{
    if (S().renderer == nullptr)
        return;
    AddSource(PathOf(system), system.gameObject().layer());
}

std::size_t ParticleRendering::SourceCount()
{
    return S().sources.size();
}

std::shared_ptr<render::Material> ParticleRendering::MaterialOf(const ParticleSystem& system)
{
    return LoadMaterial(PathOf(system));
}

} // namespace lumar::particles

/*
 * Turns the registered cameras, mesh renderers and lights into backend draw calls. A frame sorts
 * the enabled cameras by depth; for each one it collects the visible meshes, merges resting static
 * ones by material, sorts the list, then draws opaque items, sky, transparent items and quads in
 * that order. Overlay passes follow, the picture is presented, and the quads queued for the frame
 * are dropped. Components are held as raw pointers, so they must unregister before they die.
 * Scratch lists and merged meshes are kept between cameras to save allocations, so drawing one
 * camera must not start inside another.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace lumar::render
{

// The world-space merge of the resting static renderers that share one material, for one culling
// mask.
struct Renderer::StaticBatch
{
    // Hash of the members at the last merge; RenderCamera rebuilds the mesh when the current hash
    // differs.
    std::uint64_t signature = 0;
    Mesh mesh;
};

struct Renderer::QuadSourceEntry
{
    int id = 0;
    std::shared_ptr<Material> material;
    int layer = 0;
    QuadSource source;
    // Emptied and refilled for each camera; it lives here so its memory is reused.
    std::vector<Quad> quads;
};

// Quads queued by DrawQuads for one material and layer. Objects stay in the pool across frames,
// and quadBatchesUsed_ says how many at the front hold live data.
struct Renderer::QuadBatch
{
    std::shared_ptr<Material> material;
    int layer = 0;
    std::vector<Quad> quads;
};

namespace
{

// One mesh drawn with one material for the current camera. The pointers are borrowed from
// renderers and static batches, so an item is valid only during the RenderCamera call that made
// it.
struct DrawItem
{
    const Mesh* mesh;
    const Material* material;
    const Shader* shader;
    glm::mat4 model;
    int queue;
    // Measured from the camera to the centre of the world bounds, not to the nearest surface.
    float distance;
    bool instancing; // may share one instanced call with its neighbours of the same mesh, material and shader
};

// A transform that scales to nothing (a hidden face of the stone) puts every vertex on one point.
bool CollapsesToAPoint(const glm::mat4& model)
{
    // The translation is left out of the test. The comparison is exact, so a tiny scale, or a
    // scale that flattens just one axis, still draws.
    return glm::mat3(model) == glm::mat3(0.0f);
}

std::shared_ptr<Mesh> MakeSkyboxMesh()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "skybox";
    for (int i = 0; i < 8; ++i)
    {
        Vertex v;
        // The three low bits of i choose the sign of x, y and z: corner 5 (binary 101) is (1, -1,
        // 1). The normals point inwards, towards the camera at the centre.
        v.position = {(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        v.normal = -v.position;
        mesh->vertices.push_back(v);
    }
    const std::uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
    {
        // Each face's four corners split into two triangles along the first-to-third diagonal, 12
        // triangles in all, the number RenderCamera adds to its statistics for the sky.
        mesh->indices.insert(mesh->indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    }
    mesh->MarkChanged();
    return mesh;
}

// Replaces the mesh's contents with four vertices and six indices per quad, already in world
// space, so the result is drawn with an identity model matrix.
void BuildQuadMesh(const std::vector<Quad>& quads, Mesh& mesh)
{
    mesh.vertices.clear();
    mesh.indices.clear();
    for (const Quad& q : quads)
    {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        // Up cross right, in that order: the default quad, right along +x and up along +y, gets
        // the normal (0, 0, -1).
        const glm::vec3 n = glm::normalize(glm::cross(q.up, q.right));
        const glm::vec2 uv0(q.uvRect.x, q.uvRect.y);
        const glm::vec2 uv1(q.uvRect.x + q.uvRect.z, q.uvRect.y + q.uvRect.w);
        mesh.vertices.push_back({q.center - q.right - q.up, n, q.color, {uv0.x, uv0.y}});
        mesh.vertices.push_back({q.center - q.right + q.up, n, q.color, {uv0.x, uv1.y}});
        mesh.vertices.push_back({q.center + q.right + q.up, n, q.color, {uv1.x, uv1.y}});
        mesh.vertices.push_back({q.center + q.right - q.up, n, q.color, {uv1.x, uv0.y}});
        // Indices are offset by the vertices already present, so the second quad uses 4, 5, 6 and
        // 4, 6, 7.
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.MarkChanged();
}

template <class T> void Remove(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

Renderer& Renderer::Get()
{
    static Renderer renderer;
    return renderer;
}

// Starting on the null backend means backend_ can be used before Initialize and is not tested for
// null elsewhere.
Renderer::Renderer() : backend_(std::make_unique<NullBackend>()), skyboxMesh_(MakeSkyboxMesh()) {}

bool Renderer::Initialize(Mode mode)
{
    // The old backend's resources go first. Shutdown also resets mode_ to Null, which is why the
    // new mode is stored at the end.
    Shutdown();
    if (mode == Mode::OpenGL)
    {
        backend_ = std::make_unique<GlBackend>();
        Log::Info("render: OpenGL backend on {}", static_cast<GlBackend&>(*backend_).DeviceName());
    }
    mode_ = mode;
    return true;
}

void Renderer::UseBackend(std::unique_ptr<RenderBackend> backend, Mode mode)
{
    Shutdown();
    backend_ = std::move(backend);
    mode_ = mode;
}

// Drops what depends on the current backend, then installs a null one. Registered components,
// overlay passes and quad sources are kept, so drawing can resume after another Initialize.
void Renderer::Shutdown()
{
    // The resources below are released before backend_ is replaced, while the backend they were
    // made with still exists.
    RenderTexture::ClearTemporaryPool();
    staticBatches_.clear();
    quadBatches_.clear();
    // Must be reset together with the pool, or the loops over used batches would index an empty
    // vector.
    quadBatchesUsed_ = 0;
    quadMeshes_.clear();
    // Just the GPU copy is dropped; the vertices stay, because the sky mesh is built once in the
    // constructor.
    if (skyboxMesh_)
        skyboxMesh_->gpu.reset();
    backend_ = std::make_unique<NullBackend>();
    mode_ = Mode::Null;
}

bool Renderer::IsNull() const
{
    return backend_->IsNull();
}

int Renderer::AttachToEngine(Engine& engine)
{
    return engine.AddFrameHook(FramePhase::Render, [this] { RenderFrame(); });
}

void Renderer::Register(Camera* c)
{
    // A second registration is ignored, otherwise the camera would be drawn twice a frame.
    // Renderers and lights are guarded the same way.
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end())
        cameras_.push_back(c);
}

void Renderer::Unregister(Camera* c)
{
    Remove(cameras_, c);
}

void Renderer::Register(MeshRenderer* r)
{
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end())
        renderers_.push_back(r);
}

void Renderer::Unregister(MeshRenderer* r)
{
    Remove(renderers_, r);
}

void Renderer::Register(Light* l)
{
    if (std::find(lights_.begin(), lights_.end(), l) == lights_.end())
        lights_.push_back(l);
}

void Renderer::Unregister(Light* l)
{
    Remove(lights_, l);
}

int Renderer::AddOverlayPass(std::function<void(int, int)> pass, int order)
{
    const int id = nextOverlayId_++;
    overlays_.push_back({id, order, std::move(pass)});
    // The stable sort keeps passes of equal order in the sequence they were added.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemoveOverlayPass(int id)
{
    overlays_.erase(
        std::remove_if(overlays_.begin(), overlays_.end(), [id](const Overlay& o) { return o.id == id; }),
        overlays_.end());
}

// Appends to the batch of the same material and layer, or opens one. Grouping ignores what was
// queued in between: queuing materials A, B, A draws both A lists first and then B. Quads queued
// once the frame's cameras are done, for instance from an overlay pass, are cleared without being
// drawn by that frame.
void Renderer::DrawQuads(const std::vector<Quad>& quads, std::shared_ptr<Material> material, int layer)
{
    if (quads.empty() || !material || !material->shader)
        return;
    QuadBatch* batch = nullptr;
    for (std::size_t i = 0; i < quadBatchesUsed_; ++i)
        if (quadBatches_[i]->material == material && quadBatches_[i]->layer == layer)
            batch = quadBatches_[i].get();
    if (!batch)
    {
        // The pool grows only when all its batches are in use this frame; otherwise an old one is
        // taken over with its memory.
        if (quadBatchesUsed_ == quadBatches_.size())
            quadBatches_.push_back(std::make_unique<QuadBatch>());
        batch = quadBatches_[quadBatchesUsed_++].get();
        batch->material = std::move(material);
        batch->layer = layer;
        batch->quads.clear();
    }
    batch->quads.insert(batch->quads.end(), quads.begin(), quads.end());
}

// Tells whether a static renderer may stay in its merged mesh, by comparing its transform's change
// count with the one last seen. Calling it again in the same frame, for a second camera, gives the
// same answer as long as the transform is untouched.
bool Renderer::AtRest(MeshRenderer& r)
{
    const std::uint64_t change = r.transform().changeCount();
    if (!r.restSeen_)
    {
        r.restSeen_ = true; // where it first shows up counts as its resting place
        r.restChange_ = change;
        // frameIndex_ starts at kRestFrames, so with 0 here a newly seen renderer passes the test
        // below at once instead of waiting 15 frames.
        r.movedAtFrame_ = 0;
    }
    else if (change != r.restChange_)
    {
        r.restChange_ = change;
        r.movedAtFrame_ = frameIndex_;
    }
    // A renderer seen moving in frame 100 is drawn alone through frame 114 and merges again in
    // frame 115.
    return frameIndex_ - r.movedAtFrame_ >= kRestFrames;
}

void Renderer::RenderFrame()
{
    ++frameIndex_;
    // Clears the counts, including those from cameras or blits drawn since the last frame ended.
    stats_ = FrameStats{};
    frameOpen_ = true;
    const int w = platform::Screen::width();
    const int h = platform::Screen::height();
    backend_->BeginFrame(w, h);
    // Sorting a copy leaves the registration order in cameras_ alone, and that order decides
    // between cameras of equal depth.
    std::vector<Camera*>& order = cameraScratch_;
    order.clear();
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled())
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* c : order)
        RenderCamera(*c);
    if (!overlays_.empty())
    {
        // A pass may add or remove passes; this frame runs the list as it was.
        overlayScratch_ = overlays_;
        for (auto& o : overlayScratch_)
        {
            // Bound again before each pass, since the previous one ran its own GL code and may
            // have left another target or state.
            backend_->BindScreenForOverlay(w, h);
            if (o.call)
                o.call(w, h);
        }
    }
    // Drawing used the render resolution; presenting takes the window's drawable size, which can
    // differ.
    backend_->Present(platform::Screen::drawableWidth(), platform::Screen::drawableHeight());
    // Quads are cleared after the last camera because each camera may draw them. Dropping the
    // material stops an idle pool entry from keeping it alive.
    for (std::size_t i = 0; i < quadBatchesUsed_; ++i)
    {
        quadBatches_[i]->material.reset();
        quadBatches_[i]->quads.clear();
    }
    quadBatchesUsed_ = 0;
    lastStats_ = stats_;
    frameOpen_ = false;
}

void Renderer::RenderCamera(Camera& camera)
{
    // SaveCameraImage comes here without RenderFrame, so the backend is given the screen size in
    // this place too.
    backend_->BeginFrame(platform::Screen::width(), platform::Screen::height());
    ++stats_.cameras;
    const PixelRect viewport = camera.pixelRect();
    backend_->SetTarget(camera.targetTexture.get(), viewport);
    switch (camera.clearFlags)
    {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
        backend_->Clear(true, true, camera.backgroundColor);
        break;
    case CameraClearFlags::Depth:
        backend_->Clear(false, true, camera.backgroundColor);
        break;
    case CameraClearFlags::Nothing:
        break;
    }

    ViewUniforms view;
    view.view = camera.worldToCameraMatrix();
    view.proj = camera.projectionMatrix();
    view.cameraPosition = camera.transform().position();
    const float t = Time::time();
    // Slow to fast clocks for shaders: at 40 seconds this is (2, 40, 80, 120).
    view.time = {t / 20.0f, t, t * 2.0f, t * 3.0f};
    view.ambientColor = settings.ambientLight;
    // The last two values are one plus the size of a pixel: a width of 800 gives 1.00125.
    view.screenParams = {viewport.width, viewport.height, 1.0f + 1.0f / viewport.width,
                         1.0f + 1.0f / viewport.height};
    // The first enabled light in registration order lights the scene and the rest are ignored. Its
    // direction is negated before it goes to the shaders.
    for (Light* l : lights_)
    {
        if (l->isActiveAndEnabled())
        {
            view.lightDirection = glm::vec4(-l->direction(), 0.0f);
            view.lightColor = l->color * l->intensity;
            break;
        }
    }
    if (lights_.empty())
        view.lightColor = glm::vec4(0.0f);

    const glm::mat4 viewProj = view.proj * view.view;
    // A replacement shader takes the place of each material's own, while the material still
    // supplies the properties. Everything then counts as geometry, and the sky and quads are
    // skipped.
    const Shader* replacement = camera.GetReplacementShader().get();
    static std::vector<DrawItem> items;
    items.clear();
    std::vector<MeshRenderer*>& statics = staticScratch_;
    statics.clear();
    for (MeshRenderer* r : renderers_)
    {
        GameObject& go = r->gameObject();
        if (!CameraMath::LayerInMask(go.layer(), camera.cullingMask))
            continue;
        const Mesh* mesh = r->mesh();
        if (!mesh || mesh->indices.empty())
            continue;
        // Merging needs one opaque material with a shader, since a merged mesh is a single draw
        // and cannot be sorted by depth inside. AtRest comes last, so movement is tracked just for
        // renderers that could merge.
        if (r->isStatic && r->sharedMaterials().size() == 1 && r->sharedMaterial() &&
            r->sharedMaterial()->shader && !r->sharedMaterial()->IsTransparent() && AtRest(*r))
        {
            // Added without a frustum test: if membership followed the view, turning the camera
            // would rebuild the merged mesh. The whole batch is tested later instead.
            statics.push_back(r);
            continue;
        }
        const glm::mat4& model = r->transform().localToWorldMatrix();
        if (CollapsesToAPoint(model))
            continue;
        const Bounds world = mesh->GetBounds().Transformed(model);
        if (!CameraMath::BoxInFrustum(world.min, world.max, viewProj))
            continue;
        const float dist = glm::length(world.Center() - view.cameraPosition);
        // The whole mesh is drawn once for each material, so two materials mean two items.
        for (const auto& mat : r->sharedMaterials())
        {
            if (!mat)
                continue;
            const Shader* shader = replacement ? replacement : mat->shader.get();
            if (!shader || shader->passes.empty())
                continue;
            const int queue = replacement ? kQueueGeometry : mat->RenderQueue();
            items.push_back({mesh, mat.get(), shader, model, queue, dist,
                             shader->instancing && queue < kQueueTransparentStart});
        }
    }
    // Static renderers sharing a material become one merged mesh (kept until its members change).
    std::stable_sort(statics.begin(), statics.end(),
                     [](const MeshRenderer* a, const MeshRenderer* b)
                     { return a->sharedMaterial().get() < b->sharedMaterial().get(); });
    for (std::size_t begin = 0; begin < statics.size();)
    {
        const Material* mat = statics[begin]->sharedMaterial().get();
        std::size_t end = begin;
        std::uint64_t signature = 1469598103934665603ull;
        // The hash depends on order. The stable sort above keeps members in registration order, so
        // an unchanged group gives the same value each frame.
        auto mix = [&signature](std::uint64_t v) { signature = (signature ^ v) * 1099511628211ull; };
        while (end < statics.size() && statics[end]->sharedMaterial().get() == mat)
        {
            mix(statics[end]->instanceId());
            mix(statics[end]->transform().changeCount());
            mix(reinterpret_cast<std::uintptr_t>(statics[end]->mesh()));
            // The version catches edits to a mesh whose address stays the same.
            mix(statics[end]->mesh()->Version());
            ++end;
        }
        // The mask is part of the key because it decides the members. With the material alone, two
        // cameras with different masks would keep rebuilding each other's batch.
        auto& slot = staticBatches_[{mat, camera.cullingMask}];
        if (!slot)
            slot = std::make_unique<StaticBatch>();
        if (slot->signature != signature)
        {
            slot->mesh.vertices.clear();
            slot->mesh.indices.clear();
            // Members scaled to nothing add no vertices but still count in the signature, so
            // growing back changes the hash and triggers a merge.
            for (std::size_t i = begin; i < end; ++i)
                if (const glm::mat4& m = statics[i]->transform().localToWorldMatrix(); !CollapsesToAPoint(m))
                    slot->mesh.Append(*statics[i]->mesh(), m);
            slot->mesh.MarkChanged();
            slot->signature = signature;
        }
        const Bounds& b = slot->mesh.GetBounds();
        if (CameraMath::BoxInFrustum(b.min, b.max, viewProj))
        {
            const Shader* shader = replacement ? replacement : mat->shader.get();
            // The vertices are already in world space, hence the identity matrix, and a merged
            // mesh does not take part in instancing.
            if (shader && !shader->passes.empty())
                items.push_back({&slot->mesh, mat, shader, glm::mat4(1.0f),
                                 replacement ? kQueueGeometry : mat->RenderQueue(),
                                 glm::length(b.Center() - view.cameraPosition), false});
        }
        begin = end;
    }

    auto opaqueEnd = std::stable_partition(
        items.begin(), items.end(), [](const DrawItem& d) { return d.queue < kQueueTransparentStart; });
    // Queue comes first because it sets the drawing order. The pointer comparisons just bring
    // equal shaders, materials and meshes together, which the instancing loop below relies on;
    // distance decides last.
    std::stable_sort(items.begin(), opaqueEnd,
                     [](const DrawItem& a, const DrawItem& b)
                     {
                         if (a.queue != b.queue)
                             return a.queue < b.queue;
                         if (a.shader != b.shader)
                             return a.shader < b.shader;
                         if (a.material != b.material)
                             return a.material < b.material;
                         if (a.mesh != b.mesh)
                             return a.mesh < b.mesh;
                         return a.distance < b.distance;
                     });
    // Farthest first within a queue, so nearer surfaces blend over those behind them.
    std::stable_sort(opaqueEnd, items.end(),
                     [](const DrawItem& a, const DrawItem& b)
                     {
                         if (a.queue != b.queue)
                             return a.queue < b.queue;
                         return a.distance > b.distance;
                     });
    auto drawItem = [&](const DrawItem& d)
    {
        for (int p = 0; p < static_cast<int>(d.shader->passes.size()); ++p)
        {
            backend_->Draw(*d.mesh, *d.material, *d.shader, p, view, d.model);
            ++stats_.drawCalls;
            stats_.triangles += static_cast<int>(d.mesh->TriangleCount());
        }
    };
    // Opaque objects of one mesh, material and shader, now side by side nearest first, go in one
    // instanced call per pass, drawn in the same order as one by one.
    static std::vector<glm::mat4> models;
    for (auto it = items.begin(); it != opaqueEnd;)
    {
        auto run = it + 1;
        if (it->instancing)
            while (run != opaqueEnd && run->instancing && run->mesh == it->mesh &&
                   run->material == it->material && run->shader == it->shader && run->queue == it->queue)
                ++run;
        // A run of one goes through the plain draw.
        if (run - it == 1)
        {
            drawItem(*it);
            it = run;
            continue;
        }
        models.clear();
        for (auto m = it; m != run; ++m)
            models.push_back(m->model);
        const int count = static_cast<int>(models.size());
        for (int p = 0; p < static_cast<int>(it->shader->passes.size()); ++p)
        {
            backend_->DrawInstanced(*it->mesh, *it->material, *it->shader, p, view, models.data(), count);
            ++stats_.drawCalls;
            // A run of 100 copies of a 12-triangle mesh adds one call and 1200 triangles per pass.
            stats_.triangles += static_cast<int>(it->mesh->TriangleCount()) * count;
        }
        it = run;
    }
    if (camera.clearFlags == CameraClearFlags::Skybox && !replacement && settings.skybox &&
        settings.skybox->shader && !settings.skybox->shader->passes.empty())
    {
        // The cube moves with the camera, so its corners stay equally far away. Drawing it between
        // the opaque and transparent items lets blended surfaces show the sky behind them.
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), view.cameraPosition);
        backend_->Draw(*skyboxMesh_, *settings.skybox, *settings.skybox->shader, 0, view, model);
        ++stats_.drawCalls;
        stats_.triangles += 12;
    }
    for (auto it = opaqueEnd; it != items.end(); ++it)
        drawItem(*it);
    if (!replacement)
        DrawQuadBatches(camera, view);
}

void Renderer::DrawQuadBatches(Camera& camera, const ViewUniforms& view)
{
    // Sources in order, then the queued batches; quads of one material that follow each other go in
    // one mesh and one call, so the order of what blends is kept.
    std::vector<Quad>& run = quadRun_;
    run.clear();
    const Material* runMaterial = nullptr;
    // Starts at zero for each camera, so the pooled meshes are refilled for the next one.
    std::size_t meshesUsed = 0;
    auto flush = [&]
    {
        if (run.empty())
            return;
        if (meshesUsed == quadMeshes_.size())
            quadMeshes_.push_back(std::make_unique<Mesh>());
        Mesh& mesh = *quadMeshes_[meshesUsed++];
        BuildQuadMesh(run, mesh);
        // Uses runMaterial, so a flush has to happen before that pointer changes.
        const Shader& shader = *runMaterial->shader;
        for (int p = 0; p < static_cast<int>(shader.passes.size()); ++p)
        {
            backend_->Draw(mesh, *runMaterial, shader, p, view, glm::mat4(1.0f));
            ++stats_.drawCalls;
            stats_.triangles += static_cast<int>(mesh.TriangleCount());
        }
        run.clear();
    };
    auto add = [&](const Material* material, const std::vector<Quad>& quads)
    {
        // An empty list does not break a run: A, an empty B, then A is still one mesh, while A, B,
        // A with quads in each makes three.
        if (quads.empty())
            return;
        if (material != runMaterial)
        {
            flush();
            runMaterial = material;
        }
        run.insert(run.end(), quads.begin(), quads.end());
    };
    for (std::size_t i = 0; i < quadSources_.size(); ++i)
    {
        QuadSourceEntry& e = *quadSources_[i];
        if (!e.source || !e.material || !e.material->shader ||
            !CameraMath::LayerInMask(e.layer, camera.cullingMask))
            continue;
        e.quads.clear();
        e.source(camera, e.quads);
        add(e.material.get(), e.quads);
    }
    for (std::size_t i = 0; i < quadBatchesUsed_; ++i)
    {
        QuadBatch& b = *quadBatches_[i];
        if (CameraMath::LayerInMask(b.layer, camera.cullingMask))
            add(b.material.get(), b.quads);
    }
    flush();
}

int Renderer::AddQuadSource(std::shared_ptr<Material> material, int layer, QuadSource source)
{
    auto entry = std::make_unique<QuadSourceEntry>();
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer source.
    entry->id = nextQuadSourceId_++;
    entry->material = std::move(material);
    entry->layer = layer;
    entry->source = std::move(source);
    quadSources_.push_back(std::move(entry));
    return quadSources_.back()->id;
}

void Renderer::RemoveQuadSource(int id)
{
    quadSources_.erase(std::remove_if(quadSources_.begin(), quadSources_.end(),
                                      [id](const std::unique_ptr<QuadSourceEntry>& e)
                                      { return e->id == id; }),
                       quadSources_.end());
}

void Renderer::Blit(const TextureBase* src, RenderTexture* dst, const Material* material, int pass)
{
    backend_->BeginFrame(platform::Screen::width(), platform::Screen::height());
    backend_->Blit(src, dst, material, pass);
    ++stats_.drawCalls;
}

Image Renderer::ReadPixels(RenderTexture* source, bool alpha)
{
    const int w = source ? source->Width() : platform::Screen::width();
    const int h = source ? source->Height() : platform::Screen::height();
    backend_->BeginFrame(platform::Screen::width(), platform::Screen::height());
    return backend_->ReadPixels(source, 0, 0, w, h, alpha);
}

Image Renderer::ReadPixels(RenderTexture* source, int x, int y, int w, int h, bool alpha)
{
    const int sw = source ? source->Width() : platform::Screen::width();
    const int sh = source ? source->Height() : platform::Screen::height();
    // Both edges are clamped, not just the start, so the part outside is cut off: x = -10 with w =
    // 30 on a 100-pixel-wide source reads columns 0 to 19. A negative width or height counts as
    // zero and gives an empty picture.
    const int x0 = std::clamp(x, 0, sw), y0 = std::clamp(y, 0, sh);
    const int x1 = std::clamp(x + std::max(0, w), 0, sw), y1 = std::clamp(y + std::max(0, h), 0, sh);
    if (x1 <= x0 || y1 <= y0)
        return Image{};
    backend_->BeginFrame(platform::Screen::width(), platform::Screen::height());
    return backend_->ReadPixels(source, x0, y0, x1 - x0, y1 - y0, alpha);
}

bool Renderer::SaveScreenshot(const std::string& path, RenderTexture* source)
{
    const Image img = ReadPixels(source, false);
    std::string error;
    if (!WritePng(path, img, &error))
    {
        Log::Error("render: failed to save screenshot {}: {}", path, error);
        return false;
    }
    return true;
}

// Draws outside the normal frame. Quads already queued are drawn but not consumed, so the next
// RenderFrame still shows them.
bool Renderer::SaveCameraImage(Camera& camera, const std::string& path)
{
    std::shared_ptr<RenderTexture> target = camera.targetTexture;
    std::shared_ptr<RenderTexture> temporary;
    if (!target)
    {
        // A camera without a target would draw into the screen buffer, so it borrows a pooled
        // texture of the same size for this call.
        temporary = RenderTexture::GetTemporary(platform::Screen::width(), platform::Screen::height(), 24);
        camera.targetTexture = temporary;
    }
    RenderCamera(camera);
    const bool ok = SaveScreenshot(path, camera.targetTexture.get());
    if (temporary)
    {
        // The camera lets go first, so it no longer points at a texture that the pool may hand to
        // someone else.
        camera.targetTexture.reset();
        RenderTexture::ReleaseTemporary(temporary);
    }
    return ok;
}

} // namespace lumar::render

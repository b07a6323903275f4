#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace lumar
{
class Engine;
}

namespace lumar::render
{

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class RenderTexture;
class TextureBase;

// A world-space quad for particles and billboards: centre, half-size axes, colour and uv rectangle
// (x, y, width, height).
struct Quad
{
    glm::vec3 center{0.0f};
    glm::vec3 right{0.5f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 0.5f, 0.0f};
    glm::vec4 color{1.0f};
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

struct FrameStats
{
    int drawCalls = 0;
    int triangles = 0;
    int cameras = 0;
};

// Scene-wide look.
struct RenderSettings
{
    std::shared_ptr<Material> skybox;
    glm::vec4 ambientLight{0.45f, 0.5f, 0.55f, 1.0f};
};

// Draws the scene's cameras. One renderer exists per process; Initialize picks the backend:
// OpenGL (needs the window's current context) or null (headless: nothing is drawn, cameras, maths,
// materials and read-back sizes still work). Until Initialize the null backend is in use.
//
// Frame: cameras in increasing depth -> overlay passes (UI) -> shown in the window. Everything is drawn
// into the screen buffer at the render resolution (platform::Screen), so ReadPixels of the screen holds
// the UI too.
class Renderer
{
public:
    enum class Mode
    {
        Null,
        OpenGL
    };

    static Renderer& Get();

    bool Initialize(Mode mode);
    // Frees GPU state; the null backend takes over. Call before the GL context goes away.
    void Shutdown();
    bool IsNull() const;
    Mode mode() const { return mode_; }

    // Adds RenderFrame to the engine's Render phase; returns the hook id.
    int AttachToEngine(Engine& engine);

    // Draws every enabled camera, then the overlay passes, then shows the result.
    void RenderFrame();
    // Draws one camera now into its target.
    void RenderCamera(Camera& camera);

    // Full-target pass: draws src through material's pass (a plain copy without a material) into dst
    // (the screen buffer when null). src is "_MainTex".
    void Blit(const TextureBase* src, RenderTexture* dst, const Material* material = nullptr, int pass = 0);
    // The pixels of a render texture, or of the screen buffer when null (render-resolution size).
    Image ReadPixels(RenderTexture* source = nullptr, bool alpha = false);
    // A rectangle (pixels, bottom-left origin) of a render texture or the screen buffer, limited to its
    // size; an empty picture when nothing of it lies inside.
    Image ReadPixels(RenderTexture* source, int x, int y, int w, int h, bool alpha = false);
    // Writes the screen buffer (or a render texture) to a PNG; false with a log line on failure.
    bool SaveScreenshot(const std::string& path, RenderTexture* source = nullptr);
    // Draws one camera now and writes what it sees (its target's size, or the screen's) to a PNG,
    // without touching the screen buffer. False with a log line on failure.
    bool SaveCameraImage(Camera& camera, const std::string& path);

    // The GL name of a texture (a render texture a camera draws into, a picture) for an overlay pass to
    // sample; 0 on the null backend.
    std::uint32_t NativeTextureId(const TextureBase& texture) { return backend_->NativeTextureId(texture); }

    // Overlay passes draw after the 3D cameras with their own GL code, into the bound screen buffer of
    // the given size. Ordered by `order`; returns an id for RemoveOverlayPass.
    int AddOverlayPass(std::function<void(int width, int height)> pass, int order = 0);
    void RemoveOverlayPass(int id);

    // Queues quads for this frame, drawn in the transparent phase of every camera whose mask has the layer.
    void DrawQuads(const std::vector<Quad>& quads, std::shared_ptr<Material> material, int layer = 0);

    // Quads made for each camera (camera-facing billboards such as particles): for every camera whose mask
    // has the layer, `source` fills the list for that camera; drawn after the transparent objects, in the
    // order the sources were added and then the queued quads. Quads of one material that follow each other
    // in that order are drawn in one call. A source must not add or remove sources while it runs.
    using QuadSource = std::function<void(const Camera& camera, std::vector<Quad>& out)>;
    int AddQuadSource(std::shared_ptr<Material> material, int layer, QuadSource source);
    void RemoveQuadSource(int id);

    RenderSettings settings;
    const FrameStats& lastFrameStats() const { return lastStats_; }
    const FrameStats& currentStats() const { return stats_; }
    RenderBackend& backend() { return *backend_; }
    // Puts a backend of the caller's in place (a recording one in tests).
    void UseBackend(std::unique_ptr<RenderBackend> backend, Mode mode);

    // Registries kept by the components.
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(MeshRenderer* r);
    void Unregister(MeshRenderer* r);
    void Register(Light* l);
    void Unregister(Light* l);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<MeshRenderer*>& renderers() const { return renderers_; }

private:
    Renderer();
    struct QuadBatch;
    struct StaticBatch;
    struct Overlay
    {
        int id;
        int order;
        std::function<void(int, int)> call;
    };
    void DrawQuadBatches(Camera& camera, const struct ViewUniforms& view);
    // A static renderer that moved draws on its own, out of its merged mesh, until it has kept still for
    // kRestFrames frames: a coral's level-up bounce re-merges twice, not every frame.
    static constexpr std::uint64_t kRestFrames = 15;
    bool AtRest(MeshRenderer& r);

    Mode mode_ = Mode::Null;
    std::unique_ptr<RenderBackend> backend_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Overlay> overlays_;
    std::vector<Overlay> overlayScratch_;
    std::vector<Camera*> cameraScratch_;
    int nextOverlayId_ = 1;
    std::vector<std::unique_ptr<QuadBatch>> quadBatches_;
    struct QuadSourceEntry;
    std::vector<std::unique_ptr<QuadSourceEntry>> quadSources_;
    std::vector<Quad> quadRun_;                     // quads of one material drawn in one call
    std::vector<std::unique_ptr<Mesh>> quadMeshes_; // one per such call of a camera
    int nextQuadSourceId_ = 1;
    std::size_t quadBatchesUsed_ = 0;
    std::shared_ptr<Mesh> skyboxMesh_;
    std::map<std::pair<const Material*, unsigned>, std::unique_ptr<StaticBatch>> staticBatches_;
    std::vector<MeshRenderer*> staticScratch_;
    FrameStats stats_;
    FrameStats lastStats_;
    std::uint64_t frameIndex_ = kRestFrames; // frames begun
    bool frameOpen_ = false;
};

} // namespace lumar::render

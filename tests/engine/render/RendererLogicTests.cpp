/*
 * Runs the real Renderer against a backend that draws nothing and writes down what it was asked to
 * do, so culling, sorting, batching and target order can be checked without a GPU. Tests place
 * objects and cameras, call RenderFrame, then read either the recorded calls or the frame
 * statistics. The log keeps growing over frames until a test clears it, while the statistics
 * describe the last frame. The renderer is a singleton, so the fixture installs a new backend
 * before each test and shuts the renderer down afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

using namespace lumar;
using namespace lumar::render;

namespace
{

// Records what the renderer asks of the backend.
class RecordingBackend final : public RenderBackend
{
public:
    // One logged request. Only draws fill in the material and shader; target is set for target
    // changes and draws, where null means the screen.
    struct Call
    {
        std::string what;
        const Material* material = nullptr;
        const Shader* shader = nullptr;
        RenderTexture* target = nullptr;
    };
    // Points to the fixture's list and is not owned here, so that list has to outlive the backend.
    std::vector<Call>* log;
    // The target set last. Draw receives no target of its own, so this is how a logged draw knows
    // where it went.
    RenderTexture* current = nullptr;

    explicit RecordingBackend(std::vector<Call>* out) : log(out) {}
    bool IsNull() const override { return true; }
    void BeginFrame(int, int) override {}
    void SetTarget(RenderTexture* t, const PixelRect&) override
    {
        current = t;
        log->push_back({"target", nullptr, nullptr, t});
    }
    // Clears and blits are left out of the log, which keeps the sequences compared in the tests
    // down to targets, draws, overlays and present.
    void Clear(bool, bool, const glm::vec4&) override {}
    void Draw(const Mesh&, const Material& m, const Shader& s, int, const ViewUniforms&,
              const glm::mat4&) override
    {
        log->push_back({"draw", &m, &s, current});
    }
    void Blit(const TextureBase*, RenderTexture*, const Material*, int) override {}
    Image ReadPixels(RenderTexture*, int, int, int w, int h, bool a) override
    {
        // Returns an image of exactly the size asked for, so any limiting of the rectangle has to
        // come from the Renderer.
        return Image(w, h, a ? 4 : 3);
    }
    void BindScreenForOverlay(int, int) override { log->push_back({"overlay"}); }
    void Present(int, int) override { log->push_back({"present"}); }
};

// A shader with one default pass and no source text. The queue is what the tests vary, since it
// decides where a material falls in the drawing order.
std::shared_ptr<Shader> PassShader(int queue)
{
    auto s = std::make_shared<Shader>();
    s->queue = queue;
    s->passes.emplace_back();
    return s;
}

std::shared_ptr<Mesh> Cube()
{
    auto m = std::make_shared<Mesh>();
    // The bits of i choose the corner: bit 0 gives x, bit 1 y and bit 2 z. For example i = 5 is
    // binary 101 and gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        m->vertices.push_back({{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f}});
    // Only the face at z = -0.5 gets triangles, two of them. The triangle totals in the static
    // batching test count on 2 per object, so adding faces here would change them.
    m->indices = {0, 1, 2, 1, 3, 2};
    // The arrays were filled in directly, so the mesh has to be told that they changed.
    m->MarkChanged();
    return m;
}

class RendererLogic : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen size is static state, so it is reset and then fixed at 1080 by 1920. The
        // overlay and read-back tests expect these numbers.
        platform::Screen::ResetResolution();
        platform::Screen::SetDrawableSize(1080, 1920);
        Renderer::Get().UseBackend(std::make_unique<RecordingBackend>(&calls), Renderer::Mode::Null);
        // The settings live in the singleton, so a skybox from an earlier test would otherwise
        // carry over into this one.
        Renderer::Get().settings.skybox.reset();
    }
    void TearDown() override { Renderer::Get().Shutdown(); }

    // Makes an object with the shared cube mesh and the given material. The same material may go
    // to several objects, which the batching test relies on.
    GameObject* Object(const std::string& name, glm::vec3 pos, int layer, std::shared_ptr<Material> mat)
    {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        go->SetLayer(layer);
        go->AddComponent<MeshFilter>().mesh = cube;
        go->AddComponent<MeshRenderer>().SetSharedMaterial(std::move(mat));
        return go;
    }

    Camera& MakeCamera(const std::string& name, glm::vec3 pos)
    {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(pos);
        return go->AddComponent<Camera>();
    }

    // The materials of the logged draws in drawing order. It covers each frame since the log was
    // last cleared, so tests that render more than once clear calls first.
    std::vector<const Material*> Draws() const
    {
        std::vector<const Material*> out;
        for (const auto& c : calls)
            if (c.what == "draw")
                out.push_back(c.material);
        return out;
    }

    TestDriver driver;
    std::vector<RecordingBackend::Call> calls;
    std::shared_ptr<Mesh> cube = Cube();
};

} // namespace

// The object behind the camera is on layer 0, which the first mask includes, so only the view test
// can keep it out. The one on layer 4 is in view, so only the mask can keep it out.
TEST_F(RendererLogic, CameraDrawsOnlyLayersInItsMaskAndInsideItsView)
{
    auto opaque = std::make_shared<Material>(PassShader(kQueueGeometry));
    auto onLayer4 = std::make_shared<Material>(PassShader(kQueueGeometry));
    auto behind = std::make_shared<Material>(PassShader(kQueueGeometry));
    Object("default", {0, 0, 10}, 0, opaque);
    Object("water", {1, 0, 10}, 4, onLayer4);
    Object("behind", {0, 0, -10}, 0, behind);
    Camera& cam = MakeCamera("cam", {0, 0, 0});

    cam.cullingMask = 1u << 0;
    Renderer::Get().RenderFrame();
    EXPECT_EQ(Draws(), (std::vector<const Material*>{opaque.get()}));

    calls.clear();
    // With both bits set, the two objects in front are drawn and the one behind is still left out.
    cam.cullingMask = (1u << 0) | (1u << 4);
    Renderer::Get().RenderFrame();
    EXPECT_EQ(Draws().size(), 2u);
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 2);

    calls.clear();
    // An empty mask matches no layer, so the camera draws nothing.
    cam.cullingMask = 0;
    Renderer::Get().RenderFrame();
    EXPECT_TRUE(Draws().empty());
}

// The solid object at 50 is farther away than all the glass and is still drawn first, so the queue
// counts before distance. The glass then follows from 30 to 12 to 5. The objects are created in a
// different order, so creation order cannot give the expected result.
TEST_F(RendererLogic, OpaqueFirstThenTransparentFarthestFirst)
{
    auto glass = PassShader(kQueueTransparent);
    auto nearGlass = std::make_shared<Material>(glass);
    auto farGlass = std::make_shared<Material>(glass);
    auto midGlass = std::make_shared<Material>(glass);
    auto solid = std::make_shared<Material>(PassShader(kQueueGeometry));
    Object("near", {0, 0, 5}, 0, nearGlass);
    Object("far", {0, 0, 30}, 0, farGlass);
    Object("solid", {0, 0, 50}, 0, solid);
    Object("mid", {0, 0, 12}, 0, midGlass);
    MakeCamera("cam", {0, 0, 0});
    Renderer::Get().RenderFrame();
    EXPECT_EQ(Draws(),
              (std::vector<const Material*>{solid.get(), farGlass.get(), midGlass.get(), nearGlass.get()}));
}

// The casters come from different queues and both must be drawn with the replacement. The third
// object shares a material with the first but is on layer 0, so the mask has to leave it out.
TEST_F(RendererLogic, ReplacementShaderDrawsEveryObjectOfTheMaskWithIt)
{
    auto a = std::make_shared<Material>(PassShader(kQueueGeometry));
    auto b = std::make_shared<Material>(PassShader(kQueueTransparent));
    Object("caster", {0, 0, 10}, 10, a);
    Object("glassCaster", {0, 1, 10}, 10, b);
    Object("other", {0, -1, 10}, 0, a);
    Camera& cam = MakeCamera("depth", {0, 0, 0});
    auto replacement = PassShader(kQueueGeometry);
    cam.cullingMask = 1u << 10;
    cam.SetReplacementShader(replacement);
    Renderer::Get().RenderFrame();
    int draws = 0;
    for (const auto& c : calls)
        if (c.what == "draw")
        {
            ++draws;
            EXPECT_EQ(c.shader, replacement.get());
        }
    EXPECT_EQ(draws, 2);
}

TEST_F(RendererLogic, CamerasRenderByDepthIntoTheirTargetsThenOverlaysThenPresent)
{
    auto mat = std::make_shared<Material>(PassShader(kQueueGeometry));
    Object("thing", {0, 0, 10}, 0, mat);
    Camera& front = MakeCamera("front", {0, 0, 0});
    Camera& back = MakeCamera("back", {0, 0, 0});
    // The camera created first gets the higher depth, so rendering in creation order would fail:
    // -1 has to come before 5.
    front.depth = 5;
    back.depth = -1;
    auto rt = std::make_shared<RenderTexture>(64, 32);
    back.targetTexture = rt;
    Camera& off = MakeCamera("off", {0, 0, 0});
    off.SetEnabled(false);
    int overlaySize = 0;
    // Packs both sizes into one number, which works while the height stays below 10000: 1080 by
    // 1920 becomes 10801920.
    const int id = Renderer::Get().AddOverlayPass([&](int w, int h) { overlaySize = w * 10000 + h; });
    Renderer::Get().RenderFrame();
    // The callback writes to a local variable by reference, so it is removed before that variable
    // goes out of scope.
    Renderer::Get().RemoveOverlayPass(id);

    std::vector<std::string> order;
    // Draws are skipped because only the sequence of targets and closing steps matters here. A
    // null target is written as "screen".
    for (const auto& c : calls)
        if (c.what != "draw")
            order.push_back(c.what == "target" ? (c.target ? "rt" : "screen") : c.what);
    EXPECT_EQ(order, (std::vector<std::string>{"rt", "screen", "overlay", "present"}));
    EXPECT_EQ(overlaySize, 1080 * 10000 + 1920);
    // The disabled camera is not counted.
    EXPECT_EQ(Renderer::Get().lastFrameStats().cameras, 2);

    // A disabled camera still renders on request.
    calls.clear();
    off.Render();
    EXPECT_EQ(Draws().size(), 1u);
}

TEST_F(RendererLogic, ReadBackSizesFollowTheSourceAndQuadsAreBatchedPerMaterial)
{
    auto rt = std::make_shared<RenderTexture>(200, 100);
    // Without a rectangle the image takes the size of its source; null as the source means the
    // screen.
    const Image fromTexture = Renderer::Get().ReadPixels(rt.get());
    EXPECT_EQ(fromTexture.width, 200);
    EXPECT_EQ(fromTexture.height, 100);
    const Image fromScreen = Renderer::Get().ReadPixels(nullptr, true);
    EXPECT_EQ(fromScreen.width, 1080);
    EXPECT_EQ(fromScreen.height, 1920);
    EXPECT_EQ(fromScreen.channels, 4);

    MakeCamera("cam", {0, 0, 0});
    auto particle = std::make_shared<Material>(PassShader(kQueueTransparent));
    // The centres run from z = 5 to z = 54, all in front of the camera at the origin.
    std::vector<Quad> quads(50);
    for (std::size_t i = 0; i < quads.size(); ++i)
        quads[i].center = {0, 0, 5.0f + static_cast<float>(i)};
    Renderer::Get().DrawQuads(quads, particle);
    Renderer::Get().DrawQuads(quads, particle);
    Renderer::Get().DrawQuads(quads, particle, 7); // another layer: a batch of its own
    Renderer::Get().RenderFrame();
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls,
              1); // the camera sees both: one call of the material
    // The first two calls share material and layer and make 100 quads, and the call on layer 7
    // adds 50. At two triangles a quad that is 200 + 100 = 300, all in one draw call.
    EXPECT_EQ(Renderer::Get().lastFrameStats().triangles, 2 * 100 + 2 * 50);
    // Quads last one frame only.
    Renderer::Get().RenderFrame();
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 0);
}

// The rectangle is cut to the part that overlaps the 100 by 50 source. Starting at (-10, -5) with
// 30 by 30, x covers 0 to 20 and y covers 0 to 25, which leaves 20 by 25. A start at the right
// edge, or a width of zero or less, gives an empty image.
TEST_F(RendererLogic, ReadPixelsRectangleIsLimitedToTheSource)
{
    auto rt = std::make_shared<RenderTexture>(100, 50);
    const struct
    {
        int x, y, w, h;
        int expectW, expectH;
    } cases[] = {
        {10, 10, 20, 20, 20, 20}, {90, 40, 50, 50, 10, 10}, {-10, -5, 30, 30, 20, 25},
        {100, 0, 10, 10, 0, 0},   {0, 0, 0, 10, 0, 0},      {0, 0, -5, 10, 0, 0},
    };
    for (const auto& c : cases)
    {
        const Image img = Renderer::Get().ReadPixels(rt.get(), c.x, c.y, c.w, c.h);
        EXPECT_EQ(img.width, c.expectW) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        EXPECT_EQ(img.height, c.expectH) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
}

TEST(RenderTexturePool, ReleasedTexturesAreReusedOnlyForTheSameShape)
{
    // The pool is static, so textures left by other tests are dropped first; they could otherwise
    // satisfy a request and upset the comparisons.
    RenderTexture::ClearTemporaryPool();
    auto a = RenderTexture::GetTemporary(64, 32, 24);
    auto b = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_NE(a, b); // both in use
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a); // a second release does not hand it out twice
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32, 24), a);
    // If the double release had put a into the pool twice, this second request would receive it
    // again while it is in use.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24), a);
    RenderTexture::ReleaseTemporary(b);
    // b is free now, but requests with another depth or format have to pass it by. The matching
    // request at the end shows that it was still waiting in the pool.
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 16), b);                              // other depth
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::RGB565), b); // other format
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32, 24), b);
    RenderTexture::ClearTemporaryPool();
}

TEST_F(RendererLogic, StaticRenderersSharingAMaterialDrawAsOneMergedMesh)
{
    auto coral = std::make_shared<Material>(PassShader(kQueueGeometry));
    auto other = std::make_shared<Material>(PassShader(kQueueGeometry));
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 5; ++i)
    {
        pieces.push_back(Object("piece", {static_cast<float>(i) - 2.0f, 0, 10}, 0, coral));
        pieces.back()->GetComponent<MeshRenderer>()->isStatic = true;
    }
    Object("moving", {0, 2, 10}, 0, coral); // not static: drawn on its own
    GameObject* lone = Object("lone", {0, -2, 10}, 0, other);
    lone->GetComponent<MeshRenderer>()->isStatic = true;
    MakeCamera("cam", {0, 0, 0});

    Renderer::Get().RenderFrame();
    // The five static pieces make one call. The moving object shares their material but is drawn
    // apart, and the lone static one has another material, which makes three calls. All seven
    // objects still count two triangles each.
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 3);
    EXPECT_EQ(Renderer::Get().lastFrameStats().triangles, 7 * 2);

    // Hiding a piece or moving one rebuilds the merged mesh.
    pieces[1]->SetActive(false);
    Renderer::Get().RenderFrame();
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 3);
    // The hidden piece leaves the merged mesh, so two triangles go while the number of calls stays
    // the same.
    EXPECT_EQ(Renderer::Get().lastFrameStats().triangles, 6 * 2);

    pieces[0]->transform().SetPosition({0, 0, -30}); // behind the camera, still in the batch
    // Draws() reads the whole log, so the earlier frames have to be removed before counting this
    // one.
    calls.clear();
    Renderer::Get().RenderFrame();
    // The other visible pieces keep the batch in view, so moving one of them behind the camera
    // does not save a call.
    EXPECT_EQ(Draws().size(), 3u);

    // The whole batch leaves the view: nothing of it is drawn.
    for (GameObject* p : pieces)
        p->transform().SetPosition({0, 0, -50});
    Renderer::Get().RenderFrame();
    // What remains is the moving object and the lone static one.
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 2);
}

TEST_F(RendererLogic, QuadSourcesFillQuadsForEachCameraThatSeesTheirLayer)
{
    Camera& a = MakeCamera("a", {0, 0, 0});
    Camera& b = MakeCamera("b", {0, 0, 0});
    b.depth = 1;
    Camera& blind = MakeCamera("blind", {0, 0, 0});
    // Every layer except 3, the layer of the quad source, so this camera must not cause a
    // callback.
    blind.cullingMask = ~(1u << 3);
    std::vector<const Camera*> asked;
    auto mat = std::make_shared<Material>(PassShader(kQueueTransparent));
    const int id = Renderer::Get().AddQuadSource(mat, 3,
                                                 [&](const Camera& cam, std::vector<Quad>& out)
                                                 {
                                                     asked.push_back(&cam);
                                                     // The different counts tell the cameras apart in the
                                                     // totals: quads filled once and shared by both could
                                                     // not give 2 * 2 + 5 * 2 = 14 triangles.
                                                     out.resize(&cam == &a ? 2 : 5);
                                                 });
    Renderer::Get().RenderFrame();
    // Each camera that sees the layer asks once, in depth order.
    EXPECT_EQ(asked, (std::vector<const Camera*>{&a, &b}));
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 2);
    EXPECT_EQ(Renderer::Get().lastFrameStats().triangles, 2 * 2 + 5 * 2);

    // The callback holds references to locals of this test, so it is removed before they go away.
    // The next frame shows that it is no longer called.
    Renderer::Get().RemoveQuadSource(id);
    asked.clear();
    Renderer::Get().RenderFrame();
    EXPECT_TRUE(asked.empty());
}

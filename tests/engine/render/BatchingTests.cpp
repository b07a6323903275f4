// Which objects the renderer draws together: instanced calls for opaque objects of one mesh and
// material, merged quads of one material, and the main map's call budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

using namespace lumar;
using namespace lumar::render;

namespace
{

// One call the renderer made: how many objects it drew and where they stood (x of each model matrix).
struct Call
{
    // Name, vertex count and version are copied out of the mesh when the call is made, so later
    // changes to that mesh do not alter the record. The material is kept only as an address to
    // compare.
    std::string mesh;
    const Material* material = nullptr;
    int pass = 0;
    bool instanced = false;
    // One entry for each matrix, in the order the renderer passed them. A plain draw leaves
    // exactly one entry, an instanced call as many as its count.
    std::vector<float> xs;
    int vertices = 0;
    unsigned long long version = 0; // of the mesh drawn
};

// Turns each draw into a Call appended to a vector owned by the test; everything else a backend
// must offer does nothing. The vector is held by plain pointer, so it has to outlive the backend.
class RecordingBackend final : public RenderBackend
{
public:
    explicit RecordingBackend(std::vector<Call>* out) : log(out) {}
    bool IsNull() const override { return true; }
    void BeginFrame(int, int) override {}
    void SetTarget(RenderTexture*, const PixelRect&) override {}
    void Clear(bool, bool, const glm::vec4&) override {}
    void Draw(const Mesh& mesh, const Material& m, const Shader&, int pass, const ViewUniforms&,
              const glm::mat4& model) override
    {
        // glm matrices are stored by column, so model[3] is the translation and its x is where the
        // object stands.
        log->push_back({mesh.name,
                        &m,
                        pass,
                        false,
                        {model[3].x},
                        static_cast<int>(mesh.vertices.size()),
                        mesh.Version()});
    }
    void DrawInstanced(const Mesh& mesh, const Material& m, const Shader&, int pass, const ViewUniforms&,
                       const glm::mat4* models, int count) override
    {
        // The list of positions starts empty and is filled from the matrices below, so its length
        // equals the instance count.
        Call c{mesh.name, &m, pass, true, {}, static_cast<int>(mesh.vertices.size()), mesh.Version()};
        for (int i = 0; i < count; ++i)
            c.xs.push_back(models[i][3].x);
        log->push_back(c);
    }
    void Blit(const TextureBase*, RenderTexture*, const Material*, int) override {}
    Image ReadPixels(RenderTexture*, int, int, int w, int h, bool a) override
    {
        // Gives back an image of the requested size with no scene in it, because nothing is ever
        // rasterised here.
        return Image(w, h, a ? 4 : 3);
    }
    void BindScreenForOverlay(int, int) override {}
    void Present(int, int) override {}

    std::vector<Call>* log;
};

// Builds a shader without any source text: the queue and the instancing flag are set directly, and
// the passes are default ones that only need to be countable.
std::shared_ptr<Shader> MakeShader(int queue, int passes, bool instancing)
{
    auto s = std::make_shared<Shader>();
    s->queue = queue;
    s->instancing = instancing;
    for (int i = 0; i < passes; ++i)
        s->passes.emplace_back();
    return s;
}

// Eight corners but only two triangles, which keeps the sums in the tests simple: each object adds
// 8 vertices and 2 triangles.
std::shared_ptr<Mesh> Cube(const std::string& name)
{
    auto m = std::make_shared<Mesh>();
    m->name = name;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z. For example i = 5 is binary 101 and
    // gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        m->vertices.push_back({{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f}});
    // Uses corners 0 to 3 only, the ones with bit 2 clear, so the triangles cover the face at z =
    // -0.5.
    m->indices = {0, 1, 2, 1, 3, 2};
    m->MarkChanged();
    return m;
}

// Runs the shared renderer on a recording backend with one camera left at its default placement,
// which looks towards positive z. Tests place objects, call Frame and examine the calls it
// returns.
class Batching : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::Screen::ResetResolution();
        Renderer::Get().UseBackend(std::make_unique<RecordingBackend>(&calls), Renderer::Mode::Null);
        // Without a skybox the frames hold only what the test itself placed, so the calls can be
        // counted exactly.
        Renderer::Get().settings.skybox.reset();
        camera = &GameObject::Create("cam")->AddComponent<Camera>();
    }
    // The recording backend points into this fixture, so the renderer is shut down while the calls
    // vector still exists.
    void TearDown() override { Renderer::Get().Shutdown(); }

    // Objects given the same mesh and material pointers really share them, which is what lets the
    // renderer group them.
    GameObject* Object(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> mat, glm::vec3 pos)
    {
        auto* go = GameObject::Create(mesh->name);
        go->transform().SetPosition(pos);
        go->AddComponent<MeshFilter>().mesh = mesh;
        go->AddComponent<MeshRenderer>().SetSharedMaterial(std::move(mat));
        return go;
    }

    std::vector<Call> Frame()
    {
        // The log is emptied first, so the result covers one frame only. It is returned by value
        // and stays unchanged when a test renders again.
        calls.clear();
        Renderer::Get().RenderFrame();
        return calls;
    }

    TestDriver driver;
    std::vector<Call> calls;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> fish = Cube("fish");
    std::shared_ptr<Mesh> crab = Cube("crab");
};

// The y coordinate is left out because the grouping test puts every object at y = 0. A scale of 0
// collapses the object to a point.
struct Placed
{
    char mesh;    // 'f' fish or 'c' crab
    int material; // index into the case's materials
    float x, z;   // in front of the camera at z > 0; behind it at z < 0
    float scale = 1.0f;
};

struct Expected
{
    bool instanced;
    std::vector<float> xs; // the objects of the call, in drawing order
};

struct GroupingCase
{
    const char* name;
    // Listing the same shader twice gives two separate materials, which is how the case with two
    // materials of one mesh is made.
    std::vector<std::shared_ptr<Shader>> shaders; // one material per shader
    std::vector<Placed> objects;
    std::vector<Expected> calls; // in order, every pass of a call listed
};

// Each case builds its objects, renders one frame and compares the calls with a list, then removes
// the objects so the next case starts with only the camera.
TEST_F(Batching, OpaqueObjectsOfOneMeshAndMaterialShareOneInstancedCallNearestFirst)
{
    const auto opaque = MakeShader(kQueueGeometry, 1, true);
    const auto twoPass = MakeShader(kQueueGeometry, 2, true);
    const auto glass = MakeShader(kQueueTransparent, 1, true);
    const auto plain = MakeShader(kQueueGeometry, 1, false);
    // Positions double as names: x tells the objects apart and z sets their distance. In the first
    // case x = 1, 2, 3 stand at z = 30, 10, 20, so nearest first reads 2, 3, 1. In the last case x
    // = 2 is behind the camera and x = 3 has scale 0, which leaves 1 and 4 in the call.
    const GroupingCase cases[] = {
        {"one shoal, nearest first",
         {opaque},
         {{'f', 0, 1, 30}, {'f', 0, 2, 10}, {'f', 0, 3, 20}},
         {{true, {2, 3, 1}}}},
        {"a lone object draws plainly", {opaque}, {{'f', 0, 1, 10}}, {{false, {1}}}},
        {"two meshes of one material",
         {opaque},
         {{'f', 0, 1, 10}, {'c', 0, 2, 11}, {'f', 0, 3, 12}, {'c', 0, 4, 13}, {'c', 0, 5, 14}},
         // the meshes go in the order of their addresses: compared below without it
         {{true, {1, 3}}, {true, {2, 4, 5}}}},
        {"two materials of one mesh",
         {opaque, opaque},
         {{'f', 0, 1, 10}, {'f', 1, 2, 11}, {'f', 0, 3, 12}},
         {{true, {1, 3}}, {false, {2}}}},
        {"every pass is one call",
         {twoPass},
         {{'f', 0, 1, 10}, {'f', 0, 2, 12}},
         {{true, {1, 2}}, {true, {1, 2}}}},
        {"transparent objects stay one by one, farthest first",
         {glass},
         {{'f', 0, 1, 10}, {'f', 0, 2, 20}},
         {{false, {2}}, {false, {1}}}},
        {"a shader without an instanced variant",
         {plain},
         {{'f', 0, 1, 10}, {'f', 0, 2, 20}},
         {{false, {1}}, {false, {2}}}},
        {"culled and collapsed objects are left out",
         {opaque},
         {{'f', 0, 1, 10}, {'f', 0, 2, -10}, {'f', 0, 3, 12, 0.0f}, {'f', 0, 4, 14}},
         {{true, {1, 4}}}},
    };
    for (const GroupingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<Material>> materials;
        for (const auto& s : c.shaders)
            materials.push_back(std::make_shared<Material>(s));
        std::vector<GameObject*> made;
        for (const Placed& p : c.objects)
        {
            made.push_back(Object(p.mesh == 'f' ? fish : crab, materials[p.material], {p.x, 0, p.z}));
            made.back()->transform().SetLocalScale(glm::vec3(p.scale));
        }
        std::vector<Call> got = Frame();
        // Calls of different meshes or materials come in an order of addresses; put them in the
        // expected order by their first object before comparing.
        std::vector<Call> ordered;
        // A call counts as found when its positions and its instanced flag agree. Order within a
        // call is therefore still checked; only the order between calls is loosened.
        for (const Expected& e : c.calls)
            for (auto& g : got)
                if (!g.xs.empty() && g.xs == e.xs && g.instanced == e.instanced && g.mesh != "used")
                {
                    // The copy is taken before the original is marked, so each recorded call can
                    // satisfy one expectation only. With two passes both expectations read {1, 2},
                    // and the mark makes the second one look for a second call.
                    ordered.push_back(g);
                    g.mesh = "used";
                    break;
                }
        // This size rules out extra calls, and the next one rules out expected calls that were not
        // found.
        ASSERT_EQ(got.size(), c.calls.size());
        ASSERT_EQ(ordered.size(), c.calls.size());
        // Objects are counted once per call, so passes add up: two passes over two objects give 4
        // objects and 8 triangles.
        int objects = 0;
        for (const Expected& e : c.calls)
            objects += static_cast<int>(e.xs.size());
        EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, static_cast<int>(c.calls.size()));
        EXPECT_EQ(Renderer::Get().lastFrameStats().triangles, objects * 2);
        // All cases share one fixture, so these objects must be gone before the next frame is
        // recorded. The step lets the engine run once after the destroys.
        for (GameObject* go : made)
            GameObject::Destroy(go);
        driver.Step(1);
    }
}

// Parses small shader sources and checks the instancing flag that the parser derives from them.
TEST(ShaderInstancing, OnlyShadersWhoseFragmentsLeaveTheObjectMatricesAloneInstance)
{
    const struct
    {
        const char* fragment;
        bool instancing;
    } cases[] = {
        {"void main() { fragColor = vec4(1.0); }", true},
        {"void main() { fragColor = _Object2World[0]; }", false},
        {"void main() { fragColor = vec4(_World2Object[3].xyz, 1.0); }", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.fragment);
        // The vertex stage uses _Object2World in every case, and the first case still expects
        // instancing, so only use in a fragment stage counts. The second pass is harmless in all
        // cases, so one fragment that reads an object matrix is enough to turn the flag off for
        // the whole shader.
        const std::string text = std::string("#pass\n#vertex\nvoid main() { gl_Position = _MatrixVP * "
                                             "(_Object2World * vec4(a_Position, 1.0)); }\n#fragment\n") +
                                 c.fragment +
                                 "\n#pass\n#vertex\nvoid main() { gl_Position = vec4(0.0); }\n"
                                 "#fragment\nvoid main() { fragColor = vec4(0.0); }\n";
        auto shader = Shader::Parse("case", text);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->instancing, c.instancing);
    }
}

// Guards against positions or membership being kept from an earlier frame: between two frames one
// object moves, one is switched off and one is added.
TEST_F(Batching, InstancedObjectsAreTakenWhereTheyAreEachFrame)
{
    auto mat = std::make_shared<Material>(MakeShader(kQueueGeometry, 1, true));
    GameObject* a = Object(fish, mat, {1, 0, 10});
    GameObject* b = Object(fish, mat, {2, 0, 20});
    ASSERT_EQ(Frame().size(), 1u);
    a->transform().SetPosition({5, 0, 30});
    b->SetActive(false);
    Object(fish, mat, {7, 0, 40});
    const std::vector<Call> got = Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].instanced);
    // The moved object is now at z = 30 and the new one at z = 40, so nearest first gives 5 and
    // then 7; the inactive object at x = 2 is absent.
    EXPECT_EQ(got[0].xs, (std::vector<float>{5, 7}));
}

TEST_F(Batching, ARendererWithItsOwnMaterialCopyLeavesTheSharedCall)
{
    auto mat = std::make_shared<Material>(MakeShader(kQueueGeometry, 1, true));
    Object(fish, mat, {1, 0, 10});
    Object(fish, mat, {2, 0, 11});
    GameObject* tinted = Object(fish, mat, {3, 0, 12});
    ASSERT_EQ(Frame().size(), 1u);
    // Setting the colour through material() gives this renderer a material of its own. The other
    // two still share theirs, so one call becomes two.
    tinted->GetComponent<MeshRenderer>()->material()->SetColor("_Color", {1, 0, 0, 1});
    const std::vector<Call> got = Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 2);
}

TEST_F(Batching, AMovingStaticPieceDrawsAloneUntilItRestsWithoutRemergingEachFrame)
{
    // The shader cannot instance, so a single call for four pieces can only come from merging
    // their vertices.
    auto coral = std::make_shared<Material>(MakeShader(kQueueGeometry, 1, false));
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 4; ++i)
    {
        pieces.push_back(Object(crab, coral, {static_cast<float>(i), 0, 10}));
        pieces.back()->GetComponent<MeshRenderer>()->isStatic = true;
    }
    std::vector<Call> got = Frame();
    ASSERT_EQ(got.size(), 1u);
    // Four pieces of 8 vertices make one mesh of 32.
    EXPECT_EQ(got[0].vertices, 4 * 8);

    // A level-up bounce: the piece changes size every frame.
    unsigned long long mergedVersion = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        SCOPED_TRACE(frame);
        // Frame 0 sets a scale of 1.0 and already expects the piece to be drawn apart.
        pieces[2]->transform().SetLocalScale(glm::vec3(1.0f + 0.01f * static_cast<float>(frame)));
        got = Frame();
        ASSERT_EQ(got.size(), 2u);
        // The order of the two calls is not fixed, so the merged one is recognised by its 24
        // vertices; the lone piece has 8.
        const Call& merged = got[0].vertices == 3 * 8 ? got[0] : got[1];
        const Call& alone = got[0].vertices == 3 * 8 ? got[1] : got[0];
        EXPECT_EQ(merged.vertices, 3 * 8);
        EXPECT_EQ(alone.mesh, "crab");
        // The three resting pieces are merged anew when the fourth leaves, so frame 0 has no
        // earlier version to compare with. From frame 1 on the version has to stay the same.
        if (frame > 0)
        {
            EXPECT_EQ(merged.version, mergedVersion); // not merged again
        }
        mergedVersion = merged.version;
    }
    // Still again: merged back in once it has rested.
    int framesToRejoin = 0;
    // Every check of the condition renders a frame. The limit of 100 ends the loop if the piece
    // never rejoins, and the upper bound below then fails.
    while (Frame().size() != 1u && framesToRejoin < 100)
        ++framesToRejoin;
    // Only a range is fixed: rejoining too early would merge again during short pauses, and too
    // late would leave the extra call in place.
    EXPECT_GE(framesToRejoin, 5);
    EXPECT_LE(framesToRejoin, 30);
    got = Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].vertices, 4 * 8);
}

TEST_F(Batching, AdjacentQuadSourcesOfOneMaterialDrawInOneCall)
{
    auto bubbles = std::make_shared<Material>(MakeShader(kQueueTransparent, 1, false));
    auto sparks = std::make_shared<Material>(MakeShader(kQueueTransparent, 1, false));
    // Makes a callback that adds one quad at the given x. It captures x by value because the
    // renderer calls it later, after this lambda has returned.
    auto source = [](float x)
    {
        return [x](const Camera&, std::vector<Quad>& out)
        {
            Quad q;
            q.center = {x, 0, 10};
            out.push_back(q);
        };
    };
    std::vector<int> ids;
    ids.push_back(Renderer::Get().AddQuadSource(bubbles, 0, source(1)));
    ids.push_back(Renderer::Get().AddQuadSource(bubbles, 0, source(2)));
    // A source that adds nothing must not split the run of bubbles around it.
    ids.push_back(Renderer::Get().AddQuadSource(bubbles, 0, [](const Camera&, std::vector<Quad>&) {}));
    ids.push_back(Renderer::Get().AddQuadSource(bubbles, 3, source(3))); // a layer the camera skips
    ids.push_back(Renderer::Get().AddQuadSource(bubbles, 0, source(4)));
    // The other material ends the run. The bubbles after it may not join those before it, since
    // that would change the order in which transparent quads are drawn.
    ids.push_back(Renderer::Get().AddQuadSource(sparks, 0, source(5)));
    ids.push_back(Renderer::Get().AddQuadSource(bubbles, 0, source(6)));
    // Clears bit 3 and leaves every other layer visible, so the quad at x = 3 is not drawn.
    camera->cullingMask = ~(1u << 3);
    Renderer::Get().DrawQuads({Quad{}}, bubbles, 0); // queued quads of the last material join its call

    const std::vector<Call> got = Frame();
    ASSERT_EQ(got.size(), 3u);
    // Order is kept: bubbles 1, 2, 4 -> sparks 5 -> bubbles 6 and the queued quad.
    EXPECT_EQ(got[0].material, bubbles.get());
    EXPECT_EQ(got[0].vertices, 3 * 4);
    EXPECT_EQ(got[1].material, sparks.get());
    EXPECT_EQ(got[1].vertices, 4);
    EXPECT_EQ(got[2].material, bubbles.get());
    EXPECT_EQ(got[2].vertices, 2 * 4);
    EXPECT_EQ(Renderer::Get().lastFrameStats().drawCalls, 3);
    // Six quads are drawn, at x = 1, 2, 4, 5 and 6 plus the queued one, with two triangles each.
    EXPECT_EQ(Renderer::Get().lastFrameStats().triangles, 6 * 2);
    for (int id : ids)
        Renderer::Get().RemoveQuadSource(id);
}

TEST_F(Batching, TheMainMapWithEveryCoralAndAShoalDrawsInAHandfulOfCalls)
{
    RegisterRenderTypes();
    GameObject* map = Resources::Instantiate("Prefabs/tankobjects/main/MainEnv");
    ASSERT_NE(map, nullptr);
    Transform* corals = map->transform().Find("coral_main");
    ASSERT_NE(corals, nullptr);
    // Switching on every coral gives the fullest state of the map, the hardest one for the call
    // budget.
    for (int i = 0; i < corals->childCount(); ++i)
        corals->GetChild(i)->gameObject().SetActive(true);
    auto fishMesh = Resources::Load<Mesh>("Meshes/fish_basic");
    ASSERT_TRUE(fishMesh);
    auto lowPoly = Material::Load("Materials/LowPoly");
    // The shoal fills a grid with x from -5 to 4 and y rising from -8 to 1.9, all at z = 5. Each
    // fish is turned differently, so differing rotations must not split the call.
    for (int i = 0; i < 100; ++i)
    {
        auto* go =
            Object(fishMesh.value(), lowPoly, {static_cast<float>(i % 10) - 5.0f, -8.0f + 0.1f * i, 5.0f});
        go->transform().SetRotation(glm::angleAxis(0.3f * static_cast<float>(i), glm::vec3(0, 1, 0)));
    }
    // The home view: the stone and its corals from above the water.
    const glm::quat rot = glm::angleAxis(glm::radians(8.0f), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0));
    camera->transform().SetRotation(rot);
    // Steps back 20 units along the camera's own view direction, so the point (0, -7, 0) stays in
    // the centre of the view.
    camera->transform().SetPosition(glm::vec3(0, -7, 0) + rot * glm::vec3(0, 0, -20.0f));
    camera->projection.farClip = 400.0f;

    const std::vector<Call> got = Frame();
    int fishCalls = 0;
    for (const Call& c : got)
        if (c.mesh == fishMesh.value()->name)
        {
            ++fishCalls;
            EXPECT_TRUE(c.instanced);
            // All 100 positions must be present, so a fish culled from this view would fail the
            // test too.
            EXPECT_EQ(c.xs.size(), 100u);
        }
    EXPECT_EQ(fishCalls, 1);
    // Sky, ground, water, the stone's mound, corals and shown face merged, the body, the fish: the
    // corals' 45 pieces do not draw one by one.
    EXPECT_LE(got.size(), 10u);
    GameObject::Destroy(map);
}

} // namespace

// Drawing tests on a real GL context (run under xvfb-run with Mesa's llvmpipe).
#include <gtest/gtest.h>

#include <filesystem>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "tests/support/GlWindow.h"

using namespace lumar;
using namespace lumar::render;

namespace
{

// The text declares only _Color; _MatrixVP, _Object2World, a_Position and fragColor are used
// without a declaration, so Shader::Parse must supply them. Culling is off, so a square shows
// whichever way its triangles wind.
const char* const kSolidShader = R"(
#pass
#pragma cull off
#vertex
void main() { gl_Position = _MatrixVP * (_Object2World * vec4(a_Position, 1.0)); }
#fragment
uniform vec4 _Color;
void main() { fragColor = _Color; }
)";

// Depth writes are off, so a near square drawn first would not hide a farther one. A wrong order
// therefore shows up as a wrong mix of colours rather than as a missing square.
const char* const kGlassShader = R"(
#pragma queue 3000
#pass
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#vertex
void main() { gl_Position = _MatrixVP * (_Object2World * vec4(a_Position, 1.0)); }
#fragment
uniform vec4 _Color;
void main() { fragColor = _Color; }
)";

// It has no _Color uniform, so its output is white whatever the object's material says. That is
// how a test can tell a replacement draw from an object's own.
const char* const kWhiteShader = R"(
#pass
#pragma cull off
#vertex
void main() { gl_Position = _MatrixVP * (_Object2World * vec4(a_Position, 1.0)); }
#fragment
void main() { fragColor = vec4(1.0); }
)";

// A unit square in the XY plane facing -Z (towards a camera at the origin looking along +Z).
std::shared_ptr<Mesh> Square()
{
    // Each call returns a new mesh, so a test can edit its own copy, as the placement test does
    // with the uvs, without changing the one the fixture shares between things.
    auto m = std::make_shared<Mesh>();
    m->vertices = {{{-0.5f, -0.5f, 0}}, {{-0.5f, 0.5f, 0}}, {{0.5f, 0.5f, 0}}, {{0.5f, -0.5f, 0}}};
    m->indices = {0, 1, 2, 0, 2, 3};
    m->MarkChanged();
    return m;
}

struct Rgb
{
    int r, g, b;
};

// Mean colour of a rectangle given as fractions of the image, with row 0 at the top. The bounds
// are truncated to whole pixels and the end is exclusive: 0.3 to 0.4 of a 200 pixel width covers
// columns 60 to 79.
Rgb Average(const Image& img, float x0, float y0, float x1, float y1)
{
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = static_cast<int>(y0 * img.height); y < static_cast<int>(y1 * img.height); ++y)
        for (int x = static_cast<int>(x0 * img.width); x < static_cast<int>(x1 * img.width); ++x)
        {
            const auto p = img.GetPixel(x, y);
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    // An empty rectangle would leave n at zero; dividing by at least one makes it come out black
    // instead of dividing by zero.
    n = std::max(1L, n);
    return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

// Each test gets its own window and a working renderer from SetUp, fills the scene through
// MakeCamera and Thing, then renders and checks the pixels read back. A camera without a
// targetTexture draws to the window and is rendered with RenderFrame; one with a target is
// rendered directly with Render.
class GlRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = lumar::testing::OpenGlTestWindow(error);
        ASSERT_NE(window, nullptr) << error;
        // Pixel checks mean nothing on a null renderer, so the test stops here instead of failing
        // later on colours.
        ASSERT_FALSE(Renderer::Get().IsNull());
    }

    void TearDown() override
    {
        // This is still null in tests that never call MakeCamera, such as the blur test.
        GameObject::Destroy(cameraObject);
        driver.Step(1);
        // The renderer is reached through a global accessor and its settings outlive the fixture,
        // so a skybox set by one test is dropped before the next.
        Renderer::Get().settings.skybox.reset();
        // The renderer shuts down while the window still exists, because GL objects can only be
        // deleted while their context is there.
        Renderer::Get().Shutdown();
        window.reset();
    }

    // Remembers the object in cameraObject so that TearDown can destroy it. There is one slot, so
    // a test calls this once and creates further cameras itself. The returned reference belongs to
    // that object.
    Camera& MakeCamera(glm::vec3 position, glm::vec3 lookAt)
    {
        cameraObject = GameObject::Create("cam");
        cameraObject->transform().SetPosition(position);
        // The position is set first because LookAt takes a point, and the direction to it depends
        // on where the camera stands.
        cameraObject->transform().LookAt(lookAt);
        return cameraObject->AddComponent<Camera>();
    }

    // Puts the shared square into the scene with the given material. To give a thing another
    // shape, replace the mesh pointer in its MeshFilter; editing the mesh itself would change
    // every thing that uses it.
    GameObject* Thing(std::shared_ptr<Material> mat, glm::vec3 pos, float scale, int layer = 0)
    {
        auto* go = GameObject::Create("thing");
        go->transform().SetPosition(pos);
        go->transform().SetLocalScale(glm::vec3(scale));
        go->SetLayer(layer);
        go->AddComponent<MeshFilter>().mesh = square;
        go->AddComponent<MeshRenderer>().SetSharedMaterial(std::move(mat));
        return go;
    }

    // Parses the text anew on each call, so two things made this way share neither shader nor
    // material.
    static std::shared_ptr<Material> Coloured(const char* shaderText, glm::vec4 color)
    {
        auto m = std::make_shared<Material>(Shader::Parse("test", shaderText));
        m->SetColor("_Color", color);
        return m;
    }

    TestDriver driver;
    std::unique_ptr<platform::Window> window;
    GameObject* cameraObject = nullptr;
    std::shared_ptr<Mesh> square = Square();
};

} // namespace

TEST_F(GlRender, MainMapShowsSkyAboveLandAndWaterBelow)
{
    GameObject* map = Resources::Instantiate("Prefabs/tankobjects/main/MainEnv");
    ASSERT_NE(map, nullptr);
    // From above the water south-west of the island, looking at it level with the horizon.
    Camera& cam = MakeCamera({2.0f, 2.5f, -22.0f}, {20.0f, 2.5f, 26.0f});
    cam.projection.farClip = 400.0f;
    // The instantiated map gets one frame of the driver before it is drawn.
    driver.Step(1);
    Renderer::Get().RenderFrame();
    const Image img = Renderer::Get().ReadPixels();
    // Without a target, ReadPixels returns the window's picture, which must be as wide as the
    // screen reports.
    ASSERT_EQ(img.width, platform::Screen::width());
    // When the variable names a directory, the frame is also written there to be looked at; when
    // it is unset nothing is written.
    if (const char* dump = std::getenv("LUMAR_RENDER_DUMP"))
        WritePng(std::string(dump) + "/main_map.png", img);

    // The strips are fractions from the top of the picture. The camera and its look-at point share
    // the height 2.5, so the horizon lies at the middle row: sky is taken near the top, water near
    // the bottom, and land from 44 to 48 percent, just above the horizon.
    const Rgb sky = Average(img, 0.3f, 0.02f, 0.7f, 0.12f);
    const Rgb water = Average(img, 0.3f, 0.88f, 0.7f, 0.98f);
    const Rgb land = Average(img, 0.35f, 0.44f, 0.65f, 0.48f);
    // Sky: bright and blue.
    EXPECT_GT(sky.b, sky.r) << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_GT(sky.b, 150);
    // Water: blue-green, darker than the sky.
    EXPECT_GT(water.b, water.r) << water.r << " " << water.g << " " << water.b;
    EXPECT_GT(water.g, water.r);
    // Brightness is compared as the plain sum of the three channels.
    EXPECT_LT(water.r + water.g + water.b, sky.r + sky.g + sky.b);
    // The island at the horizon: green or sand, not blue.
    EXPECT_GT(land.g, land.b) << land.r << " " << land.g << " " << land.b;
    // Not one flat colour.
    EXPECT_GT(Renderer::Get().lastFrameStats().drawCalls, 3);
    GameObject::Destroy(map);
}

TEST_F(GlRender, RenderTextureReadsBackTheSizeItWasMadeWith)
{
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {1, 0, 0, 1};
    // An odd size, the smallest possible one and a larger square. None has to match the window, so
    // a read that used the window's size would fail here.
    for (glm::ivec2 size : {glm::ivec2(123, 77), glm::ivec2(1, 1), glm::ivec2(512, 512)})
    {
        cam.targetTexture = std::make_shared<RenderTexture>(size.x, size.y);
        cam.Render();
        const Image img = Renderer::Get().ReadPixels(cam.targetTexture.get());
        EXPECT_EQ(img.width, size.x);
        EXPECT_EQ(img.height, size.y);
        // The last column and row are checked because a clear or read that stopped short would
        // miss them first. At 1 by 1 this is the only pixel.
        EXPECT_EQ(img.GetPixel(size.x - 1, size.y - 1), glm::u8vec4(255, 0, 0, 255));
    }
}

TEST_F(GlRender, ReplacementPassDrawsOnlyObjectsOnItsLayer)
{
    Thing(Coloured(kSolidShader, {1, 0, 0, 1}), {-1.0f, 0, 5}, 1.5f, 10); // caster layer, left
    Thing(Coloured(kSolidShader, {0, 1, 0, 1}), {1.0f, 0, 5}, 1.5f, 0);   // default layer, right
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    // One bit per layer: bit 10 lets through the left square on layer 10 and leaves out the right
    // one on layer 0.
    cam.cullingMask = 1u << 10;
    cam.targetTexture = std::make_shared<RenderTexture>(200, 200);
    cam.SetReplacementShader(Shader::Parse("white", kWhiteShader));
    cam.Render();
    const Image img = Renderer::Get().ReadPixels(cam.targetTexture.get());
    // The strip has to lie wholly inside the square, since one background pixel would pull the
    // average below full white.
    const Rgb left = Average(img, 0.3f, 0.45f, 0.4f, 0.55f);
    const Rgb right = Average(img, 0.6f, 0.45f, 0.7f, 0.55f);
    // White sums to 765, while the object's own red would give only 255, so this separates the
    // replacement from the material's shader.
    EXPECT_EQ(left.r + left.g + left.b, 3 * 255); // drawn with the replacement, not its own red
    EXPECT_EQ(right.r + right.g + right.b, 0);    // not on the layer: not drawn
}

TEST_F(GlRender, TransparentObjectsBlendFarthestFirst)
{
    // Registered near first, so only sorting puts the far one first.
    Thing(Coloured(kGlassShader, {1, 0, 0, 0.5f}), {0, 0, 4}, 2.0f);
    // Twice as far and twice as large as the red square, so both cover the same part of the view
    // and overlap at the centre.
    Thing(Coloured(kGlassShader, {0, 0, 1, 0.5f}), {0, 0, 8}, 4.0f);
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    cam.targetTexture = std::make_shared<RenderTexture>(100, 100);
    cam.Render();
    const Image img = Renderer::Get().ReadPixels(cam.targetTexture.get());
    // Traced from black: blue at half alpha gives (0, 0, 128), then red at half alpha gives (128,
    // 0, 64). The opposite order would give (64, 0, 128), so the two channels together prove the
    // order.
    const auto centre = img.GetPixel(50, 50);
    EXPECT_NEAR(centre.r, 128, 3); // the near red went on last
    EXPECT_NEAR(centre.b, 64, 3);
}

TEST_F(GlRender, ScreenshotIsAValidPngOfTheWindowSize)
{
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    // The frame has to be drawn first, since the screenshot saves what the window's picture holds.
    Renderer::Get().RenderFrame();
    const auto path = std::filesystem::temp_directory_path() / "lumar_screenshot_test.png";
    ASSERT_TRUE(Renderer::Get().SaveScreenshot(path.string()));
    std::string error;
    auto png = ReadPng(path.string(), &error);
    ASSERT_TRUE(png.has_value()) << error;
    EXPECT_EQ(png->width, window->drawableWidth());
    EXPECT_EQ(png->height, window->drawableHeight());
    // The file holds colour without alpha.
    EXPECT_EQ(png->channels, 3);
    const auto p = png->GetPixel(png->width / 2, png->height / 2);
    // The background's 0.2 is 51 of 255 and its 0.6 is 153. The tolerance of 2 allows for rounding
    // on the way to bytes, and the unequal channels would reveal red and blue being swapped.
    EXPECT_NEAR(p.r, 51, 2);
    EXPECT_NEAR(p.b, 153, 2);
    std::filesystem::remove(path);
}

TEST_F(GlRender, OverlayDrawsAfterCamerasAndIsInTheReadBack)
{
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    int seenWidth = 0;
    // The callback captures seenWidth by reference, so the pass is removed by its id before this
    // function ends; a later frame would otherwise write to a dead variable.
    const int id = Renderer::Get().AddOverlayPass(
        [&](int w, int h)
        {
            seenWidth = w;
            // The UI draws with its own GL; here a scissored clear stands in for it.
            glEnable(GL_SCISSOR_TEST);
            // glClear respects the scissor box, so only the left half turns yellow and the
            // camera's blue stays on the right.
            glScissor(0, 0, w / 2, h);
            glClearColor(1, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // The scissor test is context state that lasts beyond this callback; left on, it would
            // cut later clears and draws to the same half.
            glDisable(GL_SCISSOR_TEST);
        });
    Renderer::Get().RenderFrame();
    Renderer::Get().RemoveOverlayPass(id);
    const Image img = Renderer::Get().ReadPixels();
    EXPECT_EQ(seenWidth, img.width);
    // Yellow here shows that the overlay ran after the camera, whose full clear would have covered
    // it, and that the read-back includes it.
    EXPECT_EQ(img.GetPixel(img.width / 4, img.height / 2), glm::u8vec4(255, 255, 0, 255));
    EXPECT_EQ(img.GetPixel(img.width * 3 / 4, img.height / 2), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(GlRender, BlurPassesSoftenAHardEdge)
{
    // Only the columns from 32 on are painted white, so there is one hard vertical edge and all
    // eight rows are alike.
    auto src = std::make_shared<Texture2D>(Image(64, 8, 4));
    for (int y = 0; y < 8; ++y)
        for (int x = 32; x < 64; ++x)
            src->image.SetPixel(x, y, {255, 255, 255, 255});
    // With a repeating texture, samples past the left border would fetch white from the right
    // border and brighten the dark end that is checked below.
    src->wrapMode = WrapMode::Clamp;
    auto blur = Material::Load("Materials/Blur");
    ASSERT_NE(blur, nullptr);
    RenderTexture horizontal(64, 8, 0), both(64, 8, 0);
    // The blur takes two passes, and the second reads what the first wrote. They need separate
    // targets because a texture cannot be reliably sampled while it is being drawn to.
    Renderer::Get().Blit(src.get(), &horizontal, blur.get(), 0);
    Renderer::Get().Blit(&horizontal, &both, blur.get(), 1);
    const Image img = Renderer::Get().ReadPixels(&both);
    // Columns 2 and 61 lie about 30 pixels from the edge, beyond the blur's reach, so they must
    // keep their dark and white values.
    EXPECT_LT(img.GetPixel(2, 4).r, 5);
    EXPECT_GT(img.GetPixel(61, 4).r, 250);
    // Column 32 was the first fully white one. After the blur it must be dimmer than white but
    // still well lit.
    const int edge = img.GetPixel(32, 4).r;
    EXPECT_GT(edge, 100);
    EXPECT_LT(edge, 250);
    EXPECT_GT(img.GetPixel(30, 4).r, 5); // light leaked left of the edge
}

TEST_F(GlRender, ATexturesPlacementVectorMovesItAndWithoutOneTheWholeTextureShows)
{
    // Left half red, right half green, sampled without blending.
    auto tex = std::make_shared<Texture2D>(Image(2, 1, 4));
    tex->image.SetPixel(0, 0, {255, 0, 0, 255});
    tex->image.SetPixel(1, 0, {0, 255, 0, 255});
    // Point sampling keeps each half a pure colour, which lets the checks below compare pixels
    // exactly.
    tex->filterMode = FilterMode::Point;
    auto plain = std::make_shared<Material>(Shader::Find("Unlit"));
    plain->SetTexture("_MainTex", tex);
    plain->SetColor("_Color", {1, 1, 1, 1});
    auto moved = std::make_shared<Material>(Shader::Find("Unlit"));
    moved->SetTexture("_MainTex", tex);
    moved->SetColor("_Color", {1, 1, 1, 1});
    // The first two numbers scale and the last two shift. A point at u 0.25 reads 0.75, and one at
    // 0.75 reads 1.25, which wraps round to 0.25, so the halves change places. This relies on the
    // texture repeating.
    moved->SetVector("_MainTex_ST", {1.0f, 1.0f, 0.5f, 0.0f}); // half a texture to the side
    GameObject* placed = Thing(plain, {0, 0, 5}, 4.0f);
    std::shared_ptr<Mesh> mapped = Square(); // the texture across the square, u along x
    // In the order of Square's vertices: bottom left, top left, top right, bottom right.
    const glm::vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i < mapped->vertices.size(); ++i)
        mapped->vertices[i].uv = uvs[i];
    mapped->MarkChanged();
    placed->GetComponent<MeshFilter>()->mesh = mapped;
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.targetTexture = std::make_shared<RenderTexture>(64, 64);
    cam.Render();
    const Image before = Renderer::Get().ReadPixels(cam.targetTexture.get());
    placed->GetComponent<MeshRenderer>()->SetSharedMaterial(moved);
    cam.Render();
    const Image after = Renderer::Get().ReadPixels(cam.targetTexture.get());
    // Both pixels are 8 columns from the centre of the 64 pixel view, one on each half of the
    // square.
    const glm::u8vec4 left = before.GetPixel(24, 32), right = before.GetPixel(40, 32);
    // The plain material never sets _MainTex_ST. If a missing vector were read as zeros, every
    // point would sample the same texel and both sides would match.
    EXPECT_NE(left, right);
    // Either colour may be on the left; what matters is that the shifted picture below is the
    // exact swap of this one.
    EXPECT_TRUE(left == glm::u8vec4(255, 0, 0, 255) || left == glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(after.GetPixel(24, 32), right);
    EXPECT_EQ(after.GetPixel(40, 32), left);
}

TEST_F(GlRender, ReadPixelsRectangleCountsFromTheBottomLeft)
{
    Thing(Coloured(kSolidShader, {1, 0, 0, 1}), {0, 1.2f, 5}, 2.0f); // above the centre of the view
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 0, 1};
    cam.targetTexture = RenderTexture::GetTemporary(100, 100, 24);
    cam.Render();
    // The arguments after the target are x, y, width and height. With y counted from the bottom,
    // 70 to 79 lies in the upper part of the picture, where the square is; counted from the top,
    // the two expected colours would be exchanged.
    const Image top = Renderer::Get().ReadPixels(cam.targetTexture.get(), 40, 70, 20, 10);
    const Image bottom = Renderer::Get().ReadPixels(cam.targetTexture.get(), 40, 10, 20, 10);
    ASSERT_EQ(top.width, 20);
    EXPECT_EQ(top.GetPixel(10, 5), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(bottom.GetPixel(10, 5), glm::u8vec4(0, 0, 0, 255));
    // A target from GetTemporary is handed back with ReleaseTemporary once the last read is done.
    RenderTexture::ReleaseTemporary(cam.targetTexture);
}

TEST_F(GlRender, ReadPixelsKeepsRowsAndChannelsOfEveryTargetFormat)
{
    // An odd width leaves RGB rows unaligned; the single-channel target keeps only red.
    constexpr int kW = 7, kH = 5;
    // Only row 0 is yellow, so a picture returned upside down would show it in row 4. Seven RGB
    // pixels make 21 bytes, which GL's default pack alignment of four pads to 24; a reader that
    // ignored this would shear the rows.
    Image pattern(kW, kH, 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pattern.SetPixel(x, y, y == 0 ? glm::u8vec4(255, 255, 0, 255) : glm::u8vec4(0, 0, 255, 255));
    const auto source = std::make_shared<Texture2D>(std::move(pattern));
    struct Case
    {
        RenderTextureFormat format;
        glm::u8vec4 top, rest;
    };
    // The colours use only 0 and 255, which the 5 and 6 bit channels of RGB565 hold exactly. In R8
    // yellow keeps just its red and blue becomes black, while alpha reads as 255.
    const Case cases[] = {
        {RenderTextureFormat::ARGB32, {255, 255, 0, 255}, {0, 0, 255, 255}},
        {RenderTextureFormat::RGB565, {255, 255, 0, 255}, {0, 0, 255, 255}},
        {RenderTextureFormat::R8, {255, 0, 0, 255}, {0, 0, 0, 255}},
    };
    for (const Case& c : cases)
        for (const bool alpha : {false, true})
        {
            RenderTexture target(kW, kH, 0, c.format);
            Renderer::Get().Blit(source.get(), &target);
            // Each format is read both with and without alpha, since the two reads have different
            // row lengths.
            const Image img = Renderer::Get().ReadPixels(&target, alpha);
            ASSERT_EQ(img.width, kW);
            ASSERT_EQ(img.height, kH);
            EXPECT_EQ(img.channels, alpha ? 4 : 3);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    ASSERT_EQ(img.GetPixel(x, y), y == 0 ? c.top : c.rest)
                        << "format " << static_cast<int>(c.format) << " alpha " << alpha << " at " << x << ","
                        << y;
        }
}

TEST_F(GlRender, EveryContentShaderBuildsInEachKeywordVariant)
{
    std::vector<std::string> failures;
    // Shader errors are taken from the log, so any message at error level or above counts as a
    // failure of the variant being drawn.
    const int listener = Log::AddListener(
        [&](LogLevel level, std::string_view text)
        {
            if (level >= LogLevel::Error)
                failures.emplace_back(text);
        });
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.targetTexture = std::make_shared<RenderTexture>(16, 16);
    auto white = std::make_shared<Texture2D>(Image(2, 2, 4));
    int shaders = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::ContentRoot() / "Shaders"))
    {
        if (entry.path().extension() != ".shader")
            continue;
        ++shaders;
        auto shader = Shader::Find(entry.path().stem().string());
        ASSERT_NE(shader, nullptr) << entry.path();
        // The empty string stands for no keyword. Keywords are tried one at a time, not combined,
        // so a shader with two keywords gives three variants.
        std::vector<std::string> variants = {""};
        variants.insert(variants.end(), shader->keywords.begin(), shader->keywords.end());
        for (const std::string& keyword : variants)
        {
            Material mat(shader);
            if (!keyword.empty())
                mat.EnableKeyword(keyword);
            // The thing gets its own copy of the material, while the local one serves the blits
            // below with the same keyword.
            GameObject* go = Thing(std::make_shared<Material>(mat), {0, 0, 3}, 1.0f);
            cam.Render();
            // The blits name each pass by index, so every pass is used whether or not the camera's
            // draw reached it.
            for (int p = 0; p < static_cast<int>(shader->passes.size()); ++p)
                Renderer::Get().Blit(white.get(), cam.targetTexture.get(), &mat, p);
            GameObject::Destroy(go);
            driver.Step(1);
            EXPECT_TRUE(failures.empty()) << entry.path().stem() << " [" << keyword
                                          << "]: " << (failures.empty() ? "" : failures.front());
            // Emptied after each variant so that an error is reported only under the shader and
            // keyword that caused it.
            failures.clear();
        }
    }
    Log::RemoveListener(listener);
    // Guards against a missing or misread folder, where the loop would run over nothing and the
    // test would pass.
    EXPECT_GE(shaders, 7);
}

TEST_F(GlRender, CustomShadowMapDarkensTheGroundUnderACaster)
{
    // A floor (facing up) and a small caster above it on the shadow-caster layer.
    auto floorMesh = std::make_shared<Mesh>();
    floorMesh->vertices = {{{-0.5f, 0, -0.5f}}, {{-0.5f, 0, 0.5f}}, {{0.5f, 0, 0.5f}}, {{0.5f, 0, -0.5f}}};
    floorMesh->indices = {0, 1, 2, 0, 2, 3};
    floorMesh->MarkChanged();
    // Floor and caster share this material; what tells them apart is the layer, 0 for the floor
    // and 10 for the caster.
    auto lowPoly = Material::Load("Materials/LowPoly");
    ASSERT_NE(lowPoly, nullptr);
    GameObject* floor = Thing(lowPoly, {0, 0, 0}, 10.0f);
    floor->GetComponent<MeshFilter>()->mesh = floorMesh;
    GameObject* caster = Thing(lowPoly, {0, 2, 0}, 2.0f, 10);
    caster->GetComponent<MeshFilter>()->mesh = floorMesh;

    auto* lightObject = GameObject::Create("light");
    lightObject->transform().SetPosition({0, 10, 0});
    // An up vector along Z is passed because the light looks straight down, and a Y up vector
    // would be parallel to that direction and leave the roll undefined.
    lightObject->transform().LookAt(glm::vec3(0, 0, 0), {0, 0, 1});
    lightObject->AddComponent<Light>().intensity = 0.6f;
    const glm::vec4 ambient = Renderer::Get().settings.ambientLight;
    Renderer::Get().settings.ambientLight = {0.2f, 0.2f, 0.2f, 1.0f}; // keep lit pixels below white

    // The depth camera looks along the light at the caster layer only, into an 8-bit map.
    const float far = 20.0f;
    auto* depthObject = GameObject::Create("depthCamera");
    depthObject->transform().SetPosition({0, 10, 0});
    depthObject->transform().LookAt(glm::vec3(0, 0, 0), {0, 0, 1});
    Camera& depth = depthObject->AddComponent<Camera>();
    // Disabled because the test renders it by hand, once, before the main camera.
    depth.SetEnabled(false);
    depth.projection.orthographic = true;
    depth.projection.orthographicSize = 5.0f;
    depth.projection.nearClip = 0.1f;
    depth.projection.farClip = far;
    depth.cullingMask = 1u << 10;
    depth.clearFlags = CameraClearFlags::SolidColor;
    // Places with no caster keep the clear value 1, the farthest depth the map can hold.
    depth.backgroundColor = {1, 1, 1, 1};
    depth.targetTexture = std::make_shared<RenderTexture>(128, 128, 16, RenderTextureFormat::R8);
    depth.SetReplacementShader(Shader::Find("ShadowDepth"));
    // Set before the depth render. Scaled by 1/20, the caster 8 units below the camera comes to
    // 0.4 and the floor at 10 units to 0.5, a gap of 0.1 that is well above the _bias of 0.02 set
    // later.
    Shader::SetGlobalFloat("_farplaneScale", 1.0f / far);
    depth.Render();

    // Maps the -1 to 1 range of clip space to the 0 to 1 of a texture lookup. The scale acts
    // first, then the shift: -1 becomes -0.5 and then 0, while 1 becomes 0.5 and then 1.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    Shader::SetGlobalMatrix("_depthVPBias", bias * depth.projectionMatrix() * depth.worldToCameraMatrix());
    Shader::SetGlobalMatrix("_depthV", depth.worldToCameraMatrix());
    Shader::SetGlobalTexture("_kkShadowMap", depth.targetTexture);
    Shader::SetGlobalFloat("_bias", 0.02f);
    Shader::SetGlobalFloat("_strength", 0.3f);
    // The size of one texel of the 128 pixel map.
    Shader::SetGlobalFloat("_texmapScale", 1.0f / 128.0f);

    // The main camera sees only the floor, from straight above.
    Camera& cam = MakeCamera({0, 12, 0}, {0, 0, 0});
    // MakeCamera passes no up vector, so the view is set again with one along Z, as for the light.
    cameraObject->transform().LookAt(glm::vec3(0, 0, 0), {0, 0, 1});
    // Every layer but the caster's. The caster would otherwise cover the shadowed floor at the
    // centre of the view.
    cam.cullingMask = ~(1u << 10);
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.targetTexture = std::make_shared<RenderTexture>(100, 100);
    // Reads the target anew on each call, so it reports the latest render, as a channel sum from 0
    // to 765.
    const auto brightness = [&](int x, int y)
    {
        const Image img = Renderer::Get().ReadPixels(cam.targetTexture.get());
        const auto p = img.GetPixel(x, y);
        return p.r + p.g + p.b;
    };
    for (const char* keyword : {"HARD_SHADOW", "SOFT_SHADOW_4x4"})
    {
        Shader::EnableKeyword(keyword);
        cam.Render();
        // The centre pixel lies under the caster, and the one at (15, 15) is towards a corner of
        // the floor, clear of it.
        const int shadowed = brightness(50, 50);
        const int lit = brightness(15, 15);
        // The shadow must take away more than 30 percent, written in whole numbers: for a lit sum
        // of 400 the shadowed one must be below 280.
        EXPECT_LT(shadowed * 10, lit * 7) << keyword << ": " << shadowed << " vs " << lit;
        // Keywords enabled on Shader are global, so each filter is switched off before the next
        // one or the unshadowed render.
        Shader::DisableKeyword(keyword);
    }
    // Without a filter keyword the map is not read: no shadow.
    cam.Render();
    EXPECT_NEAR(brightness(50, 50), brightness(15, 15), 6);
    // Shader globals and the ambient light outlive the fixture, so both are put back for the tests
    // that follow.
    Shader::ClearGlobals();
    Renderer::Get().settings.ambientLight = ambient;
}

TEST_F(GlRender, SamplingAFreshRenderTextureLeavesTheDrawTargetAlone)
{
    // dst starts red; a blit from a render texture nothing has drawn into yet must land in dst.
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 1});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {1, 0, 0, 1};
    auto dst = std::make_shared<RenderTexture>(32, 32);
    cam.targetTexture = dst;
    cam.Render();
    auto fresh = std::make_shared<RenderTexture>(32, 32);
    auto noAlpha = Material::Load("Materials/TextureNoAlpha");
    ASSERT_NE(noAlpha, nullptr);
    // The first use of fresh is as a source. If preparing it left its own framebuffer bound, the
    // draw would land there and dst would stay red; the expected black shows that the empty
    // texture was copied into dst.
    Renderer::Get().Blit(fresh.get(), dst.get(), noAlpha.get(), 0);
    EXPECT_EQ(Renderer::Get().ReadPixels(dst.get()).GetPixel(16, 16), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(GlRender, WaterSurfaceMovesWithTime)
{
    auto water = Material::Load("Materials/Water");
    auto mesh = Resources::Load<Mesh>("Meshes/map_water");
    ASSERT_NE(water, nullptr);
    ASSERT_TRUE(mesh);
    GameObject* surface = Thing(water, {0, 0, 0}, 1.0f);
    surface->GetComponent<MeshFilter>()->mesh = mesh.value();
    auto* lightObject = GameObject::Create("light");
    lightObject->transform().SetEulerAngles({50, 30, 0});
    lightObject->AddComponent<Light>();
    Camera& cam = MakeCamera({0, 3, -10}, {0, 0, 10});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.targetTexture = std::make_shared<RenderTexture>(96, 96);
    cam.Render();
    const Image before = Renderer::Get().ReadPixels(cam.targetTexture.get());
    driver.Step(45); // three quarters of a second
    cam.Render();
    const Image after = Renderer::Get().ReadPixels(cam.targetTexture.get());
    int changed = 0;
    // Row 0 is the top, so rows 48 to 95 are the lower half.
    for (int y = 48; y < 96; ++y) // the water half of the view
        for (int x = 0; x < 96; ++x)
            changed += before.GetPixel(x, y) != after.GetPixel(x, y);
    // A tenth of the 4608 pixels compared, 460 after integer division, so a few flickering pixels
    // are not enough.
    EXPECT_GT(changed, 96 * 48 / 10);
}

TEST_F(GlRender, CameraImageIsWrittenWithoutTouchingTheScreen)
{
    Camera& screen = MakeCamera({0, 0, 0}, {0, 0, 1});
    screen.clearFlags = CameraClearFlags::SolidColor;
    screen.backgroundColor = {0, 1, 0, 1};
    // Puts a green picture in the window first, to be compared after the other camera has been
    // saved.
    Renderer::Get().RenderFrame();
    auto* otherObject = GameObject::Create("other");
    Camera& other = otherObject->AddComponent<Camera>();
    other.SetEnabled(false);
    other.clearFlags = CameraClearFlags::SolidColor;
    other.backgroundColor = {1, 0, 1, 1};
    const auto path = std::filesystem::temp_directory_path() / "lumar_camera_image_test.png";
    ASSERT_TRUE(Renderer::Get().SaveCameraImage(other, path.string()));
    EXPECT_EQ(other.targetTexture, nullptr); // its borrowed target is handed back
    auto png = ReadPng(path.string());
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, platform::Screen::width());
    EXPECT_EQ(png->height, platform::Screen::height());
    // Magenta comes only from the other camera, so the file cannot be a copy of the window.
    EXPECT_EQ(png->GetPixel(3, 3), glm::u8vec4(255, 0, 255, 255));
    // The window still holds the green frame, so saving drew into a separate target.
    EXPECT_EQ(Renderer::Get().ReadPixels().GetPixel(3, 3), glm::u8vec4(0, 255, 0, 255));
    std::filesystem::remove(path);
}

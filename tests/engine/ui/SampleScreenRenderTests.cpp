// Draws the sample popup on a real GL context (xvfb-run with Mesa) and checks the picture.
#include "SampleScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumar::ui
{
namespace
{

// Gives each test its own hidden window, OpenGL renderer, UI system and opened popup. The driver's
// engine ties them together: the window and the renderer attach to it, and the popup is updated
// and drawn as the driver steps. Tests act through queued input and then judge the pixels read
// back.
class SampleScreenRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Screen settings are static, so a resolution set by an earlier test in the same process
        // could still be in force.
        platform::Screen::ResetResolution();
        platform::WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        o.width = 540;
        o.height = 960;
        // Keeps one window unit equal to one pixel. The fixed sample points and box sizes below
        // count on a picture of 540 x 960.
        o.highDpi = false;
        std::string error;
        window = platform::Window::Create(o, &error);
        ASSERT_NE(window, nullptr) << error;
        // OpenGL calls need a current context, so the renderer can start only once the window
        // exists.
        ASSERT_TRUE(render::Renderer::Get().Initialize(render::Renderer::Mode::OpenGL));
        window->AttachToEngine(driver.engine());
        renderHook = render::Renderer::Get().AttachToEngine(driver.engine());
        UiSystem::Install(driver.engine());
        // The table and the language are set before the popup is created, so its labels start in
        // English whatever an earlier test chose.
        ASSERT_TRUE(Localization::Shared().LoadDefault());
        Localization::Shared().SetLanguage("en");
        root = sample::CreateSampleScreen(state);
        ASSERT_NE(root, nullptr);
        driver.Step(30); // the opening animation runs 0.2 s
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so both the popup and
        // the window may be null here. The order reverses the setup: the popup is destroyed and a
        // frame run while the UI system and renderer still work, and the renderer shuts down while
        // the window's context still exists.
        if (root)
            GameObject::Destroy(root);
        driver.Step(1);
        UiSystem::Uninstall();
        Localization::Shared().SetLanguage("en");
        driver.engine().RemoveFrameHook(renderHook);
        render::Renderer::Get().Shutdown();
        if (window)
            window->DetachFromEngine();
        window.reset();
    }

    // Centre of a child of the popup in render pixels (y up).
    glm::vec2 ScreenCentre(const char* path)
    {
        Transform* t = root->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        // The rectangle is in canvas units. The popup's root carries the Canvas that converts its
        // centre to pixels.
        const Rect r = EnsureRect(t->gameObject()).CanvasRect();
        return root->GetComponent<Canvas>()->CanvasToScreen(r.center());
    }

    render::Image Shot(const std::string& name)
    {
        // Runs two frames first, so that changes made just before the call reach the picture. The
        // PNG is a record for people to look at; the checks use the returned image.
        driver.Step(2);
        render::Image image = render::Renderer::Get().ReadPixels();
        const auto dir = std::filesystem::path(LUMAR_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(dir);
        render::WritePng((dir / name).string(), image);
        return image;
    }

    // Takes a point with y up, drops any fraction and flips the row: in an image 960 high, y 5
    // reads pixel row 954. The point must lie inside the image.
    static glm::u8vec4 At(const render::Image& image, glm::vec2 p)
    {
        // Pixel rows run from the top.
        return image.GetPixel(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }

    // Pixels in the box around `centre` (half size in pixels) much darker than the panel.
    static int DarkPixels(const render::Image& image, glm::vec2 centre, glm::vec2 half)
    {
        int n = 0;
        // The box leaves out its upper bounds, so a half size of (200, 20) covers 400 x 40 = 16000
        // pixels.
        for (int y = static_cast<int>(centre.y - half.y); y < static_cast<int>(centre.y + half.y); ++y)
            for (int x = static_cast<int>(centre.x - half.x); x < static_cast<int>(centre.x + half.x); ++x)
            {
                const auto p = At(image, {static_cast<float>(x), static_cast<float>(y)});
                // Below 300 of a possible 765 means an average under 100 per channel. The bytes
                // are widened to int before adding, so the sum cannot wrap.
                n += (p.r + p.g + p.b) < 300 ? 1 : 0;
            }
        return n;
    }

    void Click(glm::vec2 p)
    {
        // Press and release fall in separate frames, so the UI sees the button held before it is
        // let go. Both use the same point, so the release lands where the press did, and the
        // frames after it let the click take effect.
        platform::Input::QueueMouseButton(0, true, p);
        driver.Step(1);
        platform::Input::QueueMouseButton(0, false, p);
        driver.Step(2);
    }

    TestDriver driver;
    std::unique_ptr<platform::Window> window;
    int renderHook = 0;
    GameObject* root = nullptr;
    sample::SampleState state;
};

TEST_F(SampleScreenRender, DrawsThePopupWithItsTextButtonsAndList)
{
    // The sample points assume this width, so there is no use going on with another one.
    ASSERT_EQ(platform::Screen::width(), 540);
    const render::Image image = Shot("ui_sample_en.png");
    ASSERT_EQ(image.width, 540);

    // Dimmed backdrop at the corner, light panel in the middle.
    const auto corner = At(image, {5, 5});
    EXPECT_LT(corner.r + corner.g + corner.b, 3 * 160);
    const glm::vec2 panelTop = ScreenCentre("Panel") + glm::vec2(0, 300);
    const auto panel = At(image, {panelTop.x - 200, panelTop.y});
    EXPECT_GT(panel.r, 220);
    EXPECT_GT(panel.b, 220);

    // The title and the description are drawn (dark glyph pixels in their boxes).
    EXPECT_GT(DarkPixels(image, ScreenCentre("Panel/Title"), {200, 20}), 150);
    EXPECT_GT(DarkPixels(image, ScreenCentre("Panel/Desc"), {200, 15}), 80);

    // The right button keeps its teal tint around its label.
    const glm::vec2 right = ScreenCentre("Panel/Btn_Right");
    // This point is left of and above the button's centre, to read the tint instead of the label.
    const auto teal = At(image, right + glm::vec2(-70, 20));
    EXPECT_LT(teal.r, 60);
    EXPECT_GT(teal.g, 150);

    // The list shows coral icons (pink) inside its viewport.
    const glm::vec2 firstIcon = ScreenCentre("Panel/Viewport/Content/Cell_0/Icon");
    int pink = 0;
    for (int dy = -20; dy <= 20; ++dy)
        for (int dx = -20; dx <= 20; ++dx)
        {
            const auto p = At(image, firstIcon + glm::vec2(dx, dy));
            pink += (p.r > 200 && p.g < 160 && p.b < 170) ? 1 : 0;
        }
    // The square holds 41 x 41 = 1681 pixels, so a small part of the icon is enough.
    EXPECT_GT(pink, 30);
}

TEST_F(SampleScreenRender, AnswersTheMouseAndSwitchesLanguage)
{
    Click(ScreenCentre("Panel/Btn_Right"));
    EXPECT_EQ(state.rightClicks, 1);
    // The left counter shows that the click reached one button and not its neighbour.
    EXPECT_EQ(state.leftClicks, 0);
    // Taken after the click, so that the pictures compared below differ by the language and not by
    // the state of the right button.
    const render::Image english = Shot("ui_sample_en_clicked.png");

    for (const char* code : {"ko", "ja"})
    {
        Click(ScreenCentre((std::string("Panel/Languages/Btn_") + code).c_str()));
        EXPECT_EQ(Localization::Shared().CurrentLanguage(), code);
        const render::Image shot = Shot(std::string("ui_sample_") + code + ".png");
        // The title now reads in that language: the glyph pixels differ from the English ones.
        const glm::vec2 title = ScreenCentre("Panel/Title");
        int differing = 0;
        for (int dy = -20; dy < 20; ++dy)
            for (int dx = -200; dx < 200; ++dx)
                differing +=
                    At(english, title + glm::vec2(dx, dy)) != At(shot, title + glm::vec2(dx, dy)) ? 1 : 0;
        EXPECT_GT(differing, 400) << code;
        EXPECT_GT(DarkPixels(shot, title, {200, 20}), 150) << code;
    }
    // The language buttons must not have set off the right button's listener.
    EXPECT_EQ(state.rightClicks, 1);
}

TEST_F(SampleScreenRender, InputFieldDrawsItsSelectionBehindTheTextAndItsCaret)
{
    GameObject* top = GameObject::Create("FieldCanvas");
    auto& canvas = top->AddComponent<Canvas>();
    // A high sorting order puts this canvas above the popup, which would otherwise cover the
    // field.
    canvas.sortingOrder = 100;
    auto place = [](const char* name, GameObject* parent, glm::vec2 at, glm::vec2 size)
    {
        GameObject* g = GameObject::Create(name, &parent->transform());
        auto& rt = EnsureRect(*g);
        // With anchors and pivot at the bottom-left corner, the position is simply the distance
        // from the parent's bottom-left corner. The field starts at x 140 and its text 20 further
        // in, which gives the 160 used below.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(at);
        return g;
    };
    GameObject* fieldObject = place("Field", top, {140, 1600}, {800, 120});
    fieldObject->AddComponent<Image>();
    auto& text = place("Text", fieldObject, {20, 0}, {760, 120})->AddComponent<Text>();
    text.fontSize = 56;
    text.color = {0.1f, 0.1f, 0.1f, 1};
    text.alignment = text::TextAnchor::MiddleLeft;
    auto& field = fieldObject->AddComponent<InputField>();
    // Eight characters: "r" has index 4, the space 5 and the last Korean syllable 7.
    field.SetText("Lumar 바다");
    driver.Step(1);
    // The point is half-way up the field and near its right end. The frame before it lets the new
    // field be set up before it is clicked, and focus is required for what follows.
    Click(canvas.CanvasToScreen({900, 1660}));
    ASSERT_TRUE(field.isFocused());
    // Selects "Lumar" and leaves the caret after it, at position 5.
    field.SetSelection(0, 5);
    field.caretBlinkRate = 0; // always drawn
    const render::Image image = Shot("ui_input_field.png");

    const auto& layout = text.Layout();
    // Character positions count from the text's left edge, so the band ends at 160 plus the right
    // edge of "r".
    const float bandEnd = 160 + layout.chars[4].x + layout.chars[4].advance;
    int selected = 0, dark = 0;
    // One canvas unit is half a pixel here, so most pixels are read twice; the counts are samples,
    // not pixels. The scan stops 4 units short to stay clear of the caret at the band's end.
    for (float x = 170; x < bandEnd - 4; x += 1)
    {
        const auto p = At(image, canvas.CanvasToScreen({x, 1660}));
        selected += (p.b > 200 && p.r < 200) ? 1 : 0; // the light blue band
        dark += (p.r + p.g + p.b) < 200 ? 1 : 0;      // glyphs over it
    }
    EXPECT_GT(selected, 20);
    EXPECT_GT(dark, 5);
    // Past the text the field stays white; the caret stands at position 5, before the space.
    const auto after =
        At(image, canvas.CanvasToScreen({160 + layout.chars[7].x + layout.chars[7].advance + 30, 1660}));
    EXPECT_GT(after.r + after.g + after.b, 3 * 230);
    const float caretX = 160 + layout.chars[5].x;
    const float belowBaseline =
        1600 + layout.chars[5].baseline + layout.descender * 0.5f; // no glyph of "r" there
    int caret = 0;
    // The caret is only a thin line, so seven samples around its expected place are read and one
    // dark hit is enough.
    for (float dx = -3; dx <= 3; dx += 1)
    {
        const auto p = At(image, canvas.CanvasToScreen({caretX + dx, belowBaseline}));
        caret += (p.r + p.g + p.b) < 150 ? 1 : 0;
    }
    EXPECT_GT(caret, 0);
    // This canvas is not a child of the popup, so TearDown would not remove it.
    GameObject::Destroy(top);
}

TEST_F(SampleScreenRender, ARawImageShowsWhatACameraDrewIntoItsRenderTexture)
{
    // A red square on the fish layer in the upper part of the preview camera's view.
    auto mesh = std::make_shared<render::Mesh>();
    // Four corners of a unit square around the origin. The indices make two triangles that share
    // the diagonal from corner 0 to corner 2.
    for (const glm::vec3 p : {glm::vec3(-0.5f, -0.5f, 0), glm::vec3(-0.5f, 0.5f, 0), glm::vec3(0.5f, 0.5f, 0),
                              glm::vec3(0.5f, -0.5f, 0)})
    {
        render::Vertex v;
        v.position = p;
        v.normal = {0, 0, -1};
        mesh->vertices.push_back(v);
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    // Bounds are computed from the vertices, so this has to follow once they are all added.
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    auto red = std::make_shared<render::Material>(render::Shader::Find("Unlit"));
    red->SetColor("_Color", {1, 0, 0, 1});
    GameObject* square = GameObject::Create("Square");
    square->SetLayer(render::Layers::kFish);
    // At scale 2 the square spans y 0.5 to 2.5, entirely above the preview camera, which stays at
    // the origin. That offset is what reveals a picture drawn upside down.
    square->transform().SetPosition({0.0f, 1.5f, 5.0f});
    square->transform().SetLocalScale(glm::vec3(2.0f));
    square->AddComponent<render::MeshFilter>().mesh = mesh;
    square->AddComponent<render::MeshRenderer>().SetSharedMaterial(red);

    GameObject* eye = GameObject::Create("PreviewCamera");
    auto& camera = eye->AddComponent<render::Camera>();
    // The mask has a single bit set, so this camera draws the square's layer and nothing from
    // other layers.
    camera.cullingMask = 1u << render::Layers::kFish;
    camera.clearFlags = render::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 1, 1};
    // The camera draws into this 128 x 128 texture instead of the screen. The raw image then
    // stretches it to 200 x 200 pixels.
    camera.targetTexture = std::make_shared<render::RenderTexture>(128, 128);

    // The raw image at canvas (100, 200) size 400: screen pixels (50, 100) to (250, 300).
    GameObject* top = GameObject::Create("PreviewCanvas");
    top->AddComponent<Canvas>().sortingOrder = 100;
    GameObject* view = GameObject::Create("View", &top->transform());
    auto& rt = EnsureRect(*view);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({400, 400});
    rt.SetAnchoredPosition({100, 200});
    // Camera and image hold the same texture, so what the camera draws shows without a copy.
    view->AddComponent<RawImage>().texture = camera.targetTexture;

    const render::Image image = Shot("ui_raw_image_render_texture.png");
    auto isRed = [](glm::u8vec4 p) { return p.r > 200 && p.g < 40 && p.b < 40; };
    auto isBlue = [](glm::u8vec4 p) { return p.r < 40 && p.g < 40 && p.b > 200; };
    // Upright: the square near the image's top, the camera's clear colour at its bottom.
    EXPECT_TRUE(isRed(At(image, {150, 260}))) << "the square, above the middle of the image";
    EXPECT_TRUE(isBlue(At(image, {150, 120}))) << "the clear colour, low in the image";
    EXPECT_TRUE(isBlue(At(image, {60, 260}))) << "beside the square, inside the image";
    // Nothing of the texture outside the image's rect, and the square is not drawn on the screen.
    for (const glm::vec2 outside :
         {glm::vec2(40, 260), glm::vec2(260, 260), glm::vec2(150, 310), glm::vec2(150, 90)})
    {
        // Each point lies 10 pixels beyond one edge of the image: left, right, top and bottom in
        // turn.
        EXPECT_FALSE(isRed(At(image, outside))) << outside.x << "," << outside.y;
        EXPECT_FALSE(isBlue(At(image, outside))) << outside.x << "," << outside.y;
    }
    int redPixels = 0;
    // Scans the whole picture, where row order does not matter, so the pixels are read without the
    // flip done by At.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            redPixels += isRed(image.GetPixel(x, y)) ? 1 : 0;
    // The square covers about a third of the image's width and of its height (70 x 70 pixels).
    EXPECT_GT(redPixels, 200 * 200 / 12);
    // The expected 70 x 70 = 4900 pixels lie between the limits of 3333 and 13333, so a square
    // drawn far too small or too large fails.
    EXPECT_LT(redPixels, 200 * 200 / 3);

    GameObject::Destroy(top);
    GameObject::Destroy(eye);
    GameObject::Destroy(square);
}

} // namespace
} // namespace lumar::ui

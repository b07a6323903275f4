/*
 * Checks the arithmetic behind the blur rectangles, the static blur component and the shadow rig.
 * The arithmetic tests pass plain numbers to BlurMath; the two fixtures build a small object tree
 * and work on it through a TestDriver stepping at 1/30 second. Components are added to inactive
 * objects, so a blur opens, or the rig starts, only when the finished object is switched on.
 * Screen size and shader globals are static state that outlives a test, so the fixtures reset them
 * in TearDown.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/BlurBackdrop.h"
#include "game/scene/CQualityManager.h"
#include "game/scene/CustomShadowMap.h"

namespace ExpansionMap
{
namespace
{
using lumar::render::Shader;
using FILTERING = GenerateDepthTexture::FILTERING;

TEST(BlurMath, PixelRectsAreFlooredAndClippedToTheScreen)
{
    // The screen size is trimmed as well: 1083 x 1922 becomes 1080 x 1920, and the cases below are
    // clipped against those trimmed sides.
    const BlurPixelRect screen = BlurMath::ScreenRect(1083, 1922);
    EXPECT_EQ(screen.width, 1080);
    EXPECT_EQ(screen.height, 1920);
    struct Case
    {
        const char* name;
        float x0, y0, x1, y1;
        BlurPixelRect want;
    };
    // Edges are floored before they are subtracted. In the first case 20.2 and 70.0 become 20 and
    // 70, giving height 50, whereas flooring the difference of 49.8 would give 49. Past the top
    // right, 1300 and 2100 are cut to 1080 and 1920, which leaves 80 x 120.
    const Case cases[] = {
        {"inside", 10.6f, 20.2f, 110.9f, 70.0f, {10, 20, 100, 50}},
        {"left and below the screen", -40.0f, -30.0f, 60.0f, 50.0f, {0, 0, 60, 50}},
        {"past the top right", 1000.0f, 1800.0f, 1300.0f, 2100.0f, {1000, 1800, 80, 120}},
        {"corners swapped", 110.0f, 70.0f, 10.0f, 20.0f, {10, 20, 100, 50}},
        {"zero width", 50.0f, 50.0f, 50.0f, 90.0f, {}},
        {"off screen", 2000.0f, 10.0f, 2100.0f, 90.0f, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty result is all zeros, origin included: the zero-width case starts at x 50 but
        // must report x 0.
        const BlurPixelRect got = BlurMath::PixelRect(c.x0, c.y0, c.x1, c.y1, screen);
        EXPECT_EQ(got.x, c.want.x);
        EXPECT_EQ(got.y, c.want.y);
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
    }
    // One side of zero is enough to make the whole screen rectangle empty.
    EXPECT_TRUE(BlurMath::ScreenRect(0, 600).empty());
}

TEST(BlurMath, FullScreenAllowsFivePixelsShortAndTheFrameSkipWrapsAtThirty)
{
    const BlurPixelRect screen{0, 0, 1080, 1920};
    // The allowance holds for width and height separately: 1075 is 5 short of 1080 and passes,
    // while 1074 is 6 short and fails although the height matches exactly.
    EXPECT_TRUE(BlurMath::IsFullscreen({0, 0, 1075, 1915}, screen));
    EXPECT_FALSE(BlurMath::IsFullscreen({0, 0, 1074, 1920}, screen));
    EXPECT_FALSE(BlurMath::IsFullscreen({0, 0, 1080, 1914}, screen));
    // Two empty rectangles differ by nothing, so the five-pixel allowance alone would accept them;
    // an empty screen must still answer no.
    EXPECT_FALSE(BlurMath::IsFullscreen({}, BlurPixelRect{}));
    // From 3, 27 steps reach 30, which wraps to 0, and three more come back to 3. Without
    // passedZero a counter that never moved would pass too.
    int skip = 3;
    bool passedZero = false;
    for (int i = 0; i < 30; ++i)
    {
        skip = BlurMath::NextFrameSkip(skip);
        passedZero = passedZero || skip == 0;
    }
    EXPECT_EQ(skip, 3);
    EXPECT_TRUE(passedZero);
}

// Full-screen static blurs on a canvas over a main camera (headless).
class StaticBlurTest : public ::testing::Test
{
protected:
    lumar::TestDriver driver{1.0f / 30.0f};
    lumar::render::Camera* main = nullptr;
    lumar::GameObject* canvas = nullptr;

    void SetUp() override
    {
        // Screen and canvas get the same size, so a rectangle stretched over the canvas also
        // covers the screen in pixels and counts as full-screen.
        lumar::platform::Screen::SetResolution(540, 960);
        lumar::ui::Canvas::SetScreenSize({540.0f, 960.0f});
        lumar::GameObject* eye = lumar::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        main = &eye->AddComponent<lumar::render::Camera>();
        // A mask that is neither empty nor full, so that a restored mask can't be mistaken for a
        // cleared one.
        main->cullingMask = 0x3C01u;
        canvas = lumar::GameObject::Create("Canvas");
        canvas->AddComponent<lumar::ui::RectTransform>();
        canvas->AddComponent<lumar::ui::Canvas>();
    }
    void TearDown() override { lumar::platform::Screen::ResetResolution(); }

    // Returns the blur on an inactive object; the test opens it with SetActive(true) and closes it
    // with SetActive(false). Anchors from 0 to 1 with no size delta fill the canvas, while the
    // other kind stays at 300 x 200, far from full-screen on 540 x 960.
    StaticBlur& Blur(const char* name, bool fullScreen)
    {
        lumar::GameObject* object = lumar::GameObject::Create(name, &canvas->transform());
        object->SetActive(false);
        auto& rect = object->AddComponent<lumar::ui::RectTransform>();
        if (fullScreen)
        {
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
        }
        else
            rect.SetSizeDelta({300.0f, 200.0f});
        object->AddComponent<lumar::ui::RawImage>();
        return object->AddComponent<StaticBlur>();
    }
};

// The saved mask is shared by the open full-screen blurs. If b kept its own copy on opening, it
// would keep the 0 left by a, and closing b last would leave the world hidden for good.
TEST_F(StaticBlurTest, FullScreenBlursClosedInAnyOrderGiveBackTheMaskThatWasInForce)
{
    StaticBlur& a = Blur("a", true);
    StaticBlur& b = Blur("b", true);
    StaticBlur& panel = Blur("panel", false);
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.isFullscreenBlurApplied);
    EXPECT_EQ(main->cullingMask, 0u);
    b.gameObject().SetActive(true);
    panel.gameObject().SetActive(true);
    EXPECT_FALSE(panel.isFullscreenBlurApplied);
    // Three blurs are active here, but the panel is not full-screen and is left out of the count.
    EXPECT_EQ(StaticBlur::OpenFullscreenBlurs(), 2);
    // The first one closes while the second still covers the screen: the world stays hidden.
    a.gameObject().SetActive(false);
    EXPECT_EQ(main->cullingMask, 0u);
    panel.gameObject().SetActive(false);
    b.gameObject().SetActive(false);
    EXPECT_EQ(main->cullingMask, 0x3C01u);
    // A mask changed since is the one the next blur keeps.
    main->cullingMask = 0x11u;
    b.gameObject().SetActive(true);
    b.gameObject().SetActive(false);
    EXPECT_EQ(main->cullingMask, 0x11u);
    EXPECT_EQ(StaticBlur::OpenFullscreenBlurs(), 0);
}

TEST_F(StaticBlurTest, TheSnapshotIsReleasedWhenTheBlurGoes)
{
    StaticBlur& panel = Blur("panel", false);
    panel.gameObject().SetActive(true);
    // Held weakly, so that the test itself does not keep the texture alive and spoil the last
    // check.
    std::weak_ptr<lumar::render::RenderTexture> shown = panel.rttFinalBlur();
    ASSERT_FALSE(shown.expired());
    auto* image = panel.GetComponent<lumar::ui::RawImage>();
    EXPECT_EQ(image->texture.get(), shown.lock().get());
    panel.gameObject().SetActive(false);
    EXPECT_EQ(panel.rttFinalBlur(), nullptr);
    EXPECT_EQ(image->texture, nullptr);
    // A released temporary texture may still be owned by the pool. Emptying the pool drops that
    // owner, so the pointer expires only if neither the blur nor the image holds on to it.
    lumar::render::RenderTexture::ClearTemporaryPool();
    EXPECT_TRUE(shown.expired());
}

// The shadow rig from its prefab-like shape: a root with a light child carrying the depth renderer.
class ShadowMapTest : public ::testing::Test
{
protected:
    lumar::TestDriver driver{1.0f / 30.0f};
    CustomShadowMapRoot* root = nullptr;
    GenerateDepthTexture* depth = nullptr;

    void SetUp() override
    {
        lumar::GameObject* rig = lumar::GameObject::Create("CustomShadowMap");
        // Kept inactive until the light, its filter and the root are all in place, so activation
        // sees the complete rig with SOFT_4X4 already chosen.
        rig->SetActive(false);
        lumar::GameObject* light = lumar::GameObject::Create("ShadowLight", &rig->transform());
        light->transform().SetLocalEulerAngles({70.0f, 0.0f, 0.0f});
        depth = &light->AddComponent<GenerateDepthTexture>();
        depth->filter = FILTERING::SOFT_4X4;
        root = &rig->AddComponent<CustomShadowMapRoot>();
        rig->SetActive(true);
    }
    void TearDown() override { Shader::ClearGlobals(); }
};

TEST_F(ShadowMapTest, TheRigFollowsTheTargetAndSizesItselfByDistance)
{
    struct Case
    {
        float distance;
        float size;
    };
    // The expected sizes fit 4 + 0.3 x distance, capped at 10: distance 10 gives 7, 20 gives 10,
    // and 55 stays at 10.
    for (const Case c : {Case{0.0f, 4.0f}, Case{10.0f, 7.0f}, Case{20.0f, 10.0f}, Case{55.0f, 10.0f}})
    {
        root->ResizeByTarget(c.distance);
        EXPECT_FLOAT_EQ(depth->Size, c.size) << c.distance;
    }
    root->transform().SetPosition({0.0f, 2.0f, 0.0f});
    // The target's height is ignored and the rig keeps its own 2. Depth is held within 15 either
    // way, so 40 becomes 15 and -22 becomes -15.
    root->ChangeTarget(3.0f, 9.0f, 40.0f);
    EXPECT_EQ(root->transform().position(), glm::vec3(3.0f, 2.0f, 15.0f));
    root->ChangeTarget(-1.0f, 0.0f, -22.0f);
    EXPECT_EQ(root->transform().position(), glm::vec3(-1.0f, 2.0f, -15.0f));
}

TEST_F(ShadowMapTest, QualityLevelsResizeTheMapOnlyWhenTheSizeChanges)
{
    lumar::GameObject* mapObject = lumar::GameObject::Create("map");
    CQualityManager& quality = mapObject->AddComponent<CQualityManager>();
    quality.Initialize(nullptr);
    auto first = depth->depthTexture();
    ASSERT_EQ(first->Width(), 512);
    // HIGH asks for the 512 the map already has, so the same texture must stay in use.
    quality.SetQuality(QUALITY_TYPE::HIGH);
    EXPECT_EQ(depth->depthTexture(), first);
    quality.SetQuality(QUALITY_TYPE::LOW);
    auto low = depth->depthTexture();
    EXPECT_NE(low, first);
    EXPECT_EQ(low->Width(), 256);
    // The depth camera has to be pointed at the replacement, or it would go on drawing into the
    // old map while the new one stayed unfilled.
    EXPECT_EQ(depth->depthCamera()->targetTexture, low);
    quality.SetQuality(QUALITY_TYPE::HIGH);
    EXPECT_NE(depth->depthTexture(), low);
    EXPECT_EQ(depth->depthTexture()->Width(), 512);
    EXPECT_EQ(depth->filter, FILTERING::SOFT_4X4);
}

TEST_F(ShadowMapTest, AFilterChangeTakesEffectAtTheNextGlobalUpdate)
{
    driver.Step(1);
    EXPECT_TRUE(Shader::IsKeywordEnabled("SOFT_SHADOW_4x4"));
    // The shader receives the complement of Strength, and the scale is the width of one texel in a
    // 512 map.
    EXPECT_FLOAT_EQ(Shader::Globals().floats.at("_strength"), 1.0f - depth->Strength);
    EXPECT_FLOAT_EQ(Shader::Globals().floats.at("_texmapScale"), 1.0f / 512.0f);
    depth->frameSkipCount = 3;
    driver.Step(1);
    root->ChangeFiltering(FILTERING::HARD);
    // ChangeFiltering leaves the keywords alone; the later global update switches them. It must
    // also turn the old one off, or both filters would be enabled together.
    EXPECT_TRUE(Shader::IsKeywordEnabled("SOFT_SHADOW_4x4"));
    driver.Step(3);
    EXPECT_TRUE(Shader::IsKeywordEnabled("HARD_SHADOW"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("SOFT_SHADOW_4x4"));
    // 29 wraps to 0.
    depth->frameSkipCount = 28;
    EXPECT_EQ(root->IncreaseFrameSkip(), 29);
    EXPECT_EQ(root->IncreaseFrameSkip(), 0);
}

TEST_F(ShadowMapTest, ShadowsOffStopTheUpdatesAndTheDepthCamera)
{
    root->EnableShadow(false);
    EXPECT_TRUE(depth->stopRendering);
    EXPECT_FALSE(depth->depthCamera()->enabled());
    // Switching shadows off disables the camera but leaves its mask on the caster layer.
    EXPECT_EQ(depth->depthCamera()->cullingMask, depth->casterLayer);
    // Globals written earlier would hide the result, so they are wiped first; _bias can then
    // reappear only if an update runs.
    Shader::ClearGlobals();
    driver.Step(2);
    EXPECT_EQ(Shader::Globals().floats.count("_bias"), 0u);
    root->EnableShadow(true);
    driver.Step(1);
    EXPECT_TRUE(depth->depthCamera()->enabled());
    EXPECT_EQ(Shader::Globals().floats.count("_bias"), 1u);
}

} // namespace
} // namespace ExpansionMap

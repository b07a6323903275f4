// Draws a floating vitality text on a real GL context (xvfb-run with Mesa) and checks that it lands
// where the main camera sees its world point.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ui/hud/CStoneVitalityPool.h"
#include "game/ui/hud/HudHooks.h"

namespace ExpansionMap
{
namespace
{

class StoneVitalityRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        OpenUi([] { RegisterHudControllers(); });
        eye = lumar::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = &eye->AddComponent<lumar::render::Camera>();
        camera->clearFlags = lumar::render::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.05f, 0.20f, 0.35f, 1.0f}; // deep water
    }

    void TearDown() override
    {
        lumar::GameObject::Destroy(eye);
        UiRenderFixture::TearDown();
    }

    // Light pixels (the text's glyphs) in a box of the given half size around a screen point.
    static int LightPixelsAround(const lumar::render::Image& image, glm::vec2 centre, glm::vec2 half)
    {
        int n = 0;
        for (int y = static_cast<int>(centre.y - half.y); y < static_cast<int>(centre.y + half.y); ++y)
            for (int x = static_cast<int>(centre.x - half.x); x < static_cast<int>(centre.x + half.x); ++x)
            {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height)
                    continue;
                const auto p = At(image, x, y);
                n += (p.r > 200 && p.g > 170 && p.b > 60) ? 1 : 0;
            }
        return n;
    }

    lumar::GameObject* eye = nullptr;
    lumar::render::Camera* camera = nullptr;
};

TEST_F(StoneVitalityRender, ATextShownAtAWorldPointIsDrawnWhereThatPointIsSeen)
{
    const glm::vec3 world(1.5f, -2.5f, 10.0f);
    driver.Step(1); // the first frame sets the screen size
    CStoneVitalityPool::Show("+123", world.x, world.y, world.z, 1.0f, 1.0f);
    const lumar::render::Image image = Shot("ui_stone_vitality.png");
    ASSERT_EQ(image.width, 540);

    const glm::vec2 seen(camera->WorldToScreenPoint(world));
    const glm::vec2 mirrored(static_cast<float>(image.width) - seen.x,
                             static_cast<float>(image.height) - seen.y);
    ASSERT_GT(glm::length(seen - mirrored), 200.0f) << "the point is too near the middle to tell";
    const glm::vec2 half(70.0f, 30.0f);
    EXPECT_GT(LightPixelsAround(image, seen, half), 150) << "no text at " << seen.x << ", " << seen.y;
    EXPECT_EQ(LightPixelsAround(image, mirrored, half), 0) << "a text where the point is not";
    EXPECT_EQ(LightPixelsAround(image, glm::vec2(image.width, image.height) * 0.5f, half), 0)
        << "a text in the middle of the screen";
}

} // namespace
} // namespace ExpansionMap

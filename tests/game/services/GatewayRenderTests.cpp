// Draws the gateway screen on a real GL context (xvfb-run with Mesa): the title, the water in the
// loading tube, none at the start and filling it at the end, and the intro that folds the tube and the
// backdrop away, so the scene behind shows.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/services/CGatewayLoadingUI.h"
#include "tests/game/services/ServiceFakes.h"

namespace ExpansionMap
{
namespace
{

class GatewayRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        OpenUi();
        // The scene behind the screen, as the game's map camera draws it: a plain colour that is
        // neither water nor the title's light.
        auto& camera = lumar::GameObject::Create("Main Camera")->AddComponent<lumar::render::Camera>();
        camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.35f, 0.10f, 0.10f, 1.0f};
        ui->show(UI_STATE::DATA_UI);
        bar = &ui->get_object(UI_STATE::DATA_UI)->AddComponent<CGatewayLoadingUI>();
    }

    // The share of the box's pixels that pass `test`.
    static float Share(const lumar::render::Image& image, const lumar::ui::Rect& box,
                       bool (*test)(glm::u8vec4))
    {
        int n = 0;
        int all = 0;
        for (int y = static_cast<int>(box.min.y) + 1; y < static_cast<int>(box.max.y) - 1; ++y)
            for (int x = static_cast<int>(box.min.x) + 1; x < static_cast<int>(box.max.x) - 1; ++x)
            {
                n += test(At(image, x, y)) ? 1 : 0;
                ++all;
            }
        return all > 0 ? static_cast<float>(n) / static_cast<float>(all) : 0.0f;
    }
    static bool Water(glm::u8vec4 p) { return p.r < 140 && p.g > 160 && p.b > 150; }
    static bool Light(glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; }

    CGatewayLoadingUI* bar = nullptr;
    testing::FakeGatewayReports reports;
    ScopedServices<IGatewayReports> reportsGuard{reports};
};

TEST_F(GatewayRender, TheTubeFillsOverTheLoadingAndTheIntroFoldsItAway)
{
    const char* tube = "Main_Container/Loading/Loading_Set/Loading_Bar";
    bar->Stop();
    lumar::render::Image start = Shot("gateway_start_en.png");
    const lumar::ui::Rect box = ScreenRect(UI_STATE::DATA_UI, tube);
    const lumar::ui::Rect logo = ScreenRect(UI_STATE::DATA_UI, "Main_Container/Loading/Curtain/Logo");
    EXPECT_GT(Share(start, logo, Light), 0.02f);
    EXPECT_LT(Share(start, box, Water), 0.02f);

    bar->Play();
    driver.Step(330);
    lumar::render::Image full = Shot("gateway_full_en.png");
    EXPECT_GT(Share(full, box, Water), 0.7f);
    // None of the water is drawn outside the tube.
    const lumar::ui::Rect below{{box.min.x, box.min.y - 60.0f}, {box.max.x, box.min.y - 2.0f}};
    EXPECT_LT(Share(full, below, Water), 0.01f);

    bar->Finish();
    driver.Step(60);
    lumar::render::Image folded = Shot("gateway_intro_en.png");
    EXPECT_LT(Share(folded, box, Water), 0.02f);
    const auto scene = [](glm::u8vec4 p) { return p.r > 70 && p.r < 110 && p.g < 40 && p.b < 40; };
    EXPECT_GT(Share(folded, logo, scene), 0.9f) << "the backdrop and the logo fold away";
}

} // namespace
} // namespace ExpansionMap

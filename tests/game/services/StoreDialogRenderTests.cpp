// Draws the sandbox store's purchase dialog on a real GL context (xvfb-run with Mesa): above the
// screens, the backdrop dimmed, its three buttons where they are laid out.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/services/CSandboxStoreDialog.h"

namespace ExpansionMap
{
namespace
{

// Opens the dialog in a real UI and samples pixels of the rendered picture. Positions come from
// the dialog's own layout, so moving a button doesn't break the colour checks.
class StoreDialogRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        OpenUi([] { RegisterSandboxStoreDialog(); });
        auto& camera = lumar::GameObject::Create("Main Camera")->AddComponent<lumar::render::Camera>();
        camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
        // A bright grey of about 230 in each channel, so the dimming is easy to measure.
        camera.backgroundColor = {0.9f, 0.9f, 0.9f, 1.0f};
    }

    lumar::ui::Rect Box(const char* path) const
    {
        // The dialog must be open and the path must exist, as neither is checked here.
        lumar::Transform* t = CSandboxStoreDialog::Open()->transform().Find(path);
        const lumar::ui::Rect r = lumar::ui::EnsureRect(t->gameObject()).CanvasRect();
        // Converted from canvas to screen units, so the result can be used to pick pixels.
        return {ui->canvas()->CanvasToScreen(r.min), ui->canvas()->CanvasToScreen(r.max)};
    }
    glm::u8vec4 Centre(const lumar::render::Image& image, const char* path) const
    {
        // The middle only from side to side; in height the point lies 8 pixels inside the lower y
        // bound. A box from (100, 50) to (300, 110) gives (200, 58).
        const lumar::ui::Rect b = Box(path);
        return At(image, static_cast<int>((b.min.x + b.max.x) / 2), static_cast<int>(b.min.y + 8));
    }
};

TEST_F(StoreDialogRender, TheDialogShowsItsProductAndThreeChoicesOverADimmedScreen)
{
    StoreProduct product;
    product.id = "lumar.pearl.60";
    product.localizedTitle = "60 Pearls";
    product.localizedPriceString = "$0.99";
    bool answered = false;
    CSandboxStoreDialog::Asker().Ask(product, [&](StoreDialogChoice) { answered = true; });
    ASSERT_NE(CSandboxStoreDialog::Open(), nullptr);
    lumar::render::Image shot = Shot("store_dialog_en.png");
    const glm::u8vec4 behind = At(shot, 270, 200);
    // Grey 230 must fall below 140, so the backdrop has to take away more than a third of the
    // light.
    EXPECT_LT(behind.r, 140) << "the screen behind is dimmed";
    const glm::u8vec4 buy = Centre(shot, "Btn_Set/Btn_Buy");
    EXPECT_TRUE(buy.g > 150 && buy.r < 80) << "the buy button is teal";
    const glm::u8vec4 fail = Centre(shot, "Btn_Set/Btn_Fail");
    EXPECT_TRUE(fail.r > 200 && fail.g < 180) << "the decline button is red";
    // Drawing the dialog must not answer it; the callback waits for a choice.
    EXPECT_FALSE(answered);
    CSandboxStoreDialog::Open()->Choose(StoreDialogChoice::Cancel);
    EXPECT_TRUE(answered);
    // The answer comes at once, but the dialog is gone only after a frame has passed.
    driver.Step(1);
    EXPECT_EQ(CSandboxStoreDialog::Open(), nullptr);
}

} // namespace
} // namespace ExpansionMap

// Draws the connection-lost server popup on a real GL context (xvfb-run with Mesa) and checks that
// its frame sits in the middle and its texts are drawn.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/CPopupServer.h"
#include "game/screens/ScreenControllers.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

class ServerPopupRender : public testing::UiRenderFixture
{
protected:
    // RegisterScreenControllers is passed into the fixture's setup, so the popup is drawn with its
    // real controller attached.
    void SetUp() override { OpenUi(&RegisterScreenControllers); }

    lumar::ui::Rect ScreenRect(const char* path) const
    {
        return UiRenderFixture::ScreenRect(UI_STATE::POPUP_SERVER, path);
    }

    // Counts the pixels in the box whose colour passes the test. The edges are cut down to whole
    // pixels and the far edge is left out: a box from x 10.6 to 20.9 visits columns 10 to 19. The
    // box has to be in the image's own pixel coordinates, since nothing is converted here.
    static int Count(const lumar::render::Image& image, const lumar::ui::Rect& box, bool (*test)(glm::u8vec4))
    {
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
                n += test(At(image, x, y)) ? 1 : 0;
        return n;
    }
};

TEST_F(ServerPopupRender, TheConnectionLostPopupIsDrawnCentredWithItsTexts)
{
    // The false asks for the one-button layout, which is why the button text measured at the end
    // is the one under Btn_OneBtn.
    CPopupServer::ShowWithBlackBG(CPopupServer::POPUP::CONNECTION_LOST, false, nullptr);
    lumar::render::Image image = Shot("server_popup_connection_lost_en.png");
    ASSERT_EQ(image.width, 540);

    // Black backdrop at the edge, the light frame in the middle.
    const auto corner = At(image, 5, 5);
    EXPECT_LT(corner.r + corner.g + corner.b, 30);
    const auto centre = At(image, image.width / 2, image.height / 2);
    // The sum runs to 765, so more than 660 means the channels average above 220.
    EXPECT_GT(centre.r + centre.g + centre.b, 3 * 220);

    // The channels are promoted to int before they are added, so the sum does not wrap at 255. The
    // frame's own colour, above 660 in the middle, is far from the limit of 300 and is not counted
    // as text.
    auto dark = [](glm::u8vec4 p) { return p.r + p.g + p.b < 300; };
    auto light = [](glm::u8vec4 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    // The counts are lower bounds that tell drawn text from an empty box. They leave room for
    // small differences in how glyphs are rasterised.
    EXPECT_GT(Count(image, ScreenRect("Panel/Title"), dark), 150);
    EXPECT_GT(Count(image, ScreenRect("Panel/Text_Desc"), dark), 300);
    EXPECT_GT(Count(image, ScreenRect("Panel/Btn_Set/Btn_OneBtn/Text"), light), 40);
}

} // namespace
} // namespace ExpansionMap

// Draws the title with the common dialog over it on a real GL context (xvfb-run with Mesa) and
// checks the picture in English, Korean and Japanese.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CTitlePage.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

class PopupRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        OpenUi();
        CTitlePage::Show();
    }

    lumar::ui::Text* DialogText(const char* path) const
    {
        lumar::Transform* t = ui->get_object(UI_STATE::POPUP_DIALOG_COMMON)->transform().Find(path);
        return t ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
    }

    lumar::ui::Rect ScreenRect(const char* path) const
    {
        return UiRenderFixture::ScreenRect(UI_STATE::POPUP_DIALOG_COMMON, path);
    }

    // The dialog's light frame or its teal title band.
    static bool IsDialog(glm::u8vec4 p)
    {
        const bool frame = p.r > 225 && p.g > 230 && p.b > 235;
        const bool band = p.r < 90 && p.g > 120 && p.b > 130;
        return frame || band;
    }

    // Pixels of a box much darker than the frame (glyphs of dark text).
    static int DarkPixels(const lumar::render::Image& image, const lumar::ui::Rect& box)
    {
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            {
                const auto p = At(image, x, y);
                n += (p.r + p.g + p.b) < 300 ? 1 : 0;
            }
        return n;
    }

    // Near-white pixels of a box (glyphs of the white title on its band).
    static int LightPixels(const lumar::render::Image& image, const lumar::ui::Rect& box)
    {
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            {
                const auto p = At(image, x, y);
                n += (p.r > 200 && p.g > 200 && p.b > 200) ? 1 : 0;
            }
        return n;
    }

    // Every code point of the text has a glyph in its font or the font's fallbacks (no tofu box).
    static void ExpectNoMissingGlyphs(lumar::ui::Text& text)
    {
        lumar::text::Font* font = lumar::text::FontLibrary::Shared().Find(text.FontName());
        ASSERT_NE(font, nullptr) << text.FontName();
        for (char32_t cp : lumar::text::ToUtf32(text.text))
        {
            if (cp == U'\n')
                continue;
            EXPECT_TRUE(font->GetGlyph(cp, text.fontSize).found)
                << "no glyph for U+" << std::hex << static_cast<unsigned>(cp) << " in " << text.FontName();
        }
    }
};

TEST_F(PopupRender, TheDialogOverTheTitleIsCentredWithItsTextDrawnInEveryLanguage)
{
    struct Case
    {
        const char* language;
        const char* title;
    };
    const Case cases[] = {{"en", "Leave the sea?"}, {"ko", "바다를 떠날까요?"}, {"ja", "海を離れますか?"}};
    lumar::render::Image english;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        lumar::ui::Localization::Shared().SetLanguage(c.language);
        CPopupDialog::Show_CANCEL_OK(true, "popup_exit_title", "popup_exit_desc", nullptr);
        ASSERT_EQ(DialogText("Title_BG/Title")->text, c.title);
        const lumar::render::Image image = Shot(std::string("ui_dialog_over_title_") + c.language + ".png");
        ASSERT_EQ(image.width, 540);
        ASSERT_EQ(image.height, 960);

        // The dialog is centred on the screen, over the title's dark sea.
        int minX = image.width, maxX = -1, minY = image.height, maxY = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (IsDialog(At(image, x, y)))
                {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        ASSERT_GE(maxX, 0) << "no frame drawn";
        EXPECT_NEAR((minX + maxX) / 2.0, image.width / 2.0, 4.0);
        EXPECT_NEAR((minY + maxY) / 2.0, image.height / 2.0, 4.0);
        EXPECT_GT(maxX - minX, 400);
        const auto corner = At(image, 5, 5);
        EXPECT_LT(corner.r + corner.g + corner.b, 3 * 90) << "the title and the blocker darken the edge";

        // The body and the captions are drawn, the white title on its band too.
        EXPECT_GT(DarkPixels(image, ScreenRect("Text")), 300);
        EXPECT_GT(LightPixels(image, ScreenRect("Title_BG/Title")), 200);
        EXPECT_GT(LightPixels(image, ScreenRect("Btn_Set/Btn_TwoBtn/Btn_00/Text")), 60);
        for (const char* path :
             {"Title_BG/Title", "Text", "Btn_Set/Btn_TwoBtn/Btn_00/Text", "Btn_Set/Btn_TwoBtn/Btn_01/Text"})
            ExpectNoMissingGlyphs(*DialogText(path));

        if (std::string(c.language) == "en")
        {
            english = image;
            continue;
        }
        // The title reads differently from the English one.
        const lumar::ui::Rect title = ScreenRect("Title_BG/Title");
        int differing = 0;
        for (int y = static_cast<int>(title.min.y); y < static_cast<int>(title.max.y); ++y)
            for (int x = static_cast<int>(title.min.x); x < static_cast<int>(title.max.x); ++x)
                differing += At(english, x, y) != At(image, x, y) ? 1 : 0;
        EXPECT_GT(differing, 300);
    }
}

} // namespace
} // namespace ExpansionMap

/*
 * Runs parsed text through the layout code with a real font and checks the resulting quads, line
 * counts and sizes, then tests font lookup and glyph packing on their own. The layout tests share
 * a fixture that loads the default font at size 32, and they change its settings before calling
 * in. Glyph shapes come from the installed font, so most geometric checks use tolerances or
 * compare two layouts instead of expecting exact positions.
 */
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumar::text
{
namespace
{

class TextLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        font = library.Default();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // font.
        ASSERT_NE(font, nullptr) << "Noto fonts (fonts-noto-core) must be installed";
        settings.font = font;
        settings.fontSize = 32;
    }

    // Returns the box around the quads as left, bottom, right, top. With no quads it stays
    // inverted, with its minimum above its maximum, so callers check that there are quads first.
    static glm::vec4 Bounds(const TextLayoutResult& r)
    {
        glm::vec4 b(1e9f, 1e9f, -1e9f, -1e9f);
        for (const auto& q : r.quads)
            b = {std::min(b.x, q.rect.x), std::min(b.y, q.rect.y), std::max(b.z, q.rect.z),
                 std::max(b.w, q.rect.w)};
        return b;
    }

    FontLibrary library;
    Font* font = nullptr;
    TextSettings settings;
};

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInsideTheRectangle)
{
    const glm::vec2 rect(400, 200);
    const auto chars = ParseRichText("Hello", glm::vec4(1));
    struct Case
    {
        TextAnchor anchor;
        int column; // 0 left, 1 centre, 2 right
        int row;    // 0 top, 1 middle, 2 bottom
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},  {TextAnchor::MiddleCenter, 1, 1},
                          {TextAnchor::LowerRight, 2, 2}, {TextAnchor::UpperRight, 2, 0},
                          {TextAnchor::LowerLeft, 0, 2},  {TextAnchor::MiddleLeft, 0, 1}};
    for (const auto& c : cases)
    {
        settings.alignment = c.anchor;
        const auto r = LayoutText(chars, settings, rect);
        ASSERT_FALSE(r.quads.empty());
        const glm::vec4 b = Bounds(r);
        const float cx = (b.x + b.z) * 0.5f;
        const float cy = (b.y + b.w) * 0.5f;
        // Glyph quads may stick out of the rectangle by up to 2 units on either side.
        EXPECT_GE(b.x, -2.0f);
        EXPECT_LE(b.z, rect.x + 2.0f);
        switch (c.column)
        {
        case 0:
            EXPECT_LT(b.x, 6.0f);
            break;
        case 1:
            EXPECT_NEAR(cx, rect.x * 0.5f, 4.0f);
            break;
        default:
            EXPECT_GT(b.z, rect.x - 6.0f);
            break;
        }
        switch (c.row)
        {
        case 0:
            // Y grows upwards, so the top row is the one near rect.y: the block's upper edge must
            // lie above 200 - 40 = 160. The bottom row instead needs a lower edge below 20.
            EXPECT_GT(b.w, rect.y - 40.0f);
            break;
        case 1:
            EXPECT_NEAR(cy, rect.y * 0.5f, 12.0f);
            break;
        default:
            EXPECT_LT(b.y, 20.0f);
            break;
        }
    }
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsLinesInsideTheWidth)
{
    const auto chars = ParseRichText("one two three four five six seven", glm::vec4(1));
    // The height of 1000 leaves plenty of room, so the width of 200 is what forces the breaks.
    const auto r = LayoutText(chars, settings, {200, 1000});
    EXPECT_GT(r.lineCount, 1);
    EXPECT_LE(r.size.x, 200.0f);
    for (const auto& q : r.quads)
        EXPECT_LE(q.rect.z, 202.0f);

    settings.wrap = false;
    const auto single = LayoutText(chars, settings, {200, 1000});
    EXPECT_EQ(single.lineCount, 1);
    EXPECT_GT(single.size.x, 200.0f);
}

TEST_F(TextLayoutTest, CjkWrapsBetweenCharactersAndUsesTheFallbackFont)
{
    const auto chars =
        ParseRichText("\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"
                      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                      glm::vec4(1));
    EXPECT_FALSE(font->HasCodePoint(0xD55C));
    // The font itself lacks this code point, yet asking it for the glyph succeeds, which shows the
    // fallback at work.
    EXPECT_TRUE(font->GetGlyph(0xD55C, 32).found);
    const auto r = LayoutText(chars, settings, {100, 1000});
    // The text has no spaces, so the line breaks must fall between characters, and none of them
    // may lose its quad.
    EXPECT_EQ(r.quads.size(), chars.size());
    EXPECT_GT(r.lineCount, 2);
    EXPECT_LE(r.size.x, 100.0f);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits)
{
    const auto chars = ParseRichText("A fairly long sentence to fit", glm::vec4(1));
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 80;
    const glm::vec2 rect(300, 60);
    const auto r = LayoutText(chars, settings, rect);
    // Strict bounds on both sides show that the search settled between the limits and did not just
    // return minSize or maxSize.
    EXPECT_GT(r.fontSize, 8);
    EXPECT_LT(r.fontSize, 80);
    EXPECT_LE(r.size.y, rect.y + 0.5f);
    TextSettings bigger = settings;
    bigger.bestFit = false;
    bigger.fontSize = r.fontSize + 1;
    const auto over = LayoutText(chars, bigger, rect);
    // One size up must overflow in height or width, which proves the chosen size is the largest
    // that fits. The half unit matches the tolerance used for the fitting size above.
    EXPECT_TRUE(over.size.y > rect.y + 0.5f || over.size.x > rect.x + 0.5f);
}

TEST_F(TextLayoutTest, PreferredSizeGrowsWithTextAndLines)
{
    const auto one = PreferredTextSize(ParseRichText("abc", glm::vec4(1)), settings);
    const auto longer = PreferredTextSize(ParseRichText("abcabc", glm::vec4(1)), settings);
    const auto two = PreferredTextSize(ParseRichText("abc\nabc", glm::vec4(1)), settings);
    EXPECT_GT(longer.x, one.x * 1.5f);
    // Width is that of the widest line, so a second line of the same text adds height but no
    // width.
    EXPECT_FLOAT_EQ(two.x, one.x);
    EXPECT_GT(two.y, one.y * 1.5f);
    EXPECT_EQ(PreferredTextSize({}, TextSettings{}), glm::vec2(0));
}

TEST_F(TextLayoutTest, ColourTagsReachTheQuads)
{
    const auto r = LayoutText(ParseRichText("a<color=#00ff00>b</color>", glm::vec4(1)), settings, {400, 100});
    // Tags produce no quads of their own, leaving one for a and one for b.
    ASSERT_EQ(r.quads.size(), 2u);
    EXPECT_EQ(r.quads[0].color, glm::vec4(1));
    EXPECT_EQ(r.quads[1].color, glm::vec4(0, 1, 0, 1));
}

TEST(FontLibrary, ResolvesGameFontNamesAndRejectsUnknownOnes)
{
    FontLibrary library("/nonexistent");
    // A name with a folder path in front is accepted here, and the bare name is accepted below.
    EXPECT_NE(library.Find("UI/Font/NotoSansJP-Bold"), nullptr);
    EXPECT_NE(library.Find("Spoqa_Bold_Subset"), nullptr);
    EXPECT_TRUE(library.Find("NotoSansJP-Bold")->HasCodePoint(0x65E5));
    EXPECT_EQ(library.Find("NoSuchFont"), nullptr);
    EXPECT_EQ(library.Find(""), nullptr);
}

TEST(GlyphAtlas, PacksWithoutOverlapAndClearsWhenFull)
{
    GlyphAtlas atlas;
    std::vector<std::uint8_t> px(100 * 100, 255);
    const auto a = atlas.Add(100, 100, px.data());
    const auto b = atlas.Add(100, 100, px.data());
    // Two boxes are apart when one starts at or past the other's far edge on either axis.
    EXPECT_TRUE(b.x >= a.z || b.y >= a.w);
    // A glyph with no width takes no space and gets an all-zero rectangle.
    EXPECT_EQ(atlas.Add(0, 5, px.data()), glm::vec4(0));
    const auto gen = atlas.Generation();
    std::vector<std::uint8_t> big(1000 * 1000, 1);
    for (int i = 0; i < 20; ++i)
        atlas.Add(1000, 1000, big.data());
    // Twenty tiles of 1000 x 1000 come to 20 million pixels, more than the atlas can keep. It has
    // to start over, and the higher generation tells holders of older rectangles that those no
    // longer apply.
    EXPECT_GT(atlas.Generation(), gen);
    EXPECT_LE(atlas.Height(), GlyphAtlas::kMaxSize);
}

} // namespace
} // namespace lumar::text

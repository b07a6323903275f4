/*
 * Checks how tagged text turns into plain strings and coloured characters, and how UTF-8 bytes
 * turn into code points and back. The tests call free functions on literal input and share no
 * state. Tables cover the tag grammar and colour values, and separate tests cover nesting, the
 * literal mode and malformed bytes.
 */
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace lumar::text
{
namespace
{

struct StripCase
{
    const char* input;
    const char* plain;
};

TEST(RichText, StripsOnlyWellFormedColourTags)
{
    // A rejected opening tag stays as text, but its closing tag is still removed, so the short hex
    // row loses just its last eight characters.
    const StripCase cases[] = {
        {"plain", "plain"},
        {"<color=#ff0000>red</color> text", "red text"},
        {"a<color=#00ff0080>b</color>c", "abc"},
        {"<color=#fff>short hex stays</color>", "<color=#fff>short hex stays"},
        {"<color=#gg0000>bad</color>", "<color=#gg0000>bad"},
        {"<color=#ff0000 unterminated", "<color=#ff0000 unterminated"},
        {"<b>other tags stay</b>", "<b>other tags stay</b>"},
        {"</color>stray close", "stray close"},
        {"x < y", "x < y"},
        {"<color=red>Cannot find fish!!</color>", "Cannot find fish!!"},
        {"<color=\"#ff0000\">quoted</color>", "quoted"},
        {"<color=reddish>unknown name</color>", "<color=reddish>unknown name"},
        {"<color=>empty</color>", "<color=>empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripRichText(c.input), c.plain) << c.input;
}

TEST(RichText, NestedColoursRestoreTheOuterOne)
{
    const glm::vec4 base(1, 1, 1, 0.5f);
    auto chars = ParseRichText("a<color=#ff0000>b<color=#0000ff>c</color>d</color>e", base);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_EQ(chars[0].color, base);
    EXPECT_EQ(chars[1].color, glm::vec4(1, 0, 0, 0.5f)); // tag alpha is multiplied by the base alpha
    EXPECT_EQ(chars[2].color, glm::vec4(0, 0, 1, 0.5f));
    // The first close tag drops only the blue, so d is red again. The second brings e back to the
    // base.
    EXPECT_EQ(chars[3].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(chars[4].color, base);
}

TEST(RichText, NamedColoursAndQuotedValues)
{
    struct Case
    {
        const char* tag;
        glm::vec4 color;
    };
    const Case cases[] = {
        {"<color=red>", {1, 0, 0, 1}},         {"<color=green>", {0, 128 / 255.0f, 0, 1}},
        {"<color=yellow>", {1, 1, 0, 1}},      {"<color=white>", {1, 1, 1, 1}},
        {"<color=\"#0000ff\">", {0, 0, 1, 1}}, {"<color=#00ff0080>", {0, 1, 0, 128 / 255.0f}},
    };
    for (const auto& c : cases)
    {
        auto chars = ParseRichText(std::string(c.tag) + "x</color>", glm::vec4(1));
        ASSERT_EQ(chars.size(), 1u) << c.tag;
        EXPECT_EQ(chars[0].color, c.color) << c.tag;
    }
}

TEST(RichText, WithoutRichFlagTagsAreLiteral)
{
    auto chars = ParseRichText("<color=#ff0000>r</color>", glm::vec4(1), false);
    // With tags left as text, 15 characters of opening tag, 1 letter and 8 of closing tag make 24.
    EXPECT_EQ(chars.size(), 24u);
}

TEST(Utf8, DecodesMultiByteAndReplacesMalformedBytes)
{
    EXPECT_EQ(ToUtf32("a\xC3\xA9\xED\x95\x9C\xF0\x9F\x90\x9F"),
              (std::u32string{U'a', 0xE9, 0xD55C, 0x1F41F}));
    // The literal is split because a hex escape swallows following hex digits, and 'a' is one.
    EXPECT_EQ(ToUtf32("\xFF"
                      "a"),
              (std::u32string{0xFFFD, U'a'}));
    // Two bad bytes give two replacement characters, not one for the whole sequence.
    EXPECT_EQ(ToUtf32("\xE0\x80"), (std::u32string{0xFFFD, 0xFFFD})); // truncated sequence
    std::string back;
    AppendUtf8(U"\u00e9\ud55c", back);
    EXPECT_EQ(back, "\xC3\xA9\xED\x95\x9C");
}

} // namespace
} // namespace lumar::text

/*
 * Splits UTF-8 text into code points that each carry a colour, consuming colour tags on the way.
 * ParseRichText walks the text once and asks MatchTag at every '<'; a match moves the position
 * past the tag and changes a stack of colours, and anything else is decoded as ordinary text.
 * Malformed tags are thus never an error: they simply show up in the output.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <optional>

namespace lumar::text
{
namespace
{

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<glm::vec4> ParseHexColor(std::string_view hex)
{
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 1, so a six-digit colour is opaque.
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2)
    {
        auto hi = HexDigit(hex[i]);
        auto lo = HexDigit(hex[i + 1]);
        if (!hi || !lo)
            return std::nullopt;
        // "a5" gives 10 * 16 + 5 = 165, or about 0.647.
        channels[i / 2] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

// The colour names rich text knows, as the common rich-text markup defines them.
std::optional<glm::vec4> NamedColor(std::string_view name)
{
    struct Named
    {
        std::string_view name;
        std::string_view hex;
    };
    static constexpr Named kNames[] = {
        {"aqua", "00ffff"},   {"black", "000000"},     {"blue", "0000ff"},    {"brown", "a52a2a"},
        {"cyan", "00ffff"},   {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"green", "008000"},
        {"grey", "808080"},   {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"},
        {"maroon", "800000"}, {"navy", "000080"},      {"olive", "808000"},   {"orange", "ffa500"},
        {"purple", "800080"}, {"red", "ff0000"},       {"silver", "c0c0c0"},  {"teal", "008080"},
        {"white", "ffffff"},  {"yellow", "ffff00"},
    };
    // The match is exact and case-sensitive: "Red" is not a known name, so its tag stays visible
    // as text.
    for (const Named& n : kNames)
    {
        if (n.name == name)
            return ParseHexColor(n.hex);
    }
    return std::nullopt;
}

// A tag's value: "#rrggbb", "#rrggbbaa" or a colour name, optionally in double quotes.
std::optional<glm::vec4> ParseColorValue(std::string_view value)
{
    // The size check keeps a lone quote from being taken as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#')
        return ParseHexColor(value.substr(1));
    return NamedColor(value);
}

// Length of a well-formed tag at `pos`, or 0. Fills `color` for an opening tag.
std::size_t MatchTag(std::string_view s, std::size_t pos, bool& closing, glm::vec4& color)
{
    constexpr std::string_view kClose = "</color>";
    constexpr std::string_view kOpen = "<color=";
    if (s.substr(pos, kClose.size()) == kClose)
    {
        closing = true;
        return kClose.size();
    }
    if (s.substr(pos, kOpen.size()) != kOpen)
        return 0;
    const std::size_t end = s.find('>', pos + kOpen.size());
    if (end == std::string_view::npos)
        return 0;
    auto parsed = ParseColorValue(s.substr(pos + kOpen.size(), end - pos - kOpen.size()));
    if (!parsed)
        return 0;
    closing = false;
    color = *parsed;
    // For "<color=red>" at position 0 the '>' is at 10, so the length is 11.
    return end - pos + 1;
}

} // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, glm::vec4 baseColor, bool rich)
{
    std::vector<StyledChar> out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(utf8.size());
    std::vector<glm::vec4> stack;
    std::size_t pos = 0;
    while (pos < utf8.size())
    {
        if (rich && utf8[pos] == '<')
        {
            bool closing = false;
            glm::vec4 color{};
            if (std::size_t len = MatchTag(utf8, pos, closing, color))
            {
                if (closing)
                {
                    // A closing tag with nothing open is still swallowed, but has no effect.
                    if (!stack.empty())
                        stack.pop_back();
                }
                else
                {
                    // Alpha is scaled by the base colour, not by the enclosing tag, so nesting
                    // does not compound it. With a base alpha of 0.5, "#ff000080" ends up at about
                    // 0.25.
                    stack.push_back(glm::vec4(color.r, color.g, color.b, color.a * baseColor.a));
                }
                pos += len;
                continue;
            }
        }
        // The loop relies on this call to move pos forward.
        const char32_t cp = DecodeUtf8(utf8, pos);
        out.push_back({cp, stack.empty() ? baseColor : stack.back()});
    }
    return out;
}

std::string StripRichText(std::string_view utf8)
{
    std::u32string cps;
    // Going through the same parser removes just the tags it would consume and keeps malformed
    // ones; the colour passed in is discarded.
    for (const auto& c : ParseRichText(utf8, glm::vec4(1.0f)))
        cps.push_back(c.codePoint);
    std::string out;
    AppendUtf8(cps, out);
    return out;
}

} // namespace lumar::text

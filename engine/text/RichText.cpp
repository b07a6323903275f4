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
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2)
    {
        auto hi = HexDigit(hex[i]);
        auto lo = HexDigit(hex[i + 1]);
        if (!hi || !lo)
            return std::nullopt;
        channels[i / 2] = static_cast<float>(*hi * 16 + *lo) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

// Length of a well-formed tag at `pos`, or 0. Fills `color` for an opening tag.
std::size_t MatchTag(std::string_view s, std::size_t pos, bool& closing, glm::vec4& color)
{
    constexpr std::string_view kClose = "</color>";
    constexpr std::string_view kOpen = "<color=#";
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
    auto parsed = ParseHexColor(s.substr(pos + kOpen.size(), end - pos - kOpen.size()));
    if (!parsed)
        return 0;
    closing = false;
    color = *parsed;
    return end - pos + 1;
}

} // namespace

std::vector<StyledChar> ParseRichText(std::string_view utf8, glm::vec4 baseColor, bool rich)
{
    std::vector<StyledChar> out;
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
                    if (!stack.empty())
                        stack.pop_back();
                }
                else
                {
                    stack.push_back(glm::vec4(color.r, color.g, color.b, color.a * baseColor.a));
                }
                pos += len;
                continue;
            }
        }
        const char32_t cp = DecodeUtf8(utf8, pos);
        out.push_back({cp, stack.empty() ? baseColor : stack.back()});
    }
    return out;
}

std::string StripRichText(std::string_view utf8)
{
    std::u32string cps;
    for (const auto& c : ParseRichText(utf8, glm::vec4(1.0f)))
        cps.push_back(c.codePoint);
    std::string out;
    AppendUtf8(cps, out);
    return out;
}

} // namespace lumar::text

/*
 * Breaks styled characters into lines and places one quad per visible glyph inside a rectangle.
 * LayoutText settles the font size, then Measure runs BreakLines and adds the font's metrics for
 * that size; PreferredTextSize stops after measuring. The advances computed for line breaking are
 * reused for placement, so line widths and pen positions agree. Lines refer to characters by index
 * into the input vector, which must not change during the call.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <algorithm>

namespace lumar::text
{
namespace
{

struct Line
{
    std::size_t begin = 0;
    std::size_t end = 0; // exclusive, trailing spaces excluded
    float width = 0;
};

bool BreaksAnywhere(char32_t cp)
{
    return cp >= 0x2E80; // CJK scripts wrap between any two characters
}

// Greedy wrapping in one pass: `brk` remembers the latest place the line may end, and an
// overflowing character sends the line back to it. The last line is pushed unconditionally, so
// empty text gives one empty line and a closing line break adds one.
std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, Font& font, int size, float maxWidth,
                             std::vector<float>& advances)
{
    advances.resize(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        advances[i] = chars[i].codePoint == U'\n' ? 0.0f : font.GetGlyph(chars[i].codePoint, size).advance;

    struct Break
    {
        std::size_t end = 0;
        std::size_t next = 0;
        float width = 0;
        bool valid = false;
    };
    std::vector<Line> lines;
    Line line;
    Break brk;
    float width = 0;
    for (std::size_t i = 0; i < chars.size(); ++i)
    {
        const char32_t cp = chars[i].codePoint;
        if (cp == U'\n')
        {
            line.end = i;
            line.width = width;
            lines.push_back(line);
            line = Line{i + 1, i + 1, 0};
            width = 0;
            brk = {};
            continue;
        }
        if (cp == U' ')
        {
            // Stores the width before this space, so the line can end at i and the next begin at i
            // + 1. A space skips the overflow test and may hang past maxWidth.
            brk = {i, i + 1, width, true};
            width += advances[i];
            continue;
        }
        // The i > line.begin test keeps the break from producing an empty line and keeps chars[i -
        // 1] inside this line.
        if (i > line.begin && (BreaksAnywhere(cp) || BreaksAnywhere(chars[i - 1].codePoint)))
            brk = {i, i, width, true};
        // A line takes at least one character even when that character alone is wider than
        // maxWidth.
        if (maxWidth > 0 && width + advances[i] > maxWidth && i > line.begin)
        {
            std::size_t next = i;
            // A break at the line's very start, after a leading space, would leave an empty line,
            // so the word is cut at i instead.
            if (brk.valid && brk.end > line.begin)
            {
                line.end = brk.end;
                line.width = brk.width;
                next = brk.next;
            }
            else
            {
                line.end = i;
                line.width = width;
            }
            lines.push_back(line);
            while (next < i && chars[next].codePoint == U' ')
                ++next;
            line = Line{next, next, 0};
            width = 0;
            // Characters after the break move to the new line and are measured again. With
            // advances of 10 and maxWidth 45, "ab cd" overflows at 'd': the line becomes "ab" with
            // width 20, and the new one starts with 10 for 'c'.
            for (std::size_t k = next; k < i; ++k)
                width += advances[k];
            // The old break lies in the finished line and must not be used for the new one.
            brk = {};
        }
        width += advances[i];
    }
    line.end = chars.size();
    line.width = width;
    lines.push_back(line);

    // A break at the second of two spaces leaves the first inside the line, and a line break or
    // the end of the text can follow spaces too. Trimming here keeps them out of centring and
    // right alignment.
    for (auto& l : lines)
    {
        while (l.end > l.begin && chars[l.end - 1].codePoint == U' ')
        {
            l.width -= advances[l.end - 1];
            --l.end;
        }
    }
    return lines;
}

struct Measured
{
    std::vector<Line> lines;
    std::vector<float> advances;
    LineMetrics metrics;
    float lineStep = 0;
    float width = 0;
    float height = 0;
};

Measured Measure(const std::vector<StyledChar>& chars, Font& font, int size, float lineSpacing,
                 float maxWidth)
{
    Measured m;
    m.lines = BreakLines(chars, font, size, maxWidth, m.advances);
    m.metrics = font.Metrics(size);
    m.lineStep = m.metrics.lineHeight * lineSpacing;
    for (const auto& l : m.lines)
        m.width = std::max(m.width, l.width);
    // The first line takes the glyph height and each further one adds lineStep. With ascender 24,
    // descender -8 and a step of 36, three lines are 32 + 72 = 104 high.
    const float glyphHeight = m.metrics.ascender - m.metrics.descender;
    m.height = m.lines.empty() ? 0.0f : glyphHeight + m.lineStep * static_cast<float>(m.lines.size() - 1);
    return m;
}

} // namespace

TextLayoutResult LayoutText(const std::vector<StyledChar>& chars, const TextSettings& settings,
                            glm::vec2 rectSize)
{
    TextLayoutResult result;
    if (!settings.font || settings.fontSize <= 0)
        return result;
    Font& font = *settings.font;
    // BreakLines takes 0 as no wrapping.
    const float maxWidth = settings.wrap ? rectSize.x : 0.0f;

    int size = settings.fontSize;
    // Binary search for the largest size that fits, which relies on larger sizes not fitting once
    // a smaller one fails. Starting from `lo` means the minimum is used when nothing fits. For 10
    // to 40 the first try is 25, then 33 if that fits.
    if (settings.bestFit)
    {
        int lo = std::max(1, settings.minSize);
        int hi = std::max(lo, settings.maxSize);
        size = lo;
        while (lo <= hi)
        {
            const int mid = (lo + hi) / 2;
            const Measured m = Measure(chars, font, mid, settings.lineSpacing, maxWidth);
            if (m.height <= rectSize.y + 0.5f && m.width <= rectSize.x + 0.5f)
            {
                size = mid;
                lo = mid + 1;
            }
            else
            {
                hi = mid - 1;
            }
        }
    }
    // Measured again because the last size tried may not be the one chosen.
    const Measured m = Measure(chars, font, size, settings.lineSpacing, maxWidth);
    result.fontSize = size;
    result.size = {m.width, m.height};
    result.lineCount = static_cast<int>(m.lines.size());
    result.chars.assign(chars.size(), CharPlacement{});
    result.ascender = m.metrics.ascender;
    result.descender = m.metrics.descender;

    // Depends on the order of TextAnchor, three columns to a row: LowerCenter is 7, giving column
    // 1 and row 2.
    const int column = static_cast<int>(settings.alignment) % 3; // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(settings.alignment) / 3;    // 0 upper, 1 middle, 2 lower
    // The y of the text block's upper edge. In a rectangle 200 high, text 100 high gets 200, 150
    // or 100 for upper, middle and lower.
    float top = rectSize.y;
    if (row == 1)
        top = (rectSize.y + m.height) * 0.5f;
    else if (row == 2)
        top = m.height;

    float baseline = top - m.metrics.ascender;
    for (const auto& l : m.lines)
    {
        float x = 0;
        if (column == 1)
            x = (rectSize.x - l.width) * 0.5f;
        else if (column == 2)
            x = rectSize.x - l.width;
        // The index comes from the element's address, so `l` must stay a reference into m.lines.
        const int lineIndex = static_cast<int>(&l - m.lines.data());
        for (std::size_t i = l.begin; i < l.end; ++i)
        {
            result.chars[i] = {x, baseline, m.advances[i], lineIndex};
            const Glyph g = font.GetGlyph(chars[i].codePoint, size);
            // A glyph without area still gets its placement and moves the pen, but adds no quad.
            if (g.width > 0 && g.height > 0)
            {
                GlyphQuad q;
                q.rect = {x + g.bearingX, baseline + g.bearingY - g.height, x + g.bearingX + g.width,
                          baseline + g.bearingY};
                q.atlasRect = g.atlasRect;
                q.color = chars[i].color;
                result.quads.push_back(q);
            }
            x += m.advances[i];
        }
        baseline -= m.lineStep;
    }
    return result;
}

// Uses wrapWidth and fontSize directly; the `wrap` and `bestFit` settings have no effect here.
glm::vec2 PreferredTextSize(const std::vector<StyledChar>& chars, const TextSettings& settings,
                            float wrapWidth)
{
    if (!settings.font || settings.fontSize <= 0)
        return glm::vec2(0.0f);
    const Measured m = Measure(chars, *settings.font, settings.fontSize, settings.lineSpacing, wrapWidth);
    return {m.width, m.height};
}

} // namespace lumar::text

/*
 * Packs glyph bitmaps left to right on shelves in a fixed-width, row-major buffer. Add has Reserve
 * find a cell, clears the atlas and retries once if that fails, then copies the rows in.
 */
#include "engine/text/GlyphAtlas.h"

#include <cstring>

namespace lumar::text
{

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<std::size_t>(kWidth * height), 0) {}

void GlyphAtlas::Clear()
{
    height = 256;
    pixels_.assign(static_cast<std::size_t>(kWidth * height), 0);
    shelfX = shelfY = shelfH = 0;
    ++generation;
    ++revision;
}

bool GlyphAtlas::Reserve(int w, int h, int& x, int& y)
{
    if (w > kWidth)
        return false;
    if (shelfX + w > kWidth)
    {
        shelfY += shelfH;
        shelfX = 0;
        shelfH = 0;
    }
    while (shelfY + h > height)
    {
        if (height >= kMaxSize)
            return false;
        height *= 2;
        // The width never changes, so this only appends zeroed rows and earlier pixel rectangles
        // stay valid.
        pixels_.resize(static_cast<std::size_t>(kWidth * height), 0);
    }
    x = shelfX;
    y = shelfY;
    shelfX += w;
    if (h > shelfH)
        shelfH = h;
    return true;
}

glm::vec4 GlyphAtlas::Add(int w, int h, const std::uint8_t* src)
{
    if (w <= 0 || h <= 0)
        return glm::vec4(0.0f);
    int x = 0;
    int y = 0;
    // The extra pixel separates neighbours: a 10 x 12 glyph takes an 11 x 13 cell, but its
    // returned rectangle is 10 x 12.
    if (!Reserve(w + 1, h + 1, x, y))
    {
        Clear();
        if (!Reserve(w + 1, h + 1, x, y))
            return glm::vec4(0.0f);
    }
    for (int row = 0; row < h; ++row)
        std::memcpy(&pixels_[static_cast<std::size_t>((y + row) * kWidth + x)], src + row * w,
                    static_cast<std::size_t>(w));
    ++revision;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
            static_cast<float>(y + h)};
}

} // namespace lumar::text

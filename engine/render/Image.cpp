/*
 * Stores pixels in one tightly packed byte array, where every access works out its offset from
 * width and channels.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace lumar::render
{

// Negative sizes become 0 and any channel count but 3 becomes 4. The pixel array is sized from the
// corrected members, so 2x3 RGBA gives 24 zero bytes.
Image::Image(int w, int h, int ch)
    : width(std::max(0, w)), height(std::max(0, h)), channels(ch == 3 ? 3 : 4),
      pixels(static_cast<std::size_t>(width) * height * channels, 0)
{
}

glm::u8vec4 Image::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    // In an RGB picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * channels];
    return {p[0], p[1], p[2], channels == 4 ? p[3] : 255};
}

void Image::SetPixel(int x, int y, glm::u8vec4 value)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * channels];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    if (channels == 4)
        p[3] = value.a;
}

void Image::FlipVertically()
{
    const std::size_t row = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> tmp(row);
    // Stops at half height: with 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
    {
        std::uint8_t* a = &pixels[y * row];
        std::uint8_t* b = &pixels[(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

} // namespace lumar::render

#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace lumar::render
{

// An 8-bit-per-channel picture in memory. Rows run from the top of the picture down.
struct Image
{
    int width = 0;
    int height = 0;
    int channels = 4; // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int w, int h, int ch);

    bool Empty() const { return width <= 0 || height <= 0; }
    // Pixel at column x, row y counted from the top; alpha is 255 for RGB pictures.
    glm::u8vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::u8vec4 value);
    // Swaps the row order in place (GL reads rows from the bottom).
    void FlipVertically();
};

} // namespace lumar::render

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace lumar::text
{

// A single-channel (coverage) texture that glyph bitmaps are packed into by shelves.
// Grows by doubling its height up to kMaxSize; when even that is full it is cleared and its
// generation increases, so cached glyphs and layouts know to rebuild.
class GlyphAtlas
{
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas();

    // Reserves a w x h cell (with 1 px padding) and copies `pixels` (row-major, w bytes a row) in.
    // Returns the pixel rectangle (x0, y0, x1, y1); divide by Width()/Height() at draw time.
    // A zero rectangle for an empty glyph.
    glm::vec4 Add(int w, int h, const std::uint8_t* pixels);

    void Clear();

    int Width() const { return kWidth; }
    int Height() const { return height; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Increases whenever earlier rectangles become invalid (a clear).
    std::uint32_t Generation() const { return generation; }
    // Increases on every change of the pixels, for texture upload.
    std::uint32_t Revision() const { return revision; }

private:
    bool Reserve(int w, int h, int& x, int& y);

    int height = 256;
    std::vector<std::uint8_t> pixels_;
    int shelfX = 0;
    int shelfY = 0;
    int shelfH = 0;
    std::uint32_t generation = 0;
    std::uint32_t revision = 0;
};

} // namespace lumar::text

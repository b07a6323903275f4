#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace lumar::text
{

class GlyphAtlas;

// A rasterised glyph at one pixel size. Metrics in pixels, y up from the baseline.
struct Glyph
{
    glm::vec4 atlasRect{0.0f}; // pixel rectangle in the glyph atlas (x0, y0, x1, y1)
    float bearingX = 0;        // left edge of the bitmap from the pen
    float bearingY = 0;        // top edge of the bitmap above the baseline
    float width = 0;
    float height = 0;
    float advance = 0;
    bool found = false; // false when no face of the chain has the code point
};

struct LineMetrics
{
    float ascender = 0;
    float descender = 0; // negative, below the baseline
    float lineHeight = 0;
};

// One font face (a file and a face index) with its glyph cache and a fallback chain for code points
// it lacks. Owned by the FontLibrary; glyphs are packed into the library's shared atlas.
class Font
{
public:
    Font(std::string name, FT_FaceRec_* face, GlyphAtlas& atlas);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    // The glyph for `cp` at `pixelSize`, from this face or the first fallback that has it.
    // Missing everywhere: this face's missing-glyph box with found = false.
    const Glyph& GetGlyph(char32_t cp, int pixelSize);
    LineMetrics Metrics(int pixelSize);
    bool HasCodePoint(char32_t cp) const;
    void AddFallback(Font* font) { fallbacks.push_back(font); }

private:
    const Glyph& Rasterise(char32_t cp, int pixelSize, bool found);
    static std::uint64_t Key(char32_t cp, int pixelSize)
    {
        return (static_cast<std::uint64_t>(cp) << 16) | static_cast<std::uint64_t>(pixelSize & 0xFFFF);
    }

    std::string name;
    FT_FaceRec_* face;
    GlyphAtlas& atlas;
    std::vector<Font*> fallbacks;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::uint32_t atlasGeneration = 0;
};

} // namespace lumar::text

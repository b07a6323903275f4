#pragma once

#include "engine/text/RichText.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace lumar::text
{

class Font;

enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings
{
    Font* font = nullptr;
    int fontSize = 32;
    float lineSpacing = 1.0f; // multiple of the font's line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true; // wrap at the rectangle's width; otherwise lines overflow it
    bool bestFit = false;
    int minSize = 10; // best-fit range
    int maxSize = 40;
};

// One glyph to draw: a quad in rectangle space (origin at the lower-left corner, y up), its pixel
// rectangle in the glyph atlas and its colour.
struct GlyphQuad
{
    glm::vec4 rect;      // x0, y0, x1, y1
    glm::vec4 atlasRect; // x0, y0, x1, y1 in atlas pixels
    glm::vec4 color;
};

// Where one input character was placed (for carets and selections): its pen position on the baseline
// and its advance, in rectangle space; line -1 for a character that starts no glyph of a line (a line
// break, a space swallowed by wrapping).
struct CharPlacement
{
    float x = 0;
    float baseline = 0;
    float advance = 0;
    int line = -1;
};

struct TextLayoutResult
{
    std::vector<GlyphQuad> quads;
    int fontSize = 0;     // the size used (the best-fit result when best fit is on)
    glm::vec2 size{0.0f}; // extent of the laid-out lines
    int lineCount = 0;
    std::vector<CharPlacement> chars; // one per input character
    float ascender = 0;               // of the font at the size used, from the baseline
    float descender = 0;
};

// Lays `chars` out in a rectangle of `rectSize`.
TextLayoutResult LayoutText(const std::vector<StyledChar>& chars, const TextSettings& settings,
                            glm::vec2 rectSize);

// Size the text wants: the widest line (unwrapped, or wrapped at `wrapWidth` when > 0) and the
// height of all its lines, at settings.fontSize.
glm::vec2 PreferredTextSize(const std::vector<StyledChar>& chars, const TextSettings& settings,
                            float wrapWidth = 0);

} // namespace lumar::text

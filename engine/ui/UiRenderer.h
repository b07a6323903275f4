#pragma once

#include "engine/ui/DrawList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace lumar::ui
{

class SpriteAtlas;

// Builds the frame's UI draw list from every enabled canvas (works without GL).
void BuildDrawList(DrawList& out);

// Draws a DrawList with OpenGL 3.3 (one shader, one dynamic vertex buffer, scissor clipping).
// Create it with a current GL context; atlas pages and the glyph atlas are uploaded on first use
// and again when the glyph atlas changes.
class GlUiRenderer
{
public:
    GlUiRenderer();
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // False when the shader failed to build (logged); Draw then does nothing.
    bool ok() const { return program != 0; }
    // Draws into the bound framebuffer of `width` x `height` pixels.
    void Draw(const DrawList& list, int width, int height);

private:
    std::uint32_t TextureFor(const UiTexture& texture, bool& coverage);

    std::uint32_t program = 0;
    std::uint32_t vao = 0;
    std::uint32_t vbo = 0;
    std::uint32_t white = 0;
    std::uint32_t glyphs = 0;
    std::uint32_t glyphRevision = ~0u;
    int glyphHeight = 0;
    int locScreen = -1;
    int locTexture = -1;
    int locCoverage = -1;
    std::unordered_map<const SpriteAtlas*, std::uint32_t> pages;
};

} // namespace lumar::ui

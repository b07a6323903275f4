#pragma once

#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumar::render
{
class TextureBase;
}

namespace lumar::ui
{

class SpriteAtlas;

// What a quad samples.
struct UiTexture
{
    enum class Kind : std::uint8_t
    {
        White, // untextured: the colour alone
        Atlas, // an RGBA sprite atlas page
        Glyph, // the text glyph atlas (coverage in red)
        Raw,   // a GL texture id owned by someone else, or an engine texture resolved when drawn
    };
    Kind kind = Kind::White;
    const SpriteAtlas* atlas = nullptr;
    std::uint32_t rawId = 0;
    // A render texture or picture of the renderer (held by the list until it is next cleared); the GL
    // renderer asks the renderer for its name, so the list itself needs no GL.
    const render::TextureBase* texture = nullptr;
    bool operator==(const UiTexture&) const = default;
};

struct UiVertex
{
    glm::vec2 position; // screen pixels, y up
    glm::vec2 uv;
    glm::vec4 color;
};

// A run of quads with one texture and clip rectangle.
struct UiBatch
{
    UiTexture texture;
    Rect clip; // screen pixels
    bool clipped = false;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0; // 6 per quad
};

// The frame's UI geometry in draw order, batched by texture and clip. Built on every path (also
// headless); the GL renderer uploads and draws it.
class DrawList
{
public:
    void Clear();
    // A quad from four corners (lower-left, lower-right, upper-right, upper-left) with its UVs.
    void AddQuad(const glm::vec2 corners[4], const glm::vec4& uv, const glm::vec4& color,
                 const UiTexture& texture, const Rect* clip);
    // The same with one UV per corner.
    void AddQuadUv(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
                   const UiTexture& texture, const Rect* clip);
    const std::vector<UiVertex>& Vertices() const { return vertices; }
    const std::vector<UiBatch>& Batches() const { return batches; }
    std::size_t QuadCount() const { return vertices.size() / 6; }
    // Keeps a texture that quads sample alive until the next Clear (its image may go before the draw).
    void Retain(std::shared_ptr<const render::TextureBase> texture);

private:
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
    std::vector<std::shared_ptr<const render::TextureBase>> retained;
};

} // namespace lumar::ui

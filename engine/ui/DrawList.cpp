/*
 * Collects UI quads as triangles and groups neighbouring ones into batches. AddQuad expands its UV
 * rectangle and passes on to AddQuadUv, which fills the vertices and batches together, so a
 * batch's range indexes the shared vertex array. Clear empties both and releases the retained
 * textures.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace lumar::ui
{

void DrawList::Clear()
{
    vertices.clear();
    batches.clear();
    retained.clear();
}

void DrawList::Retain(std::shared_ptr<const render::TextureBase> texture)
{
    if (texture && std::find(retained.begin(), retained.end(), texture) == retained.end())
        retained.push_back(std::move(texture));
}

void DrawList::AddQuad(const glm::vec2 corners[4], const glm::vec4& uv, const glm::vec4& color,
                       const UiTexture& texture, const Rect* clip)
{
    // `uv` holds the lower-left corner in x, y and the upper-right in z, w.
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    AddQuadUv(corners, uvs, color, texture, clip);
}

void DrawList::AddQuadUv(const glm::vec2 corners[4], const glm::vec2 uvs[4], const glm::vec4& color,
                         const UiTexture& texture, const Rect* clip)
{
    // Invisible quads add neither vertices nor a batch, so QuadCount can be below the number of
    // calls.
    if (color.a <= 0.0f)
        return;
    const bool clipped = clip != nullptr;
    const Rect clipRect = clip ? *clip : Rect{};
    if (clipped && (clipRect.width() <= 0 || clipRect.height() <= 0))
        return;
    // Just the last batch is compared: textures A, B, A make three batches, since joining both A
    // runs would change the draw order.
    if (batches.empty() || !(batches.back().texture == texture) || batches.back().clipped != clipped ||
        (clipped && !(batches.back().clip == clipRect)))
    {
        UiBatch b;
        b.texture = texture;
        b.clip = clipRect;
        b.clipped = clipped;
        b.firstVertex = static_cast<std::uint32_t>(vertices.size());
        batches.push_back(b);
    }
    // Two triangles share the diagonal from corner 0 to corner 2.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        vertices.push_back({corners[i], uvs[i], color});
    batches.back().vertexCount += 6;
}

} // namespace lumar::ui

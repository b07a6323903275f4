#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumar::ui
{

class SpriteAtlas;

// A named region of an atlas page. Pixel values, y down from the page's top-left.
struct Sprite
{
    std::string name;
    const SpriteAtlas* atlas = nullptr;
    glm::vec4 pixelRect{0.0f}; // x, y, w, h
    glm::vec4 border{0.0f};    // left, bottom, right, top insets for sliced drawing

    glm::vec2 size() const { return {pixelRect.z, pixelRect.w}; }
    // UVs of the lower-left (x, y) and upper-right (z, w) corners; v counts page rows from the top,
    // as the page is uploaded row by row.
    glm::vec4 uv() const;
};

// One generated atlas: an RGBA page and its index of sprites by name. The index is JSON:
// {"texture": "<png next to it>", "width": W, "height": H,
//  "sprites": {"name": {"x":, "y":, "w":, "h":, "border": [l, b, r, t]}}}
class SpriteAtlas
{
public:
    // Loads "<path>.json" and its page; null (logged) when either is missing or malformed. Loads of
    // one file share the atlas while it is held.
    static std::shared_ptr<SpriteAtlas> LoadFile(const std::string& indexPath);
    // Builds an atlas from an index and pixels in memory (tests).
    static std::shared_ptr<SpriteAtlas> FromMemory(std::string name, int width, int height,
                                                   std::vector<std::uint8_t> rgba,
                                                   std::vector<Sprite> sprites);

    const std::string& Name() const { return name; }
    // The sprite of that name, or null.
    const Sprite* Find(std::string_view spriteName) const;
    std::vector<std::string> SpriteNames() const;
    int Width() const { return width; }
    int Height() const { return height; }
    // RGBA rows from the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    static std::shared_ptr<SpriteAtlas> LoadFileUncached(const std::string& indexPath);

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::unordered_map<std::string, Sprite> sprites;
};

// The atlases UI images look sprites up in, in list order (the first that holds a name wins).
class SpriteRegistry
{
public:
    void Add(std::shared_ptr<SpriteAtlas> atlas);
    void Clear() { atlases.clear(); }
    // Null for an empty name, without asking any atlas, and when no atlas holds it.
    const Sprite* GetSprite(std::string_view spriteName) const;
    const std::vector<std::shared_ptr<SpriteAtlas>>& Atlases() const { return atlases; }

    // The shared registry; loads content/Sprites/ui_atlas on first use.
    static SpriteRegistry& Shared();

private:
    std::vector<std::shared_ptr<SpriteAtlas>> atlases;
};

} // namespace lumar::ui

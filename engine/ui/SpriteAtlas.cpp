/*
 * Reads sprite atlases from a JSON index and its PNG page, and resolves sprite names to regions of
 * that page. LoadFile answers from a cache or calls LoadFileUncached, which turns the page into
 * RGBA and hands it with the sprite list to FromMemory. Lookups give out raw pointers into the
 * atlas, so a Sprite pointer lasts only as long as someone holds the shared atlas. SpriteRegistry
 * is such a holder: clearing it can end the life of sprites obtained through it.
 */
#include "engine/ui/SpriteAtlas.h"

#include <mutex>
#include <unordered_map>

#include "engine/render/PngFile.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>

namespace lumar::ui
{

// The lower-left corner takes the larger v, since v grows downwards. On a 256x128 page, the rect
// (64, 32, 32, 16) gives (0.25, 0.375, 0.375, 0.25): the bottom row is 32 + 16 = 48, and 48 / 128
// = 0.375.
glm::vec4 Sprite::uv() const
{
    // Without a page of positive size there is nothing to divide by, so the unit square is
    // returned.
    if (!atlas || atlas->Width() <= 0 || atlas->Height() <= 0)
        return {0, 0, 1, 1};
    const float w = static_cast<float>(atlas->Width());
    const float h = static_cast<float>(atlas->Height());
    return {pixelRect.x / w, (pixelRect.y + pixelRect.w) / h, (pixelRect.x + pixelRect.z) / w,
            pixelRect.y / h};
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromMemory(std::string atlasName, int w, int h,
                                                     std::vector<std::uint8_t> rgba, std::vector<Sprite> list)
{
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name = std::move(atlasName);
    atlas->width = w;
    atlas->height = h;
    atlas->pixels = std::move(rgba);
    for (auto& s : list)
    {
        // The back pointer is raw because a shared one would form a cycle with the map below and
        // keep the atlas alive for good.
        s.atlas = atlas.get();
        // emplace keeps the first entry, so a later sprite with a duplicate name is dropped.
        atlas->sprites.emplace(s.name, s);
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::string& indexPath)
{
    // An atlas does not change once loaded: loads of one index file share it while it is in use.
    static std::mutex mutex;
    // Weak entries let an atlas die with its last user; the next load finds the entry expired and
    // reads the file again.
    static std::unordered_map<std::string, std::weak_ptr<SpriteAtlas>> loaded;
    // Normalising is purely textual: "a/./b.json" and "a/b.json" share a key, but a relative and
    // an absolute path to one file do not.
    const std::string key = std::filesystem::path(indexPath).lexically_normal().string();
    // Held across the load itself, so two threads asking for the same file cannot both read it;
    // loads of other files wait too.
    std::lock_guard lock(mutex);
    if (auto shared = loaded[key].lock())
        return shared;
    auto atlas = LoadFileUncached(indexPath);
    // A failed load is not stored, so the next call tries again.
    if (atlas)
        loaded[key] = atlas;
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFileUncached(const std::string& indexPath)
{
    namespace fs = std::filesystem;
    const fs::path index = indexPath;
    std::ifstream in(index);
    if (!in)
    {
        Log::Error("failed to load sprite atlas {}: no index", indexPath);
        return nullptr;
    }
    // Parsing, at() and get() throw on malformed JSON, a missing key or a wrong type; the handler
    // below turns that into a logged null.
    try
    {
        const auto j = nlohmann::ordered_json::parse(in);
        const fs::path page = index.parent_path() / j.at("texture").get<std::string>();
        std::string error;
        auto image = render::ReadPng(page.string(), &error);
        if (!image)
        {
            Log::Error("failed to load sprite atlas {}: {}", indexPath, error);
            return nullptr;
        }
        std::vector<std::uint8_t> rgba;
        if (image->channels == 4)
        {
            rgba = std::move(image->pixels);
        }
        else
        {
            // The cast comes first so that the product is computed in size_t rather than int.
            rgba.reserve(static_cast<std::size_t>(image->width) * image->height * 4);
            for (int y = 0; y < image->height; ++y)
                for (int x = 0; x < image->width; ++x)
                {
                    const auto p = image->GetPixel(x, y);
                    rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
                }
        }
        std::vector<Sprite> list;
        for (const auto& [spriteName, s] : j.at("sprites").items())
        {
            Sprite sprite;
            sprite.name = spriteName;
            sprite.pixelRect = {s.at("x").get<float>(), s.at("y").get<float>(), s.at("w").get<float>(),
                                s.at("h").get<float>()};
            // The border is optional; without one the insets stay zero.
            if (s.contains("border"))
            {
                const auto& b = s["border"];
                sprite.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(),
                                 b.at(3).get<float>()};
            }
            list.push_back(std::move(sprite));
        }
        // The size comes from the decoded page; the index's own width and height are not read. The
        // name is the file name without its extension, "ui_atlas" for "ui_atlas.json".
        return FromMemory(index.stem().string(), image->width, image->height, std::move(rgba),
                          std::move(list));
    }
    catch (const std::exception& e)
    {
        Log::Error("failed to load sprite atlas {}: {}", indexPath, e.what());
        return nullptr;
    }
}

const Sprite* SpriteAtlas::Find(std::string_view spriteName) const
{
    // The map has no lookup by string_view, hence the temporary string. The address of a map
    // element survives rehashing, so the returned pointer stays good while the atlas lives.
    auto it = sprites.find(std::string(spriteName));
    return it == sprites.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const
{
    // Names come in the hash map's order, which is unspecified; sort them where order matters.
    std::vector<std::string> names;
    for (const auto& [n, s] : sprites)
        names.push_back(n);
    return names;
}

void SpriteRegistry::Add(std::shared_ptr<SpriteAtlas> atlas)
{
    // Dropping null here lets a failed LoadFile result be passed straight in, and lets GetSprite
    // dereference entries unchecked.
    if (atlas)
        atlases.push_back(std::move(atlas));
}

const Sprite* SpriteRegistry::GetSprite(std::string_view spriteName) const
{
    if (spriteName.empty())
        return nullptr;
    for (const auto& atlas : atlases)
    {
        if (const Sprite* s = atlas->Find(spriteName))
            return s;
    }
    return nullptr;
}

SpriteRegistry& SpriteRegistry::Shared()
{
    // Initialised once, even with several threads calling. If the load fails, the registry starts
    // empty and later calls do not retry.
    static SpriteRegistry registry = []
    {
        SpriteRegistry r;
        r.Add(SpriteAtlas::LoadFile((Resources::ContentRoot() / "Sprites/ui_atlas.json").string()));
        return r;
    }();
    return registry;
}

} // namespace lumar::ui

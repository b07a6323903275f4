/*
 * Searches the loaded atlases for a sprite by name and appends new ones from disk. Order matters:
 * when two atlases hold the same name, the one added earlier wins.
 */
#include "game/ui/CAtlasManager.h"

#include "engine/resources/Resources.h"
#include "engine/ui/SpriteAtlas.h"

namespace ExpansionMap
{

const lumar::ui::Sprite* CAtlasManager::GetSprite(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    for (const auto& a : atlas)
    {
        // An empty slot in the public list is skipped, not dereferenced.
        if (!a)
            continue;
        if (const lumar::ui::Sprite* s = a->Find(name))
            return s;
    }
    return nullptr;
}

bool CAtlasManager::AddAtlas(const std::string& path)
{
    auto loaded = lumar::ui::SpriteAtlas::LoadFile(
        (lumar::resources::Resources::ContentRoot() / (path + ".json")).string());
    if (!loaded)
        return false;
    atlas.push_back(std::move(loaded));
    return true;
}

} // namespace ExpansionMap

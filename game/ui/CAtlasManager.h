#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Fwd.h"
#include "game/base/CSingletonMonobehaviour.h"

namespace ExpansionMap
{

// The one place UI sprites are looked up by name, across the game's sprite atlases in list order.
// Lives in the resource "UI/atlas/AtlasManager", which lists the atlases.
class CAtlasManager : public CSingletonMonobehaviour<CAtlasManager>
{
public:
    static constexpr std::string_view kResourcePath = "UI/atlas/AtlasManager";

    std::vector<std::shared_ptr<lumar::ui::SpriteAtlas>> atlas;

    // The first sprite of that name in list order; null for an empty name (no atlas is asked) and
    // when no atlas holds it.
    const lumar::ui::Sprite* GetSprite(std::string_view name) const;
    // Loads the atlas index "<path>.json" under the content root and appends it; false (logged) when
    // it cannot be read.
    bool AddAtlas(const std::string& path);
};

} // namespace ExpansionMap

#pragma once

#include <string>

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class RefFish;

// Shared pieces of the fish popups.
class FishPopupParts
{
public:
    FishPopupParts() = delete;

    static lumar::GameObject* ChildObject(const lumar::Component& owner, const std::string& path);
    template <class T> static T* At(const lumar::Component& owner, const std::string& path);
    static std::string Localised(const std::string& key);
    // The fish's icon sprite on the image (nothing for a null image).
    static void SetIcon(lumar::ui::Image* image, const RefFish& fish);
    // A hidden fish: the rarity text with its grade's name, the title background in the grade's
    // colour and the rarity set shown. Any other fish: both hidden and the background translucent black.
    static void ShowRarity(const RefFish& fish, lumar::ui::Text* textRarity, lumar::GameObject* raritySet,
                           lumar::ui::Image* titleBg);
};

} // namespace ExpansionMap

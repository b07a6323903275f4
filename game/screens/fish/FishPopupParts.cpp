/*
 * Holds the lookup, text, icon and rarity code that fish popups have in common. The lookups return
 * null for a missing part, and the setters accept null images and texts, so a popup can pass on
 * its lookup results unchecked.
 */
#include "game/screens/fish/FishPopupParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishGradeType.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

lumar::GameObject* FishPopupParts::ChildObject(const lumar::Component& owner, const std::string& path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

template <class T> T* FishPopupParts::At(const lumar::Component& owner, const std::string& path)
{
    lumar::GameObject* object = ChildObject(owner, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The template body is in this source file, so other files can link only against the types
// instantiated here. Using At with another component type needs another line like these.
template lumar::ui::Text* FishPopupParts::At<lumar::ui::Text>(const lumar::Component&, const std::string&);
template lumar::ui::Image* FishPopupParts::At<lumar::ui::Image>(const lumar::Component&, const std::string&);

std::string FishPopupParts::Localised(const std::string& key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

void FishPopupParts::SetIcon(lumar::ui::Image* image, const RefFish& fish)
{
    if (image != nullptr)
        image->SetSpriteName(fish.icon);
}

void FishPopupParts::ShowRarity(const RefFish& fish, lumar::ui::Text* textRarity,
                                lumar::GameObject* raritySet, lumar::ui::Image* titleBg)
{
    const bool hidden = fish.is_hidden;
    if (textRarity != nullptr)
    {
        CUIManager::set_active_obj(&textRarity->gameObject(), hidden);
        // The text is left untouched for a fish that is not hidden, as its object is switched off
        // anyway.
        if (hidden)
            textRarity->SetText(Localised(RefFishGradeType::FindTextcode(fish.hidden_grade)));
    }
    CUIManager::set_active_obj(raritySet, hidden);
    if (titleBg == nullptr)
        return;
    // A hidden fish whose grade has no table row also ends up with null here and gets the same
    // fallback colour as an ordinary fish.
    const RefFishGradeType* grade = hidden ? RefFishGradeType::Find(fish.hidden_grade) : nullptr;
    titleBg->color = grade != nullptr
                         ? glm::vec4(grade->color.r, grade->color.g, grade->color.b, grade->color.a) / 255.0f
                         : CUIManager::ToColor(CUIManager::color_bt_disable_alpha);
}

} // namespace ExpansionMap

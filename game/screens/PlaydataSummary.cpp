/*
 * Fills the three summary lines and icons of a save record, and provides the child lookup and text
 * helpers that the terms screens share. Find must come first: it caches the widget pointers that
 * SetIcons, Show and ShowNone then write to. A child that is not found stays null, and the setters
 * skip it, so a partial layout still shows the rest.
 */
#include "game/screens/PlaydataSummary.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/frame/Utility.h"
#include "game/tables/RefStone.h"
#include "game/ui/CAtlasManager.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{
namespace
{

lumar::ui::Image* ChildImage(lumar::GameObject& root, std::string_view path)
{
    lumar::GameObject* object = ChildObject(root, path);
    return object != nullptr ? object->GetComponent<lumar::ui::Image>() : nullptr;
}

void SetSprite(lumar::ui::Image* image, std::string_view name)
{
    if (image == nullptr)
        return;
    CAtlasManager* atlas = CAtlasManager::KeptInstance();
    // With no atlas kept, the sprite is set to null, so an earlier picture does not stay behind.
    image->SetSprite(atlas != nullptr ? atlas->GetSprite(name) : nullptr);
}

void SetText(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}

} // namespace

lumar::GameObject* ChildObject(lumar::GameObject& root, std::string_view path)
{
    // Null covers only a missing child; ChildText and ChildImage also return null when the child
    // exists without the component.
    lumar::Transform* t = root.transform().Find(path);
    return t != nullptr ? &t->gameObject() : nullptr;
}

lumar::ui::Text* ChildText(lumar::GameObject& root, std::string_view path)
{
    lumar::GameObject* object = ChildObject(root, path);
    return object != nullptr ? object->GetComponent<lumar::ui::Text>() : nullptr;
}

void SetLocalized(lumar::ui::Text* text, std::string_view key)
{
    // The text is looked up once, at the call. Unlike BindKey, this leaves no component behind to
    // follow a later language change.
    if (text != nullptr)
        text->SetText(lumar::ui::Localization::Shared().Get(key));
}

void PlaydataSummary::Find(lumar::GameObject& root)
{
    // The pointers are cached and not owned. If the children under root are rebuilt, Find has to
    // run again.
    textLevel = ChildText(root, "Level/Text");
    imageLevel = ChildImage(root, "Level/Icon");
    textFish = ChildText(root, "Fish/Text");
    imageFish = ChildImage(root, "Fish/Icon");
    textCost = ChildText(root, "Cost/Text");
    imageCost = ChildImage(root, "Cost/Icon");
}

void PlaydataSummary::SetIcons() const
{
    const RefStone* stone = RefStone::FindDefault();
    // With no default stone the lookup still goes ahead, with an empty name, instead of skipping
    // the icon.
    SetSprite(imageLevel, stone != nullptr ? std::string_view(stone->icon) : std::string_view());
    SetSprite(imageFish, "IC_Menu_Animal");
    SetSprite(imageCost, "IC_heart_M");
}

void PlaydataSummary::Show(const UserData& userData) const
{
    // The level is turned into text before it goes into the pattern, so 1234 arrives as "1,234".
    SetText(textLevel, lumar::ui::Localization::Shared().GetFormat("text_level",
                                                                   {Utility::Comma(userData.stone.level)}));
    SetText(textFish, Utility::Comma(userData.fishManagement.fishInventory.GetTotalFishCount()));
    SetText(textCost, NumberUtil::StringTrans(userData.vitality.GetCurrentVitality(), 3));
}

void PlaydataSummary::ShowNone() const
{
    SetText(textLevel, "-");
    SetText(textFish, "-");
    SetText(textCost, "-");
}

std::string DateTimeText(const lumar::compat::DateTime& moment)
{
    // The conversion comes before the fields are read, because it can change the day as well:
    // 23:30 UTC on a device at UTC+9 shows as 08:30 of the next day.
    const lumar::compat::DateTime local = moment.ToLocalTime();
    char buffer[32];
    // A four-digit year gives 16 characters plus the terminator, which fits the 32 bytes; snprintf
    // would cut off longer output instead of writing past the end.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", local.Year(), local.Month(), local.Day(),
                  local.Hour(), local.Minute());
    return buffer;
}

} // namespace ExpansionMap

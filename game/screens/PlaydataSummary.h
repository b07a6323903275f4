#pragma once

#include <string>
#include <string_view>

#include "engine/compat/DateTime.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class UserData;

// The stone level, fish count and vitality lines that the data-conflict cells and the account-change
// content show for one save record, with their three icons.
struct PlaydataSummary
{
    lumar::ui::Text* textLevel = nullptr;
    lumar::ui::Image* imageLevel = nullptr;
    lumar::ui::Text* textFish = nullptr;
    lumar::ui::Image* imageFish = nullptr;
    lumar::ui::Text* textCost = nullptr;
    lumar::ui::Image* imageCost = nullptr;

    // Finds "Level/Text", "Level/Icon", "Fish/Text", "Fish/Icon", "Cost/Text" and "Cost/Icon" under root.
    void Find(lumar::GameObject& root);
    // The default stone's icon, "IC_Menu_Animal" and "IC_heart_M".
    void SetIcons() const;
    // "Lv.1,234", the total fish with separators, the vitality in alphabet units (3 digits).
    void Show(const UserData& userData) const;
    // "-" on the three lines.
    void ShowNone() const;
};

// A moment as the players' date-time text: local "yyyy-MM-dd HH:mm".
std::string DateTimeText(const lumar::compat::DateTime& moment);

// The text of a child, or null.
lumar::ui::Text* ChildText(lumar::GameObject& root, std::string_view path);
lumar::GameObject* ChildObject(lumar::GameObject& root, std::string_view path);
void SetLocalized(lumar::ui::Text* text, std::string_view key);

} // namespace ExpansionMap

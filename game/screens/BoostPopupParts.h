#pragma once

#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap::BoostPopupParts
{

// What the booster, Midas-tap and level-up popups share.
template <class T> T* At(const lumar::Component& owner, std::string_view path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
}
void SetText(lumar::ui::Text* text, const std::string& value);
// The atlas sprite of that name; a name the atlas lacks leaves the image as it is.
void SetSprite(lumar::ui::Image* image, std::string_view name);
void Tint(lumar::ui::Button* button, glm::u8vec4 color);
// A float as the popups show it: up to two decimals, trailing zeros dropped.
std::string Decimal(float value);

} // namespace ExpansionMap::BoostPopupParts

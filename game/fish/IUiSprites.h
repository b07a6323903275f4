#pragma once

#include <string_view>

namespace lumar::ui
{
struct Sprite;
} // namespace lumar::ui

namespace ExpansionMap
{

// The UI sprites the fish screens' small parts draw (the game root's sprite atlas).
class IUiSprites
{
public:
    static constexpr std::string_view kServiceName = "IUiSprites";
    virtual ~IUiSprites() = default;

    // A UI sprite by name, or null when no atlas holds it; asked each time a condition line refreshes.
    virtual const lumar::ui::Sprite* GetSprite(std::string_view name) = 0;
};

} // namespace ExpansionMap

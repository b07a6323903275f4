#pragma once

#include <string_view>

namespace lumar
{
class GameObject;
} // namespace lumar

namespace ExpansionMap
{

// Whether the player sees a fish.
class IFishVisibility
{
public:
    static constexpr std::string_view kServiceName = "IFishVisibility";
    virtual ~IFishVisibility() = default;

    // Whether the object is active and seen by the main camera; asked for each live fish near a
    // focused one, which pairs only with fish the player sees.
    virtual bool IsRendering(const lumar::GameObject& object) = 0;
};

} // namespace ExpansionMap

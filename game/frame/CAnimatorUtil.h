#pragma once

#include <string_view>

namespace lumar
{
class GameObject;
}

namespace ExpansionMap
{

class CAnimatorUtil
{
public:
    // Plays that state on the object's animator; nothing when it has none.
    static void Play(lumar::GameObject* obj, std::string_view stateName);
};

} // namespace ExpansionMap

#pragma once

#include <string_view>

namespace lumar
{
class GameObject;
} // namespace lumar

namespace ExpansionMap
{

class CFish;

// The creation scene that plays when a new live fish arrives.
class IFishCreationScenes
{
public:
    static constexpr std::string_view kServiceName = "IFishCreationScenes";
    virtual ~IFishCreationScenes() = default;

    // Adds the creation-scene component to the fish manager's object, as the manager starts.
    virtual void AddCreationView(lumar::GameObject& managerObject) = 0;
    // Plays the creation scene of a new live fish, which starts its behaviour at its end. False when
    // no scene can play: the caller starts the behaviour at once at a random position.
    virtual bool PlayCreationScene(CFish& fish) = 0;
};

} // namespace ExpansionMap

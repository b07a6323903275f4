#pragma once

#include <optional>
#include <string_view>

namespace lumar
{
class Transform;
}

namespace ExpansionMap
{

// The camera and the screens around the stone's evolution scene, and the camera's view of the stone.
class IStoneCamera
{
public:
    static constexpr std::string_view kServiceName = "IStoneCamera";
    virtual ~IStoneCamera() = default;

    // The evolution scene's start: touch remembered and off, screens cleared, preset LEVELUP in
    // ORBIT_ANIMATION (the orbit camera's 1 s return).
    virtual void BeginEvolutionScene() = 0;
    // Its end: screens restored, default main screen, preset STONE in ORBIT_CUSTOM, touch restored.
    virtual void EndEvolutionScene() = 0;
    // The camera's sphere cast toward the stone: true when it hits nothing or the stone's tag, false
    // otherwise; nullopt (the last result stands) when it cannot be cast. Once a second.
    virtual std::optional<bool> CastTowardStone(const lumar::Transform& target) = 0;
};

} // namespace ExpansionMap

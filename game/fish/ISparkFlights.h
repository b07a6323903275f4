#pragma once

#include <string_view>

namespace lumar
{
class GameObject;
class Transform;
} // namespace lumar

namespace ExpansionMap
{

// The flights of the creation scene's hit sparks (the effects floor's flight component).
class ISparkFlights
{
public:
    static constexpr std::string_view kServiceName = "ISparkFlights";
    virtual ~ISparkFlights() = default;

    // Points the spark's flight (its CLifeEffectControl) at the target, with the creation sound on;
    // called for each hit spark as it appears while the scene holds a fish.
    virtual void AimSpark(lumar::GameObject& spark, lumar::Transform& target) = 0;
};

} // namespace ExpansionMap

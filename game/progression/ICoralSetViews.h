#pragma once

#include <string_view>

namespace lumar
{
class Transform;
}

namespace ExpansionMap
{

// What the coral sets ask of the coral view above.
class ICoralSetViews
{
public:
    static constexpr std::string_view kServiceName = "ICoralSetViews";
    virtual ~ICoralSetViews() = default;

    // The coral view finds the coral root "coral_main" under the map root, when a set is made; null:
    // no set is made.
    virtual lumar::Transform* FindCoralRoot() = 0;
    // Coral tab, HUD income and fish count after a purchase.
    virtual void OnCoralCreateResult() = 0;
};

} // namespace ExpansionMap

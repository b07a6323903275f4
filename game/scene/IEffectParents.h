#pragma once

#include <string_view>

namespace lumar
{
class Transform;
}

namespace ExpansionMap
{

// Where the effect manager hangs its UI effects among the screens above.
class IEffectParents
{
public:
    static constexpr std::string_view kServiceName = "IEffectParents";
    virtual ~IEffectParents() = default;

    // The screen registry's object, parent of the UI effects; null: the manager's own object.
    virtual lumar::Transform* UiRoot() = 0;
    // The sibling index of the registry's popup root (UI effects go right after it); negative: the UI
    // effects go last.
    virtual int PopupRootSiblingIndex() = 0;
};

} // namespace ExpansionMap

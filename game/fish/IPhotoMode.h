#pragma once

#include <string_view>

namespace lumar
{
class Transform;
} // namespace lumar

namespace ExpansionMap
{

class RefFish;

// Photo mode (the camera popup).
class IPhotoMode
{
public:
    static constexpr std::string_view kServiceName = "IPhotoMode";
    virtual ~IPhotoMode() = default;

    // Photo mode focused on the fish (CPopupCamera::ShowWithFocus): after a new kind's creation scene,
    // and for the tutorial's fish.
    virtual void ShowWithFocus(lumar::Transform& target, bool isFirstFish) = 0;
    // Photo mode's new-fish notice (CPopupCamera::ShowNewFish), after a new kind's creation scene.
    virtual void ShowNewFish(const RefFish& refFish) = 0;
};

} // namespace ExpansionMap

#pragma once

#include <string_view>

namespace lumar::render
{
class Camera;
}

namespace ExpansionMap
{

// What the touch manager asks of the screens above.
class ITouchScreens
{
public:
    static constexpr std::string_view kServiceName = "ITouchScreens";
    virtual ~ITouchScreens() = default;

    // Whether a tap of this finger (-1: the mouse pointer) is kept from the game: a popup is open or the
    // finger is over a UI element.
    virtual bool IsTapBlocked(int touchId) = 0;
    // The camera the screens are drawn with; null: the screen itself (a ray from the screen point
    // straight into it).
    virtual const lumar::render::Camera* UiCamera() = 0;
    // Whether a finger's drag turns the camera (the player's camera control is on); when not, every
    // lifted finger may tap.
    virtual bool IsCameraDragOn() = 0;
};

} // namespace ExpansionMap

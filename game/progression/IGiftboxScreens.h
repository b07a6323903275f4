#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// What the gift box asks of the floors above: the map root, the popup registry's tests, the server
// ping, the rewarded video, the camera's move to the box and the gift box popup. root/ implements it.
class IGiftboxScreens
{
public:
    static constexpr std::string_view kServiceName = "IGiftboxScreens";
    virtual ~IGiftboxScreens() = default;

    // The parent of the box object; nullptr when no map is loaded.
    virtual lumar::Transform* MapRoot() = 0;
    virtual bool IsPopup() = 0;
    virtual bool IsPointerOverUI() = 0;
    virtual void PlayGiftboxSound() = 0;
    // Calls back on the server's answer only.
    virtual void Ping(std::function<void()> onAnswer) = 0;
    // Calls back once with whether the video was watched to the end.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onResult) = 0;
    // Keeps the camera's touch setting and focuses the box; onArrived runs after the camera's move.
    virtual void FocusBox(lumar::Transform& box, std::function<void()> onArrived) = 0;
    virtual void ShowGiftboxPopup() = 0;
};

} // namespace ExpansionMap

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

namespace ExpansionMap
{

class CUser;
class MidasTap;
class RefMidasTap;

// What the Midas-tap manager shows and asks of the floors above: the Midas-tap view (tap effect,
// shop cell, toasts), the screen registry's popup and pointer tests, the server ping, the rewarded
// video, the store purchase and the Midas-tap popup. root/ implements it.
class IMidasTapScreens
{
public:
    static constexpr std::string_view kServiceName = "IMidasTapScreens";
    virtual ~IMidasTapScreens() = default;

    // The hidden tap effect under the map root.
    virtual void CreateMidasTapView(CUser& user) = 0;
    virtual void ShowEffect(const glm::vec3& position) = 0;
    // Shrinks the effect away.
    virtual void HideEffect() = 0;
    virtual void Active_Trial(const RefMidasTap& row, const MidasTap& record) = 0;
    virtual void Finish_Trial(const RefMidasTap& row, const MidasTap& record) = 0;
    virtual void Finish_Cooldown(const RefMidasTap& row, const MidasTap& record) = 0;
    virtual void Bought(const RefMidasTap& row, const MidasTap& record) = 0;

    // Whether a popup is on top of the screen stack.
    virtual bool IsPopup() = 0;
    // Whether the pointer is over a UI element.
    virtual bool IsPointerOverUI() = 0;

    // Calls back on the server's answer only.
    virtual void Ping(std::function<void()> onAnswer) = 0;
    virtual void ShowMidasTapPopup(std::function<void(bool isTrial)> choice, const std::string& title,
                                   const std::string& imageName, const std::string& desc0,
                                   const std::string& desc1, const std::string& cost, bool enableTrial) = 0;
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onResult) = 0;
    // The store purchase; its verified result arrives later as MIDASTAP_BUY.
    virtual void BuyProductID(const std::string& productId) = 0;
};

} // namespace ExpansionMap

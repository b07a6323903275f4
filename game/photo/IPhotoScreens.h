#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace lumar
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace lumar

namespace ExpansionMap
{

class CFishView;
class RefFish;

// What photo mode asks of the screens above it.
class IPhotoScreens
{
public:
    static constexpr std::string_view kServiceName = "IPhotoScreens";
    virtual ~IPhotoScreens() = default;

    // Opens / closes the photo popup's screen state.
    virtual void ShowCameraPopup() = 0;
    virtual void HideCameraPopup() = 0;
    // Binds a click with the click sound; a null object is ignored.
    virtual void BindButton(lumar::GameObject* object, std::function<void()> action) = 0;
    // The one-button dialog (empty title key: no title), without a close button or callback.
    virtual void ShowOkDialog(const std::string& titleKey, const std::string& bodyKey) = 0;
    // The new-fish-friend caption over photo mode.
    virtual void ShowNewFishFriend(const RefFish& refFish) = 0;
    virtual void CloseNewFishFriend() = 0;
    // Its layout for a turned (landscape) or upright frame; only while it is open.
    virtual void SetNewFishFriendLandscape(bool landscape) = 0;
    // A world point in canvas units (origin lower left) through the main camera.
    virtual glm::vec2 WorldToUISpace(const glm::vec3& world) = 0;
    // The game root's fish view; null before it exists.
    virtual CFishView* FishView() = 0;
    // Atlas sprite and localised text helpers of the screens.
    virtual void SetSprite(lumar::ui::Image& image, const std::string& spriteName) = 0;
    virtual void SetTextKey(lumar::ui::Text& text, const std::string& key) = 0;
    virtual std::string LocalizedText(const std::string& key) = 0;
};

} // namespace ExpansionMap

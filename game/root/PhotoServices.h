#pragma once

#include "game/photo/IPhotoScreens.h"

namespace ExpansionMap
{

// Photo mode's needs of the screens: the popup's state, buttons, dialogs, the new-fish caption,
// sprites and texts.
class PhotoScreensService final : public IPhotoScreens
{
public:
    void ShowCameraPopup() override;
    void HideCameraPopup() override;
    void BindButton(lumar::GameObject* object, std::function<void()> action) override;
    void ShowOkDialog(const std::string& titleKey, const std::string& bodyKey) override;
    void ShowNewFishFriend(const RefFish& refFish) override;
    void CloseNewFishFriend() override;
    void SetNewFishFriendLandscape(bool landscape) override;
    glm::vec2 WorldToUISpace(const glm::vec3& world) override;
    CFishView* FishView() override;
    void SetSprite(lumar::ui::Image& image, const std::string& spriteName) override;
    void SetTextKey(lumar::ui::Text& text, const std::string& key) override;
    std::string LocalizedText(const std::string& key) override;
};

// Installs IPhotoScreens.
void InstallPhotoServices();
// The photo popup's controller for POPUP_CAMERA (with the back key), before the registry is made.
void RegisterPhotoControllers();
// Opens photo mode from the HUD: the camera's touch state is kept for the return.
void OpenPhotoModeFromHud();

} // namespace ExpansionMap

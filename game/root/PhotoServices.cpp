/*
 * Gives photo mode its access to popups, sprites, texts and the fish view, and supplies the
 * controller that runs its popup. From the HUD, the camera's touch state is saved and then the
 * popup is shown. While the popup lives, its controller rewrites the alpha of the UI manager's
 * blocker each LateUpdate and puts the old value back when disabled. The services themselves keep
 * no state.
 */
#include "game/root/PhotoServices.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/photo/CPopupCamera.h"
#include "game/root/CGameManager.h"
#include "game/scene/CCameraManager.h"
#include "game/screens/CPopupNewFishFriend.h"
#include "game/screens/PopupTexts.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

namespace
{
// The photo popup as the registry's controller: the back key closes (or steps back) photo mode.
// While photo mode is the top popup the world stays undimmed behind it (the blocker is clear).
class PhotoPopupController final : public CPopupCamera, public IUIBackKeyHandler
{
public:
    // The qualified call reaches the base version; an unqualified one would call this override
    // again without end.
    void OnClose() override { CPopupCamera::OnClose(); }
    void LateUpdate() override
    {
        CPopupCamera::LateUpdate();
        CUIManager* ui = CUIManager::Get();
        lumar::ui::Graphic* dim = Dim(ui);
        if (dim == nullptr)
            return;
        // The alpha is read once per showing, before the first write below. Reading it every frame
        // would pick up the 0 written here and lose the real value.
        if (!saved_)
        {
            savedAlpha_ = dim->color.a;
            saved_ = true;
        }
        // The empty test has to come first, as back() on an empty stack is undefined. With a saved
        // alpha of 0.6, the blocker gets 0 while photo mode is on top, 0.6 when another popup
        // opens above it, and 0 again once that one closes.
        const bool onTop = !ui->stack().empty() && ui->stack().back() == UI_STATE::POPUP_CAMERA;
        dim->color.a = onTop ? 0.0f : savedAlpha_;
    }
    void OnDisable() override
    {
        CPopupCamera::OnDisable();
        // The blocker belongs to the UI manager and outlasts this popup, so its alpha must not
        // stay at 0.
        if (lumar::ui::Graphic* dim = Dim(CUIManager::Get()); dim != nullptr && saved_)
            dim->color.a = savedAlpha_;
        // Cleared even when no blocker was found, so the next showing reads the alpha afresh.
        saved_ = false;
    }

private:
    // Looked up at each use and not kept; null when the UI manager, its blocker or the blocker's
    // image is absent.
    static lumar::ui::Graphic* Dim(CUIManager* ui)
    {
        lumar::ui::Button* blocker = ui != nullptr ? ui->popupBlocker() : nullptr;
        return blocker != nullptr ? blocker->GetComponent<lumar::ui::Image>() : nullptr;
    }

    // Meaningful only while saved_ is true.
    float savedAlpha_ = 1.0f;
    bool saved_ = false;
};
} // namespace

void PhotoScreensService::ShowCameraPopup()
{
    CUIManager::Instance().show(UI_STATE::POPUP_CAMERA);
}

void PhotoScreensService::HideCameraPopup()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_CAMERA);
}

void PhotoScreensService::BindButton(lumar::GameObject* object, std::function<void()> action)
{
    CUIManager::add_button_event(object, std::move(action));
}

void PhotoScreensService::ShowOkDialog(const std::string& titleKey, const std::string& bodyKey)
{
    CPopupDialog::Show_OK(false, titleKey, bodyKey, nullptr);
}

void PhotoScreensService::ShowNewFishFriend(const RefFish& refFish)
{
    CPopupNewFishFriend::Show(refFish);
}

void PhotoScreensService::CloseNewFishFriend()
{
    CPopupNewFishFriend::Close();
}

void PhotoScreensService::SetNewFishFriendLandscape(bool landscape)
{
    if (landscape)
        CPopupNewFishFriend::SetLandscape();
    else
        CPopupNewFishFriend::SetPortrait();
}

glm::vec2 PhotoScreensService::WorldToUISpace(const glm::vec3& world)
{
    CUIManager* ui = CUIManager::Get();
    // Without a UI manager the world's x and y are returned unconverted and z is dropped: (3, 4,
    // 5) gives (3, 4).
    return ui != nullptr ? ui->WorldToUISpace(world) : glm::vec2(world);
}

CFishView* PhotoScreensService::FishView()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->fishView : nullptr;
}

void PhotoScreensService::SetSprite(lumar::ui::Image& image, const std::string& spriteName)
{
    // With no atlas manager the image keeps the sprite it has.
    if (const CAtlasManager* atlas = CAtlasManager::KeptInstance())
        image.SetSprite(atlas->GetSprite(spriteName));
}

void PhotoScreensService::SetTextKey(lumar::ui::Text& text, const std::string& key)
{
    BindKey(&text, key);
}

std::string PhotoScreensService::LocalizedText(const std::string& key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

void InstallPhotoServices()
{
    static PhotoScreensService photoScreens;
    Service<IPhotoScreens>::Install(&photoScreens);
}

void RegisterPhotoControllers()
{
    // The controller is registered under the type CPopupCamera, though the component added is the
    // derived PhotoPopupController.
    CUIManager::SetControllerFactory(UI_STATE::POPUP_CAMERA, std::type_index(typeid(CPopupCamera)),
                                     [](lumar::GameObject& object) -> lumar::Component*
                                     { return &object.AddComponent<PhotoPopupController>(); });
}

void OpenPhotoModeFromHud()
{
    // Saved before the popup is shown, so that the state kept is the one from before photo mode.
    // The popup opens even when there is no camera manager to save it.
    if (CCameraManager* cameras = CCameraManager::KeptInstance())
        cameras->SaveTouchEnable();
    CPopupCamera::Show();
}

} // namespace ExpansionMap

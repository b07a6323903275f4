#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fwd.h"
#include "game/photo/PhotoGallery.h"

namespace ExpansionMap
{

class CPopupCamera;

// The bridge to the desktop's gallery and sharing: the PNG goes to the app's ".PhotoAlbum" folder and
// into the album of the pictures folder, written off the frame; sharing opens the album folder.
class CPhotoNative : public lumar::Component
{
public:
    // "" when the picture is in the album, else "Denied".
    using SaveCallback = std::function<void(const std::string& resultMessage)>;

    // Starts writing the picture; callback runs on the main thread once it is done. False (and no
    // callback) while an earlier save still runs.
    bool Save(std::shared_ptr<lumar::render::Texture2D> texture, SaveCallback callback);
    bool IsSaving() const { return pending_.valid(); }
    // Waits for a running save and delivers it now (tests, shutdown).
    void FinishPendingSave();

    bool HasPhotoFeedApp() const { return false; }
    bool HasMicroblogApp() const { return false; }
    bool HasSocialApp() const { return false; }
    // Opens the album folder on the desktop; false when nothing was saved or it could not be opened.
    bool ShareViaNative();
    bool ShareViaPhotoFeed(bool isRecode);
    bool ShareViaMicroblog();
    bool ShareViaSocial();

    void Update() override;
    void OnDestroy() override;

    std::string REDIRECTION_URL;
    std::filesystem::path photoPath;
    std::filesystem::path albumPath;
    // The last save's error, for the message shown.
    std::string lastError;

private:
    void Deliver(PhotoGallery::SaveResult result);

    std::future<PhotoGallery::SaveResult> pending_;
    SaveCallback callback_;
    std::vector<std::string> namesTaken_;
};

// The capture page of photo mode: captures the frame (with the logo, without the page's buttons),
// saves it and shares it.
class CPhotoCapture : public lumar::Component
{
public:
    enum class ShareType : int
    {
        NONE = 0,
        NATIVE = 1,
        PHOTOFEED = 2,
        MICROBLOG = 3,
        SOCIAL = 4,
    };
    static constexpr const char* kSaveFailTitle = "permission_request_fail_title";
    static constexpr const char* kSaveFailBody = "photo_save_fail_folder";
    static constexpr const char* kSaveSuccessBody = "photo_save_success";
    static constexpr int kCaptureFrames = 4;

    void Initialize(CPopupCamera& owner);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClick_Save();
    void ShareMenuOpen();
    void ShareMenuClose();
    void ConditionalyShare(ShareType type);
    void OnSaved(const std::string& resultMessage);
    void SharePhoto(ShareType type);
    void SendSharePhotoUnlockAction();
    // Enables or disables the button of the object and tints it; false for a null object.
    bool SetButtonState(lumar::GameObject* goBtn, bool isInteractable);

    ShareType shareType = ShareType::NONE;
    bool isSaved = false;
    bool isInit = false;
    bool isCanShare = false;
    bool isCapturing = false;
    CPopupCamera* popupCamera = nullptr;
    CPhotoNative* photoNative = nullptr;
    std::shared_ptr<lumar::render::Texture2D> photoTexture;
    lumar::GameObject* btnBack = nullptr;
    lumar::GameObject* btnSave = nullptr;
    lumar::GameObject* btnShare_Open = nullptr;
    lumar::GameObject* btnShare_Close = nullptr;
    lumar::GameObject* btnShare_PhotoFeed = nullptr;
    lumar::GameObject* btnShare_Microblog = nullptr;
    lumar::GameObject* btnShare_Social = nullptr;
    lumar::GameObject* shareGroup = nullptr;
    lumar::GameObject* hideOnCapture_BG = nullptr;
    lumar::GameObject* hideOnCapture_Video_Bar = nullptr;
    lumar::GameObject* hideOnCapture_Bottom_btn = nullptr;
    lumar::GameObject* logo = nullptr;
    lumar::GameObject* logo_r = nullptr;

private:
    void StartCapture();
    lumar::Routine CaptureScreen();
    void HideForCapture();
    void RestoreAfterCapture();

    bool hiddenForCapture_ = false;
    bool hideOnCapture_BG_prevActiveSelf = false;
    bool hideOnCapture_Video_Bar_prevActiveSelf = false;
    bool hideOnCapture_Bottom_btn_prevActiveSelf = false;
};

const char* ShareTypeName(CPhotoCapture::ShareType type);

} // namespace ExpansionMap

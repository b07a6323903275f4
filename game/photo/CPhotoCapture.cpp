/*
 * Takes the capture page of photo mode from a button press to a saved and perhaps shared picture.
 * StartCapture runs a coroutine that hides the controls, reads the frame back and hands the
 * texture to CPhotoNative. That component writes the files on another thread and, from its own
 * Update, calls OnSaved, which shows the result or goes on to the requested share. shareType
 * carries the request across that wait, and isSaved lets later shares skip the capture. Initialize
 * must run before the page is enabled.
 */
#include "game/photo/CPhotoCapture.h"

#include <chrono>
#include <ctime>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/photo/CPopupCamera.h"
#include "game/photo/IPhotoScreens.h"
#include "game/progression/UnlockActionSender.h"
#include "game/scene/CCameraManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// A path missing from the page gives null, which SetActive below accepts, so a layout may lack
// some of these objects.
lumar::GameObject* ObjectAt(const lumar::Component& self, const char* path)
{
    lumar::Transform* found = self.transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

void SetActive(lumar::GameObject* object, bool active)
{
    if (object != nullptr && object->activeSelf() != active)
        object->SetActive(active);
}

// Without a player object the message is dropped silently.
void Send(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
{
    if (CUser* user = CUser::Current())
        user->HandleMessage(message, args);
}

std::tm LocalNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
} // namespace

const char* ShareTypeName(CPhotoCapture::ShareType type)
{
    switch (type)
    {
    case CPhotoCapture::ShareType::NONE:
        return "NONE";
    case CPhotoCapture::ShareType::NATIVE:
        return "NATIVE";
    case CPhotoCapture::ShareType::PHOTOFEED:
        return "PHOTOFEED";
    case CPhotoCapture::ShareType::MICROBLOG:
        return "MICROBLOG";
    case CPhotoCapture::ShareType::SOCIAL:
        return "SOCIAL";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "?";
}

// ---- CPhotoNative

bool CPhotoNative::Save(std::shared_ptr<lumar::render::Texture2D> texture, SaveCallback callback)
{
    // pending_ and callback_ have room for one save. IsSaving() stays true until the result is
    // collected, not just until the worker thread ends.
    if (IsSaving())
    {
        lumar::Log::Warning("photo: a save is still running; this one is dropped");
        return false;
    }
    if (texture == nullptr)
        return false;
    callback_ = std::move(callback);
    // The paths and the name are settled here, on the calling thread; the worker lambda captures
    // them by value and uses no member of this component.
    const std::filesystem::path appFolder =
        lumar::Application::persistentDataPath() / PhotoGallery::kAppFolderName;
    const std::filesystem::path album = PhotoGallery::AlbumFolder();
    const std::string fileName = PhotoGallery::FileNameFor(LocalNow(), {appFolder, album}, namesTaken_);
    // Recorded before the file exists, so the next call to FileNameFor is told of this name
    // whatever becomes of the write.
    namesTaken_.push_back(fileName);
    std::error_code ec;
    // The error_code form does not throw; a failed check counts as a missing folder and affects
    // only the log line.
    if (!std::filesystem::exists(appFolder, ec))
        lumar::Log::Info("create directory:{}", appFolder.string());
    // Encoded and written off the frame.
    pending_ = std::async(std::launch::async, [image = texture->image, appFolder, album, fileName]
                          { return PhotoGallery::SavePhoto(image, appFolder, album, fileName); });
    return true;
}

void CPhotoNative::Update()
{
    // A zero wait only asks whether the worker is done, so the frame is not held up. get() empties
    // pending_, which makes IsSaving() false before the callback runs.
    if (pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Deliver(pending_.get());
}

void CPhotoNative::FinishPendingSave()
{
    if (pending_.valid())
        Deliver(pending_.get());
}

void CPhotoNative::Deliver(PhotoGallery::SaveResult result)
{
    photoPath = result.photoPath;
    // A failed save clears the path, so ShareViaNative refuses instead of opening the folder of an
    // earlier picture.
    albumPath = result.granted ? result.albumPath : std::filesystem::path();
    lastError = result.error;
    lumar::Log::Info("this.photoPath:{}", photoPath.string());
    if (!result.granted)
        lumar::Log::Error("photo: not saved to the pictures folder: {}", result.error);
    // Taken out of the member before it is called, so a callback that starts another save does not
    // have its new callback_ wiped.
    SaveCallback callback = std::move(callback_);
    callback_ = nullptr;
    // "Denied" stands for every kind of failure; the actual reason is kept in lastError.
    if (callback)
        callback(result.granted ? std::string() : std::string("Denied"));
}

void CPhotoNative::OnDestroy()
{
    // The file is finished; nobody is left to tell.
    if (pending_.valid())
        pending_.wait();
    pending_ = {};
    callback_ = nullptr;
}

bool CPhotoNative::ShareViaNative()
{
    if (albumPath.empty())
    {
        lumar::Log::Error("path is Null or Empty.");
        return false;
    }
    lumar::Log::Info("this.photoPath:{}", albumPath.string());
    return PhotoGallery::OpenFolder(albumPath.parent_path());
}

// Returning false makes SharePhoto skip the unlock action and the achievement. The two methods
// below work the same way.
bool CPhotoNative::ShareViaPhotoFeed(bool /*isRecode*/)
{
    lumar::Log::Warning("photo: no photo network on this desktop");
    return false;
}

bool CPhotoNative::ShareViaMicroblog()
{
    lumar::Log::Warning("photo: no microblog on this desktop");
    return false;
}

bool CPhotoNative::ShareViaSocial()
{
    lumar::Log::Warning("photo: no social network on this desktop");
    return false;
}

// ---- CPhotoCapture

void CPhotoCapture::Initialize(CPopupCamera& owner)
{
    popupCamera = &owner;
    IPhotoScreens& screens = Service<IPhotoScreens>::Get();
    btnBack = ObjectAt(*this, "Bottom_Menu/Bottom_btn/Btn_Back");
    btnSave = ObjectAt(*this, "Bottom_Menu/Bottom_btn/Btn_Save");
    screens.BindButton(btnBack, [this] { popupCamera->Exit(); });
    screens.BindButton(btnSave, [this] { OnClick_Save(); });
    SetActive(ObjectAt(*this, "Bottom_Menu/Video_Bar"), false);
    SetActive(ObjectAt(*this, "Btn_Play"), false);
    hideOnCapture_BG = ObjectAt(*this, "Bottom_Menu/BG");
    hideOnCapture_Video_Bar = ObjectAt(*this, "Bottom_Menu/Video_Bar");
    hideOnCapture_Bottom_btn = ObjectAt(*this, "Bottom_Menu/Bottom_btn");
    logo = ObjectAt(*this, "Logo");
    logo_r = ObjectAt(*this, "Logo_R");
    SetActive(logo, false);
    SetActive(logo_r, false);
    shareGroup = ObjectAt(*this, "Bottom_Menu/Bottom_btn/ShareGroup");
    btnShare_Open = ObjectAt(*this, "Bottom_Menu/Bottom_btn/ShareGroup/Btn_Share");
    btnShare_Close = ObjectAt(*this, "Bottom_Menu/Bottom_btn/ShareGroup/Btn_Close");
    btnShare_PhotoFeed = ObjectAt(*this, "Bottom_Menu/Bottom_btn/ShareGroup/Btn_PhotoFeed");
    btnShare_Microblog = ObjectAt(*this, "Bottom_Menu/Bottom_btn/ShareGroup/Btn_Microblog");
    btnShare_Social = ObjectAt(*this, "Bottom_Menu/Bottom_btn/ShareGroup/Btn_Social");
    screens.BindButton(btnShare_Open, [this] { ShareMenuOpen(); });
    screens.BindButton(btnShare_Close, [this] { ShareMenuClose(); });
    screens.BindButton(btnShare_PhotoFeed, [this] { ConditionalyShare(ShareType::PHOTOFEED); });
    screens.BindButton(btnShare_Microblog, [this] { ConditionalyShare(ShareType::MICROBLOG); });
    screens.BindButton(btnShare_Social, [this] { ConditionalyShare(ShareType::SOCIAL); });
    // An existing component is reused, so a second Initialize does not add another.
    photoNative = GetComponent<CPhotoNative>();
    if (photoNative == nullptr)
        photoNative = &gameObject().AddComponent<CPhotoNative>();
    // Each result gets its own variable because a chain of || calls would stop at the first true
    // and leave later buttons unset. SetButtonState also returns false for a missing button, so a
    // network counts only with both its app and its button. With the three Has...App methods
    // returning false, isCanShare ends up false.
    const bool feed = SetButtonState(btnShare_PhotoFeed, photoNative->HasPhotoFeedApp());
    const bool microblog = SetButtonState(btnShare_Microblog, photoNative->HasMicroblogApp());
    const bool social = SetButtonState(btnShare_Social, photoNative->HasSocialApp());
    isCanShare = feed || microblog || social;
    lumar::Log::Info("isCanShare: {}", isCanShare);
    isInit = true;
}

void CPhotoCapture::OnEnable()
{
    if (!isInit)
    {
        // Enabled too early, the page switches itself off; Initialize does not switch it back on,
        // so that is left to the caller.
        gameObject().SetActive(false);
        return;
    }
    // Each opening starts without a saved picture, so the first share takes a new capture instead
    // of reusing one from an earlier visit.
    shareType = ShareType::NONE;
    isSaved = false;
    ShareMenuClose();
    SetActive(ObjectAt(*this, "Btn_Play"), popupCamera != nullptr && popupCamera->isRecoding());
}

// However the capture ends (the page left mid-way, the popup hidden or destroyed), the page's buttons
// come back as they were and the logos go.
void CPhotoCapture::OnDisable()
{
    RestoreAfterCapture();
    // A capture cut short does not reach its own reset; with the flag left set, StartCapture would
    // refuse every later press.
    isCapturing = false;
}

void CPhotoCapture::OnDestroy()
{
    photoTexture.reset();
}

bool CPhotoCapture::SetButtonState(lumar::GameObject* goBtn, bool isInteractable)
{
    if (goBtn == nullptr)
    {
        lumar::Log::Error("SetButtonInteractable().goBtn is null.");
        return false;
    }
    lumar::Log::Info("SetButtonInteractable().goBtn.name: {}, show: {}", goBtn->name(), isInteractable);
    // An object without a Button is left as it is, yet the method still returns isInteractable.
    if (auto* button = goBtn->GetComponent<lumar::ui::Button>())
    {
        button->SetInteractable(isInteractable);
        if (lumar::ui::Graphic* graphic = button->targetGraphic())
            graphic->color = isInteractable ? button->colors.normalColor : button->colors.disabledColor;
    }
    return isInteractable;
}

void CPhotoCapture::OnClick_Save()
{
    // NONE makes OnSaved finish with the success dialog instead of a share. Unlike the share
    // buttons, this one captures again even when isSaved is true.
    shareType = ShareType::NONE;
    StartCapture();
}

void CPhotoCapture::ShareMenuOpen()
{
    // With no network available the menu would offer only disabled buttons, so the press goes
    // straight to the album folder.
    if (!isCanShare)
    {
        ConditionalyShare(ShareType::NATIVE);
        return;
    }
    for (lumar::GameObject* button :
         {btnShare_PhotoFeed, btnShare_Microblog, btnShare_Social, btnShare_Close})
        SetActive(button, true);
}

void CPhotoCapture::ShareMenuClose()
{
    for (lumar::GameObject* button :
         {btnShare_PhotoFeed, btnShare_Microblog, btnShare_Social, btnShare_Close})
        SetActive(button, false);
}

void CPhotoCapture::ConditionalyShare(ShareType type)
{
    // Stored before any check. If a capture or save is already running, StartCapture refuses, but
    // OnSaved later reads this newest choice and acts on it.
    shareType = type;
    if (type == ShareType::NONE)
    {
        Service<IPhotoScreens>::Get().ShowOkDialog(std::string(), kSaveSuccessBody);
        return;
    }
    // The share waits for the save, after which OnSaved calls this method again with isSaved true.
    // NATIVE on a fresh page runs StartCapture, Save, OnSaved with an empty text, then
    // ConditionalyShare(NATIVE) and SharePhoto(NATIVE).
    if (!isSaved)
    {
        lumar::Log::Info("need save");
        StartCapture();
        return;
    }
    lumar::Log::Info("Share:{}", ShareTypeName(type));
    SharePhoto(type);
}

void CPhotoCapture::OnSaved(const std::string& resultMessage)
{
    lumar::Log::Info("OnSaved().resultMessage: {}", resultMessage);
    if (!resultMessage.empty())
    {
        // This also withdraws an earlier success, matching albumPath, which Deliver has just
        // cleared.
        isSaved = false;
        lumar::Log::Error("save failed:{}", resultMessage);
        Service<IPhotoScreens>::Get().ShowOkDialog(kSaveFailTitle, kSaveFailBody);
        return;
    }
    isSaved = true;
    // A saved picture (not the press) gives the rate-us prompt its chance.
    if (shareType == ShareType::NONE)
        Send(GAME_MESSAGE::CHECK_CONDITION_RATEUS, MakeGameMessageArgs(true));
    ConditionalyShare(shareType);
}

void CPhotoCapture::SharePhoto(ShareType type)
{
    bool shared = false;
    switch (type)
    {
    case ShareType::NATIVE:
        shared = photoNative != nullptr && photoNative->ShareViaNative();
        break;
    case ShareType::PHOTOFEED:
        shared = photoNative != nullptr && photoNative->ShareViaPhotoFeed(false);
        break;
    case ShareType::MICROBLOG:
        shared = photoNative != nullptr && photoNative->ShareViaMicroblog();
        break;
    case ShareType::SOCIAL:
        shared = photoNative != nullptr && photoNative->ShareViaSocial();
        break;
    default:
        lumar::Log::Error("{} SHARE is not supported", ShareTypeName(type));
        break;
    }
    // The close button is shown and hidden together with the network buttons, so its state stands
    // for the whole menu. The menu closes even when the share failed.
    if (btnShare_Close != nullptr && btnShare_Close->activeSelf())
        ShareMenuClose();
    // Only a share that was opened counts.
    if (!shared)
        return;
    SendSharePhotoUnlockAction();
    Send(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, MakeGameMessageArgs(MISSION_TYPE::SHARE_PHOTO_COUNT, 1));
}

// Looks at the camera's target at the time of sharing, not of the capture. With no target, or one
// with neither tag, nothing is sent here, but SharePhoto still counts the achievement.
void CPhotoCapture::SendSharePhotoUnlockAction()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    lumar::Transform* target = cameras != nullptr ? cameras->GetTargetObject() : nullptr;
    if (target == nullptr)
        return;
    if (target->gameObject().CompareTag("Fish"))
    {
        const RefFish* refFish = cameras->GetTargetedFish();
        if (refFish == nullptr)
            return;
        UnlockActionSender::SendShareFishPhoto(*refFish);
    }
    else if (target->gameObject().CompareTag("SanhoStone"))
        UnlockActionSender::SendShareObjectPhoto(cameras->GetCustomObjectId());
    else
        return;
    // Reached only after one of the two unlock actions was sent; the other branches have returned.
    if (CFishView* view = Service<IPhotoScreens>::Get().FishView())
        view->callbackRefreshCurrentCells();
}

void CPhotoCapture::StartCapture()
{
    // isCapturing covers the time up to the read-back and IsSaving() the writing after it.
    // CaptureScreen goes from one to the other without waiting, so no second capture fits in
    // between.
    if (isCapturing || (photoNative != nullptr && photoNative->IsSaving()))
    {
        lumar::Log::Info("photo: a capture is already running");
        return;
    }
    StartCoroutine(CaptureScreen());
}

void CPhotoCapture::HideForCapture()
{
    // The states are noted before anything is hidden, so that only what was visible comes back.
    // The video bar, switched off in Initialize, is noted as false and stays off unless something
    // else showed it.
    hideOnCapture_BG_prevActiveSelf = hideOnCapture_BG != nullptr && hideOnCapture_BG->activeSelf();
    hideOnCapture_Video_Bar_prevActiveSelf =
        hideOnCapture_Video_Bar != nullptr && hideOnCapture_Video_Bar->activeSelf();
    hideOnCapture_Bottom_btn_prevActiveSelf =
        hideOnCapture_Bottom_btn != nullptr && hideOnCapture_Bottom_btn->activeSelf();
    SetActive(hideOnCapture_BG, false);
    SetActive(hideOnCapture_Video_Bar, false);
    SetActive(hideOnCapture_Bottom_btn, false);
    // Exactly one of the two logos goes into the picture, chosen by how the popup is turned.
    const bool rotated = popupCamera != nullptr && popupCamera->isRotated();
    SetActive(logo, !rotated);
    SetActive(logo_r, rotated);
    hiddenForCapture_ = true;
}

void CPhotoCapture::RestoreAfterCapture()
{
    // Both CaptureScreen and OnDisable call this. The flag makes the call without a preceding hide
    // do nothing, as it would otherwise apply outdated states.
    if (!hiddenForCapture_)
        return;
    hiddenForCapture_ = false;
    SetActive(hideOnCapture_BG, hideOnCapture_BG_prevActiveSelf);
    SetActive(hideOnCapture_Video_Bar, hideOnCapture_Video_Bar_prevActiveSelf);
    SetActive(hideOnCapture_Bottom_btn, hideOnCapture_Bottom_btn_prevActiveSelf);
    SetActive(logo, false);
    SetActive(logo_r, false);
}

lumar::Routine CPhotoCapture::CaptureScreen()
{
    isCapturing = true;
    HideForCapture();
    // Hiding shows only in frames drawn afterwards; reading at once could still catch the buttons.
    // Four frame ends pass first.
    for (int i = 0; i < kCaptureFrames; ++i)
        co_await lumar::WaitForEndOfFrame{};
    lumar::render::Image pixels = lumar::render::Renderer::Get().ReadPixels(nullptr, false);
    photoTexture = std::make_shared<lumar::render::Texture2D>(std::move(pixels));
    photoTexture->mipmaps = false;
    photoTexture->Apply();
    // The pixels are already copied, so the controls return now and need not wait for the file to
    // be written.
    RestoreAfterCapture();
    isCapturing = false;
    // When Save returns false it never calls back, so OnSaved does not run. The lambda holds a
    // bare this; CPhotoNative sits on the same object and drops the callback in its OnDestroy.
    if (photoNative == nullptr ||
        !photoNative->Save(photoTexture, [this](const std::string& message) { OnSaved(message); }))
        lumar::Log::Error("photo: the picture could not be handed to the gallery");
}

} // namespace ExpansionMap

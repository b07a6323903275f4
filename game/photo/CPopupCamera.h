#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

class CFish;
class CPhotoCapture;
class CPhotoTake;
class CPopupCamera;
class RefFish;

// The banner naming the fish under the cross-hair (one per layout).
class CPhotoNotification : public lumar::Component
{
public:
    static constexpr const char* ANI_ON = "On";
    static constexpr const char* ANI_OFF = "Off";

    void Awake() override;
    void OnShow(const CFish* fish);
    // An empty message shows the fish's name.
    void OnShow(const RefFish* refFish, const std::string& message);
    void OnHide();
    void Refresh();

    lumar::GameObject* obj = nullptr;
    lumar::ui::Image* icon = nullptr;
    lumar::ui::Text* text = nullptr;
    bool is_active = false;
};

// The take page: shutter, rotate and close.
class CPhotoTake : public lumar::Component
{
public:
    static constexpr const char* ANI_KEY_UP = "Up";
    static constexpr const char* ANI_KEY_DOWN = "Down";
    static constexpr float kExitDelay = 0.2f;

    void Initialize(CPopupCamera& owner);
    void OnEnable() override;

    void OnTakePhoto();
    void OnExit();
    void OnRotate();
    void Rotate(bool isRotate);
    void RotateButton();
    void UnrotateButton();
    void ResetRotate();
    void SendTakePhotoUnlockAction();

    CPopupCamera* popupCamera = nullptr;
    lumar::GameObject* animBottomMenu = nullptr;
    lumar::GameObject* animRecoderLoop = nullptr;
    bool isRotated = false;
    bool isInit = false;
};

// The share page; it has no behaviour of its own.
class CPhotoShare : public lumar::Component
{
public:
    void OnEnable() override;

    CPopupCamera* popupCamera = nullptr;
    bool isInit = false;
};

// Photo mode (POPUP_CAMERA): aim the orbit camera at a fish or an object, take a picture, save or
// share it. While the capture page is shown the game's time scale is 0.
class CPopupCamera : public lumar::Component
{
public:
    enum class SubPage : int
    {
        TAKE = 0,
        CAPTURE = 1,
        SHARE = 2,
        Count = 3,
    };

    static void Show();
    static void ShowWithFocus(lumar::Transform& target, bool is_first_fish);
    static void SetFirstFish(bool is_first_fish);
    static void ShowNewFish(const RefFish& refFish);
    // The popup made by the screen registry; null when there is none.
    static CPopupCamera* Registered();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void Refresh();
    void RefreshNewFish(const RefFish& refFish);
    void SetPage(SubPage nextPage);
    // From the capture page back to the take page, else closes photo mode.
    void Exit();
    void Exit(bool forceExit);
    // The back key.
    void OnClose() { Exit(); }

    void FlashBang();
    void SetCrossHair(lumar::Transform* target);
    void HideCrossHair();
    void ShowNotification(const CFish* target);
    void HideNotification();
    void ShowDuoFishNotification();
    void OnRotated();
    void OnOrbitCameraTargetChange(lumar::Transform* target);
    void OnCallbackDuoFish(const RefFish& refFish);
    void OnRecordSaved(const std::string& resultMessage);

    bool isRecoding() const { return isRecoding_; }
    void SetRecoding(bool value);
    bool isRotated() const;
    SubPage currentPage() const { return currentPage_; }
    bool is_first_fish() const { return is_first_fish_; }
    CPhotoNotification* notificationCurrent() const;
    CPhotoNotification* notificationAway() const;
    const CFish* fish() const { return fish_.get(); }
    const RefFish* refDuoFishTarget() const { return refDuoFishTarget_; }

    lumar::ui::Image* imgShutterFill = nullptr;
    lumar::GameObject* targetCrossHair = nullptr;
    lumar::GameObject* flashBang = nullptr;
    lumar::GameObject* orbitCameraLimitY = nullptr;
    CPhotoTake* photoTake = nullptr;
    CPhotoCapture* photoCapture = nullptr;
    CPhotoShare* photoShare = nullptr;
    lumar::GameObject* subPages[static_cast<int>(SubPage::Count)] = {};
    CPhotoNotification* notification = nullptr;
    CPhotoNotification* notification_rotate = nullptr;

private:
    void SetUp();
    void RestoreTime();
    float LimitPosY() const;

    lumar::Weak<lumar::Transform> focusTarget_;
    lumar::Weak<CFish> fish_;
    const RefFish* refDuoFishTarget_ = nullptr;
    SubPage currentPage_ = SubPage::TAKE;
    bool isRecoding_ = false;
    bool is_first_fish_ = false;
    bool setUp_ = false;
    bool frozeTime_ = false;
    int targetHandler_ = -1;
};

const char* SubPageName(CPopupCamera::SubPage page);

} // namespace ExpansionMap

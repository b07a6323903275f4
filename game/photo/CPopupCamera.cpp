/*
 * Runs photo mode: a popup with a take and a capture page, the banner that names the fish in view,
 * and the messages a photo sends to the current user. Opening goes through the static Show calls,
 * which find the popup registered in Awake and refresh it to the take page. The shutter flashes,
 * switches to the capture page, which stops game time, and reports the photographed subject.
 * Camera target changes arrive as user messages and drive the cross-hair and banner, while
 * LateUpdate keeps the cross-hair on its target. Turning the view swaps between two banners, so
 * isRotated must change before the popup is told.
 */
#include "game/photo/CPopupCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/fish/CFishView.h"
#include "game/fish/ai/CFish.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/photo/CPhotoCapture.h"
#include "game/photo/IPhotoScreens.h"
#include "game/progression/UnlockActionSender.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/ICameraTargets.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/tables/RefFish.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
constexpr const char* kTakePage = "Panel/Main_Container/Menu_Take";
constexpr const char* kCapturePage = "Panel/Main_Container/Menu_Capture";
constexpr const char* kSharePage = "Panel/Main_Container/Menu_Share";
constexpr float kViewResetSeconds = 0.5f;
// Room left for zooming out after turning without a subject: a distance of 20 gives a maximum of
// 35.
constexpr float kRotateMaxDistanceMargin = 15.0f;
// Used only when the flash object has no Animator.
constexpr float kFlashSeconds = 0.3f;

// A weak reference, so the static neither keeps the popup alive nor dangles after it is gone.
lumar::Weak<CPopupCamera>& RegisteredPopup()
{
    static lumar::Weak<CPopupCamera> popup;
    return popup;
}

// The player whose CHANGE_CAMERA_TARGET the popup follows.
lumar::Weak<CUser>& FollowedUser()
{
    static lumar::Weak<CUser> user;
    return user;
}

// The path is looked up from the component's own transform, so it is relative to that object. A
// path that does not resolve gives null, which the helpers below accept.
lumar::GameObject* ObjectAt(const lumar::Component& self, const char* path)
{
    lumar::Transform* found = self.transform().Find(path);
    return found != nullptr ? &found->gameObject() : nullptr;
}

template <class T> T* At(const lumar::Component& self, const char* path)
{
    lumar::GameObject* object = ObjectAt(self, path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void Trigger(lumar::GameObject* object, const char* trigger)
{
    if (object == nullptr)
        return;
    if (auto* animator = object->GetComponent<lumar::anim::Animator>())
        animator->SetTrigger(trigger);
}

// Does nothing when the object is already in the wanted state, so repeated calls do not switch it
// again.
void SetActive(lumar::GameObject* object, bool active)
{
    if (object != nullptr && object->activeSelf() != active)
        object->SetActive(active);
}

// Without a current user the message is dropped, not queued.
void Send(GAME_MESSAGE message, const GameMessageArgs& args = EmptyGameMessageArgs())
{
    if (CUser* user = CUser::Current())
        user->HandleMessage(message, args);
}

// Null while there is no camera manager, so each caller tests the result before use.
UltimateOrbitCamera* Orbit()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    return cameras != nullptr ? cameras->OrbitCamera() : nullptr;
}

void RefreshFishCells()
{
    if (CFishView* view = Service<IPhotoScreens>::Get().FishView())
        view->callbackRefreshCurrentCells();
}
} // namespace

const char* SubPageName(CPopupCamera::SubPage page)
{
    switch (page)
    {
    case CPopupCamera::SubPage::TAKE:
        return "TAKE";
    case CPopupCamera::SubPage::CAPTURE:
        return "CAPTURE";
    case CPopupCamera::SubPage::SHARE:
        return "SHARE";
    case CPopupCamera::SubPage::Count:
        return "Count";
    }
    return "?";
}

// ---- CPhotoNotification

void CPhotoNotification::Awake()
{
    // Only this child is switched on and off. The banner object itself carries the Animator that
    // gets the triggers, so it has to stay active.
    obj = ObjectAt(*this, "Object");
    icon = At<lumar::ui::Image>(*this, "Object/Icon");
    text = At<lumar::ui::Text>(*this, "Object/Text_Set/Text");
    SetActive(obj, false);
}

void CPhotoNotification::OnShow(const CFish* target)
{
    if (target != nullptr)
        OnShow(target->refFish(), std::string());
}

void CPhotoNotification::OnShow(const RefFish* refFish, const std::string& message)
{
    // Without a record the banner keeps whatever it was showing; it is not hidden.
    if (refFish == nullptr)
        return;
    IPhotoScreens& screens = Service<IPhotoScreens>::Get();
    if (icon != nullptr)
        screens.SetSprite(*icon, refFish->icon);
    if (text != nullptr)
    {
        if (message.empty())
            screens.SetTextKey(*text, refFish->textcode_name);
        else
            text->text = message;
    }
    // The trigger fires only on the change from hidden to shown. Moving from one fish straight to
    // another swaps icon and text without replaying the animation.
    if (!is_active)
        Trigger(&gameObject(), ANI_ON);
    SetActive(obj, true);
    is_active = true;
}

void CPhotoNotification::OnHide()
{
    if (is_active)
        Trigger(&gameObject(), ANI_OFF);
    SetActive(obj, false);
    is_active = false;
}

void CPhotoNotification::Refresh()
{
    // Sends the trigger for the present state again without changing that state or the contents.
    Trigger(&gameObject(), is_active ? ANI_ON : ANI_OFF);
}

// ---- CPhotoTake

void CPhotoTake::Initialize(CPopupCamera& owner)
{
    // Set before the buttons are bound, because their actions reach the popup through this
    // pointer.
    popupCamera = &owner;
    IPhotoScreens& screens = Service<IPhotoScreens>::Get();
    screens.BindButton(ObjectAt(*this, "Bottom_Menu/Btn_Rotate"), [this] { OnRotate(); });
    screens.BindButton(ObjectAt(*this, "Bottom_Menu/Btn_Close"), [this] { OnExit(); });
    // The long click is off: every press of the shutter ends as a short click.
    screens.BindButton(ObjectAt(*this, "Bottom_Menu/Btn_Shutter/Icon_Shutter_00"), [this] { OnTakePhoto(); });
    animRecoderLoop = ObjectAt(*this, "Bottom_Menu/Btn_Shutter/Icon_Recording");
    animBottomMenu = ObjectAt(*this, "Bottom_Menu");
    SetActive(animRecoderLoop, false);
    SetActive(animBottomMenu, true);
    isInit = true;
}

void CPhotoTake::OnEnable()
{
    // A page enabled before Initialize has no owner or menu objects yet, so it switches itself off
    // again.
    if (!isInit)
    {
        gameObject().SetActive(false);
        return;
    }
    Trigger(animBottomMenu, ANI_KEY_UP);
    // The take page starts upright each time it is enabled, also on the way back from the capture
    // page.
    ResetRotate();
}

void CPhotoTake::OnTakePhoto()
{
    lumar::Log::Info("OnTakePhoto()");
    if (popupCamera == nullptr)
        return;
    // The flash coroutine belongs to the popup and not to this page, so it goes on when SetPage
    // switches this page off two calls later.
    popupCamera->FlashBang();
    popupCamera->SetRecoding(false);
    popupCamera->SetPage(CPopupCamera::SubPage::CAPTURE);
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->shutterSound);
    Send(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, MakeGameMessageArgs(MISSION_TYPE::SEE_PHOTO_COUNT, 1));
    SendTakePhotoUnlockAction();
}

// Reports what the camera is aimed at when the picture is taken. Only targets tagged Fish or
// SanhoStone count; with another target, or none, nothing is sent.
void CPhotoTake::SendTakePhotoUnlockAction()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    lumar::Transform* target = cameras != nullptr ? cameras->GetTargetObject() : nullptr;
    if (target == nullptr)
        return;
    if (target->gameObject().CompareTag("Fish"))
    {
        // The tag alone is not enough: without a table record for the fish there is nothing to
        // report.
        const RefFish* refFish = cameras->GetTargetedFish();
        if (refFish == nullptr)
            return;
        UnlockActionSender::SendTakeFishPhoto(*refFish);
        RefreshFishCells();
        // The duo check needs both the scene object and its record. A match comes back through the
        // fish view's callbackDuoFish, which puts the couple text on the banner.
        Send(GAME_MESSAGE::CHECK_DUO_FISH, MakeGameMessageArgs(&target->gameObject(), refFish));
    }
    else if (target->gameObject().CompareTag("SanhoStone"))
    {
        UnlockActionSender::SendTakeObjectPhoto(cameras->GetCustomObjectId());
        RefreshFishCells();
    }
}

void CPhotoTake::OnExit()
{
    Trigger(animBottomMenu, ANI_KEY_DOWN);
    // A second press restarts the wait instead of adding another. Presses at 0 and 0.1 seconds
    // lead to a single Exit at about 0.3 seconds, since kExitDelay is 0.2.
    StopAllCoroutines();
    StartCoroutine(
        [](CPhotoTake& self) -> lumar::Routine
        {
            // Leaves the menu time for its Down animation. The page comes in as a parameter and
            // not as a lambda capture, because the coroutine outlives the temporary lambda that
            // would hold the captures.
            co_await lumar::WaitForSeconds{kExitDelay};
            if (self.popupCamera != nullptr)
                self.popupCamera->Exit();
        }(*this));
}

void CPhotoTake::OnRotate()
{
    CCameraManager* cameras = CCameraManager::KeptInstance();
    UltimateOrbitCamera* orbit = Orbit();
    if (cameras != nullptr && orbit != nullptr)
    {
        // Turning needs something to orbit. If the camera is on neither a fish nor a stone, the
        // focus goes to the stone camera target first.
        lumar::Transform* target = orbit->target.get();
        const bool onSubject = target != nullptr && (target->gameObject().CompareTag("Fish") ||
                                                     target->gameObject().CompareTag("SanhoStone"));
        if (!onSubject)
        {
            // The distance is read before the focus changes and written back after it, so the zoom
            // stays as the player left it.
            const float distance = orbit->targetDistance;
            cameras->SetCameraFocusTarget(Service<ICameraTargets>::Get().StoneCameraTarget(), true);
            orbit->targetDistance = distance;
            orbit->maxDistance = distance + kRotateMaxDistanceMargin;
        }
    }
    if (isRotated)
        UnrotateButton();
    else
        RotateButton();
}

// Sets a given orientation, where OnRotate toggles the present one and may move the focus.
void CPhotoTake::Rotate(bool isRotate)
{
    if (isRotate)
        RotateButton();
    else
        UnrotateButton();
}

void CPhotoTake::RotateButton()
{
    // Must come before popupCamera->OnRotated(), which picks the banner to show and the one to
    // hide by reading this flag.
    isRotated = true;
    if (UltimateOrbitCamera* orbit = Orbit())
        orbit->Rotate90Degree(true, false);
    if (popupCamera != nullptr)
        popupCamera->OnRotated();
    Service<IPhotoScreens>::Get().SetNewFishFriendLandscape(true);
}

void CPhotoTake::UnrotateButton()
{
    isRotated = false;
    if (UltimateOrbitCamera* orbit = Orbit())
        orbit->Rotate90Degree(false, false);
    if (popupCamera != nullptr)
        popupCamera->OnRotated();
    Service<IPhotoScreens>::Get().SetNewFishFriendLandscape(false);
}

// Differs from UnrotateButton only in the second argument to Rotate90Degree: true here, false for
// the button-driven turns.
void CPhotoTake::ResetRotate()
{
    isRotated = false;
    if (UltimateOrbitCamera* orbit = Orbit())
        orbit->Rotate90Degree(false, true);
    if (popupCamera != nullptr)
        popupCamera->OnRotated();
    Service<IPhotoScreens>::Get().SetNewFishFriendLandscape(false);
}

// ---- CPhotoShare

void CPhotoShare::OnEnable()
{
    // SetUp sets isInit after adding the component; enabled earlier, the page turns itself off.
    if (!isInit)
        gameObject().SetActive(false);
}

// ---- CPopupCamera

CPopupCamera* CPopupCamera::Registered()
{
    CPopupCamera* popup = RegisteredPopup().get();
    // A popup already marked destroyed counts as none, even if the weak reference still yields it.
    return popup != nullptr && !popup->isDestroyed() ? popup : nullptr;
}

void CPopupCamera::Show()
{
    // The screen is opened before the popup is looked up, so a popup that wakes during this call
    // has already registered itself in Awake.
    Service<IPhotoScreens>::Get().ShowCameraPopup();
    Send(GAME_MESSAGE::SHOW_POPUP_CAMERA);
    if (CPopupCamera* popup = Registered())
        popup->Refresh();
    else
        lumar::Log::Error("photo mode: no photo popup is registered");
}

void CPopupCamera::ShowWithFocus(lumar::Transform& target, bool is_first_fish)
{
    Show();
    // Must follow Show, because Refresh clears the flag, and precede the focus change, because
    // ShowNotification reads the flag to keep the banner hidden for a first fish.
    SetFirstFish(is_first_fish);
    if (CCameraManager* cameras = CCameraManager::KeptInstance())
        cameras->SetCameraFocusTarget(&target, true);
}

void CPopupCamera::SetFirstFish(bool is_first_fish)
{
    if (CPopupCamera* popup = Registered())
        popup->is_first_fish_ = is_first_fish;
}

void CPopupCamera::ShowNewFish(const RefFish& refFish)
{
    Service<IPhotoScreens>::Get().ShowNewFishFriend(refFish);
}

void CPopupCamera::RefreshNewFish(const RefFish& refFish)
{
    ShowNewFish(refFish);
}

void CPopupCamera::Awake()
{
    RegisteredPopup() = this;
    SetUp();
}

void CPopupCamera::SetUp()
{
    // The objects are looked up and the page components added once only; a second run would add
    // them again.
    if (setUp_)
        return;
    setUp_ = true;
    imgShutterFill = At<lumar::ui::Image>(
        *this, "Panel/Main_Container/Menu_Take/Bottom_Menu/Btn_Shutter/Icon_Shutter_BG/Icon_Shutter_Fill");
    targetCrossHair = ObjectAt(*this, "Panel/Main_Container/Menu_Take/Target");
    flashBang = ObjectAt(*this, "Panel/Main_Container/Camera_Effect");
    orbitCameraLimitY = ObjectAt(*this, "Panel/Main_Container/Menu_Take/Bottom_Menu/BG/CameraLimit/Y");
    // The order must match SubPage (TAKE 0, CAPTURE 1, SHARE 2), because SetPage uses the enum
    // value as the index into subPages.
    const char* pages[] = {kTakePage, kCapturePage, kSharePage};
    for (int i = 0; i < static_cast<int>(SubPage::Count); ++i)
    {
        subPages[i] = ObjectAt(*this, pages[i]);
        // Pages are switched off before their components are added and initialised; SetPage later
        // turns on the one that is needed.
        SetActive(subPages[i], false);
        if (subPages[i] == nullptr)
            lumar::Log::Error("photo mode: no page {}", pages[i]);
    }
    // A page that was not found leaves its component pointer null, which is why users of photoTake
    // and photoCapture test it.
    if (subPages[0] != nullptr)
    {
        photoTake = &subPages[0]->AddComponent<CPhotoTake>();
        photoTake->Initialize(*this);
    }
    if (subPages[1] != nullptr)
    {
        photoCapture = &subPages[1]->AddComponent<CPhotoCapture>();
        photoCapture->Initialize(*this);
    }
    if (subPages[2] != nullptr)
    {
        photoShare = &subPages[2]->AddComponent<CPhotoShare>();
        photoShare->popupCamera = this;
        photoShare->isInit = true;
    }
    // Two banners, one for the upright and one for the turned layout. Either may be absent, and
    // its pointer then stays null.
    for (auto [path, slot] : {std::pair{"Panel/Main_Container/Notification", &notification},
                              std::pair{"Panel/Main_Container/Notification_R", &notification_rotate}})
    {
        if (lumar::GameObject* banner = ObjectAt(*this, path))
        {
            *slot = &banner->AddComponent<CPhotoNotification>();
            banner->SetActive(true);
        }
    }
    if (CFishView* view = Service<IPhotoScreens>::Get().FishView())
        view->callbackDuoFish.Add(this, [this](const RefFish& refFish) { OnCallbackDuoFish(refFish); });
}

void CPopupCamera::OnEnable()
{
    // The player may have come after the popup (the registry outlives scene loads).
    CUser* user = CUser::Current();
    if (user != nullptr && FollowedUser().get() != user)
    {
        // Remembering the user keeps a later enable from registering a second handler with the
        // same one.
        FollowedUser() = user;
        // The handler is held by the user and may outlive this popup, so it keeps a weak reference
        // and does nothing once the popup is gone.
        lumar::Weak<CPopupCamera> self(this);
        user->RegisterMessageHandler(GAME_MESSAGE::CHANGE_CAMERA_TARGET,
                                     [self](const GameMessageArgs& args)
                                     {
                                         if (CPopupCamera* popup = self.get())
                                             popup->OnOrbitCameraTargetChange(
                                                 GetGameMessageArg<lumar::Transform*>(args, 0));
                                     });
    }
    // FishView() is null until the view exists, which may be later than SetUp, so the callback is
    // registered here as well. OnDestroy removes it by the same key, this.
    if (CFishView* view = Service<IPhotoScreens>::Get().FishView())
        view->callbackDuoFish.Add(this, [this](const RefFish& refFish) { OnCallbackDuoFish(refFish); });
    Send(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(false));
}

// However the capture page ends (the popup hidden, destroyed, a restart), the game runs again.
void CPopupCamera::RestoreTime()
{
    // Time is touched only if this popup stopped it. Hiding the popup from the take page therefore
    // leaves the time scale as it is.
    if (!frozeTime_)
        return;
    frozeTime_ = false;
    lumar::Time::SetTimeScale(1.0f);
}

void CPopupCamera::OnDisable()
{
    RestoreTime();
}

void CPopupCamera::OnDestroy()
{
    RestoreTime();
    if (CFishView* view = Service<IPhotoScreens>::Get().FishView())
        view->callbackDuoFish.Remove(this);
}

// Screen height of the marker object's origin, which Refresh hands to the orbit camera as
// limitPosY. Gives 0 if the marker, its rect or its canvas is missing, the same value Exit writes
// when photo mode closes.
float CPopupCamera::LimitPosY() const
{
    auto* rect =
        orbitCameraLimitY != nullptr ? orbitCameraLimitY->GetComponent<lumar::ui::RectTransform>() : nullptr;
    lumar::ui::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    if (canvas == nullptr)
        return 0.0f;
    return canvas->CanvasToScreen(rect->LocalToCanvas(glm::vec2(0.0f))).y;
}

// Clears what an earlier visit may have left: recording, flash, shutter fill, cross-hair and the
// first-fish flag. Show calls it on each opening.
void CPopupCamera::Refresh()
{
    SetRecoding(false);
    SetActive(flashBang, false);
    if (imgShutterFill != nullptr)
    {
        imgShutterFill->gameObject().SetActive(true);
        imgShutterFill->fillAmount = 0.0f;
    }
    SetActive(targetCrossHair, false);
    SetFirstFish(false);
    SetPage(SubPage::TAKE);
    // Read after SetPage, because the marker lies inside the take page, which is active only from
    // then on.
    if (UltimateOrbitCamera* orbit = Orbit())
        orbit->limitPosY = LimitPosY();
}

void CPopupCamera::SetPage(SubPage nextPage)
{
    // All pages go off first, so at most one is on afterwards. Choosing the current page again
    // also switches it off and on, which runs its OnEnable once more.
    for (lumar::GameObject* page : subPages)
        SetActive(page, false);
    const int index = static_cast<int>(nextPage);
    // Count and other values outside the array switch no page on.
    if (index >= 0 && index < static_cast<int>(SubPage::Count))
        SetActive(subPages[index], true);
    CCameraManager* cameras = CCameraManager::KeptInstance();
    UltimateOrbitCamera* orbit = Orbit();
    switch (nextPage)
    {
    case SubPage::TAKE:
        // The couple found for the last photo is forgotten here; until then it takes precedence
        // over the fish's own name on the banner.
        refDuoFishTarget_ = nullptr;
        RestoreTime();
        lumar::Time::SetTimeScale(1.0f);
        SetActive(flashBang, false);
        if (orbit != nullptr)
            orbit->EnableTouchControl(true);
        if (cameras != nullptr)
            cameras->SetTargetLock(false);
        break;
    case SubPage::CAPTURE:
        lumar::Time::SetTimeScale(0.0f);
        // Lets RestoreTime undo the stop from OnDisable or OnDestroy if the popup goes away while
        // this page is up.
        frozeTime_ = true;
        if (orbit != nullptr)
            orbit->EnableTouchControl(true);
        // The camera stays locked to the photographed target while the picture is being looked at;
        // returning to the take page unlocks it.
        if (cameras != nullptr)
            cameras->SetTargetLock(true);
        break;
    default:
        lumar::Log::Error("page is wrong:{}", SubPageName(nextPage));
        if (orbit != nullptr)
            orbit->EnableTouchControl(false);
        if (cameras != nullptr)
            cameras->SetTargetLock(false);
        RestoreTime();
        lumar::Time::SetTimeScale(1.0f);
        break;
    }
    currentPage_ = nextPage;
}

void CPopupCamera::Exit()
{
    IPhotoScreens& screens = Service<IPhotoScreens>::Get();
    screens.CloseNewFishFriend();
    // From another page the first call only goes back to the take page. It takes a further call
    // from there to close photo mode.
    if (currentPage_ != SubPage::TAKE)
    {
        SetPage(SubPage::TAKE);
        return;
    }
    Send(GAME_MESSAGE::HIDE_POPUP_CAMERA);
    if (photoTake != nullptr)
        photoTake->ResetRotate();
    fish_ = nullptr;
    if (CCameraManager* cameras = CCameraManager::KeptInstance())
    {
        // Comes before the isTouchEnable test below, so that the test sees the setting after this
        // call and not the one photo mode used.
        cameras->LoadTouchEnable();
        UltimateOrbitCamera* orbit = cameras->OrbitCamera();
        if (orbit != nullptr && !orbit->isTouchEnable())
            cameras->ViewReset(kViewResetSeconds, nullptr);
        if (orbit != nullptr)
            orbit->limitPosY = 0.0f;
    }
    screens.HideCameraPopup();
    Send(GAME_MESSAGE::SHOW_POPUP_RATEUS);
}

void CPopupCamera::Exit(bool /*forceExit*/)
{
    // Going to the take page first makes Exit() skip its step back, so this overload closes photo
    // mode from whichever page is open. The argument has no effect.
    SetPage(SubPage::TAKE);
    Exit();
}

void CPopupCamera::FlashBang()
{
    if (flashBang == nullptr)
        return;
    flashBang->SetActive(true);
    if (auto* animator = flashBang->GetComponent<lumar::anim::Animator>())
    {
        // Starts at normalised time 0, so a second shot restarts the flash even while the first is
        // still playing.
        animator->Play("Shutter_Effect", -1, 0.0f);
        return;
    }
    // Without an animation the flash fades on the unscaled clock (the game stands still meanwhile).
    auto* image = flashBang->GetComponent<lumar::ui::Image>();
    StartCoroutine(
        [](lumar::Weak<lumar::GameObject> flash, lumar::ui::Image* fade) -> lumar::Routine
        {
            float left = kFlashSeconds;
            // Ends early if something else switches the flash off, as SetPage does on the way back
            // to the take page.
            while (left > 0.0f && flash.get() != nullptr && flash.get()->activeSelf())
            {
                // Alpha falls in a straight line from 1: after 0.1 of the 0.3 seconds, 0.2 are
                // left and alpha is about 0.67.
                if (fade != nullptr)
                    fade->color.a = left / kFlashSeconds;
                co_await lumar::NextFrame{};
                left -= lumar::Time::unscaledDeltaTime();
            }
            if (lumar::GameObject* object = flash.get())
                object->SetActive(false);
            if (fade != nullptr)
                fade->color.a = 1.0f;
        }(flashBang, image));
}

void CPopupCamera::SetCrossHair(lumar::Transform* target)
{
    SetActive(targetCrossHair, true);
    // Fires on each new target, also when the cross-hair was already visible.
    if (targetCrossHair != nullptr)
        Trigger(targetCrossHair, "Camera_Target");
    focusTarget_ = target;
}

void CPopupCamera::HideCrossHair()
{
    SetActive(targetCrossHair, false);
    // Only the fish is forgotten here; callers that also drop the target clear focusTarget_
    // themselves.
    fish_ = nullptr;
}

void CPopupCamera::LateUpdate()
{
    // A fish that goes (back to its pool) takes the cross-hair and the banner with it.
    if (const CFish* current = fish_.get(); current != nullptr && !current->gameObject().activeInHierarchy())
    {
        // The weak reference does not catch this case alone: a pooled fish is deactivated, not
        // destroyed, so fish_ still points to it.
        HideCrossHair();
        HideNotification();
        focusTarget_ = nullptr;
    }
    lumar::Transform* target = focusTarget_.get();
    if (targetCrossHair == nullptr || !targetCrossHair->activeSelf() || target == nullptr)
        return;
    // The target and the camera can both move, so the world position is converted to canvas units
    // again on each update.
    if (auto* rect = targetCrossHair->GetComponent<lumar::ui::RectTransform>())
        rect->SetAnchoredPosition(Service<IPhotoScreens>::Get().WorldToUISpace(target->position()));
}

bool CPopupCamera::isRotated() const
{
    return photoTake != nullptr && photoTake->isRotated;
}

CPhotoNotification* CPopupCamera::notificationCurrent() const
{
    return isRotated() ? notification_rotate : notification;
}

CPhotoNotification* CPopupCamera::notificationAway() const
{
    return isRotated() ? notification : notification_rotate;
}

// Chooses the banner's contents from the popup's state and not from the argument, so fish_ must be
// set before the call. A duo match comes first; otherwise no fish, or a first fish, hides the
// banner, and any other fish is named.
void CPopupCamera::ShowNotification(const CFish* /*target*/)
{
    if (refDuoFishTarget_ != nullptr)
    {
        ShowDuoFishNotification();
        return;
    }
    CPhotoNotification* banner = notificationCurrent();
    if (banner == nullptr)
        return;
    const CFish* current = fish_.get();
    if (current == nullptr || is_first_fish_)
        banner->OnHide();
    else
        banner->OnShow(current);
}

// Touches only the banner of the present layout; OnRotated has hidden the other one at the last
// turn.
void CPopupCamera::HideNotification()
{
    if (CPhotoNotification* banner = notificationCurrent())
        banner->OnHide();
}

void CPopupCamera::ShowDuoFishNotification()
{
    if (CPhotoNotification* banner = notificationCurrent())
        banner->OnShow(refDuoFishTarget_, Service<IPhotoScreens>::Get().LocalizedText("textlog_couplephoto"));
}

void CPopupCamera::OnRotated()
{
    // isRotated has already changed, so this fills the banner of the new layout, and the one
    // hidden below belongs to the layout just left.
    ShowNotification(fish_.get());
    if (CPhotoNotification* away = notificationAway())
        away->OnHide();
}

void CPopupCamera::OnOrbitCameraTargetChange(lumar::Transform* target)
{
    if (target == nullptr)
    {
        // No target: no fish to name either.
        HideCrossHair();
        HideNotification();
        focusTarget_ = nullptr;
        return;
    }
    lumar::Log::Info("target:{}", target->gameObject().name());
    if (target->gameObject().CompareTag("Fish"))
    {
        SetCrossHair(target);
        // The tagged object may be a child of the fish, so CFish is searched for up through the
        // parents. It is stored before ShowNotification, which reads fish_.
        fish_ = target->gameObject().GetComponentInParent<CFish>(true);
        ShowNotification(fish_.get());
    }
    else
    {
        HideCrossHair();
        HideNotification();
        focusTarget_ = nullptr;
    }
}

void CPopupCamera::OnCallbackDuoFish(const RefFish& refFish)
{
    // Only the address is kept, so the record must stay alive until the take page clears the
    // pointer.
    refDuoFishTarget_ = &refFish;
    ShowDuoFishNotification();
}

void CPopupCamera::OnRecordSaved(const std::string& resultMessage)
{
    lumar::Log::Info("'Save' resultMessage:{}", resultMessage);
    if (photoCapture != nullptr)
        photoCapture->OnSaved(resultMessage);
}

void CPopupCamera::SetRecoding(bool value)
{
    // The flag is kept even when there is no orbit camera to pass it to.
    isRecoding_ = value;
    if (UltimateOrbitCamera* orbit = Orbit())
        orbit->SetRecordingMode(value);
}

} // namespace ExpansionMap

/*
 * Draws and drives the tutorial overlay: touch locks, message box, arrows, finger, skip button and
 * the dim with its hole. For each scene a table row is stored with SetTable and applied with
 * SetUI, and the SetTarget methods then tie the button, arrow and box to game objects. LateUpdate
 * follows those targets each frame, while Update blocks foreign buttons during a touch. Clicks on
 * the target, the lock or the skip button go back to CTutorialManager, which decides what comes
 * next. Initialize must run first, since Open and Close refuse to work without it.
 */
#include "game/tutorial/CTutorialUI.h"

#include <algorithm>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/EnumNames.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CPopupTutorialDialog.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUIDim.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UI_STATE.h"
#include "game/ui/widgets/CLongClickButton.h"
#include "game/ui/widgets/SafeArea.h"

namespace ExpansionMap
{
namespace
{

using TutorialDefine::ARROW_DIRECTION;
using TutorialDefine::END_CONDITION;
using TutorialDefine::MESSAGE_TYPE;

// Where an object stands on the canvas: the centre of its UI rectangle, else its position.
glm::vec3 TargetPoint(const lumar::GameObject& target)
{
    if (auto* rt = target.GetComponent<lumar::ui::RectTransform>())
        return glm::vec3(rt->CanvasRect().center(), 0.0f);
    return target.transform().position();
}

// Moves a UI rectangle so that its pivot stands at a canvas point.
void MovePivotTo(lumar::ui::RectTransform& rt, glm::vec2 canvasPoint)
{
    const lumar::ui::RectTransform* parent = rt.parentRect();
    // The distance is measured on the canvas, but the anchored position counts in the parent's
    // units. A pivot at x 100 that has to reach 160 under a parent of scale 2 therefore moves by
    // 60 / 2 = 30. Without a parent the scale is 1.
    const glm::vec2 scale = parent ? parent->CanvasScale() : glm::vec2(1.0f);
    const glm::vec2 delta = canvasPoint - rt.CanvasPivot();
    rt.SetAnchoredPosition(rt.anchoredPosition() + delta / scale);
}

void Shift(lumar::ui::RectTransform& rt, glm::vec2 by)
{
    rt.SetAnchoredPosition(rt.anchoredPosition() + by);
}

// Moves a UI rectangle the least way that puts it inside `bounds` (centred where it is larger).
void KeepInside(lumar::ui::RectTransform& rt, const lumar::ui::Rect& bounds)
{
    const lumar::ui::Rect r = rt.CanvasRect();
    // Returns the shift for one axis. In bounds 0 to 1000, a span of 900 to 1100 gives -100 and
    // one of -40 to 160 gives 40. A span of 0 to 1200 cannot fit, so it gets (1000 - 1200) / 2 =
    // -100 and sticks out by 100 on both sides.
    auto axis = [](float lo, float hi, float boundLo, float boundHi)
    {
        if (hi - lo > boundHi - boundLo)
            return (boundLo + boundHi - lo - hi) * 0.5f;
        if (lo < boundLo)
            return boundLo - lo;
        if (hi > boundHi)
            return boundHi - hi;
        return 0.0f;
    };
    const glm::vec2 delta{axis(r.min.x, r.max.x, bounds.min.x, bounds.max.x),
                          axis(r.min.y, r.max.y, bounds.min.y, bounds.max.y)};
    if (delta == glm::vec2(0.0f))
        return;
    const lumar::ui::RectTransform* parent = rt.parentRect();
    const glm::vec2 scale = parent ? parent->CanvasScale() : glm::vec2(1.0f);
    rt.SetAnchoredPosition(rt.anchoredPosition() + delta / scale);
}

// Passes null through, so the result of Find can be wrapped directly even when the child is
// missing.
lumar::ui::RectTransform* RectAt(lumar::GameObject* object)
{
    return object ? &lumar::ui::EnsureRect(*object) : nullptr;
}

lumar::GameObject* ObjectOf(lumar::ui::RectTransform* rt)
{
    return rt ? &rt->gameObject() : nullptr;
}

} // namespace

// ---- ActiveAnimation ----

CTutorialUI::ActiveAnimation::ActiveAnimation(lumar::Component& refMono,
                                              std::vector<lumar::GameObject*> refGo,
                                              lumar::anim::Animator* refAnim)
    : refMono_(&refMono), refAnim_(refAnim)
{
    for (lumar::GameObject* object : refGo)
    {
        // Null entries are dropped, so an overlay child that was not found makes an empty
        // animation instead of a failing one.
        if (object != nullptr)
            refGo_.emplace_back(object);
    }
}

void CTutorialUI::ActiveAnimation::SetObjectsActive(bool active)
{
    for (const auto& weak : refGo_)
        CUIManager::set_active_obj(weak.get(), active);
}

// Stops the waiting end step, which would otherwise apply its state on top of a newer request.
// Calling it with nothing pending is harmless.
void CTutorialUI::ActiveAnimation::CancelPendingEnd()
{
    if (refMono_ != nullptr && pendingEnd_)
        refMono_->StopCoroutine(pendingEnd_);
    pendingEnd_ = {};
}

void CTutorialUI::ActiveAnimation::SetActiveImmediate(bool visible)
{
    CancelPendingEnd();
    isAnimating_ = false;
    isActivating_ = visible;
    SetObjectsActive(visible);
    // The animator is switched off so that it cannot go on changing the pose just set;
    // SetActiveAnim switches it on again when it needs it.
    if (lumar::anim::Animator* anim = refAnim_.get())
        anim->SetEnabled(false);
    // With the animator off nothing undoes a folded pose, so a shown object gets its full size.
    if (visible)
    {
        for (const auto& weak : refGo_)
        {
            if (lumar::GameObject* object = weak.get())
                object->transform().SetLocalScale(glm::vec3(1.0f));
        }
    }
}

// Shows or hides the objects with an animation. isActivating_ holds the state being aimed for and
// isAnimating_ tells whether the end step is still due. Hiding keeps the objects active until
// EndTransition, so that the closing animation can be seen.
void CTutorialUI::ActiveAnimation::SetActiveAnim(bool visible)
{
    if (isAnimating_)
    {
        // A new request completes the running transition first.
        CancelPendingEnd();
        isAnimating_ = false;
        SetObjectsActive(isActivating_);
    }
    lumar::anim::Animator* anim = refAnim_.get();
    if (anim != nullptr && !anim->enabled())
        anim->SetEnabled(true);
    // Hidden already and asked to hide: no animation is played. This matters for the arrows, which
    // share one animator, as hiding an unused arrow must not restart it.
    if (!isActivating_ && !visible)
    {
        for (const auto& weak : refGo_)
        {
            if (lumar::GameObject* object = weak.get(); object != nullptr && object->activeSelf())
                object->SetActive(false);
        }
        return;
    }
    isActivating_ = visible;
    isAnimating_ = true;
    // Active for both directions, since an inactive object could not show its closing animation
    // either.
    SetObjectsActive(true);
    if (anim != nullptr)
        anim->Play(visible ? ANIM_KEY_ON : ANIM_KEY_OFF, -1, 0.0f);
    // A routine is started only while the overlay is active in the hierarchy; otherwise
    // pendingEnd_ stays empty and the block below finishes at once.
    if (refMono_ != nullptr && refMono_->gameObject().activeInHierarchy())
        pendingEnd_ = refMono_->StartCoroutine(EndTransition());
    if (!pendingEnd_)
    {
        // Nothing can run the end step (the overlay is closed): take the final state now.
        isAnimating_ = false;
        SetObjectsActive(isActivating_);
    }
}

lumar::Routine CTutorialUI::ActiveAnimation::EndTransition()
{
    // Real time: the overlay's animators play on while the game's time is stopped.
    co_await lumar::WaitForSecondsRealtime{kTransitionSeconds};
    // The handle is dropped first, because this routine is about to finish and CancelPendingEnd
    // must not try to stop it later.
    pendingEnd_ = {};
    SetObjectsActive(isActivating_);
    isAnimating_ = false;
}

// ---- CTutorialUI ----

void CTutorialUI::RegisterControllers()
{
    // Initialize later asks CUIManager for the dialog registered here; if it finds none, it logs
    // an error and skipping stays off.
    CUIManager::SetController<CTutorialUI>(UI_STATE::TUTORIAL);
    CUIManager::SetController<CPopupTutorialDialog>(UI_STATE::POPUP_DIALOG_TUTORIAL);
}

// Logs a missing child and returns null. Initialize carries on with the null, so the methods that
// use these parts check for it or pass it to helpers that accept it.
lumar::GameObject* CTutorialUI::Find(const char* path) const
{
    lumar::Transform* t = transform().Find(path);
    if (t == nullptr)
        lumar::Log::Error("tutorial overlay: the child {} is missing", path);
    return t ? &t->gameObject() : nullptr;
}

void CTutorialUI::Initialize(CTutorialManager& manager)
{
    // Set before the isInit_ test, so a repeated call connects the overlay to a new manager
    // without looking up the children or adding the listeners again.
    manager_ = lumar::Weak<CTutorialManager>(&manager);
    if (isInit_)
        return;

    tempParent_ = transform().Find("TempParent");
    arrowTop_ = RectAt(Find("Arrow/Arrow_Top"));
    arrowBottom_ = RectAt(Find("Arrow/Arrow_Bottom"));
    arrowLeft_ = RectAt(Find("Arrow/Arrow_Left"));
    arrowRight_ = RectAt(Find("Arrow/Arrow_Right"));
    messageBox_ = RectAt(Find("Talk_Area/BG"));
    MessageTailDown_ = RectAt(Find("Talk_Area/BG/Text/Arrow/Icon-Down"));
    MessageTailUp_ = RectAt(Find("Talk_Area/BG/Text/Arrow/Icon-Up"));
    lumar::GameObject* messageText = Find("Talk_Area/BG/Text");
    message_ = messageText ? messageText->GetComponent<lumar::ui::Text>() : nullptr;
    veskIntro_ = Find("Tutorial_1/Text_Set");
    finger_ = Find("Tap_Btn/Tap");
    btnTouchLock_ = Find("TouchLock");
    btnTouchLock_Top_ = Find("TouchLock_Top");
    btnTouchLock_Bottom_ = Find("TouchLock_Bottom");
    btnSkip_ = Find("Skip_Btn/Btn_Skip");

    auto animatorAt = [this](const char* path) -> lumar::anim::Animator*
    {
        lumar::GameObject* object = Find(path);
        return object ? object->GetComponent<lumar::anim::Animator>() : nullptr;
    };
    // One animator serves all four arrows, so switching it off for one switches it off for all.
    // PlaceArrow depends on this order: hide all first, then show one.
    lumar::anim::Animator* arrowAnim = animatorAt("Arrow");
    anim_arrowTop_ = ActiveAnimation(*this, {ObjectOf(arrowTop_)}, arrowAnim);
    anim_arrowBottom_ = ActiveAnimation(*this, {ObjectOf(arrowBottom_)}, arrowAnim);
    anim_arrowLeft_ = ActiveAnimation(*this, {ObjectOf(arrowLeft_)}, arrowAnim);
    anim_arrowRight_ = ActiveAnimation(*this, {ObjectOf(arrowRight_)}, arrowAnim);
    anim_messageBox_ = ActiveAnimation(*this, {ObjectOf(messageBox_)}, animatorAt("Talk_Area"));
    anim_finger_ = ActiveAnimation(*this, {finger_}, animatorAt("Tap_Btn"));

    if (lumar::GameObject* dimObject = Find("Dim"))
    {
        dim_ = dimObject->GetComponent<CTutorialUIDim>();
        if (dim_ == nullptr)
            dim_ = &dimObject->AddComponent<CTutorialUIDim>();
    }

    // The listeners hold a weak reference, so a click that arrives after the overlay is destroyed
    // finds null and does nothing.
    lumar::Weak<CTutorialUI> self(this);
    if (btnTouchLock_ != nullptr)
    {
        auto* button = btnTouchLock_->GetComponent<lumar::ui::Button>();
        if (button == nullptr)
            button = &btnTouchLock_->AddComponent<lumar::ui::Button>();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(
            [self]
            {
                if (CTutorialUI* ui = self.get())
                    ui->OnClick_TouchLock();
            });
    }
    CUIManager::add_button_event(btnSkip_,
                                 [self]
                                 {
                                     if (CTutorialUI* ui = self.get())
                                         ui->OnClick_SkipButton();
                                 });

    for (lumar::ui::CanvasGroup* group : gameObject().GetComponentsInChildren<lumar::ui::CanvasGroup>(true))
    {
        // The overlay's own group is left out, because SetCanvasGroupActive would otherwise
        // deactivate the whole overlay along with its parts.
        if (&group->gameObject() != &gameObject())
            canvasGroups_.emplace_back(group);
    }

    CUIManager* registry = CUIManager::Get();
    CPopupTutorialDialog* dialog = registry ? registry->get_component<CPopupTutorialDialog>() : nullptr;
    lumar::Transform* dialogParent = transform().Find("SkipDialogParent");
    tutorialDialogTouchLock_ = Find("SkipDialogParent/Dialog_TouchLock");
    if (dialog == nullptr)
        lumar::Log::Error("tutorial overlay: the skip dialog ({}) is not registered; skipping is off",
                          EnumName(UI_STATE::POPUP_DIALOG_TUTORIAL));
    else
    {
        tutorialDialog_ = lumar::Weak<CPopupTutorialDialog>(dialog);
        // Moved below the overlay only after the canvas groups were collected, so the move does
        // not add the dialog's groups to that list.
        if (dialogParent != nullptr)
            dialog->transform().SetParent(dialogParent, false);
        dialog->SetPopupActive(false);
        if (tutorialDialogTouchLock_ != nullptr)
        {
            if (auto* lockButton = tutorialDialogTouchLock_->GetComponent<lumar::ui::Button>())
                lockButton->onClick.RemoveAllListeners();
            tutorialDialogTouchLock_->SetActive(true);
            // As a child of the dialog the lock appears and disappears with it, which is why it
            // can stay active itself. Being the first child puts it ahead of the dialog's own
            // content.
            tutorialDialogTouchLock_->transform().SetParent(&dialog->transform(), false);
            tutorialDialogTouchLock_->transform().SetAsFirstSibling();
        }
    }

    isInit_ = true;
    isLockTime_ = false;
}

void CTutorialUI::Open()
{
    if (!isInit_)
    {
        lumar::Log::Error("need initialize");
        CUIManager::set_active_obj(&gameObject(), false);
        return;
    }
    CUIManager::set_active_obj(&gameObject(), true);
}

void CTutorialUI::Close()
{
    if (!isInit_)
    {
        lumar::Log::Error("need initialize");
        CUIManager::set_active_obj(&gameObject(), false);
        return;
    }
    // Borrowed buttons are given back before the overlay is hidden, so no listener or blocked
    // button of the last scene is left in the game's UI.
    Clear();
    CUIManager::set_active_obj(&gameObject(), false);
}

// Drops the row, the button and message box targets and the buttons blocked by the current touch.
// The arrow target is not part of it; ClearArrowTarget resets that one.
void CTutorialUI::Clear()
{
    ClearTable();
    ClearRefObjects();
    ClearBtnLockList();
}

void CTutorialUI::ClearTable()
{
    refTable_ = nullptr;
}

void CTutorialUI::ClearArrowTarget()
{
    refArrowTarget_ = {};
    posArrowTarget_ = glm::vec3(0.0f);
}

void CTutorialUI::SetTable(const RefTutorial& row)
{
    // Only the address is kept, so the row must stay alive until ClearTable or the next SetTable.
    refTable_ = &row;
    lumar::Log::Warning(
        "<color=green>----------------------------------------------------------SetTable().seq:{0}, "
        "scene:{1}, end_condition:{2}</color>",
        row.seq, row.scene, EnumName(row.end_condition));
}

// The immediate form also switches the shared animator off. The animated form plays the closing
// animation only for an arrow that is showing, as hidden ones return early in SetActiveAnim.
void CTutorialUI::HideArrows(bool immediate)
{
    for (ActiveAnimation* anim : {&anim_arrowTop_, &anim_arrowBottom_, &anim_arrowLeft_, &anim_arrowRight_})
    {
        if (immediate)
            anim->SetActiveImmediate(false);
        else
            anim->SetActiveAnim(false);
    }
}

// Puts the overlay into the starting state of the stored row: message set, arrows and finger
// hidden, full lock and skip button on. Whatever a scene changes must come after this call, or it
// is overwritten here.
void CTutorialUI::SetUI()
{
    isLockTime_ = false;
    if (lockTimeGuard_)
        StopCoroutine(lockTimeGuard_);
    lockTimeGuard_ = {};
    Set_MessageBox();
    HideArrows(false);
    Set_LockVisible(true);
    Set_TopBottomLockVisible(false);
    Set_SkipBtnVisible(true);
    Set_VeskIntroVisible(false);
    anim_finger_.SetActiveAnim(false);
    if (refTable_ != nullptr && refTable_->end_condition == END_CONDITION::SCREEN_TOUCH)
    {
        // For scenes that end on a screen touch, taps are ignored at first, so a tap meant for the
        // previous scene does not end this one unseen.
        isLockTime_ = true;
        lockTimeCur_ = 0.0f;
        if (gameObject().activeInHierarchy())
            lockTimeGuard_ = StartCoroutine(LockTimeGuard());
        // Without a routine to end it the guard would hold touches off for good.
        if (!lockTimeGuard_)
            isLockTime_ = false;
    }
}

lumar::Routine CTutorialUI::LockTimeGuard()
{
    while (true)
    {
        // Counts unscaled time, so the guard also runs out while the game's time is stopped.
        // lockTimeCur_ is the time passed so far; taps count again once it reaches lockTimeMax.
        lockTimeCur_ += lumar::Time::unscaledDeltaTime();
        if (lockTimeCur_ >= lockTimeMax)
        {
            isLockTime_ = false;
            lockTimeGuard_ = {};
            co_return;
        }
        co_await lumar::NextFrame{};
    }
}

// The state with nothing to show: the lock stays on to keep touches from the game, while message,
// arrows, finger and skip button are hidden. No touch guard is started.
void CTutorialUI::SetEmptyUI()
{
    isLockTime_ = false;
    if (lockTimeGuard_)
        StopCoroutine(lockTimeGuard_);
    lockTimeGuard_ = {};
    anim_messageBox_.SetActiveImmediate(false);
    HideArrows(false);
    Set_LockVisible(true);
    Set_TopBottomLockVisible(false);
    Set_SkipBtnVisible(false);
    Set_VeskIntroVisible(false);
    anim_finger_.SetActiveAnim(false);
}

// Fills the box from the row. Without a row it vanishes at once, a row of type NONE closes it with
// its animation, and the other types show it with the row's text and place.
void CTutorialUI::Set_MessageBox()
{
    if (refTable_ == nullptr)
    {
        anim_messageBox_.SetActiveImmediate(false);
        return;
    }
    if (refTable_->msg_type == MESSAGE_TYPE::NONE)
    {
        anim_messageBox_.SetActiveAnim(false);
        return;
    }
    anim_messageBox_.SetActiveAnim(true);
    // Both tails start hidden; PlaceMessageBox turns one on once the box has a target to point at.
    CUIManager::set_active_obj(ObjectOf(MessageTailDown_), false);
    CUIManager::set_active_obj(ObjectOf(MessageTailUp_), false);
    if (message_ != nullptr)
        message_->SetText(lumar::ui::Localization::Shared().Get(refTable_->msg_key));
    if (messageBox_ != nullptr)
    {
        // The anchors go first because the size and position after them are relative to the
        // anchors. Here msg_x and msg_y are the position itself; when the box has a target,
        // PlaceMessageBox uses them as an offset from it.
        messageBox_->SetAnchorMin({refTable_->msg_anchor_min_x, refTable_->msg_anchor_min_y});
        messageBox_->SetAnchorMax({refTable_->msg_anchor_max_x, refTable_->msg_anchor_max_y});
        messageBox_->SetSizeWithCurrentAnchors(0, 500.0f);
        messageBox_->SetAnchoredPosition({refTable_->msg_x, refTable_->msg_y});
    }
}

void CTutorialUI::Set_MessageBoxParam(const std::string& param)
{
    if (refTable_ == nullptr || message_ == nullptr)
        return;
    // Replaces the text with the same key, formatted with param. It needs the row for the key, so
    // it does nothing before SetTable or after ClearTable.
    message_->SetText(lumar::ui::Localization::Shared().GetFormat(refTable_->msg_key, {param}));
}

void CTutorialUI::Set_MessageBoxVisible(bool visible)
{
    anim_messageBox_.SetActiveAnim(visible);
}

void CTutorialUI::Set_FingerVisible(bool visible)
{
    anim_finger_.SetActiveAnim(visible);
}

void CTutorialUI::Set_LockVisible(bool visible)
{
    CUIManager::set_active_obj(btnTouchLock_, visible);
}

void CTutorialUI::Set_SkipBtnVisible(bool visible)
{
    CUIManager::set_active_obj(btnSkip_, visible);
}

void CTutorialUI::Set_VeskIntroVisible(bool visible)
{
    CUIManager::set_active_obj(veskIntro_, visible);
}

void CTutorialUI::Set_TopBottomLockVisible(bool visible)
{
    CUIManager::set_active_obj(btnTouchLock_Top_, visible);
    CUIManager::set_active_obj(btnTouchLock_Bottom_, visible);
}

void CTutorialUI::Set_LockRaycastUseable(bool useable)
{
    if (btnTouchLock_ == nullptr)
        return;
    // Changes only whether the lock takes touches; the lock object stays active, so UpdateDim
    // still counts it as on.
    if (auto* surface = btnTouchLock_->GetComponent<lumar::ui::EmptyGraphic>())
        surface->raycastTarget = useable;
}

// Switches the groups found at Initialize and those now below tempParent_. The latter are searched
// on each call because they can change, and a group found both ways is listed once.
void CTutorialUI::SetCanvasGroupActive(bool active)
{
    std::vector<lumar::ui::CanvasGroup*> groups;
    for (const auto& weak : canvasGroups_)
    {
        if (lumar::ui::CanvasGroup* group = weak.get())
            groups.push_back(group);
    }
    if (tempParent_ != nullptr)
    {
        for (lumar::ui::CanvasGroup* group :
             tempParent_->gameObject().GetComponentsInChildren<lumar::ui::CanvasGroup>(true))
        {
            if (std::find(groups.begin(), groups.end(), group) == groups.end())
                groups.push_back(group);
        }
    }
    for (lumar::ui::CanvasGroup* group : groups)
        CUIManager::set_active_obj(&group->gameObject(), active);
}

// Makes a game button end the scene. It accepts a normal button, a long-click button or an object
// with both, and rejects a target with neither before touching the current hook, so a bad target
// leaves the earlier one in place.
void CTutorialUI::SetTarget_Button(lumar::GameObject* target)
{
    if (target == nullptr)
        return;
    auto* button = target->GetComponent<lumar::ui::Button>();
    auto* longButton = target->GetComponent<CLongClickButton>();
    if (button == nullptr && longButton == nullptr)
    {
        // Nothing of it could end the scene; the lock stays, so the scene ends as its row says.
        lumar::Log::Error("tutorial overlay: the target {} has no button", target->name());
        return;
    }
    // The old hook goes first. If the same long-click button were hooked twice without this, its
    // flag, already turned off, would be saved as the original and the long click would be lost
    // for good.
    ReleaseButtons();
    Set_LockVisible(false);
    lumar::Log::Warning("target:{0}", target->name());
    lumar::Weak<CTutorialUI> self(this);
    auto onClick = [self]
    {
        if (CTutorialUI* ui = self.get())
            ui->OnClick_TutorialRefBtn();
    };
    if (button != nullptr)
    {
        refBtn_ = lumar::Weak<lumar::ui::Button>(button);
        refBtnListener_ = button->onClick.AddListener(onClick);
    }
    if (longButton != nullptr)
    {
        refLongBtn_ = lumar::Weak<CLongClickButton>(longButton);
        refLongBtnListener_ = longButton->onShortClicked.AddListener(onClick);
        refLongBtnUseLongClick_ = longButton->useLongClick;
        longButton->useLongClick = false;
    }
    targetSet_ = true;
    targetLostTime_ = 0.0f;
}

void CTutorialUI::ClearRefObjects()
{
    msgBoxTarget_ = {};
    posMsgBoxTarget_ = glm::vec3(0.0f);
    ReleaseButtons();
}

void CTutorialUI::ReleaseButtons()
{
    // The weak references come back empty if the button was destroyed meanwhile; then there is no
    // listener to remove and only the fields are reset.
    if (lumar::ui::Button* button = refBtn_.get())
        button->onClick.RemoveListener(refBtnListener_);
    if (CLongClickButton* longButton = refLongBtn_.get())
    {
        longButton->onShortClicked.RemoveListener(refLongBtnListener_);
        // The press acted as a click for the scene only; the button keeps its long click after it.
        longButton->useLongClick = refLongBtnUseLongClick_;
    }
    refBtn_ = {};
    refLongBtn_ = {};
    refBtnListener_ = 0;
    refLongBtnListener_ = 0;
    targetSet_ = false;
    targetLostTime_ = 0.0f;
}

void CTutorialUI::OnClick_TutorialRefBtn()
{
    // Cleared before the manager is told, so targets set during OnEndScene are kept. It also
    // removes both listeners of an object with two button types, so one scene is ended once.
    ClearRefObjects();
    if (CTutorialManager* manager = manager_.get())
        manager->OnEndScene(TutorialDefine::SCENE_END_CODE::TOUCH_BUTTON);
}

// Shown and of some size on the canvas (a button folded to no size cannot be tapped either).
bool CTutorialUI::IsTappable(lumar::GameObject* target)
{
    if (target == nullptr || !target->activeInHierarchy())
        return false;
    // Both sides must measure at least one canvas unit: 80 by 0.5 is not tappable.
    const glm::vec2 size = lumar::ui::EnsureRect(*target).CanvasRect().size();
    return size.x >= 1.0f && size.y >= 1.0f;
}

// The hooked object, or null if nothing is hooked or the button was destroyed. targetSet_ stays
// true in the second case, and LateUpdate uses that difference to notice a lost target.
lumar::GameObject* CTutorialUI::targetButtonObject() const
{
    if (lumar::ui::Button* button = refBtn_.get())
        return &button->gameObject();
    if (CLongClickButton* longButton = refLongBtn_.get())
        return &longButton->gameObject();
    return nullptr;
}

void CTutorialUI::SetTarget_Arrow(lumar::GameObject* target)
{
    // A null target changes nothing and the earlier arrow target stays, unlike
    // SetTarget_MessageBox, where null removes the target.
    if (target == nullptr)
        return;
    refArrowTarget_ = lumar::Weak<lumar::GameObject>(target);
    lumar::Log::Warning("target:{0}", target->name());
    PlaceArrow(true);
}

// Picks the arrow by the row's direction and puts it at the target. With replay it hides the
// others and plays the show animation; without it, it only moves the arrow already in use, which
// is how LateUpdate follows a moving target.
void CTutorialUI::PlaceArrow(bool replay)
{
    lumar::GameObject* target = refArrowTarget_.get();
    if (target == nullptr)
        return;
    const ARROW_DIRECTION direction = refTable_ ? refTable_->arrow_direction : ARROW_DIRECTION::NONE;
    lumar::ui::RectTransform* arrow = nullptr;
    ActiveAnimation* anim = nullptr;
    switch (direction)
    {
    case ARROW_DIRECTION::LEFT:
        arrow = arrowLeft_;
        anim = &anim_arrowLeft_;
        break;
    case ARROW_DIRECTION::RIGHT:
        arrow = arrowRight_;
        anim = &anim_arrowRight_;
        break;
    case ARROW_DIRECTION::TOP:
        arrow = arrowTop_;
        anim = &anim_arrowTop_;
        break;
    case ARROW_DIRECTION::BOTTOM:
        arrow = arrowBottom_;
        anim = &anim_arrowBottom_;
        break;
    default:
        break;
    }
    // No direction, no row or a missing arrow object all end here, and no arrow counts as current.
    // Past this point the row is known to exist, so refTable_ can be used without a check.
    if (arrow == nullptr)
    {
        refArrowCurrent_ = nullptr;
        anim_arrow_ = nullptr;
        return;
    }
    if (replay)
    {
        // Hiding at once also turns off the animator shared by the arrows; SetActiveAnim on the
        // next line turns it back on for the chosen one.
        HideArrows(true);
        anim->SetActiveAnim(true);
    }
    else if (arrow != refArrowCurrent_)
        return; // following moves the arrow in use only; it never shows one

    refArrowCurrent_ = arrow;
    anim_arrow_ = anim;
    posArrowTarget_ = TargetPoint(*target);
    MovePivotTo(*arrow, glm::vec2(posArrowTarget_));
    Shift(*arrow, {refTable_->arrow_relactive_x, refTable_->arrow_relactive_y});
}

void CTutorialUI::SetTarget_MessageBox(lumar::GameObject* target)
{
    msgBoxTarget_ = lumar::Weak<lumar::GameObject>(target);
    // Forgetting the last point makes PlaceMessageBox place the box afresh, even if the new target
    // stands where the old one stood.
    posMsgBoxTarget_ = glm::vec3(0.0f);
    if (target != nullptr)
        lumar::Log::Warning("target:{0}", target->name());
}

lumar::ui::Rect CTutorialUI::SafeCanvasRect() const
{
    // The overlay covers the canvas; the safe area is a share of the screen.
    const lumar::ui::Rect canvas =
        lumar::ui::EnsureRect(const_cast<lumar::GameObject&>(gameObject())).CanvasRect();
    const glm::vec2 screen = lumar::ui::Canvas::ScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f)
        return canvas;
    const glm::vec4 area = SafeArea::GetSafeArea();
    // The safe area comes as x, y, width and height in screen units. On a 1000 by 2000 screen, an
    // area of (0, 100, 1000, 1800) gives the shares 0 to 1 and 0.05 to 0.95, so a canvas 1000 high
    // keeps 50 to 950.
    const glm::vec2 lo = glm::vec2(area.x, area.y) / screen;
    const glm::vec2 hi = (glm::vec2(area.x, area.y) + glm::vec2(area.z, area.w)) / screen;
    return {canvas.min + lo * canvas.size(), canvas.min + hi * canvas.size()};
}

void CTutorialUI::PlaceMessageBox()
{
    lumar::GameObject* target = msgBoxTarget_.get();
    if (target == nullptr || refTable_ == nullptr || messageBox_ == nullptr)
        return;
    const glm::vec3 point = TargetPoint(*target);
    // The box is laid out only when the target has moved since the last time, as this runs every
    // frame.
    if (point == posMsgBoxTarget_)
        return;
    posMsgBoxTarget_ = point;
    // Placed at rest: the box's show animation scales it meanwhile.
    lumar::Transform& box = messageBox_->transform();
    const glm::vec3 animated = box.localScale();
    box.SetLocalScale(glm::vec3(1.0f));
    // The order matters: move to the target, add the row's offset, then push the box back inside.
    // The tail comes last, because it is placed against the box's final rectangle.
    MovePivotTo(*messageBox_, glm::vec2(point));
    Shift(*messageBox_, {refTable_->msg_x, refTable_->msg_y});
    // A target near an edge would push the box off the screen.
    KeepInside(*messageBox_, SafeCanvasRect());
    lumar::ui::RectTransform* tail = nullptr;
    if (refTable_->msg_type == MESSAGE_TYPE::UP)
    {
        CUIManager::set_active_obj(ObjectOf(MessageTailUp_), true);
        CUIManager::set_active_obj(ObjectOf(MessageTailDown_), false);
        tail = MessageTailUp_;
    }
    else if (refTable_->msg_type == MESSAGE_TYPE::DOWN)
    {
        CUIManager::set_active_obj(ObjectOf(MessageTailDown_), true);
        CUIManager::set_active_obj(ObjectOf(MessageTailUp_), false);
        tail = MessageTailDown_;
    }
    if (tail != nullptr)
    {
        // Under the target, but never past the box's rounded corners.
        const lumar::ui::Rect boxRect = messageBox_->CanvasRect();
        const float half = tail->CanvasRect().width() * 0.5f + kTailCornerMargin;
        // The tail aims at the target's x plus the row's offset and is then held within the box.
        // With a box from 100 to 600 and half at 40, a target at x 50 puts the tail at 140.
        float x = point.x + refTable_->msg_tail_x;
        // In a box too narrow for both margins the lower limit would exceed the upper one, which
        // std::clamp does not allow; the tail then stays under the target.
        if (boxRect.width() > 2.0f * half)
            x = std::clamp(x, boxRect.min.x + half, boxRect.max.x - half);
        MovePivotTo(*tail, {x, tail->CanvasPivot().y});
    }
    // Gives the scale back to the show animation, which goes on from where it was.
    box.SetLocalScale(animated);
}

void CTutorialUI::OnClick_TouchLock()
{
    if (isLockTime_)
    {
        lumar::Log::Info("is touch lock. [2sec]. remain time:{}", lockTimeCur_);
        return;
    }
    // The row is remembered before the handler runs, so a scene change made by the handler can be
    // recognised afterwards by the changed pointer.
    const RefTutorial* row = refTable_;
    CTutorialManager* manager = manager_.get();
    if (row == nullptr || manager == nullptr)
        return;
    manager->InvokeLockTouched();
    // The handler may have ended the scene itself; the next scene's row is not this touch's.
    if (refTable_ == row && row->end_condition == END_CONDITION::SCREEN_TOUCH)
        manager->OnEndScene(TutorialDefine::SCENE_END_CODE::TOUCH_SCREEN);
}

void CTutorialUI::OnClick_SkipButton()
{
    if (CTutorialManager* manager = manager_.get())
        manager->OnClickedTutorialSkip();
}

// Works as a toggle: the first call stops the time and shows the dialog, a call while it is open
// closes it and resumes the time. Nothing happens while the skip button is hidden. After showing,
// the time is still stopped when this returns.
void CTutorialUI::ShowTutorialSkipPopup(CPopupDialogBase::Callback callback)
{
    if (btnSkip_ == nullptr || !btnSkip_->activeInHierarchy())
    {
        lumar::Log::Info("skip 불가 상태.");
        return;
    }
    CPopupTutorialDialog* dialog = tutorialDialog_.get();
    CTutorialManager* manager = manager_.get();
    if (dialog == nullptr || manager == nullptr)
    {
        lumar::Log::Error("tutorial overlay: no skip dialog to show");
        return;
    }
    if (dialog->gameObject().activeSelf())
    {
        dialog->SetPopupActive(false);
        manager->TimeResume();
        return;
    }
    manager->TimeStop();
    // The callback is handed over to the dialog; on the early returns above it is dropped without
    // being called.
    dialog->Show_SkipDialog(false, "tutorial_skip_btn", "tutorial_skip_desc", "common_button_Cancel",
                            "tutorial_skip_btn", std::move(callback));
}

bool CTutorialUI::IsTouching()
{
    return lumar::platform::Input::touchCount() > 0;
}

void CTutorialUI::ClearBtnLockList()
{
    for (const auto& weak : listBtnLock_)
    {
        lumar::GameObject* object = weak.get();
        if (object == nullptr)
            continue;
        // Only buttons that were really blocked have a saved state; the target and tagged objects
        // are listed without one and stay untouched. The raw pointer key is looked up only for
        // objects that are still alive.
        auto it = dicBtnLock_PrevVisible_.find(object);
        auto* button = object->GetComponent<lumar::ui::Button>();
        if (it != dicBtnLock_PrevVisible_.end() && button != nullptr)
            button->SetEnabled(it->second);
    }
    listBtnLock_.clear();
    dicBtnLock_PrevVisible_.clear();
}

// Called from Update while a tutorial plays. During a touch it disables the button of the selected
// object unless that is the target or carries the unblocked tag, and when the touch ends it
// restores what it disabled.
void CTutorialUI::TutorialButtonInputControl()
{
    if (!IsTouching())
    {
        if (!listBtnLock_.empty())
            ClearBtnLockList();
        return;
    }
    lumar::GameObject* selected = lumar::ui::EventSystem::Current().currentSelectedGameObject();
    if (selected == nullptr)
        return;
    const bool listed = std::any_of(listBtnLock_.begin(), listBtnLock_.end(),
                                    [selected](const auto& weak) { return weak.get() == selected; });
    if (!listed)
        listBtnLock_.emplace_back(selected);
    lumar::GameObject* target = targetButtonObject();
    // Without a hooked target nothing is blocked, so scenes that end in another way leave the
    // buttons as they are.
    if (target == nullptr || selected == target || selected->CompareTag(kUnblockedTag))
        return;
    auto* button = selected->GetComponent<lumar::ui::Button>();
    if (button == nullptr)
        return;
    // The state before the first block of this touch is what comes back.
    dicBtnLock_PrevVisible_.emplace(selected, button->enabled());
    // If a button is held for three frames, the first saves true and disables it; the later ones
    // find false, but emplace keeps the first entry, so the release brings back true.
    button->SetEnabled(false);
}

std::optional<lumar::ui::Rect> CTutorialUI::holeRect() const
{
    // Empty when the dim is missing or hidden; a shown dim may still have no hole of its own.
    if (dim_ == nullptr || !dim_->shown())
        return std::nullopt;
    return dim_->hole();
}

lumar::GameObject* CTutorialUI::messageBox() const
{
    return ObjectOf(messageBox_);
}

lumar::GameObject* CTutorialUI::currentArrow() const
{
    return ObjectOf(refArrowCurrent_);
}

void CTutorialUI::UpdateDim()
{
    if (dim_ == nullptr)
        return;
    const bool lockOn = btnTouchLock_ != nullptr && btnTouchLock_->activeSelf();
    std::optional<lumar::ui::Rect> hole;
    // A hole is cut only for a target that can be tapped now. If it is hidden or folded, the dim
    // closes fully until it returns.
    if (lumar::GameObject* target = targetButtonObject(); IsTappable(target))
    {
        lumar::ui::Rect r = lumar::ui::EnsureRect(*target).CanvasRect();
        r.min -= glm::vec2(kHoleMargin);
        r.max += glm::vec2(kHoleMargin);
        hole = r;
    }
    // The dim shows for a lock or for a target. SetTarget_Button turns the lock off, so with a
    // target the dim takes over the blocking; without one it lets touches through to the lock.
    dim_->SetShown(lockOn || targetSet_);
    dim_->SetHole(hole);
    // While the target is set, touches outside the hole (or everywhere while it is gone) do nothing.
    dim_->raycastTarget = targetSet_;
}

void CTutorialUI::Update()
{
    // If play stops in the middle of a touch, this no longer restores the blocked buttons; Clear
    // does it through ClearBtnLockList.
    if (CTutorialManager::isPlaying())
        TutorialButtonInputControl();
}

void CTutorialUI::LateUpdate()
{
    if (refArrowTarget_.get() != nullptr)
    {
        // The arrow is placed again only when its target has moved, and without replay, so its
        // animation is not restarted.
        if (TargetPoint(*refArrowTarget_.get()) != posArrowTarget_)
            PlaceArrow(false);
    }
    PlaceMessageBox();
    UpdateDim();
    if (!targetSet_)
        return;
    if (IsTappable(targetButtonObject()))
    {
        // The count starts over whenever the target is tappable again, so short gaps do not add up
        // to a skip.
        targetLostTime_ = 0.0f;
        return;
    }
    // A target that went away (or folded to no size) would leave only the hole-less dim: bounded like any
    // wait for a target.
    targetLostTime_ += lumar::Time::unscaledDeltaTime();
    // The time is unscaled, so the limit is also reached while the game's time is stopped.
    if (targetLostTime_ < CTutorialManager::kTargetWaitSeconds)
        return;
    lumar::Log::Error("tutorial overlay: the target button is gone for {} s; the sequence ends as skipped",
                      CTutorialManager::kTargetWaitSeconds);
    // Releasing the target also clears targetSet_, so the next frame returns early and the skip is
    // not requested again.
    ClearRefObjects();
    // The full skip, as the skip dialog's answer gives it.
    if (CTutorialManager* manager = manager_.get())
        manager->OnClick_TutorialSkipBtn(DIALOG_CALLBACK::TWOBTN_RIGHT);
}

void CTutorialUI::OnEnable()
{
    // One finger at a time while the overlay is enabled, which suits the input control: it follows
    // a single selected object per touch.
    lumar::platform::Input::SetMultiTouchEnabled(false);
}

void CTutorialUI::OnDisable()
{
    // Turns multi-touch on whatever it was before OnEnable; the earlier setting is not remembered.
    lumar::platform::Input::SetMultiTouchEnabled(true);
}

} // namespace ExpansionMap

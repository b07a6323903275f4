#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/Rect.h"
#include "game/ui/CPopupDialogBase.h"

namespace ExpansionMap
{
class CTutorialManager;
class CPopupTutorialDialog;
class CLongClickButton;
class CTutorialUIDim;
class RefTutorial;

// The tutorial overlay (UI_STATE TUTORIAL, canvas child "Tutorial"): dims the screen, leaves a hole over
// the scene's target button, points at it with an arrow and the tapping finger, shows the message box,
// lets only the target take touches, and turns touches into scene ends. Main thread only.
class CTutorialUI : public lumar::Component
{
public:
    // Shows and hides a group of objects with the open and close states of one animator.
    class ActiveAnimation
    {
    public:
        static constexpr const char* ANIM_KEY_ON = "Tutorial_Active_On";
        static constexpr const char* ANIM_KEY_OFF = "Tutorial_Active_Off";
        static constexpr const char* ANIM_KEY_IDLE = "Tutorial_Active";
        // Length of a transition (real time); the objects take their final state after it.
        static constexpr float kTransitionSeconds = 2.0f;

        ActiveAnimation() = default;
        // `refMono` runs the end steps; `refAnim` (may be null) plays the two states.
        ActiveAnimation(lumar::Component& refMono, std::vector<lumar::GameObject*> refGo,
                        lumar::anim::Animator* refAnim);

        // Cancels a running transition and sets the objects at once (the animator is switched off).
        void SetActiveImmediate(bool visible);
        // Plays the show or hide state and sets the objects' final state after the transition.
        void SetActiveAnim(bool visible);

        bool isActivating() const { return isActivating_; }
        bool isAnimating() const { return isAnimating_; }

    private:
        lumar::Routine EndTransition();
        void SetObjectsActive(bool active);
        void CancelPendingEnd();

        lumar::Component* refMono_ = nullptr;
        std::vector<lumar::Weak<lumar::GameObject>> refGo_;
        lumar::Weak<lumar::anim::Animator> refAnim_;
        lumar::RoutineHandle pendingEnd_;
        bool isActivating_ = false;
        bool isAnimating_ = false;
    };

    static constexpr float lockTimeMax = 2.0f;
    static constexpr const char* kUnblockedTag = "Tutorial_UI";
    // Canvas units the hole reaches past the target's rectangle on each side.
    static constexpr float kHoleMargin = 12.0f;
    // Canvas units the message box's tail keeps from the box's sides.
    static constexpr float kTailCornerMargin = 24.0f;

    // Registers the overlay's and the skip dialog's controllers with the screen registry (before
    // CUIManager::Create).
    static void RegisterControllers();

    // Builds the overlay once (finds its children, hooks the lock and skip buttons, takes the skip
    // dialog); binds it to `manager` every time, so a restart's new manager takes it over.
    void Initialize(CTutorialManager& manager);
    // Activate / (clear and) deactivate the overlay; both log "need initialize" before Initialize.
    void Open();
    void Close();
    // Forgets the row, releases the targets and gives back the buttons it disabled.
    void Clear();
    // Keeps the row of the scene; it must live until Clear (the table manager owns it).
    void SetTable(const RefTutorial& row);
    // Lays the overlay out for the kept row (and starts the 2 s guard of a screen-touch scene).
    void SetUI();
    // The waiting state between scenes.
    void SetEmptyUI();

    // The scene's target button: the full-screen lock goes, the dim leaves a hole over it and its
    // click (or a long-click button's short press) ends the scene. Null is ignored.
    void SetTarget_Button(lumar::GameObject* target);
    // Points the row's arrow at the target (no arrow for ARROW_DIRECTION NONE). Null is ignored.
    void SetTarget_Arrow(lumar::GameObject* target);
    // Places the message box at the target from the next frame on; null stops the placing.
    void SetTarget_MessageBox(lumar::GameObject* target);
    // The row's message formatted with `param` as {0}.
    void Set_MessageBoxParam(const std::string& param);
    void Set_MessageBoxVisible(bool visible);
    void Set_FingerVisible(bool visible);
    void Set_LockVisible(bool visible);
    void Set_SkipBtnVisible(bool visible);
    void Set_VeskIntroVisible(bool visible);
    void Set_TopBottomLockVisible(bool visible);
    // The skip toggle: nothing while the skip button is hidden; else closes an open dialog (time
    // resumes) or stops time and opens it with `callback`.
    void ShowTutorialSkipPopup(CPopupDialogBase::Callback callback);

    void OnClick_TouchLock();
    void OnClick_TutorialRefBtn();
    void OnClick_SkipButton();
    // (De)activates the object of every canvas group under the overlay and under "TempParent".
    void SetCanvasGroupActive(bool active);
    void ClearTable();
    void ClearArrowTarget();
    // Whether the full-screen lock's invisible surface takes touches.
    void Set_LockRaycastUseable(bool useable);
    // At least one finger (or the mouse button) is on the screen.
    static bool IsTouching();

    bool isInit() const { return isInit_; }
    bool isLockTime() const { return isLockTime_; }
    float lockTimeCur() const { return lockTimeCur_; }
    const RefTutorial* refTable() const { return refTable_; }
    // The target button's object, while one is set and alive.
    lumar::GameObject* targetButtonObject() const;
    static bool IsTappable(lumar::GameObject* target);
    // The clear rectangle over the target (canvas space), while the dim shows one.
    std::optional<lumar::ui::Rect> holeRect() const;
    lumar::GameObject* skipButton() const { return btnSkip_; }
    lumar::GameObject* touchLock() const { return btnTouchLock_; }
    lumar::GameObject* messageBox() const;
    lumar::GameObject* currentArrow() const;
    lumar::GameObject* finger() const { return finger_; }
    CPopupTutorialDialog* tutorialDialog() const { return tutorialDialog_.get(); }
    CTutorialUIDim* dim() const { return dim_; }

    // Button blocking while a sequence plays.
    void Update() override;
    // Follows the targets and lays the dim out, after the frame's other work.
    void LateUpdate() override;
    // Multi-touch is off while the overlay is open.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set_MessageBox();
    void PlaceArrow(bool replay);
    void PlaceMessageBox();
    // The safe area of the screen in canvas units; the message box stays inside it.
    lumar::ui::Rect SafeCanvasRect() const;
    void UpdateDim();
    void ClearRefObjects();
    // Takes the scene-end hook off the target button and forgets it.
    void ReleaseButtons();
    void ClearBtnLockList();
    void TutorialButtonInputControl();
    void HideArrows(bool immediate);
    lumar::Routine LockTimeGuard();
    lumar::GameObject* Find(const char* path) const;

    lumar::Weak<CTutorialManager> manager_;
    const RefTutorial* refTable_ = nullptr;
    lumar::Weak<lumar::ui::Button> refBtn_;
    lumar::Weak<CLongClickButton> refLongBtn_;
    int refBtnListener_ = 0;
    int refLongBtnListener_ = 0;
    // The long-click mode the target had; it comes back when the target is released.
    bool refLongBtnUseLongClick_ = true;
    // A target button was set this scene (it may have gone since).
    bool targetSet_ = false;
    // Unscaled seconds the set target has been gone or hidden.
    float targetLostTime_ = 0.0f;
    lumar::Weak<lumar::GameObject> msgBoxTarget_;
    glm::vec3 posMsgBoxTarget_{0.0f};
    lumar::ui::RectTransform* refArrowCurrent_ = nullptr;
    ActiveAnimation* anim_arrow_ = nullptr;
    lumar::Weak<lumar::GameObject> refArrowTarget_;
    glm::vec3 posArrowTarget_{0.0f};
    lumar::Transform* tempParent_ = nullptr;
    ActiveAnimation anim_arrowTop_;
    ActiveAnimation anim_arrowBottom_;
    ActiveAnimation anim_arrowLeft_;
    ActiveAnimation anim_arrowRight_;
    lumar::ui::RectTransform* arrowTop_ = nullptr;
    lumar::ui::RectTransform* arrowBottom_ = nullptr;
    lumar::ui::RectTransform* arrowLeft_ = nullptr;
    lumar::ui::RectTransform* arrowRight_ = nullptr;
    ActiveAnimation anim_messageBox_;
    lumar::ui::RectTransform* messageBox_ = nullptr;
    lumar::ui::RectTransform* MessageTailDown_ = nullptr;
    lumar::ui::RectTransform* MessageTailUp_ = nullptr;
    lumar::ui::Text* message_ = nullptr;
    lumar::GameObject* veskIntro_ = nullptr;
    ActiveAnimation anim_finger_;
    lumar::GameObject* finger_ = nullptr;
    lumar::GameObject* btnTouchLock_ = nullptr;
    lumar::GameObject* btnTouchLock_Top_ = nullptr;
    lumar::GameObject* btnTouchLock_Bottom_ = nullptr;
    lumar::GameObject* btnSkip_ = nullptr;
    CTutorialUIDim* dim_ = nullptr;
    std::vector<lumar::Weak<lumar::ui::CanvasGroup>> canvasGroups_;
    lumar::Weak<CPopupTutorialDialog> tutorialDialog_;
    lumar::GameObject* tutorialDialogTouchLock_ = nullptr;
    bool isInit_ = false;
    bool isLockTime_ = false;
    float lockTimeCur_ = 0.0f;
    lumar::RoutineHandle lockTimeGuard_;
    std::vector<lumar::Weak<lumar::GameObject>> listBtnLock_;
    std::map<lumar::GameObject*, bool> dicBtnLock_PrevVisible_;
};

} // namespace ExpansionMap

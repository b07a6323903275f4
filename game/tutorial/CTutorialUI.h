#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/UiAnimator.h"
#include "game/ui/CPopupDialogBase.h"

namespace ExpansionMap
{
class CTutorialManager;
class CPopupTutorialDialog;
class CLongClickButton;
class RefTutorial;

// The tutorial overlay (UI_STATE TUTORIAL, canvas child "Tutorial"): dims the screen, leaves a hole over
// the scene's target button, points at it with an arrow and the tapping finger, shows the message box,
// lets only the target take touches, and turns touches into scene ends.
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
        static constexpr float kTransitionSeconds = 2.0f;

        ActiveAnimation() = default;
        ActiveAnimation(lumar::Component& refMono, std::vector<lumar::GameObject*> refGo,
                        lumar::ui::UiAnimator* refAnim);

        void SetActiveImmediate(bool visible);
        void SetActiveAnim(bool visible);

        bool isActivating() const { return isActivating_; }
        bool isAnimating() const { return isAnimating_; }

    private:
        lumar::Routine EndTransition();
        void SetObjectsActive(bool active);

        lumar::Component* refMono_ = nullptr;
        std::vector<lumar::Weak<lumar::GameObject>> refGo_;
        lumar::Weak<lumar::ui::UiAnimator> refAnim_;
        lumar::RoutineHandle pendingEnd_;
        bool isActivating_ = false;
        bool isAnimating_ = false;
    };

    static constexpr float lockTimeMax = 2.0f;
    static constexpr const char* kUnblockedTag = "Tutorial_UI";

    // Builds the overlay once: finds its children, hooks the lock and skip buttons, takes the skip dialog.
    void Initialize(CTutorialManager& manager);
    void Open();
    void Close();
    // Forgets the row, releases the targets and gives back the buttons it disabled.
    void Clear();
    void SetTable(const RefTutorial& row);
    // Lays the overlay out for the kept row.
    void SetUI();
    // The waiting state between scenes.
    void SetEmptyUI();

    void SetTarget_Button(lumar::GameObject* target);
    void SetTarget_Arrow(lumar::GameObject* target);
    void SetTarget_MessageBox(lumar::GameObject* target);
    // The row's message formatted with `param` as {0}.
    void Set_MessageBoxParam(const std::string& param);
    void Set_MessageBoxVisible(bool visible);
    void Set_FingerVisible(bool visible);
    void Set_LockVisible(bool visible);
    void Set_SkipBtnVisible(bool visible);
    void Set_VeskIntroVisible(bool visible);
    void Set_TopBottomLockVisible(bool visible);
    // The skip toggle: opens the skip dialog (time stopped), or closes it when open.
    void ShowTutorialSkipPopup(CPopupDialogBase::Callback callback);

    void OnClick_TouchLock();
    void OnClick_TutorialRefBtn();
    void OnClick_SkipButton();
    void SetCanvasGroupActive(bool active);
    void ClearTable();
    void ClearArrowTarget();
    void Set_LockRaycastUseable(bool useable);
    static bool IsTouching();

    bool isInit() const { return isInit_; }
    bool isLockTime() const { return isLockTime_; }
    const RefTutorial* refTable() const { return refTable_; }
    lumar::GameObject* targetButtonObject() const;
    lumar::GameObject* skipButton() const { return btnSkip_; }
    lumar::GameObject* touchLock() const { return btnTouchLock_; }
    CPopupTutorialDialog* tutorialDialog() const { return tutorialDialog_; }

    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set_MessageBox();
    void PlaceArrow();
    void PlaceMessageBox();
    void ClearRefObjects();
    void ClearBtnLockList();
    void TutorialButtonInputControl();

    CTutorialManager* manager_ = nullptr;
    const RefTutorial* refTable_ = nullptr;
    lumar::Weak<lumar::ui::Button> refBtn_;
    lumar::Weak<CLongClickButton> refLongBtn_;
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
    std::vector<lumar::ui::CanvasGroup*> canvasGroups_;
    CPopupTutorialDialog* tutorialDialog_ = nullptr;
    lumar::GameObject* tutorialDialogTouchLock_ = nullptr;
    bool isInit_ = false;
    bool isLockTime_ = false;
    float lockTimeCur_ = 0.0f;
    std::vector<lumar::Weak<lumar::GameObject>> listBtnLock_;
    std::map<lumar::GameObject*, bool> dicBtnLock_PrevVisible_;
};

} // namespace ExpansionMap

#include "game/tutorial/CTutorialUI.h"

#include "engine/core/GameObject.h"

namespace ExpansionMap
{

// filled by the overlay work

CTutorialUI::ActiveAnimation::ActiveAnimation(lumar::Component& refMono,
                                              std::vector<lumar::GameObject*> refGo,
                                              lumar::ui::UiAnimator* refAnim)
    : refMono_(&refMono), refAnim_(refAnim)
{
    for (lumar::GameObject* object : refGo)
        refGo_.emplace_back(object);
}

void CTutorialUI::ActiveAnimation::SetActiveImmediate(bool visible)
{
    isActivating_ = visible;
    isAnimating_ = false;
    SetObjectsActive(visible);
}

void CTutorialUI::ActiveAnimation::SetActiveAnim(bool visible)
{
    SetActiveImmediate(visible);
}

lumar::Routine CTutorialUI::ActiveAnimation::EndTransition()
{
    co_return;
}

void CTutorialUI::ActiveAnimation::SetObjectsActive(bool active)
{
    for (const auto& object : refGo_)
        if (lumar::GameObject* live = object.get())
            live->SetActive(active);
}

void CTutorialUI::Initialize(CTutorialManager& manager)
{
    manager_ = &manager;
    isInit_ = true;
}

void CTutorialUI::Open() {}
void CTutorialUI::Close() {}
void CTutorialUI::Clear()
{
    refTable_ = nullptr;
}
void CTutorialUI::SetTable(const RefTutorial& row)
{
    refTable_ = &row;
}
void CTutorialUI::SetUI() {}
void CTutorialUI::SetEmptyUI() {}
void CTutorialUI::SetTarget_Button(lumar::GameObject* /*target*/) {}
void CTutorialUI::SetTarget_Arrow(lumar::GameObject* /*target*/) {}
void CTutorialUI::SetTarget_MessageBox(lumar::GameObject* /*target*/) {}
void CTutorialUI::Set_MessageBoxParam(const std::string& /*param*/) {}
void CTutorialUI::Set_MessageBoxVisible(bool /*visible*/) {}
void CTutorialUI::Set_FingerVisible(bool /*visible*/) {}
void CTutorialUI::Set_LockVisible(bool /*visible*/) {}
void CTutorialUI::Set_SkipBtnVisible(bool /*visible*/) {}
void CTutorialUI::Set_VeskIntroVisible(bool /*visible*/) {}
void CTutorialUI::Set_TopBottomLockVisible(bool /*visible*/) {}
void CTutorialUI::ShowTutorialSkipPopup(CPopupDialogBase::Callback /*callback*/) {}
void CTutorialUI::OnClick_TouchLock() {}
void CTutorialUI::OnClick_TutorialRefBtn() {}
void CTutorialUI::OnClick_SkipButton() {}
void CTutorialUI::SetCanvasGroupActive(bool /*active*/) {}
void CTutorialUI::ClearTable()
{
    refTable_ = nullptr;
}
void CTutorialUI::ClearArrowTarget() {}
void CTutorialUI::Set_LockRaycastUseable(bool /*useable*/) {}
bool CTutorialUI::IsTouching()
{
    return false;
}
lumar::GameObject* CTutorialUI::targetButtonObject() const
{
    return nullptr;
}
void CTutorialUI::Update() {}
void CTutorialUI::LateUpdate() {}
void CTutorialUI::OnEnable() {}
void CTutorialUI::OnDisable() {}
void CTutorialUI::Set_MessageBox() {}
void CTutorialUI::PlaceArrow() {}
void CTutorialUI::PlaceMessageBox() {}
void CTutorialUI::ClearRefObjects() {}
void CTutorialUI::ClearBtnLockList() {}
void CTutorialUI::TutorialButtonInputControl() {}

} // namespace ExpansionMap

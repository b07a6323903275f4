/*
 * Opens and closes registered screens while keeping ui_stack, the tweens map and the closing set
 * in step. show() switches the object on, pushes its state if the back key handles it, and may
 * start an open tween. hide() takes the state off the stack at once, but a tweened popup's object
 * stays active until FinishClosing() switches it off. set_top_panel_alpha() and
 * RepositionBlocker() act on the last entry of ui_stack, so whether they run before or after a
 * push or pop decides which screen they touch.
 */
#include "game/ui/CUIManager.h"
#include "game/ui/CUIManager_local.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiComponents.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/MultiTouchDetector_UGUIButton.h"
#include "game/ui/CDragChecker.h"
#include "game/ui/CExclusivePopupManager.h"
#include "game/ui/CPopupConfirm.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/CTitlePage.h"
#include "game/ui/CUIFontChanger.h"
#include "game/ui/IApplication.h"
#include "game/ui/IMainScreens.h"
#include "game/ui/ITutorials.h"
#include "game/ui/IUiSounds.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UiWidgetComponents.h"
#include "game/ui/UIScreenHandlers.h"
#include "game/userdata/CUser.h"

// Showing and hiding screens and popups, with their tweens.

namespace ExpansionMap
{
using namespace UIManagerDetail;

void CUIManager::show(UI_STATE state)
{
    lumar::GameObject* object = get_object(state);
    if (object == nullptr)
        return;
    // A popup still fading out is closed already; it opens afresh.
    if (closing.count(state) != 0)
        FinishClosing(state);
    // This test must follow FinishClosing(): a fading popup is still active, so it would pass for
    // an open one here and then vanish when its tween ended.
    if (object->activeSelf())
        return;
    object->SetActive(true);
    latest_opened_ui_ = state;
    if (InBackKeyList(state))
    {
        // Runs before the push, so it dims the screen about to be covered: with A on the stack,
        // showing B sets A's panel to 0.2 and leaves B's alone.
        set_top_panel_alpha(kDimmedPanelAlpha);
        // The object may have been switched off behind the registry's back: one entry per state.
        std::erase(ui_stack, state);
        ui_stack.push_back(state);
    }
    if (InPopupList(state))
    {
        // Switched on before RepositionBlocker() below, which ignores an inactive blocker.
        if (bt_popup_back != nullptr)
            bt_popup_back->gameObject().SetActive(true);
        PlayOpenTween(state, *object);
    }
    SendUIMessage(true);
    RepositionBlocker();
}

void CUIManager::hide(UI_STATE state)
{
    // hide_all() relies on this early return to leave the main screens standing.
    if (IsMainScreen(state))
        return;
    lumar::GameObject* object = get_object(state);
    if (object == nullptr)
        return;
    const bool popup = InPopupList(state);
    // A second hide() during the fade neither restarts the tween nor cuts it short.
    if (closing.count(state) == 0)
    {
        if (popup && object->activeSelf() && tweensEnabled_ && popupTweenSeconds > 0.0f)
            PlayCloseTween(state, *object);
        else
            object->SetActive(false);
    }
    if (latest_opened_ui_ == state)
        latest_opened_ui_ = UI_STATE::NONE;

    if (!ui_stack.empty())
    {
        if (ui_stack.back() == state)
        {
            ui_stack.pop_back();
            // After the pop the uncovered screen is on top, so this undoes the dimming show() gave
            // it.
            set_top_panel_alpha(1.0f);
        }
        else if (auto it = std::find(ui_stack.begin(), ui_stack.end(), state); it != ui_stack.end())
        {
            ui_stack.erase(it);
        }
    }

    // The blocker stays only when one popup uncovers another: with popups A and B stacked, hiding
    // B keeps it for A, and hiding A then empties the stack and switches it off.
    const bool keepBlocker = !ui_stack.empty() && popup && InPopupList(ui_stack.back());
    if (bt_popup_back != nullptr)
        bt_popup_back->gameObject().SetActive(keepBlocker);
    RepositionBlocker();
    if (!keepBlocker)
    {
        Service<IApplication>::Get().MakeBlurTexture();
    }
    SendUIMessage(false);
    // Comes last, when the stack and the blocker already reflect the hide.
    if (exclusivePopupManager_ != nullptr)
        exclusivePopupManager_->Retry();
}

void CUIManager::hide_all()
{
    // hide() calls out to the player, the application and the popup manager, so the loop walks a
    // copy that stays valid if the list changes meanwhile.
    const std::vector<UI_STATE> order = registered;
    for (UI_STATE state : order)
        hide(state);
    // hide() returns before touching the stack for main screens and for states without an object,
    // so their entries could remain.
    ui_stack.clear();
    show(UI_STATE::NOTIFICATION);
    // show() may just have sent SHOW_UI; this makes HIDE_UI the last message.
    if (is_created_gamemanager_)
        SendUIMessage(false);
}

void CUIManager::ShowPopup(UI_STATE state)
{
    if (exclusivePopupManager_ != nullptr)
        exclusivePopupManager_->Show(state);
}

bool CUIManager::IsPopup() const
{
    return !ui_stack.empty() && InPopupList(ui_stack.back());
}

// Searches the whole back-key stack, not just its top, and does not ask InPopupList(), so it also
// answers true for a stacked screen that is no popup.
bool CUIManager::IsPopup(UI_STATE state) const
{
    return std::find(ui_stack.begin(), ui_stack.end(), state) != ui_stack.end();
}

bool CUIManager::IsShowing(UI_STATE state) const
{
    const lumar::GameObject* object = get_object(state);
    // A popup that is fading out still has an active object but no longer counts as showing.
    return object != nullptr && object->activeSelf() && closing.count(state) == 0;
}

void CUIManager::set_top_panel_alpha(float alpha)
{
    if (ui_stack.empty())
        return;
    lumar::GameObject* top = get_object(ui_stack.back());
    lumar::GameObject* panel = top != nullptr ? ChildAt(*top, "Panel") : nullptr;
    if (panel == nullptr)
        return;
    if (auto* group = panel->GetComponent<lumar::ui::CanvasGroup>())
        group->alpha = alpha;
}

void CUIManager::RepositionBlocker()
{
    if (bt_popup_back == nullptr || !bt_popup_back->gameObject().activeSelf() || ui_stack.empty())
        return;
    lumar::GameObject* top = get_object(ui_stack.back());
    if (top == nullptr)
        return;
    lumar::Transform& blocker = bt_popup_back->transform();
    if (top->transform().parent() != blocker.parent())
        return;
    // Directly below the top popup, whichever side of it the blocker was on.
    const int topIndex = top->transform().GetSiblingIndex();
    const int mine = blocker.GetSiblingIndex();
    // Taking the blocker out from before the popup shifts the popup down by one. With the blocker
    // at 2 and the popup at 5 the target is 4; with the blocker at 7 it is 5, and the popup moves
    // to 6.
    blocker.SetSiblingIndex(std::max(0, mine < topIndex ? topIndex - 1 : topIndex));
}

void CUIManager::SendUIMessage(bool isShow) const
{
    if (!is_created_gamemanager_)
        return;
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(isShow ? GAME_MESSAGE::SHOW_UI : GAME_MESSAGE::HIDE_UI);
}

void CUIManager::PlayOpenTween(UI_STATE state, lumar::GameObject& object)
{
    // An earlier tween of this state would go on writing the same scale and alpha.
    if (auto it = tweens.find(state); it != tweens.end())
    {
        it->second->Kill();
        tweens.erase(it);
    }
    auto* group = object.GetComponent<lumar::ui::CanvasGroup>();
    if (!tweensEnabled_ || popupTweenSeconds <= 0.0f)
        return;
    lumar::Weak<lumar::GameObject> target(&object);
    lumar::Weak<lumar::ui::CanvasGroup> weakGroup(group);
    auto apply = [target, weakGroup](float p)
    {
        // Scale runs from 0.9 at p = 0 to 1 at p = 1. OutBack overshoots, so p = 1.1 gives 1.01;
        // only the alpha is clamped.
        if (lumar::GameObject* g = target.get())
            g->transform().SetLocalScale(glm::vec3(kClosedScale + (1.0f - kClosedScale) * p));
        if (auto* cg = weakGroup.get())
            cg->alpha = std::clamp(p, 0.0f, 1.0f);
    };
    // Sets the start pose at once, so the popup does not appear at full size before the first
    // tween step.
    apply(0.0f);
    lumar::ui::TweenHandle tween = lumar::ui::TweenRunner::Shared().Create(popupTweenSeconds, apply);
    tween->SetEase(lumar::ui::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(&object)
        .OnComplete([apply] { apply(1.0f); });
    tweens[state] = tween;
}

void CUIManager::PlayCloseTween(UI_STATE state, lumar::GameObject& object)
{
    if (auto it = tweens.find(state); it != tweens.end())
    {
        it->second->Kill();
        tweens.erase(it);
    }
    auto* group = object.GetComponent<lumar::ui::CanvasGroup>();
    // Starting from the current values lets a half-finished opening turn back without a jump:
    // caught at scale 0.95 and alpha 0.5, it is at 0.925 and 0.25 when p reaches 0.5.
    const float startAlpha = group != nullptr ? group->alpha : 1.0f;
    const float startScale = object.transform().localScale().x;
    if (group != nullptr)
    {
        // The fading popup takes no more clicks; FinishClosing() turns both flags on again.
        group->blocksRaycasts = false;
        group->interactable = false;
    }
    // From here IsShowing() answers false, and show() ends this fade before reopening.
    closing.insert(state);
    lumar::Weak<lumar::GameObject> target(&object);
    lumar::Weak<lumar::ui::CanvasGroup> weakGroup(group);
    lumar::Weak<CUIManager> self(this);
    auto apply = [target, weakGroup, startAlpha, startScale](float p)
    {
        if (lumar::GameObject* g = target.get())
            g->transform().SetLocalScale(glm::vec3(startScale + (kClosedScale - startScale) * p));
        if (auto* cg = weakGroup.get())
            cg->alpha = startAlpha * (1.0f - p);
    };
    lumar::ui::TweenHandle tween = lumar::ui::TweenRunner::Shared().Create(popupTweenSeconds, apply);
    tween->SetEase(lumar::ui::Ease::InQuad)
        .SetUpdate(true)
        .SetTarget(&object)
        .OnComplete(
            [self, state]
            {
                if (CUIManager* m = self.get())
                    m->FinishClosing(state);
            });
    tweens[state] = tween;
}

// Reached from the close tween's completion and from show() when a popup is reopened during its
// fade.
void CUIManager::FinishClosing(UI_STATE state)
{
    if (auto it = tweens.find(state); it != tweens.end())
    {
        // Copied out because erase() destroys the map's handle while Kill() still needs one.
        lumar::ui::TweenHandle tween = it->second;
        tweens.erase(it);
        tween->Kill();
    }
    const bool wasClosing = closing.erase(state) != 0;
    lumar::GameObject* object = get_object(state);
    if (object == nullptr)
        return;
    // Full scale, alpha and input are restored here because PlayOpenTween() sets no pose when
    // tweens are off and does not touch the input flags; the popup would otherwise reopen
    // shrunken, transparent and deaf to clicks.
    object->transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* group = object->GetComponent<lumar::ui::CanvasGroup>())
    {
        group->alpha = 1.0f;
        group->blocksRaycasts = true;
        group->interactable = true;
    }
    if (wasClosing)
        object->SetActive(false);
}

} // namespace ExpansionMap

/*
 * Shows the title screen and holds back its start button for a short guard time. Show opens the
 * screen, Refresh closes the touch gate and starts a timer that opens it again. A click passes
 * OnStart only while the gate is open, and then starts play through IPlayStart.
 */
#include "game/ui/CTitlePage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/ui/CUIManager.h"
#include "game/ui/IHudCamera.h"
#include "game/ui/IPlayStart.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

constexpr float kTouchGuardSeconds = 0.3f;

}

void CTitlePage::Show()
{
    CUIManager& ui = CUIManager::Instance();
    ui.show(UI_STATE::TITLE_UI);
    if (CTitlePage* page = ui.get_component<CTitlePage>())
        page->Refresh();
    Service<IHudCamera>::Get().FocusIntroView();
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::IGNORE_TAP_INPUT);
    // Stops CUIManager::Update from polling Escape; this class does not lift it again.
    ui.SetIgnoreInput(true);
    lumar::Log::Info("title screen shown");
}

void CTitlePage::Awake()
{
    lumar::Transform* button = transform().Find("Main_Container/Btn_Set/Btn_OneBtn");
    lumar::Weak<CTitlePage> self(this);
    CUIManager::add_button_event(button ? &button->gameObject() : nullptr,
                                 [self]
                                 {
                                     if (CTitlePage* page = self.get())
                                         page->OnStart();
                                 });
}

void CTitlePage::Refresh()
{
    isTouchEnable = false;
    // Drops a timer left from an earlier showing. Shown at 0 s and again at 0.2 s, the old timer
    // would open the gate at 0.3 s; with it cancelled, the gate opens at 0.5 s.
    CancelInvoke();
    lumar::Weak<CTitlePage> self(this);
    Invoke(
        [self]
        {
            if (CTitlePage* page = self.get())
                page->DealyedTouchEnableSetup();
        },
        kTouchGuardSeconds);
}

void CTitlePage::DealyedTouchEnableSetup()
{
    isTouchEnable = true;
}

void CTitlePage::OnStart()
{
    // An early click is dropped, not kept for later.
    if (isTouchEnable)
        EnterGamePlay();
}

void CTitlePage::EnterGamePlay()
{
    Service<IPlayStart>::Get().StartPlay();
}

} // namespace ExpansionMap

/*
 * Opens the main menu on its fish tab in two steps: ShowFishMenu opens the menu at once, and a
 * coroutine run by the HUD switches the tab after a short wait.
 */
#include "game/root/FishTabServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/screens/fish/CMainFishView.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainUI.h"

namespace ExpansionMap
{
namespace
{

constexpr float kOpenSeconds = 0.1f;

// The HUD is held weakly because it may be destroyed during the wait, which then ends the routine.
// The fish is a bare pointer, so its table row must outlive the delay.
lumar::Routine ShowFishTabAfterOpening(lumar::Weak<CMainUI> hud, const RefFish* fish)
{
    co_await lumar::WaitForSeconds{kOpenSeconds};
    CMainUI* main = hud.get();
    if (main == nullptr)
        co_return;
    main->OnChangeMenu(CMainUI::MENUTYPE_MAIN::FISH);
    if (CMainFishView* view = CMainFishView::Find(); view != nullptr && fish != nullptr)
        view->MoveToFishCell(*fish);
}

} // namespace

bool FishTab::Attach()
{
    return CMainFishView::Attach();
}

bool FishTab::ShowFishMenu(const RefFish* fish)
{
    CUIManager* ui = CUIManager::Get();
    CMainUI* hud = ui != nullptr ? ui->get_component<CMainUI>() : nullptr;
    if (hud == nullptr || !hud->gameObject().activeInHierarchy())
        return false;
    CMainDefault::OpenMainUI();
    hud->StartCoroutine(ShowFishTabAfterOpening(lumar::Weak<CMainUI>(hud), fish));
    return true;
}

} // namespace ExpansionMap

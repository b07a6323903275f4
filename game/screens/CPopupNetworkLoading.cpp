/*
 * Shows a wait popup whose content can be held back for a short delay. The show calls store the
 * wanted mode in a static flag, and OnEnable reads it to either start the timed routine or reveal
 * root at once.
 */
#include "game/screens/CPopupNetworkLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/screens/PlaydataSummary.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

lumar::Routine Appear(lumar::GameObject* root)
{
    // The content is switched off first, as it may still be active from an earlier showing.
    CUIManager::set_active_obj(root, false);
    co_await lumar::WaitForSeconds{CPopupNetworkLoading::kDelaySeconds};
    CUIManager::set_active_obj(root, true);
}

void ShowState(bool delay)
{
    // The flag has to be set before show; otherwise OnEnable could act on the mode of the previous
    // call.
    CPopupNetworkLoading::hasDelay = delay;
    if (CUIManager* ui = CUIManager::Get())
        ui->show(UI_STATE::POPUP_NETWORK_LOADING);
}

} // namespace

void CPopupNetworkLoading::Show()
{
    ShowState(true);
}

void CPopupNetworkLoading::ShowWithoutDelay()
{
    ShowState(false);
}

void CPopupNetworkLoading::Hide()
{
    CUIManager* ui = CUIManager::Get();
    if (ui == nullptr)
        return;
    // The content must not appear while the popup fades out.
    if (CPopupNetworkLoading* popup = ui->get_component<CPopupNetworkLoading>())
        popup->StopAllCoroutines();
    ui->hide(UI_STATE::POPUP_NETWORK_LOADING);
}

void CPopupNetworkLoading::OnDisable()
{
    StopAllCoroutines();
}

void CPopupNetworkLoading::Awake()
{
    root = ChildObject(gameObject(), "root");
}

void CPopupNetworkLoading::OnEnable()
{
    StopAllCoroutines();
    if (hasDelay)
        StartCoroutine(Appear(root));
    else
        CUIManager::set_active_obj(root, true);
}

} // namespace ExpansionMap

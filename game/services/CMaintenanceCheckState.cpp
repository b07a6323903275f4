/*
 * Looks up its page once in Awake and, on entry, moves that page's state machine straight to
 * UPDATE; without a page or manager nothing happens.
 */
#include "game/services/CMaintenanceCheckState.h"

#include "game/frame/CStateManager.h"
#include "game/services/CGatewayPage.h"

namespace ExpansionMap
{

void CMaintenanceCheckState::Awake()
{
    gatewayPage = GetComponentInParent<CGatewayPage>(true);
}

void CMaintenanceCheckState::on_enter()
{
    if (gatewayPage != nullptr && gatewayPage->progressManager() != nullptr)
        gatewayPage->progressManager()->change_state(CGatewayPage::STATE::UPDATE);
}

} // namespace ExpansionMap

#include "game/screens/ScreenControllers.h"

#include "game/screens/CPopupArtifact.h"
#include "game/screens/CPopupDataConflict.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/screens/CPopupServer.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void RegisterScreenControllers()
{
    CUIManager::SetController<CPopupServer>(UI_STATE::POPUP_SERVER);
    CUIManager::SetController<CPopupNetworkLoading>(UI_STATE::POPUP_NETWORK_LOADING);
    CUIManager::SetController<CPopupDataConflict>(UI_STATE::POPUP_DATA_CONFLICT);
    CUIManager::SetController<Artifact::CPopupArtifact>(UI_STATE::POPUP_ARTIFACT);
}

} // namespace ExpansionMap

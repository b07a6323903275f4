#include "game/root/TutorialServices.h"

#include "game/base/Service.h"
#include "game/screens/fish/CMainFishView.h"
#include "game/services/AttributionManager.h"
#include "game/services/SDKManager.h"
#include "game/tutorial/CPopupTutorialDialog.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UI_STATE.h"

namespace ExpansionMap
{

namespace
{
void Track(AttributionManager::EVENT_TOKEN token)
{
    SDKManager::Instance().attribution().SendTrackEvent(token);
}
} // namespace

void TutorialHostService::ReportTutorialStart()
{
    Track(AttributionManager::EVENT_TOKEN::TutorialStart);
}

void TutorialHostService::ReportTutorialCompleted()
{
    Track(AttributionManager::EVENT_TOKEN::TutorialCompleted);
}

void TutorialHostService::ReportTutorialSkip()
{
    Track(AttributionManager::EVENT_TOKEN::TutorialSkip);
}

void TutorialHostService::MoveToHiddenCell()
{
    if (CMainFishView* view = CMainFishView::Find())
        view->MoveToHiddenCell();
}

void InstallTutorialServices()
{
    static TutorialHostService tutorialHost;
    Service<ITutorialHost>::Install(&tutorialHost);
}

void RegisterTutorialControllers()
{
    CUIManager::SetController<CTutorialUI>(UI_STATE::TUTORIAL);
    CUIManager::SetController<CPopupTutorialDialog>(UI_STATE::POPUP_DIALOG_TUTORIAL);
}

} // namespace ExpansionMap

/*
 * Lets the tutorial report its start, completion and skip to attribution and move the fish view,
 * while knowing only ITutorialHost. InstallTutorialServices registers the one stateless instance
 * behind that interface.
 */
#include "game/root/TutorialServices.h"

#include "game/base/Service.h"
#include "game/screens/fish/CMainFishView.h"
#include "game/services/AttributionManager.h"
#include "game/services/SDKManager.h"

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
    // The view is looked up per call; when Find returns null, the request is dropped.
    if (CMainFishView* view = CMainFishView::Find())
        view->MoveToHiddenCell();
}

void InstallTutorialServices()
{
    // Static, so the registered pointer stays valid after this function returns.
    static TutorialHostService tutorialHost;
    Service<ITutorialHost>::Install(&tutorialHost);
}

} // namespace ExpansionMap

/*
 * Passes account, store, terms and gateway actions from the screens on to the social, attribution
 * and analytics managers, the URL opener and the scene manager. The methods are single forwards
 * without state or checks, so the managers reached through Instance have to be usable when a
 * screen calls them.
 */
#include "game/root/ScreenServices.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/UrlOpener.h"
#include "game/frame/Utility.h"
#include "game/root/GameScenes.h"
#include "game/root/GameServices.h"
#include "game/screens/CPopupDataConflict.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/CSocialManager.h"
#include "game/services/SDKManager.h"

namespace ExpansionMap
{

void ServerPopupActionsService::ChangeAccount()
{
    CSocialManager::Instance().ChangeAccount();
}

void ServerPopupActionsService::OpenStore()
{
    Utility::GotoStore();
}

void TermsActionsService::SendAgreeEvent()
{
    SDKManager::Instance().attribution().SendTrackEvent(AttributionManager::EVENT_TOKEN::TurmsAgree);
}

void TermsActionsService::OpenUrl(const std::string& url)
{
    lumar::platform::UrlOpener::Open(url);
}

void GatewayReportsService::SetUserIdx(const Protocol::Account& account)
{
    SDKManager::Instance().attribution().SetUserIdx(account);
}

void GatewayReportsService::SendTrackEvent(CGatewayPage::TRACK_EVENT event)
{
    // The cast keeps the number and checks nothing, so the two enums must give the same value to
    // the same event; adding or reordering entries in one means changing the other.
    SDKManager::Instance().attribution().SendTrackEvent(static_cast<AttributionManager::EVENT_TOKEN>(event));
}

void GatewayReportsService::SendDailyFirstLogin()
{
    SDKManager::Instance().analytics().SendDailyFirstLogin();
}

void AccountSwitchingService::ShowDataConflict(const Protocol::LinkAccountAck& ack)
{
    CPopupDataConflict::Show(ack);
}

void AccountSwitchingService::ReloadGame()
{
    // Additive mode leaves the scenes already loaded in place while the reload scene comes in.
    lumar::SceneManager::LoadScene(kReloadScene, lumar::LoadSceneMode::Additive);
}

} // namespace ExpansionMap

#include "game/root/ScreenServices.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/UrlOpener.h"
#include "game/frame/Utility.h"
#include "game/root/GameScenes.h"
#include "game/root/GameServices.h"
#include "game/screens/CPopupDataConflict.h"
#include "game/services/CSocialManager.h"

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
    LogNotBuiltYetOnce("ITermsActions::SendAgreeEvent");
}

void TermsActionsService::OpenUrl(const std::string& url)
{
    lumar::platform::UrlOpener::Open(url);
}

void GatewayReportsService::SetUserIdx(const Protocol::Account&)
{
    LogNotBuiltYetOnce("IGatewayReports::SetUserIdx");
}

void GatewayReportsService::SendTrackEvent(CGatewayPage::TRACK_EVENT)
{
    LogNotBuiltYetOnce("IGatewayReports::SendTrackEvent");
}

void GatewayReportsService::SendDailyFirstLogin()
{
    LogNotBuiltYetOnce("IGatewayReports::SendDailyFirstLogin");
}

void AccountSwitchingService::ShowDataConflict(const Protocol::LinkAccountAck& ack)
{
    CPopupDataConflict::Show(ack);
}

void AccountSwitchingService::ReloadGame()
{
    lumar::SceneManager::LoadScene(kReloadScene, lumar::LoadSceneMode::Additive);
}

} // namespace ExpansionMap

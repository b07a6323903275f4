/*
 * Asks the server whether this build may run, then either moves the gateway on to its login state
 * or stops behind a popup. Entering the state installs the error callback, stops the loading bar
 * and sends the request; the answer then arrives in OnVersionCheckAck or OnApiError. A
 * connection-type failure leads to the login when the device already has an account, and otherwise
 * to a popup whose callback sends the request again. The callbacks hold the state through a weak
 * reference, so an answer that comes after the state is gone does nothing.
 */
#include "game/services/CUpdateCheckState.h"

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/frame/CStateManager.h"
#include "game/frame/ClientVersion.h"
#include "game/net/CApiSender.h"
#include "game/protocol/ErrorCode.h"
#include "game/services/CGatewayLoadingUI.h"
#include "game/services/CGatewayPage.h"
#include "game/services/GatewayDialogs.h"
#include "game/ui/CPopupDialog.h"

namespace ExpansionMap
{

void CUpdateCheckState::on_enter()
{
    gatewayPage = GetComponentInParent<CGatewayPage>(true);
    CApiManager& api = CApiManager::Instance();
    // Clearing first keeps a second entry from adding the handler twice. It has to be registered
    // before the request goes out, because SendVersionCheck passes a callback for the success
    // answer only.
    api.clear_error_callback();
    lumar::Weak<CUpdateCheckState> self(this);
    api.add_error_callback(
        [self](const CApiManager::Result& result, const CApiRequest& request)
        {
            if (CUpdateCheckState* state = self.get())
                state->OnApiError(result, request);
        });
    PauseLoading();
    SendVersionCheck(CApiRequest::REQUEST_OWNER::SYSTEM);
}

// The first check goes out as SYSTEM, a retry from the connection popup as USER.
void CUpdateCheckState::SendVersionCheck(CApiRequest::REQUEST_OWNER owner)
{
    lumar::Weak<CUpdateCheckState> self(this);
    CApiSender::VersionCheck(owner,
                             [self](const Protocol::VersionCheckAck& ack)
                             {
                                 if (CUpdateCheckState* state = self.get())
                                     state->OnVersionCheckAck(ack);
                             });
}

void CUpdateCheckState::PauseLoading()
{
    if (gatewayPage != nullptr && gatewayPage->loading() != nullptr)
        gatewayPage->loading()->Stop();
}

void CUpdateCheckState::OnVersionCheckAck(const Protocol::VersionCheckAck& ack)
{
    // Tested before the version, so an outdated build also sees the opening notice while the
    // server is closed. No state change follows, and the loading bar stays stopped.
    if (ack.IsNotOpened())
    {
        lumar::Log::Info("gateway: the server is not open yet");
        CPopupDialog::Show_CONFIRM(false, "popup_opencaution_title", "popup_opencaution_desc",
                                   [](DIALOG_CALLBACK) { GatewayDialogs::QuitApplication(); });
        CPopupDialog::ShowBlur(false);
        return;
    }
    const std::string buildType = ClientVersion::GetBuildType();
    // Returning here leaves the stored latest version as it was; it is set or cleared only for a
    // build that may go on.
    if (ack.isNeedToForceUpdate(buildType, ClientVersion::GetVersionCode()))
    {
        lumar::Log::Info("gateway: this build ({}) must be updated", ClientVersion::GetVersionNameWithCode());
        CPopupServer::ShowWithBlackBG(CPopupServer::POPUP::UPDATE, false, nullptr);
        return;
    }
    // An empty list names no version: nothing to force and no latest version.
    if (const Protocol::RefClientVersion* latest = ack.GetLatestVersion(buildType))
        ClientVersion::SetLatestVersion(::RefClientVersion(latest->idx, latest->build_type, latest->android,
                                                           latest->ios, latest->enable_flag,
                                                           latest->version_code));
    else
        ClientVersion::ClearLatestVersion();
    MoveToLoginState();
}

// Restarts the bar that PauseLoading stopped, then changes state. The bar and the progress manager
// are checked separately, so a page without a bar still reaches the login.
void CUpdateCheckState::MoveToLoginState()
{
    if (gatewayPage == nullptr)
        return;
    if (gatewayPage->loading() != nullptr)
        gatewayPage->loading()->Play();
    if (gatewayPage->progressManager() != nullptr)
        gatewayPage->progressManager()->change_state(CGatewayPage::STATE::LOGIN);
}

void CUpdateCheckState::OnApiError(const CApiManager::Result& result, const CApiRequest& request)
{
    const Protocol::ErrorCode code = result.errorCode;
    lumar::Log::Info("gateway: version check failed ({}) on {}", Protocol::ErrorCodeName(code), request.uri);
    // Only these three codes allow going on or retrying. With NetworkError, a device that has an
    // account goes to the login and one without gets the popup; a code outside the three ends in
    // the quit dialog even when an account exists.
    if (code == Protocol::ErrorCode::NetworkError || code == Protocol::ErrorCode::SystemError ||
        code == Protocol::ErrorCode::TokenExpired)
    {
        if (CApiSender::ExistDBAccountOnDevice())
        {
            MoveToLoginState();
            return;
        }
        lumar::Weak<CUpdateCheckState> self(this);
        CPopupServer::ShowWithBlackBG(CPopupServer::POPUP::CONNECTION_LOST, false,
                                      [self](CPopupServer::POPUP popup, bool isOK)
                                      {
                                          if (CUpdateCheckState* state = self.get())
                                              state->OnNetworkPopupErrorCallback(popup, isOK);
                                      });
        PauseLoading();
        return;
    }
    GatewayDialogs::ShowErrorAndQuit("common_error_title", "common_error_text");
}

// The button result is ignored: however CONNECTION_LOST is answered, the check is sent again, and
// a new failure comes back through OnApiError.
void CUpdateCheckState::OnNetworkPopupErrorCallback(CPopupServer::POPUP popup, bool)
{
    if (popup != CPopupServer::POPUP::CONNECTION_LOST)
        return;
    CApiManager::Instance().EnableConnectionChecking();
    SendVersionCheck(CApiRequest::REQUEST_OWNER::USER);
}

} // namespace ExpansionMap

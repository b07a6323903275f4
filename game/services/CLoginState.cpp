/*
 * Logs the player in and then loads the gameplay scene. on_enter registers the error handler and
 * sends the login; success arrives in OnGameServerLoginResult, failure in OnApiError, which
 * chooses between quitting, a retry popup, offline play and a fresh sign-in. Two flags steer this:
 * gameplayLoading makes late answers harmless once the scene load has begun, and signingInAfresh
 * limits the fresh sign-in to one attempt and requests the upload of the local save.
 */
#include "game/services/CLoginState.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/base/Service.h"
#include "game/net/CApiSender.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/net/UserContainer.h"
#include "game/protocol/ErrorCode.h"
#include "game/services/CGatewayPage.h"
#include "game/services/GameServerUtil.h"
#include "game/services/GatewayDialogs.h"
#include "game/services/IGatewayReports.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{
namespace
{

// The attribution and analytics reports of a login; the account's idx only for an online one.
void ReportLogin(const Protocol::Account* onlineUser)
{
    IGatewayReports& reports = Service<IGatewayReports>::Get();
    // Null stands for an offline login: the account is not reported, but the login event and the
    // daily first login still are.
    if (onlineUser != nullptr)
        reports.SetUserIdx(*onlineUser);
    CGatewayPage::SendTrackEvent(CGatewayPage::TRACK_EVENT::Login);
    reports.SendDailyFirstLogin();
}

} // namespace

void CLoginState::Awake()
{
    gatewayPage = GetComponentInParent<CGatewayPage>(true);
    if (gatewayPage != nullptr)
    {
        if (lumar::Transform* popup = gatewayPage->transform().Find("Main_Container/Popup_L"))
            CUIManager::set_active_obj(&popup->gameObject(), false);
    }
}

void CLoginState::on_enter()
{
    // Both flags are reset only here. A login repeated through on_message or the popup keeps them,
    // so a pending upload of the local save is not forgotten.
    gameplayLoading = false;
    signingInAfresh = false;
    CApiManager& api = CApiManager::Instance();
    // Clearing first keeps handlers from piling up when the state is entered again, which would
    // handle one error several times. It also removes handlers registered by others.
    api.clear_error_callback();
    lumar::Weak<CLoginState> self(this);
    api.add_error_callback(
        [self](const CApiManager::Result& result, const CApiRequest& request)
        {
            if (CLoginState* state = self.get())
                state->OnApiError(result, request);
        });
    // Sent last, so the error handler is in place before the login can fail.
    Login();
}

void CLoginState::on_message(const StateKey& message, const GameMessageArgs&)
{
    if (message.Is(CGatewayPage::MESSAGE::LOGIN))
        Login();
}

void CLoginState::Login()
{
    SendLogin(CApiRequest::REQUEST_OWNER::SYSTEM);
}

void CLoginState::SendLogin(CApiRequest::REQUEST_OWNER owner)
{
    // The answer may come after this state is gone; the weak reference then turns the callback
    // into a no-op. The callback covers success only.
    lumar::Weak<CLoginState> self(this);
    GameServerUtil::LoginToGameServer(owner,
                                      [self](const Protocol::LoginAck& ack)
                                      {
                                          if (CLoginState* state = self.get())
                                              state->OnGameServerLoginResult(ack);
                                      });
}

void CLoginState::OnGameServerLoginResult(const Protocol::LoginAck& ack)
{
    // A second answer, for example to a repeated login, must not import data or load the scene
    // again.
    if (gameplayLoading)
        return;
    ServerTime::Instance().UpdateCurrentTimeFromServer(ack.timestamp);
    UserContainer::Instance().UpdateUser(ack);
    // Empty play data means the server has nothing stored to take over, so the local save stays as
    // it is.
    if (!ack.playdata.empty())
    {
        const CUserDataQueryManager::ImportResult imported =
            CUserDataQueryManager::OverwriteToLocalData(ack.playdata);
        // A failed import does not stop the login; the game goes on with the local save.
        if (!imported.ok)
            lumar::Log::Error("gateway: the server's play data is not stored, the local save stays: {}",
                              imported.error);
    }
    // This runs after UpdateUser, so the new account is already the current user when the save is
    // sent.
    if (signingInAfresh)
        UploadLocalSave(ack.user);
    ReportLogin(&ack.user);
    LoadGameplay();
    lumar::Log::Debug("now {}", ServerTime::CurrentTime().ToSortableText());
    lumar::Log::Debug("local {}", ServerTime::CurrentTime().ToLocalTime().ToSortableText());
}

void CLoginState::UploadLocalSave(const Protocol::Account& user)
{
    lumar::Log::Info("gateway: uploading the local save to the new account {}", user.idx);
    // The idx is copied because the callback runs later, when the reference to the answer may no
    // longer be valid. The callback does not use this state, so it also works after the scene
    // change.
    const int account = user.idx;
    ServerPlaydataUtil::SendSaveDataReq(
        [account]
        {
            // Set only once the server has confirmed the save, not when the upload is sent.
            GlobalDataContainer::hasServerPlayData = true;
            lumar::Log::Info("gateway: the local save is stored for account {}", account);
        },
        CApiRequest::REQUEST_OWNER::SYSTEM);
}

void CLoginState::OnGameServerLoginResultOffline(const Protocol::LoginAck& ack)
{
    // There is no server answer behind this ack, so server time and play data are left alone,
    // unlike in the online path.
    UserContainer::Instance().UpdateUser(ack);
    ReportLogin(nullptr);
    LoadGameplay();
}

void CLoginState::LoadGameplay()
{
    // Set before the scene load starts, so that answers and errors arriving during the load are
    // ignored.
    gameplayLoading = true;
    CGatewayPage::LoadGameplayScene();
}

void CLoginState::OnOfflinePlay(const CApiManager::Result&, const CApiRequest& request)
{
    // The error handler hears about other requests too; only a failed login may switch the game to
    // offline play.
    if (request.uri != CApiSender::uri_login)
        return;
    lumar::Log::Info("gateway: no connection; offline play on the local save");
    Protocol::LoginAck ack;
    // The user record is filled from the device, so the rest of the flow can treat it like a login
    // answer.
    ack.user.SetLocalSavedData();
    OnGameServerLoginResultOffline(ack);
}

void CLoginState::OnApiError(const CApiManager::Result& result, const CApiRequest& request)
{
    using Protocol::ErrorCode;
    const ErrorCode code = result.errorCode;
    lumar::Log::Info("========> error : {}", Protocol::ErrorCodeName(code));
    // The error is logged in any case, but once gameplay is loading it must not open a popup or
    // start another login over it.
    if (gameplayLoading)
        return;
    switch (code)
    {
    case ErrorCode::InvalidParam:
    case ErrorCode::AccountFull:
        GatewayDialogs::ShowErrorAndQuit("popup_loginexception_title", "popup_loginexception_desc");
        return;
    case ErrorCode::NetworkError:
    case ErrorCode::SystemError:
    case ErrorCode::TokenExpired:
    {
        // A device that keeps an account plays on it offline, as the version check's path does.
        if (request.uri == CApiSender::uri_login && CApiSender::ExistDBAccountOnDevice())
        {
            OnOfflinePlay(result, request);
            return;
        }
        ShowConnectionLost();
        return;
    }
    case ErrorCode::NotExistsAccount:
        // The second refusal ends here. First error: the ids are deleted, the flag is set and the
        // login is repeated. If that login gets the same error, the popup appears, so the two
        // steps cannot loop without the player.
        if (signingInAfresh)
        {
            lumar::Log::Error("gateway: the server knows no account even for a new sign-in");
            ShowConnectionLost();
            return;
        }
        // The server does not know the kept account (its database was replaced, or this is another
        // server): forget only the kept ids and sign in as a new account; the save stays and is
        // uploaded to that account.
        lumar::Log::Warning("gateway: the server does not know account {}; signing in as a new account "
                            "with the local save",
                            CApiSender::GetLocalSavedUserIdx());
        // Comes after the log line above, which still needs the kept idx, and before Login, which
        // must go out without it.
        CApiSender::DeleteUserIdx();
        // Set before Login, so that both outcomes of the new request see it: success uploads the
        // save, another refusal stops.
        signingInAfresh = true;
        Login();
        return;
    case ErrorCode::KeepOfflinePlay:
        OnOfflinePlay(result, request);
        return;
    default:
        GatewayDialogs::ShowErrorAndQuit("common_error_title", "common_error_text");
        return;
    }
}

void CLoginState::ShowConnectionLost()
{
    lumar::Weak<CLoginState> self(this);
    CPopupServer::ShowWithBlackBG(CPopupServer::POPUP::CONNECTION_LOST, false,
                                  [self](CPopupServer::POPUP popup, bool isOK)
                                  {
                                      if (CLoginState* state = self.get())
                                          state->OnNetworkPopupErrorCallback(popup, isOK);
                                  });
}

// The player's choice is ignored: closing the connection popup retries the login whichever button
// was used.
void CLoginState::OnNetworkPopupErrorCallback(CPopupServer::POPUP popup, bool)
{
    if (popup != CPopupServer::POPUP::CONNECTION_LOST)
        return;
    // Connection checking is switched on again before the retry is sent. The retry is marked as
    // started by the user, while the automatic logins use SYSTEM.
    CApiManager::Instance().EnableConnectionChecking();
    SendLogin(CApiRequest::REQUEST_OWNER::USER);
}

} // namespace ExpansionMap

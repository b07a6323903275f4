// The game root's answer to a failed server call: a renewed session, the connection-lost popup and
// its retry, or the error dialog that quits.
#include "game/root/CGameManager.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/ui/Localization.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/protocol/ErrorCode.h"
#include "game/root/CashPaymentServices.h"
#include "game/root/RewardServices_R1.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/services/GameServerUtil.h"
#include "game/services/SessionRenewal.h"
#include "game/ui/CPopupDialog.h"

namespace ExpansionMap
{

// Works as a chain in which each stage may end the handling: session renewal, then the mailbox,
// then the connection group. Only a code that passes them all reaches the dialog that quits.
void CGameManager::OnApiError(const Protocol::Result& result, const CApiRequest& request)
{
    // Comes first so that the early returns below do not leave the loading popup covering the
    // screen.
    CPopupNetworkLoading::Hide();
    // An expired login token: signed in again and sent again.
    if (SessionRenewal::OnApiError(result, request))
        return;
    // Gives no verdict that is tested here, so the chain goes on whatever it did, unlike the
    // mailbox call after it.
    CashPaymentServerService::OnApiError(result, request);
    if (MailboxServicesService::OnApiError(result, request))
        return;
    // Only the verification request's own failure drops the waiting purchases (they stay pending
    // in the store); another call's error leaves a verification in flight alone.
    if (request.uri == CApiSender::uri_verify_iap)
        SendGameMessage(GAME_MESSAGE::CLEAR_WAITING_INAPP_LIST);
    const Protocol::ErrorCode code = result.errorCode;
    // TokenExpired gets this far only when session renewal has declined the error; it is then
    // treated like a lost connection.
    if (code == Protocol::ErrorCode::NetworkError || code == Protocol::ErrorCode::SystemError ||
        code == Protocol::ErrorCode::KeepOfflinePlay || code == Protocol::ErrorCode::TokenExpired)
    {
        // Only requests made for the player raise the popup. A NetworkError on a request with
        // another owner ends here without a message, and the game goes on.
        if (request.request_owner == CApiRequest::REQUEST_OWNER::USER)
        {
            CPopupServer::Show(CPopupServer::POPUP::CONNECTION_LOST, true,
                               [this](CPopupServer::POPUP popup, bool isOK)
                               { OnRetryButtonClicked(popup, isOK); });
        }
        return;
    }
    CPopupDialog::Show_CONFIRM(false, "common_error_title", "common_error_text",
                               [](DIALOG_CALLBACK) { lumar::Application::Quit(0); });
    const std::string codeName = Protocol::ErrorCodeName(code);
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    // The dialog is opened with its text keys first, then its text is replaced so that the error
    // code's name can follow on a second line.
    CPopupDialog::SetCustomText(texts.Get("common_error_title"),
                                texts.Get("common_error_text") + "\nErrorCode : " + codeName);
}

void CGameManager::OnRetryButtonClicked(CPopupServer::POPUP popup, bool isOK)
{
    if (popup != CPopupServer::POPUP::CONNECTION_LOST || !isOK)
    {
        return;
    }
    CApiManager::Instance().EnableConnectionChecking();
    // The login reply arrives later, when this root may already be destroyed, so the callbacks
    // hold a weak reference and check it before use.
    lumar::Weak<CGameManager> self(this);
    GameServerUtil::LoginToGameServer(CApiRequest::REQUEST_OWNER::USER,
                                      [self](const Protocol::LoginAck& ack)
                                      {
                                          CGameManager* root = self.get();
                                          if (root == nullptr)
                                          {
                                              return;
                                          }
                                          if (PlayerObject* user = root->owner())
                                          {
                                              // Takes over the account from the login reply before
                                              // the dialog opens. A missing player skips only this
                                              // update; the dialog still appears.
                                              user->UpdateAccount(ack.user);
                                          }
                                          CPopupDialog::Show_CONFIRM(
                                              false, "cloud_dialog_title_and_load", "cloud_load_success_desc",
                                              [self](DIALOG_CALLBACK)
                                              {
                                                  // Looked up again because the dialog may stay open
                                                  // for a long time after the login reply.
                                                  CGameManager* again = self.get();
                                                  if (again == nullptr)
                                                  {
                                                      return;
                                                  }
                                                  // The restart rebuilds the player from the store:
                                                  // write what is not saved yet.
                                                  if (PlayerObject* user = again->owner())
                                                  {
                                                      // Has to precede the restart, which writes nothing
                                                      // itself; in the other order unsaved progress would
                                                      // be lost.
                                                      user->Save(true);
                                                  }
                                                  again->RestartGame();
                                              });
                                      });
}

} // namespace ExpansionMap

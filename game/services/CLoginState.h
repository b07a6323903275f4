#pragma once

#include "engine/core/Component.h"
#include "game/frame/IState.h"
#include "game/net/CApiManager.h"
#include "game/protocol/Messages.h"
#include "game/screens/CPopupServer.h"

namespace ExpansionMap
{

class CGatewayPage;

// The gateway's login. A login takes the server clock, the account and the server's play data (when
// it sent any) and loads the gameplay scene; a client kept offline plays on the local save with the
// account ids kept on this device. A lost or unreadable login plays offline on the kept account, and
// without one offers a new login. 9015 (the server does not know the kept account) forgets only the
// kept ids, signs in as a new account and uploads the local save to it. The other errors end in a
// dialog that quits.
class CLoginState : public lumar::Component, public IState
{
public:
    // Finds the page and hides its "Main_Container/Popup_L".
    void Awake() override;

    void on_enter() override;
    void on_exit() override {}
    // MESSAGE::LOGIN logs in again; anything else is ignored.
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

    void Login();
    void OnGameServerLoginResult(const Protocol::LoginAck& ack);
    void OnGameServerLoginResultOffline(const Protocol::LoginAck& ack);
    void OnOfflinePlay(const CApiManager::Result& result, const CApiRequest& request);
    void OnApiError(const CApiManager::Result& result, const CApiRequest& request);
    // The connection-lost popup's answer after a lost login: a new login with the network wait.
    void OnNetworkPopupErrorCallback(CPopupServer::POPUP popup, bool isOK);

    CGatewayPage* gatewayPage = nullptr;

private:
    void SendLogin(CApiRequest::REQUEST_OWNER owner);
    void LoadGameplay();
    void ShowConnectionLost();
    void UploadLocalSave(const Protocol::Account& user);

    // Set once this entry has loaded the gameplay scene: until the game root takes the error
    // callbacks over, a failing request of the loading game must not log in or load again, and a
    // second login answer is dropped.
    bool gameplayLoading = false;
    // Set once this entry has forgotten an account the server did not know.
    bool signingInAfresh = false;
};

} // namespace ExpansionMap

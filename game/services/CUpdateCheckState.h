#pragma once

#include "engine/core/Component.h"
#include "game/frame/IState.h"
#include "game/net/CApiManager.h"
#include "game/protocol/Messages.h"
#include "game/screens/CPopupServer.h"

namespace ExpansionMap
{

class CGatewayPage;

// The gateway's version check, with the loading bar paused while it waits. A server that is not
// open yet, or a build that must update, keeps the gateway here behind a popup; otherwise the
// server's latest version of this build type is kept and the login follows. Without a connection
// it goes on to offline play when an account was made on this device before, else it offers a
// retry (with the network-wait popup) as often as the player asks.
class CUpdateCheckState : public lumar::Component, public IState
{
public:
    void on_enter() override;
    void on_exit() override {}
    void on_message(const StateKey&, const GameMessageArgs&) override {}

    void OnVersionCheckAck(const Protocol::VersionCheckAck& ack);
    void MoveToLoginState();
    void OnApiError(const CApiManager::Result& result, const CApiRequest& request);
    void OnNetworkPopupErrorCallback(CPopupServer::POPUP popup, bool isOK);

    CGatewayPage* gatewayPage = nullptr;

private:
    void SendVersionCheck(CApiRequest::REQUEST_OWNER owner);
    void PauseLoading();
};

} // namespace ExpansionMap

#pragma once

#include <string>

#include "game/protocol/Messages.h"
#include "game/protocol/Records.h"
#include "game/screens/IServerPopupActions.h"
#include "game/screens/ITermsActions.h"
#include "game/services/CGatewayPage.h"
#include "game/services/IAccountSwitching.h"
#include "game/services/IGatewayReports.h"

namespace ExpansionMap
{

// The server popup's confirm actions: the social manager's account change and the store page.
class ServerPopupActionsService : public IServerPopupActions
{
public:
    void ChangeAccount() override;
    void OpenStore() override;
};

// The terms agreement's attribution event and policy pages; neither the attribution service nor a
// browser hand-off is built yet, so the event is dropped and a page shows the "Coming soon" notice.
class TermsActionsService : public ITermsActions
{
public:
    void SendAgreeEvent() override;
    void OpenUrl(const std::string& url) override;
};

// The gateway's attribution and analytics reports; those services are not built yet.
class GatewayReportsService : public IGatewayReports
{
public:
    void SetUserIdx(const Protocol::Account& account) override;
    void SendTrackEvent(CGatewayPage::TRACK_EVENT event) override;
    void SendDailyFirstLogin() override;
};

// The data-conflict popup, and the reload scene that restarts the game on another account's data.
class AccountSwitchingService : public IAccountSwitching
{
public:
    void ShowDataConflict(const Protocol::LinkAccountAck& ack) override;
    void ReloadGame() override;
};

} // namespace ExpansionMap

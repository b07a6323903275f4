#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/net/CApiRequest.h"
#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// The static front of the game-server protocol: one send method per call, each with its path, its
// owner and the work every acknowledgement does before the caller's callback. Requests go to
// CApiManager::Instance() as normal (not urgent) requests; a refused, failed or rejected call never
// reaches the callback, only the client's error callbacks. An empty callback is not called.
class CApiSender
{
public:
    CApiSender() = delete;

    using Owner = CApiRequest::REQUEST_OWNER;
    template <class Ack> using Callback = std::function<void(const Ack&)>;

    static inline const std::string key_user_idx = "key_user_idx";
    static inline const std::string key_dbid = "key_dbid";
    static inline const std::string uri_ping = "account/ping/";
    static inline const std::string uri_login = "account/login/";
    static inline const std::string uri_link_account = "account/linkaccount/";
    static inline const std::string uri_change_account = "account/changeaccount/";
    static inline const std::string uri_get_listmail = "gameplay/getlistmail/";
    static inline const std::string uri_get_rewardmail = "gameplay/getrewardmail/";
    static inline const std::string uri_verify_iap = "account/verifyiap/";
    static inline const std::string uri_save_playdata = "gameplay/saveplaydata/";
    static inline const std::string uri_load_playdata = "gameplay/loadplaydata/";
    static inline const std::string uri_version_check = "account/versioncheck/";
    static inline const std::string uri_cash_payment = "account/cashpayment/";
    static inline const std::string uri_cheat_master = "account/cheatmaster/";
    static inline const std::string uri_client_log = "gameplay/clientlog/";

    // The account ids kept on this device, in the preferences store.
    static void DeleteUserIdx();
    // 0 when absent.
    static int GetLocalSavedUserIdx();
    // nullopt when absent.
    static std::optional<std::string> GetLocalSavedUserDBID();
    static bool ExistDBAccountOnDevice();

    // Sets the connection ONLINE on the acknowledgement.
    static void Ping(Callback<Protocol::PingAck> callback, Owner owner);
    // Sends the caller's request with user_idx and dbid from the kept ids (0 and null when absent).
    // On the acknowledgement: the server clock, the server-play-data flag, the login token and the
    // kept ids are set, then the callback runs.
    // `idProof`: the secret of a non-empty `platform_id` (CApiRequest::id_proof).
    static void Login(Protocol::LoginReq req, Owner requestOwner, Callback<Protocol::LoginAck> callback,
                      std::string idProof = {});
    // SYSTEM. Keeps the returned account's ids unless the acknowledgement names another account.
    // `idProof`: the secret of the social id linked.
    static void LinkAccount(const Protocol::LinkAccountReq& req, Callback<Protocol::LinkAccountAck> callback,
                            std::string idProof = {});
    // USER. Takes the returned token and keeps the returned account's ids. `idProof`: the secret of
    // the social id that the other account holds.
    static void ChangeAccount(const Protocol::ChangeAccountReq& req,
                              Callback<Protocol::ChangeAccountAck> callback, std::string idProof = {});
    // SYSTEM. Vitality mails with an unreadable amount are dropped before the callback.
    static void GetListMail(const Protocol::GetListMailReq& req, Callback<Protocol::GetListMailAck> callback);
    // USER.
    static void GetRewardMail(const Protocol::GetRewardMailReq& req,
                              Callback<Protocol::GetRewardMailAck> callback);
    // USER unless told otherwise.
    static void VerifyIAP(const Protocol::VerifyIAPReq& req, Callback<Protocol::VerifyIAPAck> callback,
                          Owner owner = Owner::USER);
    // USER unless told otherwise.
    static void SavePlaydata(const Protocol::SavePlayDataReq& req,
                             Callback<Protocol::SavePlayDataAck> callback, Owner owner = Owner::USER);
    // USER.
    static void LoadPlaydata(Callback<Protocol::LoadPlayDataAck> callback);
    static void VersionCheck(Owner requestOwner, Callback<Protocol::VersionCheckAck> callback);
    // USER, under `requestId` (a fresh one when empty), so a resend of the request is paid once. On
    // the acknowledgement the player's account takes the server's balance, then the pearl and
    // attribution hooks and the callback run.
    static void CashPayment(const Protocol::CashPaymentReq& req,
                            Callback<Protocol::CashPaymentAck> callback = {}, std::string requestId = {});
    // USER. On the acknowledgement the player's account takes the role and balance, then the pearl,
    // cheat-user and next-fish-notice hooks and the callback run.
    static void ApplyMasterPermission(const Protocol::ApplyMasterPermissionReq& req,
                                      Callback<Protocol::ApplyMasterPermissionAck> callback = {});
    // SYSTEM. The device fields are filled here, whatever the caller put there.
    static void SendClientLog(Protocol::ClientLogReq req, Callback<Protocol::ClientLogAck> callback = {});

    // The hooks of the floors above.

    // The generic sender: a normal request with the compact JSON of `req` and a typed callback.
    template <class Req, class Ack>
    static void Send(const std::string& uriWithEndSlash, const Req& req, Callback<Ack> callback, Owner owner,
                     CApiRequest::REQUEST_TYPE type = CApiRequest::REQUEST_TYPE::USERDATA,
                     std::string requestId = {}, std::string idProof = {})
    {
        CApiRequest request(uriWithEndSlash, owner, type);
        request.SetPostData(req);
        request.SetCallback<Ack>(std::move(callback));
        request.request_id = std::move(requestId);
        request.id_proof = std::move(idProof);
        Enqueue(std::move(request));
    }

private:
    static void Enqueue(CApiRequest request);
};

} // namespace ExpansionMap

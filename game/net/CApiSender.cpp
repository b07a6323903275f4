/*
 * Turns each game-server call into a CApiRequest and hands it to CApiManager's normal queue. Where
 * an acknowledgement must change local state, the method wraps the caller's callback in a lambda
 * that first updates the clock, token, kept ids or account and then passes the acknowledgement on
 * through Reply. The other methods hand the caller's callback straight to Send. The account ids in
 * PlayerPrefs tie the calls together: Login, LinkAccount and ChangeAccount write them, and the
 * next Login sends them.
 */
#include "game/net/CApiSender.h"

#include <array>

#include <sys/utsname.h>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/base/Service.h"
#include "game/frame/ClientVersion.h"
#include "game/frame/PlatformUtil.h"
#include "game/net/CApiManager.h"
#include "game/net/ICheatUser.h"
#include "game/net/IPaymentAttribution.h"
#include "game/net/IPearlViews.h"
#include "game/userdata/CUser.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{

namespace
{
using lumar::prefs::PlayerPrefs;
using namespace Protocol;

// The lambdas built here are never empty, so the empty test in CApiRequest::SetCallback cannot
// notice that the caller gave no callback. This test does it, since calling an empty std::function
// would throw.
template <class Ack> void Reply(const CApiSender::Callback<Ack>& callback, const Ack& ack)
{
    if (callback)
        callback(ack);
}

// Writes the ids that the next Login reads back. A failed write is only logged: the
// acknowledgement's remaining steps and the caller's callback still run, and the store may then
// not name this account.
void KeepAccountIds(const Account& user)
{
    const std::array<lumar::prefs::PrefChange, 2> changes{
        {{CApiSender::key_user_idx, lumar::prefs::PrefValue(int{user.idx})},
         {CApiSender::key_dbid, lumar::prefs::PrefValue(user.id)}}};
    if (!PlayerPrefs::WriteMany(changes))
        lumar::Log::Error("CApiSender: cannot keep the account ids in {}: {}", PlayerPrefs::Location(),
                          PlayerPrefs::LastError());
}

// The player object's account; nullptr (logged) before the player object exists.
Account* PlayerAccount(const char* call)
{
    CUser* user = CUser::Current();
    if (user == nullptr)
    {
        // Callers skip only the account update on nullptr; their hooks and callback run all the
        // same.
        lumar::Log::Warning(
            "CApiSender: {} answered before the player object exists; its account is not updated", call);
        return nullptr;
    }
    return &user->account();
}

// The model and operating system of this machine, as uname reports them.
struct DeviceText
{
    std::string device;
    std::string os;
};
DeviceText ReadDeviceText()
{
    utsname names{};
    if (uname(&names) != 0)
        return {"unknown", "unknown"};
    // For example, sysname "Linux" with release "6.1.0" gives the os text "Linux 6.1.0"; machine,
    // such as "x86_64", becomes the device.
    return {names.machine, std::string(names.sysname) + " " + names.release};
}
} // namespace

void CApiSender::Enqueue(CApiRequest request)
{
    CApiManager::Instance().send(std::move(request), false);
}

void CApiSender::DeleteUserIdx()
{
    // A change with nullopt as its value removes the key, so ExistDBAccountOnDevice answers false
    // after a successful write.
    const std::array<lumar::prefs::PrefChange, 2> changes{
        {{key_user_idx, std::nullopt}, {key_dbid, std::nullopt}}};
    if (!PlayerPrefs::WriteMany(changes))
        lumar::Log::Error("CApiSender: cannot delete the account ids in {}: {}", PlayerPrefs::Location(),
                          PlayerPrefs::LastError());
}

int CApiSender::GetLocalSavedUserIdx()
{
    // A stored 0 and an absent key look the same here; ExistDBAccountOnDevice tells them apart.
    return PlayerPrefs::GetInt(key_user_idx, 0);
}

std::optional<std::string> CApiSender::GetLocalSavedUserDBID()
{
    lumar::prefs::PrefRead read = PlayerPrefs::Lookup(key_dbid);
    if (read.status != lumar::prefs::ReadStatus::Found || !read.value)
        return std::nullopt;
    // The store holds typed values, so an entry under this key that is not a string counts as
    // absent.
    if (const std::string* id = std::get_if<std::string>(&*read.value))
        return *id;
    return std::nullopt;
}

bool CApiSender::ExistDBAccountOnDevice()
{
    // Looks at the index key alone; the dbid may still be missing.
    return PlayerPrefs::HasKey(key_user_idx);
}

void CApiSender::Ping(Callback<PingAck> callback, Owner owner)
{
    Send<PingReq, PingAck>(
        uri_ping, PingReq{},
        [callback = std::move(callback)](const PingAck& ack)
        {
            // The manager refuses requests while OFFLINE, so a Ping can get this far only from
            // another state: EnableConnectionChecking must come before a Ping that probes a lost
            // connection. A failed Ping does not reach this line and leaves the state as it was.
            CApiManager::Instance().RestoreConnectionState();
            Reply(callback, ack);
        },
        owner);
}

void CApiSender::Login(LoginReq req, Owner requestOwner, Callback<LoginAck> callback, std::string idProof)
{
    // The request is taken by value so that both ids can be overwritten; whatever the caller put
    // in them is lost.
    req.user_idx = GetLocalSavedUserIdx();
    req.dbid = GetLocalSavedUserDBID();
    Send<LoginReq, LoginAck>(
        uri_login, req,
        [callback = std::move(callback)](const LoginAck& ack)
        {
            ServerTime::Instance().UpdateCurrentTimeFromServer(ack.timestamp);
            GlobalDataContainer::hasServerPlayData = ack.hasPlaydataOnServer == 1;
            // The token is set before the callback runs, so calls queued from the callback go out
            // under the new login. SetUserToken may refuse the token and keep the old one; the ids
            // are stored and the callback runs even then.
            CApiManager::Instance().SetUserToken(ack.token);
            KeepAccountIds(ack.user);
            Reply(callback, ack);
        },
        requestOwner, CApiRequest::REQUEST_TYPE::USERDATA, {}, std::move(idProof));
}

void CApiSender::LinkAccount(const LinkAccountReq& req, Callback<LinkAccountAck> callback,
                             std::string idProof)
{
    Send<LinkAccountReq, LinkAccountAck>(
        uri_link_account, req,
        [callback = std::move(callback)](const LinkAccountAck& ack)
        {
            // The kept ids decide which account the next Login names. When the acknowledgement
            // carries other_user they stay untouched, and the callback can see other_user and act
            // on it.
            if (!ack.other_user)
                KeepAccountIds(ack.user);
            Reply(callback, ack);
        },
        Owner::SYSTEM, CApiRequest::REQUEST_TYPE::USERDATA, {}, std::move(idProof));
}

void CApiSender::ChangeAccount(const ChangeAccountReq& req, Callback<ChangeAccountAck> callback,
                               std::string idProof)
{
    Send<ChangeAccountReq, ChangeAccountAck>(
        uri_change_account, req,
        [callback = std::move(callback)](const ChangeAccountAck& ack)
        {
            // Token and kept ids change together, so both the following requests and the next
            // Login belong to the new account.
            CApiManager::Instance().SetUserToken(ack.token);
            KeepAccountIds(ack.user);
            Reply(callback, ack);
        },
        Owner::USER, CApiRequest::REQUEST_TYPE::USERDATA, {}, std::move(idProof));
}

void CApiSender::GetListMail(const GetListMailReq& req, Callback<GetListMailAck> callback)
{
    Send<GetListMailReq, GetListMailAck>(
        uri_get_listmail, req,
        [callback = std::move(callback)](const GetListMailAck& ack)
        {
            // The acknowledgement arrives const and ValidateVitality changes it, so a copy is
            // filtered and passed on.
            GetListMailAck valid = ack;
            valid.ValidateVitality();
            Reply(callback, valid);
        },
        Owner::SYSTEM);
}

void CApiSender::GetRewardMail(const GetRewardMailReq& req, Callback<GetRewardMailAck> callback)
{
    // Nothing is done before the callback, so no lambda is needed; an empty callback is handled in
    // SetCallback, which still checks the reply.
    Send<GetRewardMailReq, GetRewardMailAck>(uri_get_rewardmail, req, std::move(callback), Owner::USER);
}

void CApiSender::VerifyIAP(const VerifyIAPReq& req, Callback<VerifyIAPAck> callback, Owner owner)
{
    Send<VerifyIAPReq, VerifyIAPAck>(uri_verify_iap, req, std::move(callback), owner);
}

void CApiSender::SavePlaydata(const SavePlayDataReq& req, Callback<SavePlayDataAck> callback, Owner owner)
{
    Send<SavePlayDataReq, SavePlayDataAck>(uri_save_playdata, req, std::move(callback), owner);
}

void CApiSender::LoadPlaydata(Callback<LoadPlayDataAck> callback)
{
    Send<LoadPlayDataReq, LoadPlayDataAck>(uri_load_playdata, LoadPlayDataReq{}, std::move(callback),
                                           Owner::USER);
}

void CApiSender::VersionCheck(Owner requestOwner, Callback<VersionCheckAck> callback)
{
    Send<VersionCheckReq, VersionCheckAck>(uri_version_check, VersionCheckReq{}, std::move(callback),
                                           requestOwner);
}

void CApiSender::CashPayment(const CashPaymentReq& req, Callback<CashPaymentAck> callback,
                             std::string requestId)
{
    // An empty id gets a new value on each call, so calling twice without one makes two separate
    // payments. A caller that repeats a payment must pass the first call's id.
    if (requestId.empty())
        requestId = CApiRequest::NewRequestId();
    Send<CashPaymentReq, CashPaymentAck>(
        uri_cash_payment, req,
        [callback = std::move(callback)](const CashPaymentAck& ack)
        {
            lumar::Log::Info("#[CashPayment] type : {},  idx : {},  cash : {},  income : {}",
                             static_cast<int>(ack.contents_type), ack.contents_idx, ack.currentCash,
                             ack.incomeCash);
            // UpdateCash takes the server's balance, not a difference. It comes before
            // OnPearlChanged so that views reading the account find the new amount.
            if (Account* account = PlayerAccount("CashPayment"))
                account->UpdateCash(ack.currentCash);
            Service<IPearlViews>::Get().OnPearlChanged();
            Service<IPaymentAttribution>::Get().SendCashPayment(ack);
            Reply(callback, ack);
        },
        Owner::USER, CApiRequest::REQUEST_TYPE::USERDATA, std::move(requestId));
}

void CApiSender::ApplyMasterPermission(const ApplyMasterPermissionReq& req,
                                       Callback<ApplyMasterPermissionAck> callback)
{
    Send<ApplyMasterPermissionReq, ApplyMasterPermissionAck>(
        uri_cheat_master, req,
        [callback = std::move(callback)](const ApplyMasterPermissionAck& ack)
        {
            if (Account* account = PlayerAccount("ApplyMasterPermission"))
            {
                // Role and balance are set before the hooks below, which run even when there is no
                // player account to update.
                account->player_role = ack.player_role;
                account->UpdateCash(ack.cash);
            }
            Service<IPearlViews>::Get().OnPearlChanged();
            ICheatUser& cheat = Service<ICheatUser>::Get();
            cheat.MakeCheatUser();
            cheat.ShowNextFishNotice();
            Reply(callback, ack);
        },
        Owner::USER);
}

void CApiSender::SendClientLog(ClientLogReq req, Callback<ClientLogAck> callback)
{
    // A function-local static: uname is asked once, on the first log, and the texts are reused
    // after that.
    static const DeviceText device = ReadDeviceText();
    req.SetSystemVariable(PlatformUtil::GetCurrentDevicePlatformType(), ClientVersion::GetVersionName(),
                          ClientVersion::GetVersionCode(), device.device, device.os);
    Send<ClientLogReq, ClientLogAck>(uri_client_log, req, std::move(callback), Owner::SYSTEM);
}

} // namespace ExpansionMap

/*
 * Implements the calls of the game server, translating between protocol messages and storage
 * records. A handler first parses its body with Read and returns the refusal filled in there when
 * that fails. Those that need storage then pass on the account found from the token and the time
 * of the call, and turn a failed status into a refusal. Requests are checked against the price
 * book or an identity proof before storage changes anything. The converters in the api namespace
 * build the parts that several acknowledgements share.
 */
#include <string>

#include "game/protocol/IdentityProof.h"
#include "game/protocol/SandboxReceipt.h"
#include "server/api/ApiService_local.h"

namespace lumar::server
{
namespace
{
using api::Ok;
using api::Read;
using api::Refused;
using P::ErrorCode;

P::DateTime Date(std::int64_t ms)
{
    return P::DateTime::FromUnixMilliseconds(ms);
}

// The id a proven secret was kept under before platform ids became digests: the local identity's
// 32 lowercase hexadecimal digits, the id itself. Only a secret of that form can claim such an id;
// a shorter or guessable one (a tester's name) never did stand as a proof.
std::string LegacyPlatformId(std::string_view proof)
{
    // An empty result means that the secret cannot claim an older id. One uppercase digit is
    // enough to rule it out.
    if (proof.size() != 32)
        return {};
    for (char ch : proof)
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')))
            return {};
    return std::string(proof);
}

// Why the call's proof does not hold for `platform_id`; empty when it does.
std::string ProofFault(const CallContext& c, std::string_view platform_id)
{
    // The text is meant for the log; which error code the client sees is chosen by the calling
    // handler.
    if (c.call.idProof.empty())
        return "platform id without proof";
    if (!P::ProvesIdentity(platform_id, c.call.idProof))
        return "proof does not match the platform id";
    return {};
}

std::vector<PlayDataRecord> FromPlayData(std::vector<P::UserPlayData>&& list)
{
    std::vector<PlayDataRecord> records;
    records.reserve(list.size());
    for (auto& data : list)
        records.push_back({data.tank_id, std::move(data.playdata), 0});
    return records;
}
} // namespace

namespace api
{
// State, platform type and role are narrowed to one byte for the message. Their values must stay
// within 0 to 255, as 256 would arrive as 0.
P::Account ToAccount(const AccountRecord& record)
{
    P::Account account;
    account.idx = record.idx;
    account.id = record.id;
    account.platform = record.platform;
    account.state = static_cast<std::uint8_t>(record.state);
    account.UpdateCash(record.cash);
    account.reg_date = Date(record.reg_date);
    for (const auto& social : record.socialAccounts)
        account.socialAccounts.push_back({social.user_idx, static_cast<std::uint8_t>(social.platform_type),
                                          social.id, social.nickname, Date(social.reg_date)});
    account.cs_code = record.cs_code;
    account.player_role = static_cast<std::uint8_t>(record.player_role);
    account.purchasedItems = ToPurchasedItems(record.purchasedItems);
    account.runtimeClientOption = record.runtimeClientOption;
    return account;
}

std::vector<P::UserPlayData> ToPlayData(const std::vector<PlayDataRecord>& records)
{
    std::vector<P::UserPlayData> list;
    list.reserve(records.size());
    for (const auto& r : records)
        list.push_back({r.tank_id, r.playdata, r.timestamp});
    return list;
}

std::vector<P::UserPurchasedItem> ToPurchasedItems(const std::vector<PurchasedItemRecord>& records)
{
    std::vector<P::UserPurchasedItem> list;
    list.reserve(records.size());
    for (const auto& r : records)
        list.push_back({static_cast<P::REWARD_TYPE>(r.reward_type), r.reward_idx, r.accum_purchased_count,
                        Date(r.reg_date)});
    return list;
}

// The reason, reward type, state and mailbox type are narrowed to a byte as in ToAccount, and the
// same range applies.
P::UserMailBox ToMail(const MailRecord& r)
{
    P::UserMailBox mail;
    mail.idx = r.idx;
    mail.user_idx = r.user_idx;
    mail.text_ko = r.text_ko;
    mail.text_en = r.text_en;
    mail.text_jp = r.text_jp;
    mail.text_zh_hans = r.text_zh_hans;
    mail.text_zh_hant = r.text_zh_hant;
    mail.reason = static_cast<std::uint8_t>(r.reason);
    mail.reward_type = static_cast<std::uint8_t>(r.reward_type);
    mail.reward_idx = r.reward_idx;
    mail.quantity = r.quantity;
    mail.quantity_string = r.quantity_string;
    mail.state = static_cast<std::uint8_t>(r.state);
    mail.reg_date = Date(r.reg_date);
    mail.mailbox_type = static_cast<std::uint8_t>(r.mailbox_type);
    mail.begin_date = Date(r.begin_date);
    mail.end_date = Date(r.end_date);
    return mail;
}
} // namespace api

ApiAnswer ApiService::Impl::Ping(CallContext& c)
{
    ApiAnswer refusal;
    // The content is not used, but a body that cannot be read is still refused.
    if (!Read<P::PingReq>(c, refusal))
        return refusal;
    return Ok(P::PingAck{});
}

ApiAnswer ApiService::Impl::Login(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::LoginReq>(c, refusal);
    if (!req)
        return refusal;
    LoginRequest request;
    request.user_idx = req->user_idx;
    if (req->user_idx != 0) // a device without an account sends no id worth reading
        request.dbid = req->dbid;
    request.platform_type = req->platform_type;
    request.platform_id = req->platform_id;
    request.nickname = req->nickname;
    // A proof is demanded when the device names a platform id without an account index. With an
    // index the dbid goes along instead, and a request with neither reaches storage without a
    // proof.
    if (req->user_idx == 0 && !req->platform_id.empty())
    {
        // This has to come before the storage call, because the request handed over does not say
        // whether the platform id was proven.
        if (const std::string fault = ProofFault(c, req->platform_id); !fault.empty())
            return Refused(c.path, ErrorCode::InvalidParam, fault);
        // Set after the proof has held, so an older id is offered to storage just for a secret
        // that also proves the present one.
        request.legacy_platform_id = LegacyPlatformId(c.call.idProof);
    }
    auto login = Storage()->Login(request, c.now);
    if (!login.ok())
        return Refused(c.path, login.status, "login");
    P::LoginAck ack;
    ack.user = api::ToAccount(login.value.user);
    ack.token = login.value.token;
    ack.timestamp = c.now;
    ack.playdata = api::ToPlayData(login.value.playdata);
    // Derived from the list just filled, so the flag and the data cannot disagree.
    ack.hasPlaydataOnServer = ack.playdata.empty() ? 0 : 1;
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::LinkAccount(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::LinkAccountReq>(c, refusal);
    if (!req)
        return refusal;
    // Linking needs the proof in every case, unlike Login, and reports a fault as SnsTokenExpired,
    // where Login answers InvalidParam.
    if (const std::string fault = ProofFault(c, req->platform_id); !fault.empty())
        return Refused(c.path, ErrorCode::SnsTokenExpired, fault);
    auto link = Storage()->LinkAccount(c.user, req->platform_type, req->platform_id, req->nickname, c.now,
                                       LegacyPlatformId(c.call.idProof));
    if (!link.ok())
        return Refused(c.path, link.status, "account link");
    P::LinkAccountAck ack;
    ack.situation = static_cast<std::uint8_t>(link.value.situation);
    ack.user = api::ToAccount(link.value.user);
    // Storage names a second account in some situations; otherwise other_user keeps its default
    // value.
    if (link.value.other_user)
        ack.other_user = api::ToAccount(*link.value.other_user);
    ack.userData = api::ToPlayData(link.value.userData);
    ack.otherUserData = api::ToPlayData(link.value.otherUserData);
    ack.secret = link.value.secret;
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::ChangeAccount(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::ChangeAccountReq>(c, refusal);
    if (!req)
        return refusal;
    // The request carries no platform id to compare with, so the digest of the proof itself
    // becomes the id that storage checks. Without a proof there is nothing to digest, and the call
    // ends before storage is asked.
    if (c.call.idProof.empty())
        return Refused(c.path, ErrorCode::SnsTokenExpired, "no proof of the social id");
    // The account changed to must hold the social id this proof is the secret of.
    auto change = Storage()->ChangeAccount(c.user, req->secret, P::IdentityDigest(c.call.idProof), c.now);
    if (!change.ok())
        return Refused(c.path, change.status, "account change");
    P::ChangeAccountAck ack;
    ack.user = api::ToAccount(change.value.user);
    ack.token = change.value.token;
    ack.serverDataList = api::ToPlayData(change.value.serverDataList);
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::GetListMail(CallContext& c)
{
    ApiAnswer refusal;
    if (!Read<P::GetListMailReq>(c, refusal))
        return refusal;
    // The account is the one the token belongs to, not one named in the body, so a client cannot
    // ask for the mail of another.
    auto mails = Storage()->ListMail(c.user, c.now);
    if (!mails.ok())
        return Refused(c.path, mails.status, "mail list");
    P::GetListMailAck ack;
    for (const auto& mail : mails.value)
        ack.mails.push_back(api::ToMail(mail));
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::GetRewardMail(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::GetRewardMailReq>(c, refusal);
    if (!req)
        return refusal;
    // The mail index comes from the client. It is passed together with the token's account, so
    // storage can tie the two together.
    auto reward = Storage()->RewardMail(c.user, req->idx, c.now);
    if (!reward.ok())
        return Refused(c.path, reward.status, "mail reward");
    P::GetRewardMailAck ack;
    ack.idx = reward.value.mail.idx;
    ack.cash = reward.value.cash;
    ack.mailboxType = static_cast<std::uint8_t>(reward.value.mail.mailbox_type);
    ack.quantity = reward.value.mail.quantity;
    return Ok(std::move(ack));
}

// Checks a receipt against the shop row it claims to pay for and has storage grant it. A rejected
// receipt still gets a successful acknowledgement, with the reason in iapErrorCode and the present
// balance beside it. An unreadable request or any other storage failure is answered as an ordinary
// refusal.
ApiAnswer ApiService::Impl::VerifyIAP(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::VerifyIAPReq>(c, refusal);
    if (!req)
        return refusal;
    P::VerifyIAPAck ack;
    // The request's identifiers are echoed first so that both outcomes carry them. Once the checks
    // pass, orderId is replaced by the one from the signed receipt.
    ack.transactionId = req->transactionId;
    ack.refShopIdx = req->refShopIdx;
    ack.orderId = req->orderId;

    const auto plain = P::VerifySandboxReceipt(req->receipt, config.sandboxReceiptKey);
    const ShopRow* row = book.FindShop(req->refShopIdx);
    std::string why;
    // The order of the tests matters: later branches read plain and row, so their absence must be
    // caught first. The test for an empty product_id_google keeps a receipt with an empty product
    // id from matching a row that has none. The first fault found is the one logged.
    if (!plain)
        why = "receipt not signed by the sandbox store";
    else if (plain->orderId.empty())
        why = "receipt without an order id";
    else if (!row)
        why = "no shop row " + std::to_string(req->refShopIdx);
    else if (row->product_id_google.empty() || plain->productId != row->product_id_google)
        why = "receipt is for another product than shop row " + std::to_string(row->idx);
    else if (req->reward_type != row->reward_type)
        why = "reward type differs from shop row " + std::to_string(row->idx);

    // Each failed check above maps to this code; the reasons differ in the log alone.
    ErrorCode code = ErrorCode::InvalidReceipt;
    if (why.empty())
    {
        ack.orderId = plain->orderId;
        ReceiptRecord receipt;
        receipt.platform_type = static_cast<int>(P::PLATFORMTYPE::GOOGLE);
        // Both ids come from the signed receipt, not from the request's transactionId. Sending the
        // same receipt again under another transaction id therefore still names the same order.
        receipt.transaction_id = plain->orderId;
        receipt.order_id = plain->orderId;
        receipt.product_id = plain->productId;
        receipt.receipt = req->receipt;
        receipt.reward_type = row->reward_type;
        receipt.reward_idx = row->idx;
        // Pearl rows credit their quantity, so a row of 500 pearls gives cash 500. For other
        // reward types the cash is 0 and the redeemed receipt records the type and shop row.
        receipt.cash = row->reward_type == static_cast<int>(P::REWARD_TYPE::PEARL) ? row->reward_quantity : 0;
        auto grant = Storage()->RedeemReceipt(c.user, receipt, c.now);
        if (grant.ok())
        {
            ack.iapErrorCode = 0;
            ack.currentCash = grant.value.currentCash;
            ack.purchasedItems = api::ToPurchasedItems(grant.value.purchasedItems);
            return Ok(std::move(ack));
        }
        // These two statuses are verdicts on the receipt and go on to the shared answer below. Any
        // other failure says nothing about the receipt and is returned as a refusal.
        if (grant.status == StorageStatus::AlreadyUsedReceipt)
        {
            code = ErrorCode::AlreadyUsedReceipt;
            why = "order already granted";
        }
        else if (grant.status == StorageStatus::InvalidReceipt)
            why = "receipt refused by storage";
        else
            return Refused(c.path, grant.status, "receipt grant");
    }
    api::LogRefusal(c.path, code, why);
    // The account is read again so that the answer shows its real state. A client that repeats an
    // order because it lost the first reply gets AlreadyUsedReceipt together with the balance and
    // purchases as they now stand.
    auto account = Storage()->GetAccount(c.user);
    if (!account.ok())
        return Refused(c.path, account.status, "account read");
    ack.iapErrorCode = static_cast<std::int32_t>(code);
    ack.currentCash = account.value.cash;
    ack.purchasedItems = api::ToPurchasedItems(account.value.purchasedItems);
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::SavePlayData(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::SavePlayDataReq>(c, refusal);
    if (!req)
        return refusal;
    // Every map is checked before anything is stored, so one unknown index refuses the whole
    // request and no part of it is saved. This must also precede the conversion below, which
    // empties the list.
    for (const auto& data : req->playdataList)
        if (!book.IsKnownMap(data.tank_id))
            return Refused(c.path, ErrorCode::InvalidParam,
                           "no map with server index " + std::to_string(data.tank_id));
    const auto records = FromPlayData(std::move(req->playdataList));
    auto saved = Storage()->SavePlayData(c.user, records, c.now, config.maxPlayDataBytes);
    // InvalidParam from this call is read as the size limit being passed, by default 4 << 20 or
    // 4194304 bytes. If storage came to use that status for another reason, this text would
    // mislead the log.
    if (saved.status == StorageStatus::InvalidParam)
        return Refused(c.path, saved.status,
                       "the account's play data would pass " + std::to_string(config.maxPlayDataBytes) +
                           " bytes");
    if (!saved.ok())
        return Refused(c.path, saved.status, "play data save");
    return Ok(P::ResponseBase{});
}

ApiAnswer ApiService::Impl::LoadPlayData(CallContext& c)
{
    ApiAnswer refusal;
    if (!Read<P::LoadPlayDataReq>(c, refusal))
        return refusal;
    auto loaded = Storage()->LoadPlayData(c.user);
    if (!loaded.ok())
        return Refused(c.path, loaded.status, "play data load");
    // A successful load without records is answered with an empty list, not with a refusal.
    P::LoadPlayDataAck ack;
    ack.playdataList = api::ToPlayData(loaded.value);
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::VersionCheck(CallContext& c)
{
    ApiAnswer refusal;
    if (!Read<P::VersionCheckReq>(c, refusal))
        return refusal;
    // The answer is built from the price book and the configuration alone; nothing in the request
    // changes it, and no account is involved.
    P::VersionCheckAck ack;
    ack.versionList = book.ClientVersions();
    ack.serverStatus = config.serverStatus;
    ack.serverOpenDate = Date(config.serverOpenDate);
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::CashPayment(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::CashPaymentReq>(c, refusal);
    if (!req)
        return refusal;
    // The cheap checks of the request come first, so the price book is searched with a supported
    // version, a known type and a price of at least 0.
    if (req->version != P::CashPaymentReq::CASH_PAYMENT_API_VERSION)
        return Refused(c.path, ErrorCode::InvalidParam,
                       "unsupported payment version " + std::to_string(req->version));
    if (!PriceBook::IsKnownType(req->contents_type))
        return Refused(c.path, ErrorCode::InvalidParam,
                       "unknown contents type " + std::to_string(req->contents_type));
    // The sign of the booking is set further down from the contents type. A charge of -5 would
    // turn into a credit of 5 there.
    if (req->cash_unsafe < 0)
        return Refused(c.path, ErrorCode::InvalidParam, "negative price");
    // Reused in the refusal texts and in the booking reason. The secret is left out on purpose of
    // both, as these texts are logged or stored.
    const std::string what = "type " + std::to_string(req->contents_type) + " idx " +
                             std::to_string(req->contents_idx) + " level " + std::to_string(req->level);
    // The client states its price, but it has to agree with a table row. From here on cash_unsafe
    // can be used as the amount because a row was found for it.
    const PriceRow* row =
        book.Match(req->contents_type, req->contents_idx, req->level, req->secret, req->cash_unsafe);
    if (!row)
        return Refused(c.path, ErrorCode::InvalidParam, what + ": no such row with this secret and price");

    const bool income = PriceBook::IsIncome(req->contents_type);
    P::CashPaymentAck ack;
    ack.contents_type = req->contents_type;
    ack.contents_idx = req->contents_idx;
    ack.incomeCash = income ? req->cash_unsafe : 0;
    // A price of 0 moves no cash, so nothing is booked; the account is read because the
    // acknowledgement still reports the balance.
    if (req->cash_unsafe == 0)
    {
        auto account = Storage()->GetAccount(c.user);
        if (!account.ok())
            return Refused(c.path, account.status, "account read");
        ack.currentCash = account.value.cash;
        return Ok(std::move(ack));
    }
    // A price of 300 becomes +300 for an income type and -300 for a purchase.
    const std::int64_t delta = income ? req->cash_unsafe : -static_cast<std::int64_t>(req->cash_unsafe);
    // The request id is bound to every member of the request; the secret is the one not in the reason.
    const std::string content = "version " + std::to_string(req->version) + " secret " + req->secret;
    // The claim is passed as a pointer into the price book's row, null when the row has no claim.
    // Both the row and content must outlive the ChangeCash call.
    const CashRequest request{c.call.requestId, content, row->claim ? &*row->claim : nullptr};
    auto change = Storage()->ChangeCash(c.user, delta, "cashpayment " + what, request, c.now);
    // In this call the status stands for a request id that was already used for a payment with
    // other contents, so the log says that instead of naming a bad parameter.
    if (change.status == StorageStatus::InvalidParam)
        return Refused(c.path, change.status, what + ": the request id names another payment of the account");
    if (change.status == StorageStatus::AlreadyExists)
        return Refused(c.path, change.status, what + ": already granted as often as the row allows");
    if (!change.ok())
        return Refused(c.path, change.status, what);
    // The balance is the one storage returned with the booking, so no second read can slip in
    // between.
    ack.currentCash = change.value.balance;
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::CheatMaster(CallContext& c)
{
    ApiAnswer refusal;
    if (!Read<P::ApplyMasterPermissionReq>(c, refusal))
        return refusal;
    // The request chooses no role. Storage decides from the token's account whether a role is
    // granted, and a refusal comes back as its status.
    auto permission = Storage()->ApplyMasterPermission(c.user);
    if (!permission.ok())
        return Refused(c.path, permission.status, "no tester role granted");
    P::ApplyMasterPermissionAck ack;
    ack.player_role = static_cast<std::uint8_t>(permission.value.player_role);
    ack.cash = permission.value.cash;
    return Ok(std::move(ack));
}

ApiAnswer ApiService::Impl::ClientLog(CallContext& c)
{
    ApiAnswer refusal;
    auto req = Read<P::ClientLogReq>(c, refusal);
    if (!req)
        return refusal;
    // Both ends are allowed: DEBUG and FATAL themselves pass, and anything outside is refused
    // before a record is built.
    if (req->log_level < P::ServerLogLevel::DEBUG || req->log_level > P::ServerLogLevel::FATAL)
        return Refused(c.path, ErrorCode::InvalidParam, "log level " + std::to_string(req->log_level));
    ClientLogRecord log;
    // Taken from the token, so a client cannot file entries under another account. The other
    // fields are what the client reported about itself.
    log.user_idx = c.user;
    log.platform_type = req->platform_type;
    log.version_name = req->version_name;
    log.version_code = req->version_code;
    log.device_name = req->device_name;
    log.os_name = req->os_name;
    log.log_level = req->log_level;
    log.message = req->message;
    auto added = Storage()->AddClientLog(log, c.now);
    if (!added.ok())
        return Refused(c.path, added.status, "client log");
    return Ok(P::ClientLogAck{});
}
} // namespace lumar::server

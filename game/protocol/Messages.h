#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/protocol/Envelope.h"
#include "game/protocol/Records.h"

namespace ExpansionMap::Protocol
{
// Requests. Each carries dbid from RequestBase, after its own members.

struct PingReq : RequestBase
{
    template <class S, class V> static void Members(S& s, V& v) { RequestBase::Members(s, v); }
};

struct LoginReq : RequestBase
{
    int32_t user_idx = 0;
    uint8_t platform_type = 0; // the device platform type
    std::string platform_id;
    std::string nickname;
    uint8_t is_nickname_error = 0; // 1 when the nickname could not be written and an empty text was sent

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("user_idx", s.user_idx);
        v("platform_type", s.platform_type);
        v("platform_id", s.platform_id);
        v("nickname", s.nickname);
        v("is_nickname_error", s.is_nickname_error);
        RequestBase::Members(s, v);
    }
};

struct LinkAccountReq : RequestBase
{
    uint8_t platform_type = 0;
    std::string platform_id;
    std::string nickname;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("platform_type", s.platform_type);
        v("platform_id", s.platform_id);
        v("nickname", s.nickname);
        RequestBase::Members(s, v);
    }
};

struct ChangeAccountReq : RequestBase
{
    uint8_t platform_type = 0; // the device platform type; 0 on this desktop
    std::string secret;        // from the link acknowledgement

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("platform_type", s.platform_type);
        v("secret", s.secret);
        RequestBase::Members(s, v);
    }
};

struct GetListMailReq : RequestBase
{
    template <class S, class V> static void Members(S& s, V& v) { RequestBase::Members(s, v); }
};

struct GetRewardMailReq : RequestBase
{
    int64_t idx = 0;
    uint8_t mailboxType = 0;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("idx", s.idx);
        v("mailboxType", s.mailboxType);
        RequestBase::Members(s, v);
    }
};

struct VerifyIAPReq : RequestBase
{
    uint8_t platformType = 0;
    uint8_t reward_type = 0;
    int32_t refShopIdx = 0;
    std::string receipt;
    std::string orderId;
    std::string productId;
    std::string purchaseToken;
    std::string transactionId;
    std::string payload;
    std::string currencyCode;
    float price = 0.0f;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("platformType", s.platformType);
        v("reward_type", s.reward_type);
        v("refShopIdx", s.refShopIdx);
        v("receipt", s.receipt);
        v("orderId", s.orderId);
        v("productId", s.productId);
        v("purchaseToken", s.purchaseToken);
        v("transactionId", s.transactionId);
        v("payload", s.payload);
        v("currencyCode", s.currencyCode);
        v("price", s.price);
        RequestBase::Members(s, v);
    }
};

struct SavePlayDataReq : RequestBase
{
    std::vector<UserPlayData> playdataList;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("playdataList", s.playdataList);
        RequestBase::Members(s, v);
    }
};

struct LoadPlayDataReq : RequestBase
{
    template <class S, class V> static void Members(S& s, V& v) { RequestBase::Members(s, v); }
};

struct VersionCheckReq : RequestBase
{
    template <class S, class V> static void Members(S& s, V& v) { RequestBase::Members(s, v); }
};

// A pearl payment; the server makes it and answers the new balance.
class CashPaymentReq : public RequestBase
{
public:
    static constexpr int32_t CASH_PAYMENT_API_VERSION = 2;

    CashPaymentReq() = default;
    CashPaymentReq(uint8_t contentsType, int32_t contentsIdx, int32_t cashCost, std::string secretText,
                   int32_t levelValue)
        : contents_type(contentsType), contents_idx(contentsIdx), level(levelValue), cash_unsafe(cashCost),
          secret(std::move(secretText))
    {
    }

    int32_t version = CASH_PAYMENT_API_VERSION;
    uint8_t contents_type = 0; // CashPaymentContent
    int32_t contents_idx = 0;  // the row of the bought thing
    int32_t level = 0;         // its level, step or day where it has one
    int32_t cash_unsafe = 0;   // the price as the client computed it
    std::string secret;        // the _secret column of the bought thing's row

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("version", s.version);
        v("contents_type", s.contents_type);
        v("contents_idx", s.contents_idx);
        v("level", s.level);
        v("cash_unsafe", s.cash_unsafe);
        v("secret", s.secret);
        RequestBase::Members(s, v);
    }
};

struct ApplyMasterPermissionReq : RequestBase
{
    template <class S, class V> static void Members(S& s, V& v) { RequestBase::Members(s, v); }
};

class ClientLogReq : public RequestBase
{
public:
    ClientLogReq() = default;
    ClientLogReq(int32_t logLevel, std::string text) : log_level(logLevel), message(std::move(text)) {}

    // The device fields: platform type, the client's version name and code, the device model and the
    // operating-system text.
    void SetSystemVariable(uint8_t platformType, std::string versionName, int32_t versionCode,
                           std::string deviceName, std::string osName)
    {
        platform_type = platformType;
        version_name = std::move(versionName);
        version_code = versionCode;
        device_name = std::move(deviceName);
        os_name = std::move(osName);
    }

    uint8_t platform_type = 0;
    std::string version_name;
    int32_t version_code = 0;
    std::string device_name;
    std::string os_name;
    int32_t log_level = 0; // ServerLogLevel
    std::string message;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("platform_type", s.platform_type);
        v("version_name", s.version_name);
        v("version_code", s.version_code);
        v("device_name", s.device_name);
        v("os_name", s.os_name);
        v("log_level", s.log_level);
        v("message", s.message);
        RequestBase::Members(s, v);
    }
};

struct RegisterReq : RequestBase
{
    std::string platform;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("platform", s.platform);
        RequestBase::Members(s, v);
    }
};

// Acknowledgements. Each carries result from ResponseBase, after its own members, except SavePlayDataAck.

struct PingAck : ResponseBase
{
    template <class S, class V> static void Members(S& s, V& v) { ResponseBase::Members(s, v); }
};

struct LoginAck : ResponseBase
{
    Account user;
    std::string token;     // for the "qx_token" header
    int64_t timestamp = 0; // server time, milliseconds since 1970-01-01 00:00 UTC
    std::vector<UserPlayData> playdata;
    uint8_t hasPlaydataOnServer = 0; // 1 when the server holds play data

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("user", s.user);
        v("token", s.token);
        v("timestamp", s.timestamp);
        v("playdata", s.playdata);
        v("hasPlaydataOnServer", s.hasPlaydataOnServer);
        ResponseBase::Members(s, v);
    }
};

struct LinkAccountAck : ResponseBase
{
    uint8_t situation = 0; // 1 when the social id already belongs to another account
    Account user;
    std::optional<Account> other_user; // absent when there is none
    std::vector<UserPlayData> userData;
    std::vector<UserPlayData> otherUserData;
    std::string secret; // to send in ChangeAccountReq to switch to the other account

    bool IsEmptyUserData() const { return userData.empty(); }

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("situation", s.situation);
        v("user", s.user);
        v.Optional("other_user", s.other_user);
        v("userData", s.userData);
        v("otherUserData", s.otherUserData);
        v("secret", s.secret);
        ResponseBase::Members(s, v);
    }
};

struct ChangeAccountAck : ResponseBase
{
    Account user;
    std::string token;
    std::vector<UserPlayData> serverDataList;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("user", s.user);
        v("token", s.token);
        v("serverDataList", s.serverDataList);
        ResponseBase::Members(s, v);
    }
};

struct GetListMailAck : ResponseBase
{
    std::vector<UserMailBox> mails;

    // Drops every vitality mail whose quantity_string is not a readable big-number text (empty passes).
    void ValidateVitality();

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("mails", s.mails);
        ResponseBase::Members(s, v);
    }
};

struct GetRewardMailAck : ResponseBase
{
    int64_t idx = 0;
    int64_t cash = 0; // the pearl balance after the reward
    uint8_t mailboxType = 0;
    int32_t quantity = 0;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("idx", s.idx);
        v("cash", s.cash);
        v("mailboxType", s.mailboxType);
        v("quantity", s.quantity);
        ResponseBase::Members(s, v);
    }
};

struct VerifyIAPAck : ResponseBase
{
    int32_t iapErrorCode = 0;
    std::string transactionId;
    int32_t refShopIdx = 0;
    int64_t currentCash = 0;
    std::vector<UserPurchasedItem> purchasedItems;
    std::string orderId;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("iapErrorCode", s.iapErrorCode);
        v("transactionId", s.transactionId);
        v("refShopIdx", s.refShopIdx);
        v("currentCash", s.currentCash);
        v("purchasedItems", s.purchasedItems);
        v("orderId", s.orderId);
        ResponseBase::Members(s, v);
    }
};

// No members, not even a result.
struct SavePlayDataAck
{
    template <class S, class V> static void Members(S&, V&) {}
};

struct LoadPlayDataAck : ResponseBase
{
    std::vector<UserPlayData> playdataList;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("playdataList", s.playdataList);
        ResponseBase::Members(s, v);
    }
};

struct VersionCheckAck : ResponseBase
{
    std::vector<RefClientVersion> versionList; // the first row is the newest version
    uint8_t serverStatus = ServerStatus::RUNNING;
    DateTime serverOpenDate; // carried, not read

    // Whether this client must update: false when it is at least the newest version or its exact
    // version is still listed for its build type. Expects at least one row.
    bool isNeedToForceUpdate(const std::string& buildType, int32_t clientVersionCode) const;
    // The first row of the build type, or nullptr.
    const RefClientVersion* GetLatestVersion(const std::string& buildType) const;
    bool IsServerRunning() const { return serverStatus == ServerStatus::RUNNING; }
    bool IsNotOpened() const { return serverStatus == ServerStatus::READY_TO_GLOBAL_OPEN; }

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("versionList", s.versionList);
        v("serverStatus", s.serverStatus);
        v("serverOpenDate", s.serverOpenDate);
        ResponseBase::Members(s, v);
    }
};

struct CashPaymentAck : ResponseBase
{
    uint8_t contents_type = 0;
    int32_t contents_idx = 0;
    int64_t currentCash = 0; // the pearl balance after the payment
    int32_t incomeCash = 0;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("contents_type", s.contents_type);
        v("contents_idx", s.contents_idx);
        v("currentCash", s.currentCash);
        v("incomeCash", s.incomeCash);
        ResponseBase::Members(s, v);
    }
};

struct ApplyMasterPermissionAck : ResponseBase
{
    uint8_t player_role = 0;
    int64_t cash = 0;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("player_role", s.player_role);
        v("cash", s.cash);
        ResponseBase::Members(s, v);
    }
};

struct ClientLogAck : ResponseBase
{
    template <class S, class V> static void Members(S& s, V& v) { ResponseBase::Members(s, v); }
};

// No endpoint returns it.
struct RegisterAck : ResponseBase
{
    Account user;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("user", s.user);
        ResponseBase::Members(s, v);
    }
};

} // namespace ExpansionMap::Protocol

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/compat/DateTime.h"
#include "game/base/BigInteger.h"
#include "game/protocol/Envelope.h"

namespace ExpansionMap
{
class UserData;
}

namespace ExpansionMap::Protocol
{
using lumar::compat::DateTime;

struct UserSocialAccount
{
    int32_t user_idx = 0;
    uint8_t platform_type = 0; // PLATFORMTYPE
    std::string id;
    std::string nickname;
    DateTime reg_date;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("user_idx", s.user_idx);
        v("platform_type", s.platform_type);
        v("id", s.id);
        v("nickname", s.nickname);
        v("reg_date", s.reg_date);
    }
};

struct UserPurchasedItem
{
    REWARD_TYPE reward_type = REWARD_TYPE::INSTANT_PRODUCT;
    int32_t reward_idx = 0;
    int32_t accum_purchased_count = 0;
    DateTime reg_date;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("reward_type", s.reward_type);
        v("reward_idx", s.reward_idx);
        v("accum_purchased_count", s.accum_purchased_count);
        v("reg_date", s.reg_date);
    }
};

// The player's server account.
class Account
{
public:
    int32_t idx = 0;
    std::string id;
    std::string platform;
    uint8_t state = 0;
    DateTime reg_date;
    std::vector<UserSocialAccount> socialAccounts;
    std::string cs_code;     // the player's user tag
    uint8_t player_role = 0; // USER_ROLE_TYPE
    std::vector<UserPurchasedItem> purchasedItems;
    std::string runtimeClientOption; // JSON text of the run-time client options

    int64_t cash() const { return cash_; }
    void UpdateCash(int64_t amount) { cash_ = amount; }
    bool IsEnoughCash(int64_t costCash) const { return cash_ >= costCash; }
    // Role TESTER (1) or GOD (99).
    bool IsTester() const;
    // Whether a social-network account (platform type 4) is linked.
    bool HasSocial() const;
    // The first linked account of that platform type, or nullptr.
    const UserSocialAccount* Find(uint8_t platformType) const;
    void UpdatePurchasedItems(std::vector<UserPurchasedItem> items) { purchasedItems = std::move(items); }
    // False once an item of this reward type and index was bought.
    bool IsAvailablePurchase(REWARD_TYPE rewardType, int32_t rewardIdx) const;
    // idx and id from the account ids kept on this device (offline play). Defined by the game's
    // server client (lumar_game_net), which owns the preferences keys; the server never calls it.
    void SetLocalSavedData();
    // idx and id as given (the kept ids, read by the caller).
    void SetLocalSavedData(int32_t savedIdx, std::string savedId);

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("idx", s.idx);
        v("id", s.id);
        v("platform", s.platform);
        v("state", s.state);
        v("cash", s.cash_);
        v("reg_date", s.reg_date);
        v("socialAccounts", s.socialAccounts);
        v("cs_code", s.cs_code);
        v("player_role", s.player_role);
        v("purchasedItems", s.purchasedItems);
        v("runtimeClientOption", s.runtimeClientOption);
    }

private:
    int64_t cash_ = 0;
};

struct UserMailBox
{
    int64_t idx = 0;
    int32_t user_idx = 0;
    std::string text_ko;
    std::string text_en;
    std::string text_jp;
    std::string text_zh_hans;
    std::string text_zh_hant;
    uint8_t reason = 0;
    uint8_t reward_type = 0; // REWARD_TYPE
    int32_t reward_idx = 0;
    int32_t quantity = 0;
    std::string quantity_string; // big-number amount of a vitality reward
    uint8_t state = 0;
    DateTime reg_date;
    uint8_t mailbox_type = 0;
    DateTime begin_date;
    DateTime end_date;

    bool IsVitality() const { return reward_type == static_cast<uint8_t>(REWARD_TYPE::VITALITY); }
    // Vitality: the amount as alphabet-unit text with 3 decimals; otherwise quantity with thousands
    // separators.
    std::string GetQuantityString() const;
    // The vitality amount: quantity_string when it is set, else quantity.
    BigInteger GetRewardVitality() const;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("idx", s.idx);
        v("user_idx", s.user_idx);
        v("text_ko", s.text_ko);
        v("text_en", s.text_en);
        v("text_jp", s.text_jp);
        v("text_zh_hans", s.text_zh_hans);
        v("text_zh_hant", s.text_zh_hant);
        v("reason", s.reason);
        v("reward_type", s.reward_type);
        v("reward_idx", s.reward_idx);
        v("quantity", s.quantity);
        v("quantity_string", s.quantity_string);
        v("state", s.state);
        v("reg_date", s.reg_date);
        v("mailbox_type", s.mailbox_type);
        v("begin_date", s.begin_date);
        v("end_date", s.end_date);
    }
};

// One map's saved data on the server.
struct UserPlayData
{
    int32_t tank_id = 0;   // the map's server index
    std::string playdata;  // the map's saved data, compressed and encoded as text
    int64_t timestamp = 0; // milliseconds since 1970-01-01 00:00 UTC

    // The UTC moment of timestamp.
    DateTime GetSavedTime() const { return DateTime::FromUnixMilliseconds(timestamp); }
    // playdata decoded (Base64, LZF, UTF-8) and read as a map's root save record; a fresh record,
    // with a log line, when it does not decode or parse. Defined by the player data
    // (lumar_game_userdata), which owns that record; the server never calls it.
    UserData GetUserData() const;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("tank_id", s.tank_id);
        v("playdata", s.playdata);
        v("timestamp", s.timestamp);
    }
};

// One client-version row of the version-check answer.
struct RefClientVersion
{
    int32_t idx = 0;
    std::string build_type;
    std::string android;
    std::string ios;
    uint8_t enable_flag = 0;
    int32_t version_code = 0;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("idx", s.idx);
        v("build_type", s.build_type);
        v("android", s.android);
        v("ios", s.ios);
        v("enable_flag", s.enable_flag);
        v("version_code", s.version_code);
    }
};

} // namespace ExpansionMap::Protocol

#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"
#include "game/protocol/Records.h"

namespace ExpansionMap
{

class CUser;

namespace Protocol
{
struct GetListMailAck;
struct GetRewardMailAck;
} // namespace Protocol

// The game server's mailbox of the player object: fetches the mail list at most once per
// kListInterval seconds of game time (MAILBOX_GETLIST; requests in between are dropped), keeps it in
// the program-wide `mails`, claims a mail (MAILBOX_GETREWARD) and grants its reward on the server's
// answer. Mails are outside input: every reward row is looked up (a mail naming no row is logged and
// grants nothing), counts and vitality amounts are capped by the settings "mail.max_quantity" and
// "mail.max_vitality", and a mail is claimed once at a time.
class CMailboxManager : public lumar::Component
{
public:
    static constexpr float kListInterval = 30.0f;
    static constexpr int kDefaultMaxQuantity = 100;
    static constexpr const char* kDefaultMaxVitality = "1.000AA";

    // Stores the user and registers MAILBOX_GETLIST and MAILBOX_GETREWARD.
    void Initialize(CUser& owner);

    // False when the request was dropped by the throttle.
    bool RequestMails();
    // False when nothing was sent (a claim of that mail already waits for its answer).
    bool RequestReward(int64_t idx, uint8_t mailboxType);
    void GetListMail(const Protocol::GetListMailAck& ack);
    void GetRewardMail(const Protocol::GetRewardMailAck& ack);
    void TakeReward(const Protocol::UserMailBox& mail);

    static bool IsHasNewMail() { return !mails.empty(); }
    static bool IsEqualList(const std::vector<Protocol::UserMailBox>& a,
                            const std::vector<Protocol::UserMailBox>& b);
    // Drops character mails whose fish is not in the fish table.
    static void RemoveNotExistsProducts(std::vector<Protocol::UserMailBox>& list);
    // The most fish (and other counts) one mail may grant.
    static int MaxQuantity();
    static BigInteger MaxVitality();
    // The vitality a mail grants: its amount, capped by MaxVitality (0 for any other reward type).
    static BigInteger GrantedVitality(const Protocol::UserMailBox& mail);

    // The current list, shared by the whole program (survives the player object).
    static std::vector<Protocol::UserMailBox> mails;

    lumar::Weak<CUser> user;

private:
    double listReadyAt_ = -1.0; // game time at which the next list request may leave
    std::set<int64_t> pendingClaims_;
};

} // namespace ExpansionMap

// A platform id is a digest of its holder's secret; login by it, a link of it and a change of
// account to it each need the secret as proof.

#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/protocol/IdentityProof.h"
#include "tests/server/api/ApiTestSupport.h"

namespace lumar::server::test
{
namespace
{
namespace P = ExpansionMap::Protocol;
const Json kDbid = "rhfsrnzu";
constexpr int kPlatformEditor = 3;
constexpr int kPlatformSocial = 4;

// Carries the id alone. The proof travels outside the body, as the last argument of Send, so a
// test can pair any id with any proof.
Json Guest(const std::string& platformId)
{
    return {{"user_idx", 0},  {"platform_type", kPlatformEditor}, {"platform_id", platformId},
            {"nickname", ""}, {"is_nickname_error", 0},           {"dbid", nullptr}};
}

Json Link(const std::string& platformId)
{
    return {
        {"platform_type", kPlatformSocial}, {"platform_id", platformId}, {"nickname", ""}, {"dbid", kDbid}};
}

// The secret here is the one a conflicting link answered with, not the identity secret that serves
// as proof. A change needs both.
Json Change(const std::string& secret)
{
    return {{"platform_type", 0}, {"secret", secret}, {"dbid", kDbid}};
}

class IdentityProofTest : public ApiTest
{
protected:
    // Every log line written while `body` runs.
    template <class Body> std::vector<std::string> Logged(Body body)
    {
        // The listener refers to these locals, so it is removed before they are returned. A failed
        // ASSERT inside `body` returns from that lambda only, and the removal still runs.
        std::mutex mutex;
        std::vector<std::string> lines;
        const int listener = Log::AddListener(
            [&](LogLevel, std::string_view text)
            {
                std::lock_guard lock(mutex);
                lines.emplace_back(text);
            });
        body();
        Log::RemoveListener(listener);
        return lines;
    }

    // An account kept from before platform ids were digests: its device and social ids as sent then.
    std::int32_t LegacyAccount(const std::string& deviceId, const std::string& socialId)
    {
        // Writes through the admin connection, past the service and its demand for a proof. That
        // is how a raw id, and not a digest, gets stored.
        LoginRequest request;
        request.platform_type = kPlatformEditor;
        request.platform_id = deviceId;
        auto login = admin->Login(request, now);
        EXPECT_TRUE(login.ok());
        // An empty social id leaves the account with its device id alone.
        if (!socialId.empty())
        {
            EXPECT_TRUE(admin->LinkAccount(login.value.user.idx, kPlatformSocial, socialId, "", now).ok());
        }
        return login.value.user.idx;
    }

    std::vector<std::string> SocialIds(std::int32_t user)
    {
        std::vector<std::string> ids;
        // The loop binds to a member of the temporary result, which keeps that result alive until
        // the loop ends. The ids keep the order storage gives them, and the tests compare them in
        // that order, device before social.
        for (const auto& social : admin->GetAccount(user).value.socialAccounts)
            ids.push_back(social.id);
        return ids;
    }
};

TEST_P(IdentityProofTest, TakeoverAttemptsWithAnotherPlayersIdsAreRefusedAndTheOwnersCallsWork)
{
    const std::string deviceSecret = "victim-device-secret";
    const std::string socialSecret = "victim-social-secret";
    const std::string socialId = P::IdentityDigest(socialSecret);
    const Player victim = Login(deviceSecret);
    // Gives the victim's account the social id that the later link and change attempts aim at.
    ASSERT_EQ(Code(Send("/account/linkaccount/", Link(socialId), victim.token, "", socialSecret)), 0);
    const Player attacker = Login("attacker-device-secret");
    // The victim on a second device, about to move back to its account.
    const Player victimElsewhere = Login("victim-second-device");
    const Reply conflict =
        Send("/account/linkaccount/", Link(socialId), victimElsewhere.token, "", socialSecret);
    // The social id already belongs to the victim's first account, so the link still answers code
    // 0 but reports situation 1 and hands out a secret for changing to that account.
    ASSERT_EQ(Code(conflict), 0);
    ASSERT_EQ(conflict.body["situation"], 1);
    const std::string changeSecret = conflict.body["secret"];

    struct Attempt
    {
        const char* what;
        std::string path;
        Json body;
        std::string token;
        std::string proof;
        // Logins are refused with 9008. Links are refused with 9005, whether the proof is missing
        // or wrong. A change without proof gives 9005, and one with a wrong proof, a wrong caller
        // or a made-up secret gives 9008.
        int code;
    };
    const std::string deviceId = P::IdentityDigest(deviceSecret);
    // The third case fails because the proof is digested before it is compared, and the digest of
    // an id is not that id. The change secret is good only for the account whose link produced it,
    // so the attacker is refused even with the right proof.
    const std::vector<Attempt> attempts{
        {"guest login by the victim's device id alone", "/account/login/", Guest(deviceId), "", "", 9008},
        {"guest login with the attacker's own secret", "/account/login/", Guest(deviceId), "",
         "attacker-device-secret", 9008},
        {"guest login with the victim's id as its own proof", "/account/login/", Guest(deviceId), "",
         deviceId, 9008},
        {"link of the victim's social id alone", "/account/linkaccount/", Link(socialId), attacker.token, "",
         9005},
        {"link of the victim's social id with a wrong proof", "/account/linkaccount/", Link(socialId),
         attacker.token, "attacker-device-secret", 9005},
        {"change with the victim's secret but no proof", "/account/changeaccount/", Change(changeSecret),
         victimElsewhere.token, "", 9005},
        {"change with the victim's secret and a proof the account does not hold", "/account/changeaccount/",
         Change(changeSecret), victimElsewhere.token, "attacker-device-secret", 9008},
        {"change of another account with the right proof", "/account/changeaccount/", Change(changeSecret),
         attacker.token, socialSecret, 9008},
        {"change with a made-up secret", "/account/changeaccount/", Change("made-up"), attacker.token,
         socialSecret, 9008},
    };
    std::vector<std::string> lines = Logged(
        [&]
        {
            for (const Attempt& a : attempts)
            {
                const Reply reply = Send(a.path, a.body, a.token, "", a.proof);
                EXPECT_EQ(reply.status, 200) << a.what;
                EXPECT_EQ(Code(reply), a.code) << a.what << ": " << reply.body.dump();
                // A refusal must carry the error alone: a token, a user or a secret beside it
                // would give away what was refused.
                for (const char* member : {"token", "user", "other_user", "secret", "serverDataList"})
                    EXPECT_FALSE(reply.body.contains(member)) << a.what << " answers " << member;
            }
        });
    // Nine attempts, nine lines: each refusal is logged once.
    EXPECT_EQ(lines.size(), attempts.size());
    // The platform ids are not among the hidden strings, so a line may name the digest but none of
    // the secrets.
    for (const std::string& line : lines)
        for (const std::string& secret :
             {deviceSecret, socialSecret, changeSecret, std::string("attacker-device-secret")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;

    // The owner's own calls: the device's login, and the change back to the account by its social id.
    const Reply again = Send("/account/login/", Guest(deviceId), "", "", deviceSecret);
    ASSERT_EQ(Code(again), 0);
    EXPECT_EQ(again.body["user"]["idx"], victim.idx);
    // Uses the same change secret that two attempts from this account have already failed with, so
    // a refused change must not use the secret up.
    const Reply changed =
        Send("/account/changeaccount/", Change(changeSecret), victimElsewhere.token, "", socialSecret);
    ASSERT_EQ(Code(changed), 0) << changed.body.dump();
    EXPECT_EQ(changed.body["user"]["idx"], victim.idx);
    // The change answers a new token, and it must work at once for an ordinary call.
    EXPECT_EQ(Code(Send("/gameplay/loadplaydata/", Json{{"dbid", kDbid}}, changed.body["token"])), 0);
}

TEST_P(IdentityProofTest, AKeptLocalIdentityFromBeforeDigestsMovesToItsDigestWhenItsSecretIsShown)
{
    // The local identity used to send its 32 hexadecimal digits as the id itself.
    const std::string deviceSecret = "0123456789abcdef0123456789abcdef";
    const std::string socialSecret = "fedcba9876543210fedcba9876543210";
    // Both ids are stored raw, so here each stored id is itself the secret that will later be
    // shown as proof.
    const std::int32_t legacy = LegacyAccount(deviceSecret, socialSecret);

    // As before, the id alone no longer signs in, neither as it was kept nor as its digest.
    EXPECT_EQ(Code(Send("/account/login/", Guest(deviceSecret))), 9008);
    // Sent without a proof, so even the right digest is refused.
    EXPECT_EQ(Code(Send("/account/login/", Guest(P::IdentityDigest(deviceSecret)))), 9008);
    // The two refused logins must not have converted anything: both ids are still raw.
    EXPECT_EQ(SocialIds(legacy), (std::vector<std::string>{deviceSecret, socialSecret}));

    // No stored id equals the digest yet. The login still reaches the old account because the
    // proof shown equals the raw id kept there.
    const Reply login = Send("/account/login/", Guest(P::IdentityDigest(deviceSecret)), "", "", deviceSecret);
    ASSERT_EQ(Code(login), 0);
    EXPECT_EQ(login.body["user"]["idx"], legacy);

    // A second account runs into the old one through the social id. The conflict has to name the
    // old account as the owner, although it holds the raw id and the request sends the digest.
    const Player other = Login("another-device");
    const Reply link =
        Send("/account/linkaccount/", Link(P::IdentityDigest(socialSecret)), other.token, "", socialSecret);
    ASSERT_EQ(Code(link), 0);
    EXPECT_EQ(link.body["situation"], 1);
    EXPECT_EQ(link.body["other_user"]["idx"], legacy);
    const Reply changed =
        Send("/account/changeaccount/", Change(link.body["secret"]), other.token, "", socialSecret);
    // The device id was shown at login and the social id in the link and the change, so both have
    // been proved by now and both must be stored as digests.
    ASSERT_EQ(Code(changed), 0);
    EXPECT_EQ(changed.body["user"]["idx"], legacy);
    // Only the digests are kept now.
    EXPECT_EQ(SocialIds(legacy),
              (std::vector<std::string>{P::IdentityDigest(deviceSecret), P::IdentityDigest(socialSecret)}));
}

TEST_P(IdentityProofTest, AKeptIdThatIsNoLocalIdentityIsNotTakenOverByShowingIt)
{
    // A tester's name was never a secret: showing it finds a new account, not the kept one.
    for (const std::string kept :
         {"test_42_638000000000000000", "0123456789ABCDEF0123456789ABCDEF", "social-1"})
    {
        const std::int32_t legacy = LegacyAccount(kept, "");
        const Reply login = Send("/account/login/", Guest(P::IdentityDigest(kept)), "", "", kept);
        ASSERT_EQ(Code(login), 0) << kept;
        EXPECT_NE(login.body["user"]["idx"], legacy) << kept;
        EXPECT_EQ(SocialIds(legacy), std::vector<std::string>{kept}) << kept;
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, IdentityProofTest,
                         ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres), EngineName);
} // namespace
} // namespace lumar::server::test

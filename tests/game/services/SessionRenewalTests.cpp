// The renewal of an expired login token: the refused calls are signed in again and resent once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/CApiSender.h"
#include "game/services/SessionRenewal.h"
#include "tests/game/services/GatewayFixture.h"

namespace ExpansionMap::testing
{
namespace
{

using Owner = CApiRequest::REQUEST_OWNER;
using Reply = lumar::testing::FaultServer::Reply;
const std::string kLogin = "account/login/";
const std::string kMail = "gameplay/getlistmail/";
const std::string kSave = "gameplay/saveplaydata/";
// The status is 401 and the body carries code 9002. When the renewal doesn't take the error, the
// recorder below notes that body code, as in "gameplay/saveplaydata/ 9002".
const Reply kExpired{401, R"({"errorCode":9002,"errorMsg":"unknown or expired token"})", {}};

// The client with the game's error handling: the renewal first, the rest recorded.
class SessionRenewalTest : public GatewayTest
{
protected:
    void SetUp() override
    {
        GatewayTest::SetUp();
        // The renewal is reached through static functions, so its state would otherwise carry over
        // from one test to the next.
        SessionRenewal::Reset();
        Connect(faults.Url());
        api->SetUserToken("old-token");
        api->add_error_callback(
            [this](const Protocol::Result& result, const CApiRequest& request)
            {
                // A true return means the renewal has taken the call over, so nothing is recorded.
                // A false one leaves the error to the game, and the call lands in `fallback` as
                // its uri, a space and the error code.
                if (!SessionRenewal::OnApiError(result, request))
                    fallback.push_back(request.uri + " " +
                                       std::to_string(static_cast<int>(result.errorCode)));
            });
    }
    void TearDown() override
    {
        SessionRenewal::Reset();
        GatewayTest::TearDown();
    }

    // Builds a call with a small body whose callback notes the uri in `answered`. The uri is
    // captured by value because the callback runs after this function has returned. The callback
    // also holds the fixture, so it must not run after the test ends.
    CApiRequest Call(const std::string& uri, Owner owner = Owner::SYSTEM)
    {
        CApiRequest request(uri, owner);
        request.SetPostData(std::string(R"({"n":1})"));
        request.SetCallback([this, uri](const std::string&) { answered.push_back(uri); });
        return request;
    }
    // Keeps two failures apart: "(none)" means that no request with this index arrived, an empty
    // string that it arrived without the token header.
    std::string TokenOf(std::size_t index) const
    {
        const auto received = faults.received();
        if (index >= received.size())
            return "(none)";
        auto found = received[index].headers.find("qx_token");
        return found == received[index].headers.end() ? std::string() : found->second;
    }

    std::vector<std::string> answered;
    std::vector<std::string> fallback;
};

TEST_F(SessionRenewalTest, ACallRefusedForAnExpiredTokenIsSentAgainWithTheNewTokenAfterASignIn)
{
    for (const Owner owner : {Owner::SYSTEM, Owner::USER})
    {
        SCOPED_TRACE(owner == Owner::USER ? "USER" : "SYSTEM");
        // The server's record grows over both rounds, so each round counts from here: 0 in the
        // first and 3 in the second.
        const std::size_t before = faults.received().size();
        answered.clear();
        // The previous round left the renewed token in place, so the old one is put back.
        api->SetUserToken("old-token");
        // Replies are used up in the order they are pushed: the refusal for the save, the
        // acknowledgement for the sign-in, the success for the resent save.
        faults.Push(kExpired);
        faults.Push({200, LoginAck(7, "db-7"), {}});
        faults.Push({200, Envelope(0), {}});
        api->send(Call(kSave, owner));
        ASSERT_TRUE(StepUntil([&] { return !answered.empty(); }));
        Idle();

        const std::vector<std::string> all = Paths();
        const std::vector<std::string> paths(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(paths, (std::vector<std::string>{kSave, kLogin, kSave}));
        EXPECT_EQ(TokenOf(before), "old-token");
        // From `before`, index 0 is the refused save, 1 the sign-in and 2 the resent copy, which
        // must carry the token from the acknowledgement.
        EXPECT_EQ(TokenOf(before + 2), "token-db-7");
        EXPECT_EQ(answered, std::vector<std::string>{kSave});
        EXPECT_TRUE(fallback.empty());
        EXPECT_FALSE(api->IsOffline());
        EXPECT_FALSE(api->IsVisibleLoadingIcon());
        EXPECT_FALSE(SessionRenewal::InProgress());
        // The sign-in also stores the user it was given, here the 7 passed to LoginAck.
        EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 7);
    }
}

TEST_F(SessionRenewalTest, CallsRefusedWhileTheSignInRunsWaitForItAndOneSignInServesThemAll)
{
    // Both refusals come ahead of the login reply, so the second call expires while the first
    // one's sign-in is still due. Five replies cover two refusals, one login and two copies.
    faults.Push(kExpired);
    faults.Push(kExpired);
    faults.Push({200, LoginAck(7, "db-7"), {}});
    faults.Push({200, Envelope(0), {}});
    faults.Push({200, Envelope(0), {}});
    api->send(Call(kSave));
    api->send(Call(kMail));
    ASSERT_TRUE(StepUntil([&] { return answered.size() == 2; }));
    Idle();
    // The copies go out in the order in which their calls were refused.
    EXPECT_EQ(Paths(), (std::vector<std::string>{kSave, kMail, kLogin, kSave, kMail}));
    EXPECT_EQ(answered, (std::vector<std::string>{kSave, kMail}));
    EXPECT_TRUE(fallback.empty());
}

TEST_F(SessionRenewalTest, ACopyRefusedAgainEndsInTheGamesErrorHandlingWithoutASecondSignIn)
{
    faults.Push(kExpired);
    faults.Push({200, LoginAck(7, "db-7"), {}});
    // This refusal meets the resent copy, which has used up its one renewal. No further login
    // reply is queued, because none may be asked for.
    faults.Push(kExpired);
    api->send(Call(kSave));
    ASSERT_TRUE(StepUntil([&] { return !fallback.empty(); }));
    Idle();
    EXPECT_EQ(Paths(), (std::vector<std::string>{kSave, kLogin, kSave}));
    // One entry, not two: the first refusal was taken by the renewal, and only that of the copy
    // reached the game.
    EXPECT_EQ(fallback, std::vector<std::string>{kSave + " 9002"});
    EXPECT_TRUE(answered.empty());
}

TEST_F(SessionRenewalTest, AFailedSignInDropsTheWaitingCallsAndALaterExpiryRenewsAgain)
{
    faults.Push(kExpired);
    // The empty 503 answers the sign-in, and the client reports it as 9010. The waiting save gets
    // neither an answer nor an error of its own.
    faults.Push({503, "", {}});
    api->send(Call(kSave));
    ASSERT_TRUE(StepUntil([&] { return !fallback.empty(); }));
    Idle();
    EXPECT_EQ(fallback, std::vector<std::string>{kLogin + " 9010"}) << "the sign-in's own failure";
    EXPECT_FALSE(SessionRenewal::InProgress());
    EXPECT_TRUE(answered.empty());

    // Cleared so that the last check speaks for the second round alone, which shows that a failed
    // sign-in does not block later renewals.
    fallback.clear();
    api->EnableConnectionChecking();
    faults.Push(kExpired);
    faults.Push({200, LoginAck(7, "db-7"), {}});
    faults.Push({200, Envelope(0), {}});
    api->send(Call(kMail));
    ASSERT_TRUE(StepUntil([&] { return !answered.empty(); }));
    EXPECT_EQ(answered, std::vector<std::string>{kMail});
    EXPECT_TRUE(fallback.empty());
}

TEST_F(SessionRenewalTest, OtherFailuresAndAnExpiredTokenOnTheLoginItselfAreLeftToTheGame)
{
    // An error can also come in the body of a 200 reply, here 9004. The three replies pair up with
    // the three calls below in order.
    faults.Push({200, Envelope(9004), {}});
    faults.Push({503, "", {}});
    faults.Push(kExpired);
    api->send(Call(kSave));
    api->send(Call(kMail));
    // Renewing a refused login would take another login, so this expiry goes straight to the game
    // and the paths show no fourth call.
    api->send(Call(kLogin));
    ASSERT_TRUE(StepUntil([&] { return fallback.size() == 3; }));
    Idle();
    EXPECT_EQ(fallback, (std::vector<std::string>{kSave + " 9004", kMail + " 9010", kLogin + " 9002"}));
    EXPECT_EQ(Paths(), (std::vector<std::string>{kSave, kMail, kLogin}));
}

} // namespace
} // namespace ExpansionMap::testing

// The game-server login's identity: the game-services sign-in (signed in, signing in, failing once
// for the whole run), the tester's id in a developer build and the nickname that is no text.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/frame/PlatformUtil.h"
#include "game/protocol/IdentityProof.h"
#include "game/services/IGameServicesIdentity.h"
#include "tests/game/services/GatewayFixture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::testing
{
namespace
{

using Owner = CApiRequest::REQUEST_OWNER;

// A sign-in that answers as told, at once or when the test completes it.
class ScriptedIdentity : public IGameServicesIdentity
{
public:
    bool IsAuthenticated() const override { return authenticated; }
    void Authenticate(std::function<void(bool)> completion) override
    {
        ++asked;
        pending = std::move(completion);
        if (answer)
            Complete(*answer);
    }
    std::string LocalUserId() const override { return authenticated ? "gs-player-1" : ""; }
    std::string LocalUserName() const override { return authenticated ? "Nemo" : ""; }
    std::string LocalUserProof() const override { return authenticated ? "gs-proof-1" : ""; }

    void Complete(bool success)
    {
        authenticated = success;
        auto completion = std::move(pending);
        pending = nullptr;
        completion(success);
    }

    bool authenticated = false;
    std::optional<bool> answer; // nullopt: the test completes the sign-in
    int asked = 0;
    std::function<void(bool)> pending;
};

class GameServerUtilTest : public GatewayTest
{
protected:
    void SetUp() override
    {
        GatewayTest::SetUp();
        auto scripted = std::make_unique<ScriptedIdentity>();
        identity = scripted.get();
        GameServerUtil::SetIdentity(std::move(scripted));
        Connect(faults.Url());
    }

    // Logs in from the device and waits for the answer; the login request's body.
    nlohmann::json LoginFromDevice(Owner owner = Owner::SYSTEM)
    {
        const std::size_t before = faults.received().size();
        faults.Push({200, LoginAck(7, "db-7"), {}});
        bool answered = false;
        GameServerUtil::LoginFromDevice(owner,
                                        [&](const Protocol::LoginAck& ack) { answered = ack.user.idx == 7; });
        EXPECT_TRUE(StepUntil([&] { return answered; }));
        return Body(before);
    }

    ScriptedIdentity* identity = nullptr;
};

TEST_F(GameServerUtilTest, TheDeviceLoginSendsTheSignedInUserOrAnEmptyIdWhenTheSignInFails)
{
    struct Case
    {
        const char* name;
        bool authenticated;
        std::optional<bool> answer;
        bool failedBefore;
        const char* platformId;
        const char* nickname;
        int asked;
    };
    const Case cases[] = {
        {"signed in already", true, std::nullopt, false, "gs-player-1", "Nemo", 0},
        {"signs in", false, true, false, "gs-player-1", "Nemo", 1},
        {"sign-in fails", false, false, false, "", "", 1},
        {"failed earlier in this run", false, true, true, "", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        identity->authenticated = c.authenticated;
        identity->answer = c.answer;
        identity->asked = 0;
        GameServerUtil::isGamecenterLoginFailed = c.failedBefore;
        const nlohmann::json body = LoginFromDevice();
        EXPECT_EQ(body.value("platform_id", "?"), c.platformId);
        EXPECT_EQ(body.value("nickname", "?"), c.nickname);
        EXPECT_EQ(body.value("platform_type", -1), PlatformUtil::GetCurrentDevicePlatformType());
        EXPECT_EQ(body.value("is_nickname_error", -1), 0);
        EXPECT_EQ(identity->asked, c.asked);
    }
}

TEST_F(GameServerUtilTest, ASignInThatFailedOnceIsNeverAskedAgainInThisRun)
{
    identity->answer = false;
    EXPECT_EQ(LoginFromDevice().value("platform_id", "?"), "");
    identity->answer = true; // the platform would succeed now
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(LoginFromDevice().value("platform_id", "?"), "");
    EXPECT_EQ(identity->asked, 1);
    EXPECT_TRUE(GameServerUtil::isGamecenterLoginFailed);
}

TEST_F(GameServerUtilTest, TheDesktopHasNoSignInSoTheFirstLoginGoesOnWithAnEmptyId)
{
    GameServerUtil::SetIdentity(nullptr);
    EXPECT_FALSE(GameServerUtil::Identity().IsAuthenticated());
    EXPECT_EQ(LoginFromDevice().value("platform_id", "?"), "");
    EXPECT_TRUE(GameServerUtil::isGamecenterLoginFailed);
}

TEST_F(GameServerUtilTest, AnAsynchronousSignInKeepsTheRequestOwnerAndTheCallback)
{
    faults.Push({200, LoginAck(7, "db-7"), std::chrono::milliseconds(200)});
    int answers = 0;
    GameServerUtil::LoginFromDevice(Owner::USER, [&](const Protocol::LoginAck&) { ++answers; });
    driver.Step(3);
    EXPECT_TRUE(faults.received().empty()) << "nothing is sent while the platform signs in";
    identity->Complete(true);
    EXPECT_TRUE(api->IsVisibleLoadingIcon()) << "the player's login shows the network wait";
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    EXPECT_EQ(Body(0).value("platform_id", "?"), "gs-player-1");
}

TEST_F(GameServerUtilTest, ANicknameThatIsNoTextIsSentEmptyAndFlagged)
{
    struct Case
    {
        std::string nickname;
        const char* sent;
        int flagged;
    };
    const Case cases[] = {{"Nemo", "Nemo", 0}, {std::string("Ne\xff\xfemo"), "", 1}, {"", "", 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        faults.Push({200, LoginAck(7, "db-7"), {}});
        bool answered = false;
        GameServerUtil::SendLogin("pid", cases[i].nickname, Owner::SYSTEM,
                                  [&](const Protocol::LoginAck&) { answered = true; });
        ASSERT_TRUE(StepUntil([&] { return answered; })) << i;
        EXPECT_EQ(Body(i).value("nickname", "?"), cases[i].sent) << i;
        EXPECT_EQ(Body(i).value("is_nickname_error", -1), cases[i].flagged) << i;
    }
}

TEST_F(GameServerUtilTest, TheLoginUsesTheTestersIdInADeveloperBuildElseTheDeviceSignIn)
{
    lumar::testing::TempDir dir;
    lumar::testing::ScopedEnv data("LUMAR_DATA_DIR", dir.path().string());
    dir.Write("testid.txt", "test_42_638000\n");
    identity->answer = true;
    faults.Push({200, LoginAck(7, "db-7"), {}});
    bool answered = false;
    GameServerUtil::LoginToGameServer(Owner::SYSTEM, [&](const Protocol::LoginAck&) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    // The platform id is the digest of its secret, which travels only in the proof header.
    const auto headers = faults.received().at(0).headers;
    const std::string proof = headers.count("qx_id_proof") ? headers.at("qx_id_proof") : "";
    if (PlatformUtil::IsEditor())
    {
        EXPECT_EQ(Body(0).value("platform_id", "?"), Protocol::IdentityDigest("test_42_638000"));
        EXPECT_EQ(proof, "test_42_638000");
        EXPECT_EQ(Body(0).value("nickname", "?"), "");
        EXPECT_EQ(identity->asked, 0);
    }
    else
    {
        EXPECT_EQ(Body(0).value("platform_id", "?"), "gs-player-1");
        EXPECT_EQ(proof, "gs-proof-1");
        EXPECT_EQ(identity->asked, 1);
    }
    EXPECT_EQ(faults.received().at(0).body.find(proof), std::string::npos);
}

} // namespace
} // namespace ExpansionMap::testing

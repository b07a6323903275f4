#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/protocol/IdentityProof.h"
#include "game/protocol/Messages.h"
#include "game/protocol/ProtocolJson.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/server/http/TestHttpClient.h"
#include "tests/server/storage/TestDatabase.h"
#include "tests/support/LogCapture.h"

namespace lumar::server
{
namespace
{
namespace P = ExpansionMap::Protocol;
using test::HttpReply;
using test::Post;

constexpr const char* kKey = "Ab3dEfGh1jKlMn0pQrStUvWxYz012345";

class GameServerTest : public ::testing::Test
{
protected:
    GameServerOptions Options()
    {
        if (!database)
            database = std::make_unique<test::TestDatabase>(engine);
        GameServerOptions options;
        options.engine = engine;
        options.target = database->target();
        options.api.apiKey = kKey;
        options.api.contentDir = LUMAR_CONTENT_DIR;
        options.threads = 4;
        options.connections = 3;
        return options;
    }

    std::unique_ptr<GameServer> Start(GameServerOptions options)
    {
        std::string error;
        auto server = GameServer::Start(std::move(options), &error);
        EXPECT_TRUE(server) << error;
        return server;
    }

    static HttpReply Call(const GameServer& server, const std::string& path, const std::string& body,
                          const std::string& token = {}, const std::string& proof = {})
    {
        std::vector<std::string> headers = {"Content-Type: application/json", std::string("apikey: ") + kKey};
        if (!token.empty())
            headers.push_back("qx_token: " + token);
        if (!proof.empty())
            headers.push_back(std::string(P::kIdentityProofHeader) + ": " + proof);
        return Post(server.BaseUrl() + path, body, headers);
    }

    // A login as the device whose identity secret is `device`, with the device's kept ids when it
    // has any.
    static std::optional<P::LoginAck> Login(const GameServer& server, const std::string& device,
                                            std::int32_t userIdx = 0,
                                            std::optional<std::string> dbid = std::nullopt)
    {
        P::LoginReq request;
        request.user_idx = userIdx;
        request.dbid = dbid;
        request.platform_id = P::IdentityDigest(device);
        request.nickname = "diver";
        const HttpReply reply = Call(server, "account/login/", P::Write(request), {}, device);
        if (reply.status != 200)
            return std::nullopt;
        auto ack = P::Parse<P::LoginAck>(reply.body);
        if (!ack.ok() || ack.value->result.errorCode != P::ErrorCode::Success)
            return std::nullopt;
        return ack.value;
    }

    StorageEngine engine = StorageEngine::Sqlite;
    std::unique_ptr<test::TestDatabase> database;
};

// The same on each storage engine.
class GameServerOnEngineTest : public GameServerTest, public ::testing::WithParamInterface<StorageEngine>
{
protected:
    void SetUp() override { engine = GetParam(); }
};

TEST_P(GameServerOnEngineTest, AnswersPingAndLoginOverHttp)
{
    auto server = Start(Options());
    ASSERT_TRUE(server);
    EXPECT_EQ(server->BaseUrl(), "http://127.0.0.1:" + std::to_string(server->Port()) + "/");

    const HttpReply ping = Call(*server, "account/ping/", P::Write(P::PingReq{}));
    EXPECT_EQ(ping.status, 200) << ping.error;
    EXPECT_EQ(ping.contentType, "application/json");
    auto pingAck = P::Parse<P::PingAck>(ping.body);
    ASSERT_TRUE(pingAck.ok()) << ping.body;
    EXPECT_EQ(pingAck.value->result.errorCode, P::ErrorCode::Success);

    const auto login = Login(*server, "device-1");
    ASSERT_TRUE(login);
    EXPECT_GT(login->user.idx, 0);
    EXPECT_FALSE(login->token.empty());
    // The proof travels in its header: the same login without it is refused.
    P::LoginReq unproven;
    unproven.platform_id = P::IdentityDigest("device-1");
    const HttpReply refused = Call(*server, "account/login/", P::Write(unproven));
    EXPECT_EQ(refused.status, 200);
    EXPECT_NE(refused.body.find(R"("errorCode":9008)"), std::string::npos) << refused.body;

    const HttpReply wrongKey =
        Post(server->BaseUrl() + "account/ping/", "{}", {"apikey: " + std::string(32, 'z')});
    EXPECT_EQ(wrongKey.status, 401);
}

TEST_P(GameServerOnEngineTest, ARestartOnTheSameDatabaseKeepsTheAccountsAndTheirPlayData)
{
    std::int32_t idx = 0;
    std::string id;
    {
        auto first = Start(Options());
        ASSERT_TRUE(first);
        const auto login = Login(*first, "device-1");
        ASSERT_TRUE(login);
        idx = login->user.idx;
        id = login->user.id;
        P::SavePlayDataReq save;
        save.playdataList = {{1, "main-map-data", 0}, {2, "second-map-data", 0}};
        const HttpReply saved = Call(*first, "gameplay/saveplaydata/", P::Write(save), login->token);
        ASSERT_EQ(saved.status, 200) << saved.body;
        first->Stop();
    }
    auto second = Start(Options());
    ASSERT_TRUE(second);
    const auto again = Login(*second, "device-1", idx, id);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->user.idx, idx);
    EXPECT_EQ(again->hasPlaydataOnServer, 1);

    const HttpReply loaded =
        Call(*second, "gameplay/loadplaydata/", P::Write(P::LoadPlayDataReq{}), again->token);
    auto ack = P::Parse<P::LoadPlayDataAck>(loaded.body);
    ASSERT_TRUE(ack.ok()) << loaded.body;
    ASSERT_EQ(ack.value->playdataList.size(), 2u) << loaded.body;
    EXPECT_EQ(ack.value->playdataList[0].playdata, "main-map-data");
    EXPECT_EQ(ack.value->playdataList[1].playdata, "second-map-data");

    const auto other = Login(*second, "device-2");
    ASSERT_TRUE(other);
    EXPECT_NE(other->user.idx, idx);
}

TEST_P(GameServerOnEngineTest, ConcurrentLoginsOnSeveralConnectionsAreEachAnsweredOnce)
{
    auto server = Start(Options());
    ASSERT_TRUE(server);
    constexpr int kClients = 8;
    constexpr int kLogins = 6;
    std::mutex mutex;
    std::set<std::int32_t> accounts;
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back(
            [&, c]
            {
                for (int i = 0; i < kLogins; ++i)
                {
                    const auto login =
                        Login(*server, "device-" + std::to_string(c) + "-" + std::to_string(i));
                    if (!login)
                    {
                        ++failed;
                        continue;
                    }
                    std::lock_guard lock(mutex);
                    accounts.insert(login->user.idx);
                }
            });
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(accounts.size(), static_cast<std::size_t>(kClients * kLogins));
}

TEST_F(GameServerTest, StopWhileClientsCallGivesEveryCallAWholeAnswerOrNone)
{
    auto server = Start(Options());
    ASSERT_TRUE(server);
    std::atomic<bool> go{true};
    std::atomic<int> answered{0};
    std::atomic<int> broken{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < 6; ++c)
        clients.emplace_back(
            [&, c]
            {
                for (int i = 0; go; ++i)
                {
                    P::LoginReq request;
                    const std::string device = "device-" + std::to_string(c) + "-" + std::to_string(i);
                    request.platform_id = P::IdentityDigest(device);
                    request.nickname = "diver";
                    request.dbid = std::nullopt; // a fresh device
                    const HttpReply reply = Call(*server, "account/login/", P::Write(request), {}, device);
                    if (!reply.error.empty())
                        break; // the server is gone
                    auto ack = P::Parse<P::LoginAck>(reply.body);
                    if (reply.status == 200 && ack.ok() && !ack.value->token.empty())
                        ++answered;
                    else
                        ++broken;
                }
            });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (answered < 12 && broken == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    server->Stop();
    go = false;
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(broken, 0);
    server->Stop(); // again: nothing happens
    EXPECT_FALSE(Post(server->BaseUrl() + "account/ping/", "{}").error.empty());
}

TEST_F(GameServerTest, CallsWithoutTheKeyAreRefusedAndLoggedAsAFewLinesWithTheirCounts)
{
    testing::LogCapture log;
    int refused = 0;
    {
        auto server = Start(Options());
        test::RawConnection client(server->Port());
        const std::string body = R"({"platform_id":"x"})";
        for (int i = 0; i < 1000; ++i)
        {
            const std::string key = i % 2 ? "apikey: Wrong0123456789abcdefghijklmnop\r\n" : "";
            client.Send("POST /account/login/ HTTP/1.1\r\nHost: x\r\n" + key +
                        "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
            const auto answer = client.Read(std::chrono::seconds(5));
            if (answer.status == 401 && answer.body == R"({"errorCode":9008,"errorMsg":"InvalidParam"})")
                ++refused;
        }
        // An unknown path is still the service's 404, and the right key still passes.
        EXPECT_EQ(Post(server->BaseUrl() + "account/nothing/", "{}", {"apikey: wrong"}).status, 404);
        EXPECT_TRUE(Login(*server, "keyed-device"));
    }
    EXPECT_EQ(refused, 1000);
    int lines = 0;
    long counted = 0;
    for (const auto& entry : log.entries())
        if (const auto at = entry.text.find("http: refused "); at != std::string::npos)
        {
            ++lines;
            counted += std::stol(entry.text.substr(at + 14));
            EXPECT_NE(entry.text.find("no or wrong api key"), std::string::npos) << entry.text;
        }
    EXPECT_EQ(counted, 1000);
    EXPECT_LE(lines, 12);
    EXPECT_LE(log.Count(LogLevel::Warning), lines + 2) << "refusals were also logged one by one";
}

TEST_F(GameServerTest, GrantsTheConfiguredTesterRolesAtStart)
{
    std::int32_t idx = 0;
    {
        auto storage = ServerStorage::Open(StorageEngine::Sqlite, Options().target);
        ASSERT_TRUE(storage);
        LoginRequest request;
        request.platform_id = "tester-device";
        idx = storage->Login(request, 1).value.user.idx;
        ASSERT_GT(idx, 0);
    }
    GameServerOptions options = Options();
    options.testers = {{idx, 99}, {idx + 1000, 1}}; // the second account does not exist: skipped
    auto server = Start(options);
    ASSERT_TRUE(server);

    auto storage = ServerStorage::Open(StorageEngine::Sqlite, Options().target);
    const auto applied = storage->ApplyMasterPermission(idx);
    ASSERT_TRUE(applied.ok());
    EXPECT_EQ(applied.value.player_role, 99);
}

TEST_F(GameServerTest, ListensOnlyOnLoopbackUnlessAskedForAnotherHost)
{
    GameServerOptions options = Options();
    options.host = "0.0.0.0";
    std::string error;
    EXPECT_FALSE(GameServer::Start(options, &error));
    EXPECT_NE(error.find("not a loopback address"), std::string::npos) << error;

    options.allowRemote = true;
    auto server = GameServer::Start(options, &error);
    ASSERT_TRUE(server) << error;
    EXPECT_EQ(Post("http://127.0.0.1:" + std::to_string(server->Port()) + "/account/ping/", "{}",
                   {std::string("apikey: ") + kKey})
                  .status,
              200);

    struct Case
    {
        const char* host;
        bool loopback;
    };
    for (const Case& c : {Case{"127.0.0.1", true}, Case{"127.8.9.10", true}, Case{"localhost", true},
                          Case{"::1", true}, Case{"0.0.0.0", false}, Case{"::", false},
                          Case{"192.168.1.4", false}, Case{"128.0.0.1", false}, Case{"example.org", false}})
        EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST_F(GameServerTest, AStorageThatCannotOpenIsReportedWithoutTheConnectionString)
{
    GameServerOptions options = Options();
    options.engine = StorageEngine::Postgres;
    options.target = "postgresql://admin:hunter2@/lumar?host=/nonexistent-socket-dir";
    std::string error;
    EXPECT_FALSE(GameServer::Start(options, &error));
    EXPECT_NE(error.find("cannot open the storage"), std::string::npos) << error;
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << error;
}
INSTANTIATE_TEST_SUITE_P(Engines, GameServerOnEngineTest,
                         ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres),
                         [](const ::testing::TestParamInfo<StorageEngine>& engineInfo)
                         { return engineInfo.param == StorageEngine::Sqlite ? "Sqlite" : "Postgres"; });
} // namespace
} // namespace lumar::server

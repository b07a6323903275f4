/*
 * Builds the fixture and carries each test's call to the service within the process. Send dumps a
 * JSON body, Call fills an ApiCall and passes it to Handle, and the answer comes back parsed for
 * Code and Login to read. The database must exist first, since the admin connection and the
 * service both open its target. A test changes a copy of Config() and passes it to MakeService to
 * get a different service on the same database.
 */
#include "tests/server/api/ApiTestSupport.h"

#include <fstream>
#include <vector>

#include "game/protocol/IdentityProof.h"

namespace lumar::server::test
{
// GoogleTest needs a unique name for each parameter. Every engine other than Sqlite is named
// Postgres, so a third engine needs its own case.
std::string EngineName(const ::testing::TestParamInfo<StorageEngine>& info)
{
    return info.param == StorageEngine::Sqlite ? "Sqlite" : "Postgres";
}

Json ContentRow(const std::string& table, int idx, const char* column, int value)
{
    std::ifstream in(std::string(LUMAR_CONTENT_DIR) + "/Table/" + table);
    // With exceptions off, a missing or broken file gives a discarded value, which is no array,
    // and so ends in the failure below.
    const Json rows = Json::parse(in, nullptr, false);
    if (rows.is_array())
        for (const Json& row : rows)
            if (row.value("idx", -1) == idx && (!column || row.value(column, -1) == value))
                return row;
    // Does not stop the test: the caller goes on with an empty object.
    ADD_FAILURE() << "no row " << idx << " in " << table;
    return Json::object();
}

// A failed ASSERT here makes GoogleTest skip the test body, so tests may use admin and service
// without checking them.
void ApiTest::SetUp()
{
    database = std::make_unique<TestDatabase>(GetParam());
    std::string error;
    admin = ServerStorage::Open(GetParam(), database->target(), &error);
    ASSERT_NE(admin, nullptr) << error;
    service = MakeService(Config(), &error);
    ASSERT_NE(service, nullptr) << error;
}

ApiConfig ApiTest::Config() const
{
    ApiConfig config;
    config.apiKey = kApiKey;
    config.maxBodyBytes = 64 * 1024;
    config.contentDir = LUMAR_CONTENT_DIR;
    // Captures the fixture, so the service sees each change of `now` but must not outlive the
    // fixture.
    config.now = [this] { return now; };
    config.sandboxReceiptKey = kReceiptKey;
    return config;
}

std::unique_ptr<ApiService> ApiTest::MakeService(ApiConfig config, std::string* error)
{
    std::vector<std::unique_ptr<ServerStorage>> storages;
    for (int i = 0; i < 2; ++i)
    {
        auto storage = ServerStorage::Open(GetParam(), database->target(), error);
        if (!storage)
            return nullptr;
        storages.push_back(std::move(storage));
    }
    return ApiService::Create(std::move(storages), std::move(config), error);
}

ApiTest::Reply ApiTest::Call(const std::string& path, const std::string& body, const std::string& token,
                             const std::string& requestId, const std::string& key, const std::string& proof)
{
    ApiCall call;
    call.path = path;
    call.apikey = key;
    call.token = token;
    call.body = body;
    call.requestId = requestId;
    call.idProof = proof;
    const ApiAnswer answer = service->Handle(call);
    return {answer.status, Json::parse(answer.body, nullptr, false)};
}

ApiTest::Reply ApiTest::Send(const std::string& path, const Json& body, const std::string& token,
                             const std::string& requestId, const std::string& proof)
{
    return Call(path, body.dump(), token, requestId, kApiKey, proof);
}

// Looks in the envelope first, then at the bare form: {"result":{"errorCode":0}} gives 0 and
// {"errorCode":9014} gives 9014. An object without a code gives -1.
int ApiTest::Code(const Reply& reply)
{
    if (reply.body.contains("result"))
        return reply.body["result"].value("errorCode", -1);
    return reply.body.value("errorCode", -1);
}

Player ApiTest::Login(const std::string& device)
{
    const Json req{{"user_idx", 0},
                   {"platform_type", 3},
                   {"platform_id", ExpansionMap::Protocol::IdentityDigest(device)},
                   {"nickname", ""},
                   {"is_nickname_error", 0},
                   {"dbid", nullptr}};
    const Reply reply = Send("/account/login/", req, "", "", device);
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a refusal
    // the caller gets a Player with idx 0 and no token.
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(Code(reply), 0) << reply.body.dump();
    Player player;
    if (reply.body.contains("user"))
    {
        player.idx = reply.body["user"].value("idx", 0);
        player.id = reply.body["user"].value("id", "");
        player.token = reply.body.value("token", "");
    }
    return player;
}

void ApiTest::Grant(std::int32_t user, std::int64_t pearls)
{
    // A failure ends only this function, not the test that called it.
    ASSERT_TRUE(admin->ChangeCash(user, pearls, "test grant", "", now).ok());
}

std::int64_t ApiTest::Balance(std::int32_t user)
{
    auto account = admin->GetAccount(user);
    EXPECT_TRUE(account.ok());
    return account.value.cash;
}
} // namespace lumar::server::test

#include <algorithm>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "server/http/GameServerSettings.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace lumar::server
{
namespace
{
constexpr const char* kKey = "Ab3dEfGh1jKlMn0pQrStUvWxYz012345";

TEST(GameServerSettings, AnApiKeyIsExactly32AsciiLettersAndDigits)
{
    struct Case
    {
        std::string key;
        bool valid;
    };
    const Case cases[] = {
        {kKey, true},
        {std::string(32, '7'), true},
        {std::string(31, 'a'), false},
        {std::string(33, 'a'), false},
        {"", false},
        {std::string(31, 'a') + "-", false},
        {std::string(31, 'a') + " ", false},
        {std::string(30, 'a') + "\xc3\xa9", false}, // 32 bytes, one of them not ASCII
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidApiKey(c.key), c.valid) << "'" << c.key << "'";
}

TEST(GameServerSettings, TestersAreReadAsUserAndRolePairs)
{
    auto one = ParseTesters("12:1");
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].user_idx, 12);
    EXPECT_EQ((*one)[0].player_role, 1);

    auto three = ParseTesters(" 12:1, 40 : 99 ,7:0 ");
    ASSERT_TRUE(three);
    ASSERT_EQ(three->size(), 3u);
    EXPECT_EQ((*three)[1].user_idx, 40);
    EXPECT_EQ((*three)[1].player_role, 99);
    EXPECT_EQ((*three)[2].player_role, 0);

    auto none = ParseTesters("  ");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    for (const char* bad :
         {"12", "12:", ":1", "12:2", "0:1", "-3:1", "x:1", "12:1,", "12:1,,40:99", "12:1:5"})
    {
        std::string error;
        EXPECT_FALSE(ParseTesters(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

class GameServerOptionsFromSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { Settings::Reset(); }
    void TearDown() override { Settings::Reset(); }

    testing::TempDir home;
    // Neither the runner's settings file nor its environment reaches these tests.
    testing::ScopedEnv configHome{"XDG_CONFIG_HOME", home.path().string()};
    testing::ScopedEnv envKey{"LUMAR_SERVER_API_KEY", std::nullopt};
    testing::ScopedEnv envTesters{"LUMAR_SERVER_TESTERS", std::nullopt};
    testing::ScopedEnv envStatus{"LUMAR_SERVER_STATUS", std::nullopt};
    testing::ScopedEnv envBody{"LUMAR_SERVER_MAX_BODY_BYTES", std::nullopt};
    testing::ScopedEnv envPlayData{"LUMAR_SERVER_MAX_PLAYDATA_BYTES", std::nullopt};
    testing::ScopedEnv envReceipt{"LUMAR_SERVER_SANDBOX_RECEIPT_KEY", std::nullopt};
    testing::ScopedEnv envOpen{"LUMAR_SERVER_OPEN_DATE", std::nullopt};
    testing::ScopedEnv envThreads{"LUMAR_SERVER_THREADS", std::nullopt};
    testing::ScopedEnv envConnections{"LUMAR_SERVER_MAX_CONNECTIONS", std::nullopt};
};

TEST_F(GameServerOptionsFromSettingsTest, FillsTheCallServiceAndTestersFromTheSettings)
{
    Settings::Set("server.api_key", kKey);
    Settings::Set("server.max_body_bytes", "4096");
    Settings::Set("server.max_playdata_bytes", "65536");
    Settings::Set("server.testers", "5:1,6:99");
    Settings::Set("server.sandbox_receipt_key", "receipt-signing-key");
    Settings::Set("server.status", "1");
    Settings::Set("server.open_date", "1767225600000");
    Settings::Set("server.threads", "3");
    Settings::Set("server.max_connections", "2500");
    std::string error;
    auto options = GameServerOptionsFromSettings(&error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->api.apiKey, kKey);
    EXPECT_EQ(options->api.maxBodyBytes, 4096u);
    EXPECT_EQ(options->api.maxPlayDataBytes, 65536);
    EXPECT_EQ(options->api.sandboxReceiptKey, "receipt-signing-key");
    EXPECT_EQ(options->api.serverStatus, 1);
    EXPECT_EQ(options->api.serverOpenDate, 1767225600000);
    EXPECT_FALSE(options->api.contentDir.empty());
    ASSERT_EQ(options->testers.size(), 2u);
    EXPECT_EQ(options->testers[1].user_idx, 6);
    EXPECT_EQ(options->threads, 3);
    EXPECT_EQ(options->maxConnections, 2500);
    EXPECT_EQ(options->host, "127.0.0.1");
    EXPECT_FALSE(options->allowRemote);
}

TEST_F(GameServerOptionsFromSettingsTest, TheKeyCanComeFromTheEnvironmentAndTheBodyLimitHasItsDefault)
{
    testing::ScopedEnv env{"LUMAR_SERVER_API_KEY", kKey};
    auto options = GameServerOptionsFromSettings();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->api.apiKey, kKey);
    EXPECT_EQ(options->api.maxBodyBytes, 1048576u);
    EXPECT_EQ(options->api.maxPlayDataBytes, 4194304);
    EXPECT_TRUE(options->testers.empty());
    EXPECT_EQ(options->api.serverStatus, 0);
    EXPECT_TRUE(options->api.sandboxReceiptKey.empty());
    EXPECT_EQ(options->threads, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    EXPECT_EQ(options->maxConnections, 10000);
}

TEST_F(GameServerOptionsFromSettingsTest, RefusesMissingOrInvalidValuesNamingTheKeyButNotTheValue)
{
    struct Case
    {
        const char* key;
        const char* value; // nullptr: not set
        const char* named;
    };
    const Case cases[] = {
        {"server.api_key", nullptr, "server.api_key is not set"},
        {"server.api_key", "SecretButTooShort", "server.api_key must be 32 letters and digits"},
        {"server.max_body_bytes", "0", "server.max_body_bytes"},
        {"server.max_body_bytes", "12kB", "server.max_body_bytes"},
        {"server.max_playdata_bytes", "-5", "server.max_playdata_bytes"},
        {"server.status", "2", "server.status"},
        {"server.open_date", "-1", "server.open_date"},
        {"server.open_date", "tomorrow", "server.open_date"},
        {"server.testers", "12:7", "server.testers"},
        {"server.threads", "0", "server.threads"},
        {"server.threads", "eight", "server.threads"},
        {"server.max_connections", "-5", "server.max_connections"},
    };
    for (const Case& c : cases)
    {
        Settings::Reset();
        if (std::string(c.key) != "server.api_key")
            Settings::Set("server.api_key", kKey);
        if (c.value)
            Settings::Set(c.key, c.value);
        std::string error;
        EXPECT_FALSE(GameServerOptionsFromSettings(&error)) << c.key;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        if (std::string(c.key) == "server.api_key" && c.value)
        {
            EXPECT_EQ(error.find(c.value), std::string::npos) << error;
        }
    }
}
} // namespace
} // namespace lumar::server

/*
 * Checks how settings are layered: a defaults file, a user file, environment variables and --set
 * arguments, with later layers winning. Tests write JSON into temp folders that environment
 * variables point to, then read the values back through the typed getters. Settings is static
 * state shared between tests, so the fixture resets it on both sides of a test. Two tests also
 * capture the log, to check that bad files are reported without their values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

using namespace lumar;

namespace
{
// Points the defaults and user files at temp folders; the environment comes back afterwards.
class SettingsFixture : public ::testing::Test
{
protected:
    // Resetting first drops what earlier tests loaded; resetting again in TearDown keeps values
    // from the temp folders out of later tests.
    void SetUp() override { Settings::Reset(); }
    void TearDown() override { Settings::Reset(); }
    lumar::testing::TempDir content;
    lumar::testing::TempDir config;
    // Declared after the temp folders because members are built in order and this one reads
    // content's path. Destruction runs the other way, so the variables are restored before the
    // folders go.
    lumar::testing::ScopedEnv contentEnv{"LUMAR_CONTENT_DIR", content.path().string()};
    lumar::testing::ScopedEnv configEnv{"XDG_CONFIG_HOME", config.path().string()};
    // No value is given for these two, so that a variable set on the machine running the tests
    // does not override the files.
    lumar::testing::ScopedEnv urlEnv{"LUMAR_SERVER_LIVE_URL", std::nullopt};
    lumar::testing::ScopedEnv keyEnv{"LUMAR_API_KEY", std::nullopt};
};
} // namespace

TEST_F(SettingsFixture, LaterLayersOverrideEarlierOnes)
{
    // The keys are spread so that different layers win: timeout goes 10, 20, then 30 from the
    // command line, api_key ends at the user file, and only_default is left untouched.
    content.Write(
        "settings.json",
        R"({"server.live.url": "https://default.example", "api_key": "default-key", "timeout": 10, "tls": true, "only_default": "d"})");
    config.Write("lumar/settings.json", R"({"api_key": "user-key", "timeout": 20})");
    lumar::testing::ScopedEnv url("LUMAR_SERVER_LIVE_URL", "https://env.example");
    // Covers both spellings of --set and an unrelated flag that must be passed over.
    // "--set=extra=x" yields key "extra" with value "x".
    Settings::Load({"--headless", "--set", "timeout=30", "--set=extra=x"});

    EXPECT_EQ(Settings::GetString("server.live.url"), "https://env.example");
    EXPECT_EQ(Settings::GetString("api_key"), "user-key");
    EXPECT_EQ(Settings::GetInt("timeout"), 30);
    EXPECT_TRUE(Settings::GetBool("tls"));
    EXPECT_EQ(Settings::GetString("only_default"), "d");
    EXPECT_EQ(Settings::GetString("extra"), "x");
    EXPECT_FALSE(Settings::Has("missing"));
    EXPECT_EQ(Settings::GetString("missing", "fallback"), "fallback");
    Settings::Set("timeout", "40");
    EXPECT_EQ(Settings::GetInt("timeout"), 40);
}

TEST_F(SettingsFixture, TypedReadsFallBackOnUnparsableValues)
{
    // There is no Load call in this test: reading 2.5 back shows that a getter after Reset takes
    // in the files by itself.
    content.Write("settings.json", R"({"n": "12x", "d": "2.5", "b": "maybe", "ok": "yes"})");
    // "12x" must be refused as a whole, not read as 12 up to the first bad character.
    EXPECT_EQ(Settings::GetInt("n", -1), -1);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("d"), 2.5);
    // Asking with both fallbacks shows that the answer comes from the fallback and not from some
    // reading of "maybe".
    EXPECT_TRUE(Settings::GetBool("b", true));
    EXPECT_FALSE(Settings::GetBool("b", false));
    EXPECT_TRUE(Settings::GetBool("ok"));
}

TEST_F(SettingsFixture, ValuesNeverReachTheLog)
{
    lumar::testing::LogCapture log;
    content.Write("settings.json",
                  R"({"api_key": "s3cr3t-default", "broken": )"); // invalid JSON quoting a secret
    // The nested object is not a plain value, yet the token beside it must still load.
    config.Write("lumar/settings.json", R"({"token": "s3cr3t-user", "nested": {"a": 1}})");
    Settings::Load({"--set", "cipher=s3cr3t-cli"});
    EXPECT_EQ(Settings::GetString("cipher"), "s3cr3t-cli");
    EXPECT_EQ(Settings::GetString("token"), "s3cr3t-user");
    EXPECT_FALSE(Settings::Has("api_key")) << "an unparsable file is ignored as a whole";
    EXPECT_TRUE(log.Contains("settings.json")) << "the bad file is reported";
    EXPECT_TRUE(log.Contains("cipher")) << "key names may be logged";
    for (const auto& e : log.entries())
        EXPECT_EQ(e.text.find("s3cr3t"), std::string::npos) << e.text;
}

TEST_F(SettingsFixture, AFileTheParserRejectsIsSkippedAndTheOtherLayersStay)
{
    struct Case
    {
        const char* text;
        std::size_t byte; // the parser's position: just past the token it gave up on
    };
    // Two numbers too large for a double, a string that is not closed and a trailing comma. In the
    // first, five bytes precede 1e400 and the number takes five more, giving 10. The open string
    // has 19 bytes, and the end of input counts as the 20th.
    const Case cases[] = {
        {R"({"a":1e400})", 10},
        {R"({"api_key": "s3cr3t", "b": -1e999})", 33},
        {R"({"api_key": "s3cr3t)", 20},
        {R"({"api_key": "s3cr3t",})", 22},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The fixture resets once per test, so the loop has to clear the previous case's values
        // itself.
        Settings::Reset();
        lumar::testing::LogCapture log;
        content.Write("settings.json",
                      R"({"server.live.url": "https://default.example", "api_key": "default"})");
        const auto user = config.Write("lumar/settings.json", c.text);
        lumar::testing::ScopedEnv key("LUMAR_API_KEY", std::nullopt);
        Settings::Load({"--set", "timeout=30"});

        EXPECT_EQ(Settings::GetString("server.live.url"), "https://default.example");
        // Three of the texts hold an api_key before the bad token; the default surviving shows
        // that nothing read before the error is kept.
        EXPECT_EQ(Settings::GetString("api_key"), "default");
        EXPECT_EQ(Settings::GetInt("timeout"), 30);
        EXPECT_FALSE(Settings::Has("a"));
        EXPECT_TRUE(log.Contains(user.string())) << "the file is named";
        EXPECT_TRUE(log.Contains("byte " + std::to_string(c.byte))) << "the position is given";
        for (const auto& e : log.entries())
        {
            EXPECT_EQ(e.text.find("s3cr3t"), std::string::npos) << e.text;
            EXPECT_EQ(e.text.find("1e"), std::string::npos) << e.text;
        }
    }
}

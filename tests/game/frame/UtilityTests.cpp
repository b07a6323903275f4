/*
 * Exercises small helpers for random picks, colour and number text, durations, languages, float
 * comparisons, client options with their JSON form, and the client version. Many of the tests run
 * a local table of inputs and expected results through one loop, so a new case is usually a new
 * row. Two of them change state that outlives a call: the test id is a file under the persistent
 * data path, and ClientVersion remembers the latest version it was given. Both reset that state
 * when they finish, so that other tests do not see it.
 */
#include "game/frame/ClientVersion.h"
#include "game/frame/JsonManager.h"
#include "game/frame/MathUtil.h"
#include "game/frame/RuntimeClientOption.h"
#include "game/frame/TimeUtil.h"
#include "game/frame/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <vector>

#include "engine/core/Application.h"
#include "game/frame/PlatformUtil.h"

namespace ExpansionMap
{
namespace
{

// Ticks in one second, which makes a tick 100 ns.
constexpr std::int64_t kSecond = 10'000'000;

TEST(UtilityTests, RandomChanceIsAPercentage)
{
    // The outcomes are certain at 0 and 100 percent, and values outside that range behave like the
    // nearer end. Repeating the draw gives a wrong limit many chances to show.
    for (int i = 0; i < 500; ++i)
    {
        EXPECT_FALSE(Utility::GetRandom(0));
        EXPECT_TRUE(Utility::GetRandom(100));
        EXPECT_TRUE(Utility::GetRandom(250));
        EXPECT_FALSE(Utility::GetRandom(-5));
    }
}

TEST(UtilityTests, RandomRangesIncludeBothEnds)
{
    EXPECT_EQ(Utility::GetRandomRange(3, 3), 3);
    EXPECT_EQ(Utility::GetRandomRange(2.5f, 2.5f), 2.5f);
    bool sawLow = false;
    bool sawHigh = false;
    // With 2000 draws from three values, an end that can be drawn is practically sure to turn up,
    // so the two flags show that both 1 and 3 belong to the range. For floats only the bounds are
    // checked.
    for (int i = 0; i < 2000; ++i)
    {
        const int value = Utility::GetRandomRange(1, 3);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 3);
        sawLow |= value == 1;
        sawHigh |= value == 3;
        const float f = Utility::GetRandomRange(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(UtilityTests, PickRandomOfAnEmptyListGivesTheDefault)
{
    // The elements are pointers here, so the default is null. A caller with an empty list gets
    // that instead of an exception.
    EXPECT_EQ(Utility::PickRandom(std::vector<const int*>{}), nullptr);
    EXPECT_EQ(Utility::PickRandom(std::vector<int>{42}), 42);
}

TEST(UtilityTests, ShuffleKeepsEveryElement)
{
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8};
    Utility::Shuffle(values);
    // Sorting undoes any order, so the comparison proves only that nothing was lost or doubled. A
    // shuffle that left the list as it was would pass too.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(UtilityTests, HexToColorTable)
{
    struct Case
    {
        const char* text;
        glm::u8vec4 color;
    };
    // Each channel takes two hex digits after an optional "#" or "0x": FF, 80, 00 gives 255, 128,
    // 0. Eight digits set alpha as well, with 44 giving 68; otherwise alpha is 255. One bad digit,
    // even in the alpha pair, turns the whole result white instead of spoiling a single channel.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},     {"#11223344", {17, 34, 51, 68}},
        {"0xff8000", {255, 128, 0, 255}},    {"FF8000F", {255, 128, 0, 255}},   // 7 characters: no alpha
        {"#FFF", {255, 255, 255, 255}},                                         // too short: opaque white
        {"", {255, 255, 255, 255}},          {"#GG0000", {255, 255, 255, 255}}, // not hex: opaque white
        {"#112233ZZ", {255, 255, 255, 255}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Utility::HexToColor(c.text), c.color) << c.text;
    }
    // Alpha is left out of the text, so converting back does not restore it. The 10 becomes "0A",
    // padded to two digits.
    EXPECT_EQ(Utility::ColorToHex({255, 128, 10, 3}), "FF800A");
}

TEST(UtilityTests, CommaGroupsThousands)
{
    EXPECT_EQ(Utility::Comma(0), "0");
    EXPECT_EQ(Utility::Comma(1234567), "1,234,567");
    // The minus sign must not count as a digit when the groups are formed.
    EXPECT_EQ(Utility::Comma(-1000), "-1,000");
}

TEST(UtilityTests, StringTimeUsesWholeHoursWithoutRoundingUp)
{
    struct Case
    {
        std::int64_t ticks;
        const char* text;
    };
    // For example, 3725 s is 3600 + 2 * 60 + 5, hence "01:02:05". Hours do not roll over into
    // days: 27 h stays 27, and 100 h widens the field to three digits.
    const Case cases[] = {
        {0, "00:00:00"},
        {59 * kSecond, "00:00:59"},
        {3725 * kSecond, "01:02:05"},
        {(3600 + 1800) * kSecond, "01:30:00"}, // 1.5 h stays 01, not 02
        {(2 * 3600 - 1) * kSecond, "01:59:59"},
        {27 * 3600 * kSecond, "27:00:00"},
        {(100 * 3600 + 5) * kSecond, "100:00:05"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Utility::GetStringTime(lumar::compat::TimeSpan(c.ticks)), c.text) << c.ticks;
    }
}

TEST(UtilityTests, LanguagesDecideAgreementConsentAndIsoCode)
{
    EXPECT_FALSE(Utility::IsShowAgreement(SystemLanguage::Japanese));
    EXPECT_FALSE(Utility::IsShowAgreement(SystemLanguage::ChineseSimplified));
    EXPECT_FALSE(Utility::IsShowAgreement(SystemLanguage::ChineseTraditional));
    EXPECT_TRUE(Utility::IsShowAgreement(SystemLanguage::Korean));
    EXPECT_FALSE(Utility::IsGDPR(SystemLanguage::Korean));
    EXPECT_TRUE(Utility::IsGDPR(SystemLanguage::English));
    EXPECT_EQ(Utility::Get2LetterISOCodeFromSystemLanguage(SystemLanguage::Afrikaans), "AF");
    EXPECT_EQ(Utility::Get2LetterISOCodeFromSystemLanguage(SystemLanguage::Korean), "KO");
    EXPECT_EQ(Utility::Get2LetterISOCodeFromSystemLanguage(SystemLanguage::Vietnamese), "VI");
    // Simplified Chinese shares the code "EN" with other languages, so the code cannot be turned
    // back into a language.
    EXPECT_EQ(Utility::Get2LetterISOCodeFromSystemLanguage(SystemLanguage::ChineseSimplified), "EN");
    EXPECT_EQ(SystemLanguageFromLocale("ko_KR.UTF-8"), SystemLanguage::Korean);
    // For Chinese the region decides between the two scripts, TW or CN. A suffix such as ".UTF-8"
    // does not affect the result.
    EXPECT_EQ(SystemLanguageFromLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(SystemLanguageFromLocale("zh_CN"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(SystemLanguageFromLocale("C.UTF-8"), SystemLanguage::English);
    EXPECT_EQ(SystemLanguageFromLocale("xx_YY"), SystemLanguage::Unknown);
}

TEST(UtilityTests, TestIdFileIsOwnerOnlyAndReadBack)
{
    if (!PlatformUtil::IsEditor())
    {
        EXPECT_EQ(Utility::GetTestID(), "");
        GTEST_SKIP() << "the test id file exists in developer builds only";
    }
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lumar_frame_testid";
    // Clears what an interrupted earlier run may have left, since the first read below expects no
    // stored id.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Redirects the id file to the scratch folder, so the test does not overwrite the id of the
    // real data folder.
    lumar::Application::SetPersistentDataPath(folder);
    EXPECT_EQ(Utility::GetTestID(), "");
    // A file left with wide permissions becomes owner-only when written.
    {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the permissions change.
        std::ofstream(folder / "testid.txt") << "old";
    }
    std::filesystem::permissions(folder / "testid.txt", std::filesystem::perms::all);
    const std::string id = Utility::GenerateTestID("");
    // A search from position 0 backwards can match only at the start, so this checks the prefix.
    EXPECT_EQ(id.rfind("test_", 0), 0u);
    EXPECT_EQ(Utility::GetTestID(), id);
    struct stat info
    {
    };
    ASSERT_EQ(::stat((folder / "testid.txt").c_str(), &info), 0);
    // The mask removes the file type bits from the mode. 0600 means read and write for the owner
    // alone, and since the file already existed with all permissions, setting a mode at creation
    // would not have been enough.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    EXPECT_EQ(Utility::GenerateTestID("given"), "given");
    EXPECT_EQ(Utility::GetTestID(), "given");
    Utility::DeleteTestID();
    EXPECT_EQ(Utility::GetTestID(), "");
    lumar::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
}

TEST(MathUtilTests, ComparisonsGiveZeroOrOne)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        float x, y;
        float eq, neq, gt, lt, ge, le;
    };
    // The results stand in the order eq, neq, gt, lt, ge, le. In the NaN rows ge and le are 0
    // along with gt and lt, so ge must not be computed as 1 - lt: that would give 1.
    const Case cases[] = {
        {1.0f, 1.0f, 1, 0, 0, 0, 1, 1},
        {2.0f, 1.0f, 0, 1, 1, 0, 1, 0},
        {-3.0f, 1.0f, 0, 1, 0, 1, 0, 1},
        {0.0f, -0.0f, 1, 0, 0, 0, 1, 1},
        {kInf, kInf, 1, 0, 0, 0, 1, 1},
        {kInf, 1.0f, 0, 1, 1, 0, 1, 0},
        {-kInf, kInf, 0, 1, 0, 1, 0, 1},
        // A NaN compares unequal to everything, itself included.
        {kNaN, 0.0f, 0, 1, 0, 0, 0, 0},
        {0.0f, kNaN, 0, 1, 0, 0, 0, 0},
        {kNaN, kNaN, 0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MathUtil::when_eq(c.x, c.y), c.eq) << c.x << " " << c.y;
        EXPECT_EQ(MathUtil::when_neq(c.x, c.y), c.neq);
        EXPECT_EQ(MathUtil::when_gt(c.x, c.y), c.gt);
        EXPECT_EQ(MathUtil::when_lt(c.x, c.y), c.lt);
        EXPECT_EQ(MathUtil::when_ge(c.x, c.y), c.ge);
        EXPECT_EQ(MathUtil::when_le(c.x, c.y), c.le);
    }
}

TEST(TimeUtilTests, ConvertToStringType1Table)
{
    struct Case
    {
        std::int64_t seconds;
        const char* text;
    };
    // The leading part is not padded, the ones after it are: 65 s is "1:05" and 3725 s is
    // "1:02:05". The hour part appears only from 3600 s on, and 27 hours are not split into days.
    const Case cases[] = {
        {0, "0:00"}, {59, "0:59"}, {65, "1:05"}, {3599, "59:59"}, {3725, "1:02:05"}, {27 * 3600, "27:00:00"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TimeUtil::ConvertToStringType1(lumar::compat::TimeSpan::FromSeconds(c.seconds)), c.text)
            << c.seconds;
    }
}

TEST(TimeUtilTests, OutOfTimeIncludesBothEdges)
{
    using lumar::compat::DateTime;
    using lumar::compat::DateTimeKind;
    const auto at = [](std::int64_t ticks) { return DateTime(ticks, DateTimeKind::Utc); };
    // A time counts as inside only strictly between the two limits: with 10 and 20, 11 is inside,
    // while 10, 20 and 5 are out.
    EXPECT_TRUE(TimeUtil::IsOutOfTime(at(10), at(10), at(20)));
    EXPECT_FALSE(TimeUtil::IsOutOfTime(at(11), at(10), at(20)));
    EXPECT_TRUE(TimeUtil::IsOutOfTime(at(20), at(10), at(20)));
    EXPECT_TRUE(TimeUtil::IsOutOfTime(at(5), at(10), at(20)));
    // One tick short of 26 s still gives 25, because the fraction is cut off and not rounded.
    EXPECT_EQ(TimeUtil::TotalSeconds(at(25 * kSecond + 9'999'999)), 25);
}

TEST(RuntimeClientOptionTests, DefaultsOfADeviceAndOfADeveloperBuild)
{
    // The argument selects the developer build. It raises the two logs and test_ad from 0 to 1 and
    // shortens the interval from 60 to 1, while send_error stays 0 in both.
    const RuntimeClientOption device = RuntimeClientOption::Defaults(false);
    EXPECT_EQ(device.debug_log, 0);
    EXPECT_EQ(device.error_log, 0);
    EXPECT_EQ(device.test_ad, 0);
    EXPECT_EQ(device.send_error, 0);
    EXPECT_EQ(device.send_error_interval, 60);
    const RuntimeClientOption editor = RuntimeClientOption::Defaults(true);
    EXPECT_EQ(editor.debug_log, 1);
    EXPECT_EQ(editor.error_log, 1);
    EXPECT_EQ(editor.test_ad, 1);
    EXPECT_EQ(editor.send_error, 0);
    EXPECT_EQ(editor.send_error_interval, 1);
}

TEST(RuntimeClientOptionTests, CreateKeepsDefaultsForMissingKeysAndForMalformedText)
{
    // The defaults depend on the build, so the table refers to them instead of fixed numbers and
    // holds in either build.
    const RuntimeClientOption defaults = RuntimeClientOption::Defaults(PlatformUtil::IsEditor());
    struct Case
    {
        const char* text;
        int debug_log, error_log, test_ad, send_error, interval;
    };
    // Broken JSON or an array at the top level gives the full defaults. Inside an object each key
    // stands alone: in the last row "yes" and the 300 for send_error fall back to their defaults,
    // while the interval of 5 is still taken.
    const Case cases[] = {
        {"", defaults.debug_log, defaults.error_log, defaults.test_ad, defaults.send_error,
         defaults.send_error_interval},
        {R"({"send_error": 1})", defaults.debug_log, defaults.error_log, defaults.test_ad, 1,
         defaults.send_error_interval},
        {R"({"debug_log":0,"error_log":2,"test_ad":1,"send_error":0,"send_error_interval":300})", 0, 2, 1, 0,
         300},
        {"{not json", defaults.debug_log, defaults.error_log, defaults.test_ad, defaults.send_error,
         defaults.send_error_interval},
        {"[1, 2]", defaults.debug_log, defaults.error_log, defaults.test_ad, defaults.send_error,
         defaults.send_error_interval},
        {R"({"debug_log": "yes", "send_error": 300, "send_error_interval": 5})", defaults.debug_log,
         defaults.error_log, defaults.test_ad, defaults.send_error, 5},
    };
    for (const Case& c : cases)
    {
        const RuntimeClientOption option = RuntimeClientOption::Create(c.text);
        EXPECT_EQ(option.debug_log, c.debug_log) << c.text;
        EXPECT_EQ(option.error_log, c.error_log) << c.text;
        EXPECT_EQ(option.test_ad, c.test_ad) << c.text;
        EXPECT_EQ(option.send_error, c.send_error) << c.text;
        EXPECT_EQ(option.send_error_interval, c.interval) << c.text;
    }
}

TEST(JsonManagerTests, RoundTripAndPrettyIndentOfFourBlanks)
{
    RuntimeClientOption option = RuntimeClientOption::Defaults(false);
    option.send_error = 1;
    const std::string compact = JsonManager::Serialize(option, false);
    // The exact comparison fixes the order of the keys as well as their values.
    EXPECT_EQ(compact,
              R"({"debug_log":0,"error_log":0,"test_ad":0,"send_error":1,"send_error_interval":60})");
    EXPECT_EQ(JsonManager::Deserialize<RuntimeClientOption>(compact).send_error, 1);
    const std::string pretty = JsonManager::Serialize(option, true);
    EXPECT_NE(pretty.find("\n    \"debug_log\": 0"), std::string::npos);
    // Deserialize lets the parse error through, while RuntimeClientOption::Create answers
    // malformed text with defaults.
    EXPECT_THROW(JsonManager::Deserialize<RuntimeClientOption>("{oops"), nlohmann::json::exception);
}

TEST(ClientVersionTests, VersionTextAndUpdateCheck)
{
    EXPECT_EQ(ClientVersion::GetBuildType(), "GLOBAL");
    // The 120 here is the running client's own version code, which the checks below build on: a
    // latest code of 120 is no update, 121 is one. Raising the client version means changing these
    // numbers together.
    EXPECT_EQ(ClientVersion::GetVersionNameWithCode(), "1.0.17 - 120");
    // The latest version is kept between calls, so it is cleared before checking that an unknown
    // latest version does not count as an update.
    ClientVersion::ClearLatestVersion();
    EXPECT_FALSE(ClientVersion::HasNewUpdate());
    RefClientVersion latest;
    latest.version_code = 120;
    ClientVersion::SetLatestVersion(latest);
    EXPECT_FALSE(ClientVersion::HasNewUpdate());
    latest.version_code = 121;
    ClientVersion::SetLatestVersion(latest);
    EXPECT_TRUE(ClientVersion::HasNewUpdate());
    EXPECT_EQ(ClientVersion::GetLatestVersion()->version_code, 121);
    ClientVersion::ClearLatestVersion();
}

} // namespace
} // namespace ExpansionMap

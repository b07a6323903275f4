/*
 * Checks the path from a CSV table to the words on screen: parsing rows, choosing a language
 * column, falling back when a text is missing, filling placeholders and pushing the result into
 * Text components. kTable feeds the lookup tests, which rely on its column order, empty cells and
 * short row. The tests ahead of the fixture build their own Localization where they need one,
 * while LocalizedTextTest works on the shared instance and has to put its language back.
 */
#include "UiTestFixture.h"

#include "engine/ui/CsvReader.h"
#include "engine/ui/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

namespace lumar::ui
{
namespace
{

// Columns out of the usual order, a quoted field with a comma, a quote and a line break, a text
// missing in Korean and a row shorter than the header.
constexpr const char* kTable = "\xEF\xBB\xBF"
                               "Key,Korean,English,Japanese\n"
                               "btn_ok,\xED\x99\x95\xEC\x9D\xB8,OK,OK\n"
                               "greeting,,\"Hello, \"\"friend\"\"\nWelcome\",\xE3\x81\x93\xE3\x82\x93\n"
                               "level,\xEB\xA0\x88\xEB\xB2\xA8 {0},Level {0} of {1},\n"
                               "short,\xEC\xA7\xA7\xEC\x9D\x80\n";

TEST(CsvReader, HandlesQuotesCommasLineBreaksAndCrlf)
{
    // Starts as true so that the check below proves the parser writes false on good input, not
    // just true on bad input.
    bool malformed = true;
    const auto rows = ParseCsv("a,\"b,c\",\"d\"\"e\"\r\n\"multi\nline\",,x\n", &malformed);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "b,c", "d\"e"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"multi\nline", "", "x"}));
    EXPECT_FALSE(malformed);
    // A quote still open when the input ends counts as malformed.
    ParseCsv("a,\"open", &malformed);
    EXPECT_TRUE(malformed);
    EXPECT_TRUE(ParseCsv("").empty());
}

TEST(Localization, ReadsTheHeaderAndPicksTheCurrentLanguage)
{
    Localization loc;
    ASSERT_TRUE(loc.LoadCsv(kTable));
    // The codes come in column order, without the key column. The table starts with a byte order
    // mark, which must not stick to "Key" or the key column would not be recognised.
    EXPECT_EQ(loc.Languages(), (std::vector<std::string>{"ko", "en", "ja"}));
    EXPECT_EQ(loc.Get("greeting"), "Hello, \"friend\"\nWelcome");
    loc.SetLanguage("ko");
    EXPECT_EQ(loc.Get("btn_ok"), "\xED\x99\x95\xEC\x9D\xB8");
    loc.SetLanguage("ja");
    EXPECT_EQ(loc.Get("greeting"), "\xE3\x81\x93\xE3\x82\x93");
}

TEST(Localization, AMissingTextFallsBackToEnglishAndLogsOnce)
{
    Localization loc;
    ASSERT_TRUE(loc.LoadCsv(kTable));
    loc.SetLanguage("ko");
    lumar::testing::LogCapture logs;
    EXPECT_EQ(loc.Get("greeting"), "Hello, \"friend\"\nWelcome");
    EXPECT_EQ(loc.Get("greeting"), "Hello, \"friend\"\nWelcome");
    // Two lookups of the same missing text give one warning, so a label that is read again and
    // again does not flood the log.
    EXPECT_EQ(logs.Count(LogLevel::Warning, "greeting"), 1);
    // A language without a column, and a row shorter than the header, fall back the same way.
    loc.SetLanguage("fr");
    EXPECT_EQ(loc.Get("btn_ok"), "OK");
    loc.SetLanguage("ja");
    EXPECT_EQ(loc.Get("level"), "Level {0} of {1}");
    // The key exists but its row ends after Korean, so neither Japanese nor English has a text and
    // the result is empty. Only an unknown key comes back as itself.
    EXPECT_EQ(loc.Get("short"), "");
    // A key missing everywhere shows the key, logged once.
    EXPECT_EQ(loc.Get("no_such_key"), "no_such_key");
    EXPECT_EQ(loc.Get("no_such_key"), "no_such_key");
    EXPECT_EQ(logs.Count(LogLevel::Warning, "no_such_key"), 1);
}

TEST(Localization, RejectsATableWithoutAKeyColumn)
{
    Localization loc;
    lumar::testing::LogCapture logs;
    EXPECT_FALSE(loc.LoadCsv("Name,English\na,b\n"));
    EXPECT_TRUE(loc.Languages().empty());
    EXPECT_EQ(logs.Count(LogLevel::Error), 1);
}

TEST(Localization, HeadersMapToLanguageCodes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"English", "en"},
        {"Korean", "ko"},
        {"Japanese", "ja"},
        {"Chinese (Simplified)", "zh-Hans"},
        {"ChineseTraditional", "zh-Hant"},
        {"German", "de"},
        {"Portuguese (Brazil)", "pt-BR"},
        {"Klingon", ""},
    };
    for (const auto& [header, code] : cases)
        EXPECT_EQ(Localization::CodeForHeader(header), code) << header;
}

TEST(FormatText, ReplacesIndexedPlaceholdersLikeCompositeFormatting)
{
    const std::vector<std::string> args = {"A", "B"};
    // Doubled braces stand for one literal brace. A placeholder that cannot be filled, by a
    // missing argument, a bad index or a missing closing brace, stays in the text as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{0} and {1}", "A and B"},
        {"{1}{0}{1}", "BAB"},
        {"{{0}} is literal", "{0} is literal"},
        {"{0:N0} ignores the format", "A ignores the format"},
        {"{2} has no argument", "{2} has no argument"},
        {"{x} is not an index", "{x} is not an index"},
        {"unclosed {0", "unclosed {0"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(FormatText(format, args), expected) << format;
}

TEST(Localization, ListenersHearOnlyRealChanges)
{
    Localization loc;
    loc.LoadCsv(kTable);
    int calls = 0;
    const int id = loc.AddListener([&] { ++calls; });
    loc.SetLanguage("ko");
    // Setting the language that is already current must not notify, so the count stays at one.
    loc.SetLanguage("ko");
    EXPECT_EQ(calls, 1);
    loc.RemoveListener(id);
    loc.SetLanguage("ja");
    EXPECT_EQ(calls, 1);
}

class LocalizedTextTest : public testing::UiTest
{
protected:
    void TearDown() override
    {
        // The shared instance outlives the test, so a language left on Japanese would leak into
        // later tests.
        Localization::Shared().SetLanguage("en");
        UiTest::TearDown();
    }
};

TEST_F(LocalizedTextTest, TextsFollowTheLanguageAndItsFont)
{
    auto& loc = Localization::Shared();
    ASSERT_TRUE(loc.LoadCsv(kTable));
    loc.SetLanguage("en");
    GameObject* label = GameObject::Create("Label", &root->transform());
    auto& text = label->AddComponent<Text>();
    auto& localized = label->AddComponent<LocalizedText>();
    // The arguments are in place before SetKey, because the filled text is read straight after it,
    // with no frame or broadcast between.
    localized.args = {"3", "9"};
    localized.SetKey("level");
    EXPECT_EQ(text.text, "Level 3 of 9");
    EXPECT_EQ(text.font, "NotoSans-Bold");

    loc.SetLanguage("ko");
    BroadcastLocalize();
    // The Korean text has only {0}, so the second argument goes unused.
    EXPECT_EQ(text.text, "\xEB\xA0\x88\xEB\xB2\xA8 3");
    EXPECT_EQ(text.font, "NotoSansKR-Bold");

    // A hidden text catches up when it is shown again.
    label->SetActive(false);
    loc.SetLanguage("ja");
    BroadcastLocalize();
    EXPECT_EQ(text.font, "NotoSansKR-Bold");
    label->SetActive(true);
    // The font follows the current language even when the text does not: "level" has no Japanese,
    // so the English words appear in the Japanese font.
    EXPECT_EQ(text.font, "NotoSansJP-Bold");
    EXPECT_EQ(text.text, "Level 3 of 9");
}

} // namespace
} // namespace lumar::ui

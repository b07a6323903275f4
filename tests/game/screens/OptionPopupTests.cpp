// The option, language and about popups: the switches over the player's options, the version and
// user-tag lines, the support mail, cloud save and load through the game server (faked), the language
// selection applied however the popup closes, and the about popup's pages by system language.
#include "tests/game/ui/UiFrameworkFixture.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/platform/Clipboard.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ClientVersion.h"
#include "game/screens/CPopupAbout.h"
#include "game/screens/CPopupLanguage.h"
#include "game/screens/CPopupOption.h"
#include "game/screens/IOptionActions.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/CTableManager.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/GlobalDataContainer.h"
#include "tests/game/screens/ScreenFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;

// Stands in for the game server and the restart. Load and save requests only count the call and
// keep the callback, so a test decides when the answer comes and what it holds, and can check the
// popup both before and after it.
struct FakeOptionActions final : IOptionActions
{
    // Holds the callback of the latest load request. A test calls it with an empty value for "no
    // row on the server" or with a UserPlayData for a stored row. It must be set before it is
    // dereferenced, so the button click has to come first.
    std::optional<PlaydataCallback> pendingLoad;
    std::optional<std::function<void()>> pendingSave;
    int loads = 0;
    int saves = 0;
    int restarts = 0;
    int adsOut = 0;
    bool dev = false;
    void LoadPlaydata(PlaydataCallback callback) override
    {
        ++loads;
        pendingLoad = std::move(callback);
    }
    void SavePlaydata(std::function<void()> done) override
    {
        ++saves;
        pendingSave = std::move(done);
    }
    bool IsDevServer() override { return dev; }
    void RestartGame() override { ++restarts; }
    void ShowAdsOut() override { ++adsOut; }
};

// Fixture for the three popups on a live user with loaded tables. The server, the terms actions
// and the URL opener are fakes, while the process-wide state the popups read (LC_ALL, settings,
// interface language, hasServerPlayData) is put back in TearDown so that no test depends on the
// one before it.
class OptionPopupTest : public UiFrameworkTest
{
protected:
    void BeforeCreate() override
    {
        tables = UserDataTest::LoadTables();
        RegisterScreenControllers();
    }
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        const char* lang = std::getenv("LC_ALL");
        // The value is copied because the pointer from getenv may no longer be valid once a test
        // calls setenv. An empty optional means the variable was not set, which is different from
        // set but empty.
        savedLang = lang != nullptr ? std::optional<std::string>(lang) : std::nullopt;
        // Collects the opened addresses instead of launching anything. The list grows with each
        // click, so tests clear it before the clicks they count.
        terms.openUrl = [this](const std::string& url) { urls.push_back(url); };
        MakeUser();
        user->CreateUser(MAP_CODE::main);
        // This tag turns up again in the expected tag line, the clipboard text and the body of the
        // support mail.
        user->account().cs_code = "TAG12345";
        // The flag is static and outlives a test, so it is reset here and again in TearDown. False
        // is the starting point for the tests on the save hint and the first cloud save.
        GlobalDataContainer::hasServerPlayData = false;
    }
    void TearDown() override
    {
        // Restores both possible states: a variable that was unset at the start must be removed
        // again, not left as an empty string.
        if (savedLang)
            setenv("LC_ALL", savedLang->c_str(), 1);
        else
            unsetenv("LC_ALL");
        // Drops the support addresses and the policy host that some tests store in the shared
        // settings.
        lumar::Settings::Reset();
        GlobalDataContainer::hasServerPlayData = false;
        lumar::ui::Localization::Shared().SetLanguage("en");
        UiFrameworkTest::TearDown();
        // The tables go last, so they still exist while the base fixture takes down the user and
        // the UI.
        tables.reset();
    }
    static std::string L(const char* key) { return lumar::ui::Localization::Shared().Get(key); }
    void Open()
    {
        // Shows the popup and lets it settle. A failed ASSERT here returns only from this helper:
        // the test is marked as failed, but its body goes on.
        CPopupOption::Show();
        Settle();
        ASSERT_TRUE(ui->IsShowing(S::POPUP_OPTION));
    }
    // The common dialog's body and whether it has two buttons.
    std::string DialogBody() const { return TextOf(S::POPUP_DIALOG_COMMON, "Text"); }
    bool DialogTwoButtons() const { return Active(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn"); }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    FakeOptionActions actions;
    FakeTermsActions terms;
    // Declared after both fakes because it is built from them. Members are destroyed in reverse
    // order, so the registration ends before the fakes do.
    ScopedServices<IOptionActions, ITermsActions> services{actions, terms};
    std::vector<std::string> urls;
    std::optional<std::string> savedLang;
};

// Follows a switch through the three places that must agree: the option data, the stored
// preference and the On/Off pictures. The starting value is read, not assumed. For an option that
// starts on, the click must give flag false, preference 0, On hidden and Off shown.
TEST_F(OptionPopupTest, EachSwitchFlipsItsOptionAndStoresIt)
{
    struct Case
    {
        const char* path;
        // The preference key does not always match the name of the getter or of the button: the
        // Alarm button drives isPushAlarm and is stored as "Notification".
        const char* prefKey;
        bool (OptionValues::*flag)() const;
    };
    const Case cases[] = {
        {"Container_Setting/Container_Option/Effect_Sound", "EffectSound", &OptionValues::isEffectSound},
        {"Container_Setting/Container_Option/Music", "AudioSound", &OptionValues::isAudioSound},
        {"Container_Setting/Container_Option/Alarm", "Notification", &OptionValues::isPushAlarm},
        {"Container_Setting/Container_Option/Stone_Talk", "StoneScript", &OptionValues::isStoneTalk},
        {"Container_Setting/Btn_Set/Btn_Power", "PowerSave", &OptionValues::isPowerSave},
    };
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        const bool before = (user->optionData().*c.flag)();
        EXPECT_EQ(Active(S::POPUP_OPTION, std::string(c.path) + "/On"), before);
        Click(S::POPUP_OPTION, c.path);
        Settle();
        EXPECT_EQ((user->optionData().*c.flag)(), !before);
        // The default of -1 matches neither expected value, so a key that was never written fails
        // the check whichever way the switch went.
        EXPECT_EQ(lumar::prefs::PlayerPrefs::GetInt(c.prefKey, -1), before ? 0 : 1);
        EXPECT_EQ(Active(S::POPUP_OPTION, std::string(c.path) + "/On"), !before);
        EXPECT_EQ(Active(S::POPUP_OPTION, std::string(c.path) + "/Off"), before);
    }
}

TEST_F(OptionPopupTest, TheVersionIsRedWithADOnTheDevelopmentServerAndTheHintFollowsTheServerData)
{
    // Built from the same localization entry and version as the popup, so a new wording or version
    // number does not break the test.
    const std::string version = lumar::ui::Localization::Shared().GetFormat(
        "popup_option_label10", {ClientVersion::GetVersionNameWithCode()});
    Open();
    EXPECT_EQ(TextOf(S::POPUP_OPTION, "Container_Setting/Text_Version"), version);
    EXPECT_EQ(TextOf(S::POPUP_OPTION, "Container_Setting/Text_UserTag"),
              lumar::ui::Localization::Shared().GetFormat("popup_option_label11", {"TAG12345"}));
    EXPECT_TRUE(Active(S::POPUP_OPTION, "Text_Save")) << "no play data on the server yet";

    // The popup is closed before the server kind and the flag change, so the second Open has to
    // work out the version line and the hint again.
    ui->get_component<CPopupOption>()->Exit();
    Settle();
    actions.dev = true;
    GlobalDataContainer::hasServerPlayData = true;
    Open();
    // The colour tag wraps the whole localized line, and the D stands after the line but inside
    // the tag.
    EXPECT_EQ(TextOf(S::POPUP_OPTION, "Container_Setting/Text_Version"),
              "<color=red>" + version + "D</color>");
    EXPECT_FALSE(Active(S::POPUP_OPTION, "Text_Save"));
}

TEST_F(OptionPopupTest, ATapOnTheUserTagCopiesTheVersionAndTheTag)
{
    Open();
    Click(S::POPUP_OPTION, "Container_Setting/Text_UserTag");
    // The clipboard text is built from fixed English labels and a CRLF, not from the localized
    // lines shown in the popup.
    EXPECT_EQ(lumar::platform::Clipboard::GetText(),
              "ver : " + ClientVersion::GetVersionNameWithCode() + "\r\nuser tag : TAG12345");
}

// Escaping works on UTF-8 bytes, so é becomes two groups and 水 three. A space is written as %20
// and never as a plus sign, and a real plus becomes %2B. Hyphen, underscore and dot pass through
// unchanged.
TEST_F(OptionPopupTest, UrlEscapingEncodesUtf8AndWritesSpacesAsPercentTwenty)
{
    struct Case
    {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"Lumarindo Vesk", "Lumarindo%20Vesk"},
        {"a+b", "a%2Bb"},
        {" UserTag : X,  \r\n", "%20UserTag%20%3A%20X%2C%20%20%0D%0A"},
        {"é水", "%C3%A9%E6%B0%B4"},
        {"a&b=c?d", "a%26b%3Dc%3Fd"},
        {"safe-_.", "safe-_."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPopupOption::EscapeURL(c.text), c.escaped) << c.text;
}

// The address follows the system language, not the interface language.
TEST_F(OptionPopupTest, SupportMailGoesToTheAddressOfTheSystemLanguage)
{
    lumar::Settings::Set(CPopupOption::kSupportMailJapanese, "ja@example.org");
    lumar::Settings::Set(CPopupOption::kSupportMailKorean, "ko@example.org");
    lumar::Settings::Set(CPopupOption::kSupportMailChineseSimplified, "sc@example.org");
    lumar::Settings::Set(CPopupOption::kSupportMailChineseTraditional, "tc@example.org");
    lumar::Settings::Set(CPopupOption::kSupportMailOther, "all@example.org");
    struct Case
    {
        const char* locale;
        const char* address;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", "ja@example.org"},  {"ko_KR.UTF-8", "ko@example.org"},
        {"zh_CN.UTF-8", "sc@example.org"},  {"zh_TW.UTF-8", "tc@example.org"},
        {"fr_FR.UTF-8", "all@example.org"}, {"en_US.UTF-8", "all@example.org"},
    };
    // The interface stays Korean for all the cases, so only the system locale can explain the
    // Japanese, Chinese or general address. The French and English locales both end up at the
    // general one.
    lumar::ui::Localization::Shared().SetLanguage("ko");
    Open();
    for (const Case& c : cases)
    {
        // The locale changes while the popup stays open, so it has to be read at the click.
        // Reading it once on opening would give the first address to all the cases.
        setenv("LC_ALL", c.locale, 1);
        urls.clear();
        Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Support");
        ASSERT_EQ(urls.size(), 1u) << c.locale;
        const std::string prefix =
            std::string("mailto:") + CPopupOption::EscapeURL(c.address) +
            "?subject=Lumarindo%20Vesk&body=%20UserTag%20%3A%20TAG12345%2C%20%20%0D%0A";
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" check. What the mail body holds after the user tag line is not compared.
        EXPECT_EQ(urls[0].rfind(prefix, 0), 0u) << urls[0];
    }
}

// A save first asks the server for its row and then decides. With no row it uploads without a
// question; with a row it shows the stored time and waits for OK. The fake's counters tell these
// paths apart.
TEST_F(OptionPopupTest, ACloudSaveAsksOnlyWhenTheServerHoldsDataAndCancelUploadsNothing)
{
    Open();
    // Nothing on the server: the upload goes at once.
    Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Save/Btn_Save");
    // Stops the test if the click made no request, since the next line calls the stored callback.
    ASSERT_EQ(actions.loads, 1);
    (*actions.pendingLoad)({});
    EXPECT_EQ(actions.saves, 1);
    (*actions.pendingSave)();
    Settle();
    // The upload counts as done only when its callback has run. By then the flag is set, the hint
    // on the still open popup is gone and the success dialog is up.
    EXPECT_TRUE(GlobalDataContainer::hasServerPlayData);
    EXPECT_FALSE(Active(S::POPUP_OPTION, "Text_Save")) << "the hint goes with the first cloud save";
    EXPECT_EQ(DialogBody(), L("cloud_save_success_desc"));
    // Closes the success dialog so that the loop starts again from the options popup.
    Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_OneBtn");
    Settle();

    // Data on the server: its time is shown; Cancel keeps it, OK uploads.
    for (const bool ok : {false, true})
    {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Save/Btn_Save");
        (*actions.pendingLoad)({Protocol::UserPlayData{1, "x", 1772355600000}});
        Settle();
        ASSERT_TRUE(DialogTwoButtons());
        // The expected time comes from the popup's own formatter, so the check covers how the text
        // is put together and not how a date is written.
        EXPECT_EQ(DialogBody(),
                  L("cloud_save_desc_1_and") + "\n\n" + CPopupOption::SavedTimeText(1772355600000));
        Click(S::POPUP_DIALOG_COMMON, ok ? "Btn_Set/Btn_TwoBtn/Btn_01" : "Btn_Set/Btn_TwoBtn/Btn_00");
        Settle();
        // The counter still holds the upload from the first part. Cancel runs first and must leave
        // it at 1, then OK raises it to 2.
        EXPECT_EQ(actions.saves, ok ? 2 : 1);
    }
}

// Covers the two ways a load ends without touching the save: no row gives a dialog with one
// button, and a row gives a question that is answered with Cancel.
TEST_F(OptionPopupTest, ACloudLoadWithoutServerDataOnlyInformsAndCancelChangesNothing)
{
    const std::string before = lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN);
    Open();
    Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Save/Btn_Load");
    (*actions.pendingLoad)({});
    Settle();
    EXPECT_EQ(DialogBody(), L("cloud_load_no_available"));
    EXPECT_FALSE(DialogTwoButtons());
    Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_OneBtn");
    Settle();

    Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Save/Btn_Load");
    (*actions.pendingLoad)({Protocol::UserPlayData{1, CUserDataQueryManager::Encode("{}"), 1772355600000}});
    // This row carries properly encoded data, so it is the Cancel button and not a decoding
    // failure that keeps the local save.
    Settle();
    EXPECT_EQ(DialogBody(), lumar::ui::Localization::Shared().GetFormat(
                                "cloud_load_alert_desc", {CPopupOption::SavedTimeText(1772355600000)}));
    Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_00");
    Settle();
    EXPECT_EQ(lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN), before);
    EXPECT_EQ(actions.restarts, 0);
    // Saving must still work after Cancel. If it stayed blocked, the player's further progress
    // would not be stored.
    EXPECT_FALSE(user->savesBlocked());
}

// A downloaded row that does not decode replaces nothing, restarts nothing and leaves saving on.
TEST_F(OptionPopupTest, ACloudLoadOfABrokenRowKeepsTheLocalSaveAndSaysSo)
{
    // Forces a real local save first. Without it the final comparison could pass by matching one
    // empty string with another.
    user->Save(true);
    const std::string before = lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN);
    ASSERT_FALSE(before.empty());
    Open();
    Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Save/Btn_Load");
    (*actions.pendingLoad)({Protocol::UserPlayData{1, "@@not base64@@", 1772355600000}});
    Settle();
    // OK accepts the load, and only after that does the broken row show. The "@" and the spaces
    // are outside the base64 alphabet, so decoding fails and the failure dialog follows.
    Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_01");
    Settle();
    EXPECT_EQ(DialogBody(), L("cloud_load_fail_desc"));
    Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_OneBtn");
    Settle();
    EXPECT_EQ(actions.restarts, 0);
    EXPECT_EQ(lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN), before);
    EXPECT_FALSE(user->savesBlocked());
}

TEST_F(OptionPopupTest, RestorePurchasesClosesThePopupAndAsksThePurchaseManager)
{
    int restores = 0;
    // The popup reaches the purchase side only through this message, so counting it is enough and
    // no store is needed.
    user->RegisterMessageHandler(GAME_MESSAGE::RESTORE_INAPP, [&](const GameMessageArgs&) { ++restores; });
    Open();
    Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_back");
    Settle();
    EXPECT_EQ(restores, 1);
    EXPECT_FALSE(ui->IsShowing(S::POPUP_OPTION));
}

// The three ways a player can leave the language popup. They must all apply the selection, so the
// cases are spread over them.
enum class Close
{
    Button,
    Back,
    Blocker,
};

// Taps only move the selection; closing the popup stores it, applies it and brings the options
// back. Each case starts from a stored language and an English interface, and the language applied
// at the end is never English, so a close that applied nothing would fail.
TEST_F(OptionPopupTest, TheLanguageChosenIsAppliedHoweverThePopupClosesAndTheOptionsReopen)
{
    struct Case
    {
        const char* stored;
        std::vector<const char*> taps;
        Close close;
        const char* applied;
        const char* selected; // the button shown on before closing; null: none
    };
    // With two taps the last one wins: Japanese, then Spanish, gives "es". Without a tap the
    // stored language is applied, so "de" replaces the English interface. The unknown code "xx"
    // lights no button, yet it is kept and applied as it is.
    const Case cases[] = {
        {"en", {"Container_Setting/Btn_Russian"}, Close::Button, "ru", "ru"},
        {"en", {"Container_Setting/Btn_Korean"}, Close::Back, "ko", "ko"},
        {"en", {"Container_Setting/Btn_Japanese", "Container_Setting/Btn_Es"}, Close::Blocker, "es", "es"},
        {"fr", {"Container_Setting/Btn_French"}, Close::Button, "fr", "fr"},
        {"xx", {}, Close::Back, "xx", nullptr},
        {"de", {}, Close::Blocker, "de", "de"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.stored << " -> " << c.applied);
        user->optionData().set_selectedLanguage(c.stored);
        // Interface and stored language are set apart on purpose, so the check after the taps can
        // tell selecting from applying.
        lumar::ui::Localization::Shared().SetLanguage("en");
        Open();
        Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_Language");
        Settle();
        ASSERT_TRUE(ui->IsShowing(S::POPUP_LANGUAGE));
        EXPECT_FALSE(ui->IsShowing(S::POPUP_OPTION));
        for (const char* tap : c.taps)
            Click(S::POPUP_LANGUAGE, tap);
        EXPECT_EQ(lumar::ui::Localization::Shared().CurrentLanguage(), "en") << "a tap only selects";
        int on = 0;
        for (const CPopupLanguage::Entry& e : CPopupLanguage::kLanguages)
        {
            const bool isOn = Active(S::POPUP_LANGUAGE, std::string(e.path) + "/On");
            // One of the two pictures must show for each language: both on or both off fails.
            EXPECT_NE(isOn, Active(S::POPUP_LANGUAGE, std::string(e.path) + "/Off")) << e.code;
            EXPECT_EQ(isOn, c.selected != nullptr && std::string(e.code) == c.selected) << e.code;
            on += isOn ? 1 : 0;
        }
        // At most one button is lit. The count is 0 for "xx", which has no entry in the list.
        EXPECT_LE(on, 1);
        switch (c.close)
        {
        case Close::Button:
            Click(S::POPUP_LANGUAGE, "Btn_Exit");
            break;
        case Close::Back:
            PressBack();
            break;
        case Close::Blocker:
            ClickBlocker();
            break;
        }
        Settle();
        EXPECT_FALSE(ui->IsShowing(S::POPUP_LANGUAGE));
        EXPECT_EQ(user->optionData().selectedLanguage(), c.applied);
        EXPECT_EQ(lumar::prefs::PlayerPrefs::GetString("SelectedLanguage"), c.applied);
        EXPECT_EQ(lumar::ui::Localization::Shared().CurrentLanguage(), c.applied);
        ASSERT_TRUE(ui->IsShowing(S::POPUP_OPTION)) << "closing reopens the options";
        // The reopened popup must carry its texts in the language just applied, because the
        // expected line is read from the localization after the change.
        EXPECT_EQ(TextOf(S::POPUP_OPTION, "Container_Setting/Text_UserTag"),
                  lumar::ui::Localization::Shared().GetFormat("popup_option_label11", {"TAG12345"}));
        // Leaves no popup open, so the next case starts with a fresh Open.
        ui->get_component<CPopupOption>()->Exit();
        Settle();
    }
}

// The system locale decides two things: whether the advertising opt-out is offered and which
// version of the policy pages opens. Korean gets the pages without a suffix and no opt-out; the
// other locales here get the _EN pages and the opt-out, unless the player has already opted out.
TEST_F(OptionPopupTest, TheAboutPopupOpensThePagesAndOffersTheOptOutBySystemLanguage)
{
    // The host ends in a slash, and the addresses expected below have just one slash before
    // "policy".
    lumar::Settings::Set("terms.policy_host", "https://policy.example.org/");
    struct Case
    {
        const char* locale;
        bool adsOut;
        bool offersOptOut;
        bool english;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", false, false, false}, {"ja_JP.UTF-8", false, true, true},
        {"zh_CN.UTF-8", false, true, true},   {"zh_TW.UTF-8", false, true, true},
        {"fr_FR.UTF-8", false, true, true},   {"fr_FR.UTF-8", true, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.locale << " opted out " << c.adsOut);
        setenv("LC_ALL", c.locale, 1);
        user->optionData().set_isAdsOut(c.adsOut);
        Open();
        Click(S::POPUP_OPTION, "Container_Setting/Btn_Set/Btn_About");
        Settle();
        ASSERT_TRUE(ui->IsShowing(S::POPUP_ABOUT));
        EXPECT_EQ(Active(S::POPUP_ABOUT, "BG/BG_Blur/Content/Btn_Interest_ads"), c.offersOptOut);
        EXPECT_FALSE(Active(S::POPUP_ABOUT, "BG/BG_Blur/Content/Btn_AD_Choice"));
        EXPECT_FALSE(Active(S::POPUP_ABOUT, "BG/BG_Blur/Content/Btn_Delete_Data"));
        // The blur panel has the same height in all the cases, also in those where the opt-out
        // button is hidden.
        EXPECT_FLOAT_EQ(lumar::ui::EnsureRect(*Child(S::POPUP_ABOUT, "BG/BG_Blur")).sizeDelta().y,
                        CPopupAbout::BLUR_EXCLUDE_TWO);
        urls.clear();
        Click(S::POPUP_ABOUT, "BG/BG_Blur/Content/Btn_Terms");
        Click(S::POPUP_ABOUT, "BG/BG_Blur/Content/Btn_Privacy");
        const std::string suffix = c.english ? "_EN.html" : ".html";
        ASSERT_EQ(urls.size(), 2u);
        // The order of the list follows the clicks, terms first and then privacy. For French the
        // first address ends in TermsofService_EN.html, for Korean in TermsofService.html.
        EXPECT_EQ(urls[0], "https://policy.example.org/policy/TermsofService" + suffix);
        EXPECT_EQ(urls[1], "https://policy.example.org/policy/PrivacyPolicy" + suffix);
        PressBack();
        Settle();
        EXPECT_FALSE(ui->IsShowing(S::POPUP_ABOUT));
        ASSERT_TRUE(ui->IsShowing(S::POPUP_OPTION)) << "closing reopens the options";
        ui->get_component<CPopupOption>()->Exit();
        Settle();
    }
}

TEST_F(OptionPopupTest, TheOptOutButtonLeavesTheAboutPopupForTheOptOutPopup)
{
    // The locale is set before the popup is shown, because under a Korean one the button would not
    // be offered.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    CPopupAbout::Show();
    Settle();
    Click(S::POPUP_ABOUT, "BG/BG_Blur/Content/Btn_Interest_ads");
    Settle();
    // The fake only counts the call, so no opt-out popup appears here and nothing brings the about
    // popup back.
    EXPECT_EQ(actions.adsOut, 1);
    EXPECT_FALSE(ui->IsShowing(S::POPUP_ABOUT));
    EXPECT_FALSE(ui->IsShowing(S::POPUP_OPTION)) << "the opt-out popup brings the about popup back itself";
}

} // namespace
} // namespace ExpansionMap::testing

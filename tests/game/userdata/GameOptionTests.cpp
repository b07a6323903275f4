// The second options class: its own defaults over OptionData's keys, and the language switch.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Localization.h"
#include "game/userdata/GameOption.h"
#include "game/userdata/OptionData.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{
using lumar::prefs::PlayerPrefs;
using lumar::ui::Localization;

// Restores the shared localisation's language after a test that switches it.
class KeepLanguage
{
public:
    // The language is copied when the guard is created, so the guard has to stand before the first
    // SetLanguage of a test.
    KeepLanguage() : saved(Localization::Shared().CurrentLanguage()) {}
    // Restoring in the destructor also covers a test that a fatal assertion leaves early.
    ~KeepLanguage() { Localization::Shared().SetLanguage(saved); }

private:
    std::string saved;
};

// The localisation is set to Korean first, so that "en" can only be GameOption's own default and
// not the language in use. Power saving differs in the same way: off here, on in OptionData, both
// over an empty store.
TEST(GameOptionTests, FirstStartHasPowerSaveOffAndEnglish)
{
    lumar::testing::ScopedMemoryPrefs prefs;
    KeepLanguage keep;
    Localization::Shared().SetLanguage("ko");
    GameOption options;
    EXPECT_TRUE(options.isEffectSound());
    EXPECT_TRUE(options.isAudioSound());
    EXPECT_TRUE(options.isPushAlarm());
    EXPECT_TRUE(options.isStoneTalk());
    EXPECT_FALSE(options.isPowerSave());
    EXPECT_EQ(options.selectedLanguage(), "en");
    // OptionData keeps its own defaults over the same empty store
    OptionData data;
    EXPECT_TRUE(data.isPowerSave());
    EXPECT_EQ(data.selectedLanguage(), "ko");
}

// As in OptionData, only a stored 1 switches a flag on, so 2 reads as off. A missing PowerSave is
// off too, which is GameOption's default.
TEST(GameOptionTests, StoredValuesAreReadFromOptionDataKeys)
{
    struct Case
    {
        // An empty optional means that the key is not written at all, which is how a case reaches
        // the default: with no language stored, "en" is read.
        std::optional<int> powerSave;
        std::optional<std::string> language;
        bool powerSaveOn;
        std::string languageRead;
    };
    const Case cases[] = {
        {1, "ja", true, "ja"},
        {0, "", false, "en"},
        {2, std::nullopt, false, "en"},
        {std::nullopt, "ko", false, "ko"},
    };
    for (const Case& c : cases)
    {
        // Every case needs a store of its own; the last one relies on PowerSave being absent and
        // would otherwise find the value of the case before.
        lumar::testing::ScopedMemoryPrefs prefs;
        if (c.powerSave)
            PlayerPrefs::SetInt("PowerSave", *c.powerSave);
        if (c.language)
            PlayerPrefs::SetString("SelectedLanguage", *c.language);
        // Stone talk is on by default, so reading it as off proves that this key was used.
        PlayerPrefs::SetInt("StoneScript", 0);
        GameOption options;
        EXPECT_EQ(options.isPowerSave(), c.powerSaveOn) << c.languageRead;
        EXPECT_EQ(options.selectedLanguage(), c.languageRead);
        EXPECT_FALSE(options.isStoneTalk());
    }
}

// The accessors are taken as member pointers of OptionValues, so one table entry can drive both
// GameOption and OptionData.
TEST(GameOptionTests, SettersWriteOnlyChangesUnderTheSharedKeys)
{
    struct Case
    {
        const char* key;
        void (OptionValues::*set)(bool);
        bool (OptionValues::*get)() const;
    };
    const Case cases[] = {
        {"EffectSound", &OptionValues::set_isEffectSound, &OptionValues::isEffectSound},
        {"AudioSound", &OptionValues::set_isAudioSound, &OptionValues::isAudioSound},
        {"Notification", &OptionValues::set_isPushAlarm, &OptionValues::isPushAlarm},
        {"StoneScript", &OptionValues::set_isStoneTalk, &OptionValues::isStoneTalk},
        {"PowerSave", &OptionValues::set_isPowerSave, &OptionValues::isPowerSave},
    };
    for (const Case& c : cases)
    {
        lumar::testing::ScopedMemoryPrefs prefs;
        GameOption options;
        // Setting the value already in force must leave the store without the key. Defaults
        // therefore stay unwritten until the player really changes something.
        const bool initial = (options.*c.get)();
        (options.*c.set)(initial);
        EXPECT_FALSE(PlayerPrefs::HasKey(c.key)) << c.key;
        (options.*c.set)(!initial);
        EXPECT_EQ((options.*c.get)(), !initial) << c.key;
        // The fallback 9 is neither on nor off, so a key that was never written cannot pass for a
        // stored 0 or 1.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 9), initial ? 0 : 1) << c.key;
        // A newly created OptionData sees the change, which shows that both classes use the same
        // key and the same coding of the flag.
        OptionData data;
        EXPECT_EQ((data.*c.get)(), !initial) << c.key;
    }
    lumar::testing::ScopedMemoryPrefs prefs;
    GameOption options;
    // English is already the default, so this call writes nothing, while the Japanese one below
    // does.
    options.set_selectedLanguage("en");
    EXPECT_FALSE(PlayerPrefs::HasKey("SelectedLanguage"));
    options.set_selectedLanguage("ja");
    EXPECT_EQ(PlayerPrefs::GetString("SelectedLanguage"), "ja");
    EXPECT_FALSE(PlayerPrefs::HasKey("AdsOut"));
}

// Creating the options only reads the store; the localisation changes when InitializeRuntimeData
// is called. The language in use and the stored one differ, so a switch made too early would show.
TEST(GameOptionTests, InitializeRuntimeDataSwitchesTheLocalisation)
{
    lumar::testing::ScopedMemoryPrefs prefs;
    KeepLanguage keep;
    Localization::Shared().SetLanguage("en");
    PlayerPrefs::SetString("SelectedLanguage", "ja");
    GameOption options;
    EXPECT_EQ(Localization::Shared().CurrentLanguage(), "en"); // creation alone changes nothing
    options.InitializeRuntimeData();
    EXPECT_EQ(Localization::Shared().CurrentLanguage(), "ja");

    // OptionData's runtime step leaves the language alone
    Localization::Shared().SetLanguage("ko");
    // The store still holds "ja" while the language in use is "ko", so OptionData would be caught
    // if its runtime step switched as well.
    OptionData data;
    data.InitializeRuntimeData();
    EXPECT_EQ(Localization::Shared().CurrentLanguage(), "ko");
}

} // namespace
} // namespace ExpansionMap

// Options in their own keys and the terms-agreement record.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/userdata/OptionData.h"
#include "game/userdata/TermsAgreement.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{
using lumar::prefs::PlayerPrefs;
using Type = TermsAgreement::Type;

// An empty store must give usable options at once. The language is checked only for being set,
// since no fixed code is promised here.
TEST(OptionDataTests, FirstStartHasEverythingOnButAdsOut)
{
    lumar::testing::ScopedMemoryPrefs prefs;
    OptionData options;
    EXPECT_TRUE(options.isEffectSound());
    EXPECT_TRUE(options.isAudioSound());
    EXPECT_TRUE(options.isPushAlarm());
    EXPECT_TRUE(options.isStoneTalk());
    EXPECT_TRUE(options.isPowerSave());
    EXPECT_FALSE(options.isAdsOut());
    EXPECT_FALSE(options.selectedLanguage().empty());
}

// A flag is compared with 1 and not with zero, so 2 and -1 are off. The two keys have opposite
// defaults, on for the sound and off for AdsOut, so the shared result shows that a stored value
// overrides either default.
TEST(OptionDataTests, AFlagIsOnOnlyWhenStoredAsOne)
{
    for (const auto& [stored, on] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}})
    {
        lumar::testing::ScopedMemoryPrefs prefs;
        PlayerPrefs::SetInt("EffectSound", stored);
        PlayerPrefs::SetInt("AdsOut", stored);
        OptionData options;
        EXPECT_EQ(options.isEffectSound(), on) << stored;
        EXPECT_EQ(options.isAdsOut(), on) << stored;
    }
}

TEST(OptionDataTests, SettersWriteOnlyChanges)
{
    lumar::testing::ScopedMemoryPrefs prefs;
    OptionData options;
    // The sound is already on by default, so this call changes nothing and must not create the
    // key.
    options.set_isAudioSound(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("AudioSound"));
    options.set_isAudioSound(false);
    // The fallback 9 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("AudioSound", 9), 0);
    options.set_selectedLanguage("ko");
    EXPECT_EQ(PlayerPrefs::GetString("SelectedLanguage"), "ko");
    // New objects are used for reading back, so the values have to come from the store and not
    // from the instance that set them.
    EXPECT_EQ(OptionData().selectedLanguage(), "ko");
    EXPECT_FALSE(OptionData().isAudioSound());
}

// Each screen looks only at its own pair of terms. Agreeing to the internal pair closes that
// screen and leaves the GDPR one open, and the other way round; one term of a pair is not enough,
// as the second case shows.
TEST(TermsAgreementTests, ConsentScreensShowUntilBothOfTheirTermsAreAccepted)
{
    struct Case
    {
        std::vector<Type> agreed;
        bool internal;
        bool gdpr;
    };
    const Case cases[] = {
        {{}, true, true},
        {{Type::RECIEVE_AD}, true, true},
        {{Type::USE_PRIVACY_ESSENTIAL, Type::RECIEVE_AD}, false, true},
        {{Type::TERMS_PRIVACY_GDPR, Type::TERMS_GDPR}, true, false},
    };
    for (const Case& c : cases)
    {
        TermsAgreement terms;
        terms.AddAgree(c.agreed);
        EXPECT_EQ(terms.IsOpenPopup_Internal(), c.internal);
        EXPECT_EQ(terms.IsOpenPopup_GDPR(), c.gdpr);
    }
}

// The list keeps the order of first acceptance. The second call brings two known types in reverse
// order and one new type, and only the new one is appended.
TEST(TermsAgreementTests, AddAgreeSkipsKnownTypes)
{
    TermsAgreement terms;
    terms.AddAgree({Type::RECIEVE_AD, Type::OFFER_PRIVACY});
    terms.AddAgree({Type::OFFER_PRIVACY, Type::RECIEVE_AD, Type::TERMS_GDPR});
    EXPECT_EQ(terms.list_agreed,
              (std::vector<Type>{Type::RECIEVE_AD, Type::OFFER_PRIVACY, Type::TERMS_GDPR}));
}

TEST(TermsAgreementTests, StoredAsCompactJsonWithMemberNames)
{
    lumar::testing::ScopedMemoryPrefs prefs;
    EXPECT_TRUE(TermsAgreement::Load().list_agreed.empty());
    TermsAgreement terms;
    terms.AddAgree({Type::USE_PRIVACY_CHOICE, Type::RECIEVE_AD});
    terms.Store();
    // The text holds the enum members by name, exactly as they are spelt in the code. Renaming a
    // member would therefore change the stored form and part it from the consents players already
    // have.
    EXPECT_EQ(PlayerPrefs::GetString("terms_agreement"),
              R"({"list_agreed":["USE_PRIVACY_CHOICE","RECIEVE_AD"]})");
    EXPECT_EQ(TermsAgreement::Load().list_agreed, terms.list_agreed);
    // Text that is cut off gives an empty record and no exception, so the consent screens simply
    // show again.
    EXPECT_TRUE(TermsAgreement::FromText("{\"list_agreed\": [").list_agreed.empty());
}

// Load sets the unreadable text aside under a second key before it returns an empty record. That
// has to happen at loading, since the next Store overwrites the original key.
TEST(TermsAgreementTests, UnreadableStoredConsentsAreKeptBeforeTheNextStore)
{
    lumar::testing::ScopedMemoryPrefs prefs;
    const std::string cut = R"({"list_agreed":["USE_PRIV)";
    PlayerPrefs::SetString("terms_agreement", cut);
    lumar::testing::LogCapture log;
    TermsAgreement terms = TermsAgreement::Load();
    EXPECT_TRUE(terms.list_agreed.empty());
    terms.AddAgree({Type::RECIEVE_AD});
    terms.Store();
    EXPECT_EQ(PlayerPrefs::GetString("terms_agreement.corrupt"), cut);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "terms_agreement.corrupt"), 1);
    // The second Load finds the text that Store wrote, which reads, so it must not make another
    // backup.
    TermsAgreement::Load();
    EXPECT_FALSE(PlayerPrefs::HasKey("terms_agreement.corrupt.2")) << "what was stored reads";
}

} // namespace
} // namespace ExpansionMap

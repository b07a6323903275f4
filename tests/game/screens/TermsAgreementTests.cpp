/*
 * Runs the terms screen under different system locales and saved agreements, and checks which
 * variant it shows, how its buttons follow the check boxes and what it stores. Start sets the
 * locale, initialises the manager with a counting continuation and finds the manager object; the
 * other helpers look up paths below that object. Agreeing, or having nothing to agree to, shows up
 * as continued going from 0 to 1. Agreements live in preferences that persist across several
 * starts within a test, so a test can act out a second launch. The locale and the settings are
 * process-wide and are put back in TearDown.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/screens/CTermsAgreementManager.h"
#include "game/userdata/TermsAgreement.h"
#include "tests/game/screens/ScreenFakes.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap::testing
{
namespace
{

using Type = TermsAgreement::Type;

class TermsAgreementTest : public UiFrameworkTest
{
protected:
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        const char* lang = std::getenv("LC_ALL");
        // Copied into a string because a later setenv may invalidate the pointer getenv returned.
        // An unset variable is kept apart from an empty one so that TearDown can restore either.
        savedLang = lang != nullptr ? std::optional<std::string>(lang) : std::nullopt;
        actions.sendAgreeEvent = [this] { ++events; };
    }
    void TearDown() override
    {
        if (savedLang)
            setenv("LC_ALL", savedLang->c_str(), 1);
        else
            unsetenv("LC_ALL");
        lumar::Settings::Reset();
        // A test that destroys the manager itself has to null the pointer or call Start again
        // before it ends; otherwise this would destroy the same object a second time. It goes
        // before the base class tears down the UI.
        if (manager != nullptr)
            lumar::GameObject::Destroy(&manager->gameObject());
        UiFrameworkTest::TearDown();
    }

    // The locale has to be in place before Initialize, which picks the variant. continued is reset
    // as well, so it counts this start alone, while events keeps adding up over the whole test.
    void Start(const char* locale)
    {
        setenv("LC_ALL", locale, 1);
        continued = 0;
        CTermsAgreementManager::Initialize([this] { ++continued; });
        manager = lumar::GameObject::FindObjectOfType<CTermsAgreementManager>(true);
        driver.Step(1);
    }

    // Gives null both without a manager and for a path that does not exist. Shown and Enabled turn
    // that into false, so expecting false from them does not prove that the path is right.
    lumar::GameObject* Intro(std::string_view path) const
    {
        if (manager == nullptr)
            return nullptr;
        lumar::Transform* t = manager->transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    bool Shown(std::string_view path) const
    {
        lumar::GameObject* object = Intro(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // Clicks the middle of the object through the normal input path. It requires the object to be
    // active but not interactable, which lets a test tap a disabled button. A failed ASSERT leaves
    // only this helper, and the calling test carries on.
    void Tap(std::string_view path)
    {
        lumar::GameObject* object = Intro(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        auto* canvas = object->GetComponentInParent<lumar::ui::Canvas>();
        ASSERT_NE(canvas, nullptr);
        const lumar::ui::Rect r = lumar::ui::EnsureRect(*object).CanvasRect();
        ClickAt(canvas->CanvasToScreen(r.center()));
    }
    bool Enabled(std::string_view button) const
    {
        lumar::GameObject* object = Intro(button);
        auto* selectable = object != nullptr ? object->GetComponent<lumar::ui::Button>() : nullptr;
        return selectable != nullptr && selectable->interactable();
    }
    // The path must name an existing button with a target graphic, since nothing on the way is
    // checked for null.
    glm::vec4 ColourOf(std::string_view button) const
    {
        return Intro(button)->GetComponent<lumar::ui::Button>()->targetGraphic()->color;
    }
    // Builds the full path from its parts: kKor with "Cell_00" gives
    // "UI_Popup/Popup_Agreement_Kor/Cell/Cell_00/Btn_Check".
    bool Checked(std::string_view variant, const char* cell) const
    {
        lumar::GameObject* object = Intro(std::string(variant) + "/Cell/" + cell + "/Btn_Check");
        return object->GetComponent<lumar::ui::Toggle>()->isOn();
    }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::optional<std::string> savedLang;
    CTermsAgreementManager* manager = nullptr;
    int continued = 0;
    int events = 0;
    FakeTermsActions actions;
    ScopedServices<ITermsActions> actionsGuard{actions};
};

constexpr const char* kKor = "UI_Popup/Popup_Agreement_Kor";
constexpr const char* kGdpr = "UI_Popup/Popup_Agreement_GDPR";

TEST_F(TermsAgreementTest, KoreanShowsTheInternalVariantWhoseAgreeButtonWaitsForBothItems)
{
    Start("ko_KR.UTF-8");
    ASSERT_TRUE(Shown(kKor));
    EXPECT_FALSE(Shown(kGdpr));
    EXPECT_EQ(continued, 0);
    // Btn_00 agrees to what is checked and needs both items, while Btn_01 agrees to everything and
    // is enabled as long as an item is unchecked. With neither or one item checked only Btn_01
    // works, and with both only Btn_00 does.
    const std::string agree = std::string(kKor) + "/Btn_Set/Btn_TwoBtn/Btn_00";
    const std::string all = std::string(kKor) + "/Btn_Set/Btn_TwoBtn/Btn_01";
    EXPECT_FALSE(Enabled(agree));
    EXPECT_TRUE(Enabled(all));
    EXPECT_EQ(ColourOf(agree), CUIManager::ToColor(CUIManager::color_bt_disable));
    EXPECT_EQ(ColourOf(all), CUIManager::ToColor(CUIManager::color_bt_enable_green));

    Tap(std::string(kKor) + "/Cell/Cell_00/Btn_Check");
    EXPECT_TRUE(Checked(kKor, "Cell_00"));
    EXPECT_FALSE(Enabled(agree));
    Tap(std::string(kKor) + "/Cell/Cell_01/Btn_Check");
    EXPECT_TRUE(Enabled(agree));
    EXPECT_FALSE(Enabled(all)) << "nothing is left unchecked";
    EXPECT_EQ(ColourOf(agree), CUIManager::ToColor(CUIManager::color_bt_enable_green));

    // Unchecking one again disables agree and enables agree-to-all.
    Tap(std::string(kKor) + "/Cell/Cell_00/Btn_Check");
    EXPECT_FALSE(Enabled(agree));
    EXPECT_TRUE(Enabled(all));
    // The click does land on the button, so this checks that the disabled state itself stops the
    // agreement.
    Tap(agree);
    EXPECT_EQ(continued, 0) << "a disabled button agrees to nothing";
    Tap(std::string(kKor) + "/Cell/Cell_00/Btn_Check");
    Tap(agree);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(Shown(kKor));
    // The comparison includes the order. Cell_00 was checked last here, yet the stored list is the
    // same as after agree-to-all, so the order does not follow the taps.
    EXPECT_EQ(TermsAgreement::Load().list_agreed,
              (std::vector<Type>{Type::RECIEVE_AD, Type::USE_PRIVACY_ESSENTIAL}));
}

TEST_F(TermsAgreementTest, AgreeToAllStoresBothAndTheNextStartSkipsTheScreen)
{
    Start("ko_KR.UTF-8");
    Tap(std::string(kKor) + "/Btn_Set/Btn_TwoBtn/Btn_01");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(TermsAgreement::Load().list_agreed,
              (std::vector<Type>{Type::RECIEVE_AD, Type::USE_PRIVACY_ESSENTIAL}));
    // The old manager is destroyed and a frame is stepped before the next Start, so the lookup
    // there finds the new one. The saved agreement stays, which is what makes this a second
    // launch.
    lumar::GameObject::Destroy(&manager->gameObject());
    driver.Step(1);

    Start("ko_KR.UTF-8");
    EXPECT_EQ(continued, 1) << "the continuation runs at once";
    EXPECT_FALSE(Shown(kKor));
    lumar::GameObject::Destroy(&manager->gameObject());
    driver.Step(1);

    // Another language after agreeing to the internal items asks for the GDPR ones.
    Start("en_GB.UTF-8");
    EXPECT_TRUE(Shown(kGdpr));
    EXPECT_EQ(continued, 0);
}

// The Japanese and Chinese rows ask for nothing. One GDPR item out of two still shows the screen,
// both in either order skip it, and having both does not count for the Korean variant.
TEST_F(TermsAgreementTest, WhichVariantEachStartShows)
{
    struct Case
    {
        const char* locale;
        const char* saved;
        const char* shown; // null: none, the continuation runs at once
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", "", nullptr},
        {"zh_CN.UTF-8", "", nullptr},
        {"en_US.UTF-8", "", kGdpr},
        {"en_US.UTF-8", R"({"list_agreed":["TERMS_GDPR"]})", kGdpr},
        {"de_DE.UTF-8", R"({"list_agreed":["TERMS_PRIVACY_GDPR","TERMS_GDPR"]})", nullptr},
        {"ko_KR.UTF-8", R"({"list_agreed":["TERMS_GDPR","TERMS_PRIVACY_GDPR"]})", kKor},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.locale) + " " + c.saved);
        lumar::prefs::PlayerPrefs::DeleteAll();
        // A row without saved text leaves the key unwritten, like a first launch.
        if (*c.saved != '\0')
            lumar::prefs::PlayerPrefs::SetString("terms_agreement", c.saved);
        Start(c.locale);
        // These compare pointers, which works because the rows hold kGdpr and kKor themselves. A
        // row spelling out the same path as a literal might not match.
        EXPECT_EQ(Shown(kGdpr), c.shown == kGdpr);
        EXPECT_EQ(Shown(kKor), c.shown == kKor);
        EXPECT_EQ(continued, c.shown == nullptr ? 1 : 0);
        if (c.shown != nullptr)
        {
            EXPECT_FALSE(Checked(c.shown, "Cell_00")) << "items start unchecked";
            EXPECT_FALSE(Checked(c.shown, "Cell_01"));
        }
        // Neither showing the screen nor skipping it may touch the stored text; it has to read
        // back exactly as it was put in.
        EXPECT_EQ(lumar::prefs::PlayerPrefs::GetString("terms_agreement", ""), c.saved) << "nothing is saved";
        lumar::GameObject::Destroy(&manager->gameObject());
        manager = nullptr;
        driver.Step(1);
    }
}

TEST_F(TermsAgreementTest, TheLinkOpensTheItemsPolicyPageUnderTheConfiguredHost)
{
    std::vector<std::string> opened;
    actions.openUrl = [&](const std::string& url) { opened.push_back(url); };
    lumar::Settings::Set(CTermsAgreementManager::kPolicyHostSetting, "https://policy.example");
    Start("en_US.UTF-8");
    // Cell_01 is tapped before Cell_00, and the expected pages are in that order, so a link tied
    // to the wrong item fails the comparison.
    Tap(std::string(kGdpr) + "/Cell/Cell_01/Btn_Conditions");
    Tap(std::string(kGdpr) + "/Cell/Cell_00/Btn_Conditions");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://policy.example/policy/PrivacyPolicy_EN.html",
                                                "https://policy.example/policy/TermsofService_EN.html"}));
    EXPECT_FALSE(Checked(kGdpr, "Cell_00")) << "the link does not check the item";
    lumar::GameObject::Destroy(&manager->gameObject());
    manager = nullptr;
    driver.Step(1);

    // Without a host there is nothing to open.
    lumar::Settings::Set(CTermsAgreementManager::kPolicyHostSetting, "");
    Start("en_US.UTF-8");
    Tap(std::string(kGdpr) + "/Cell/Cell_00/Btn_Conditions");
    // The count stays at the two pages opened earlier; a third entry would mean the tap had opened
    // something.
    EXPECT_EQ(opened.size(), 2u);
}

} // namespace
} // namespace ExpansionMap::testing

// The boot scene: the first-launch language, the terms agreement in front of the gateway, and the
// unattended (headless) run that skips it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/net/CApiManager.h"
#include "game/root/GameScenes.h"
#include "game/screens/CTermsAgreementManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/OptionKey.h"
#include "game/userdata/TermsAgreement.h"
#include "tests/flows/FlowSupport.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{

using lumar::prefs::PlayerPrefs;
using Type = TermsAgreement::Type;

// Sets LC_ALL for the test's life and puts the old value back.
class ScopedLocale
{
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // need not stay valid after the environment changes.
    explicit ScopedLocale(const char* locale)
    {
        if (const char* old = std::getenv("LC_ALL"))
            saved = old;
        setenv("LC_ALL", locale, 1);
    }
    // An LC_ALL that was unset is removed again rather than set to an empty string, which is why
    // the old value is held in an optional.
    ~ScopedLocale()
    {
        if (saved)
            setenv("LC_ALL", saved->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> saved;
};

TEST(BootLanguageTests, TheFirstLaunchFollowsTheSystemAndLaterLaunchesKeepTheChosenLanguage)
{
    // One start of the game: what the device and the saved prefs hold beforehand, and the language
    // that must come out.
    struct Case
    {
        const char* locale;
        int firstLaunch;    // -1: key absent
        const char* chosen; // the options' language, "" when none was chosen
        const char* expected;
    };
    // The rows cover both sides of the first-launch flag. For example, with ja_JP and a flag of 0
    // the saved "fr" is ignored and "ja" wins, while with a flag of 1 the saved "en" wins over
    // ko_KR. The plain "C" locale names no language and ends in "en".
    const Case cases[] = {
        {"ko_KR.UTF-8", -1, "", "ko"},  // first launch: the system's
        {"ja_JP.UTF-8", 0, "fr", "ja"}, // 0 counts as the first launch as well
        {"ko_KR.UTF-8", 1, "en", "en"}, // the player's choice stays
        {"de_DE.UTF-8", 1, "", "de"},   // nothing chosen: the system's again
        {"C", -1, "", "en"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.locale) + " " + std::to_string(c.firstLaunch) + " " + c.chosen);
        // New for each row, so the first-launch flag written by one row is not seen by the next.
        lumar::testing::ScopedMemoryPrefs prefs;
        ScopedLocale locale(c.locale);
        if (c.firstLaunch >= 0)
            PlayerPrefs::SetInt(TestIntro::kFirstLaunchKey, c.firstLaunch);
        if (*c.chosen != '\0')
            PlayerPrefs::SetString(OptionKey::SELECT_LANGUAGE, c.chosen);
        // No row expects pt-BR, so a row can pass only if SetInitialLanguage really sets the
        // language.
        lumar::ui::Localization::Shared().SetLanguage("pt-BR");
        TestIntro::SetInitialLanguage();
        EXPECT_EQ(lumar::ui::Localization::Shared().CurrentLanguage(), c.expected);
        // The default of 0 makes a missing key fail as well: after the call the flag must have
        // been written as 1, whatever it was before.
        EXPECT_EQ(PlayerPrefs::GetInt(TestIntro::kFirstLaunchKey, 0), 1);
    }
    // The localization is shared by the whole process, so the language is set back to English for
    // the tests that follow.
    lumar::ui::Localization::Shared().SetLanguage("en");
}

class BootFlowTests : public ::testing::Test
{
protected:
    // The screens of an earlier test are destroyed before the scenes are registered, so the boot
    // scene starts without leftover UI.
    void SetUp() override
    {
        inputHook = flows::InstallClicks(driver);
        CUIManager::ForceDestroy();
        RegisterGameScenes();
        // No server answers: the gateway is not what these tests look at.
        CApiManager::Instance().SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, "http://127.0.0.1:9");
    }
    // The unattended flag is static. Left on, it would make later tests skip the terms screen they
    // wait for.
    void TearDown() override
    {
        TestIntro::unattended = false;
        CUIManager::ForceDestroy();
        driver.Step(1);
        flows::RemoveClicks(driver, inputHook);
    }

    // -1 means that no scene is active, which matches no scene index the tests compare with.
    static int ActiveBuildIndex()
    {
        const lumar::Scene* scene = lumar::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->buildIndex() : -1;
    }

    // Null covers both a missing manager and a path that is not found. The caller checks for
    // itself that the object is shown.
    lumar::GameObject* Terms(std::string_view path) const
    {
        auto* manager = lumar::GameObject::FindObjectOfType<CTermsAgreementManager>(true);
        if (manager == nullptr)
            return nullptr;
        lumar::Transform* t = manager->transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }

    // Declared before the driver, so the memory prefs are still in place while the driver is
    // destroyed.
    lumar::testing::ScopedMemoryPrefs prefs;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
};

TEST_F(BootFlowTests, TheGatewayWaitsForTheTermsAndAgreeingToAllLoadsItAndIsRemembered)
{
    ScopedLocale locale("en_GB.UTF-8");
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    // Ten frames with the boot scene still active show that it waits. After the click, two frames
    // are enough to reach the gateway.
    driver.Step(10);
    EXPECT_EQ(ActiveBuildIndex(), kBootSceneIndex) << "no gateway before the agreement";
    lumar::GameObject* all = Terms("UI_Popup/Popup_Agreement_GDPR/Btn_Set/Btn_TwoBtn/Btn_01");
    ASSERT_NE(all, nullptr);
    ASSERT_TRUE(all->activeInHierarchy());
    flows::ClickObject(driver, *all);
    driver.Step(2);
    EXPECT_EQ(ActiveBuildIndex(), kGatewaySceneIndex);
    EXPECT_FALSE(TermsAgreement::Load().IsOpenPopup_GDPR());

    // The next start goes straight on.
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    driver.Step(2);
    EXPECT_EQ(ActiveBuildIndex(), kGatewaySceneIndex);
}

TEST_F(BootFlowTests, AnUnattendedRunSkipsTheTermsScreenAndRecordsNoAgreement)
{
    ScopedLocale locale("en_GB.UTF-8");
    // Set before the scene is loaded, so the flag is already there when the boot scene runs.
    TestIntro::unattended = true;
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    driver.Step(2);
    EXPECT_EQ(ActiveBuildIndex(), kGatewaySceneIndex);
    // Skipping the screen must not count as agreeing: with no key written, an attended start would
    // still ask the player.
    EXPECT_FALSE(PlayerPrefs::HasKey(TermsAgreementKey::TEMS_AGREEMENT_KEY));
}

} // namespace
} // namespace ExpansionMap

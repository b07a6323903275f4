// What the game answers for the screens behind the HUD's buttons that are not built yet.
#include "tests/game/ui/UiFrameworkFixture.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Settings.h"
#include "game/base/Service.h"
#include "game/photo/CPopupCamera.h"
#include "game/root/HudServices.h"
#include "game/root/OptionServices.h"
#include "game/root/PhotoServices.h"
#include "game/root/ScreenServices.h"
#include "game/screens/IOptionActions.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/CTableManager.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap
{
namespace
{

using S = UI_STATE;

class RootHudServicesTest : public testing::UiFrameworkTest
{
};

// Each button of a screen not built yet shows the "Coming soon" notice (a dialog while there is no
// HUD); a created fish's menu answers false, and the update toast opens nothing.
TEST_F(RootHudServicesTest, ScreensNotBuiltYetShowTheNoticeAndTheFishMenuNothing)
{
    HudScreensService screens;
    TermsActionsService terms;
    lumar::Settings::Set("desktop.url_opener", "true");
    struct Case
    {
        const char* name;
        std::function<void()> call;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"ranking tab", [&] { screens.ShowSocialTab(CMainUI::MENUTYPE_SOCIAL::RANK); }, true},
        // The policy page opens in the desktop's opener: no notice.
        {"policy page", [&] { terms.OpenUrl("https://policy.example/policy/TermsofService_EN.html"); },
         false},
        {"fish menu", [&] { EXPECT_FALSE(screens.ShowFishMenu(std::any())); }, false},
        {"update popup", [&] { screens.ShowUpdatePopup(); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.call();
        Settle();
        EXPECT_EQ(ui->IsShowing(S::POPUP_DIALOG_COMMON), c.notice);
        ui->hide(S::POPUP_DIALOG_COMMON);
        Settle();
    }
    lumar::Settings::Reset();
}

class RootPhotoButtonTest : public testing::UiFrameworkTest
{
protected:
    void BeforeCreate() override { RegisterPhotoControllers(); }
    PhotoScreensService photoScreens;
    ScopedServices<IPhotoScreens> guard{photoScreens};
};

// The HUD's camera button opens photo mode; its back key closes it again.
TEST_F(RootPhotoButtonTest, TheCameraButtonOpensPhotoModeAndTheBackKeyClosesIt)
{
    HudScreensService screens;
    screens.OpenCamera();
    Settle();
    EXPECT_TRUE(ui->IsShowing(S::POPUP_CAMERA));
    EXPECT_FALSE(ui->IsShowing(S::POPUP_DIALOG_COMMON));
    CPopupCamera* popup = CPopupCamera::Registered();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentPage(), CPopupCamera::SubPage::TAKE);
    popup->OnClose();
    Settle();
    EXPECT_FALSE(ui->IsShowing(S::POPUP_CAMERA));
}

class RootFishManagementButtonTest : public testing::UiFrameworkTest
{
protected:
    void BeforeCreate() override
    {
        tables = UserDataTest::LoadTables();
        RegisterScreenControllers();
    }
    void TearDown() override
    {
        testing::UiFrameworkTest::TearDown();
        tables.reset();
    }
    std::unique_ptr<CTableManager> tables;
};

// The HUD's fish button opens the fish-management popup on a copy of the fish records.
TEST_F(RootFishManagementButtonTest, TheFishButtonOpensTheFishManagementPopup)
{
    MakeUser();
    ASSERT_TRUE(user->userData().PostLoad().ok());
    HudScreensService screens;
    screens.ShowFishManagement();
    Settle();
    EXPECT_TRUE(ui->IsShowing(S::POPUP_FISH_MANAGEMENT));
    EXPECT_FALSE(ui->IsShowing(S::POPUP_DIALOG_COMMON)) << "no coming-soon notice";
    EXPECT_NE(user->userData().GetFishManagement(USERDATA_TYPE::COPY), nullptr);
    PressBack();
    Settle();
    EXPECT_EQ(user->userData().GetFishManagement(USERDATA_TYPE::COPY), nullptr);
}

// The HUD's option button opens the option popup, with the root's own server actions installed.
TEST_F(RootFishManagementButtonTest, TheOptionButtonOpensTheOptionPopup)
{
    MakeUser();
    user->CreateUser(MAP_CODE::main);
    InstallOptionServices();
    HudScreensService screens;
    screens.ShowOption();
    Settle();
    EXPECT_TRUE(ui->IsShowing(S::POPUP_OPTION));
    EXPECT_FALSE(ui->IsShowing(S::POPUP_DIALOG_COMMON)) << "no coming-soon notice";
    Service<IOptionActions>::Install(nullptr);
}

} // namespace
} // namespace ExpansionMap

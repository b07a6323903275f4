/*
 * Drives the server popup and the network wait through the UI framework with simulated clicks,
 * back presses and stepped frames. A test opens a popup through the static calls of its
 * controller, lets the UI settle, presses something and then looks at three things: what is
 * showing, which answers Recorder collected, and how often the fake actions ran. The answers and
 * counters belong to the fixture and add up over a test, so a test that opens several popups
 * either clears them or expects running totals.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include <optional>
#include <utility>

#include "game/screens/CPopupNetworkLoading.h"
#include "game/screens/CPopupServer.h"
#include "game/screens/ScreenControllers.h"
#include "tests/game/screens/ScreenFakes.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
using P = CPopupServer::POPUP;
constexpr S kServer = S::POPUP_SERVER;
constexpr S kWait = S::POPUP_NETWORK_LOADING;

class ServerPopupTest : public UiFrameworkTest
{
protected:
    // The fake's functions are set here, together with the controller registration. They capture
    // the fixture itself, which also owns the fake, so the counters exist as long as the functions
    // do.
    void BeforeCreate() override
    {
        actions.openStore = [this] { ++storeOpened; };
        actions.changeAccount = [this] { ++accountChanges; };
        RegisterScreenControllers();
    }
    // Each answer is appended and none is overwritten, so a handler that ran twice shows up as a
    // size of 2.
    CPopupServer::Callback Recorder()
    {
        return [this](P kind, bool isOK) { results.emplace_back(kind, isOK); };
    }
    // Whole frames of 1/60 s until about `seconds` have passed.
    void Wait(float seconds) { driver.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Expected texts are looked up in the same shared table at run time, so a test names keys and
    // does not depend on the wording.
    static std::string L(const char* key) { return lumar::ui::Localization::Shared().Get(key); }
    std::vector<std::pair<P, bool>> results;
    int storeOpened = 0;
    int accountChanges = 0;
    FakeServerPopupActions actions;
    // Must stay below actions: members are built in the order they are declared and destroyed in
    // reverse, so the guard refers to a fake that exists for the guard's whole life.
    ScopedServices<IServerPopupActions> actionsGuard{actions};
};

// The ways a case tries to answer the popup. Single presses the button of the one-button layout,
// while Confirm and Close press Btn_01 and Btn_00 of the two-button layout, so a case's action has
// to agree with its twoButtons. Back and Blocker work with either.
enum class Action
{
    Single,
    Confirm,
    Close,
    Back,
    Blocker,
};

TEST_F(ServerPopupTest, EachWayOfClosingReportsItsAnswerAndConnectionLostIgnoresBackAndBackground)
{
    struct Case
    {
        P kind;
        bool twoButtons;
        Action action;
        bool closes;
        // Compared only when the popup closes; in rows that stay open it has no effect.
        bool isOK;
    };
    const Case cases[] = {
        {P::CONNECTION_LOST, false, Action::Single, true, true},
        {P::CONNECTION_LOST, true, Action::Confirm, true, true},
        {P::CONNECTION_LOST, true, Action::Close, true, false},
        {P::CONNECTION_LOST, false, Action::Back, false, false},
        {P::CONNECTION_LOST, true, Action::Blocker, false, false},
        {P::MAINTENANCE, false, Action::Back, true, false},
        {P::MAINTENANCE, true, Action::Blocker, true, false},
        {P::UPDATE, false, Action::Back, true, false},
        {P::CHANGE_ACCOUNT, true, Action::Close, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.kind) << " action " << static_cast<int>(c.action));
        // All rows share one fixture, so answers of the previous row must go before the next popup
        // opens.
        results.clear();
        CPopupServer::Show(c.kind, c.twoButtons, Recorder());
        Settle();
        ASSERT_TRUE(ui->IsShowing(kServer));
        EXPECT_EQ(Active(kServer, "Panel/Btn_Set/Btn_OneBtn"), !c.twoButtons);
        EXPECT_EQ(Active(kServer, "Panel/Btn_Set/Btn_TwoBtn"), c.twoButtons);
        switch (c.action)
        {
        case Action::Single:
            Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
            break;
        case Action::Confirm:
            Click(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_01");
            break;
        case Action::Close:
            Click(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_00");
            break;
        case Action::Back:
            PressBack();
            break;
        case Action::Blocker:
            ClickBlocker();
            break;
        }
        Settle();
        EXPECT_EQ(ui->IsShowing(kServer), !c.closes);
        if (c.closes)
        {
            // Stops the test before results[0] is read from an empty list, and also catches an
            // answer that was given twice.
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0].first, c.kind);
            EXPECT_EQ(results[0].second, c.isOK);
        }
        else
        {
            // The ignored press must not have reported anything either. The popup is still open
            // here, so it is hidden to let the next row start from a closed one.
            EXPECT_TRUE(results.empty());
            CPopupServer::Hide();
            Settle();
        }
    }
}

// The popup is not hidden between the kinds, so each pass also checks that the panel of the kind
// before it has been switched off. Connection lost and maintenance use the same texts, and only
// the panel tells them apart.
TEST_F(ServerPopupTest, EveryKindShowsItsPanelAndTexts)
{
    struct Case
    {
        P kind;
        const char* panel;
        const char* title;
        const char* body;
        const char* confirm;
    };
    const Case cases[] = {
        {P::CONNECTION_LOST, "Popup_Connection", "popup_gallery_check_internet_title",
         "popup_gallery_check_internet", "btn_confirm"},
        {P::MAINTENANCE, "Popup_Maintenance", "popup_gallery_check_internet_title",
         "popup_gallery_check_internet", "btn_confirm"},
        {P::UPDATE, "Popup_Update", "notification_cell_title_update", "popup_forceupdate", "btn_confirm"},
        {P::CHANGE_ACCOUNT, "Popup_Loadgame", "popup_datalost_title", "popup_datalost_label2",
         "popup_datalost_btn"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.panel);
        CPopupServer::Show(c.kind, true, nullptr);
        // The names are compared as strings; comparing the two char pointers would test addresses.
        for (const char* panel : {"Popup_Connection", "Popup_Maintenance", "Popup_Update", "Popup_Loadgame"})
            EXPECT_EQ(Active(kServer, panel), std::string(panel) == c.panel) << panel;
        EXPECT_EQ(TextOf(kServer, "Panel/Title"), L(c.title));
        EXPECT_EQ(TextOf(kServer, "Panel/Text_Desc"), L(c.body));
        EXPECT_EQ(TextOf(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_01/Text"), L(c.confirm));
        // The texts of both layouts are checked although the popup was opened with two buttons, so
        // the hidden single button has to be labelled as well.
        EXPECT_EQ(TextOf(kServer, "Panel/Btn_Set/Btn_OneBtn/Text"), "OK");
        EXPECT_EQ(TextOf(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_00/Text"), "Close");
    }
}

TEST_F(ServerPopupTest, ConfirmOpensTheStoreForUpdateAndChangesAccountForChangeAccountOnly)
{
    CPopupServer::ShowWithBlackBG(P::UPDATE, false, Recorder());
    EXPECT_TRUE(Active(kServer, "Panel/BG_Black"));
    Settle();
    Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
    EXPECT_EQ(storeOpened, 1);
    EXPECT_EQ(accountChanges, 0);
    // Checked without settling first: the popup counts as closed as soon as the click has been
    // handled.
    EXPECT_FALSE(ui->IsShowing(kServer));

    CPopupServer::Show(P::CONNECTION_LOST, false, nullptr);
    EXPECT_FALSE(Active(kServer, "Panel/BG_Black")) << "Show turns the black backdrop off";
    Settle();
    Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
    EXPECT_EQ(storeOpened, 1);
    EXPECT_EQ(accountChanges, 0);

    // The account change shows two buttons whatever was shown before.
    CPopupServer::Show(P::CONNECTION_LOST, false, nullptr);
    CPopupServer::ShowChangeAccountPopup(nullptr, Recorder());
    Settle();
    EXPECT_TRUE(Active(kServer, "Panel/Btn_Set/Btn_TwoBtn"));
    EXPECT_FALSE(Active(kServer, "Panel/Btn_Set/Btn_OneBtn"));
    Click(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_00");
    EXPECT_EQ(accountChanges, 0) << "close does not change the account";
    // With no callback the confirm button still has to change the account, so the action cannot
    // hang on a handler being given.
    CPopupServer::ShowChangeAccountPopup(nullptr, nullptr);
    Settle();
    Click(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_01");
    EXPECT_EQ(accountChanges, 1);
    EXPECT_EQ(storeOpened, 1);
}

// An answer belongs to the handler of the latest Show. Hide drops the handler without calling it,
// and a second Show on the open popup takes the first one's place without reporting a dismissal.
TEST_F(ServerPopupTest, HideAndAReplacingShowNeverCallTheEarlierHandler)
{
    CPopupServer::Show(P::UPDATE, true, Recorder());
    CPopupServer::Hide();
    Settle();
    EXPECT_FALSE(ui->IsShowing(kServer));
    EXPECT_TRUE(results.empty());

    int replaced = 0;
    CPopupServer::Show(P::UPDATE, true, [&](P, bool) { ++replaced; });
    CPopupServer::Show(P::CONNECTION_LOST, true, Recorder());
    Settle();
    Click(kServer, "Panel/Btn_Set/Btn_TwoBtn/Btn_00");
    EXPECT_EQ(replaced, 0);
    ASSERT_EQ(results.size(), 1u);
    // Kind and answer are compared together: the one answer comes from the second popup, and Close
    // makes it false.
    EXPECT_EQ(results[0], std::make_pair(P::CONNECTION_LOST, false));
}

// The waits bracket the delay. 0.4 s is 24 frames and the content is still off; 0.2 s more makes
// 36 frames and it is on, so the delay must end between the two.
TEST_F(ServerPopupTest, TheNetworkWaitShowsItsContentOnlyAfterTheDelayAndCannotBeDismissed)
{
    CPopupNetworkLoading::Show();
    EXPECT_TRUE(ui->IsShowing(kWait));
    EXPECT_FALSE(Active(kWait, "root"));
    Wait(0.4f);
    EXPECT_FALSE(Active(kWait, "root"));
    CPopupNetworkLoading::Hide();
    // 18 more frames bring the total to 42, past the point where the content would have appeared,
    // so Hide has to cancel the pending delay as well.
    Wait(0.3f);
    EXPECT_FALSE(ui->IsShowing(kWait));
    // Reads the object's own flag, because content inside a hidden popup would look inactive
    // whatever its flag said.
    EXPECT_FALSE(Child(kWait, "root")->activeSelf()) << "a short request never shows the content";

    CPopupNetworkLoading::Show();
    Wait(0.4f);
    EXPECT_FALSE(Active(kWait, "root")) << "the delay restarts on each show";
    Wait(0.2f);
    EXPECT_TRUE(Active(kWait, "root"));
    PressBack();
    ClickBlocker();
    EXPECT_TRUE(ui->IsShowing(kWait));
    CPopupNetworkLoading::Hide();
    Settle();

    CPopupNetworkLoading::ShowWithoutDelay();
    EXPECT_TRUE(Active(kWait, "root"));
    CPopupNetworkLoading::Hide();
}

} // namespace
} // namespace ExpansionMap::testing

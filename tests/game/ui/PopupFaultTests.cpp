/*
 * Sends the popup stack through overlapping opens and closes, repeated requests and missing
 * prefabs, then checks what is left open. The overlap comes from leaving out Settle() between two
 * calls, so the second one meets a popup that is still closing; a later Settle() lets everything
 * play out before the end state is read. The last fixture points the content root at a pruned copy
 * before the UI is built and resets it after teardown.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include <filesystem>
#include <memory>

#include "engine/resources/Resources.h"
#include "game/ui/CExclusivePopupManager.h"
#include "game/ui/CPopupConfirm.h"
#include "game/ui/CPopupDialog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
constexpr S kDialog = S::POPUP_DIALOG_COMMON;

class PopupFaultTest : public UiFrameworkTest
{
protected:
    // Adds a half before the truncating cast, so 0.999 gives 100 and a small float error cannot
    // fail an exact comparison. Without a CanvasGroup the result is -1, which no alpha from 0 to 1
    // can give.
    int RootAlphaPercent(S state) const
    {
        auto* group = Object(state)->GetComponent<lumar::ui::CanvasGroup>();
        return group ? static_cast<int>(group->alpha * 100.0f + 0.5f) : -1;
    }
};

TEST_F(PopupFaultTest, APopupOpenedWhileAnotherClosesLeavesOnlyItOpen)
{
    ui->show(S::POPUP_OPTION);
    Settle();
    ui->hide(S::POPUP_OPTION);
    CPopupDialog::Show_OK(false, "popup_exit_title", "popup_exit_desc", nullptr);
    // hide() takes the option popup off the stack at once, so the dialog is alone there before any
    // transition has been waited out.
    EXPECT_EQ(Stack(), (std::vector<S>{kDialog}));
    Settle();
    EXPECT_FALSE(Object(S::POPUP_OPTION)->activeSelf());
    EXPECT_TRUE(ui->IsShowing(kDialog));
    EXPECT_TRUE(ui->popupBlocker()->gameObject().activeSelf());
    EXPECT_EQ(ui->popupBlocker()->transform().GetSiblingIndex(),
              Object(kDialog)->transform().GetSiblingIndex() - 1);
}

TEST_F(PopupFaultTest, APopupReopenedWhileItClosesStaysOpen)
{
    ui->show(S::POPUP_OPTION);
    Settle();
    ui->hide(S::POPUP_OPTION);
    driver.Step(2);
    ui->show(S::POPUP_OPTION);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_OPTION}));
    EXPECT_TRUE(ui->IsShowing(S::POPUP_OPTION));
    // A closing step that kept running after the reopening would leave the root faded or shrunk,
    // so full alpha and a scale of 1 are both required.
    EXPECT_EQ(RootAlphaPercent(S::POPUP_OPTION), 100);
    EXPECT_FLOAT_EQ(Object(S::POPUP_OPTION)->transform().localScale().x, 1.0f);
}

TEST_F(PopupFaultTest, ADialogAnswerThatOpensTheDialogAgainKeepsItOpenWithTheNewTexts)
{
    int second = 0;
    CPopupDialog::Show_OK(false, "popup_exit_title", "popup_exit_desc",
                          [&](DIALOG_CALLBACK)
                          {
                              // Runs inside the first answer. The dialog is hidden before its
                              // callback is called, so this reopens it in the middle of its own
                              // closing, with a new callback that must survive.
                              CPopupDialog::Show_CONFIRM(false, "common_error_title", "common_error_text",
                                                         [&](DIALOG_CALLBACK) { ++second; });
                          });
    Settle();
    Click(kDialog, "Btn_Set/Btn_OneBtn");
    Settle();
    EXPECT_TRUE(ui->IsShowing(kDialog));
    EXPECT_EQ(Stack(), (std::vector<S>{kDialog}));
    EXPECT_EQ(TextOf(kDialog, "Title_BG/Title"), "Error");
    EXPECT_EQ(RootAlphaPercent(kDialog), 100);
    Click(kDialog, "Btn_Set/Btn_OneBtn");
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(ui->IsShowing(kDialog));
}

TEST_F(PopupFaultTest, AClosingPopupTakesNoClicks)
{
    int answers = 0;
    CPopupDialog::Show_OK(false, "popup_exit_title", "popup_exit_desc", [&](DIALOG_CALLBACK) { ++answers; });
    Settle();
    // Taken once while the dialog rests, so both clicks hit the same screen point whatever the
    // closing does to the button.
    const glm::vec2 button = CentreOf(*Child(kDialog, "Btn_Set/Btn_OneBtn"));
    ClickAt(button);
    ClickAt(button);
    EXPECT_EQ(answers, 1);
}

TEST_F(PopupFaultTest, TheSamePopupTwiceInOneFrameIsOnePopup)
{
    int first = 0;
    int second = 0;
    CPopupConfirm::Show([&](CPopupConfirm::RESPONSE, const std::any&) { ++first; }, {},
                        CPopupConfirm::BUTTON_TYPE::SINGLE, "A", "a");
    // Refills the popup opened just above: its callback, buttons and texts replace the first ones,
    // and the first caller gets no answer.
    CPopupConfirm::Show([&](CPopupConfirm::RESPONSE, const std::any&) { ++second; }, {},
                        CPopupConfirm::BUTTON_TYPE::DOUBLE, "B", "b");
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_CONFIRM}));
    Settle();
    EXPECT_EQ(TextOf(S::POPUP_CONFIRM, "Title"), "B");
    PressBack();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(ui->popupBlocker()->gameObject().activeSelf());

    // Through the queue: the first shows, the second waits once for it to close.
    ui->ShowPopup(S::POPUP_FISH_GET);
    ui->ShowPopup(S::POPUP_FISH_GET);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_FISH_GET}));
    EXPECT_EQ(ui->exclusivePopupManager()->waitingList(), (std::vector<S>{S::POPUP_FISH_GET}));
    ui->hide(S::POPUP_FISH_GET);
    Settle();
    // Closing the first showing used up the waiting entry, so the same state is on the stack again
    // and the list is empty.
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_FISH_GET}));
    EXPECT_TRUE(ui->IsShowing(S::POPUP_FISH_GET));
    EXPECT_TRUE(ui->exclusivePopupManager()->waitingList().empty());
}

// A content folder whose confirm popup and common dialog prefabs are missing.
class MissingPrefabTest : public UiFrameworkTest
{
protected:
    // Copies the content and deletes two prefabs from the copy only. The log capture has to exist
    // before the UI is created, because the missing prefabs are reported then.
    void BeforeCreate() override
    {
        namespace fs = std::filesystem;
        // Read before SetContentRoot() changes it, as all copies below start from here.
        const fs::path source = lumar::Resources::ContentRoot();
        fs::copy(source / "UI", folder.path() / "UI", fs::copy_options::recursive);
        fs::copy(source / "Sprites", folder.path() / "Sprites", fs::copy_options::recursive);
        // Copying a single file does not create its parent folders.
        fs::create_directories(folder.path() / "Table/common");
        fs::copy(source / "Table/common/Localization.csv", folder.path() / "Table/common/Localization.csv");
        fs::remove(folder.path() / "UI/prefabs/popups/Popup_Confirm.prefab.json");
        fs::remove(folder.path() / "UI/prefabs/popups/Popup_Dialog.prefab.json");
        lumar::Resources::SetContentRoot(folder.path());
        log = std::make_unique<lumar::testing::LogCapture>();
    }
    // The content root is static state shared by all tests, so it is reset here; otherwise later
    // tests would look in this fixture's temporary folder.
    void TearDown() override
    {
        UiFrameworkTest::TearDown();
        lumar::Resources::SetContentRoot({});
    }
    lumar::testing::TempDir folder;
    std::unique_ptr<lumar::testing::LogCapture> log;
};

TEST_F(MissingPrefabTest, TheScreenIsLoggedAndLeftOutAndTheRestWorks)
{
    EXPECT_TRUE(log->Contains("UI/prefabs/popups/Popup_Confirm"));
    EXPECT_TRUE(log->Contains("UI/prefabs/popups/Popup_Dialog"));
    EXPECT_FALSE(ui->is_exist(S::POPUP_CONFIRM));
    EXPECT_FALSE(ui->is_exist(kDialog));
    // A fixed count, so it has to follow when screens are added or taken away.
    EXPECT_EQ(ui->registrationOrder().size(), 38u);

    bool answered = false;
    // Showing a left out popup does nothing: no stack entry, and no answer either, not even a
    // cancel.
    CPopupConfirm::Show([&](CPopupConfirm::RESPONSE, const std::any&) { answered = true; }, {},
                        CPopupConfirm::BUTTON_TYPE::SINGLE, "A", "a");
    CPopupDialog::Show_OK(false, "popup_exit_title", "popup_exit_desc", nullptr);
    PressBack(); // the exit dialog is missing too
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(answered);

    ui->show(S::POPUP_OPTION);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_OPTION}));
    ui->hide(S::POPUP_OPTION);
    ui->OnCreatedUser();
    EXPECT_TRUE(ui->IsShowing(S::MAIN_UI));
}

} // namespace
} // namespace ExpansionMap::testing

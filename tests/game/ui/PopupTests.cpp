/*
 * Checks what the popups show and answer in ordinary use: the common dialog, the exclusive queue,
 * the confirm and item popups and the exception overlay. A static Show call fills the single
 * object of its state and keeps the callback; a button, the back key or, for some popups, the
 * blocker then hides it and calls that callback. Fixtures record the answers in members, so tests
 * that loop over cases clear them before each round and call Settle() before reopening the same
 * popup. The exception overlay is found by component type instead of by UI state and needs its own
 * cleanup.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include <any>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/platform/Clipboard.h"
#include "game/ui/CExceptionAlertPopup.h"
#include "game/ui/CExclusivePopupManager.h"
#include "game/ui/CPopupConfirm.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CPopupItemGet.h"

namespace ExpansionMap::testing
{
namespace
{

using S = UI_STATE;
constexpr S kDialog = S::POPUP_DIALOG_COMMON;

class PopupTest : public UiFrameworkTest
{
protected:
    // Records the dialog's answers and whether the dialog was already hidden when answered.
    CPopupDialog::Callback Recorder()
    {
        // Holds a plain pointer to the fixture, so the dialog must not call it once the test has
        // ended.
        return [this](DIALOG_CALLBACK result)
        {
            answers.push_back(result);
            // Read at the moment of the answer. After the click the dialog is hidden either way,
            // and the order of hiding and answering could no longer be told.
            hiddenWhenAnswered = !ui->IsShowing(kDialog);
        };
    }
    std::vector<DIALOG_CALLBACK> answers;
    // Overwritten by each answer and not cleared between rounds, so it counts only together with
    // the check that this round did answer.
    bool hiddenWhenAnswered = false;
};

// With the close button and both button sets off there is nothing to answer with, so the back key
// is swallowed too. A caller that opens this form has to end it with ForceHide().
TEST_F(PopupTest, TheNoButtonDialogIgnoresTheBackKeyUntilForceHide)
{
    CPopupDialog::Show_NoButton("common_error_title", "common_error_text");
    Settle();
    EXPECT_TRUE(ui->IsShowing(kDialog));
    EXPECT_FALSE(Active(kDialog, "Btn_Exit"));
    EXPECT_FALSE(Active(kDialog, "Btn_Set/Btn_OneBtn"));
    EXPECT_FALSE(Active(kDialog, "Btn_Set/Btn_TwoBtn"));
    EXPECT_EQ(TextOf(kDialog, "Text"), "Something went wrong. The game will close.");
    PressBack();
    ClickBlocker();
    EXPECT_TRUE(ui->IsShowing(kDialog));
    CPopupDialog::ForceHide();
    EXPECT_FALSE(ui->IsShowing(kDialog));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(PopupTest, ADialogWithoutTitleHidesTheTitleBackground)
{
    // An empty title key switches the title band off. The second call refills the same object and
    // has to switch it on again, or a titled dialog would lose its title after an untitled one.
    CPopupDialog::Show_OK(false, "", "popup_exit_desc", nullptr);
    EXPECT_FALSE(Active(kDialog, "Title_BG"));
    CPopupDialog::Show_OK(false, "popup_exit_title", "popup_exit_desc", nullptr);
    EXPECT_TRUE(Active(kDialog, "Title_BG"));
    EXPECT_EQ(TextOf(kDialog, "Title_BG/Title"), "Leave the sea?");
}

// The cases run one after another on the same open dialog, without hiding it in between. Each call
// must therefore also undo what the one before left: CONFIRM, for example, has to switch off the
// Btn_Exit that OK switched on.
TEST_F(PopupTest, ShowOperationsPickTheirButtonsAndCaptions)
{
    struct Case
    {
        const char* name;
        std::function<void()> show;
        // The two button sets exclude each other, so this one flag gives the expected state of
        // both.
        bool oneButton;
        const char* first;  // centre or left caption
        const char* second; // right caption
        bool closeButton;
    };
    const Case cases[] = {
        {"OK", [] { CPopupDialog::Show_OK(true, "popup_exit_title", "popup_exit_desc", nullptr); }, true,
         "OK", "", true},
        {"CONFIRM", [] { CPopupDialog::Show_CONFIRM(false, "popup_exit_title", "popup_exit_desc", nullptr); },
         true, "OK", "", false},
        {"CANCEL_OK",
         [] { CPopupDialog::Show_CANCEL_OK(true, "popup_exit_title", "popup_exit_desc", nullptr); }, false,
         "Cancel", "OK", true},
        {"CANCEL_CONFIRM",
         [] { CPopupDialog::Show_CANCEL_CONFIRM(false, "popup_exit_title", "popup_exit_desc", nullptr); },
         false, "Cancel", "OK", false},
        {"OneBtn record",
         []
         {
             // Fields not set here keep the record's defaults, and the row expects no close button
             // from them.
             CPopupDialog::ONE_BTN data;
             data.titleKey = "popup_exit_title";
             data.bodyKey = "popup_exit_desc";
             data.centerBtnKey = CPopupDialog::BUTTON_KEY::CANCEL;
             CPopupDialog::Show_OneBtn_Assemble(data);
         },
         true, "Cancel", "", false},
        {"TwoBtn assembled",
         []
         {
             // CONFIRM left and CANCEL right, the reverse of the CANCEL_OK row, so the captions
             // must follow the argument order and not a fixed place.
             CPopupDialog::Show_TwoBtn_Assemble(true, "popup_exit_title", "popup_exit_desc",
                                                CPopupDialog::BUTTON_KEY::CONFIRM,
                                                CPopupDialog::BUTTON_KEY::CANCEL, nullptr);
         },
         false, "OK", "Cancel", true},
        {"TwoBtn custom keys",
         []
         {
             // The captions are given as localization keys here: btn_get reads "Get" and
             // btn_confirm reads "OK".
             CPopupDialog::Show_TwoBtn_Custom(false, "popup_exit_title", "popup_exit_desc", "btn_get",
                                              "btn_confirm", nullptr);
         },
         false, "Get", "OK", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.show();
        EXPECT_TRUE(ui->IsShowing(kDialog));
        EXPECT_EQ(Active(kDialog, "Btn_Set/Btn_OneBtn"), c.oneButton);
        EXPECT_EQ(Active(kDialog, "Btn_Set/Btn_TwoBtn"), !c.oneButton);
        EXPECT_EQ(Active(kDialog, "Btn_Exit"), c.closeButton);
        // Of these two backgrounds a dialog normally has BG on; ShowBlur(false) swaps them, as the
        // custom text test checks.
        EXPECT_TRUE(Active(kDialog, "BG"));
        EXPECT_FALSE(Active(kDialog, "BG_Black2"));
        if (c.oneButton)
        {
            EXPECT_EQ(TextOf(kDialog, "Btn_Set/Btn_OneBtn/Text"), c.first);
        }
        else
        {
            EXPECT_EQ(TextOf(kDialog, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), c.first);
            EXPECT_EQ(TextOf(kDialog, "Btn_Set/Btn_TwoBtn/Btn_01/Text"), c.second);
        }
    }
    // The same dialog was refilled each time: it is on the stack once.
    EXPECT_EQ(Stack(), (std::vector<S>{kDialog}));
}

TEST_F(PopupTest, EachButtonHidesTheDialogThenAnswers)
{
    struct Case
    {
        const char* button;
        // Chooses the Show call, because Btn_00 and Btn_01 are active only in the two button form.
        // Both calls ask for the close button, so Btn_Exit could be tested with either.
        bool twoButtons;
        DIALOG_CALLBACK answer;
    };
    const Case cases[] = {
        {"Btn_Exit", false, DIALOG_CALLBACK::COMMON_CLOSE},
        {"Btn_Set/Btn_OneBtn", false, DIALOG_CALLBACK::ONEBTN_CENTER},
        {"Btn_Set/Btn_TwoBtn/Btn_00", true, DIALOG_CALLBACK::TWOBTN_LEFT},
        {"Btn_Set/Btn_TwoBtn/Btn_01", true, DIALOG_CALLBACK::TWOBTN_RIGHT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        answers.clear();
        if (c.twoButtons)
            CPopupDialog::Show_CANCEL_OK(true, "popup_exit_title", "popup_exit_desc", Recorder());
        else
            CPopupDialog::Show_OK(true, "popup_exit_title", "popup_exit_desc", Recorder());
        Settle();
        Click(kDialog, c.button);
        // Comparing the whole vector also fails on a second answer, not only on a wrong one.
        EXPECT_EQ(answers, std::vector<DIALOG_CALLBACK>{c.answer});
        EXPECT_TRUE(hiddenWhenAnswered);
        // Lets the closing end before the next round opens the same dialog again.
        Settle();
    }
}

// The back key gives the answer of Btn_Exit even when that button is off, so callers must handle
// COMMON_CLOSE although they never offered a close button.
TEST_F(PopupTest, TheBackKeyAnswersCloseAlsoWithoutTheCloseButton)
{
    for (bool twoButtons : {false, true})
    {
        SCOPED_TRACE(twoButtons ? "two buttons" : "one button");
        answers.clear();
        if (twoButtons)
            CPopupDialog::Show_CANCEL_CONFIRM(false, "popup_exit_title", "popup_exit_desc", Recorder());
        else
            CPopupDialog::Show_CONFIRM(false, "popup_exit_title", "popup_exit_desc", Recorder());
        Settle();
        // Guards the premise: with the close button present, the round would prove nothing about
        // dialogs without one.
        ASSERT_FALSE(Active(kDialog, "Btn_Exit"));
        PressBack();
        EXPECT_EQ(answers, std::vector<DIALOG_CALLBACK>{DIALOG_CALLBACK::COMMON_CLOSE});
        EXPECT_FALSE(ui->IsShowing(kDialog));
        Settle();
    }
}

TEST_F(PopupTest, TheBlockerBehindTheDialogDoesNothing)
{
    CPopupDialog::Show_OK(true, "popup_exit_title", "popup_exit_desc", Recorder());
    Settle();
    ClickBlocker();
    // The confirm and item popups differ here: a click on the blocker closes those and answers.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(ui->IsShowing(kDialog));
}

// The dialog keeps one callback. The one it replaces is dropped without a closing answer, so a
// caller must not rely on being answered when something else can open the dialog.
TEST_F(PopupTest, ASecondShowReplacesTheCallbackAndTheFirstCallerIsNeverAnswered)
{
    int first = 0;
    CPopupDialog::Show_OK(false, "popup_exit_title", "popup_exit_desc", [&](DIALOG_CALLBACK) { ++first; });
    CPopupDialog::Show_CONFIRM(false, "common_error_title", "common_error_text", Recorder());
    Settle();
    Click(kDialog, "Btn_Set/Btn_OneBtn");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(answers, std::vector<DIALOG_CALLBACK>{DIALOG_CALLBACK::ONEBTN_CENTER});
}

TEST_F(PopupTest, CustomTextReplacesTheLookedUpTexts)
{
    CPopupDialog::Show_CONFIRM(false, "", "common_error_text", nullptr);
    // Works on the dialog that is already open, so a Show call has to come first. The strings are
    // shown as they are, not looked up, and the custom title brings back the band that the empty
    // title key had switched off.
    CPopupDialog::SetCustomText("Error", "Something went wrong.\nErrorCode : InvalidReceipt");
    EXPECT_TRUE(Active(kDialog, "Title_BG"));
    EXPECT_EQ(TextOf(kDialog, "Title_BG/Title"), "Error");
    EXPECT_EQ(TextOf(kDialog, "Text"), "Something went wrong.\nErrorCode : InvalidReceipt");
    CPopupDialog::ShowBlur(false);
    EXPECT_FALSE(Active(kDialog, "BG"));
    EXPECT_TRUE(Active(kDialog, "BG_Black2"));
}

// A queued state waits as long as any popup is on the stack. It is in the waiting list at most
// once and leaves it when it is shown, not when it is closed.
TEST_F(PopupTest, TheExclusiveQueueShowsOneStateAtATimeWhenNoPopupIsOnTop)
{
    CExclusivePopupManager& queue = *ui->exclusivePopupManager();
    ui->show(S::POPUP_OPTION);
    ui->ShowPopup(S::POPUP_FISH_GET);
    // Already waiting, so this request adds nothing.
    ui->ShowPopup(S::POPUP_FISH_GET);
    ui->ShowPopup(S::POPUP_FISH_UNLOCKED);
    EXPECT_EQ(queue.waitingList(), (std::vector<S>{S::POPUP_FISH_GET, S::POPUP_FISH_UNLOCKED}));
    EXPECT_FALSE(ui->IsShowing(S::POPUP_FISH_GET));

    // Closing the last open popup shows the next queued one within hide() itself: the stack is
    // read right after it, with no frame run by the test.
    ui->hide(S::POPUP_OPTION);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_FISH_GET}));
    EXPECT_EQ(queue.waitingList(), (std::vector<S>{S::POPUP_FISH_UNLOCKED}));

    // Queued again while it is open: it left the list when shown, so it comes back after closing.
    ui->ShowPopup(S::POPUP_FISH_GET);
    // The list is now FISH_UNLOCKED, FISH_GET, so FISH_UNLOCKED comes up first and FISH_GET
    // returns after it.
    ui->hide(S::POPUP_FISH_GET);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_FISH_UNLOCKED}));
    ui->hide(S::POPUP_FISH_UNLOCKED);
    Settle();
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_FISH_GET}));
    EXPECT_TRUE(ui->IsShowing(S::POPUP_FISH_GET));
    ui->hide(S::POPUP_FISH_GET);
    EXPECT_TRUE(queue.waitingList().empty());
    EXPECT_TRUE(Stack().empty());
}

TEST_F(PopupTest, AQueuedPopupShowsAtOnceOverTheMainScreens)
{
    // The main screens do not go on the popup stack, so they do not hold the queue back.
    ui->OnCreatedUser();
    ui->ShowPopup(S::POPUP_FISH_GET);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_FISH_GET}));
}

class ConfirmTest : public UiFrameworkTest
{
protected:
    // Opens the popup with 7 as its parameter and waits until it rests. The callback unpacks the
    // parameter as an int, and any_cast throws if the popup hands back an empty value or another
    // type.
    void Open(CPopupConfirm::BUTTON_TYPE type)
    {
        CPopupConfirm::Show(
            [this](CPopupConfirm::RESPONSE r, const std::any& p)
            {
                response = r;
                param = std::any_cast<int>(p);
            },
            7, type, "Sell the fish?", "It goes back to the sea.");
        Settle();
    }
    // Empty until the popup answers, so no answer at all can be told from each RESPONSE value.
    std::optional<CPopupConfirm::RESPONSE> response;
    int param = 0;
};

TEST_F(ConfirmTest, EveryWayOutAnswersWithTheParameter)
{
    using R = CPopupConfirm::RESPONSE;
    using B = CPopupConfirm::BUTTON_TYPE;
    struct Case
    {
        const char* name;
        B type;
        std::function<void(ConfirmTest&)> act;
        R expected;
    };
    // Leaving without a choice, by the close button, the back key or the blocker, counts as CANCEL
    // and not as NO. NO comes only from the right button; the left and the single one give YES.
    const Case cases[] = {
        {"close button", B::DOUBLE, [](ConfirmTest& t) { t.Click(S::POPUP_CONFIRM, "Btn_Exit"); }, R::CANCEL},
        {"back key", B::DOUBLE, [](ConfirmTest& t) { t.PressBack(); }, R::CANCEL},
        {"blocker", B::SINGLE, [](ConfirmTest& t) { t.ClickBlocker(); }, R::CANCEL},
        {"single", B::SINGLE, [](ConfirmTest& t) { t.Click(S::POPUP_CONFIRM, "Btn_Set/Btn_OneBtn"); },
         R::YES},
        {"left", B::DOUBLE, [](ConfirmTest& t) { t.Click(S::POPUP_CONFIRM, "Btn_Set/Btn_TwoBtn/Btn_00"); },
         R::YES},
        {"right", B::DOUBLE, [](ConfirmTest& t) { t.Click(S::POPUP_CONFIRM, "Btn_Set/Btn_TwoBtn/Btn_01"); },
         R::NO},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        response.reset();
        // Cleared so that the 7 expected below must come from this round.
        param = 0;
        Open(c.type);
        EXPECT_EQ(Active(S::POPUP_CONFIRM, "Btn_Set/Btn_OneBtn"), c.type == B::SINGLE);
        EXPECT_EQ(Active(S::POPUP_CONFIRM, "Btn_Set/Btn_TwoBtn"), c.type == B::DOUBLE);
        EXPECT_EQ(TextOf(S::POPUP_CONFIRM, "Title"), "Sell the fish?");
        c.act(*this);
        // Has to be an ASSERT: the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(response.has_value());
        EXPECT_EQ(*response, c.expected);
        EXPECT_EQ(param, 7);
        EXPECT_FALSE(ui->IsShowing(S::POPUP_CONFIRM));
        Settle();
    }
}

// Adds nothing to the base; it gives the tests their own suite name and the lambdas below a type
// to take.
class ItemGetTest : public UiFrameworkTest
{
};

TEST_F(ItemGetTest, TheButtonTheBackKeyAndTheBlockerCloseItAndHandTheParameterBack)
{
    const std::function<void(ItemGetTest&)> ways[] = {
        [](ItemGetTest& t) { t.Click(S::POPUP_ITEMGET, "Btn_Set/Btn_OneBtn"); },
        [](ItemGetTest& t) { t.PressBack(); },
        [](ItemGetTest& t) { t.ClickBlocker(); },
    };
    for (const auto& way : ways)
    {
        std::string got;
        // The parameter is wrapped in std::string on purpose. A bare literal would be stored as
        // const char*, and the any_cast in the callback would throw.
        CPopupItemGet::Show([&](const std::any& p) { got = std::any_cast<std::string>(p); },
                            std::string("pearl_30"), "icon_pearl", "30 pearls", "Thank you!");
        Settle();
        // No caption was passed, so the default appears; the next test passes "Thanks" as the last
        // argument and expects that.
        EXPECT_EQ(TextOf(S::POPUP_ITEMGET, "Btn_Set/Btn_OneBtn/Text"), "Get");
        EXPECT_EQ(TextOf(S::POPUP_ITEMGET, "Title"), "30 pearls");
        way(*this);
        EXPECT_EQ(got, "pearl_30");
        EXPECT_FALSE(ui->IsShowing(S::POPUP_ITEMGET));
        Settle();
    }
}

TEST_F(ItemGetTest, TheIconTakesItsSpriteAtNativeSizeAndAnUnknownNameHasNone)
{
    CPopupItemGet::Show(nullptr, {}, "icon_pearl", "30 pearls", "Thank you!", "Thanks");
    auto* icon = Child(S::POPUP_ITEMGET, "Icon")->GetComponent<lumar::ui::Image>();
    ASSERT_NE(icon->sprite(), nullptr);
    // Compares the layout size with the sprite's own size, so an icon stretched to a fixed box
    // would fail.
    EXPECT_EQ(lumar::ui::EnsureRect(icon->gameObject()).layout.sizeDelta, icon->sprite()->size());
    EXPECT_EQ(TextOf(S::POPUP_ITEMGET, "Btn_Set/Btn_OneBtn/Text"), "Thanks");
    // Refills the popup that is still open, so the pearl from the first call has to be cleared
    // when the new name is unknown.
    CPopupItemGet::Show(nullptr, {}, "no_such_sprite", "30 pearls", "Thank you!");
    EXPECT_EQ(icon->sprite(), nullptr);
}

class ExceptionAlertTest : public UiFrameworkTest
{
public:
    void TearDown() override
    {
        // Closing an overlay only deactivates its object, so closed ones are collected here as
        // well. Show adds to an overlay that is still open, and one surviving into the next test
        // would mix its text into that test.
        for (auto* overlay : lumar::GameObject::FindObjectsOfType<CExceptionAlertPopup>(true))
            lumar::GameObject::Destroy(&overlay->gameObject());
        UiFrameworkTest::TearDown();
    }
    // Click() needs a UI state, which the overlay does not have, so the button is found by its
    // path below the overlay. The path must exist, as the result of Find is used unchecked.
    void ClickOverlay(CExceptionAlertPopup& overlay, const char* path)
    {
        ClickAt(CentreOf(overlay.transform().Find(path)->gameObject()));
    }
};

TEST_F(ExceptionAlertTest, TextsCollectInOrderWithSeparatorsUntilClosed)
{
    const std::string separator(49, '-');
    CExceptionAlertPopup::Show("first <b>failure</b>");
    CExceptionAlertPopup::Show("second failure");
    auto* overlay = lumar::GameObject::FindObjectOfType<CExceptionAlertPopup>();
    ASSERT_NE(overlay, nullptr);
    // The separator follows each text, the last one too, so another text can simply be appended.
    const std::string both = "first <b>failure</b>\n" + separator + "\nsecond failure\n" + separator + "\n";
    EXPECT_EQ(overlay->totalText(), both);
    ASSERT_NE(overlay->inputErrorMsg, nullptr);
    EXPECT_EQ(overlay->inputErrorMsg->text, both);
    // With rich text on, the bold tags would be taken as formatting and the label would no longer
    // show what the copy button copies.
    EXPECT_FALSE(overlay->inputErrorMsg->richText);

    driver.Step(2);
    ClickOverlay(*overlay, "Panel/buttonCopy");
    EXPECT_EQ(CExceptionAlertPopup::Clipboard(), both);
    ClickOverlay(*overlay, "Panel/buttonClose");
    EXPECT_FALSE(overlay->gameObject().activeSelf());

    CExceptionAlertPopup::Show("third failure");
    auto* fresh = lumar::GameObject::FindObjectOfType<CExceptionAlertPopup>();
    ASSERT_NE(fresh, nullptr);
    // The closed overlay still exists as an inactive object, so the two pointers can be compared.
    // The next Show makes a new one, which starts without the old texts.
    EXPECT_NE(fresh, overlay);
    EXPECT_EQ(fresh->totalText(), "third failure\n" + separator + "\n");
}

TEST_F(ExceptionAlertTest, TheTextIsSelectableAndCopyableButNotEditable)
{
    CExceptionAlertPopup::Show("worker stalled");
    auto* overlay = lumar::GameObject::FindObjectOfType<CExceptionAlertPopup>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->inputError, nullptr);
    const std::string all = overlay->totalText();
    driver.Step(2);
    // A double click on the text selects all of it; Ctrl+C copies the selection.
    const glm::vec2 field = CentreOf(overlay->inputError->gameObject());
    ClickAt(field);
    ClickAt(field);
    EXPECT_TRUE(overlay->inputError->isFocused());
    EXPECT_EQ(overlay->inputError->SelectedText(), all);
    // Emptied first, so the text found later can only come from the Ctrl+C below.
    lumar::platform::Clipboard::SetText("");
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::LeftControl, true);
    // Queued in the same frame as Control, after it, so that C arrives with Control held.
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::C, true);
    driver.Step(1);
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::C, false);
    // Released before the typing below, which would otherwise arrive as Control combinations.
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::LeftControl, false);
    driver.Step(1);
    EXPECT_EQ(lumar::platform::Clipboard::GetText(), all);
    // Typing and deleting change nothing.
    lumar::platform::Input::QueueText("x");
    // The whole text was selected, so an editable field would replace all of it with the x and the
    // Backspace would then clear that too.
    driver.Step(1);
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Backspace, true);
    driver.Step(1);
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Backspace, false);
    driver.Step(1);
    EXPECT_EQ(overlay->inputError->text(), all);
    EXPECT_EQ(overlay->inputErrorMsg->text, all);
}

} // namespace
} // namespace ExpansionMap::testing

/*
 * Runs the screen registry with recording controllers on some screens and checks what show and
 * hide do to the stack, the blocker, the panel alpha and the messages sent. The stack decides who
 * gets input: the back key and a blocker click go to its top entry, and an empty stack turns the
 * back key into the exit dialog or the closing of the main menu. A test that counts show and hide
 * messages must call OnCreatedUser first, since none are sent before it.
 */
#include "tests/game/ui/UiFrameworkFixture.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/scene/MultiTouchDetector_UGUIButton.h"
#include "game/ui/CDragChecker.h"
#include "game/ui/CDraggableObject.h"
#include "game/ui/CUIFontChanger.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap::testing
{
namespace
{

// A screen controller that records the back key and blocker clicks it receives.
class RecordingScreen : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    // The controllers count and do nothing else, so a screen stays open after the key reaches it
    // and the stack does not change under the test.
    void OnClose() override { ++closes; }
    void OnPopupback() override { ++popupbacks; }
    int closes = 0;
    int popupbacks = 0;
};

// Two more controller types, so each recording popup can be reached through get_component.
class RecordingOption : public RecordingScreen
{
};
class RecordingAchievement : public RecordingScreen
{
};
class RecordingFriend : public RecordingScreen
{
};

class CUIManagerTest : public UiFrameworkTest
{
protected:
    // The bindings are static, keyed by state, and have to be made before the registry builds its
    // screens.
    void BeforeCreate() override
    {
        CUIManager::SetController<RecordingScreen>(UI_STATE::MAIN_UI);
        CUIManager::SetController<RecordingOption>(UI_STATE::POPUP_OPTION);
        CUIManager::SetController<RecordingAchievement>(UI_STATE::POPUP_ACHIEVEMENT);
        CUIManager::SetController<RecordingFriend>(UI_STATE::POPUP_NEW_FISH_FRIEND);
    }

    int BlockerIndex() const { return ui->popupBlocker()->transform().GetSiblingIndex(); }
    bool BlockerOn() const { return ui->popupBlocker()->gameObject().activeSelf(); }
    // A sibling index counts among the children of one parent, and a higher one draws later, on
    // top. Comparing two of them makes sense only for objects under the same parent.
    int IndexOf(UI_STATE state) const { return Object(state)->transform().GetSiblingIndex(); }
};

using S = UI_STATE;

TEST_F(CUIManagerTest, RegistersEveryStateInItsOrderWithItsPrefabAndHidesThem)
{
    // The list is compared in full and in order, so a new state has to be added here at its place
    // of registration.
    const std::vector<S> order = {S::MAIN_UI,
                                  S::MAIN_DEFAULT,
                                  S::MAIN_TOP,
                                  S::DATA_UI,
                                  S::TITLE_UI,
                                  S::TUTORIAL,
                                  S::POPUP_SERVER,
                                  S::POPUP_RATEUS,
                                  S::POPUP_ATTENDANCE_INITIAL,
                                  S::POPUP_ATTENDANCE_CONTINUITY,
                                  S::POPUP_CONFIRM,
                                  S::POPUP_FISH_MANAGEMENT,
                                  S::POPUP_SEND_FISH,
                                  S::POPUP_ADD_FISH_TANK,
                                  S::POPUP_FISH_DETAIL_INFO,
                                  S::POPUP_ACHIEVEMENT,
                                  S::POPUP_OPTION,
                                  S::POPUP_LANGUAGE,
                                  S::POPUP_ABOUT,
                                  S::POPUP_ADSOUT,
                                  S::POPUP_ABSENCE_REWARD,
                                  S::POPUP_GIFTBOX,
                                  S::POPUP_LEVELUP,
                                  S::POPUP_CAMERA,
                                  S::POPUP_ARTIFACT,
                                  S::POPUP_BOOSTER,
                                  S::POPUP_MIDASTAP,
                                  S::POPUP_MAILBOX,
                                  S::POPUP_DIALOG_COMMON,
                                  S::POPUP_DIALOG_TUTORIAL,
                                  S::POPUP_FISH_UNLOCKED,
                                  S::POPUP_CHARACTER_VIEW,
                                  S::POPUP_FISH_GET,
                                  S::POPUP_NEW_FISH_FRIEND,
                                  S::POPUP_NETWORK_LOADING,
                                  S::POPUP_ITEMGET,
                                  S::POPUP_PACKAGE_VIEW,
                                  S::EFFECT_VITALITY,
                                  S::NOTIFICATION,
                                  S::POPUP_DATA_CONFLICT};
    EXPECT_EQ(ui->registrationOrder(), order);
    for (S state : order)
    {
        lumar::GameObject* object = Object(state);
        ASSERT_NE(object, nullptr) << EnumName(state);
        // Membership in the popup layer is read from the enum's numbers, 7 to 38 inclusive. A
        // state inserted or renumbered in UI_STATE shifts this range, and the bounds must move
        // with it.
        const bool popup = static_cast<int>(state) >= 7 && static_cast<int>(state) <= 38;
        EXPECT_EQ(object->transform().parent() == &ui->popup_root()->transform(), popup) << EnumName(state);
        // The main screens are active in their prefabs and cannot be hidden.
        const bool shown = state == S::NOTIFICATION || state == S::MAIN_UI || state == S::MAIN_DEFAULT ||
                           state == S::MAIN_TOP;
        EXPECT_EQ(object->activeSelf(), shown) << EnumName(state);
    }
    // Screens keep their authored names, so canvas paths reach into them.
    EXPECT_EQ(lumar::TestDriver::Find("UI_Canvas/UI_Popup/Popup_Dialog"), Object(S::POPUP_DIALOG_COMMON));
    EXPECT_EQ(lumar::TestDriver::Find("UI_Canvas/UI_Main/Panel"), Child(S::MAIN_UI, "Panel"));
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(BlockerOn());
    EXPECT_NE(ui->get_component<RecordingOption>(), nullptr);
    // The screens draw below the popup layer, the tutorial above it, the toasts just below it.
    const int layer = ui->popup_root()->transform().GetSiblingIndex();
    EXPECT_LT(IndexOf(S::MAIN_UI), layer);
    EXPECT_LT(IndexOf(S::TITLE_UI), layer);
    EXPECT_LT(IndexOf(S::NOTIFICATION), layer);
    EXPECT_GT(IndexOf(S::TUTORIAL), layer);
}

TEST_F(CUIManagerTest, ShowingAStateThatIsActiveChangesNothing)
{
    MakeUser();
    // Without this call no show message would be counted, and comparing shows before and after
    // would prove nothing.
    ui->OnCreatedUser();
    ui->show(S::POPUP_OPTION);
    const int showsBefore = shows;
    const int blockerBefore = BlockerIndex();
    ui->show(S::POPUP_OPTION);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_OPTION}));
    EXPECT_EQ(shows, showsBefore);
    EXPECT_EQ(BlockerIndex(), blockerBefore);
    EXPECT_TRUE(BlockerOn());
}

TEST_F(CUIManagerTest, APopupOverAnotherDimsItsPanelAndTakesTheBlockerUntilItCloses)
{
    ui->show(S::POPUP_ACHIEVEMENT);
    ui->show(S::POPUP_OPTION);
    EXPECT_FLOAT_EQ(PanelAlpha(S::POPUP_ACHIEVEMENT), 0.2f);
    EXPECT_EQ(Stack().back(), S::POPUP_OPTION);
    EXPECT_TRUE(BlockerOn());
    // The blocker sits directly under the top popup: with the popup at index 5 it has to be at 4.
    // That leaves the popup clickable and covers everything lower in the layer.
    EXPECT_EQ(BlockerIndex(), IndexOf(S::POPUP_OPTION) - 1);

    ui->hide(S::POPUP_OPTION);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_ACHIEVEMENT}));
    EXPECT_FLOAT_EQ(PanelAlpha(S::POPUP_ACHIEVEMENT), 1.0f);
    EXPECT_TRUE(BlockerOn());
    EXPECT_EQ(BlockerIndex(), IndexOf(S::POPUP_ACHIEVEMENT) - 1);

    ui->hide(S::POPUP_ACHIEVEMENT);
    EXPECT_FALSE(BlockerOn());
}

TEST_F(CUIManagerTest, ClosingAScreenInTheMiddleKeepsTheOthersInOrderWithoutAlphaChanges)
{
    ui->show(S::POPUP_ACHIEVEMENT);
    ui->show(S::POPUP_ADSOUT);
    ui->show(S::POPUP_OPTION);
    ASSERT_FLOAT_EQ(PanelAlpha(S::POPUP_ACHIEVEMENT), 0.2f);
    ASSERT_FLOAT_EQ(PanelAlpha(S::POPUP_ADSOUT), 0.2f);
    ui->hide(S::POPUP_ADSOUT);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_ACHIEVEMENT, S::POPUP_OPTION}));
    // ACHIEVEMENT is still under OPTION, so it stays at 0.2. A panel returns to 1.0 when it
    // becomes the top one, which did not happen here.
    EXPECT_FLOAT_EQ(PanelAlpha(S::POPUP_ACHIEVEMENT), 0.2f);
    EXPECT_TRUE(BlockerOn());
    EXPECT_EQ(BlockerIndex(), IndexOf(S::POPUP_OPTION) - 1);
}

TEST_F(CUIManagerTest, HidingAStateOffTheStackLeavesTheStack)
{
    for (S offStack : {S::NOTIFICATION, S::TITLE_UI, S::POPUP_NEW_FISH_FRIEND, S::POPUP_LANGUAGE})
    {
        // Each row builds the same stack again. TITLE_UI is shown but does not enter the stack, so
        // hiding it, like hiding a state that was never opened, must not remove OPTION from the
        // top.
        ui->hide_all();
        ui->show(S::TITLE_UI);
        ui->show(S::POPUP_ACHIEVEMENT);
        ui->show(S::POPUP_OPTION);
        ui->hide(offStack);
        EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_ACHIEVEMENT, S::POPUP_OPTION})) << EnumName(offStack);
    }
}

TEST_F(CUIManagerTest, TheMainScreensCannotBeHidden)
{
    MakeUser();
    ui->OnCreatedUser();
    for (S main : {S::MAIN_UI, S::MAIN_DEFAULT, S::MAIN_TOP})
    {
        // Hiding a main screen is refused without a message, so the count has to stay the same as
        // well as the active flag.
        const int hidesBefore = hides;
        ui->hide(main);
        EXPECT_TRUE(Object(main)->activeSelf()) << EnumName(main);
        EXPECT_EQ(hides, hidesBefore) << EnumName(main);
    }
    EXPECT_TRUE(Stack().empty());
}

TEST_F(CUIManagerTest, AScreenSwitchedOffBehindTheRegistryIsOnTheStackOnceWhenShownAgain)
{
    ui->show(S::POPUP_OPTION);
    ui->show(S::POPUP_ACHIEVEMENT);
    // This goes past the registry, so OPTION stays at the bottom of the stack although it is off.
    // Showing it again has to move that entry to the top: [OPTION, ACHIEVEMENT] becomes
    // [ACHIEVEMENT, OPTION], not a list of three.
    CUIManager::set_active_obj(Object(S::POPUP_OPTION), false);
    ui->show(S::POPUP_OPTION);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_ACHIEVEMENT, S::POPUP_OPTION}));
}

TEST_F(CUIManagerTest, HidingTheTutorialUnderAPopupTurnsTheBlockerOff)
{
    ui->show(S::TUTORIAL);
    ui->show(S::POPUP_OPTION);
    ASSERT_TRUE(BlockerOn());
    ui->hide(S::TUTORIAL);
    EXPECT_FALSE(BlockerOn());
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_OPTION}));
}

TEST_F(CUIManagerTest, ThePopupOutsideTheBackKeyListLightsTheBlockerWithoutEnteringTheStack)
{
    ui->show(S::POPUP_NEW_FISH_FRIEND);
    EXPECT_TRUE(BlockerOn());
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(ui->IsPopup());
    Settle();
    ClickBlocker();
    // The click is handed to the top of the stack. This popup has a controller that could take it,
    // but it is not on the stack, so nothing arrives.
    EXPECT_EQ(ui->get_component<RecordingFriend>()->popupbacks, 0);
}

TEST_F(CUIManagerTest, MessagesStartOnceThePlayerExists)
{
    MakeUser();
    // The user exists by now, yet nothing is sent until OnCreatedUser has run.
    ui->show(S::TITLE_UI);
    ui->hide(S::TITLE_UI);
    ui->show(S::POPUP_OPTION);
    ui->hide(S::POPUP_OPTION);
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(hides, 0);

    ui->OnCreatedUser();
    // OnCreatedUser can show screens itself, so the counters start again from zero here.
    shows = hides = 0;
    ui->show(S::POPUP_OPTION);
    EXPECT_EQ(shows, 1);
    ui->hide(S::POPUP_OPTION);
    EXPECT_EQ(hides, 1);
    ui->show(S::TUTORIAL);
    ui->hide(S::TUTORIAL);
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(hides, 2);
}

TEST_F(CUIManagerTest, OnCreatedUserReopensTheMainScreensAndSetsThemUp)
{
    MakeUser();
    int initialized = 0;
    fakes->mainScreens.initializeMainScreens = [&] { ++initialized; };
    ui->show(S::TITLE_UI);
    ui->OnCreatedUser();
    EXPECT_FALSE(Object(S::TITLE_UI)->activeSelf());
    for (S main : {S::MAIN_UI, S::MAIN_DEFAULT, S::MAIN_TOP, S::NOTIFICATION})
        EXPECT_TRUE(Object(main)->activeSelf()) << EnumName(main);
    // The main screen was active from the start, so it does not enter the stack and the back key
    // on an empty stack reaches the exit dialog.
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(initialized, 1);
    ui->OnCreatedUser();
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(initialized, 2);
}

TEST_F(CUIManagerTest, IsPopupOnlyForAPopupOnTop)
{
    EXPECT_FALSE(ui->IsPopup());
    // A main screen that was switched off enters the stack when shown again.
    CUIManager::set_active_obj(Object(S::MAIN_UI), false);
    ui->show(S::MAIN_UI);
    ASSERT_EQ(Stack(), (std::vector<S>{S::MAIN_UI}));
    // Without an argument IsPopup looks at the top entry and wants a popup there. With a state it
    // looks for that entry anywhere in the stack, so MAIN_UI answers true even under OPTION.
    EXPECT_FALSE(ui->IsPopup());
    EXPECT_TRUE(ui->IsPopup(S::MAIN_UI));
    ui->show(S::POPUP_OPTION);
    EXPECT_TRUE(ui->IsPopup());
    EXPECT_TRUE(ui->IsPopup(S::MAIN_UI));
    EXPECT_FALSE(ui->IsPopup(S::POPUP_LANGUAGE));
}

TEST_F(CUIManagerTest, TheBackKeyClosesTheTopScreenOnly)
{
    ui->OnCreatedUser();
    ui->show(S::POPUP_ACHIEVEMENT);
    ui->show(S::POPUP_OPTION);
    Settle();
    PressBack();
    EXPECT_EQ(ui->get_component<RecordingOption>()->closes, 1);
    EXPECT_EQ(ui->get_component<RecordingAchievement>()->closes, 0);
    EXPECT_EQ(ui->get_component<RecordingScreen>()->closes, 0);
}

TEST_F(CUIManagerTest, BackKeyRules)
{
    struct Case
    {
        const char* name;
        bool menuOpen;
        bool tutorial;
        bool ignoreInput;
        int mainCloses;
        int skips;
        bool exitDialog;
    };
    // The last row has the menu open on purpose: with input allowed that case closes the menu, as
    // the second row shows, so a count of 0 proves that the flag wins.
    const Case cases[] = {
        {"empty stack, menu closed: exit dialog", false, false, false, 0, 0, true},
        {"empty stack, menu open: the main screen closes it", true, false, false, 1, 0, false},
        {"tutorial playing: only a skip", false, true, false, 0, 1, false},
        {"input ignored: nothing", true, false, true, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Closes the exit dialog that the row before may have opened, which would otherwise take
        // the key as the top screen.
        ui->hide_all();
        ui->show(S::MAIN_UI);
        ui->hide_all(); // MAIN_UI stays active, the stack is empty
        auto* main = ui->get_component<RecordingScreen>();
        main->closes = 0;
        int skips = 0;
        // The fakes refer to locals of this pass of the loop, so all three are set again for each
        // row before the key is pressed.
        fakes->mainScreens.isMainMenuOpen = [&] { return c.menuOpen; };
        fakes->tutorials.isTutorialPlaying = [&] { return c.tutorial; };
        fakes->tutorials.skipTutorial = [&] { ++skips; };
        ui->SetIgnoreInput(c.ignoreInput);
        PressBack();
        EXPECT_EQ(main->closes, c.mainCloses);
        EXPECT_EQ(skips, c.skips);
        EXPECT_EQ(ui->IsShowing(S::POPUP_DIALOG_COMMON), c.exitDialog);
        ui->SetIgnoreInput(false);
    }
}

TEST_F(CUIManagerTest, TheExitDialogQuitsOnlyOnItsRightButton)
{
    PressBack();
    Settle();
    ASSERT_TRUE(ui->IsShowing(S::POPUP_DIALOG_COMMON));
    EXPECT_EQ(TextOf(S::POPUP_DIALOG_COMMON, "Title_BG/Title"), "Leave the sea?");
    EXPECT_EQ(TextOf(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_00/Text"), "Cancel");
    EXPECT_FALSE(Active(S::POPUP_DIALOG_COMMON, "Btn_Exit"));
    // Btn_00 only closes the dialog. It has to be opened a second time before Btn_01 can be tried,
    // which is the one that quits.
    Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_00");
    EXPECT_FALSE(ui->IsShowing(S::POPUP_DIALOG_COMMON));
    EXPECT_EQ(quits, 0);

    Settle();
    PressBack();
    Settle();
    Click(S::POPUP_DIALOG_COMMON, "Btn_Set/Btn_TwoBtn/Btn_01");
    EXPECT_EQ(quits, 1);
}

TEST_F(CUIManagerTest, AClickOnTheBlockerReachesTheTopPopupOnly)
{
    ui->show(S::POPUP_ACHIEVEMENT);
    ui->show(S::POPUP_OPTION);
    Settle();
    ClickBlocker();
    EXPECT_EQ(ui->get_component<RecordingOption>()->popupbacks, 1);
    EXPECT_EQ(ui->get_component<RecordingAchievement>()->popupbacks, 0);
    // A click on the top popup's own frame is not a blocker click.
    Click(S::POPUP_OPTION, "Frame");
    EXPECT_EQ(ui->get_component<RecordingOption>()->popupbacks, 1);
}

TEST_F(CUIManagerTest, TheBlockerStopsClicksOnTheScreenBelow)
{
    ui->OnCreatedUser();
    lumar::GameObject* below = Child(S::MAIN_UI, "Panel");
    int clicks = 0;
    below->AddComponent<lumar::ui::Image>();
    CUIManager::add_button_event(below, [&] { ++clicks; });
    Settle();
    ClickAt(CentreOf(*below));
    // This first click proves that the button works, so a count still at 1 after the popup opens
    // is the blocker's doing.
    EXPECT_EQ(clicks, 1);
    ui->show(S::POPUP_OPTION);
    Settle();
    ClickBlocker();
    EXPECT_EQ(clicks, 1);
}

// The registry's multi-touch guard: a button pressed while another finger is down does not click.
TEST_F(CUIManagerTest, AButtonPressedWithASecondFingerDownDoesNotClick)
{
    using lumar::platform::Input;
    lumar::Transform* guard = ui->gameObject().transform().Find("MultiTouchDetector_UGUIButton");
    ASSERT_NE(guard, nullptr);
    EXPECT_NE(guard->gameObject().GetComponent<MultiTouchDetector_UGUIButton>(), nullptr);

    ui->OnCreatedUser();
    lumar::GameObject* button = Child(S::MAIN_UI, "Panel");
    int clicks = 0;
    button->AddComponent<lumar::ui::Image>();
    CUIManager::add_button_event(button, [&] { ++clicks; });
    Settle();
    const glm::vec2 at = CentreOf(*button);
    // Finger 1 is held away from the button for a whole frame before finger 2 presses it, so the
    // guard already sees one finger down. Finger 2 then presses and releases at the same point,
    // which alone would be a click.
    Input::QueueFingerDown(1, {20.0f, 20.0f});
    driver.Step(1);
    Input::QueueFingerDown(2, at);
    driver.Step(1);
    Input::QueueFingerUp(2, at);
    Input::QueueFingerUp(1, {20.0f, 20.0f});
    driver.Step(3);
    EXPECT_EQ(clicks, 0);
    ClickAt(at);
    EXPECT_EQ(clicks, 1) << "once every finger is up the button works again";
}

TEST_F(CUIManagerTest, TheButtonsOfAScreenPlayTheClickSound)
{
    int sounds = 0;
    fakes->sounds.buttonClick = [&] { ++sounds; };
    // Opened with show and not through the back key, because the exit dialog hides Btn_Exit.
    ui->show(S::POPUP_DIALOG_COMMON);
    Settle();
    Click(S::POPUP_DIALOG_COMMON, "Btn_Exit");
    EXPECT_EQ(sounds, 1);
}

TEST_F(CUIManagerTest, UtilitiesIgnoreANullObject)
{
    // The first three calls pass by simply returning. NONE has no object, so showing or hiding it
    // must leave the stack empty.
    CUIManager::add_button_event(nullptr, [] {});
    CUIManager::add_toggle_event(nullptr, [](bool) {});
    CUIManager::set_active_obj(nullptr, true);
    EXPECT_EQ(ui->get_object(S::NONE), nullptr);
    ui->show(S::NONE);
    ui->hide(S::NONE);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(CUIManagerTest, ActionScenesStopTapsAndTheBackKeyUntilRestored)
{
    MakeUser();
    int ignored = 0;
    int restored = 0;
    user->RegisterMessageHandler(GAME_MESSAGE::IGNORE_TAP_INPUT, [&](const GameMessageArgs&) { ++ignored; });
    user->RegisterMessageHandler(GAME_MESSAGE::RESTORE_TAP_INPUT,
                                 [&](const GameMessageArgs&) { ++restored; });
    ui->ClearUIForActionScene();
    EXPECT_EQ(ignored, 1);
    // The stack is empty, so an accepted key would open the exit dialog; its absence shows that
    // the key was held back.
    PressBack();
    EXPECT_FALSE(ui->IsShowing(S::POPUP_DIALOG_COMMON));
    ui->RestoreUI();
    EXPECT_EQ(restored, 1);
    PressBack();
    EXPECT_TRUE(ui->IsShowing(S::POPUP_DIALOG_COMMON));
}

TEST_F(CUIManagerTest, TheRegistryIsTheUiRootAndEveryTextOfItsScreensTakesTheLanguagesFont)
{
    EXPECT_EQ(UIRoot::Get(), &ui->gameObject());
    EXPECT_EQ(CUIFontChanger::fontJapanese, CUIManager::fontJapanese);
    EXPECT_EQ(CUIFontChanger::fontNational, CUIManager::fontNational);
    int texts = 0;
    for (S state : ui->registrationOrder())
    {
        // The argument true includes inactive objects. Most screens start hidden, and their texts
        // would be left out without it.
        for (lumar::ui::Text* text : Object(state)->GetComponentsInChildren<lumar::ui::Text>(true))
        {
            ++texts;
            EXPECT_NE(text->gameObject().GetComponent<CUIFontChanger>(), nullptr)
                << EnumName(state) << " " << text->gameObject().name();
        }
    }
    // Guards against a loop that finds no texts and so passes without checking anything.
    EXPECT_GT(texts, 10);
}

TEST_F(CUIManagerTest, TheBackKeyCancelsADragFirst)
{
    lumar::GameObject* copy = lumar::GameObject::Create("DraggedCopy");
    // The drag state is static, so the test can fake a drag without any pointer input. Cancelling
    // has to clear both fields and destroy the copy, which the weak reference reveals.
    CDragChecker::draggingObject = &copy->AddComponent<CDraggableObject>();
    CDragChecker::isDraggingGlobal = true;
    lumar::Weak<lumar::GameObject> watched(copy);
    ui->show(S::POPUP_OPTION);
    PressBack();
    EXPECT_EQ(CDragChecker::draggingObject.get(), nullptr);
    EXPECT_FALSE(CDragChecker::isDraggingGlobal);
    EXPECT_FALSE(watched);
    EXPECT_EQ(ui->get_component<RecordingOption>()->closes, 1) << "the key still goes to the top popup";
}

TEST_F(CUIManagerTest, ForceDestroyDropsTheRegistryAndCreateMakesANewOneInTheSameFrame)
{
    lumar::Weak<CUIManager> first(ui);
    // The old registry is disowned at once but may be destroyed only in the next frame, so it can
    // still exist beside the one that Create makes.
    CUIManager::ForceDestroy();
    EXPECT_FALSE(CUIManager::Exists());
    CUIManager::Create();
    // ui is pointed at the new registry because the helpers, Stack among them, work on it.
    ui = &CUIManager::Instance();
    EXPECT_NE(ui, first.get());
    EXPECT_FALSE(ui->isDestroyed());
    EXPECT_EQ(CUIManager::Get(), ui);
    // The old registry is gone after this step. Its teardown must not clear the instance, which
    // already belongs to the new one.
    driver.Step(1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(CUIManager::Get(), ui);
    ui->show(S::POPUP_OPTION);
    EXPECT_EQ(Stack(), (std::vector<S>{S::POPUP_OPTION}));
}

TEST_F(CUIManagerTest, AWorldPointInFrontOfTheMainCameraLandsWhereTheCameraSeesIt)
{
    lumar::GameObject* eye = lumar::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto& camera = eye->AddComponent<lumar::render::Camera>();
    // The camera keeps its default place and looks along +z, so a point at (0, 0, 10) is straight
    // ahead and has to land at half the canvas size, within one unit.
    const glm::vec3 ahead(0.0f, 0.0f, 10.0f);
    const glm::vec2 centre = ui->WorldToUISpace(ahead);
    EXPECT_NEAR(centre.x, ui->canvas()->CanvasSize().x / 2.0f, 1.0f);
    EXPECT_NEAR(centre.y, ui->canvas()->CanvasSize().y / 2.0f, 1.0f);
    const glm::vec2 right = ui->WorldToUISpace(ahead + glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_GT(right.x, centre.x + 10.0f);
    // Canvas and screen units can differ, so the result is converted back before it is compared
    // with the camera's own projection.
    const glm::vec2 back = ui->canvas()->CanvasToScreen(centre);
    const glm::vec3 seen = camera.WorldToScreenPoint(ahead);
    EXPECT_NEAR(back.x, seen.x, 0.01f);
    EXPECT_NEAR(back.y, seen.y, 0.01f);
    lumar::GameObject::Destroy(eye);
}

} // namespace
} // namespace ExpansionMap::testing

// The tutorial overlay: the screen-touch guard, the target button with its hole in the dim, button
// blocking, the arrow and the message box following their targets, the show and hide animation, the
// skip toggle and the multi-touch switch.
#include <gtest/gtest.h>

#include "tests/game/tutorial/TutorialOverlayFixture.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CPopupTutorialDialog.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/tutorial/CTutorialUIDim.h"
#include "game/ui/widgets/CLongClickButton.h"

namespace ExpansionMap
{
namespace
{

using TutorialDefine::ARROW_DIRECTION;
using TutorialDefine::END_CONDITION;
using TutorialDefine::MESSAGE_TYPE;
using ActiveAnimation = CTutorialUI::ActiveAnimation;

// Tests here share one pattern: Start() brings up the overlay at scene 1 of sequence 401,
// AdvanceTo moves on when another end condition is needed, and the overlay is then set up by hand,
// given frames through the driver and checked. Scene 1 ends on a screen touch, scene 2 on a click
// of the target, scene 3 from code. Changes such as a moved target reach the overlay in a later
// frame, so step the driver before measuring anything.
class TutorialOverlayTests : public TutorialTest::OverlayFixture
{
protected:
    // Ends scenes by code until `scene` plays.
    void AdvanceTo(int scene)
    {
        // Each pass ends one scene, so going from scene 1 to 3 takes two passes. The _isPlaying()
        // test stops the loop if the sequence ends before the wanted scene is reached, since the
        // scene number might then never get there.
        while (manager->scene() < scene && manager->_isPlaying())
            manager->OnEndScene(TutorialDefine::SCENE_END_CODE::CODE_EVENT);
        // Also fails when the manager is already past the wanted scene, because the loop cannot go
        // back. A failed ASSERT in a helper returns from the helper alone, so the calling test
        // still runs on.
        ASSERT_EQ(manager->scene(), scene);
        driver.Step(1);
    }

    // True only when the object and all its parents are active, unlike activeSelf(), which ignores
    // the parents. Null counts as inactive, so an EXPECT_FALSE on a mistyped path passes too; the
    // prefab test below keeps the paths it lists honest.
    static bool Active(const lumar::GameObject* object)
    {
        return object != nullptr && object->activeInHierarchy();
    }

    // Looks up a descendant by its slash-separated path below the overlay's root, and gives null
    // when the path leads nowhere. The root itself must exist, because it is dereferenced
    // unchecked.
    lumar::GameObject* OverlayChild(const char* path) const
    {
        lumar::Transform* t = ui->get_object(UI_STATE::TUTORIAL)->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
};

// Checks the state right after Start(), before any frame is stepped by the test: the overlay is
// up, while the skip dialog already exists inside it but stays hidden until the skip toggle opens
// it.
TEST_F(TutorialOverlayTests, OpeningBuildsTheOverlayOverEveryScreenWithTheSkipDialogInside)
{
    CTutorialUI& overlay = Start();
    ASSERT_TRUE(overlay.isInit());
    EXPECT_TRUE(Active(&overlay.gameObject()));
    // Drawn above the popup layer.
    EXPECT_GT(overlay.transform().GetSiblingIndex(), ui->popup_root()->transform().GetSiblingIndex());
    CPopupTutorialDialog* dialog = overlay.tutorialDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->transform().parent(), overlay.transform().Find("SkipDialogParent"));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    // The dialog's touch blocker moved behind the dialog's content.
    lumar::Transform* blocker = dialog->transform().Find("Dialog_TouchLock");
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->GetSiblingIndex(), 0);
}

// Code finds these children by name, so renaming or moving one in the prefab breaks the lookup
// without a build error. The path loop uses EXPECT with the path as its message, so one run lists
// each missing child instead of stopping at the first.
TEST_F(TutorialOverlayTests, ThePrefabHoldsEveryChildTheOverlayLooksUp)
{
    lumar::GameObject* overlay = ui->get_object(UI_STATE::TUTORIAL);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->name(), "Tutorial");
    for (const char* path : {"TouchLock",
                             "TouchLock_Top",
                             "TouchLock_Bottom",
                             "Arrow",
                             "Arrow/Arrow_Top",
                             "Arrow/Arrow_Bottom",
                             "Arrow/Arrow_Left",
                             "Arrow/Arrow_Right",
                             "Talk_Area",
                             "Talk_Area/BG",
                             "Talk_Area/BG/Text",
                             "Talk_Area/BG/Text/Arrow/Icon-Down",
                             "Talk_Area/BG/Text/Arrow/Icon-Up",
                             "Tutorial_1/Text_Set",
                             "Tap_Btn",
                             "Tap_Btn/Tap",
                             "Skip_Btn/Btn_Skip",
                             "TempParent",
                             "SkipDialogParent",
                             "SkipDialogParent/Dialog_TouchLock"})
        EXPECT_NE(OverlayChild(path), nullptr) << path;
    for (const char* animated : {"Arrow", "Talk_Area", "Tap_Btn"})
    {
        auto* animator = OverlayChild(animated)->GetComponent<lumar::anim::Animator>();
        ASSERT_NE(animator, nullptr) << animated;
        ASSERT_NE(animator->controller(), nullptr) << animated;
        // Play's result serves as the check that the controller has a state under each key, so the
        // on and off animations can be started by those names.
        for (const char* state : {ActiveAnimation::ANIM_KEY_ON, ActiveAnimation::ANIM_KEY_OFF})
            EXPECT_TRUE(animator->Play(state, -1, 0.0f)) << animated << " " << state;
    }
    // The tag exempts a button from the blocking that a set target brings. Without it on the skip
    // button and the dialog's buttons, a player could not leave the tutorial during a target
    // scene.
    EXPECT_TRUE(OverlayChild("Skip_Btn/Btn_Skip")->CompareTag(CTutorialUI::kUnblockedTag));
    lumar::GameObject* dialog = ui->get_object(UI_STATE::POPUP_DIALOG_TUTORIAL);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->name(), "Popup_Dialog_Tutorial");
    EXPECT_NE(dialog->GetComponent<CPopupTutorialDialog>(), nullptr);
    for (const char* button : {"Btn_Set/Btn_TwoBtn/Btn_00", "Btn_Set/Btn_TwoBtn/Btn_01", "Btn_Exit"})
    {
        lumar::Transform* t = dialog->transform().Find(button);
        ASSERT_NE(t, nullptr) << button;
        EXPECT_TRUE(t->gameObject().CompareTag(CTutorialUI::kUnblockedTag)) << button << " is never blocked";
    }
}

// The component is taken straight from the UI and Start() is never called, so nothing has
// initialized the overlay. Open must then refuse to activate the object, and Close must cope with
// an overlay that was never opened.
TEST_F(TutorialOverlayTests, OpenAndCloseBeforeInitializeLeaveTheOverlayInactive)
{
    CTutorialUI* overlay = ui->get_component<CTutorialUI>();
    ASSERT_NE(overlay, nullptr);
    overlay->Open();
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    overlay->Close();
    EXPECT_FALSE(overlay->gameObject().activeSelf());
}

// The two touch times lie on either side of the 2 s guard, and each is tried at time scale 1 and
// 0. With scale 0, scaled time would stand still and the 2.1 s touch could never end the scene, so
// those rows prove that the guard counts unscaled time.
TEST_F(TutorialOverlayTests, ScreenTouchEndsTheSceneOnlyAfterTwoSecondsOfUnscaledTime)
{
    struct Case
    {
        float timeScale;
        float touchAfter; // seconds after the scene started
        bool ends;
    };
    const Case cases[] = {{1.0f, 1.5f, false}, {1.0f, 2.1f, true}, {0.0f, 1.5f, false}, {0.0f, 2.1f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("time scale " + std::to_string(c.timeScale) + ", touch after " +
                     std::to_string(c.touchAfter));
        // Each case needs a fresh world. gtest has already called SetUp and will call TearDown
        // after the body, so tearing down first and setting up second keeps the calls paired.
        // References taken from the previous case are dead after this, which is why the overlay is
        // fetched anew below.
        TearDown();
        SetUp();
        user->userData().tutorialManagement = {}; // the saved store outlives the player
        CTutorialUI& overlay = Start();
        ASSERT_EQ(manager->scene(), 1);
        lumar::Time::SetTimeScale(c.timeScale);
        // One frame at 60 per second is left out of the wait because Tap runs frames of its own.
        // For the 2.1 s case the wait is about 2.083 s, still past the guard.
        Wait(c.touchAfter - 1.0f / 60.0f);
        Tap(ScreenCentre());
        EXPECT_EQ(manager->scene(), c.ends ? 2 : 1);
        // An early touch leaves scene 1 running with its guard still on. A late one moves to scene
        // 2, where isLockTime() is false from the start.
        EXPECT_EQ(overlay.isLockTime(), !c.ends) << "the next scene ends on a UI touch: no guard";
    }
}

// Scene 2 is tapped both at once and after 2.5 s, and scene 3 after 2.5 s. The long waits rule out
// the guard as the reason the touch is ignored: the end condition of the scene is what decides.
TEST_F(TutorialOverlayTests, LockTouchesEndOnlyScreenTouchScenes)
{
    CTutorialUI& overlay = Start();
    AdvanceTo(2); // UI touch
    EXPECT_FALSE(overlay.isLockTime());
    Tap(ScreenCentre());
    Wait(2.5f);
    Tap(ScreenCentre());
    EXPECT_EQ(manager->scene(), 2);
    AdvanceTo(3); // code
    Wait(2.5f);
    Tap(ScreenCentre());
    EXPECT_EQ(manager->scene(), 3);
}

// The handler is registered before Start() so that it is in place when scene 1 begins. If the
// overlay ended the scene after running the handler, the single touch would count twice and the
// manager would stand at scene 3 instead of 2.
TEST_F(TutorialOverlayTests, LockTouchRunsTheSceneHandlerOnceTheGuardAllowsIt)
{
    int touched = 0;
    // The handler ends scene 1 itself; the touch must not end the scene that follows as well.
    manager->AddTutorialAction(401, 1, nullptr,
                               [&]
                               {
                                   ++touched;
                                   manager->OnEndScene(TutorialDefine::SCENE_END_CODE::CODE_EVENT);
                               });
    Start();
    Tap(ScreenCentre());
    EXPECT_EQ(touched, 0) << "inside the 2 s guard";
    Wait(2.1f);
    Tap(ScreenCentre());
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(manager->scene(), 2);
}

// The target spans (400, 300) to (680, 420), so its centre is (540, 360), and the hole is that
// rectangle grown by kHoleMargin on each side. Touches are tried outside the hole first, since the
// click on the target ends the scene and removes the hole.
TEST_F(TutorialOverlayTests, OnlyTheTargetTakesTouchesThroughTheHoleInTheDim)
{
    int targetClicks = 0;
    int otherClicks = 0;
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420}, &targetClicks);
    lumar::ui::Button& other = MakeButton("Other", {100, 1500}, {400, 1650}, &otherClicks);
    CTutorialUI& overlay = Start();
    AdvanceTo(2);
    overlay.SetTarget_Button(&target.gameObject());
    driver.Step(1);

    // With a target set, the full-screen lock gives way to the dim with its hole; left active, it
    // would take the target's touches as well.
    EXPECT_FALSE(Active(overlay.touchLock()));
    const std::optional<lumar::ui::Rect> hole = overlay.holeRect();
    ASSERT_TRUE(hole.has_value());
    EXPECT_EQ(hole->min, glm::vec2(400 - CTutorialUI::kHoleMargin, 300 - CTutorialUI::kHoleMargin));
    EXPECT_EQ(hole->max, glm::vec2(680 + CTutorialUI::kHoleMargin, 420 + CTutorialUI::kHoleMargin));

    // The taps land on the other button at (250, 1575), at the screen centre and near a corner.
    // None may reach a button or end the scene.
    for (glm::vec2 elsewhere : {Centre(other.gameObject()), ScreenCentre(), glm::vec2(20, 20)})
        Tap(elsewhere);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(manager->scene(), 2);

    Tap(Centre(target.gameObject()));
    EXPECT_EQ(targetClicks, 1) << "the target's own listeners run";
    EXPECT_EQ(manager->scene(), 3) << "the target's click ends the scene";
    EXPECT_EQ(overlay.targetButtonObject(), nullptr);
    // The one listener left is the click counter that MakeButton added. A count of 2 would mean
    // that a later click on this button still called into the overlay.
    EXPECT_EQ(target.onClick.Count(), 1u) << "the overlay's hook came off the target";
    EXPECT_FALSE(overlay.holeRect().has_value());
}

// The target keeps its size of 280 x 120, so with its lower corner moved from (400, 300) to (100,
// 900) its centre becomes (240, 960). The tap there proves that the way through the dim moved
// along with the reported rectangle.
TEST_F(TutorialOverlayTests, TheHoleFollowsAMovingTarget)
{
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420});
    CTutorialUI& overlay = Start();
    AdvanceTo(2);
    overlay.SetTarget_Button(&target.gameObject());
    driver.Step(1);
    lumar::ui::EnsureRect(target.gameObject()).SetAnchoredPosition({100, 900});
    // The hole is measured again while frames run, so without this step holeRect() could still
    // describe the old place.
    driver.Step(1);
    ASSERT_TRUE(overlay.holeRect().has_value());
    EXPECT_EQ(overlay.holeRect()->min,
              glm::vec2(100 - CTutorialUI::kHoleMargin, 900 - CTutorialUI::kHoleMargin));
    Tap({240, 960});
    EXPECT_EQ(manager->scene(), 3);
}

// Checks that a press on a foreign button disables it for as long as the finger is down, and that
// the release brings back the state it had, not simply an enabled one. The last case guards that
// difference: a button that started disabled must still be disabled afterwards.
TEST_F(TutorialOverlayTests, PressingAnotherButtonBlocksItWhileTheFingerStaysDown)
{
    struct Case
    {
        const char* name;
        bool withTarget;
        bool tagged;
        bool startsEnabled;
        bool blocked;
    };
    const Case cases[] = {
        {"untagged button under a target", true, false, true, true},
        {"button tagged Tutorial_UI", true, true, true, false},
        {"no target set", false, false, true, false},
        {"a disabled button stays disabled", true, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        user->userData().tutorialManagement = {};
        // The other button lies over the target's hole, so a finger can reach it.
        lumar::ui::Button& target = MakeButton("Target", {300, 300}, {780, 600});
        // Made after the target and lying inside its area, so the press at (690, 525) falls within
        // the hole and the dim does not stop it.
        lumar::ui::Button& other = MakeButton("Other", {600, 450}, {780, 600});
        if (c.tagged)
            other.gameObject().SetTag(CTutorialUI::kUnblockedTag);
        other.SetEnabled(c.startsEnabled);
        CTutorialUI& overlay = Start();
        AdvanceTo(2);
        // With no target there is no hole to press through, so the full-screen lock is switched
        // off instead. Otherwise the lock would take the press and the case would prove nothing
        // about blocking.
        if (c.withTarget)
            overlay.SetTarget_Button(&target.gameObject());
        else
            overlay.Set_LockVisible(false);
        driver.Step(1);
        const glm::vec2 at = Centre(other.gameObject());
        Press(at);
        driver.Step(2);
        // Read while the finger is still down. A blocked button must be off; for the others the
        // press must have changed nothing.
        EXPECT_EQ(other.enabled(), c.blocked ? false : c.startsEnabled);
        Release(at);
        driver.Step(1);
        EXPECT_EQ(other.enabled(), c.startsEnabled) << "released: the state before the press comes back";
        // The target lies beneath the pressed button. Had the press or release fallen through to
        // it, the scene would have moved on to 3.
        EXPECT_EQ(manager->scene(), 2);
    }
}

// Setting the target turns useLongClick off, so holding the button for a second and letting go
// counts as a plain click and ends the scene. The flag belongs to the button, not the overlay, so
// it has to be restored when the scene is over.
TEST_F(TutorialOverlayTests, ALongClickTargetActsOnAShortPress)
{
    lumar::GameObject& object = MakeTarget("Target", {400, 300}, {680, 420});
    auto& longButton = object.AddComponent<CLongClickButton>();
    int longClicks = 0;
    longButton.onLongClicked.AddListener([&] { ++longClicks; });
    CTutorialUI& overlay = Start();
    AdvanceTo(2);
    overlay.SetTarget_Button(&object);
    EXPECT_FALSE(longButton.useLongClick);
    driver.Step(1);
    Press(Centre(object));
    Wait(1.0f); // longer than the hold that would start a long click
    Release(Centre(object));
    EXPECT_EQ(longClicks, 0);
    EXPECT_EQ(manager->scene(), 3);
    EXPECT_TRUE(longButton.useLongClick) << "the button's long click is back after the scene";
}

// A target that cannot be tapped would leave the player stuck behind the dim, so the manager gives
// up after kTargetWaitSeconds. The first absence lasts 5 s and the sequence goes on; the second
// runs half a second past the limit and ends it.
TEST_F(TutorialOverlayTests, ATargetThatIsGoneForTenSecondsEndsTheSequenceAsSkipped)
{
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420});
    CTutorialUI& overlay = Start();
    AdvanceTo(2);
    overlay.SetTarget_Button(&target.gameObject());
    driver.Step(1);
    target.gameObject().SetActive(false);
    Wait(5.0f);
    ASSERT_TRUE(manager->_isPlaying()) << "a short absence is waited out";
    target.gameObject().SetActive(true);
    driver.Step(1);
    target.gameObject().SetActive(false);
    lumar::Time::SetTimeScale(0.0f); // unscaled time bounds the wait
    Wait(CTutorialManager::kTargetWaitSeconds + 0.5f);
    EXPECT_FALSE(manager->_isPlaying());
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    // GetProgressOrNull gives null when nothing is saved for the sequence, so the pointer is
    // asserted before it is read. A skipped sequence must leave a saved entry, or it would count
    // as unplayed.
    const auto* progress = user->userData().tutorialManagement.GetProgressOrNull(401);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->scene, 5) << "saved as finished";
}

// A target folded to no size (its menu closed) can be tapped no more than a hidden one.
TEST_F(TutorialOverlayTests, ATargetFoldedToNoSizeGetsNoHoleAndEndsTheSequenceAsSkipped)
{
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420});
    CTutorialUI& overlay = Start();
    AdvanceTo(2);
    overlay.SetTarget_Button(&target.gameObject());
    driver.Step(1);
    ASSERT_TRUE(overlay.holeRect().has_value());
    target.gameObject().transform().SetLocalScale({0.0f, 1.0f, 1.0f});
    driver.Step(1);
    EXPECT_FALSE(overlay.holeRect().has_value()) << "no hole over a button of no size";
    Wait(CTutorialManager::kTargetWaitSeconds + 0.5f);
    EXPECT_FALSE(manager->_isPlaying());
    const auto* progress = user->userData().tutorialManagement.GetProgressOrNull(401);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->scene, 5) << "saved as finished";
}

// Builds a scene row in code, so layout tests know their exact numbers without depending on the
// loaded table. Arrow and message offsets count from the target's centre: with a centre of (540,
// 360) the arrow goes to (555, 490) and the box to (560, 700). The tail's x also counts from the
// target, not from the box.
RefTutorial Row(ARROW_DIRECTION arrow, MESSAGE_TYPE message)
{
    RefTutorial row;
    row.seq = 401;
    row.scene = 2;
    row.end_condition = END_CONDITION::UI_TOUCH;
    row.arrow_direction = arrow;
    row.arrow_relactive_x = 15.0f;
    row.arrow_relactive_y = 130.0f;
    row.msg_type = message;
    row.msg_x = 20.0f;
    row.msg_y = 340.0f;
    row.msg_anchor_min_x = row.msg_anchor_max_x = 0.5f;
    row.msg_anchor_min_y = row.msg_anchor_max_y = 0.5f;
    row.msg_tail_x = -30.0f;
    row.msg_key = "tutorial_1_06";
    return row;
}

// One overlay serves all the directions, so an arrow left over from the previous pass would show
// up as a second active child. The direction picks which child is shown; the offset from the
// target is the same for each.
TEST_F(TutorialOverlayTests, TheRowsArrowPointsAtTheTarget)
{
    struct Case
    {
        ARROW_DIRECTION direction;
        const char* arrow; // null: none shows
    };
    const Case cases[] = {{ARROW_DIRECTION::TOP, "Arrow/Arrow_Top"},
                          {ARROW_DIRECTION::BOTTOM, "Arrow/Arrow_Bottom"},
                          {ARROW_DIRECTION::LEFT, "Arrow/Arrow_Left"},
                          {ARROW_DIRECTION::RIGHT, "Arrow/Arrow_Right"},
                          {ARROW_DIRECTION::NONE, nullptr}};
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420});
    CTutorialUI& overlay = Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arrow ? c.arrow : "no arrow");
        const RefTutorial row = Row(c.direction, MESSAGE_TYPE::NONTAIL);
        // The order matters: the old layout is emptied and cleared before the new row is set,
        // SetUI lays out from that row, and the target comes last because its placement uses the
        // row's offsets.
        overlay.SetEmptyUI();
        overlay.Clear();
        overlay.SetTable(row);
        overlay.SetUI();
        overlay.SetTarget_Arrow(&target.gameObject());
        driver.Step(1);
        for (const char* path :
             {"Arrow/Arrow_Top", "Arrow/Arrow_Bottom", "Arrow/Arrow_Left", "Arrow/Arrow_Right"})
            EXPECT_EQ(OverlayChild(path)->activeSelf(), c.arrow != nullptr && std::string(path) == c.arrow)
                << path;
        if (c.arrow == nullptr)
        {
            EXPECT_EQ(overlay.currentArrow(), nullptr);
            continue;
        }
        ASSERT_EQ(overlay.currentArrow(), OverlayChild(c.arrow));
        const glm::vec2 pivot = lumar::ui::EnsureRect(*overlay.currentArrow()).CanvasPivot();
        // The target's centre (540, 360) plus the row's offset (15, 130) gives (555, 490). After
        // the move below the centre is (240, 960), so the arrow must stand at (255, 1090).
        EXPECT_EQ(pivot, glm::vec2(540 + 15, 360 + 130));
        // The arrow follows the target when it moves.
        lumar::ui::EnsureRect(target.gameObject()).SetAnchoredPosition({100, 900});
        driver.Step(1);
        EXPECT_EQ(lumar::ui::EnsureRect(*overlay.currentArrow()).CanvasPivot(),
                  glm::vec2(240 + 15, 960 + 130));
        // The target goes back to its first place, because the next case expects the arrow at the
        // original position again.
        lumar::ui::EnsureRect(target.gameObject()).SetAnchoredPosition({400, 300});
        driver.Step(1);
    }
}

// Tails depend on the message type: NONTAIL shows the box with neither icon, UP and DOWN show one
// each, and NONE shows no box, so its case stops before anything is measured.
TEST_F(TutorialOverlayTests, TheMessageBoxShowsTheTailOfItsTypeUnderTheTarget)
{
    struct Case
    {
        MESSAGE_TYPE type;
        bool box;
        bool up;
        bool down;
    };
    const Case cases[] = {{MESSAGE_TYPE::NONE, false, false, false},
                          {MESSAGE_TYPE::NONTAIL, true, false, false},
                          {MESSAGE_TYPE::UP, true, true, false},
                          {MESSAGE_TYPE::DOWN, true, false, true}};
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420});
    CTutorialUI& overlay = Start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(EnumName(c.type));
        const RefTutorial row = Row(ARROW_DIRECTION::NONE, c.type);
        overlay.SetEmptyUI();
        overlay.Clear();
        overlay.SetTable(row);
        overlay.SetUI();
        overlay.SetTarget_MessageBox(&target.gameObject());
        driver.Step(1);
        lumar::GameObject* box = overlay.messageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->activeSelf(), c.box);
        lumar::GameObject* up = OverlayChild("Talk_Area/BG/Text/Arrow/Icon-Up");
        lumar::GameObject* down = OverlayChild("Talk_Area/BG/Text/Arrow/Icon-Down");
        EXPECT_EQ(up->activeSelf(), c.up);
        EXPECT_EQ(down->activeSelf(), c.down);
        if (!c.box)
            continue;
        // The target's centre (540, 360) plus the row's (20, 340) puts the box at (560, 700). This
        // spot lies well inside the canvas, so no correction at the screen's edge changes it.
        EXPECT_EQ(lumar::ui::EnsureRect(*box).CanvasPivot(), glm::vec2(540 + 20, 360 + 340));
        EXPECT_EQ(box->transform().Find("Text")->gameObject().GetComponent<lumar::ui::Text>()->text,
                  "Open the menu to grow your sea.");
        // Measured once the box's show animation is over.
        Wait(ActiveAnimation::kTransitionSeconds);
        for (lumar::GameObject* tail : {up, down})
        {
            if (tail->activeSelf())
            {
                // The tail is placed from the target's centre: 540 - 30 = 510, which is 50 left of
                // the box's own x of 560. NONTAIL has neither icon active, so nothing is measured
                // for it.
                EXPECT_FLOAT_EQ(lumar::ui::EnsureRect(*tail).CanvasPivot().x, 540.0f - 30.0f);
            }
        }
    }
}

// In the "right" case the target's centre is x = 1010, so the box would be centred at 1030 and
// reach 1280, 200 past the canvas; it has to shift left while its tail stays with the target.
// "bottom" uses a negative y offset to push the box below the screen, the corner case breaks both
// limits at once, and "middle" needs no shift.
TEST_F(TutorialOverlayTests, TheMessageBoxStaysOnTheScreenAtTargetsNearItsEdges)
{
    // The canvas is 1080 x 1920; the box (500 x 210) stands 20 right of and 340 above or below the
    // target's centre, its tail 30 left of the target.
    struct Case
    {
        const char* name;
        glm::vec2 min, max; // the target
        MESSAGE_TYPE type;
        float msgY;
    };
    const Case cases[] = {{"right", {950, 800}, {1070, 880}, MESSAGE_TYPE::DOWN, 340},
                          {"left", {10, 800}, {130, 880}, MESSAGE_TYPE::DOWN, 340},
                          {"top", {480, 1800}, {600, 1900}, MESSAGE_TYPE::DOWN, 340},
                          {"bottom", {480, 10}, {600, 90}, MESSAGE_TYPE::UP, -340},
                          {"top right corner", {1000, 1830}, {1078, 1910}, MESSAGE_TYPE::DOWN, 340},
                          {"middle", {480, 800}, {600, 880}, MESSAGE_TYPE::DOWN, 340}};
    CTutorialUI& overlay = Start();
    const lumar::ui::Rect canvas{{0, 0}, {1080, 1920}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        lumar::ui::Button& target = MakeButton(c.name, c.min, c.max);
        RefTutorial row = Row(ARROW_DIRECTION::NONE, c.type);
        row.msg_y = c.msgY;
        overlay.SetEmptyUI();
        overlay.Clear();
        overlay.SetTable(row);
        overlay.SetUI();
        overlay.SetTarget_MessageBox(&target.gameObject());
        // The box is scaled while its show animation runs, so its rectangle is measured once that
        // is over.
        Wait(ActiveAnimation::kTransitionSeconds);
        lumar::GameObject* box = overlay.messageBox();
        ASSERT_TRUE(Active(box));
        const lumar::ui::Rect r = lumar::ui::EnsureRect(*box).CanvasRect();
        // The full width of 500 must survive: the box is to be moved onto the screen, not squeezed
        // to fit. The 0.01 tolerances here absorb float rounding.
        EXPECT_NEAR(r.width(), 500.0f, 0.01f);
        EXPECT_GE(r.min.x, canvas.min.x - 0.01f);
        EXPECT_LE(r.max.x, canvas.max.x + 0.01f);
        EXPECT_GE(r.min.y, canvas.min.y - 0.01f);
        EXPECT_LE(r.max.y, canvas.max.y + 0.01f);
        lumar::GameObject* tail =
            OverlayChild(c.type == MESSAGE_TYPE::UP ? "Talk_Area/BG/Text/Arrow/Icon-Up"
                                                    : "Talk_Area/BG/Text/Arrow/Icon-Down");
        ASSERT_TRUE(Active(tail));
        const lumar::ui::Rect t = lumar::ui::EnsureRect(*tail).CanvasRect();
        const float wanted = (c.min.x + c.max.x) * 0.5f - 30.0f;
        const float half = t.width() * 0.5f + CTutorialUI::kTailCornerMargin;
        // The tail wants to stand 30 left of the target's centre but must keep half its width plus
        // kTailCornerMargin from the box's sides. In the "left" case it wants x = 70 - 30 = 40; if
        // that is too near the box's left side, the clamp moves it right, and the next checks
        // still demand that it stays within the target's 10 to 130.
        EXPECT_NEAR(t.center().x, std::clamp(wanted, r.min.x + half, r.max.x - half), 0.01f);
        EXPECT_GE(t.center().x, c.min.x) << "the tail stays under the target";
        EXPECT_LE(t.center().x, c.max.x);
        // Each case makes its own target, so this one is destroyed and a frame is run before the
        // next case begins.
        lumar::GameObject::Destroy(&target.gameObject());
        driver.Step(1);
    }
}

// The skip dialog sets the time scale to 0, so animations driven by scaled time could freeze
// halfway. A scale of 1 shows that both shows ran to their end, and the box turning inactive shows
// that the hide did too, since the object is switched off when that animation finishes.
TEST_F(TutorialOverlayTests, TheBoxAndArrowPlayTheirShowAndHideWhileTimeIsStopped)
{
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420});
    CTutorialUI& overlay = Start();
    lumar::Time::SetTimeScale(0.0f);
    const RefTutorial row = Row(ARROW_DIRECTION::BOTTOM, MESSAGE_TYPE::DOWN);
    overlay.SetEmptyUI();
    overlay.Clear();
    overlay.SetTable(row);
    overlay.SetUI();
    overlay.SetTarget_Arrow(&target.gameObject());
    overlay.SetTarget_MessageBox(&target.gameObject());
    Wait(ActiveAnimation::kTransitionSeconds + 0.1f);
    lumar::GameObject* box = overlay.messageBox();
    lumar::GameObject* arrow = overlay.currentArrow();
    ASSERT_TRUE(Active(box));
    ASSERT_TRUE(Active(arrow));
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(arrow->transform().localScale().x, 1.0f);
    overlay.Set_MessageBoxVisible(false);
    Wait(ActiveAnimation::kTransitionSeconds + 0.1f);
    EXPECT_FALSE(box->activeSelf()) << "the hide ends on real time too";
}

// Overlap is measured as the area shared by the skip button and each HUD element, so edges that
// merely touch are allowed.
TEST_F(TutorialOverlayTests, TheSkipButtonCoversNoneOfTheHudsTopElements)
{
    CTutorialUI& overlay = Start();
    overlay.Set_SkipBtnVisible(true);
    lumar::GameObject* hud = ui->get_object(UI_STATE::MAIN_UI);
    ASSERT_NE(hud, nullptr);
    driver.Step(1);
    ASSERT_TRUE(Active(overlay.skipButton()));
    const lumar::ui::Rect skip = lumar::ui::EnsureRect(*overlay.skipButton()).CanvasRect();
    const char* hudItems[] = {
        "Main_Container/Container_Coming",
        "Main_Container/Container_Cost/Menu_Cost/Cost_Heart",
        "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set/Cost_Heart_Tab",
        "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set/Cost_Heart_Sec",
        "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set/Cost_Pearl",
        "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Fish",
        "Main_Container/Container_Cost/Menu_Cost/Button_Fish"};
    for (const char* path : hudItems)
    {
        SCOPED_TRACE(path);
        lumar::Transform* t = hud->transform().Find(path);
        ASSERT_NE(t, nullptr);
        const lumar::ui::Rect r = lumar::ui::EnsureRect(t->gameObject()).CanvasRect();
        // An element without area could never overlap anything, and its check would pass without
        // meaning. This makes sure that the layout has given it a real size first.
        ASSERT_GT(r.width() * r.height(), 0.0f);
        const lumar::ui::Rect both = skip.Intersect(r);
        EXPECT_EQ(both.width() * both.height(), 0.0f);
    }
}

// SetEmptyUI is the state between two scenes. The full-screen lock stays up so that no touch slips
// through to the game, while the skip button and the box vanish within the call itself: no frame
// is stepped before they are checked, so no hide animation may delay them.
TEST_F(TutorialOverlayTests, ScenesLayTheOverlayOutAndTheWaitBetweenThemHidesTheSkip)
{
    CTutorialUI& overlay = Start();
    driver.Step(1);
    EXPECT_TRUE(Active(overlay.touchLock()));
    EXPECT_TRUE(Active(overlay.skipButton()));
    EXPECT_TRUE(Active(overlay.messageBox()));
    EXPECT_FALSE(Active(OverlayChild("TouchLock_Top")));
    EXPECT_FALSE(Active(OverlayChild("TouchLock_Bottom")));
    EXPECT_FALSE(Active(OverlayChild("Tutorial_1/Text_Set")));
    overlay.SetEmptyUI();
    EXPECT_FALSE(Active(overlay.skipButton()));
    EXPECT_FALSE(Active(overlay.messageBox())) << "the box goes at once";
    EXPECT_TRUE(Active(overlay.touchLock()));
    EXPECT_FALSE(overlay.isLockTime());
}

// The band locks cover the top and bottom of the screen, leaving the button at y 800 to 1100 free
// and covering the one at 1700 to 1920. Scene 3 ends from code alone, so none of these taps can
// move the sequence on.
TEST_F(TutorialOverlayTests, WithTheBandLocksOnlyTheMiddleOfTheScreenTakesTouches)
{
    int middle = 0;
    int top = 0;
    MakeButton("Middle", {0, 800}, {1080, 1100}, &middle);
    MakeButton("Top", {0, 1700}, {1080, 1920}, &top);
    CTutorialUI& overlay = Start();
    AdvanceTo(3);
    // The full-screen lock has to go first, because it would take the tap in the middle whatever
    // the bands do.
    overlay.Set_LockVisible(false);
    overlay.Set_TopBottomLockVisible(true);
    driver.Step(1);
    Tap({540, 950});
    Tap({540, 1800});
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(top, 0) << "the top band's lock takes the touch";
    overlay.Set_TopBottomLockVisible(false);
    overlay.Set_LockVisible(true);
    driver.Step(1);
    Tap({540, 950});
    EXPECT_EQ(middle, 1) << "the full-screen lock is back";
    EXPECT_EQ(manager->scene(), 3);
}

// The parameter fills the placeholder in the row's text: "7" becomes the 7 in (7/10), while the 10
// does not come from the call. SetUI runs first, since it lays the row out and the parameter is
// then applied to that message.
TEST_F(TutorialOverlayTests, MessageParamFormatsTheRowsText)
{
    RefTutorial row = Row(ARROW_DIRECTION::NONE, MESSAGE_TYPE::NONTAIL);
    row.msg_key = "tutorial_1_03";
    CTutorialUI& overlay = Start();
    overlay.SetTable(row);
    overlay.SetUI();
    overlay.Set_MessageBoxParam("7");
    EXPECT_EQ(
        overlay.messageBox()->transform().Find("Text")->gameObject().GetComponent<lumar::ui::Text>()->text,
        "Tap the stone! (7/10)");
}

// The hide comes 1 s into the show. Counted from the hide call, the finger must still be active
// after 1.9 s and gone after 2.1 s, so an interrupted show neither shortens the hide nor lets it
// drop the finger at once.
TEST_F(TutorialOverlayTests, AHideDuringAShowCompletesTheShowAndHidesTwoSecondsLater)
{
    CTutorialUI& overlay = Start();
    lumar::GameObject* finger = overlay.finger();
    ASSERT_NE(finger, nullptr);
    overlay.Set_FingerVisible(true);
    EXPECT_TRUE(finger->activeSelf());
    auto* animator = OverlayChild("Tap_Btn")->GetComponent<lumar::anim::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->enabled());
    Wait(1.0f);
    overlay.Set_FingerVisible(false);
    EXPECT_TRUE(finger->activeSelf()) << "the hide animation plays on the shown finger";
    Wait(1.9f);
    EXPECT_TRUE(finger->activeSelf());
    Wait(0.2f);
    EXPECT_FALSE(finger->activeSelf());
    // Hidden and asked to hide again: nothing to animate.
    overlay.Set_FingerVisible(false);
    EXPECT_FALSE(finger->activeSelf());
    // Shows the finger again after a completed hide, to prove that the earlier interruption left
    // nothing behind that would switch it off or leave it at a partial size.
    overlay.Set_FingerVisible(true);
    Wait(2.1f);
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_FLOAT_EQ(finger->transform().localScale().x, 1.0f) << "the show ends at full size";
}

// The time scale starts at 0.5 rather than 1, so closing the dialog passes only if the earlier
// value is put back; resetting it to a plain 1 would fail. Each way out is tried in turn: the
// toggle itself, cancel, and confirm, which ends the tutorial and is therefore last.
TEST_F(TutorialOverlayTests, SkipToggleOpensAndClosesTheDialogOnlyWhileTheSkipButtonShows)
{
    CTutorialUI& overlay = Start();
    CPopupTutorialDialog* dialog = overlay.tutorialDialog();
    ASSERT_NE(dialog, nullptr);
    lumar::Time::SetTimeScale(0.5f);
    overlay.Set_SkipBtnVisible(false);
    manager->OnClickedTutorialSkip();
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "no skip while the skip button is hidden";
    EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 0.5f);

    overlay.Set_SkipBtnVisible(true);
    Tap(Centre(*overlay.skipButton()));
    ASSERT_TRUE(dialog->gameObject().activeSelf());
    // Opening the dialog stops the game's time. The taps on its buttons below must still be
    // handled at this scale, or the player could not get out of the dialog again.
    EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 0.0f);
    EXPECT_EQ(dialog->transform().Find("Title_BG/Title")->gameObject().GetComponent<lumar::ui::Text>()->text,
              "Skip");
    EXPECT_EQ(dialog->transform().Find("Text")->gameObject().GetComponent<lumar::ui::Text>()->text,
              "Skip the tutorial?");
    EXPECT_FALSE(dialog->transform().Find("Btn_Exit")->gameObject().activeSelf());

    manager->OnClickedTutorialSkip(); // the back key: closes it again
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 0.5f);

    // Cancel: time comes back and the scene goes on.
    Tap(Centre(*overlay.skipButton()));
    Tap(Centre(dialog->transform().Find("Btn_Set/Btn_TwoBtn/Btn_00")->gameObject()));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 0.5f);
    EXPECT_TRUE(manager->_isPlaying());

    // Btn_01 is the confirming button: it ends the sequence and takes the whole overlay down,
    // where Btn_00 above just closed the dialog.
    Tap(Centre(*overlay.skipButton()));
    Tap(Centre(dialog->transform().Find("Btn_Set/Btn_TwoBtn/Btn_01")->gameObject()));
    EXPECT_FALSE(manager->_isPlaying());
    EXPECT_FALSE(overlay.gameObject().activeSelf());
}

// While a target is set, the dim takes touches outside the hole and untagged buttons are blocked.
// The skip button and the dialog's cancel must work all the same, and cancelling must leave scene
// 2 as it was.
TEST_F(TutorialOverlayTests, TheDialogsButtonsWorkWhileATargetIsSet)
{
    lumar::ui::Button& target = MakeButton("Target", {400, 300}, {680, 420});
    CTutorialUI& overlay = Start();
    AdvanceTo(2);
    overlay.SetTarget_Button(&target.gameObject());
    driver.Step(1);
    Tap(Centre(*overlay.skipButton()));
    CPopupTutorialDialog* dialog = overlay.tutorialDialog();
    ASSERT_TRUE(dialog->gameObject().activeSelf());
    Tap(Centre(dialog->transform().Find("Btn_Set/Btn_TwoBtn/Btn_00")->gameObject()));
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_EQ(manager->scene(), 2);
}

TEST_F(TutorialOverlayTests, MultiTouchIsOffWhileTheOverlayIsOpen)
{
    // The final check expects multi-touch to be on after closing, which proves nothing unless it
    // was on before the overlay opened.
    ASSERT_TRUE(lumar::platform::Input::multiTouchEnabled());
    CTutorialUI& overlay = Start();
    EXPECT_FALSE(lumar::platform::Input::multiTouchEnabled());
    lumar::platform::Input::QueueFingerDown(1, {100, 100});
    driver.Step(1);
    lumar::platform::Input::QueueFingerDown(2, {900, 900});
    driver.Step(1);
    // Finger 2 goes down while finger 1 is still held, so a count of 1 shows that the second touch
    // was dropped and not merely that the switch was flipped.
    EXPECT_EQ(lumar::platform::Input::touchCount(), 1);
    // Both fingers are lifted and given two frames before Close, so the test leaves no touch held
    // in the shared input state.
    lumar::platform::Input::QueueFingerUp(1, {100, 100});
    lumar::platform::Input::QueueFingerUp(2, {900, 900});
    driver.Step(2);
    overlay.Close();
    EXPECT_TRUE(lumar::platform::Input::multiTouchEnabled());
}

// The overlay outlives the manager it was started with. After a restart it must drop the old one
// and report its touches to the new one, which the final tap proves by moving the new manager from
// scene 1 to 2.
TEST_F(TutorialOverlayTests, ARestartsNewManagerTakesTheOverlayOver)
{
    CTutorialUI& overlay = Start();
    manager->OnEndTutorial(TutorialDefine::TUTORIAL_END_CODE::SKIP);
    lumar::GameObject::Destroy(manager);
    driver.Step(1);
    // Ending with SKIP saves the sequence as finished, so the progress is cleared to let the new
    // manager play it from the start.
    user->userData().tutorialManagement = {};
    // The fixture's own pointer is replaced, because Start() and the checks below go through it
    // and the old manager has been destroyed.
    manager = &user->gameObject().AddComponent<CTutorialManager>();
    manager->Initialize(*user);
    for (int scene = 1; scene <= 4; ++scene)
        manager->AddTutorialAction(401, scene, nullptr, nullptr);
    // Compares addresses: the restart must reuse the same overlay object, or the test would not
    // exercise a takeover at all.
    ASSERT_EQ(&Start(), &overlay);
    Wait(2.1f);
    Tap(ScreenCentre());
    EXPECT_EQ(manager->scene(), 2) << "the overlay reports to the new manager";
}

} // namespace
} // namespace ExpansionMap

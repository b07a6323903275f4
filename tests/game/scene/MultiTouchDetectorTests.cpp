/*
 * Plays scripted finger input against a small canvas and checks which buttons the multi-touch
 * detector holds off, frame by frame. The fixture builds the buttons and the detector, Frame turns
 * short op strings into queued input and runs one engine frame, and Disabled reports the outcome
 * as a string of letters. Finger places are remembered between frames, so a script has to put a
 * finger down before lifting it. One test runs a table of such scripts on a fresh scene each, and
 * the other reads the detector's own list of touched elements.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/base/Service.h"
#include "game/scene/MultiTouchDetector_UGUIButton.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap
{
namespace
{

using lumar::platform::Input;

// Three buttons along the bottom of a 1080x1920 canvas; "W" is open water above them.
class MultiTouchDetectorTest : public ::testing::Test
{
protected:
    // Must stay above `services`, which is constructed from a reference to it; members are
    // initialised in declaration order.
    ProgressionTest::FakeTutorialState tutorialState;
    ScopedServices<ITutorialState> services{tutorialState};

    void SetUp() override
    {
        Input::Reset();
        // The returned id is kept because TearDown needs it to take the hook off again.
        inputHook = Input::AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Options options;
        // No window or GL context is made here, so the UI has to run without drawing.
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        tutorialState = {};
        canvas = lumar::GameObject::Create("Canvas");
        canvas->AddComponent<lumar::ui::Canvas>();
        for (char name : std::string("ABC"))
        {
            // The left edges are 100, 400 and 700. With a width of 200 that leaves gaps of 100
            // between buttons, so a finger at one centre touches no neighbour.
            const float left = 100.0f + 300.0f * static_cast<float>(name - 'A');
            lumar::GameObject* g = lumar::GameObject::Create(std::string(1, name), &canvas->transform());
            auto& rect = lumar::ui::EnsureRect(*g);
            // With anchors and pivot all at the lower left, the anchored position is simply the
            // button's lower left corner, and adding 100 to each coordinate gives the centre
            // stored in `points`.
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            rect.SetPivot({0, 0});
            rect.SetSizeDelta({200, 200});
            rect.SetAnchoredPosition({left, 100});
            // Gives the button a graphic for a touch to hit.
            g->AddComponent<lumar::ui::Image>();
            auto& button = g->AddComponent<lumar::ui::Button>();
            // `name` is captured by copy because the loop variable is gone by the time a click
            // arrives. The letters in `clicks` thus record which buttons fired and in what order.
            button.onClick.AddListener([this, name] { clicks += name; });
            buttons[name] = &button;
            points[name] = {left + 100.0f, 200.0f};
        }
        // The buttons end at y 300, so a finger at 1200 counts as a touch but lies on none of
        // them.
        points['W'] = {540.0f, 1200.0f};
        detector = &lumar::GameObject::Create("MultiTouchDetector_UGUIButton", &canvas->transform())
                        ->AddComponent<MultiTouchDetector_UGUIButton>();
        driver.Step(1);
    }
    void TearDown() override
    {
        // Takes the buttons and the detector along, as they are children of the canvas. The step
        // follows while the UI system is still installed.
        lumar::GameObject::Destroy(canvas);
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        // Drops touches still in progress, so that the next scene does not inherit them.
        lumar::ui::EventSystem::Current().CancelAll();
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
    }

    // Runs one frame after queueing ops: "d<finger><place>" down, "m<finger><place>" move,
    // "u<finger>" up, "x<button>" switch a button off beforehand, "k<button>" destroy it.
    void Frame(const std::vector<std::string>& ops)
    {
        for (const std::string& op : ops)
        {
            // Fingers are single digits: "d2A" puts finger 2 down on A. For 'x' and 'k' the second
            // character is a button letter and this value goes unused.
            const long long finger = op[1] - '0';
            switch (op[0])
            {
            case 'd':
                at[finger] = points[op[2]];
                Input::QueueFingerDown(finger, at[finger]);
                break;
            case 'm':
                at[finger] = points[op[2]];
                Input::QueueFingerMove(finger, at[finger]);
                break;
            case 'u':
                // An up op names no place, so the finger is lifted where it was last put or moved.
                Input::QueueFingerUp(finger, at[finger]);
                break;
            case 'x':
                // Takes effect at once, whereas finger ops wait in the queue for the step below.
                // The button is therefore off before this frame's touches are handled.
                buttons[op[1]]->SetEnabled(false);
                break;
            case 'k':
                lumar::GameObject::Destroy(&buttons[op[1]]->gameObject());
                // Disabled reads through these raw pointers, so the entry must go along with its
                // button.
                buttons.erase(op[1]);
                break;
            }
        }
        driver.Step(1);
    }

    // The map is sorted by letter, so two buttons read "AB" whatever order they were switched off
    // in.
    std::string Disabled() const
    {
        std::string off;
        for (const auto& [name, button] : buttons)
            if (!button->enabled())
                off += name;
        return off;
    }

    lumar::TestDriver driver;
    int inputHook = 0;
    lumar::GameObject* canvas = nullptr;
    MultiTouchDetector_UGUIButton* detector = nullptr;
    std::map<char, lumar::ui::Button*> buttons;
    std::map<char, glm::vec2> points;
    std::map<long long, glm::vec2> at;
    std::string clicks;
};

TEST_F(MultiTouchDetectorTest, ButtonsTouchedDuringAMultiFingerTouchStayOffUntilEveryFingerIsUp)
{
    struct Step
    {
        std::vector<std::string> ops;
        std::string disabled; // buttons off after the frame
    };
    struct Case
    {
        std::string name;
        bool tutorial;
        std::vector<Step> steps;
        std::string clicks;
    };
    // In the first script A goes off when the second finger lands on it, stays off while finger 1
    // remains and even in the frame that lifts it, and returns one frame later, with no click. The
    // third script shows that the earlier state is what comes back: B is on again while A stays
    // off.
    const std::vector<Case> cases = {
        {"a button pressed with a second finger down",
         false,
         {{{"d1W"}, ""}, {{"d2A"}, "A"}, {{"u2"}, "A"}, {{}, "A"}, {{"u1"}, "A"}, {{}, ""}},
         ""},
        {"both fingers on buttons, lifted in one frame",
         false,
         {{{"d1A", "d2B"}, "AB"}, {{"u1", "u2"}, "AB"}, {{}, ""}},
         ""},
        {"a button that was off before stays off",
         false,
         {{{"xA", "d1A", "d2B"}, "AB"}, {{"u1", "u2"}, "AB"}, {{}, "A"}},
         ""},
        {"a third finger on another button",
         false,
         {{{"d1W", "d2A"}, "A"}, {{"d3C"}, "AC"}, {{"u1", "u2", "u3"}, "AC"}, {{}, ""}},
         ""},
        {"a finger sliding onto another button",
         false,
         {{{"d1A", "d2W"}, "A"}, {{"m2B"}, "AB"}, {{"u1", "u2"}, "AB"}, {{}, ""}},
         ""},
        {"one finger alone", false, {{{"d1A"}, ""}, {{"u1"}, ""}, {{}, ""}}, "A"},
        {"while a tutorial plays", true, {{{"d1W", "d2A"}, ""}, {{"u2"}, ""}, {{"u1"}, ""}, {{}, ""}}, "A"},
        {"a button destroyed meanwhile",
         false,
         {{{"d1A", "d2B"}, "AB"}, {{"kA"}, "B"}, {{"u1", "u2"}, "B"}, {{}, ""}},
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each case first clears the scene before it.
        // The scene of the last case is cleared by the framework's own TearDown.
        TearDown();
        buttons.clear();
        clicks.clear();
        SetUp();
        // Set after SetUp, which resets `tutorialState` and would wipe it out.
        tutorialState.isTutorialPlaying = [&c] { return c.tutorial; };
        for (std::size_t i = 0; i < c.steps.size(); ++i)
        {
            Frame(c.steps[i].ops);
            EXPECT_EQ(Disabled(), c.steps[i].disabled) << "after step " << i;
        }
        EXPECT_EQ(clicks, c.clicks);
        // Once the touch is over nothing may be left in either list to affect the next one.
        EXPECT_TRUE(detector->multiTouchedObjects.empty());
        EXPECT_TRUE(detector->prevEnable.empty());
    }
}

// Only elements under a finger are listed, each once, in the order they were met (topmost first).
TEST_F(MultiTouchDetectorTest, ListsEachTouchedElementOnceTopmostFirst)
{
    // The label is a child of A and lies over it, so a finger at A's centre meets the label first
    // and the button second.
    lumar::GameObject* label = lumar::GameObject::Create("Label", &buttons['A']->transform());
    auto& rect = lumar::ui::EnsureRect(*label);
    rect.SetSizeDelta({50, 50});
    label->AddComponent<lumar::ui::Image>();
    driver.Step(1);
    // Finger 2 starts on the water and joins finger 1 on A in the next frame. Two fingers over two
    // elements make four hits, yet the list must hold two entries, also after a further frame
    // without input.
    Frame({"d1A", "d2W"});
    Frame({"m2A"});
    Frame({});
    // An ASSERT, since the lines after it index the list.
    ASSERT_EQ(detector->multiTouchedObjects.size(), 2u);
    EXPECT_EQ(detector->multiTouchedObjects[0].get(), label);
    EXPECT_EQ(detector->multiTouchedObjects[1].get(), &buttons['A']->gameObject());
    EXPECT_EQ(Disabled(), "A");
}

} // namespace
} // namespace ExpansionMap

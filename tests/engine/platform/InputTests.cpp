/*
 * Plays the part of an event source and a frame loop for the static Input state. Queue calls
 * record events, NewFrame turns them into the state of one frame, and the getters then read that
 * state, so a queued event is checked after the next NewFrame. Many tests call NewFrame with
 * nothing queued, to see what lasts (held keys, resting touches) and what is gone after one frame
 * (down and up edges, text, wheel, ended touches).
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/platform/Input.h"

using namespace lumar::platform;

namespace
{

// Input is static and shared by all tests in the process, so it is reset on both sides of each
// test. TearDown also runs after a failed ASSERT, so a test that stops halfway does not leave its
// touches to the next one.
class InputTest : public ::testing::Test
{
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }

    // Lists the phases in touch order, so that one comparison checks both how many touches there
    // are and what each is doing.
    static std::vector<TouchPhase> Phases()
    {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches())
            out.push_back(t.phase);
        return out;
    }
};

} // namespace

TEST_F(InputTest, MouseDragIsTouchZeroThroughEveryPhase)
{
    Input::QueueMouseButton(0, true, {100, 200});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::QueueMouseMove({110, 190});
    Input::QueueMouseMove({130, 180});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The frame started at (100, 200) and the last move ended at (130, 180), so the delta is (30,
    // -20), not just the (20, -10) of the second move.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -20)); // summed over the frame
    EXPECT_EQ(Input::mouseDelta(), glm::vec2(30, -20));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0, 0));

    Input::QueueMouseButton(0, false, {135, 180});
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The release carries its own position, 5 to the right of the last move, and the ended touch
    // reports that one.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(135, 180));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // An ended touch is reported for one frame and dropped by the next.
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, MouseMovesWithoutAButtonAreNoTouch)
{
    Input::QueueMouseMove({5, 5});
    Input::QueueMouseButton(1, true, {5, 5}); // right button is not a touch
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(5, 5));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(InputTest, TapWithinOneFrameIsStillSeenBeganThenEnded)
{
    Input::QueueFingerDown(7, {10, 10});
    Input::QueueFingerUp(7, {10, 10});
    Input::NewFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    // Nothing new is queued here: the lift from the first frame was held back, so that code
    // polling once per frame sees both phases.
    Input::NewFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    Input::NewFrame();
    EXPECT_TRUE(Phases().empty());
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndPinchReportsSpread)
{
    Input::QueueFingerDown(1001, {100, 100});
    Input::QueueFingerDown(1002, {200, 100});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Device ids 1001 and 1002 become 1 and 2, as 0 belongs to the mouse.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 0.0f); // first frame of a pinch has no previous distance

    Input::QueueFingerMove(1002, {250, 100});
    Input::NewFrame();
    // The gap between the fingers grows from 100 to 150.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 50.0f);

    // Finger 1 lifts; a new finger reuses id 1 while finger 2 keeps its id.
    Input::QueueFingerUp(1001, {100, 100});
    // Two frames are needed: the first reports finger 1 as ended, the second drops it and leaves
    // its id free.
    Input::NewFrame();
    Input::NewFrame();
    Input::QueueFingerDown(1003, {50, 50});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    // GetTouch takes a place in the list, not a finger id. The older finger 2 comes first, and the
    // new finger follows although its id is lower.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// Any device finger id is a finger of its own, apart from the mouse (touch 0), extremes included.
TEST_F(InputTest, EveryDeviceFingerIdIsAFingerApartFromTheMouse)
{
    const std::vector<long long> ids = {-1, -2, 0, std::numeric_limits<long long>::min(),
                                        std::numeric_limits<long long>::max()};
    Input::QueueMouseButton(0, true, {10, 10});
    for (std::size_t i = 0; i < ids.size(); ++i)
        Input::QueueFingerDown(ids[i], {100.0f * static_cast<float>(i + 1), 100});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), static_cast<int>(ids.size()) + 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        // Names the device id in a failure message, since the loop index alone would not show it.
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(Input::GetTouch(static_cast<int>(i) + 1).fingerId, static_cast<int>(i) + 1);
        // Keeps each finger's x and moves y from 100 to 300, which gives the delta of 200 checked
        // below.
        Input::QueueFingerMove(ids[i], {100.0f * static_cast<float>(i + 1), 300});
    }
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary) << "moving fingers leave the mouse alone";
    for (int i = 1; i < Input::touchCount(); ++i)
        EXPECT_FLOAT_EQ(Input::GetTouch(i).deltaPosition.y, 200.0f);
}

TEST_F(InputTest, WheelCountsAsPinch)
{
    Input::QueueWheel({0, 2});
    Input::NewFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), glm::vec2(0, 2));
    // Wheel steps are scaled to pixels so that zoom code can read one value for both wheel and
    // fingers; no touch is needed for it.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 2 * Input::kWheelPinchPixels);
    Input::NewFrame();
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 0.0f);
}

TEST_F(InputTest, BackKeyIsDownForOneFrameOnly)
{
    Input::QueueKey(KeyCode::Escape, true);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    // With no event queued the key stays held, but its down edge is gone.
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::QueueKey(KeyCode::Escape, false);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Out-of-range reads are false, not a crash.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Count));
    EXPECT_FALSE(Input::GetMouseButton(7));
    // A missing touch reads as finger id 0, which is also the mouse's id, so check touchCount
    // before trusting the id.
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

TEST_F(InputTest, LosingFocusCancelsTouchesAndReleasesButtons)
{
    Input::QueueMouseButton(0, true, {1, 1});
    Input::QueueFingerDown(5, {9, 9});
    Input::QueueKey(KeyCode::LeftControl, true);
    Input::NewFrame();
    Input::QueueCancelAll();
    Input::NewFrame();
    // The extra parentheses are needed: the comma inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Canceled}));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The cancel also produces an up edge, so code waiting for a release still gets one.
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftControl));
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, InjectedTouchesReplaceOneFrame)
{
    Touch t;
    t.fingerId = 2;
    t.position = {300, 400};
    t.deltaPosition = {12, -3};
    t.phase = TouchPhase::Moved;
    // The touch is taken as given, with its id, delta and phase, though no finger was ever queued.
    // It vanishes on the following frame without an ended phase.
    Input::InjectTouches({t});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(12, -3));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

namespace
{

// Does not use the InputTest fixture, so it has to call Reset itself at both ends.
TEST(InputText, TypedTextIsReadForOneFrameAndRepeatsOnlyWhileHeld)
{
    Input::Reset();
    Input::QueueText("ab");
    Input::QueueText("바다");
    Input::NewFrame();
    // Pieces queued within one frame are joined in order.
    EXPECT_EQ(Input::inputString(), "ab바다");
    Input::NewFrame();
    EXPECT_EQ(Input::inputString(), "");

    Input::QueueKeyRepeat(KeyCode::Backspace); // not held: no repeat
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDownOrRepeat(KeyCode::Backspace));
    Input::QueueKey(KeyCode::Backspace, true);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDownOrRepeat(KeyCode::Backspace));
    // Holding the key is not enough for a repeat; it takes a queued repeat event while the key is
    // down, as below.
    Input::NewFrame();
    EXPECT_FALSE(Input::GetKeyDownOrRepeat(KeyCode::Backspace));
    Input::QueueKeyRepeat(KeyCode::Backspace);
    Input::NewFrame();
    EXPECT_TRUE(Input::GetKeyDownOrRepeat(KeyCode::Backspace));
    // A repeat is not a new press, so code that must act once per press can keep using GetKeyDown.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    Input::Reset();
}

} // namespace

TEST_F(InputTest, WithMultiTouchOffAFingerPutDownBesideAnotherIsNeverReported)
{
    Input::SetMultiTouchEnabled(false);
    Input::QueueFingerDown(7, {10, 10});
    Input::NewFrame();
    Input::QueueFingerDown(8, {500, 500});
    Input::NewFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(10, 10));
    // The unreported finger must not count towards a pinch either.
    EXPECT_EQ(Input::pinchDelta(), 0.0f);
    // The first finger lifts: the second stays unreported for the rest of its touch.
    Input::QueueFingerUp(7, {10, 10});
    Input::NewFrame();
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Moving must not bring finger 8 in late, even though it is now the only one down.
    Input::QueueFingerMove(8, {520, 520});
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    // Lifts the ignored finger first, so that finger 9 really is alone when it goes down.
    Input::QueueFingerUp(8, {520, 520});
    Input::NewFrame();
    Input::NewFrame();
    // A new touch alone is reported; turning multi-touch on again lets a second one through.
    Input::QueueFingerDown(9, {30, 30});
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    // Switched on while finger 9 is still down: it stays reported and finger 10 joins it.
    Input::SetMultiTouchEnabled(true);
    Input::QueueFingerDown(10, {600, 600});
    Input::NewFrame();
    EXPECT_EQ(Input::touchCount(), 2);
    Input::Reset();
    EXPECT_TRUE(Input::multiTouchEnabled());
}

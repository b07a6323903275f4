/*
 * Feeds touches and mouse positions to the event system frame by frame and checks which objects
 * are hit and which events they get, in what order. Boxes are placed on a 1080 x 1920 canvas by
 * their lower-left and upper-right corners. Some tests go through whole gestures and compare a
 * shared log of events, while others ask for the raycast result directly. A gesture has to be fed
 * in order, from Began through any moves to Ended, because presses, clicks and drags depend on
 * what earlier frames left behind.
 */
#include "UiTestFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace lumar::ui
{
namespace
{

using platform::TouchPhase;
using testing::UiTest;

// Records every pointer event it receives as "<object>:<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler
{
public:
    explicit Recorder(std::vector<std::string>* out) : log(out) {}
    void OnPointerEnter(PointerEventData&) override { log->push_back(name() + ":enter"); }
    void OnPointerExit(PointerEventData&) override { log->push_back(name() + ":exit"); }
    void OnPointerDown(PointerEventData&) override { log->push_back(name() + ":down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back(name() + ":up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back(name() + ":click"); }
    // Borrowed, not owned: it must outlive the recorder. Several recorders can write to one log,
    // which lets a test check the order of events across objects.
    std::vector<std::string>* log;
};

// Adds one event log to the shared UI fixture. gtest builds a new fixture for each test, so the
// log starts empty.
class EventSystemTest : public UiTest
{
protected:
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, PressAndReleaseOnOneObjectGiveDownUpClickInOrder)
{
    GameObject* a = Box("A", {100, 100}, {300, 300});
    a->AddComponent<Recorder>(&log);
    Frame({TouchAt(0, {200, 200}, TouchPhase::Began)});
    // A drift of 5 units between press and release must not cost the click.
    Frame({TouchAt(0, {205, 200}, TouchPhase::Moved)});
    Frame({TouchAt(0, {205, 200}, TouchPhase::Ended)});
    // A lifted finger is no longer over anything, so the exit follows the click at once.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(EventSystemTest, TheMouseHoversPressesAndLeavesAsOnePointer)
{
    GameObject* a = Box("A", {100, 100}, {300, 300});
    a->AddComponent<Recorder>(&log);
    auto& events = EventSystem::Current();
    // An empty touch list with a position is a mouse that hovers without a button held.
    events.Process({}, {200, 200});
    EXPECT_TRUE(events.IsPointerOverUI());
    events.Process({TouchAt(0, {200, 200}, TouchPhase::Began)}, {200, 200});
    events.Process({TouchAt(0, {200, 200}, TouchPhase::Ended)}, {200, 200});
    // After the release the mouse still rests on A, so this frame must add neither an exit nor a
    // second enter. The exit comes only with the move to (600, 600).
    events.Process({}, {200, 200});
    events.Process({}, {600, 600});
    EXPECT_FALSE(events.IsPointerOverUI());
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesThePressAndEventsBubbleToItsHandler)
{
    // Covers the whole canvas beneath the button, so a click that leaked past the button would
    // show up in the log.
    GameObject* back = Box("Back", {0, 0}, {1080, 1920});
    back->AddComponent<Recorder>(&log);
    GameObject* front = Box("Front", {100, 100}, {500, 500});
    auto& button = front->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // A label inside the button: the hit lands on it, the button above handles the click.
    GameObject* label = Box("Label", {150, 150}, {450, 450}, front);
    (void)label;
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    // The click stops at the first handler found going up from the label. Back lies under the
    // point too but is not an ancestor, so it hears nothing.
    EXPECT_TRUE(std::find(log.begin(), log.end(), "Back:click") == log.end());
    // The selected object is the one that handles the press, not the label that was hit.
    EXPECT_EQ(EventSystem::Current().currentSelectedGameObject(), front);

    // This point is outside Front, so the press falls to Back and the button's count stays at 1.
    Tap({800, 800});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "Back:click"), log.end());
}

TEST_F(EventSystemTest, ReleasingAfterSlidingOffGivesNoClick)
{
    GameObject* a = Box("A", {100, 100}, {300, 300});
    auto& button = a->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frame({TouchAt(0, {200, 200}, TouchPhase::Began)});
    // The finger leaves the button's box before it lifts, so press and release land on different
    // places and no click may follow.
    Frame({TouchAt(0, {600, 600}, TouchPhase::Moved)});
    Frame({TouchAt(0, {600, 600}, TouchPhase::Ended)});
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ADragInsideAScrollListCancelsTheClickAndScrolls)
{
    GameObject* view = Box("View", {100, 100}, {900, 900});
    view->AddComponent<RectMask>();
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.viewportPath = "";
    scroll.contentPath = "Content";
    // The content is 2000 high in a view 800 high, with their top edges level at 900, which leaves
    // 1200 units to scroll.
    GameObject* content = Box("Content", {100, -1100}, {900, 900}, view);
    GameObject* cell = Box("Cell", {150, 700}, {850, 880}, content);
    auto& button = cell->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    const float startY = EnsureRect(*content).anchoredPosition().y;
    // The press lands on the cell's button, so the button and the scroll list compete for the same
    // finger.
    Frame({TouchAt(0, {500, 790}, TouchPhase::Began)});
    Frame({TouchAt(0, {500, 800}, TouchPhase::Moved)});
    Frame({TouchAt(0, {500, 900}, TouchPhase::Moved)});
    Frame({TouchAt(0, {500, 1000}, TouchPhase::Ended)});
    EXPECT_EQ(clicks, 0);
    // The finger travels from 790 to 1000, 210 units in all. Asking for more than 150 leaves room
    // for movement used up before the drag starts.
    EXPECT_GT(EnsureRect(*content).anchoredPosition().y, startY + 150);

    // A tap without moving still clicks.
    EnsureRect(*content).SetAnchoredPosition({EnsureRect(*content).anchoredPosition().x, startY});
    // Putting the content back first matters: the cell covers y 700 to 880 only at the starting
    // position, and this tap at 800 has to hit it.
    Tap({500, 800});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragEventsReachEveryHandlerOnTheDraggedObjectAndDropsReachTheTarget)
{
    GameObject* view = Box("View", {100, 100}, {900, 900});
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.viewportPath = "";
    scroll.contentPath = "Content";
    Box("Content", {100, 100}, {2000, 900}, view);
    // Sits on the same object as the ScrollRect, so the log shows whether the trigger still gets
    // the drag when another handler there takes it too.
    auto& trigger = view->AddComponent<EventTrigger>();
    // Lies outside the view, so the release point hits this box and not the dragged object.
    GameObject* target = Box("Target", {950, 100}, {1050, 200});
    auto& drop = target->AddComponent<EventTrigger>();
    trigger.onBeginDrag.AddListener([&](PointerEventData&) { log.push_back("begin"); });
    trigger.onDrag.AddListener([&](PointerEventData& e)
                               { log.push_back("drag " + std::to_string(static_cast<int>(e.delta.x))); });
    trigger.onEndDrag.AddListener([&](PointerEventData&) { log.push_back("end"); });
    drop.onDrop.AddListener([&](PointerEventData& e)
                            { log.push_back(std::string("drop on ") + e.pointerCurrentRaycast->name()); });

    Frame({TouchAt(0, {500, 500}, TouchPhase::Began)});
    Frame({TouchAt(0, {505, 500}, TouchPhase::Moved)}); // under the threshold: no drag yet
    Frame({TouchAt(0, {530, 500}, TouchPhase::Moved)});
    Frame({TouchAt(0, {1000, 150}, TouchPhase::Ended)});
    // Deltas run from the previous frame, not from the press: 505 to 530 gives 25, then 530 to
    // 1000 gives 470. The last frame both moves and lifts, so it sends the final drag, then the
    // drop, then the end. The first move of 5 leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag 25", "drag 470", "drop on Target", "end"}));
}

TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockLetRaycastsThrough)
{
    GameObject* back = Box("Back", {0, 0}, {1080, 1920});
    back->AddComponent<Recorder>(&log);
    GameObject* overlay = Box("Overlay", {0, 0}, {1080, 1920});
    overlay->AddComponent<Recorder>(&log);
    auto& group = overlay->AddComponent<CanvasGroup>();

    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), overlay);
    // The overlay is still drawn on top, but hits now pass through it to Back.
    group.blocksRaycasts = false;
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), back);
    // Children inherit the group's setting.
    GameObject* child = Box("Child", {400, 400}, {600, 600}, overlay);
    // The child lies under this point and has no group of its own, so only the parent's setting
    // can explain why Back is hit.
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), back);
    group.blocksRaycasts = true;
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), child);
    // A graphic with raycastTarget off is skipped, and inactive objects are never hit.
    child->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), overlay);
    // Switching off the overlay takes its child out as well.
    overlay->SetActive(false);
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), back);
}

// Everything under a point, topmost first, by the same rules as the single hit.
TEST_F(EventSystemTest, RaycastAllListsEveryHitTopmostFirst)
{
    GameObject* back = Box("Back", {0, 0}, {1080, 1920});
    GameObject* button = Box("Button", {100, 100}, {500, 500});
    GameObject* label = Box("Label", {150, 150}, {450, 450}, button);
    GameObject* glass = Box("Glass", {0, 0}, {1080, 1920});
    // Glass is the last sibling and covers the canvas, so it would head each list if its
    // raycastTarget were still on.
    glass->GetComponent<Image>()->raycastTarget = false;
    GameObject* aside = Box("Aside", {600, 600}, {700, 700});
    (void)aside;
    struct Case
    {
        glm::vec2 at;
        std::vector<GameObject*> want;
    };
    // The label spans 150 to 450 and the button 100 to 500. So (200, 200) is inside both, (120,
    // 120) only in the button, and (900, 1500) in neither.
    const Case cases[] = {
        {{200, 200}, {label, button, back}},
        {{120, 120}, {button, back}},
        {{900, 1500}, {back}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(EventSystem::Current().RaycastAll(c.at), c.want);
        // The single hit must agree with the head of the full list.
        EXPECT_EQ(EventSystem::Current().RaycastAt(c.at), c.want.front());
    }
    back->SetActive(false);
    // With nothing under the point the result is an empty list.
    EXPECT_TRUE(EventSystem::Current().RaycastAll({900, 1500}).empty());
}

TEST_F(EventSystemTest, SortingOrderThenSiblingOrderDecideWhatIsOnTop)
{
    GameObject* first = Box("First", {0, 0}, {1080, 1920});
    GameObject* second = Box("Second", {0, 0}, {1080, 1920});
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), second); // the later sibling draws on top
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), first);

    // A canvas with a higher sorting order is above, whenever it was made.
    GameObject* popupCanvas = GameObject::Create("PopupCanvas");
    popupCanvas->AddComponent<Canvas>().sortingOrder = 5;
    GameObject* popup = GameObject::Create("Popup", &popupCanvas->transform());
    EnsureRect(*popup).layout.SetAnchor(AnchorPresets::StretchAll);
    // With stretched anchors, a zero size delta makes the popup as large as its canvas.
    EnsureRect(*popup).SetSizeDelta({0, 0});
    popup->AddComponent<Image>();
    // At 10 against 5 the older canvas wins although the popup was made later. At 0 against 5 the
    // popup wins, so the sorting order outranks creation order.
    canvas->sortingOrder = 10;
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), first);
    canvas->sortingOrder = 0;
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), popup);
}

TEST_F(EventSystemTest, MasksClipWhatCanBeHit)
{
    GameObject* view = Box("View", {100, 100}, {300, 300});
    view->AddComponent<RectMask>();
    // Big fills the canvas but is a child of the masked view, so it can be hit only between 100
    // and 300.
    GameObject* big = Box("Big", {0, 0}, {1080, 1920}, view);
    EXPECT_EQ(EventSystem::Current().RaycastAt({200, 200}), big);
    // The point is inside Big but outside the mask, and View itself does not reach it either, so
    // nothing is hit.
    EXPECT_EQ(EventSystem::Current().RaycastAt({500, 500}), nullptr);
}

TEST_F(EventSystemTest, InteractableFlagsStopClicks)
{
    GameObject* a = Box("A", {100, 100}, {300, 300});
    auto& button = a->AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    Tap({200, 200});
    // The button's own flag is restored before the group is switched off, so the second tap tests
    // the group alone.
    button.SetInteractable(true);
    // The group sits on an ancestor of the button, so its flag has to reach down the hierarchy.
    auto& group = root->AddComponent<CanvasGroup>();
    group.interactable = false;
    Tap({200, 200});
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TwoFingersPressTwoButtonsIndependently)
{
    GameObject* a = Box("A", {100, 100}, {300, 300});
    GameObject* b = Box("B", {600, 100}, {800, 300});
    a->AddComponent<Recorder>(&log);
    b->AddComponent<Recorder>(&log);
    Frame({TouchAt(1, {200, 200}, TouchPhase::Began)});
    // A finger that is held but not moving is still listed, as Stationary, while the second one
    // arrives.
    Frame({TouchAt(1, {200, 200}, TouchPhase::Stationary), TouchAt(2, {700, 200}, TouchPhase::Began)});
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI(1));
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI(2));
    // No touch with id 3 was sent, so there is no such pointer over the UI.
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUI(3));
    Frame({TouchAt(1, {200, 200}, TouchPhase::Ended), TouchAt(2, {700, 200}, TouchPhase::Stationary)});
    Frame({TouchAt(2, {700, 200}, TouchPhase::Ended)});
    // Lifting the first finger completes A's sequence without disturbing B, which stays pressed
    // until its own finger lifts.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "B:enter", "B:down", "A:up", "A:click",
                                             "A:exit", "B:up", "B:click", "B:exit"}));
}

TEST_F(EventSystemTest, PointerOverUiIsFalseOverEmptyScreen)
{
    Box("A", {100, 100}, {300, 300});
    Frame({TouchAt(0, {900, 1500}, TouchPhase::Began)});
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUI());
    Frame({TouchAt(0, {200, 200}, TouchPhase::Moved)});
    // The press began on empty screen, yet the answer follows where the finger is now.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI());
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUI(0));
}

} // namespace
} // namespace lumar::ui

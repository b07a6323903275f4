/*
 * Plays finger input through the drag source on a list cell, the copy it lifts and the areas that
 * take the copy on release. The cells' callbacks append to one list and the areas' callbacks to
 * another, so a test can compare the order of press, start and end as well as the areas hit. The
 * running drag lives in static members of the source, which outlive a fixture and are cleared in
 * the teardown. A typical case presses the first cell, waits out the delay, moves, releases and
 * then checks both lists and the statics.
 */
#include "UiGameTestFixture.h"

#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiComponents.h"
#include "game/ui/CDragChecker.h"
#include "game/ui/CDragDropArea.h"
#include "game/ui/CDraggableFishData.h"
#include "game/ui/CDraggableObject.h"
#include "game/ui/UiWidgetComponents.h"

#include <string>
#include <vector>

namespace ExpansionMap
{
namespace
{

using lumar::platform::Input;

// A stored-fish list of 20 cells (each a drag source) along the bottom and two overlapping tanks
// (drop areas) above it: TankA 0..540 x 1000..1500, TankB 400..1080 x 1000..1500.
class DragAndDropTest : public testing::UiGameTest
{
protected:
    void SetUp() override
    {
        UiGameTest::SetUp();
        lumar::ui::RegisterUiComponents();
        RegisterUiWidgetComponents();
        auto prefab = lumar::resources::Prefab::Load("UI/prefabs/scrollcell/Cell_FishDragging");
        ASSERT_TRUE(prefab.ok());
        dragPrefab = prefab.value();

        // The list is 600 high (100 to 700) and a cell is 150, so about four of the 20 cells fit
        // at once.
        viewport = Box("Inventory", {0, 100}, {1080, 700});
        auto& scroll = viewport->AddComponent<lumar::ui::ScrollRect>();
        scroll.viewportPath = "";
        scroll.contentPath = "Content";
        scroll.inertia = false;
        lumar::GameObject* content = lumar::GameObject::Create("Content", &viewport->transform());
        lumar::ui::EnsureRect(*content);
        list = &viewport->AddComponent<lumar::ui::RecyclingList>();
        cellTemplate = lumar::GameObject::Create("CellTemplate");
        lumar::ui::EnsureRect(*cellTemplate).SetSizeDelta({0, 150});
        cellTemplate->AddComponent<lumar::ui::Image>();
        list->SetTemplate(cellTemplate);
        // Set before Init, so the hook is in place when the list makes its cells and each of them
        // becomes a drag source.
        list->onNewCell = [this](lumar::GameObject& cell)
        {
            auto& checker = cell.AddComponent<CDragChecker>();
            checker.prefabFollowingObject = dragPrefab;
            checker.callbackOnPointerDown = [this] { events.push_back("down"); };
            checker.callbackOnDragStarted = [this](CDraggableObject& copy)
            {
                events.push_back("started");
                // The payload is attached when the copy is lifted, and the drop areas read it back
                // on release. They check just the action type, so the two pointers can stay null.
                copy.customData = std::make_shared<CDraggableFishData>(
                    CDraggableBaseData::ACTION_TYPE::FISH_TO_TANK, nullptr, nullptr);
            };
            checker.callbackOnDragEnded = [this] { events.push_back("ended"); };
        };
        list->Init(20);
        Step();

        for (auto [name, min, max] : {std::tuple{"TankA", glm::vec2(0, 1000), glm::vec2(540, 1500)},
                                      std::tuple{"TankB", glm::vec2(400, 1000), glm::vec2(1080, 1500)}})
        {
            auto& area = Box(name, min, max)->AddComponent<CDragDropArea>();
            // The name is copied into the closure because the loop's binding ends with each pass,
            // while the callback runs later, during a test.
            area.callbackOnDropped = [this, n = std::string(name)](CDraggableObject& copy)
            {
                dropped.push_back(n);
                // The cast gives null for a missing payload or one of another type. The guard
                // below then lets the test report that instead of crashing.
                auto* data = dynamic_cast<CDraggableFishData*>(copy.customData.get());
                EXPECT_NE(data, nullptr);
                if (data)
                {
                    EXPECT_EQ(data->actionType, CDraggableBaseData::ACTION_TYPE::FISH_TO_TANK);
                }
            };
        }
    }
    // Statics are cleared while the scene still exists. The flag is reset separately because a
    // test may have raised it by hand without any copy to destroy.
    void TearDown() override
    {
        CDragChecker::ForceDestroy();
        CDragChecker::isDraggingGlobal = false;
        UiGameTest::TearDown();
    }

    // Half a cell height below the list's top edge: 700 - 75 = 625.
    glm::vec2 CellCenter() const { return {540, 700 - 75}; } // the first cell, at the top of the list
    CDraggableObject* Copy() const { return CDragChecker::draggingObject.get(); }
    // Presses the first cell and holds it still until the copy is lifted.
    void Lift()
    {
        // The finger stays down afterwards, so the caller decides how the drag ends. The 0.2
        // seconds must stay longer than the source's default delay.
        Press(CellCenter());
        Wait(0.2f);
        ASSERT_NE(Copy(), nullptr);
    }

    std::shared_ptr<lumar::resources::Prefab> dragPrefab;
    lumar::GameObject* viewport = nullptr;
    lumar::GameObject* cellTemplate = nullptr;
    lumar::ui::RecyclingList* list = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> dropped;
};

TEST_F(DragAndDropTest, ATapShorterThanTheDelayOnlyReportsThePress)
{
    Tap(CellCenter());
    // Waiting on after the finger is up would expose a lift that the release had failed to cancel.
    Wait(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"down"}));
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FALSE(CDragChecker::isDraggingGlobal);
}

TEST_F(DragAndDropTest, TheLiftedCopyFollowsThePointerOnTopOfTheUi)
{
    Lift();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "started"}));
    EXPECT_TRUE(CDragChecker::isDraggingGlobal);
    lumar::GameObject& copy = Copy()->gameObject();
    EXPECT_EQ(copy.name(), "Cell_FishDragging(Clone)");
    EXPECT_EQ(copy.transform().parent(), &root->transform());
    // Being the last sibling is what draws the copy over the rest of the canvas.
    EXPECT_EQ(copy.transform().GetSiblingIndex(), root->transform().childCount() - 1);
    MoveTo({300, 1200});
    MoveTo({320, 1250});
    const glm::vec2 at = Copy()->CanvasPosition();
    EXPECT_NEAR(at.x, 320.0f, 0.5f);
    EXPECT_NEAR(at.y, 1250.0f, 0.5f);
}

TEST_F(DragAndDropTest, ReleaseDropsOnEveryAreaHoldingTheCopy)
{
    struct Case
    {
        glm::vec2 at;
        std::vector<std::string> areas;
    };
    // TankA and TankB share x 400 to 540, so 470 lies in both. Edges count as inside: (1080, 1500)
    // is TankB's far corner, while y = 1501 is one unit past the top of both. Results are compared
    // in order, TankA before TankB, as the areas were made.
    const Case cases[] = {
        {{200, 1200}, {"TankA"}},  {{470, 1200}, {"TankA", "TankB"}}, // overlapping areas both receive it
        {{0, 1000}, {"TankA"}},                                       // exactly on the corner: inside
        {{1080, 1500}, {"TankB"}}, {{540, 1501}, {}},
        {{540, 900}, {}}, // outside every area: still cleaned up and ended
    };
    for (const Case& c : cases)
    {
        events.clear();
        dropped.clear();
        Lift();
        MoveTo(c.at);
        Release(c.at);
        EXPECT_EQ(dropped, c.areas) << c.at.x << "," << c.at.y;
        EXPECT_EQ(events, (std::vector<std::string>{"down", "started", "ended"})) << c.at.x << "," << c.at.y;
        EXPECT_EQ(Copy(), nullptr);
        EXPECT_FALSE(CDragChecker::isDraggingGlobal);
        // One more frame lets the finished drag settle before the next case presses the same cell.
        Step();
    }
}

TEST_F(DragAndDropTest, ASecondFingerEndsTheDragAtOnceWithADropAtTheLastPosition)
{
    Lift();
    MoveTo({200, 1200});
    lumar::GameObject* copy = &Copy()->gameObject();
    // The second finger lands outside both tanks, so a drop on TankA shows that the first finger's
    // last position was used.
    Input::QueueFingerDown(7, {900, 1800});
    Step();
    EXPECT_EQ(dropped, (std::vector<std::string>{"TankA"}));
    EXPECT_EQ(events.back(), "ended");
    EXPECT_EQ(Copy(), nullptr);
    Step();
    // The copy is gone from the canvas one frame later. Its old address is compared but not
    // dereferenced, as the object may no longer exist.
    EXPECT_TRUE(copy == nullptr || lumar::TestDriver::Find("Canvas/Cell_FishDragging(Clone)") == nullptr);
    Input::QueueFingerUp(7, {900, 1800});
    Release({200, 1200});
    // Lifting both fingers afterwards must not add a second drop.
    EXPECT_EQ(dropped.size(), 1u);
}

TEST_F(DragAndDropTest, ForceDestroyCancelsWithoutADropAndTheSourceRestoresItself)
{
    Lift();
    MoveTo({200, 1200});
    CDragChecker::ForceDestroy();
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FALSE(CDragChecker::isDraggingGlobal);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "started", "ended"}));
    // The finger is still over TankA here, yet letting go adds neither a drop nor a fourth event.
    Release({200, 1200});
    Wait(0.2f);
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(DragAndDropTest, NoDragStartsWhileAnotherRunsOrTheListIsScrolled)
{
    CDragChecker::isDraggingGlobal = true; // a drag of another source
    Press(CellCenter());
    Wait(0.3f);
    EXPECT_EQ(Copy(), nullptr);
    Release(CellCenter());
    CDragChecker::isDraggingGlobal = false;

    // A press that scrolls the list before the delay.
    events.clear();
    Press(CellCenter());
    // Two moves of 40 scroll the list before the delay is over, so the wait that follows, though
    // long enough for a lift, yields just the press.
    MoveTo(CellCenter() + glm::vec2(0, 40));
    MoveTo(CellCenter() + glm::vec2(0, 80));
    Wait(0.3f);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"down"}));
    Release(CellCenter() + glm::vec2(0, 80));
}

TEST_F(DragAndDropTest, DragDelayCanBeChanged)
{
    lumar::GameObject* cell = list->CellAt(0);
    ASSERT_NE(cell, nullptr);
    // Changed before the press. After 0.4 seconds the 0.6 delay still runs; after 0.4 + 0.3 = 0.7
    // it has passed.
    cell->GetComponent<CDragChecker>()->ChangeDragDelay(0.6f);
    Press(CellCenter());
    Wait(0.4f);
    EXPECT_EQ(Copy(), nullptr);
    Wait(0.3f);
    EXPECT_NE(Copy(), nullptr);
}

TEST_F(DragAndDropTest, ASourceDisabledMidDragFreesTheNextDrag)
{
    Lift();
    // No frame is stepped before the checks: disabling the source must itself drop the copy and
    // lower the global flag.
    list->CellAt(0)->SetActive(false);
    EXPECT_EQ(Copy(), nullptr);
    EXPECT_FALSE(CDragChecker::isDraggingGlobal);
    Release(CellCenter());
}

TEST_F(DragAndDropTest, AnAreaWithoutRectangleIsLoggedAndSkipped)
{
    std::vector<std::string> errors;
    const int listener = lumar::Log::AddListener(
        [&errors](lumar::LogLevel level, std::string_view text)
        {
            if (level == lumar::LogLevel::Error)
                errors.emplace_back(text);
        });
    bool reached = false;
    lumar::GameObject* bare = lumar::GameObject::Create("Bare", &root->transform());
    // Made without Box, so it has no rectangle to test the copy against. The release must log one
    // error for it and still reach TankA.
    bare->AddComponent<CDragDropArea>().callbackOnDropped = [&reached](CDraggableObject&) { reached = true; };
    Lift();
    MoveTo({200, 1200});
    Release({200, 1200});
    // The listener holds a reference to a local vector, so it has to go before the test returns.
    lumar::Log::RemoveListener(listener);
    EXPECT_FALSE(reached);
    EXPECT_EQ(errors, (std::vector<std::string>{"No RectTransform error!!!"}));
    EXPECT_EQ(dropped, (std::vector<std::string>{"TankA"}));
}

} // namespace
} // namespace ExpansionMap

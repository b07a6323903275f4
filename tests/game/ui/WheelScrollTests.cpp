/*
 * Drives a scroll view and its recycled list with queued wheel input and checks the content offset
 * against the rows bound to cells. The base fixture's SetUp has to run first, since Box hangs the
 * view on the canvas it makes. A queued event takes effect when a frame is stepped: the content
 * moves, and the list binds its rows from that offset.
 */
#include "UiGameTestFixture.h"

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/CLoopScrollCellBase.h"

#include <vector>

namespace ExpansionMap
{
namespace
{

class RowCell : public CLoopScrollCellBase
{
public:
    void ScrollCellIndex(int index) override { row = index; }
    // Stays -1 until the list first binds the cell, so an unbound cell can't pass for row 0.
    int row = -1;
};

// The mouse wheel over a 1,000-row recycled list scrolls it and rebinds its cells; the wheel elsewhere
// leaves it alone.
class WheelScrollTest : public testing::UiGameTest
{
protected:
    void SetUp() override
    {
        UiGameTest::SetUp();
        lumar::GameObject* view = Box("List", {40, 400}, {1040, 1400});
        scroll = &view->AddComponent<lumar::ui::ScrollRect>();
        scroll->viewportPath = "";
        scroll->contentPath = "Content";
        scroll->movementType = lumar::ui::ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        content = &lumar::ui::EnsureRect(*lumar::GameObject::Create("Content", &view->transform()));
        list = &view->AddComponent<lumar::ui::RecyclingList>();
        lumar::GameObject* cell = lumar::GameObject::Create("Row");
        lumar::ui::EnsureRect(*cell).SetSizeDelta({0, 100});
        cell->AddComponent<lumar::ui::Image>();
        cell->AddComponent<RowCell>();
        list->SetTemplate(cell);
        list->Init(1000);
        Step();
    }
    void Wheel(glm::vec2 at, float notches)
    {
        lumar::platform::Input::QueueMouseMove(at);
        lumar::platform::Input::QueueWheel({0, notches});
        Step();
    }

    lumar::ui::ScrollRect* scroll = nullptr;
    lumar::ui::RectTransform* content = nullptr;
    lumar::ui::RecyclingList* list = nullptr;
};

TEST_F(WheelScrollTest, WheelOverTheListScrollsItAndRebindsItsRows)
{
    ASSERT_EQ(list->BoundIndices().front(), 0);
    Wheel({540, 900}, -5); // toward the user: further down the list
    const float moved = content->anchoredPosition().y;
    EXPECT_FLOAT_EQ(moved, 5 * scroll->scrollSensitivity);
    // One more frame before the bindings are read. The front row is the offset divided by the row
    // height and cut to an integer, so an offset of 250 would mean row 2.
    Step();
    EXPECT_EQ(list->BoundIndices().front(), static_cast<int>(moved / 100.0f));
    ASSERT_NE(list->CellAt(2), nullptr);
    EXPECT_EQ(list->CellAt(2)->GetComponent<RowCell>()->row, 2);

    // The view covers y 400 to 1400, so 1700 lies above it.
    Wheel({540, 1700}, -5); // over nothing of the list
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, moved);

    Wheel({540, 900}, 50); // back up, held at the top
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    // 400 events of 10 notches add up to 4000, meant to overshoot so that clamping decides the
    // result: 1000 rows of 100 less the view height of 1000, or 99000.
    for (int i = 0; i < 400; ++i)
        lumar::platform::Input::QueueWheel({0, -10});
    lumar::platform::Input::QueueMouseMove({540, 900});
    Step(2);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000 * 100.0f - 1000.0f); // held at the bottom
    Step();
    EXPECT_EQ(list->BoundIndices().back(), 999);
}

} // namespace
} // namespace ExpansionMap

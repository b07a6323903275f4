/*
 * Checks a scrolling list that keeps cells only for the rows in view and reuses them as the
 * content moves. ListWindow turns a scroll offset into a range of rows; RecyclingList then binds a
 * cell to each row through ScrollCellIndex, and CellProbe records those calls. The fixture's
 * viewport is 500 high and its rows are 100, so an unscrolled list shows five. Init has to run
 * before cells can be looked up.
 */
#include "UiTestFixture.h"

#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"

namespace lumar::ui
{
namespace
{

// Stands in for a real row: index is the last row bound, or -1 before the first binding, and binds
// counts the calls.
class CellProbe : public Component, public IScrollCell
{
public:
    void ScrollCellIndex(int i) override
    {
        index = i;
        ++binds;
    }
    int index = -1;
    int binds = 0;
};

TEST(ListWindow, VisibleRowsForAScrollPosition)
{
    // Rows are 100 long with a gap of 10 and padding of 20 at both ends, so row i starts at 20 +
    // 110 * i.
    ListWindow w{100, 10, 20, 20};
    struct Case
    {
        float scroll;
        float view;
        int count;
        int first, last;
    };
    const Case cases[] = {
        {0, 500, 100, 0, 4},                            // rows at 20, 130, 240, 350, 460
        {250, 500, 100, 2, 6},                          // 250..750: rows 2 (240) to 6 (680)
        {0, 500, 3, 0, 2},                              // fewer rows than fit
        {20000, 500, 100, 99, 98},                      // scrolled past the end: none
        {0, 500, 0, 0, -1},        {0, 130, 100, 0, 0}, // row 1 starts exactly at the view's end
    };
    for (const auto& c : cases)
    {
        // Neither start value is a possible answer, so the checks show that both outputs are
        // written even when no row is visible. An empty range is reported with last one below
        // first.
        int first = -5, last = -5;
        w.VisibleRange(c.scroll, c.view, c.count, first, last);
        EXPECT_EQ(first, c.first) << c.scroll << " " << c.count;
        EXPECT_EQ(last, c.last) << c.scroll << " " << c.count;
    }
    EXPECT_FLOAT_EQ(w.ContentSize(3), 20 + 300 + 20 + 20);
}

class RecyclingListTest : public testing::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        view = Box("Viewport", {40, 400}, {1040, 900});
        auto& scroll = view->AddComponent<ScrollRect>();
        scroll.viewportPath = "";
        scroll.contentPath = "Content";
        // Without inertia the content stays where a test puts it while frames run.
        scroll.inertia = false;
        GameObject* content = GameObject::Create("Content", &view->transform());
        EnsureRect(*content);
        list = &view->AddComponent<RecyclingList>();

        cellTemplate = GameObject::Create("CellTemplate");
        // The template's height sets the distance between rows, on which the expected indices
        // below depend.
        EnsureRect(*cellTemplate).SetSizeDelta({0, 100});
        cellTemplate->AddComponent<CellProbe>();
        list->SetTemplate(cellTemplate);
        // The callbacks are attached after SetTemplate but before Init, which is early enough to
        // count the template and the first cells.
        list->onTemplateReady = [this](GameObject&) { ++templates; };
        list->onNewCell = [this](GameObject&) { ++newCells; };
    }

    // Checks every bound cell shows its own row at its row's place.
    void ExpectCellsMatchRows()
    {
        // Scrolling moves the content up, so a row's top is the view's top plus the scroll offset
        // minus 100 per row. At offset 250, row 2 begins 50 above the view's edge and is partly
        // cut off.
        const float viewTop = EnsureRect(*view).CanvasRect().max.y;
        RectTransform& content = EnsureRect(view->transform().Find("Content")->gameObject());
        for (int index : list->BoundIndices())
        {
            GameObject* cell = list->CellAt(index);
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->activeSelf());
            EXPECT_EQ(cell->GetComponent<CellProbe>()->index, index);
            const float top = EnsureRect(*cell).CanvasRect().max.y;
            EXPECT_NEAR(top, viewTop + content.anchoredPosition().y - 100.0f * static_cast<float>(index),
                        1e-3f)
                << "row " << index;
        }
    }

    GameObject* view = nullptr;
    RecyclingList* list = nullptr;
    GameObject* cellTemplate = nullptr;
    int templates = 0;
    int newCells = 0;
};

TEST_F(RecyclingListTest, BindsTheVisibleRowsAndSizesTheContent)
{
    list->Init(100);
    // Row 5 would start exactly at the view's end, 500, and so gets no cell.
    EXPECT_EQ(list->BoundIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(templates, 1);
    EXPECT_EQ(newCells, 5);
    EXPECT_FLOAT_EQ(EnsureRect(view->transform().Find("Content")->gameObject()).rect().height(), 10000);
    ExpectCellsMatchRows();
}

TEST_F(RecyclingListTest, AfterAScrollCellsAreReusedAndBoundByPosition)
{
    list->Init(100);
    RectTransform& content = EnsureRect(view->transform().Find("Content")->gameObject());
    // The view now covers 250 to 750 of the content, which touches six rows, one more than before.
    // Rows 5 to 7 are new while only two cells were freed, hence the sixth cell.
    content.SetAnchoredPosition({0, 250});
    list->UpdateCells();
    EXPECT_EQ(list->BoundIndices(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(newCells, 6); // two rows left the view and their cells came back as rows 5 and 6
    ExpectCellsMatchRows();

    // No row is shared with the previous position, so this jump reuses cells throughout and leaves
    // one of the six spare.
    content.SetAnchoredPosition({0, 5000});
    list->UpdateCells();
    EXPECT_EQ(list->BoundIndices(), (std::vector<int>{50, 51, 52, 53, 54}));
    EXPECT_EQ(newCells, 6);
    ExpectCellsMatchRows();

    // The largest regular offset is 10000 - 500 = 9500, but row 97 starts at 9700. ScrollToIndex
    // rebinds by itself; no UpdateCells is needed.
    list->ScrollToIndex(97);
    // Row 97 at the top: the elastic list may show past its end until it settles.
    EXPECT_EQ(list->BoundIndices().front(), 97);
    EXPECT_NE(list->CellAt(99), nullptr);
    ExpectCellsMatchRows();
}

TEST_F(RecyclingListTest, RefreshRebindsEveryShownCellAndACountChangeRebinds)
{
    list->Init(3);
    EXPECT_EQ(list->BoundIndices(), (std::vector<int>{0, 1, 2}));
    std::vector<int> before;
    for (int i : list->BoundIndices())
        before.push_back(list->CellAt(i)->GetComponent<CellProbe>()->binds);
    list->Refresh();
    for (int i : list->BoundIndices())
        EXPECT_EQ(list->CellAt(i)->GetComponent<CellProbe>()->binds, before[static_cast<std::size_t>(i)] + 1);

    list->Init(1);
    EXPECT_EQ(list->BoundIndices(), (std::vector<int>{0}));
    int active = 0;
    Transform& content = view->transform().Find("Content")->gameObject().transform();
    // Spare cells may remain under the content, but they must be switched off or old rows would
    // still be drawn.
    for (int i = 0; i < content.childCount(); ++i)
        active += content.GetChild(i)->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

TEST_F(RecyclingListTest, ScrollingWithTheScrollRectMovesTheBoundRows)
{
    list->Init(100);
    auto* scroll = view->GetComponent<ScrollRect>();
    scroll->SetVerticalNormalizedPosition(0.0f); // the bottom
    // One frame is enough for the list to notice the scroll without a direct UpdateCells.
    driver.Step(1);
    EXPECT_EQ(list->BoundIndices().back(), 99);
    ExpectCellsMatchRows();
}

} // namespace
} // namespace lumar::ui

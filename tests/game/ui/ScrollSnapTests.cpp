/*
 * Tests a horizontal pager with its follower strip, and the helpers that ease a vertical list to
 * one of its rows. Build() makes cells 600 wide without margin, so cell i rests at panel x = -600
 * i, and most pager checks read that position or movingTargetCellIndex. Calls and input change the
 * target at once while the panel follows over later frames, so a test has to Step() or Wait()
 * before it reads the position. The list helpers are static, run on a host component and log an
 * error when a part is missing.
 */
#include "UiGameTestFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/CScrollSnap.h"
#include "game/ui/widgets/CScrollSnapItem.h"
#include "game/ui/widgets/CScrollSnapView.h"
#include "game/ui/widgets/ScrollRectEx_MainUI.h"
#include "game/ui/widgets/ScrollRectExpansion.h"

#include <cmath>
#include <string>
#include <vector>

namespace ExpansionMap
{
namespace
{

using lumar::ui::RectTransform;
using lumar::ui::ScrollRect;

// An empty component: the focus helpers need one on an active object to run on.
class RoutineHost : public lumar::Component
{
};

// A pager of `count` cells 600 wide over the middle of the screen, with arrow buttons at its sides.
class ScrollSnapTest : public testing::UiGameTest
{
protected:
    // Cells are all created at the same place, on top of each other; the pager spreads them. They
    // and the arrow buttons are made before CScrollSnap is added, so that it finds them when it
    // starts.
    void Build(int count)
    {
        pagerObject = Box("Pager", {0, 800}, {1080, 1200}, nullptr, false);
        lumar::GameObject* mask = Box("SoftMask", {240, 800}, {840, 1200}, pagerObject);
        scroll = &mask->AddComponent<ScrollRect>();
        scroll->viewportPath = "";
        scroll->contentPath = "ScrollView";
        scroll->horizontal = true;
        scroll->vertical = false;
        // The pager moves the panel itself, and an elastic or clamped scroll view would pull it
        // back toward its own bounds.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        lumar::GameObject* panelObject = Box("ScrollView", {240, 800}, {840, 1200}, mask, false);
        for (int i = 0; i < count; ++i)
        {
            lumar::GameObject* cell = Box("Cell" + std::to_string(i), {240, 800}, {840, 1200}, panelObject);
            lumar::GameObject* label = Box("Text", {240, 800}, {840, 1200}, cell, false);
            label->AddComponent<lumar::ui::Text>().raycastTarget = false;
        }
        // A box of 2 by 2 around {540, 1000}, the middle of the mask from 240 to 840 and from 800
        // to 1200.
        Box("Center", {539, 999}, {541, 1001}, pagerObject, false);
        Box("Button0", {0, 900}, {200, 1100}, pagerObject);
        Box("Button1", {880, 900}, {1080, 1100}, pagerObject);
        pager = &pagerObject->AddComponent<CScrollSnap>();
        pager->OnSnapFinished = [this](int i) { finished.push_back(i); };
        pager->OnSnapMoving = [this](int) { ++movingReports; };
        panel = &lumar::ui::EnsureRect(*panelObject);
    }
    // Rests the pager on `index`.
    void SettleOn(int index)
    {
        pager->MoveTo(index);
        Wait(2.0f);
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_NEAR(panel->anchoredPosition().x, -600.0f * static_cast<float>(index), 0.3f);
    }
    // A press on the pager and a release with the scroll view moving at `velocity` units per second.
    void Flick(float velocity)
    {
        // Press and release are at the same point, so no drag distance plays a part and the
        // velocity set in between decides the page.
        Press({540, 1000});
        scroll->SetVelocity({velocity, 0});
        Release({540, 1000});
    }

    lumar::GameObject* pagerObject = nullptr;
    CScrollSnap* pager = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* panel = nullptr;
    std::vector<int> finished;
    int movingReports = 0;
};

TEST_F(ScrollSnapTest, CellsAreLaidOutSideBySideWithTheMargin)
{
    Build(3);
    pager->margin = 20;
    pager->RefreshChildren();
    ASSERT_EQ(pager->GetCellCount(), 3);
    // The step between cells is width plus margin, 600 + 20 = 620, which puts cell 2 at 1240.
    EXPECT_EQ(pager->items[2]->anchoredPosition(), glm::vec2(2 * 620, 0));
    EXPECT_FLOAT_EQ(pager->GetProgress(), 0.0f);
    pager->MoveTo(2);
    // Progress is the target index divided by the cell count, not by the last index, so it stays
    // below 1 even on the last cell. It follows the target at once, before the panel has moved.
    EXPECT_FLOAT_EQ(pager->GetProgress(), 2.0f / 3.0f);
}

TEST_F(ScrollSnapTest, FlickFasterThanAHundredPages)
{
    struct Case
    {
        float velocity;
        int target;
    };
    // From cell 1 of 4.
    const Case cases[] = {{100, 1}, {-100, 1}, {-150, 2}, {150, 0}, {60, 1}, {-99, 1}};
    // The limit itself does not page: 100 and -100 stay on cell 1. A velocity of -150 pushes the
    // panel left and goes on to cell 2, and 150 goes back to cell 0.
    for (const Case& c : cases)
    {
        Build(4);
        SettleOn(1);
        Flick(c.velocity);
        EXPECT_EQ(pager->movingTargetCellIndex, c.target) << c.velocity;
        if (c.target != 1)
        {
            // A flick that pages also stops the scroll view, whose leftover velocity would
            // otherwise work against the snap.
            EXPECT_EQ(scroll->velocity(), glm::vec2(0)) << c.velocity;
        }
        Wait(2.0f);
        EXPECT_NEAR(panel->anchoredPosition().x, -600.0f * static_cast<float>(c.target), 0.3f) << c.velocity;
        // Build() overwrites the fixture's pointers, so the old pager is destroyed first, and the
        // step gives the destruction a frame before a new one takes the same place.
        lumar::GameObject::Destroy(pagerObject);
        Step();
    }
}

TEST_F(ScrollSnapTest, AFastDragToTheLeftPagesForward)
{
    Build(3);
    scroll->inertia = true;
    Press({700, 1000});
    MoveTo({600, 1000});
    MoveTo({450, 1000});
    MoveTo({300, 1000});
    Release({300, 1000});
    // The pointer went 400 to the left, which drags the panel toward negative x and so forward to
    // cell 1.
    EXPECT_EQ(pager->movingTargetCellIndex, 1);
    Wait(2.0f);
    EXPECT_NEAR(panel->anchoredPosition().x, -600.0f, 0.3f);
}

TEST_F(ScrollSnapTest, MovesClampAtBothEnds)
{
    Build(4);
    pager->MoveTo(1);
    // Three on from cell 1 would be 4, past the last index 3; five back from 3 would be -2. Both
    // stop at the end cell.
    pager->MoveNext(3);
    EXPECT_EQ(pager->movingTargetCellIndex, 3);
    pager->MovePrev(5);
    EXPECT_EQ(pager->movingTargetCellIndex, 0);
}

TEST_F(ScrollSnapTest, ArrowButtonsPageBackAndForth)
{
    Build(3);
    Tap({100, 1000}); // Button0 on the first cell: stays
    EXPECT_EQ(pager->movingTargetCellIndex, 0);
    // The taps follow each other without a Wait(), so the panel need not have arrived when the
    // next one comes.
    Tap({980, 1000});
    Tap({980, 1000});
    Tap({980, 1000}); // past the last: stays on it
    EXPECT_EQ(pager->movingTargetCellIndex, 2);
    Tap({100, 1000});
    EXPECT_EQ(pager->movingTargetCellIndex, 1);
}

TEST_F(ScrollSnapTest, AWheelNotchOverThePagerPagesIt)
{
    Build(3);
    auto wheel = [this](glm::vec2 at, glm::vec2 notches)
    {
        // The pointer position is queued before the wheel, so the notch applies at the new place
        // within the same frame.
        lumar::platform::Input::QueueMouseMove(at);
        lumar::platform::Input::QueueWheel(notches);
        Step();
    };
    wheel({540, 1000}, {0, -1}); // toward the user
    EXPECT_EQ(pager->movingTargetCellIndex, 1);
    wheel({540, 1000}, {0, -1});
    wheel({540, 1000}, {0, -1}); // past the last cell: stays
    EXPECT_EQ(pager->movingTargetCellIndex, 2);
    // Two notches in one event move one cell, from 2 to 1: the direction counts and not the
    // amount.
    wheel({540, 1000}, {0, 2});
    EXPECT_EQ(pager->movingTargetCellIndex, 1);
    // The axes have opposite signs: a negative x goes back a cell, while a negative y goes
    // forward.
    wheel({540, 1000}, {-1, 0}); // a sideways wheel to the left
    EXPECT_EQ(pager->movingTargetCellIndex, 0);
    wheel({540, 1500}, {0, -1}); // not over the pager
    EXPECT_EQ(pager->movingTargetCellIndex, 0);
    Wait(2.0f);
    EXPECT_NEAR(panel->anchoredPosition().x, 0.0f, 0.3f);
}

TEST_F(ScrollSnapTest, SnapFinishedOncePerArrivalAndMovingEveryFrameOnTheWay)
{
    Build(3);
    // Lets the pager come to rest after being built and then drops its reports, so that only the
    // move to cell 2 is counted.
    Wait(0.5f);
    finished.clear();
    movingReports = 0;
    pager->MoveTo(2);
    int framesAway = 0;
    for (int i = 0; i < 120; ++i)
    {
        Step();
        // Cell 2 rests at -1200, so the sum is the distance still to go. A frame that ends more
        // than 0.3 away must have sent one moving report, and the frame of arrival must not.
        if (std::abs(panel->anchoredPosition().x + 1200.0f) > 0.3f)
            ++framesAway;
    }
    EXPECT_EQ(finished, (std::vector<int>{2}));
    EXPECT_EQ(movingReports, framesAway);
    EXPECT_GT(movingReports, 10);
    Wait(1.0f); // resting: no more reports
    EXPECT_EQ(finished, (std::vector<int>{2}));
}

// MoveTo() does not clamp as MoveNext() and MovePrev() do. With three cells, 3 is the first index
// outside, and the panel stays where it is instead of going to the nearest end.
TEST_F(ScrollSnapTest, TargetOutsideTheCellsMovesNothing)
{
    Build(3);
    SettleOn(1);
    for (int target : {3, 7, -1})
    {
        pager->MoveTo(target);
        Wait(0.5f);
        EXPECT_NEAR(panel->anchoredPosition().x, -600.0f, 0.3f) << target;
    }
}

TEST_F(ScrollSnapTest, HeldPointerHoldsThePager)
{
    Build(3);
    Press({540, 1000});
    pager->MoveTo(2);
    Wait(0.5f);
    // Compared exactly: while the pointer is down the panel must not move at all. The target is
    // kept, and the release lets the panel go to it.
    EXPECT_EQ(panel->anchoredPosition().x, 0.0f);
    Release({540, 1000});
    Wait(2.0f);
    EXPECT_NEAR(panel->anchoredPosition().x, -1200.0f, 0.3f);
}

TEST_F(ScrollSnapTest, RemovingACellReportsTheCountBeforeAndRebuilds)
{
    Build(3);
    int reported = -1;
    pager->OnCellRemoved = [&reported](int count) { reported = count; };
    pager->MoveTo(2);
    pager->RemoveCell(&pager->items[1]->gameObject());
    // The callback gets the count from before the removal, 3, while GetCellCount() already gives
    // 2.
    EXPECT_EQ(reported, 3);
    ASSERT_EQ(pager->GetCellCount(), 2);
    // Cell2 moves up from index 2 to 1 and from x 1200 to 600, closing the gap.
    EXPECT_EQ(pager->items[1]->gameObject().name(), "Cell2");
    EXPECT_EQ(pager->items[1]->anchoredPosition().x, 600.0f);
    // The rebuild puts the target back to the first cell, although MoveTo(2) was called before.
    EXPECT_EQ(pager->movingTargetCellIndex, 0);
}

TEST_F(ScrollSnapTest, CellsGrowAtTheTargetAndShrinkElsewhere)
{
    Build(3);
    // Each item is given its own index here, which has to match its place in the pager for the
    // right cell to grow.
    for (int i = 0; i < 3; ++i)
        pager->items[static_cast<std::size_t>(i)]->gameObject().AddComponent<CScrollSnapItem>().Initialize(
            pager, i);
    pager->MoveTo(1);
    Wait(2.0f);
    auto scaleOf = [this](int i)
    { return pager->items[static_cast<std::size_t>(i)]->transform().localScale(); };
    auto alphaOf = [this](int i)
    {
        return pager->items[static_cast<std::size_t>(i)]
            ->transform()
            .Find("Text")
            ->gameObject()
            .GetComponent<lumar::ui::Text>()
            ->color.a;
    };
    EXPECT_NEAR(scaleOf(1).x, 1.0f, 1e-3f);
    EXPECT_NEAR(scaleOf(0).x, 0.7f, 1e-3f);
    EXPECT_NEAR(scaleOf(2).y, 0.7f, 1e-3f);
    // The shrunken scale has no depth: z ends at 0 while x and y end at 0.7.
    EXPECT_EQ(scaleOf(2).z, 0.0f);
    EXPECT_NEAR(alphaOf(1), 1.0f, 1e-3f);
    EXPECT_NEAR(alphaOf(0), 0.7f, 1e-3f);
}

TEST_F(ScrollSnapTest, FollowerStripTracksThePagersProgress)
{
    Build(3);
    lumar::GameObject* stripObject = Box("Strip", {0, 0}, {1080, 400}, nullptr, false);
    Box("ScrollView", {0, 0}, {1000, 400}, stripObject, false);
    Box("Center", {499, 199}, {501, 201}, stripObject, false);
    auto& strip = stripObject->AddComponent<CScrollSnapView>();
    lumar::GameObject* pageTemplate = Box("Page", {0, 0}, {1000, 400}, nullptr, false);
    // The template only serves for making cells, so it is kept inactive and does not show up
    // itself.
    pageTemplate->SetActive(false);
    strip.CreateCellsByPrefab(pageTemplate, 3);
    ASSERT_EQ(strip.items.size(), 3u);
    // Strip cells are 1000 wide, so cells 0 and 2 lie 2000 apart.
    EXPECT_EQ(strip.items[2]->anchoredPosition().x - strip.items[0]->anchoredPosition().x, 2000.0f);
    // Linked only after the strip has its cells, since the pager's progress is turned into one of
    // them.
    pager->Initialize(&strip);
    pager->MoveTo(2);
    Wait(3.0f);
    // ceil(3 x 2/3) = 2: the strip rests on its cell 2.
    EXPECT_NEAR(strip.panel->anchoredPosition().x, -strip.items[2]->anchoredPosition().x, 1.0f);
}

class ScrollFocusTest : public testing::UiGameTest
{
protected:
    // A vertical list: a 500 high viewport over 13 rows of 100, row i at anchored y -100 i.
    void BuildList(lumar::GameObject* parent)
    {
        lumar::GameObject* list = Box("Content_Stone", {0, 200}, {1080, 700}, parent);
        list->SetActive(true);
        auto& sr = list->AddComponent<ScrollRect>();
        sr.viewportPath = "";
        sr.contentPath = "Content";
        sr.movementType = ScrollRect::MovementType::Unrestricted;
        lumar::GameObject* content = lumar::GameObject::Create("Content", &list->transform());
        auto& crt = lumar::ui::EnsureRect(*content);
        // Content and rows hang from the top edge with their pivot there, so row i sits at -100 i
        // and raising the content by 100 i brings that row to the top of the viewport.
        crt.SetAnchorMin({0, 1});
        crt.SetAnchorMax({1, 1});
        crt.SetPivot({0.5f, 1});
        crt.SetSizeDelta({0, 1300});
        for (int i = 0; i < 13; ++i)
        {
            lumar::GameObject* row =
                lumar::GameObject::Create("Row" + std::to_string(i), &content->transform());
            auto& rt = lumar::ui::EnsureRect(*row);
            rt.SetAnchorMin({0, 1});
            rt.SetAnchorMax({1, 1});
            rt.SetPivot({0.5f, 1});
            rt.SetSizeDelta({0, 100});
            rt.SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
        }
        scroll = &sr;
        contentRect = &crt;
    }
    void SetUp() override
    {
        // Has to come first, because root is used on the next line.
        UiGameTest::SetUp();
        host = &root->AddComponent<RoutineHost>();
        logListener = lumar::Log::AddListener(
            [this](lumar::LogLevel level, std::string_view text)
            {
                // Keeps errors only, so other log output cannot disturb the exact comparisons in
                // the tests.
                if (level == lumar::LogLevel::Error)
                    errors.emplace_back(text);
            });
    }
    void TearDown() override
    {
        // The listener points at this fixture, so it has to go before the fixture does.
        lumar::Log::RemoveListener(logListener);
        UiGameTest::TearDown();
    }

    RoutineHost* host = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* contentRect = nullptr;
    std::vector<std::string> errors;
    int logListener = 0;
};

TEST_F(ScrollFocusTest, FocusEasesTheChildIntoTheMiddleInAThirdOfASecond)
{
    BuildList(root);
    // The x of 5 is there to show that focusing changes y only.
    contentRect->SetAnchoredPosition({5, 0});
    ScrollRectExpansion::SetContentFocusToItem(host, scroll, 4);
    EXPECT_EQ(contentRect->anchoredPosition(), glm::vec2(5, 0)); // the first frame keeps the start
    Step(10);
    const float partway = contentRect->anchoredPosition().y;
    EXPECT_GT(partway, 0.0f);
    // The end value is 650, so after ten frames the easing must have begun but not arrived.
    EXPECT_LT(partway, 650.0f);
    Wait(0.3f);
    EXPECT_EQ(contentRect->anchoredPosition(), glm::vec2(5, 400 + 250)); // -(-400) + 500 / 2
}

TEST_F(ScrollFocusTest, AnIndexPastTheEndFocusesTheLastChild)
{
    BuildList(root);
    ScrollRectExpansion::SetContentFocusToItem(host, scroll, 20);
    Wait(0.5f);
    // Index 20 falls back to 12, the last of 13 rows: 12 x 100 = 1200, plus half of the 500 high
    // viewport.
    EXPECT_EQ(contentRect->anchoredPosition().y, 1200.0f + 250.0f);
}

TEST_F(ScrollFocusTest, MissingPartsAreLoggedAndNothingMoves)
{
    BuildList(root);
    lumar::GameObject* sleeping = lumar::GameObject::Create("Sleeping", &root->transform());
    auto& sleepingHost = sleeping->AddComponent<RoutineHost>();
    sleeping->SetActive(false);
    lumar::GameObject* broken = lumar::GameObject::Create("Broken", &root->transform()); // no rectangle
    auto& brokenScroll = broken->AddComponent<ScrollRect>();
    lumar::GameObject* noContent = Box("NoContent", {0, 0}, {10, 10});
    auto& noContentScroll = noContent->AddComponent<ScrollRect>();
    noContentScroll.viewportPath = "";
    // Names a child that does not exist, so the lookup gets as far as the content and fails there.
    noContentScroll.contentPath = "Nothing";
    struct Case
    {
        lumar::Component* mono;
        ScrollRect* sr;
        std::string error;
    };
    // Each row breaks one thing and expects exactly one error, so the helper has to stop at the
    // first failed check.
    const Case cases[] = {{nullptr, scroll, "mono is null."},
                          {&sleepingHost, scroll, "mono is deactive."},
                          {host, nullptr, "sr is null"},
                          {host, &brokenScroll, "sr.viewport is null"},
                          {host, &noContentScroll, "sr.content is null"}};
    for (const Case& c : cases)
    {
        errors.clear();
        ScrollRectExpansion::SetContentFocusToItem(c.mono, c.sr, 3);
        EXPECT_EQ(errors, (std::vector<std::string>{c.error}));
    }
    // Gives an easing that was started in spite of the error time to show itself by moving the
    // list.
    Wait(0.5f);
    EXPECT_EQ(contentRect->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollFocusTest, MainMenuFocusFindsTheStoneListByPath)
{
    // The menu objects do not exist yet, so the lookup by path fails and logs a single error.
    ScrollRectEx_MainUI::SetContentFocusToItem(host, ScrollRectEx_MainUI::ITEM::BOOSTERS);
    EXPECT_EQ(errors, (std::vector<std::string>{"scroll_trs is null"}));
    lumar::GameObject* parent = root;
    // Each box becomes the parent of the next, which builds the chain of names the helper looks
    // for; BuildList() then adds Content_Stone at its end.
    for (const char* name : {"UI_Main", "Main_Container", "Container", "Main_Menu"})
        parent = Box(name, {0, 0}, {1080, 1920}, parent, false);
    BuildList(parent);
    errors.clear();
    ScrollRectEx_MainUI::SetContentFocusToItem(host, ScrollRectEx_MainUI::ITEM::BOOSTERS);
    Wait(0.5f);
    EXPECT_TRUE(errors.empty());
    // BOOSTERS leads to row 3: 3 x 100 = 300, plus half the viewport, 250.
    EXPECT_EQ(contentRect->anchoredPosition().y, 300.0f + 250.0f);
}

} // namespace
} // namespace ExpansionMap

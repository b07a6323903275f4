/*
 * Places rectangles in a live hierarchy under a canvas and checks where they land, in canvas units
 * with y up. CanvasRect combines each layout with its parent's rectangle and scale, so a parent
 * that is added, removed, swapped or cloned has to show in the child's next answer. The fixture
 * supplies the canvas, its root object and the driver that runs frames.
 */
#include "UiTestFixture.h"

namespace lumar::ui
{
namespace
{

using testing::UiTest;

class RectTransformTest : public UiTest
{
};

TEST_F(RectTransformTest, CanvasSizeFollowsTheScreenThroughTheScaler)
{
    Canvas::SetScreenSize({540, 960});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    // The canvas size is the screen size divided by the scale: 540 / 0.5 = 1080 and 960 / 0.5 =
    // 1920.
    EXPECT_EQ(canvas->CanvasSize(), glm::vec2(1080, 1920));
    EXPECT_EQ(canvas->CanvasToScreen({1080, 1920}), glm::vec2(540, 960));
    EXPECT_EQ(canvas->ScreenToCanvas({270, 480}), glm::vec2(540, 960));

    GameObject* panel = GameObject::Create("Panel", &root->transform());
    auto& rt = EnsureRect(*panel);
    rt.layout.SetAnchor(AnchorPresets::StretchAll);
    // On stretched anchors a negative size is an inset shared by both sides: 100 less in width
    // leaves 50 at the left and 50 at the right.
    rt.SetSizeDelta({-100, -200});
    const Rect r = rt.CanvasRect();
    EXPECT_EQ(r.min, glm::vec2(50, 100));
    EXPECT_EQ(r.max, glm::vec2(1030, 1820));
}

TEST_F(RectTransformTest, NestedRectanglesFollowAnchorsPivotsAndScale)
{
    GameObject* popup = GameObject::Create("Popup", &root->transform());
    auto& p = EnsureRect(*popup);
    p.SetSizeDelta({800, 600}); // centred on the canvas
    GameObject* title = GameObject::Create("Title", &popup->transform());
    auto& t = EnsureRect(*title);
    t.layout.SetAnchor(AnchorPresets::HorStretchTop);
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({-40, 100});
    t.SetAnchoredPosition({0, -20});

    // The popup is centred on (540, 960) and so spans (140, 660) to (940, 1260). The title hangs
    // 20 below that top edge and is 40 narrower than the popup.
    EXPECT_EQ(p.CanvasRect().min, glm::vec2(140, 660));
    EXPECT_EQ(t.CanvasRect().min, glm::vec2(160, 1140));
    EXPECT_EQ(t.CanvasRect().max, glm::vec2(920, 1240));

    // Scaling the popup by half about its centre pulls the title in with it.
    popup->transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(p.CanvasRect().min, glm::vec2(340, 810));
    EXPECT_EQ(t.CanvasRect().min, glm::vec2(350, 1050));
    EXPECT_EQ(t.CanvasRect().max, glm::vec2(730, 1100));
    // Local coordinates start at the title's pivot, its top centre, now at (540, 1100). The point
    // lies 25 canvas units lower, which is 50 local units at half scale.
    const glm::vec2 local = t.CanvasToLocal({540, 1075});
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, -50, 1e-3f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchorSpan)
{
    GameObject* bar = GameObject::Create("Bar", &root->transform());
    auto& rt = EnsureRect(*bar);
    rt.SetAnchorMin({0.25f, 0.5f});
    rt.SetAnchorMax({0.75f, 0.5f});
    rt.SetSizeWithCurrentAnchors(0, 600);
    rt.SetSizeWithCurrentAnchors(1, 80);
    EXPECT_FLOAT_EQ(rt.rect().width(), 600);
    EXPECT_FLOAT_EQ(rt.rect().height(), 80);
    // The anchors span half of the 1080 wide canvas, 540, so a width of 600 needs a sizeDelta of
    // only 60.
    EXPECT_FLOAT_EQ(rt.sizeDelta().x, 60);
}

TEST_F(RectTransformTest, PlacementFollowsReparentingAndRectanglesAddedOrRemovedLater)
{
    GameObject* frame = GameObject::Create("Frame", &root->transform());
    GameObject* child = GameObject::Create("Child", &frame->transform());
    auto& c = EnsureRect(*child);
    c.layout.SetAnchor(AnchorPresets::StretchAll);
    c.SetSizeDelta({0, 0});
    // The frame has no rectangle yet: the child has no parent rectangle.
    EXPECT_EQ(c.parentRect(), nullptr);
    // The child was asked for its parent before this rectangle existed, so an earlier answer of
    // none must not stick.
    auto& f = EnsureRect(*frame);
    f.SetSizeDelta({400, 200});
    EXPECT_EQ(c.parentRect(), &f);
    EXPECT_EQ(c.CanvasRect().size(), glm::vec2(400, 200));

    GameObject* wide = GameObject::Create("Wide", &root->transform());
    EnsureRect(*wide).SetSizeDelta({800, 100});
    child->transform().SetParent(&wide->transform(), false);
    EXPECT_EQ(c.CanvasRect().size(), glm::vec2(800, 100));

    GameObject::Destroy(wide->GetComponent<RectTransform>());
    // The link is gone at once, before another frame runs.
    EXPECT_EQ(c.parentRect(), nullptr);
    driver.Step(1);
    auto& again = wide->AddComponent<RectTransform>();
    again.SetSizeDelta({300, 300});
    EXPECT_EQ(c.parentRect(), &again);
    EXPECT_EQ(c.CanvasRect().size(), glm::vec2(300, 300));
}

TEST_F(RectTransformTest, ACloneMeasuresInsideItsOwnParent)
{
    GameObject* small = GameObject::Create("Small", &root->transform());
    EnsureRect(*small).SetSizeDelta({200, 100});
    GameObject* cell = GameObject::Create("Cell", &small->transform());
    EnsureRect(*cell).layout.SetAnchor(AnchorPresets::StretchAll);
    EnsureRect(*cell).SetSizeDelta({0, 0});
    // Measuring the source first gives it a known parent rectangle. If the clone carried that
    // over, it would measure 200 x 100 here instead of filling its new parent.
    ASSERT_EQ(EnsureRect(*cell).CanvasRect().size(), glm::vec2(200, 100));
    GameObject* big = GameObject::Create("Big", &root->transform());
    EnsureRect(*big).SetSizeDelta({600, 300});
    GameObject* copy = GameObject::Instantiate(*cell, &big->transform());
    EXPECT_EQ(EnsureRect(*copy).CanvasRect().size(), glm::vec2(600, 300));
}

} // namespace
} // namespace lumar::ui

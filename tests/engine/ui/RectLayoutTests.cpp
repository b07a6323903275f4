/*
 * Checks the arithmetic that turns anchors, pivot, size and position into a rectangle, using plain
 * values and no scene. Anchors are fractions of the parent rectangle, y grows upwards, and
 * sizeDelta is added to the span between the anchors. The tests go from Compute to the setters
 * that work backwards from a wanted edge, then to the presets, and end with the canvas scale
 * factor.
 */
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

namespace lumar::ui
{
namespace
{

void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max, const char* what)
{
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

TEST(RectLayout, AnchorsPivotAndPositionPlaceTheRectangle)
{
    const Rect parent{{0, 0}, {1000, 2000}};
    struct Case
    {
        const char* what;
        RectLayout layout;
        glm::vec2 min, max;
    };
    // Each layout lists anchorMin, anchorMax, pivot, sizeDelta and anchoredPosition. In the
    // top-left case the anchor is at (0, 2000) and the position moves the pivot to (10, 1980); the
    // pivot is the box's top-left corner, so 200 x 100 reaches down to y 1880 and right to x 210.
    const Case cases[] = {
        {"centred fixed size",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}},
         {400, 950},
         {600, 1050}},
        {"top-left pivot at the top-left anchor",
         {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}},
         {10, 1880},
         {210, 1980}},
        {"stretch with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {0, 0}}, {20, 30}, {980, 1970}},
        {"horizontal stretch at the bottom",
         {{0, 0}, {1, 0}, {0.5f, 0}, {0, 120}, {0, 50}},
         {0, 50},
         {1000, 170}},
        {"pivot bottom-right moves the box left and up",
         {{1, 0}, {1, 0}, {1, 0}, {100, 100}, {-5, 5}},
         {895, 5},
         {995, 105}},
    };
    for (const auto& c : cases)
        ExpectRect(c.layout.Compute(parent), c.min, c.max, c.what);
}

TEST(RectLayout, ParentOffsetCarriesThrough)
{
    RectLayout l{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    ExpectRect(l.Compute({{100, 200}, {300, 500}}), {100, 200}, {300, 500}, "stretch in an offset parent");
}

TEST(RectLayout, OffsetsRoundTripAndEdgeSettersMoveOneEdge)
{
    // The off-centre pivot matters: moving one edge changes both size and position by shares that
    // depend on the pivot, and a pivot of 0.5 would hide shares that were swapped.
    RectLayout l{{0, 0}, {1, 1}, {0.25f, 0.75f}, {-30, -50}, {7, 3}};
    const glm::vec2 min = l.offsetMin();
    const glm::vec2 max = l.offsetMax();
    RectLayout copy = l;
    copy.SetOffsetMin(min);
    copy.SetOffsetMax(max);
    // Exact comparison works because these quarters and small whole numbers have exact float
    // values. Setting the maximum must also leave the minimum set just before it alone.
    EXPECT_EQ(copy.sizeDelta, l.sizeDelta);
    EXPECT_EQ(copy.anchoredPosition, l.anchoredPosition);

    const Rect parent{{0, 0}, {400, 400}};
    const Rect before = l.Compute(parent);
    l.SetLeft(40);
    Rect after = l.Compute(parent);
    EXPECT_NEAR(after.min.x, 40, 1e-3f);
    EXPECT_NEAR(after.max.x, before.max.x, 1e-3f);
    // Top and right are insets from the parent's far edges, so 10 from the top of a 400 high
    // parent puts the edge at 390.
    l.SetTop(10);
    after = l.Compute(parent);
    EXPECT_NEAR(after.max.y, 390, 1e-3f);
    EXPECT_NEAR(after.min.y, before.min.y, 1e-3f);
    l.SetRight(15);
    l.SetBottom(25);
    after = l.Compute(parent);
    EXPECT_NEAR(after.max.x, 385, 1e-3f);
    EXPECT_NEAR(after.min.y, 25, 1e-3f);
}

TEST(RectLayout, AnchorPresetsSetPositionThenAnchors)
{
    struct Case
    {
        AnchorPresets preset;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
        {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
    };
    for (const auto& c : cases)
    {
        RectLayout l;
        l.SetAnchor(c.preset, 12, -7);
        EXPECT_EQ(l.anchorMin, c.min) << static_cast<int>(c.preset);
        EXPECT_EQ(l.anchorMax, c.max) << static_cast<int>(c.preset);
        EXPECT_EQ(l.anchoredPosition, glm::vec2(12, -7));
    }
    RectLayout keep{{0.2f, 0.3f}, {0.4f, 0.5f}};
    // This preset writes the position but leaves the anchors as they were.
    keep.SetAnchor(AnchorPresets::BottomStretch, 5, 6);
    EXPECT_EQ(keep.anchorMin, glm::vec2(0.2f, 0.3f));
    EXPECT_EQ(keep.anchorMax, glm::vec2(0.4f, 0.5f));
    EXPECT_EQ(keep.anchoredPosition, glm::vec2(5, 6));

    RectLayout p;
    p.SetPivot(PivotPresets::TopRight);
    EXPECT_EQ(p.pivot, glm::vec2(1, 1));
    // A value outside the enum leaves the pivot unchanged.
    p.SetPivot(static_cast<PivotPresets>(42));
    EXPECT_EQ(p.pivot, glm::vec2(1, 1));
}

TEST(CanvasScaleFactor, BlendsWidthAndHeightMatching)
{
    struct Case
    {
        glm::vec2 screen;
        float match;
        float expected;
    };
    const glm::vec2 reference(1080, 1920);
    // The two ratios are blended as powers, not averaged. For 1080 x 960 the width ratio is 1 and
    // the height ratio 0.5, so a match of 0.5 gives the square root of 0.5, about 0.707, where an
    // average would give 0.75. A screen with no width yields 1, as its ratio has no usable
    // logarithm.
    const Case cases[] = {
        {{1080, 1920}, 0.5f, 1.0f}, {{540, 960}, 0.0f, 0.5f},  {{540, 960}, 1.0f, 0.5f},
        {{1080, 960}, 0.0f, 1.0f},  {{1080, 960}, 1.0f, 0.5f}, {{1080, 960}, 0.5f, 0.70710678f},
        {{0, 960}, 0.5f, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CanvasScaleFactor(c.screen, reference, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

} // namespace
} // namespace lumar::ui

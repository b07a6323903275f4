/*
 * Drives the widgets as a user would, through touches, wheel input and layout passes, and checks
 * the resulting values, rectangles and draw lists. Most tests place boxes with the fixture, add
 * the widget under test and feed frames to the event system, without stepping the engine. Layout,
 * drawing and scrolling are triggered by direct calls to RunLayoutPass, BuildDrawList and Tick, so
 * each test decides when they happen.
 */
#include "UiTestFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"

namespace lumar::ui
{
namespace
{

using platform::TouchPhase;
using testing::UiTest;

class WidgetTest : public UiTest
{
};

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn)
{
    GameObject* groupObject = GameObject::Create("Tabs", &root->transform());
    auto& group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i)
    {
        GameObject* t =
            Box("T" + std::to_string(i), {100.0f + 200 * i, 100}, {250.0f + 200 * i, 200}, groupObject);
        GameObject* check = Box("Check", {100.0f + 200 * i, 100}, {150.0f + 200 * i, 150}, t);
        auto& toggle = t->AddComponent<Toggle>();
        // The path is looked up from the toggle's own object, so all three toggles can use the
        // same child name.
        toggle.graphicPath = "Check";
        toggle.onValueChanged.AddListener([&changes, i](bool on)
                                          { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggle.SetGroup(&group);
        toggles.push_back(&toggle);
        (void)check;
    }
    toggles[0]->SetIsOn(true);
    // The second toggle spans x 300 to 450, so 375 is its middle.
    Tap({375, 150}); // the second toggle
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(groupObject->transform().Find("T0/Check")->gameObject().activeSelf());
    EXPECT_TRUE(groupObject->transform().Find("T1/Check")->gameObject().activeSelf());
    Tap({375, 150}); // the only one on cannot switch itself off
    EXPECT_TRUE(toggles[1]->isOn());
    // The old toggle reports off before the new one reports on, and the refused tap adds no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));
    group.allowSwitchOff = true;
    Tap({375, 150});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetTest, ButtonTintsItsTargetGraphicByState)
{
    GameObject* b = Box("Button", {100, 100}, {300, 300});
    GameObject* face = Box("Face", {100, 100}, {300, 300}, b);
    auto& button = b->AddComponent<Button>();
    button.targetGraphicPath = "Face";
    // A reference, not a copy, so each check below reads the tint as it is at that moment.
    const auto& tint = face->GetComponent<Image>()->tint;
    Frame({TouchAt(0, {200, 200}, TouchPhase::Began)});
    EXPECT_EQ(tint, button.colors.pressedColor);
    Frame({TouchAt(0, {200, 200}, TouchPhase::Ended)});
    EXPECT_EQ(tint, button.colors.normalColor);
    // The tint changes within the call; no frame is processed before the check.
    button.SetInteractable(false);
    EXPECT_EQ(tint, button.colors.disabledColor);
    // The tint multiplies the graphic's own colour in what is drawn.
    face->GetComponent<Image>()->color = {1, 0, 0, 1};
    DrawList list;
    BuildDrawList(list);
    // The face is the last thing drawn, so the last vertex belongs to it.
    EXPECT_EQ(list.Vertices().back().color, glm::vec4(1, 0, 0, 1) * button.colors.disabledColor);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndRoundsWholeNumbers)
{
    GameObject* s = Box("Slider", {100, 100}, {1100, 150});
    GameObject* fill = Box("Fill", {100, 100}, {1100, 150}, s);
    auto& fillRt = EnsureRect(*fill);
    // Stretched with a zero size delta, the fill is as wide as its anchors allow, so the slider
    // can show its value by moving anchorMax alone.
    fillRt.layout.SetAnchor(AnchorPresets::StretchAll);
    fillRt.SetSizeDelta({0, 0});
    fillRt.SetAnchoredPosition({0, 0});
    auto& slider = s->AddComponent<Slider>();
    slider.fillRectPath = "Fill";
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });

    // (340 - 100) / 1000 is 0.24, which on the range 0 to 10 gives 2.4 and rounds to 2.
    Frame({TouchAt(0, {340, 120}, TouchPhase::Began)}); // 24 % along
    EXPECT_EQ(slider.value(), 2);
    Frame({TouchAt(0, {700, 120}, TouchPhase::Moved)}); // past the drag threshold: 60 %
    EXPECT_EQ(slider.value(), 6);
    // The release also moves the value. Its x lies beyond the right edge at 1100, so the value is
    // held at the maximum of 10.
    Frame({TouchAt(0, {2000, 120}, TouchPhase::Ended)});
    EXPECT_EQ(slider.value(), 10);
    EXPECT_FLOAT_EQ(fillRt.anchorMax().x, 1.0f);
    // The fill follows to one half, but the listener is not called, which is why no 5 appears in
    // the list below.
    slider.SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(fillRt.anchorMax().x, 0.5f);
    EXPECT_EQ(values, (std::vector<float>{2, 6, 10}));
}

TEST_F(WidgetTest, DropdownOpensItsListAndAChoiceClosesIt)
{
    GameObject* d = Box("Dropdown", {100, 1000}, {600, 1080});
    GameObject* label = Box("Label", {100, 1000}, {600, 1080}, d);
    label->AddComponent<Text>();
    auto& dropdown = d->AddComponent<Dropdown>();
    dropdown.options = {"English", "Korean", "Japanese"};
    dropdown.itemHeight = 80;
    int chosen = -1;
    dropdown.onValueChanged.AddListener([&](int v) { chosen = v; });
    // One stepped frame is enough for the label to take the text of the option selected at the
    // start.
    driver.Step(1);
    EXPECT_EQ(label->GetComponent<Text>()->text, "English");

    Tap({350, 1040});
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items hang below the box: the third one spans 160..240 units under its bottom edge.
    Tap({350, 1000 - 200});
    EXPECT_FALSE(dropdown.IsExpanded());
    // Options are counted from zero, so the third item reports 2.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(label->GetComponent<Text>()->text, "Japanese");
}

TEST_F(WidgetTest, VerticalLayoutStacksChildrenAndTheFitterSizesTheGroup)
{
    GameObject* column = Box("Column", {0, 0}, {400, 100});
    auto& rt = EnsureRect(*column);
    // Pinned by its top left corner, the column keeps its top edge when the fitter changes its
    // height.
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({0, 1});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({0, 0});
    auto& group = column->AddComponent<VerticalLayoutGroup>();
    // In the checks below 10 is the left padding, 20 the top and 30 the bottom.
    group.padding = {10, 10, 20, 30};
    group.spacing = 5;
    auto& fitter = column->AddComponent<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    const float heights[] = {50, 70, 30};
    for (int i = 0; i < 3; ++i)
        EnsureRect(*Box("Row" + std::to_string(i), {0, 0}, {200, heights[i]}, column));
    GameObject* hidden = Box("Hidden", {0, 0}, {200, 999}, column);
    // An ignored child takes neither height nor spacing; counted in, its 999 units would show up
    // in the sum below.
    hidden->AddComponent<LayoutElement>().ignoreLayout = true;

    RunLayoutPass();
    // Top padding, three rows with two gaps between them and bottom padding add up to 210,
    // replacing the height of 100 the column was made with.
    EXPECT_FLOAT_EQ(rt.rect().height(), 20 + 50 + 5 + 70 + 5 + 30 + 30);
    const float top = rt.CanvasRect().max.y;
    // Top edges are expected 20, 75 and 150 units below the column's top: each row moves the next
    // one down by its own height plus the spacing of 5.
    float expected = top - 20;
    for (int i = 0; i < 3; ++i)
    {
        const Rect r =
            EnsureRect(column->transform().Find("Row" + std::to_string(i))->gameObject()).CanvasRect();
        EXPECT_FLOAT_EQ(r.max.y, expected) << i;
        EXPECT_FLOAT_EQ(r.min.x, rt.CanvasRect().min.x + 10) << i;
        expected -= heights[i] + 5;
    }
}

TEST_F(WidgetTest, GridLayoutFillsRowsOfItsColumnCount)
{
    GameObject* grid = Box("Grid", {0, 1000}, {1000, 1920});
    auto& g = grid->AddComponent<GridLayoutGroup>();
    g.cellSize = {200, 100};
    g.spacing2 = {10, 20};
    g.constraintCount = 3;
    for (int i = 0; i < 5; ++i)
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        Box("C" + std::to_string(i), {0, 0}, {1, 1}, grid);
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
    RunLayoutPass();
    const Rect gridRect = EnsureRect(*grid).CanvasRect();
    const Rect c4 = EnsureRect(grid->transform().Find("C4")->gameObject()).CanvasRect();
    // Index 4 in rows of three is the second cell of the second row: 200 + 10 to the right and 100
    // + 20 down.
    EXPECT_FLOAT_EQ(c4.min.x, gridRect.min.x + 210);
    EXPECT_FLOAT_EQ(c4.max.y, gridRect.max.y - 120);
    EXPECT_EQ(c4.size(), glm::vec2(200, 100));
    // Three columns with two gaps make 620 and two rows with one gap make 220. The second row
    // counts in full though it holds only two cells.
    EXPECT_EQ(g.PreferredSize(), glm::vec2(620, 220));
}

TEST_F(WidgetTest, DrawListKeepsOrderBatchesAndClips)
{
    // 64 bytes are 4 x 4 pixels of four channels. The border of one pixel on each side leaves a
    // middle, so the sliced image yields nine quads.
    auto atlas = SpriteAtlas::FromMemory("test", 4, 4, std::vector<std::uint8_t>(64, 255),
                                         {Sprite{"frame", nullptr, {0, 0, 4, 4}, {1, 1, 1, 1}}});
    GameObject* back = Box("Back", {0, 0}, {1080, 1920});
    GameObject* frame = Box("Frame", {100, 100}, {500, 500});
    auto* image = frame->GetComponent<Image>();
    image->SetSprite(atlas->Find("frame"));
    image->type = Image::Type::Sliced;
    GameObject* view = Box("View", {600, 600}, {700, 700});
    view->AddComponent<RectMask>();
    // The box overhangs the mask by 50 units on every side. It remains one quad, and the cut is
    // carried by its batch's clip rectangle.
    Box("Inside", {550, 550}, {750, 750}, view);
    GameObject* bar = Box("Bar", {0, 1800}, {1000, 1900});
    bar->GetComponent<Image>()->type = Image::Type::Filled;
    bar->GetComponent<Image>()->fillAmount = 0.25f;
    (void)back;

    DrawList list;
    BuildDrawList(list);
    // back (1) + nine slices + view (1) + inside (1, clipped) + bar (1)
    EXPECT_EQ(list.QuadCount(), 1u + 9u + 1u + 1u + 1u);
    // A change of texture or of clipping starts a new batch. The masked object itself is drawn
    // unclipped, and only its child falls into the clipped batch.
    ASSERT_EQ(list.Batches().size(), 5u); // white, atlas, white, clipped white, white
    const auto& clipped = list.Batches()[3];
    EXPECT_TRUE(clipped.clipped);
    EXPECT_EQ(clipped.clip.min, glm::vec2(600, 600));
    // The fill covers a quarter of the bar, from the left.
    const UiVertex* last = &list.Vertices()[list.Vertices().size() - 6];
    float maxX = 0;
    for (int i = 0; i < 6; ++i)
        maxX = std::max(maxX, last[i].position.x);
    EXPECT_FLOAT_EQ(maxX, 250);
    // Fading the whole canvas reaches every vertex.
    root->AddComponent<CanvasGroup>().alpha = 0.5f;
    // Building into the same list replaces its contents, so the first vertex is the back box
    // again, now with the faded alpha.
    BuildDrawList(list);
    EXPECT_FLOAT_EQ(list.Vertices().front().color.a, 0.5f);
}

TEST_F(WidgetTest, ElasticScrollReturnsInsideAndInertiaSlowsDown)
{
    GameObject* view = Box("View", {0, 0}, {1000, 1000});
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.viewportPath = "";
    scroll.contentPath = "Content";
    // The content is 3000 high in a view of 1000 and starts with the top edges aligned, which
    // leaves 2000 units to scroll upward.
    GameObject* content = Box("Content", {0, -2000}, {1000, 1000}, view);
    auto& c = EnsureRect(*content);
    const glm::vec2 home = c.anchoredPosition();

    // Pulled down past the top edge, it springs back.
    c.SetAnchoredPosition(home + glm::vec2(0, -300));
    // Two seconds of ticks, enough for the spring to come within one unit of the resting position.
    for (int i = 0; i < 120; ++i)
        scroll.Tick(1.0f / 60.0f);
    EXPECT_NEAR(c.anchoredPosition().y, home.y, 1.0f);

    // Flung upward from inside, it coasts, slows down and stops inside.
    c.SetAnchoredPosition(home);
    scroll.SetVelocity({0, 3000});
    scroll.Tick(1.0f / 60.0f);
    const float afterOne = c.anchoredPosition().y;
    EXPECT_GT(afterOne, home.y);
    // Ten seconds of ticks. The velocity must end at exactly zero, not just become small.
    for (int i = 0; i < 600; ++i)
        scroll.Tick(1.0f / 60.0f);
    EXPECT_EQ(scroll.velocity(), glm::vec2(0.0f));
    EXPECT_LE(c.anchoredPosition().y, home.y + 2000 + 1.0f);
    // The normalized position is 1 at the top and 0 at the bottom: content moved up by 500 of its
    // 2000 units would give 0.75.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - (c.anchoredPosition().y - home.y) / 2000.0f,
                1e-3f);
}

TEST_F(WidgetTest, WheelScrollsTheScrollRectUnderTheMouse)
{
    GameObject* view = Box("View", {0, 0}, {1000, 1000});
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.viewportPath = "";
    scroll.contentPath = "Content";
    GameObject* content = Box("Content", {0, -2000}, {1000, 1000}, view);
    const float y = EnsureRect(*content).anchoredPosition().y;
    // No touches here, only a mouse position and a wheel delta. A negative wheel y moves the
    // content up, by scrollSensitivity for each unit.
    EventSystem::Current().Process({}, {500, 500}, {0, -2});
    EXPECT_FLOAT_EQ(EnsureRect(*content).anchoredPosition().y, y + 2 * scroll.scrollSensitivity);
    // The view ends at y 1000, so the pointer at 1500 misses it and the content stays where the
    // first wheel step left it.
    EventSystem::Current().Process({}, {500, 1500}, {0, -2}); // not over the list
    EXPECT_FLOAT_EQ(EnsureRect(*content).anchoredPosition().y, y + 2 * scroll.scrollSensitivity);
}

} // namespace
} // namespace lumar::ui

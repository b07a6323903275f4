#include "UiGameTestFixture.h"

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/widgets/BestFitText.h"
#include "game/ui/widgets/CUIDictionaryRenderer.h"
#include "game/ui/widgets/ContentSizeFitterExpansion.h"
#include "game/ui/widgets/RectTransformExtensions.h"
#include "game/ui/widgets/SafeArea.h"

namespace ExpansionMap
{
namespace
{

using lumar::ui::RectTransform;
using Ext = RectTransformExtensions;

// Runs routines for a test.
class RoutineHost : public lumar::Component
{
};

class LayoutWidgetTest : public testing::UiGameTest
{
protected:
    // A 400 x 200 rectangle stretched over a 1000 x 1000 parent with insets 10, 20, 30, 40.
    RectTransform& Panel()
    {
        lumar::GameObject* parent = Box("Parent", {0, 0}, {1000, 1000});
        lumar::GameObject* g = lumar::GameObject::Create("Panel", &parent->transform());
        RectTransform& rt = lumar::ui::EnsureRect(*g);
        rt.SetAnchorMin({0.2f, 0.3f});
        rt.SetAnchorMax({0.6f, 0.5f});
        rt.SetAnchoredPosition({7, 9});
        return rt;
    }
};

TEST_F(LayoutWidgetTest, AnchorPresetsSetPositionThenAnchors)
{
    using P = Ext::AnchorPresets;
    struct Case
    {
        P preset;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {P::TopLeft, {0, 1}, {0, 1}},
        {P::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {P::TopRight, {1, 1}, {1, 1}},
        {P::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {P::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {P::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {P::BottomLeft, {0, 0}, {0, 0}},
        {P::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {P::BottomRight, {1, 0}, {1, 0}},
        {P::BottomStretch, {0.2f, 0.3f}, {0.6f, 0.5f}}, // anchors kept
        {P::VertStretchLeft, {0, 0}, {0, 1}},
        {P::VertStretchRight, {1, 0}, {1, 1}},
        {P::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {P::HorStretchTop, {0, 1}, {1, 1}},
        {P::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {P::HorStretchBottom, {0, 0}, {1, 0}},
        {P::StretchAll, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases)
    {
        RectTransform& rt = Panel();
        Ext::SetAnchor(rt, c.preset, 3, -4);
        EXPECT_EQ(rt.anchoredPosition(), glm::vec2(3, -4)) << static_cast<int>(c.preset);
        EXPECT_EQ(rt.anchorMin(), c.min) << static_cast<int>(c.preset);
        EXPECT_EQ(rt.anchorMax(), c.max) << static_cast<int>(c.preset);
    }
}

TEST_F(LayoutWidgetTest, PivotPresetsAndUnknownValues)
{
    RectTransform& rt = Panel();
    Ext::SetPivot(rt, Ext::PivotPresets::BottomCenter);
    EXPECT_EQ(rt.pivot(), glm::vec2(0.5f, 0));
    Ext::SetPivot(rt, Ext::PivotPresets::TopRight);
    EXPECT_EQ(rt.pivot(), glm::vec2(1, 1));
    Ext::SetPivot(rt, static_cast<Ext::PivotPresets>(9));
    EXPECT_EQ(rt.pivot(), glm::vec2(1, 1));
}

TEST_F(LayoutWidgetTest, EdgeSettersMoveOneEdgeEach)
{
    RectTransform& rt = Panel();
    const glm::vec2 min = rt.offsetMin();
    const glm::vec2 max = rt.offsetMax();
    Ext::SetLeft(rt, 15);
    Ext::SetRight(rt, 25);
    EXPECT_EQ(rt.offsetMin(), glm::vec2(15, min.y));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-25, max.y));
    Ext::SetTop(rt, 5);
    Ext::SetBottom(rt, 6);
    EXPECT_EQ(rt.offsetMin(), glm::vec2(15, 6));
    EXPECT_EQ(rt.offsetMax(), glm::vec2(-25, -5));
    // The rectangle spans the anchors (400 x 200) less the insets.
    EXPECT_NEAR(rt.rect().width(), 400 - 15 - 25, 1e-3f);
    EXPECT_NEAR(rt.rect().height(), 200 - 6 - 5, 1e-3f);
}

TEST_F(LayoutWidgetTest, EdgeEasingApproachesTheGoalWithoutForcingIt)
{
    RectTransform& rt = Panel();
    Ext::SetLeft(rt, 0);
    Ext::SetRight(rt, 0);
    auto& host = rt.gameObject().AddComponent<RoutineHost>();
    host.StartCoroutine(Ext::SetLeftLerp(rt, 100, 0.3f));
    host.StartCoroutine(Ext::SetRightLerp(rt, -50, 0.3f));
    Step(3);
    const float partway = rt.offsetMin().x;
    EXPECT_GT(partway, 0.0f);
    EXPECT_LT(partway, 100.0f);
    Wait(0.5f);
    EXPECT_GT(rt.offsetMin().x, 90.0f);
    EXPECT_LE(rt.offsetMin().x, 100.0f);
    EXPECT_GT(rt.offsetMax().x, 45.0f); // right offset -50: the upper-right edge moves out to +50
    EXPECT_LE(rt.offsetMax().x, 50.0f);

    // A duration of 0 changes nothing.
    Ext::SetLeft(rt, 10);
    host.StartCoroutine(Ext::SetLeftLerp(rt, 300, 0.0f));
    Step(5);
    EXPECT_NEAR(rt.offsetMin().x, 10.0f, 1e-3f);
}

TEST_F(LayoutWidgetTest, SafeAreaBecomesAnchorsOfTheScreen)
{
    SafeArea::safeAreaSource = [] { return glm::vec4(0, 80, 1080, 1800); };
    lumar::GameObject* g = Box("Safe", {100, 100}, {200, 200});
    auto& area = g->AddComponent<SafeArea>();
    Step(); // applied when it starts
    RectTransform& rt = lumar::ui::EnsureRect(*g);
    EXPECT_NEAR(rt.anchorMin().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rt.anchorMin().y, 0.0417f, 1e-4f);
    EXPECT_NEAR(rt.anchorMax().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rt.anchorMax().y, 0.979f, 1e-3f);
    EXPECT_EQ(rt.sizeDelta(), glm::vec2(0));
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(0));
    area.SetRectTransformStandard();
    EXPECT_EQ(rt.anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rt.anchorMax(), glm::vec2(1, 1));
    SafeArea::safeAreaSource = nullptr;
}

TEST_F(LayoutWidgetTest, BestFitTextSwitchesBetweenFitAndSmallSize)
{
    lumar::GameObject* g = Box("Label", {0, 0}, {300, 50}, nullptr, false);
    auto& text = g->AddComponent<lumar::ui::Text>();
    auto& fit = g->AddComponent<BestFitText>();
    EXPECT_TRUE(text.resizeTextForBestFit);
    EXPECT_EQ(fit.GetFontSize(), 22);
    fit.RefreshSize(); // 50 high: at least minHeight 45
    EXPECT_FALSE(text.resizeTextForBestFit);
    EXPECT_EQ(fit.GetFontSize(), 17);
    lumar::ui::EnsureRect(*g).SetSizeDelta({300, 40});
    fit.SetFontSize(30);
    fit.RefreshSize(); // below minHeight: unchanged
    EXPECT_EQ(fit.GetFontSize(), 30);
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_TRUE(text.resizeTextForBestFit);
    EXPECT_EQ(fit.GetFontSize(), 22);
}

TEST_F(LayoutWidgetTest, SizeFitterTargetFollowsEachChangeOfTheOwnSize)
{
    struct Case
    {
        ContentSizeFitterExpansion::Anchor anchor;
        float shiftSign;
    };
    const Case cases[] = {{ContentSizeFitterExpansion::Anchor::CENTER, 0.0f},
                          {ContentSizeFitterExpansion::Anchor::TOP, -1.0f},
                          {ContentSizeFitterExpansion::Anchor::DOWN, 1.0f}};
    for (const Case& c : cases)
    {
        lumar::GameObject* frame = Box("Frame", {0, 0}, {500, 100});
        lumar::GameObject* label = Box("Label", {0, 0}, {200, 40}, frame);
        RectTransform& target = lumar::ui::EnsureRect(*frame);
        const glm::vec2 startPos = target.anchoredPosition();
        const glm::vec2 startSize = target.sizeDelta();
        label->SetActive(false);
        auto& fitter = label->AddComponent<ContentSizeFitterExpansion>();
        fitter.resizeTarget = &target;
        fitter.anchor = c.anchor;
        label->SetActive(true);
        Step();
        // The first time the target grows by the whole own size.
        EXPECT_EQ(target.sizeDelta(), startSize + glm::vec2(200, 40));
        EXPECT_EQ(target.anchoredPosition(), startPos + c.shiftSign * glm::vec2(100, 20));
        Step(3); // unchanged size: nothing more
        EXPECT_EQ(target.sizeDelta(), startSize + glm::vec2(200, 40));
        lumar::ui::EnsureRect(*label).SetSizeDelta({260, 40});
        Step();
        EXPECT_EQ(target.sizeDelta(), startSize + glm::vec2(260, 40));
        EXPECT_EQ(target.anchoredPosition(), startPos + c.shiftSign * glm::vec2(130, 20));
        lumar::GameObject::Destroy(frame);
        Step();
    }
}

TEST_F(LayoutWidgetTest, SizeFitterWithoutTargetStaysInactive)
{
    lumar::GameObject* label = Box("Label", {0, 0}, {200, 40});
    auto& fitter = label->AddComponent<ContentSizeFitterExpansion>();
    fitter.Resize(true); // no target: nothing happens, nothing crashes
    Step();
    SUCCEED();
}

TEST_F(LayoutWidgetTest, DictionaryRendererFillsTextsAndSprites)
{
    auto atlas = lumar::ui::SpriteAtlas::FromMemory("test", 4, 4, std::vector<std::uint8_t>(64, 255),
                                                    {{"IC_Stone", nullptr, {0, 0, 2, 2}, {}}});
    auto& atlasManager = lumar::GameObject::Create("Atlas")->AddComponent<CAtlasManager>();
    atlasManager.atlas = {atlas};
    lumar::GameObject* panel = Box("Panel", {0, 0}, {500, 500});
    lumar::GameObject* title = Box("Title", {0, 0}, {100, 50}, panel, false);
    title->AddComponent<lumar::ui::Text>();
    lumar::GameObject* row = Box("Row", {0, 0}, {50, 50}, panel, false);
    lumar::GameObject* icon = Box("Icon", {0, 0}, {50, 50}, row);
    auto& renderer = panel->AddComponent<CUIDictionaryRenderer>();
    renderer.Apply({{"Title", "Level 12"}, {"Missing/Child", "x"}, {"Row/Icon", "IC_Stone"}});
    EXPECT_EQ(title->GetComponent<lumar::ui::Text>()->text, "Level 12");
    ASSERT_NE(icon->GetComponent<lumar::ui::Image>()->sprite(), nullptr);
    EXPECT_EQ(icon->GetComponent<lumar::ui::Image>()->sprite()->name, "IC_Stone");
}

} // namespace
} // namespace ExpansionMap

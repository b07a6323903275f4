// The floating vitality texts of the EFFECT_VITALITY screen (headless): how many show, how long,
// where and how big.
#include "tests/game/ui/UiFrameworkFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/CStoneVitalityPool.h"
#include "game/ui/hud/HudHooks.h"

namespace ExpansionMap
{
namespace
{

// The camera is optional here: eye stays null unless a test calls MakeMainCamera, and the tests
// that only count texts or remove the registry do without one.
class StoneVitalityTest : public testing::UiFrameworkTest
{
public:
    void BeforeCreate() override { RegisterHudControllers(); }

    // The camera object goes first, while the framework the base class tears down is still up; the
    // null check covers tests that made none.
    void TearDown() override
    {
        if (eye != nullptr)
            lumar::GameObject::Destroy(eye);
        UiFrameworkTest::TearDown();
    }

    void MakeMainCamera()
    {
        eye = lumar::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<lumar::render::Camera>();
    }

    // The copies of "effect" on show (the screen's active children), in child order.
    std::vector<lumar::GameObject*> Shown() const
    {
        std::vector<lumar::GameObject*> shown;
        lumar::GameObject* screen = Object(UI_STATE::EFFECT_VITALITY);
        // A missing or hidden screen counts as showing nothing, so callers compare against an
        // empty list and need no null check of their own.
        if (screen == nullptr || !screen->activeInHierarchy())
            return shown;
        for (int i = 0; i < screen->transform().childCount(); ++i)
        {
            lumar::GameObject& child = screen->transform().GetChild(i)->gameObject();
            // The template "effect" is a child of the same screen but stays inactive, so this test
            // leaves it out of the result along with copies that have ended.
            if (child.activeInHierarchy())
                shown.push_back(&child);
        }
        return shown;
    }

    // Their texts, sorted.
    std::vector<std::string> ShownTexts() const
    {
        std::vector<std::string> texts;
        for (lumar::GameObject* copy : Shown())
        {
            lumar::Transform* t = copy->transform().Find("Text");
            auto* text = t ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
            // A copy without a "Text" child or component yields a marker that matches no expected
            // row, so the comparison fails with a readable message and no null is followed.
            texts.push_back(text ? text->text : "<no text>");
        }
        // Sorting makes the result independent of which child object carries which text, so rows
        // can list texts in number order even after copies are reused.
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    lumar::GameObject* eye = nullptr;
};

TEST_F(StoneVitalityTest, AtMostFiveTextsShowAndEachEndsAfterTwoSeconds)
{
    struct Row
    {
        const char* show; // a text to show, or null to let time pass
        float seconds;    // game time to pass first
        std::vector<std::string> expected;
    };
    // Times add up across rows. "+3" to "+6" start at about 0 s and "+7" at 1.0 s; at 1.9 s all
    // five are up, at 2.1 s only "+7" (age 1.1 s) is left. "+8" starts there, outlives "+7" at 3.1
    // s and is gone at 4.2 s. Checks keep about 0.1 s from the two-second limit because each row
    // also runs a frame.
    const std::vector<Row> rows = {
        {"+1", 0.0f, {"+1"}},
        {"+2", 0.0f, {"+1", "+2"}},
        {"+3", 0.0f, {"+1", "+2", "+3"}},
        {"+4", 0.0f, {"+1", "+2", "+3", "+4"}},
        {"+5", 0.0f, {"+1", "+2", "+3", "+4", "+5"}},
        {"+6", 0.0f, {"+2", "+3", "+4", "+5", "+6"}}, // the oldest ends at once
        {"+7", 1.0f, {"+3", "+4", "+5", "+6", "+7"}},
        {nullptr, 0.9f, {"+3", "+4", "+5", "+6", "+7"}}, // 1.9 s for the first ones
        {nullptr, 0.2f, {"+7"}},
        {"+8", 0.0f, {"+7", "+8"}},
        {nullptr, 1.0f, {"+8"}},
        {nullptr, 1.1f, {}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const Row& row = rows[i];
        // Time passes before the row's text is shown, so a new text has age zero when checked. It
        // advances in slices of 0.05 s, not in one jump.
        if (row.seconds > 0.0f)
            driver.AdvanceTime(row.seconds, 0.05f);
        if (row.show != nullptr)
            CStoneVitalityPool::Show(row.show, 0.0f, 0.0f, 10.0f, 1.0f, 1.0f);
        driver.Step(1);
        EXPECT_EQ(ShownTexts(), row.expected) << "row " << i;
    }
    // The copies went back to the pool: no more objects than the template and five copies.
    EXPECT_EQ(Object(UI_STATE::EFFECT_VITALITY)->transform().childCount(), 6);
    // An active template would also appear in Shown as an extra text, so its own flag is checked
    // apart from the child count.
    EXPECT_FALSE(Child(UI_STATE::EFFECT_VITALITY, "effect")->activeSelf()) << "the template shows";
}

TEST_F(StoneVitalityTest, ATextStandsOnTheWorldPointWithTheTapsScale)
{
    MakeMainCamera();
    struct Row
    {
        glm::vec3 world;
        float scaleX, scaleY;
    };
    // The x and y scales differ in two rows so that swapped axes would be noticed, and the last
    // row changes the depth to 8 so the projection has to use z.
    const std::vector<Row> rows = {
        {{0.0f, 0.0f, 10.0f}, 1.0f, 1.0f},
        {{2.0f, 3.0f, 10.0f}, 1.5f, 0.75f},
        {{-3.0f, -1.0f, 8.0f}, 0.5f, 2.0f},
    };
    for (const Row& row : rows)
    {
        CStoneVitalityPool::Show("42", row.world.x, row.world.y, row.world.z, row.scaleX, row.scaleY);
        driver.Step(1);
        EXPECT_TRUE(ui->IsShowing(UI_STATE::EFFECT_VITALITY));
        const std::vector<lumar::GameObject*> shown = Shown();
        ASSERT_FALSE(shown.empty());
        // Earlier copies are still up where they were put: look for the one on this point.
        const glm::vec2 expected = ui->WorldToUISpace(row.world);
        const lumar::GameObject* onPoint = nullptr;
        for (lumar::GameObject* copy : shown)
        {
            const glm::vec2 pivot = lumar::ui::EnsureRect(*copy).CanvasPivot();
            // Half a canvas unit on each axis absorbs float rounding, yet is far smaller than the
            // distance between the rows' points.
            if (std::abs(pivot.x - expected.x) < 0.5f && std::abs(pivot.y - expected.y) < 0.5f)
                onPoint = copy;
        }
        ASSERT_NE(onPoint, nullptr) << "no text at " << expected.x << ", " << expected.y;
        EXPECT_FLOAT_EQ(onPoint->transform().localScale().x, row.scaleX);
        EXPECT_FLOAT_EQ(onPoint->transform().localScale().y, row.scaleY);
        for (const char* part : {"Text", "Shadow"})
        {
            lumar::Transform* t = onPoint->transform().Find(part);
            ASSERT_NE(t, nullptr) << part;
            EXPECT_EQ(t->gameObject().GetComponent<lumar::ui::Text>()->text, "42") << part;
        }
    }
    // The points differ, so the texts are apart.
    const std::vector<lumar::GameObject*> shown = Shown();
    // Three texts in three frames stay below both the limit of five and the two-second life, so
    // each one must still be up.
    ASSERT_EQ(shown.size(), rows.size());
    EXPECT_NE(lumar::ui::EnsureRect(*shown[0]).CanvasPivot(), lumar::ui::EnsureRect(*shown[1]).CanvasPivot());
}

TEST_F(StoneVitalityTest, WithoutARegistryNothingShowsAndNothingBreaks)
{
    CUIManager::ForceDestroy();
    driver.Step(1);
    // With the registry gone, Show has to return without a crash, and the check after the next
    // frame proves that it did not bring a new registry into being.
    CStoneVitalityPool::Show("+1", 0.0f, 0.0f, 10.0f, 1.0f, 1.0f);
    driver.Step(1);
    EXPECT_EQ(CUIManager::Get(), nullptr);
}

} // namespace
} // namespace ExpansionMap

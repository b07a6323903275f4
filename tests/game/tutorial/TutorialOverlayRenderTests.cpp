// Draws the tutorial overlay over a bright screen on a real GL context (xvfb-run with Mesa): the dim
// leaves a clear hole over the target button, and the arrow, the finger and the message box show.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"

namespace ExpansionMap
{
namespace
{

// Puts the overlay over a known scene, a white page and a teal button, so that single pixels tell
// whether a spot is dimmed, clear or covered. The tutorial row is filled in by hand and given
// straight to the overlay; no sequence is started.
class TutorialOverlayRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        OpenUi([] { CTutorialUI::RegisterControllers(); });
        // A white page under everything, and the target: a teal button low in the middle.
        lumar::GameObject* page = lumar::GameObject::Create("Page", &ui->gameObject().transform());
        // Anchors from 0 to 1 with no size delta stretch the page over its whole parent, so that
        // every sampled spot away from the overlay's parts has white beneath the dim.
        lumar::ui::RectTransform& pageRect = lumar::ui::EnsureRect(*page);
        pageRect.SetAnchorMin({0, 0});
        pageRect.SetAnchorMax({1, 1});
        pageRect.SetSizeDelta({0, 0});
        page->AddComponent<lumar::ui::Image>().color = glm::vec4(1.0f);
        page->transform().SetAsFirstSibling();
        target = lumar::GameObject::Create("Target", &ui->gameObject().transform());
        lumar::ui::RectTransform& rect = lumar::ui::EnsureRect(*target);
        rect.SetAnchorMin({0.5f, 0.0f});
        rect.SetAnchorMax({0.5f, 0.0f});
        rect.SetSizeDelta({300, 200});
        rect.SetAnchoredPosition({0, 400});
        target->AddComponent<lumar::ui::Image>().color = glm::vec4(0.0f, 0.75f, 0.65f, 1.0f);
        target->AddComponent<lumar::ui::Button>();
        // A newly created child is last and would draw over the overlay, showing undimmed even
        // without a hole. Taking the overlay's sibling index moves the button beneath it.
        target->transform().SetSiblingIndex(
            ui->get_object(UI_STATE::TUTORIAL)->transform().GetSiblingIndex());

        manager = &lumar::GameObject::Create("TutorialManager")->AddComponent<CTutorialManager>();
        overlay = ui->get_component<CTutorialUI>();
        ASSERT_NE(overlay, nullptr);
        // The overlay gets its manager before it opens. This manager is never initialized with a
        // player, so the tests stay with drawing calls that take the row directly.
        overlay->Initialize(*manager);
        overlay->Open();
        row.seq = 1;
        row.scene = 6;
        row.end_condition = TutorialDefine::END_CONDITION::UI_TOUCH;
        row.arrow_direction = TutorialDefine::ARROW_DIRECTION::BOTTOM;
        row.arrow_relactive_y = 190.0f;
        row.msg_type = TutorialDefine::MESSAGE_TYPE::DOWN;
        row.msg_y = 470.0f;
        row.msg_anchor_min_x = row.msg_anchor_max_x = 0.5f;
        row.msg_anchor_min_y = row.msg_anchor_max_y = 0.2f;
        row.msg_key = "tutorial_1_06";
    }

    void TearDown() override
    {
        lumar::GameObject::Destroy(&manager->gameObject());
        UiRenderFixture::TearDown();
    }

    // SetTable and SetUI come first because they supply the row, with its arrow direction and
    // message type, on which the three target calls then build. The language must already be set
    // by then.
    void PointAtTarget()
    {
        overlay->SetTable(row);
        overlay->SetUI();
        overlay->SetTarget_Button(target);
        overlay->SetTarget_Arrow(target);
        overlay->SetTarget_MessageBox(target);
        // 150 frames, about 2.5 s at 60 per second; a shot taken earlier could catch the parts
        // half faded or moving.
        driver.Step(150); // the show animations end
    }

    // Sum of the three channels as int, from 0 to 765. Limits are written as 3 * n, where n is the
    // average per channel.
    static int Brightness(glm::u8vec4 p) { return p.r + p.g + p.b; }

    lumar::GameObject* target = nullptr;
    CTutorialManager* manager = nullptr;
    CTutorialUI* overlay = nullptr;
    RefTutorial row;
};

TEST_F(TutorialOverlayRender, TheDimLeavesAClearHoleOverTheTarget)
{
    PointAtTarget();
    const lumar::render::Image image = Shot("tutorial_overlay_hole_en.png");
    const lumar::ui::Rect r = lumar::ui::EnsureRect(*target).CanvasRect();
    const glm::vec2 centre = ui->canvas()->CanvasToScreen(r.center());
    // 60 and 30 pixels off the centre still lies well inside the 300 by 200 button.
    const glm::u8vec4 inHole = At(image, static_cast<int>(centre.x) + 60, static_cast<int>(centre.y) - 30);
    // The button's green is 0.75 * 255, about 191, so above 150 means hardly any dimming. The low
    // red below rules out the white page, which would pass the green check too.
    EXPECT_GT(inHole.g, 150) << "the target shows undimmed";
    EXPECT_LT(inHole.r, 60);
    // The white page: dimmed around the hole, in every direction.
    for (glm::vec2 away : {glm::vec2(30, 30), glm::vec2(510, 30), glm::vec2(60, 600), glm::vec2(480, 300)})
    {
        const glm::u8vec4 p = At(image, static_cast<int>(away.x), static_cast<int>(away.y));
        // Undimmed white would give 765. The accepted band runs from 180 to 450, so both a missing
        // dim and an opaque black one fail.
        EXPECT_LT(Brightness(p), 3 * 150) << away.x << "," << away.y;
        EXPECT_GT(Brightness(p), 3 * 60) << "dimmed, not black";
    }
    // The arrow (light yellow) stands over the target, the message box (white) above the arrow.
    const glm::vec2 arrow =
        ui->canvas()->CanvasToScreen(lumar::ui::EnsureRect(*overlay->currentArrow()).CanvasRect().center());
    // The limit of 480 lies above the 450 allowed for the dimmed page, so the page alone cannot
    // pass as the arrow.
    EXPECT_GT(Brightness(At(image, static_cast<int>(arrow.x), static_cast<int>(arrow.y))), 3 * 160);
    // Sampled 40 units in from the box's minimum corner, not at its centre, where message text
    // could darken the pixel.
    const glm::vec2 box = ui->canvas()->CanvasToScreen(
        lumar::ui::EnsureRect(*overlay->messageBox()).CanvasRect().min + glm::vec2(40, 40));
    EXPECT_GT(Brightness(At(image, static_cast<int>(box.x), static_cast<int>(box.y))), 3 * 230);
}

TEST_F(TutorialOverlayRender, JapaneseMessageDrawsInTheBox)
{
    // Set before PointAtTarget so that the message is looked up in Japanese when the overlay fills
    // its box.
    lumar::ui::Localization::Shared().SetLanguage("ja");
    PointAtTarget();
    const lumar::render::Image image = Shot("tutorial_overlay_hole_ja.png");
    const lumar::ui::Rect text = ScreenRect(UI_STATE::TUTORIAL, "Talk_Area/BG/Text");
    int ink = 0;
    // Counts dark pixels, below 300 of 765, inside the text area. The box behind is near white, so
    // an empty message would leave the count close to zero.
    for (int y = static_cast<int>(text.min.y); y < static_cast<int>(text.max.y); ++y)
        for (int x = static_cast<int>(text.min.x); x < static_cast<int>(text.max.x); ++x)
            ink += Brightness(At(image, x, y)) < 300 ? 1 : 0;
    EXPECT_GT(ink, 200) << "glyphs of the Japanese message";
}

} // namespace
} // namespace ExpansionMap

/*
 * Builds a small panel of tab buttons and views and drives its tab group by taps, direct calls and
 * hiding the panel. Build must run first in each test: it makes the owner and the widgets, then
 * initialises the group, which at once selects tab 0 and tells the owner. The checks then read the
 * outcome from the views' active flags and alpha, the buttons' "IsOn" flag and the list of types
 * the owner was told. Later expectations therefore start from that first 0.
 */
#include "UiGameTestFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiAnimator.h"
#include "game/ui/CButtonViewEffectManager.h"

#include <vector>

namespace ExpansionMap
{
namespace
{

using Menu = CButtonViewEffectManager::MenuClass;

// The owner of a tab group: records what it is told.
class TabOwner : public lumar::Component, public IChangeMenuParent
{
public:
    void OnChangeMenu_Parent(int type) override { told.push_back(type); }
    // Keeps order and repeats, so a list such as {0, 2} proves both which tabs were reported and
    // that neither was reported twice.
    std::vector<int> told;
};

class TabGroupTest : public testing::UiGameTest
{
protected:
    // A panel with `count` tab buttons in a row along the bottom (button i at x 100 + 200 i) and one
    // view per tab; the buttons have a background child "Content" when `offsets` are given.
    void Build(int count, std::optional<std::vector<TabBackgroundOffsets>> offsets = std::nullopt)
    {
        panel = Box("Panel", {0, 0}, {1080, 1920}, nullptr, false);
        // The owner has to be on the panel before Initialize runs, because the first tab is
        // reported during that call.
        owner = &panel->AddComponent<TabOwner>();
        std::vector<Menu> menus;
        for (int i = 0; i < count; ++i)
        {
            // Button 2, for example, spans x 500 to 650, and its middle, 575, is what TabCenter(2)
            // returns; change both together. Five buttons end at 1050 and still fit the 1080 wide
            // panel, a sixth would not.
            const float x = 100.0f + 200.0f * static_cast<float>(i);
            lumar::GameObject* bt = Box("Tab" + std::to_string(i), {x, 100}, {x + 150, 200}, panel);
            bt->AddComponent<lumar::ui::Button>();
            bt->AddComponent<lumar::ui::UiAnimator>();
            if (offsets)
            {
                lumar::GameObject* bg = lumar::GameObject::Create("Content", &bt->transform());
                auto& rt = lumar::ui::EnsureRect(*bg);
                // Anchors on the button's corners make offsetMin and offsetMax the distances from
                // its edges, so the slide test can read them as plain left and right shifts.
                rt.SetAnchorMin({0, 0});
                rt.SetAnchorMax({1, 1});
            }
            lumar::GameObject* view = Box("View" + std::to_string(i), {0, 300}, {1080, 1900}, panel, false);
            view->AddComponent<lumar::ui::CanvasGroup>();
            views.push_back(view);
            buttons.push_back(bt);
            // Entry i of offsets belongs to tab i and is read without a bounds check, so a caller
            // must give at least count entries.
            menus.emplace_back(
                i, bt, view, offsets ? std::optional((*offsets)[static_cast<std::size_t>(i)]) : std::nullopt);
        }
        group = &panel->AddComponent<CButtonViewEffectManager>();
        group->Initialize(std::move(menus), panel);
    }
    glm::vec2 TabCenter(int i) const { return {175.0f + 200.0f * static_cast<float>(i), 150}; }
    std::vector<bool> ActiveViews() const
    {
        std::vector<bool> active;
        for (auto* v : views)
            active.push_back(v->activeSelf());
        return active;
    }
    std::vector<bool> ButtonsOn() const
    {
        std::vector<bool> on;
        for (auto* b : buttons)
            on.push_back(b->GetComponent<lumar::ui::UiAnimator>()->GetBool("IsOn"));
        return on;
    }
    float Alpha(int i) const
    {
        return views[static_cast<std::size_t>(i)]->GetComponent<lumar::ui::CanvasGroup>()->alpha;
    }

    lumar::GameObject* panel = nullptr;
    TabOwner* owner = nullptr;
    CButtonViewEffectManager* group = nullptr;
    std::vector<lumar::GameObject*> views;
    std::vector<lumar::GameObject*> buttons;
};

TEST_F(TabGroupTest, TappingATabShowsItsViewWithAFadeAndTellsTheOwner)
{
    Build(3);
    EXPECT_EQ(ActiveViews(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(owner->told, (std::vector<int>{0}));
    EXPECT_EQ(ButtonsOn(), (std::vector<bool>{true, false, false}));

    Tap(TabCenter(2));
    EXPECT_EQ(group->cur_type, 2);
    EXPECT_EQ(ActiveViews(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(owner->told, (std::vector<int>{0, 2}));
    EXPECT_EQ(ButtonsOn(), (std::vector<bool>{false, false, true}));
    EXPECT_LT(Alpha(2), 0.6f); // fading in
    Wait(0.25f);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
}

TEST_F(TabGroupTest, FadeRisesFromNearZeroToOneInAboutTheFadeTime)
{
    Build(2);
    // Lets the fade of the first tab finish, so that only the fade under test is measured.
    Wait(0.5f);
    // Called directly, not by a tap, so the alpha can be read before another frame has moved it
    // on.
    group->OnChangeMenu(1);
    const float first = Alpha(1);
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.2f);
    float last = first;
    int frames = 0;
    // The cap of 60 frames ends the loop if the alpha never reaches one; the check after it then
    // fails and the test does not hang.
    while (Alpha(1) < 1.0f && frames < 60)
    {
        Step();
        EXPECT_GE(Alpha(1), last);
        last = Alpha(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(Alpha(1), 1.0f);
    // Turns frames into seconds at 60 per second and allows three frames, 0.05 s, either way.
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, CButtonViewEffectManager::TIME_VIEW_EFFECT, 3.0f / 60.0f);
}

TEST_F(TabGroupTest, ChoosingTheCurrentTabStartsNoFadeButReplaysTheButtons)
{
    Build(2);
    Wait(0.5f);
    views[0]->GetComponent<lumar::ui::CanvasGroup>()->alpha = 0.5f; // a fade would reset it
    // Put out of step on purpose: only a replay of the button states can turn it on again, since
    // the tab itself does not change.
    buttons[0]->GetComponent<lumar::ui::UiAnimator>()->SetBool("IsOn", false);
    Tap(TabCenter(0));
    EXPECT_EQ(owner->told, (std::vector<int>{0}));
    EXPECT_FLOAT_EQ(Alpha(0), 0.5f);
    EXPECT_EQ(ButtonsOn(), (std::vector<bool>{true, false}));
}

TEST_F(TabGroupTest, InactivePanelSwitchesViewsAtOnceWithoutTellingTheOwner)
{
    Build(3);
    panel->SetActive(false);
    group->OnChangeMenu(1);
    EXPECT_EQ(ActiveViews(), (std::vector<bool>{false, true, false}));
    // Still only the 0 from Build, although the view has already changed; the report waits until
    // the panel is shown again.
    EXPECT_EQ(owner->told, (std::vector<int>{0}));
    // Shown again: the remembered tab with a fresh fade, and the owner is told.
    panel->SetActive(true);
    EXPECT_EQ(owner->told, (std::vector<int>{0, 1}));
    EXPECT_LT(Alpha(1), 0.6f);
}

TEST_F(TabGroupTest, ShowingTheShopTabCallsTheShopHook)
{
    int shopShown = 0;
    fakes.tutorials.onShopTabShown = [&shopShown] { ++shopShown; };
    // Five tabs are needed so that both tab 3, which triggers the hook, and tab 4, which must not,
    // can be tapped.
    Build(5);
    Tap(TabCenter(3));
    Tap(TabCenter(3)); // already current: no second call
    Tap(TabCenter(4));
    EXPECT_EQ(shopShown, 1);
}

TEST_F(TabGroupTest, BackgroundsSlideToTheOffsetsOfTheCurrentTab)
{
    // The fish tab's sub-tabs: rows are the current tab, columns left and right offset.
    Build(2, std::vector<TabBackgroundOffsets>{{{0, -50}, {0, 50}}, {{50, 0}, {-50, 0}}});
    auto bg = [this](int i)
    {
        return &lumar::ui::EnsureRect(
            buttons[static_cast<std::size_t>(i)]->transform().Find("Content")->gameObject());
    };
    // Placed at once on initialisation, for current tab 0.
    EXPECT_EQ(bg(0)->offsetMin().x, 0.0f);
    // The right offset is applied with its sign turned: tab 0 has -50 for current tab 0, which
    // gives offsetMax.x 50 and widens the background. For current tab 1 it has 50, hence the -50
    // expected below.
    EXPECT_EQ(bg(0)->offsetMax().x, 50.0f);
    EXPECT_EQ(bg(1)->offsetMin().x, 50.0f);
    EXPECT_EQ(bg(1)->offsetMax().x, 0.0f);
    Tap(TabCenter(1));
    Step();
    // One frame after the tap the edge must lie strictly between its two ends, which rules out a
    // jump.
    EXPECT_LT(bg(0)->offsetMax().x, 50.0f); // sliding toward -50
    EXPECT_GT(bg(0)->offsetMax().x, -50.0f);
    Wait(0.5f);
    // The tolerance of 5 asks only that the slide has all but arrived after half a second, not
    // that it ends exactly on the offset.
    EXPECT_NEAR(bg(0)->offsetMax().x, -50.0f, 5.0f);
    EXPECT_NEAR(bg(1)->offsetMin().x, -50.0f, 5.0f);
}

TEST_F(TabGroupTest, ButtonsWithoutBackgroundOnlySwitchIsOn)
{
    Build(2);
    Tap(TabCenter(1));
    Wait(0.5f);
    EXPECT_EQ(buttons[0]->transform().Find("Content"), nullptr);
    EXPECT_EQ(ButtonsOn(), (std::vector<bool>{false, true}));
    // Build does not add this component itself, so the lookups also depend on it having been
    // attached by the time the tab is tapped.
    EXPECT_EQ(buttons[1]->GetComponent<CMainBtnAniamtion>()->state, CMainBtnAniamtion::STATE::ON);
    EXPECT_EQ(buttons[0]->GetComponent<CMainBtnAniamtion>()->state, CMainBtnAniamtion::STATE::OFF);
}

} // namespace
} // namespace ExpansionMap

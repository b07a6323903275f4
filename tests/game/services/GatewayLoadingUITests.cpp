// The gateway's loading bar on the authored gateway screen: 5 s to "100%", pauses that hold the
// percentage, and the finish that shows "100%" for 0.2 s before the loading group's "UI_Intro".

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/services/CGatewayLoadingUI.h"
#include "tests/game/services/ServiceFakes.h"
#include "tests/game/ui/UiFrameworkFixture.h"

namespace ExpansionMap::testing
{
namespace
{

class LoadingBarTest : public UiFrameworkTest
{
public:
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        screen = lumar::Resources::Instantiate("UI/prefabs/UI_Data", &ui->transform());
        ASSERT_NE(screen, nullptr);
        bar = &screen->AddComponent<CGatewayLoadingUI>();
        ASSERT_NE(bar->obj_loading, nullptr);
        ASSERT_NE(bar->obj_loading_bar, nullptr);
        ASSERT_NE(bar->text_loading, nullptr);
        animator = bar->obj_loading->GetComponent<lumar::anim::Animator>();
        ASSERT_NE(animator, nullptr);
    }

    int Percent() const
    {
        const std::string& text = bar->text_loading->text;
        EXPECT_EQ(text.back(), '%') << text;
        return std::stoi(text.substr(0, text.size() - 1));
    }
    glm::vec2 BarPosition() const
    {
        return lumar::ui::EnsureRect(*bar->obj_loading_bar).layout.anchoredPosition;
    }
    bool PlaysIntro() const { return animator->GetCurrentAnimatorStateInfo(0).IsName("UI_Intro"); }
    // Whole frames of 1/60 s for about `seconds`.
    void Wait(float seconds) { driver.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    lumar::GameObject* screen = nullptr;
    CGatewayLoadingUI* bar = nullptr;
    lumar::anim::Animator* animator = nullptr;
    FakeGatewayReports reports;
    ScopedServices<IGatewayReports> reportsGuard{reports};
};

TEST_F(LoadingBarTest, TheBarTakesFiveSecondsToReachItsEndAndWaitsThereForTheGame)
{
    EXPECT_EQ(bar->text_loading->text, "0%");
    EXPECT_EQ(BarPosition(), CGatewayLoadingUI::POS_INIT);
    Wait(2.5f);
    EXPECT_NEAR(Percent(), 50, 2);
    const glm::vec2 halfway = BarPosition();
    EXPECT_NEAR(halfway.y, (CGatewayLoadingUI::POS_INIT.y + CGatewayLoadingUI::POS_TARGET.y) / 2.0f, 3.0f);
    Wait(2.4f);
    EXPECT_LT(Percent(), 100) << "not before 5 s";
    Wait(0.2f);
    EXPECT_EQ(bar->text_loading->text, "100%");
    Wait(10.0f);
    EXPECT_EQ(bar->text_loading->text, "100%");
    EXPECT_EQ(BarPosition(), CGatewayLoadingUI::POS_TARGET);
    EXPECT_FALSE(PlaysIntro()) << "the intro waits for the game's finish";
}

TEST_F(LoadingBarTest, APauseHoldsThePercentageAndTheBarUntilPlayResumesFromThere)
{
    Wait(2.0f);
    bar->Stop();
    driver.Step(1);
    const std::string held = bar->text_loading->text;
    const glm::vec2 at = BarPosition();
    Wait(3.0f);
    EXPECT_EQ(bar->text_loading->text, held);
    EXPECT_EQ(BarPosition(), at);
    bar->Play();
    Wait(2.8f);
    EXPECT_LT(Percent(), 100) << "three seconds were left at the pause";
    Wait(0.4f);
    EXPECT_EQ(bar->text_loading->text, "100%");
}

TEST_F(LoadingBarTest, TheFinishShowsTheEndAtOnceThenPlaysTheIntroAfterAFifthOfASecond)
{
    Wait(1.0f);
    ASSERT_LT(Percent(), 30);
    bar->Finish();
    EXPECT_FLOAT_EQ(bar->speed, 10.0f);
    driver.Step(1);
    EXPECT_EQ(bar->text_loading->text, "100%");
    EXPECT_EQ(BarPosition(), CGatewayLoadingUI::POS_TARGET);
    Wait(0.1f);
    EXPECT_FALSE(PlaysIntro()) << "\"100%\" stays 0.2 s";
    Wait(0.15f);
    EXPECT_TRUE(PlaysIntro());
    EXPECT_EQ(bar->text_loading->text, "100%");

    // The authored intro folds the loading set away.
    Wait(0.5f);
    lumar::Transform* set = bar->obj_loading->transform().Find("Loading_Set");
    ASSERT_NE(set, nullptr);
    EXPECT_NEAR(set->localScale().y, 0.0f, 1e-3f);
}

TEST_F(LoadingBarTest, AFinishBeforeTheFirstStepIsNotLost)
{
    bar->OnGameLoadingFinished();
    Wait(0.5f);
    EXPECT_EQ(bar->text_loading->text, "100%");
    EXPECT_TRUE(PlaysIntro());
}

} // namespace
} // namespace ExpansionMap::testing

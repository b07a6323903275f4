#include "UiGameTestFixture.h"

#include "engine/core/Time.h"
#include "game/ui/widgets/CLongClickButton.h"

#include <vector>

namespace ExpansionMap
{
namespace
{

class LongClickButtonTest : public testing::UiGameTest
{
protected:
    void SetUp() override
    {
        UiGameTest::SetUp();
        lumar::GameObject* b = Box("Shutter", {400, 400}, {600, 600});
        Box("Fill", {400, 400}, {600, 600}, b);
        button = &b->AddComponent<CLongClickButton>();
        button->fillImage = b->transform().Find("Fill")->gameObject().GetComponent<lumar::ui::Image>();
        auto record = [this](const char* what) { return [this, what] { events.push_back(what); }; };
        button->onClickStart.AddListener(record("start"));
        button->onShortClicked.AddListener(record("short"));
        button->onLongClickStart.AddListener(
            [this]
            {
                events.push_back("longStart");
                longStartAt = lumar::Time::unscaledTime() - pressedAt;
            });
        button->onLongClicked.AddListener(record("long"));
    }

    // Presses the button, holds it `seconds`, then releases at `releaseAt`.
    void Hold(float seconds, glm::vec2 releaseAt = {500, 500})
    {
        Press({500, 500});
        pressedAt = lumar::Time::unscaledTime();
        Wait(seconds);
        Release(releaseAt);
        Step();
    }

    CLongClickButton* button = nullptr;
    std::vector<std::string> events;
    float pressedAt = 0;
    float longStartAt = -1;
};

TEST_F(LongClickButtonTest, PressLengthDecidesTheClick)
{
    struct Case
    {
        float seconds;
        bool useLongClick;
        bool slideOff;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0.2f, true, false, {"start", "short"}},
        {1.0f, true, false, {"start", "longStart", "long"}},
        // The hold completes by itself at 0.3 + 6 s; the later release raises nothing.
        {6.5f, true, false, {"start", "longStart", "long"}},
        {1.0f, false, false, {"start", "short"}},
        // Slid off the button before the release: no click.
        {0.2f, true, true, {"start"}},
        {1.0f, true, true, {"start", "longStart"}},
    };
    for (const Case& c : cases)
    {
        events.clear();
        button->useLongClick = c.useLongClick;
        Hold(c.seconds, c.slideOff ? glm::vec2(900, 1500) : glm::vec2(500, 500));
        EXPECT_EQ(events, c.expected)
            << c.seconds << "s useLongClick " << c.useLongClick << " slideOff " << c.slideOff;
        EXPECT_EQ(button->pointerState, CLongClickButton::State::NONE);
        EXPECT_FLOAT_EQ(button->fillImage->fillAmount, 0.0f);
    }
}

TEST_F(LongClickButtonTest, HoldStartsAfterHoldStartingTimeAndFillsTowardCompletion)
{
    Press({500, 500});
    pressedAt = lumar::Time::unscaledTime();
    Wait(3.3f);
    EXPECT_NEAR(longStartAt, 0.3f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(button->pointerState, CLongClickButton::State::HOLDING);
    EXPECT_NEAR(button->fillImage->fillAmount, 0.5f, 0.01f); // 3 of the 6 s
    Release({500, 500});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "longStart", "long"}));
}

TEST_F(LongClickButtonTest, SlidingOffStartsTheNextPressFromAFreshTimer)
{
    Hold(1.0f, {900, 1500});
    events.clear();
    Hold(0.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "short"}));
}

} // namespace
} // namespace ExpansionMap

// The rate-us prompt in the real game headless against its own server: a photo-mode visit whose
// outcomes were all good asks a player at stone level 50; yes opens the store page and ends it, no
// waits a day.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "game/services/CRateUsManager.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/RateUs.h"
#include "game/userdata/UserData.h"
#include "tests/flows/EmbeddedServerFlow.h"
#include "tests/flows/FlowSupport.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "RateUsFlowKey123456789abcdefghij";

class RateUsFlowTests : public flows::EmbeddedServerFlow
{
protected:
    RateUsFlowTests() : EmbeddedServerFlow(kApiKey) {}

    // One photo-mode visit with the outcomes reported, then its close.
    bool Visit(std::initializer_list<bool> outcomes)
    {
        for (bool outcome : outcomes)
            Player().HandleMessage(GAME_MESSAGE::CHECK_CONDITION_RATEUS, MakeGameMessageArgs(outcome));
        Player().HandleMessage(GAME_MESSAGE::SHOW_POPUP_RATEUS);
        driver.Step(10);
        return CUIManager::Instance().IsShowing(UI_STATE::POPUP_RATEUS);
    }
    void Tap(const char* path)
    {
        lumar::Transform* t =
            CUIManager::Instance().get_object(UI_STATE::POPUP_RATEUS)->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        flows::ClickObject(driver, t->gameObject());
        driver.Step(10);
    }
};

TEST_F(RateUsFlowTests, OnlyAGoodVisitAtLevelFiftyAsksAndNoWaitsADay)
{
    lumar::Settings::Set("store_page_url", "https://example.org/store/lumar");
    lumar::Settings::Set("desktop.url_opener", "true");
    ASSERT_EQ(play->StartGame(), "");
    Player().userData().stone.level = 49;
    EXPECT_FALSE(Visit({true})) << "level 49";
    Player().userData().stone.level = 50;
    EXPECT_FALSE(Visit({})) << "nothing saved or shared";
    EXPECT_FALSE(Visit({false, true})) << "a visit opened for a new fish";
    ASSERT_TRUE(Visit({true, true})) << "a photo saved and a recording shared";

    // The back key answers no.
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, true);
    driver.Step(1);
    lumar::platform::Input::QueueKey(lumar::platform::KeyCode::Escape, false);
    driver.Step(10);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_RATEUS));
    EXPECT_FALSE(RateUs::Find()->is_checked);

    clock->Advance(86'000.0f);
    EXPECT_FALSE(Visit({true})) << "within a day of the no";
    clock->Advance(1'000.0f);
    ASSERT_TRUE(Visit({true})) << "a day after the no";
    Tap("Panel/Btn_Set/Btn_OneBtn");
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_RATEUS));
    EXPECT_TRUE(RateUs::Find()->is_checked);
    clock->Advance(200'000.0f);
    EXPECT_FALSE(Visit({true})) << "answered yes: never again";
}

} // namespace
} // namespace ExpansionMap

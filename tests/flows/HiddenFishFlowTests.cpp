// The hidden-fish target in the real game headless against its own server: a new player's target is
// found through unlock reports, a new one is drawn at once with a day's cool time, both survive a quit
// and a restart in the packed date-time, and a shuffle waits for the cool time, then goes through the
// server's ping and the rewarded video.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/CApiManager.h"
#include "game/net/UserContainer.h"
#include "game/progression/UnlockActionSender.h"
#include "game/root/CGameManager.h"
#include "game/services/LocalVideoService.h"
#include "game/root/GameScenes.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/UnlockAction.h"
#include "server/http/GameServer.h"
#include "tests/flows/EmbeddedServerFlow.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "HiddenFishFlowKey0123456789abcde";

class HiddenFishFlowTests : public flows::EmbeddedServerFlow
{
protected:
    HiddenFishFlowTests() : EmbeddedServerFlow(kApiKey) {}

    static HiddenFishTarget& Target() { return Player().userData().hiddenFish; }
    int64_t PackedNowPlus(int seconds) const { return clock->Now().AddSeconds(seconds).ToBinary(); }

    // Reports the progress that meets every condition of the fish, as the game's features report it.
    static void MeetConditions(int fishId)
    {
        for (const RefFishUnlockCondition* row : RefFishUnlockCondition::FindAll(fishId))
        {
            UnlockAction action(*row);
            action.progress = row->amount;
            UnlockActionSender::Overwrite(action);
        }
    }

    // The shuffle button's message; steps until the server's answers are in.
    void AskForShuffle()
    {
        Player().HandleMessage(GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET);
        ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
        driver.Step(2);
    }
};

TEST_F(HiddenFishFlowTests, AFoundTargetIsReplacedAtOnceAndItsCoolTimeOutlivesARestart)
{
    ASSERT_EQ(play->StartGame(), "");
    const int first = Target().refFishIdx;
    const RefFish* firstRow = RefFish::Find(first);
    ASSERT_NE(firstRow, nullptr) << "a new player gets a target";
    EXPECT_TRUE(firstRow->is_lineup);
    EXPECT_EQ(Target().nextTime, 0) << "the first target comes without a cool time";

    MeetConditions(first);
    EXPECT_TRUE(Player().userData().unlockManagement.unlockedFishInventory.IsUnlocked(first));
    EXPECT_TRUE(driver.RunUntil([&] { return Target().refFishIdx != first; }, 600))
        << "the announcement forces a new target";
    const int second = Target().refFishIdx;
    ASSERT_NE(RefFish::Find(second), nullptr);
    EXPECT_FALSE(Player().userData().unlockManagement.unlockedFishInventory.IsUnlocked(second));
    EXPECT_EQ(Target().nextTime, PackedNowPlus(86'400)) << "a day from the moment of the change";
    const int64_t next = Target().nextTime;

    play->Quit();
    const nlohmann::json saved =
        nlohmann::json::parse(lumar::prefs::PlayerPrefs::GetString(UserDataKey::USERDATA_KEY_MAIN));
    EXPECT_EQ(saved["hiddenFish"]["refFishIdx"], second);
    EXPECT_EQ(saved["hiddenFish"]["nextTime"], std::to_string(next)) << "the packed form, digit for digit";

    std::optional<HiddenFishTarget> loaded;
    play->onPlayerLoaded = [&](CUser& player) { loaded = player.userData().hiddenFish; };
    ASSERT_EQ(play->BootToTitle(), "");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->refFishIdx, second);
    EXPECT_EQ(loaded->nextTime, next);
    const auto unpacked = lumar::compat::DateTime::FromBinary(loaded->nextTime);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_EQ(unpacked->Kind(), lumar::compat::DateTimeKind::Utc);
    ASSERT_EQ(play->TapTitle(), "");
    EXPECT_EQ(Target().refFishIdx, second) << "a kept target is not drawn again";

    AskForShuffle();
    EXPECT_EQ(Target().refFishIdx, second) << "the cool time still runs";
    EXPECT_GT(Target().GetRemainTime(), 0.0);

    clock->Advance(86'400.0f);
    lumar::Settings::Set("video_ads.play_seconds", "0.5");
    AskForShuffle();
    ASSERT_TRUE(flows::StepUntil(driver, [] { return CVideoAdOverlay::Playing() != nullptr; }));
    ASSERT_TRUE(flows::StepUntil(driver, [] { return CVideoAdOverlay::Playing() == nullptr; }));
    driver.Step(2);
    EXPECT_NE(Target().refFishIdx, second) << "after the ping and the video";
    EXPECT_EQ(Target().nextTime, PackedNowPlus(86'400));
}

} // namespace
} // namespace ExpansionMap

// The tester panel in the real game headless against its own server: a player gets none, a tester
// gets it at the end of loading, the master permission makes the cheat user, and an account whose
// role is taken away finds the panel and its switches gone after the restart.

#include <gtest/gtest.h>

#include <memory>

#include "game/base/BigInteger.h"
#include "game/devtools/GameTestPanel.h"
#include "game/fish/CHiddenFishManager.h"
#include "game/frame/TimeUtil.h"
#include "game/frame/Utility.h"
#include "game/root/CGameManager.h"
#include "game/userdata/CUser.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/EmbeddedServerFlow.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "TesterPanelKey0123456789abcdefgh";
using TestPanel::GameTestPanel;

class TesterPanelFlowTests : public flows::EmbeddedServerFlow
{
protected:
    TesterPanelFlowTests() : EmbeddedServerFlow(kApiKey) {}
    void TearDown() override
    {
        EmbeddedServerFlow::TearDown();
        Utility::isMasterUser = false;
        Utility::testMaxCurrency = false;
    }

    void GrantRole(int role)
    {
        std::unique_ptr<lumar::server::ServerStorage> admin = lumar::server::ServerStorage::Open(
            lumar::server::StorageEngine::Sqlite, (dir.path() / "server.sqlite").string());
        ASSERT_NE(admin, nullptr);
        ASSERT_TRUE(admin->SetMasterPermission(accountIdx, role).ok());
    }
    static bool PanelShown()
    {
        const GameTestPanel* panel = GameTestPanel::Existing();
        return panel != nullptr && !panel->hidden();
    }
    void Restart()
    {
        play->Quit();
        ASSERT_EQ(play->StartGame(), "");
    }

    int accountIdx = 0;
};

TEST_F(TesterPanelFlowTests, OnlyATesterGetsThePanelAndLosesItWithTheRole)
{
    ASSERT_EQ(play->StartGame(), "");
    accountIdx = Player().account().idx;
    EXPECT_FALSE(PanelShown()) << "a player has no panel";

    GrantRole(99); // a tester at once; the master permission gives the cheat role
    Restart();
    ASSERT_TRUE(PanelShown()) << "a tester gets the panel once loading has finished";
    EXPECT_FALSE(Utility::isMasterUser) << "a tester is no cheat user before the master permission";
    GameTestPanel& panel = GameTestPanel::Instance();
    panel.OnHiddenFast();
    EXPECT_EQ(CHiddenFishManager::COOLTIME, 1);

    panel.OnButtonGod();
    WaitForTheServer();
    EXPECT_EQ(Player().account().player_role, 99);
    EXPECT_TRUE(Utility::isMasterUser);
    EXPECT_EQ(Player().userData().vitality.GetCurrentVitality(), BigInteger::GetMaxValue());
    panel.OnButtonHeartSmall();
    EXPECT_EQ(Player().userData().vitality.GetCurrentVitality(), BigInteger::GetMaxValue())
        << "the master flag overrides every change";

    GrantRole(0);
    Restart();
    EXPECT_FALSE(PanelShown()) << "the role was taken away";
    EXPECT_EQ(CHiddenFishManager::COOLTIME, TimeUtil::DAY_1) << "the panel's switches went with it";
    EXPECT_FALSE(Utility::isMasterUser);
}

} // namespace
} // namespace ExpansionMap

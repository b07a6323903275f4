// Artifacts in the real game headless against its own server: pearls from a mail pay for an
// artifact's unlock, and the unlocked artifact (its level, its taps and its income factor) is there
// again after a quit and a restart that loads the server's copy of the save.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/IncomeEffect.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/net/UserContainer.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/CStoneManager.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefArtifact.h"
#include "game/tables/RefArtifactLevel.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/EmbeddedServerFlow.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "ArtifactFlowKey0123456789abcdefg";

class ArtifactFlowTests : public flows::EmbeddedServerFlow
{
protected:
    ArtifactFlowTests() : EmbeddedServerFlow(kApiKey) {}

    void MailPearls(int amount) { EmbeddedServerFlow::MailPearls(amount, "Pearls for an artifact"); }
};

TEST_F(ArtifactFlowTests, AnArtifactBoughtWithPearlsFromTheServerSurvivesARestart)
{
    ASSERT_EQ(play->StartGame(), "");
    // A copy: the tables are loaded again with the next gameplay scene.
    const RefArtifact shell = CTableManager::Tables().artifacts.front();
    ASSERT_EQ(shell.skill_kind, Artifact::Define::SKILL_KIND::AUTO_SCREEN_TAP);
    const int price = RefArtifact::FindLevel(shell.idx, 0)->cost;
    MailPearls(price + 20);
    ASSERT_EQ(Player().account().cash(), price + 20);
    Player().userData().stone.ForceUpdateLevel(shell.unlock_level);
    // The server holds a copy of the save from before the purchase (as after any earlier purchase
    // that saved it there); the next login loads that copy.
    bool savedOnServer = false;
    ServerPlaydataUtil::SendSaveDataReq([&] { savedOnServer = true; });
    ASSERT_TRUE(flows::StepUntil(driver, [&] { return savedOnServer; }));

    Artifact::ArtifactManager* artifacts = Artifact::ArtifactManager::KeptInstance();
    ASSERT_NE(artifacts, nullptr) << "the composition root adds the artifact manager";
    ASSERT_EQ(artifacts->GetModel(shell.idx)->level, 0);
    // What the artifact popup's purchase sends; the player presses OK in the pearl confirmation.
    Player().HandleMessage(GAME_MESSAGE::BUY_ARTIFACT,
                           MakeGameMessageArgs(shell.currency_type, shell.idx, price));
    driver.Step(2);
    ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON)) << "the pearl confirmation";
    lumar::Transform* ok = UIRoot::Get()->transform().Find("UI_Popup/Popup_Dialog/Btn_Set/Btn_TwoBtn/Btn_01");
    ASSERT_NE(ok, nullptr);
    flows::ClickObject(driver, ok->gameObject());
    WaitForTheServer();
    WaitForTheServer();
    EXPECT_EQ(Player().account().cash(), 20) << "the server's balance after the payment";
    EXPECT_EQ(artifacts->GetModel(shell.idx)->level, 1);
    EXPECT_EQ(Player().userData().artifactManagement.Find(shell.idx)->level, 1);
    const float tapAmount = static_cast<float>(RefArtifact::FindLevel(shell.idx, 1)->tap_amount) / 60.0f;
    EXPECT_FLOAT_EQ(artifacts->Arfiact_TapAmount, tapAmount);
    // The shell taps the stone once a second with its share of a tap.
    const BigInteger before = Player().userData().vitality.currentVitality;
    const BigInteger tap = CStoneManager::GetStoneValue() * tapAmount;
    driver.Step(20, 0.05f);
    EXPECT_EQ(Player().userData().vitality.currentVitality, before + tap) << "one automatic tap in a second";

    play->Quit();
    std::optional<int> loadedLevel;
    const int idx = shell.idx;
    play->onPlayerLoaded = [&loadedLevel, idx](CUser& player)
    {
        if (const ArtifactData* entry = player.userData().artifactManagement.Find(idx))
            loadedLevel = entry->level;
    };
    ASSERT_EQ(play->BootToTitle(), "");
    ASSERT_TRUE(loadedLevel.has_value());
    EXPECT_EQ(*loadedLevel, 1) << "the save the login loaded holds the unlock";
    ASSERT_EQ(play->TapTitle(), "");
    artifacts = Artifact::ArtifactManager::KeptInstance();
    ASSERT_NE(artifacts, nullptr);
    EXPECT_EQ(artifacts->GetModel(shell.idx)->level, 1);
    EXPECT_FLOAT_EQ(artifacts->Arfiact_TapAmount, tapAmount) << "the sums are made again at the start";
    EXPECT_EQ(Player().account().cash(), 20);
}

} // namespace
} // namespace ExpansionMap

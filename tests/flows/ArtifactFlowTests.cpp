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
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "ArtifactFlowKey0123456789abcdefg";

class ArtifactFlowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        inputHook = flows::InstallClicks(driver);
        ServerTime::Reset();
        clock = std::make_unique<flows::PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / "server.sqlite", kApiKey);
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
    }
    void TearDown() override
    {
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        if (server)
            server->Stop();
        play.reset();
        clock.reset();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
    }

    static CUser& Player() { return *CGameManager::Instance().owner(); }
    void WaitForTheServer()
    {
        ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
        driver.Step(2);
    }
    // Pearls mailed by the server's administrator and taken in the game.
    void MailPearls(int amount)
    {
        {
            std::unique_ptr<lumar::server::ServerStorage> admin = lumar::server::ServerStorage::Open(
                lumar::server::StorageEngine::Sqlite, (dir.path() / "server.sqlite").string());
            ASSERT_NE(admin, nullptr);
            lumar::server::MailRecord mail;
            mail.user_idx = Player().account().idx;
            mail.reward_type = static_cast<int>(Protocol::REWARD_TYPE::PEARL);
            mail.quantity = amount;
            mail.text_en = "Pearls for an artifact";
            ASSERT_TRUE(admin->SendMail(mail, 1).ok());
        }
        std::optional<Protocol::GetListMailAck> list;
        CApiSender::GetListMail({}, [&](const Protocol::GetListMailAck& ack) { list = ack; });
        ASSERT_TRUE(flows::StepUntil(driver, [&] { return list.has_value(); }));
        ASSERT_EQ(list->mails.size(), 1u);
        Protocol::GetRewardMailReq take;
        take.idx = list->mails[0].idx;
        take.mailboxType = list->mails[0].mailbox_type;
        bool taken = false;
        CApiSender::GetRewardMail(take,
                                  [&](const Protocol::GetRewardMailAck& ack)
                                  {
                                      // The mailbox's answer sets the balance, as the mailbox does.
                                      Player().account().UpdateCash(ack.cash);
                                      taken = true;
                                  });
        ASSERT_TRUE(flows::StepUntil(driver, [&] { return taken; }));
    }

    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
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

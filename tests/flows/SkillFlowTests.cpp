// Skills in the real game headless against its own server: the stone tab's button pings the server and
// starts an income skill, the HUD's per-tap income shows the boost, and a game closed mid-run and started
// again after the run's end finds the run over and the cool-down where the saved times put it; a level
// paid with pearls mailed by the server is the level the payment asked for.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/economy/IncomeEffect.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/net/UserContainer.h"
#include "game/progression/CSkillManager.h"
#include "game/progression/CStoneManager.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/menus/CMainMenuSkillButton.h"
#include "game/ui/menus/CMainMenuSkillCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/Skill.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "SkillFlowKey0123456789abcdefghij";
constexpr int kIncrease = 2; // the income skill, on the second button
constexpr int64_t kSecond = 10'000'000;

class SkillFlowTests : public ::testing::Test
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
    static CMainMenuSkillButton& Button(int index)
    {
        return *MainMenuTabs::Stone()->cell_skill_buttons.at(static_cast<std::size_t>(index));
    }
    static std::string TapText()
    {
        return CUIManager::Instance().get_component<CMainUI>()->text_vitality_tap->text;
    }
    // Game time passes frame by frame, the clock with it.
    void Play(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += driver.frameDelta())
        {
            clock->Advance(driver.frameDelta());
            driver.Step(1);
        }
    }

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
            mail.text_en = "Pearls for a skill";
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
                                      Player().account().UpdateCash(ack.cash);
                                      taken = true;
                                  });
        ASSERT_TRUE(flows::StepUntil(driver, [&] { return taken; }));
    }
    // The OK button of the pearl confirmation.
    void ConfirmPearls()
    {
        ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON))
            << "the pearl confirmation";
        lumar::Transform* ok =
            UIRoot::Get()->transform().Find("UI_Popup/Popup_Dialog/Btn_Set/Btn_TwoBtn/Btn_01");
        ASSERT_NE(ok, nullptr);
        flows::ClickObject(driver, ok->gameObject());
        WaitForTheServer();
    }

    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
};

TEST_F(SkillFlowTests, ASkillRunOverWhileTheGameWasClosedIsOverAfterTheRestartAndItsCoolDownRight)
{
    ASSERT_EQ(play->StartGame(), "");
    Player().HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(30, false));
    ASSERT_TRUE(Skill::IsHave(kIncrease));
    CMainMenuSkillButton& button = Button(1);
    ASSERT_EQ(button.refSkill->idx, kIncrease);
    EXPECT_EQ(button.state, CMainMenuSkillButton::STATE_BUTTON::IDLE);

    const BigInteger tapBefore = CStoneManager::GetStoneValue();
    const RefSkillLevel& level = *RefSkill::FindLevel(kIncrease, 1);
    button.OnClickButton();
    EXPECT_TRUE(button.isPingPending());
    button.OnClickButton();
    ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
    driver.Step(2);
    EXPECT_FALSE(button.isPingPending());
    const Skill& run = *Skill::Find(kIncrease);
    ASSERT_TRUE(run.IsDuration()) << "started from the ping's answer";
    EXPECT_EQ(button.state, CMainMenuSkillButton::STATE_BUTTON::DURATION);
    EXPECT_EQ(CGameManager::AllEffect(), IncomeEffect::AllEffect());
    EXPECT_EQ(CStoneManager::GetStoneValue(), tapBefore * level.multiplier);
    EXPECT_EQ(TapText(), NumberUtil::StringTrans(tapBefore * level.multiplier, 3))
        << "the HUD shows the boost";
    const int64_t endRun = run.endDurationTime;
    const int64_t endCooldown = run.endCooldownTime;
    EXPECT_EQ(endRun - run.startDurationTime, static_cast<int64_t>(level.duration) * kSecond);

    Play(5.0f);
    play->Quit();
    // Closed for a minute: the run ended while nobody played.
    clock->Advance(60.0f);
    ASSERT_EQ(play->StartGame(), "");
    const Skill& loaded = *Skill::Find(kIncrease);
    EXPECT_EQ(loaded.endDurationTime, endRun);
    EXPECT_EQ(loaded.endCooldownTime, endCooldown);
    EXPECT_FALSE(loaded.IsDuration());
    EXPECT_TRUE(loaded.IsCooldown());
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), 1.0f);
    EXPECT_EQ(CStoneManager::GetStoneValue(), tapBefore);
    driver.Step(2);
    CMainMenuSkillButton& again = Button(1);
    EXPECT_EQ(again.state, CMainMenuSkillButton::STATE_BUTTON::COOLDOWN);
    EXPECT_EQ(again.text_cooltime->text,
              CMainMenuSkillButton::FormatCooldown(static_cast<float>(endCooldown - clock->Now().Ticks()) /
                                                   kSecond));
    again.OnClickButton();
    EXPECT_FALSE(again.isPingPending()) << "a cooling skill's button takes no tap";

    clock->Advance(static_cast<float>(endCooldown - clock->Now().Ticks()) / kSecond + 1.0f);
    driver.Step(3);
    EXPECT_EQ(again.state, CMainMenuSkillButton::STATE_BUTTON::IDLE)
        << "the cool-down ends at its saved time";
}

TEST_F(SkillFlowTests, ALevelPaidWithPearlsFromTheServerIsTheLevelThePaymentAskedFor)
{
    ASSERT_EQ(play->StartGame(), "");
    Player().HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(30, false));
    const int price = RefSkill::FindLevel(kIncrease, 2)->cost;
    MailPearls(price + 5);
    ASSERT_EQ(Player().account().cash(), price + 5);

    Player().HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kIncrease));
    driver.Step(2);
    ConfirmPearls();
    EXPECT_EQ(Player().account().cash(), 5) << "the server's balance after the payment";
    EXPECT_EQ(Skill::Find(kIncrease)->level, 2);
    EXPECT_EQ(MainMenuTabs::Stone()->cell_skills.at(1)->refSkillLevel->level, 2)
        << "the cell shows the new level";

    // Too few pearls for the next level: no payment waits for a confirmation.
    ASSERT_FALSE(CPopupCashCommon::serverCashPaymentReq().has_value());
    Player().HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kIncrease));
    driver.Step(2);
    EXPECT_FALSE(CPopupCashCommon::serverCashPaymentReq().has_value());
    EXPECT_EQ(Skill::Find(kIncrease)->level, 2);
    EXPECT_EQ(Player().account().cash(), 5);
}

} // namespace
} // namespace ExpansionMap

/*
 * Runs the game and a real game server in one process for flow tests, both on one PlayClock, so
 * advancing that clock ages both sides alike. SetUp builds the clock, the prefs, the server and
 * the scripted play in that order, and TearDown removes them with the game first and the clock
 * last. A test starts the game through `play` before it touches Player(), which follows the game
 * root's owner without a check. Requests are answered in callbacks while the driver steps, so the
 * helpers send, step until the answer is there and then go on.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/net/UserContainer.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::flows
{

// The real game headless against its own server on loopback (SQLite in a temporary folder), the
// clocks at 2026-03-01 09:00 UTC, the terms agreed beforehand, clicks through the test driver.
class EmbeddedServerFlow : public ::testing::Test
{
protected:
    // A non-empty `receiptKey` is the sandbox store's receipt key, shared by the game and the server.
    explicit EmbeddedServerFlow(const char* key, const char* receiptKey = "")
        : apiKey(key), sandboxKey(receiptKey)
    {
    }

    void SetUp() override
    {
        inputHook = InstallClicks(driver);
        ServerTime::Reset();
        clock = std::make_unique<PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        AgreeToTermsBeforehand();
        // The account is held by a singleton, so it is emptied here to keep a player of an earlier
        // test from logging in.
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options = FlowServerOptions(dir.path() / "server.sqlite", apiKey);
        options.api.now = clock->ServerNow();
        options.api.sandboxReceiptKey = sandboxKey;
        // An empty receipt key leaves the game's setting untouched. Otherwise the game gets the
        // same key that the server's options received just above.
        if (*sandboxKey != '\0')
            lumar::Settings::Set("server.sandbox_receipt_key", sandboxKey);
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        UseGameServer(*server, apiKey);
        play = std::make_unique<ScriptedPlay>(driver, *clock);
    }
    // Runs even after a failed SetUp, so the server is checked before it is stopped. The clock
    // goes after the server has stopped and after the play that refers to it.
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
        RemoveClicks(driver, inputHook);
    }

    static CUser& Player() { return *CGameManager::Instance().owner(); }
    // Two more frames follow the last answer, so the game can act on it before the test looks at
    // the result.
    void WaitForTheServer()
    {
        ASSERT_TRUE(StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
        driver.Step(2);
    }
    // Pearls mailed by the server's administrator and taken in the game.
    void MailPearls(int amount, const std::string& text)
    {
        {
            // The storage is open just for this inner block, so the administrator's connection is
            // closed again before the game asks for its mail.
            std::unique_ptr<lumar::server::ServerStorage> admin = lumar::server::ServerStorage::Open(
                lumar::server::StorageEngine::Sqlite, (dir.path() / "server.sqlite").string());
            ASSERT_NE(admin, nullptr);
            lumar::server::MailRecord mail;
            mail.user_idx = Player().account().idx;
            mail.reward_type = static_cast<int>(Protocol::REWARD_TYPE::PEARL);
            mail.quantity = amount;
            mail.text_en = text;
            ASSERT_TRUE(admin->SendMail(mail, 1).ok());
        }
        std::optional<Protocol::GetListMailAck> list;
        CApiSender::GetListMail({}, [&](const Protocol::GetListMailAck& ack) { list = ack; });
        ASSERT_TRUE(StepUntil(driver, [&] { return list.has_value(); }));
        // Exactly one mail may be waiting, so call this for a player whose mailbox is otherwise
        // empty.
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
        ASSERT_TRUE(StepUntil(driver, [&] { return taken; }));
    }

    // Both keys are kept as plain pointers, so the strings must outlive the fixture, as literals
    // do.
    const char* apiKey;
    const char* sandboxKey;
    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<ScriptedPlay> play;
};

} // namespace ExpansionMap::flows

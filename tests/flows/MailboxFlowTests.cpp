// The mailbox in the real game headless against its own server: a mail put in with the server program
// `lumar-server send-mail` arrives in the mailbox popup and is granted once, whether it is claimed
// twice from the game, taken meanwhile by another client of the same account, or claimed at the same
// moment by two game processes of the account.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/net/CApiManager.h"
#include "game/progression/CMailboxManager.h"
#include "game/root/CGameManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/IHudScreens.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/EmbeddedServerFlow.h"
#include "tests/flows/FlowSupport.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "MailboxFlowKey0123456789abcdefgh";

class MailboxFlowTests : public flows::EmbeddedServerFlow
{
protected:
    MailboxFlowTests() : EmbeddedServerFlow(kApiKey) {}

    void SetUp() override
    {
        EmbeddedServerFlow::SetUp();
        CMailboxManager::mails.clear();
    }
    void TearDown() override
    {
        CMailboxManager::mails.clear();
        EmbeddedServerFlow::TearDown();
    }

    // The administrator's command line, on the running server's database.
    int SendMail(const std::string& options)
    {
        const std::string command = std::string(LUMAR_SERVER_EXE) + " send-mail --user " +
                                    std::to_string(Player().account().idx) + " " + options + " --data '" +
                                    dir.path().string() + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    }
    // Opens the mailbox from the top menu once the list throttle has passed, and waits for the list.
    void OpenMailboxWith(size_t count)
    {
        driver.Step(static_cast<int>(CMailboxManager::kListInterval / 0.05f) + 2);
        Service<IHudScreens>::Get().ShowMail();
        ASSERT_TRUE(flows::StepUntil(driver, [&] { return CMailboxManager::mails.size() == count; }));
        driver.Step(2);
    }
    lumar::GameObject* MailCell(int index)
    {
        lumar::GameObject* popup = CUIManager::Instance().get_object(UI_STATE::POPUP_MAILBOX);
        lumar::Transform* content = popup->transform().Find("Panel/Scroll View/Viewport/Content");
        int seen = 0;
        for (int i = 0; content != nullptr && i < content->childCount(); ++i)
        {
            lumar::GameObject& cell = content->GetChild(i)->gameObject();
            if (cell.activeInHierarchy() && seen++ == index)
                return &cell;
        }
        return nullptr;
    }
    int CountFishAdded()
    {
        if (!watching)
        {
            watching = true;
            Player().RegisterMessageHandler(GAME_MESSAGE::ADD_FISH,
                                            [this](const GameMessageArgs&) { ++fishAdded; });
        }
        return fishAdded;
    }

    // Claims every held mail at once, as the cells' get buttons do, and steps until the answers are in.
    bool ClaimAllHeld()
    {
        const std::vector<Protocol::UserMailBox> held = CMailboxManager::mails;
        for (const Protocol::UserMailBox& mail : held)
            Player().HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD,
                                   MakeGameMessageArgs(mail.idx, mail.mailbox_type));
        return flows::StepUntil(
            driver, [] { return CMailboxManager::mails.empty() && !CApiManager::Instance().IsBusy(); });
    }

    bool watching = false;
    int fishAdded = 0;
};

// What one game process saw of its claims, sent from the second process through a pipe.
struct ClaimReport
{
    int finished = 0;
    int fish = 0;
    int64_t cash = 0;
    int errorDialog = 0;
};

TEST_F(MailboxFlowTests, AMailFromTheServerProgramIsGrantedOnceWhenClaimedTwice)
{
    ASSERT_EQ(play->StartGame(), "");
    CountFishAdded();
    const int64_t pearls = Player().account().cash();
    ASSERT_EQ(SendMail("--reward-type 2 --reward-idx 0 --quantity 40 --text-en 'Forty pearls'"), 0);
    ASSERT_EQ(SendMail("--reward-type 1 --reward-idx 1001 --quantity 2 --text-en 'Two friends'"), 0);

    OpenMailboxWith(2);
    ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_MAILBOX));
    lumar::GameObject* first = MailCell(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(
        first->transform().Find("Cell/SubText/Text")->gameObject().GetComponent<lumar::ui::Text>()->text,
        "Forty pearls");

    // The get button, and at once a second claim of the same mail before the answer.
    const int64_t pearlMail = CMailboxManager::mails[0].idx;
    flows::ClickObject(driver, first->transform().Find("Cell/Btn_Set/Btn")->gameObject());
    Player().HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD, MakeGameMessageArgs(pearlMail, uint8_t{0}));
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_MAILBOX));
    ASSERT_TRUE(flows::StepUntil(driver, [&] { return CMailboxManager::mails.size() == 1; }));
    WaitForTheServer();
    EXPECT_EQ(Player().account().cash(), pearls + 40);

    // The fish mail: two fish, once, even when claimed again after the server's answer.
    const Protocol::UserMailBox fishMail = CMailboxManager::mails[0];
    Player().HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD,
                           MakeGameMessageArgs(fishMail.idx, fishMail.mailbox_type));
    ASSERT_TRUE(flows::StepUntil(driver, [&] { return CMailboxManager::mails.empty(); }));
    WaitForTheServer();
    EXPECT_EQ(CountFishAdded(), 2);
    CMailboxManager::mails.push_back(fishMail);
    Player().HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD,
                           MakeGameMessageArgs(fishMail.idx, fishMail.mailbox_type));
    ASSERT_TRUE(flows::StepUntil(driver, [&] { return CMailboxManager::mails.empty(); }));
    WaitForTheServer();
    EXPECT_EQ(CountFishAdded(), 2);
    EXPECT_EQ(Player().account().cash(), pearls + 40);
    // A refused claim of a mail already taken is no error that ends the game.
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON));
}

TEST_F(MailboxFlowTests, AMailTakenByAnotherClientOfTheAccountGrantsNothingHere)
{
    ASSERT_EQ(play->StartGame(), "");
    CountFishAdded();
    ASSERT_EQ(SendMail("--reward-type 1 --reward-idx 1001 --quantity 1 --text-en 'One friend'"), 0);
    OpenMailboxWith(1);
    const Protocol::UserMailBox mail = CMailboxManager::mails[0];

    // The other game process takes it first, through the same server's storage.
    {
        auto other = lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite,
                                                        (dir.path() / "server.sqlite").string());
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->RewardMail(Player().account().idx, mail.idx, clock->ServerNow()()).ok());
    }
    flows::ClickObject(driver, MailCell(0)->transform().Find("Cell/Btn_Set/Btn")->gameObject());
    ASSERT_TRUE(flows::StepUntil(driver, [&] { return CMailboxManager::mails.empty(); }));
    WaitForTheServer();
    EXPECT_EQ(CountFishAdded(), 0);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON));
}

TEST_F(MailboxFlowTests, MailsClaimedFromTwoGameProcessesAtOnceAreGrantedOnce)
{
    ASSERT_EQ(play->StartGame(), "");
    CountFishAdded();
    const int64_t pearls = Player().account().cash();
    ASSERT_EQ(SendMail("--reward-type 2 --reward-idx 0 --quantity 40 --text-en 'Forty pearls'"), 0);
    ASSERT_EQ(SendMail("--reward-type 1 --reward-idx 1001 --quantity 2 --text-en 'Two friends'"), 0);
    OpenMailboxWith(2);
    WaitForTheServer();

    // The second process is this game as it stands, mailbox open, on the same account and server; it
    // waits for the start signal so that both claim in the same moment.
    int start[2];
    int report[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(report), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        close(start[1]);
        close(report[0]);
        char go = 0;
        ClaimReport seen;
        if (read(start[0], &go, 1) == 1)
        {
            seen.finished = ClaimAllHeld() ? 1 : 0;
            seen.fish = CountFishAdded();
            seen.cash = Player().account().cash();
            seen.errorDialog = CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON) ? 1 : 0;
        }
        const bool sent = write(report[1], &seen, sizeof seen) == static_cast<ssize_t>(sizeof seen);
        // No test teardown here: the server and the test belong to the first process.
        _exit(sent ? 0 : 1);
    }
    close(start[0]);
    close(report[1]);
    ASSERT_EQ(write(start[1], "g", 1), 1);
    close(start[1]);
    const bool finished = ClaimAllHeld();
    WaitForTheServer();

    // The second process is waited for a bounded time, so a stuck one fails the test instead of hanging.
    ClaimReport other;
    pollfd answer{report[0], POLLIN, 0};
    const bool reported = poll(&answer, 1, 60'000) == 1 &&
                          read(report[0], &other, sizeof other) == static_cast<ssize_t>(sizeof other);
    close(report[0]);
    if (!reported)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(reported);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(finished);
    EXPECT_EQ(other.finished, 1);

    // Two fish and forty pearls in all, whichever process won each mail; each process shows a balance
    // of some answer, never more than the server's.
    EXPECT_EQ(CountFishAdded() + other.fish, 2);
    EXPECT_EQ(std::max(Player().account().cash(), other.cash), pearls + 40)
        << "here " << Player().account().cash() << ", there " << other.cash;
    auto storage = lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite,
                                                      (dir.path() / "server.sqlite").string());
    ASSERT_NE(storage, nullptr);
    auto account = storage->GetAccount(Player().account().idx);
    ASSERT_TRUE(account.ok());
    EXPECT_EQ(account.value.cash, pearls + 40);
    auto ledger = storage->ListLedger(Player().account().idx);
    ASSERT_TRUE(ledger.ok());
    int mailCredits = 0;
    for (const lumar::server::LedgerEntry& entry : ledger.value)
        mailCredits += entry.reason == "mail" ? 1 : 0;
    EXPECT_EQ(mailCredits, 1);
    auto open = storage->ListMail(Player().account().idx, clock->ServerNow()());
    ASSERT_TRUE(open.ok());
    EXPECT_TRUE(open.value.empty());
    // The refused claim in either process is no error that ends the game.
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON));
    EXPECT_EQ(other.errorDialog, 0);
}

} // namespace
} // namespace ExpansionMap

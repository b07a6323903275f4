// The player object: save batching, creation, the save and vitality managers, and records that
// survive a restart or a killed process.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "game/frame/Utility.h"
#include "game/tables/CTableManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/CUserSaveManager.h"
#include "game/userdata/CVitalityManager.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
using lumar::prefs::PlayerPrefs;

// Counts the flushes (one per save) of an in-memory store.
class CountingBackend final : public lumar::prefs::MemoryPrefsBackend
{
public:
    // The counter belongs to the caller and must outlive the backend, which is handed over to
    // PlayerPrefs.
    explicit CountingBackend(int* flushes) : flushes_(flushes) {}
    bool Flush() override
    {
        ++*flushes_;
        return MemoryPrefsBackend::Flush();
    }

private:
    int* flushes_;
};

// Calls Save(false) `count` times in its Update and once in its end-of-frame callback.
class Saver : public lumar::Component
{
public:
    CUser* user = nullptr;
    int count = 0;
    bool immediateAfter = false;
    bool alsoAtEndOfFrame = false;
    int* flushes = nullptr;
    // -1 means LateUpdate has not run yet, which keeps that case apart from a real reading of 0.
    int flushesSeenInLateUpdate = -1;
    void Update() override
    {
        for (int i = 0; i < count; ++i)
            user->Save(false);
        if (immediateAfter)
            user->Save(true);
    }
    // LateUpdate comes after Update and before the end-of-frame callbacks, so the value read here
    // tells a write made at once from one put off to the end of the frame.
    void LateUpdate() override { flushesSeenInLateUpdate = *flushes; }
    void OnEndOfFrame() override
    {
        // A request made this late must still join the frame's single write.
        if (alsoAtEndOfFrame)
            user->Save(false);
    }
};

class CUserTests : public RecordTest
{
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        PlayerPrefs::SetBackend(std::make_unique<CountingBackend>(&flushes));
    }
    void TearDown() override
    {
        // Drops the counting backend while flushes, which it points to, still exists.
        PlayerPrefs::SetBackend(nullptr);
        RecordTest::TearDown();
    }
    // A second call builds a new player over the same stored prefs, which is how a test imitates a
    // restart. The role has to be in the account before Initialize, and Initialize comes before
    // CreateUser.
    CUser& MakeUser(std::uint8_t role = 0)
    {
        CUser& user = lumar::GameObject::Create("user")->AddComponent<CUser>();
        CUser::Account account;
        account.player_role = role;
        user.Initialize(account);
        user.CreateUser(MAP_CODE::main);
        return user;
    }
    Saver& MakeSaver(CUser& user)
    {
        Saver& saver = user.gameObject().AddComponent<Saver>();
        saver.user = &user;
        saver.flushes = &flushes;
        return saver;
    }

    lumar::TestDriver driver;
    int flushes = 0;
};

TEST_F(CUserTests, TwentySavesInOneFrameWriteOnceAtItsEnd)
{
    CUser& user = MakeUser();
    Saver& saver = MakeSaver(user);
    // The count is still 0 here, so this frame requests no save.
    driver.Step(1); // Start runs
    saver.count = 20;
    saver.alsoAtEndOfFrame = true;
    // 20 requests in Update and one at the end of the frame must add up to one flush.
    driver.Step(1);
    EXPECT_EQ(saver.flushesSeenInLateUpdate, 0);
    EXPECT_EQ(flushes, 1);
    EXPECT_EQ(user.writeCount(), 1);
    EXPECT_FALSE(user.dirtyflagToSave());
    saver.count = 0;
    saver.alsoAtEndOfFrame = false;
    // Three idle frames show that no request was left pending.
    driver.Step(3);
    EXPECT_EQ(flushes, 1);
}

TEST_F(CUserTests, ImmediateSaveWritesAtOnceAndCancelsThePendingWrite)
{
    CUser& user = MakeUser();
    Saver& saver = MakeSaver(user);
    driver.Step(1);
    saver.count = 5;
    saver.immediateAfter = true;
    driver.Step(1);
    // The immediate save wrote during Update. The total is still 1 after the frame, so the five
    // earlier requests did not cause a second write.
    EXPECT_EQ(saver.flushesSeenInLateUpdate, 1);
    EXPECT_EQ(flushes, 1);
}

TEST_F(CUserTests, FirstSaveStoresThePrettyPrintedFreshRecord)
{
    CUser& user = MakeUser();
    // Creating the player does not store anything by itself.
    EXPECT_FALSE(PlayerPrefs::HasKey("userdata_main"));
    user.Save(true);
    const std::string text = PlayerPrefs::GetString("userdata_main");
    EXPECT_EQ(text, CUser::Serialize(user.userData()));
    // rfind with position 0 can match only at the start, so this is a prefix check: four spaces of
    // indent and vitality first.
    EXPECT_EQ(text.rfind("{\n    \"vitality\": {", 0), 0u);
    EXPECT_TRUE(PlayerPrefs::HasKey("sharingdata"));
    EXPECT_EQ(user.userData().stone.level, 1);
}

TEST_F(CUserTests, CheatRoleStartsWithEveryFishAndTheLargestVitality)
{
    {
        // An ordinary player stores 500 first, so that the last part of the test can tell whether
        // the cheat run changed the save.
        CUser& user = MakeUser(0);
        user.userData().vitality.UpdateVitality(BigInteger(500));
        user.Save(true);
        EXPECT_FALSE(Utility::isMasterUser);
        lumar::GameObject::Destroy(&user.gameObject());
        driver.Step(1);
    }
    CUser& cheat = MakeUser(99);
    EXPECT_TRUE(Utility::isMasterUser);
    EXPECT_EQ(cheat.userData().vitality.currentVitality, BigInteger::GetMaxValue());
    // The unlocked fish are one fewer than the rows of the fish table.
    EXPECT_EQ(cheat.userData().unlockManagement.unlockedFishInventory.GetCount(),
              static_cast<int>(CTableManager::Tables().fishes.size()) - 1);
    lumar::GameObject::Destroy(&cheat.gameObject());
    driver.Step(1);

    // Role 1 clears the static flag again and reads the stored 500, so the maximum of the cheat
    // run did not reach the save.
    CUser& again = MakeUser(1);
    EXPECT_FALSE(Utility::isMasterUser);
    EXPECT_EQ(again.userData().vitality.currentVitality, BigInteger(500));
}

TEST_F(CUserTests, MasterUserGainsTheMaximumAndSpendsNothing)
{
    Vitality vitality;
    vitality.UpdateVitality(BigInteger(10));
    // Spending 25 out of 10 stops at zero instead of going negative.
    vitality.UseVitiality(BigInteger(25));
    EXPECT_EQ(vitality.currentVitality, BigInteger());
    // The flag lives in Utility, not in the record, so setting it changes how the same vitality
    // object gains and spends.
    Utility::isMasterUser = true;
    vitality.IncreaseVitiality(BigInteger(1));
    EXPECT_EQ(vitality.currentVitality, BigInteger::GetMaxValue());
    vitality.UseVitiality(BigInteger(1'000'000));
    EXPECT_EQ(vitality.currentVitality, BigInteger::GetMaxValue());
}

TEST_F(CUserTests, PauseSavesOnlyAfterLoadingFinished)
{
    CUser& user = MakeUser();
    CUserSaveManager* saver = &user.gameObject().AddComponent<CUserSaveManager>();
    saver->Initialize(user);
    // Before USER_LOAD_FINISHED neither pausing nor quitting may write, as the record in memory
    // might not be the loaded one yet.
    saver->OnApplicationPause(true);
    saver->OnApplicationQuit();
    EXPECT_EQ(flushes, 0);
    user.HandleMessage(GAME_MESSAGE::USER_LOAD_FINISHED);
    // Returning from a pause passes false and does not save.
    saver->OnApplicationPause(false);
    EXPECT_EQ(flushes, 0);
    saver->OnApplicationPause(true);
    EXPECT_EQ(flushes, 1);
    saver->OnApplicationQuit();
    EXPECT_EQ(flushes, 2);
}

TEST_F(CUserTests, VitalityIsReportedAfterCreationAndEverySixtySeconds)
{
    CUser& user = MakeUser();
    user.gameObject().AddComponent<CVitalityManager>().Initialize(user);
    user.userData().vitality.UpdateVitality(BigInteger(4321));
    std::vector<BigInteger> reports;
    // Argument 0 carries the mission type and argument 1 the amount. The handler keeps references
    // to locals of this test.
    user.RegisterMessageHandler(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                                [&](const GameMessageArgs& args)
                                {
                                    EXPECT_EQ(GetGameMessageArg<MISSION_TYPE>(args, 0),
                                              MISSION_TYPE::OWN_VITALITY);
                                    reports.push_back(GetGameMessageArg<BigInteger>(args, 1));
                                });
    driver.Step(120, 1.0f);
    EXPECT_TRUE(reports.empty()); // inactive until the player is created
    user.HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], BigInteger(4321));
    driver.Step(30, 1.0f);
    // Sent 30 s into the interval, it reports at once and starts a new 60 s wait. Had the old
    // interval gone on, a third report would fall within the next 60 frames; instead it comes in
    // the two frames after them.
    user.HandleMessage(GAME_MESSAGE::CHECK_VITALITY_AMOUNT); // restarts the interval
    EXPECT_EQ(reports.size(), 2u);
    driver.Step(60, 1.0f);
    EXPECT_EQ(reports.size(), 2u);
    driver.Step(2, 1.0f);
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(CUserTests, SaveThatCannotBeWrittenIsLoggedWithItsReasonAndWrittenAtTheNextSave)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::SqlitePrefsBackend>(file));
    CUser& user = MakeUser();
    // Stores level 1 as the state that must still be there after the failed save.
    user.Save(true);
    user.userData().stone.level = 37;
    // Only the write of sharingdata is refused. The userdata record could have been written on its
    // own, so finding level 1 there later shows that the whole save was undone.
    lumar::testing::RefuseWrites(file, "sharingdata", "disk full");
    {
        lumar::testing::LogCapture log;
        user.Save(true);
        ASSERT_EQ(log.Count(lumar::LogLevel::Error, "cannot save"), 1);
        // The message has to name both the file and the reason given by the store.
        for (const auto& entry : log.entries())
        {
            if (entry.text.find("cannot save") != std::string::npos)
            {
                EXPECT_NE(entry.text.find(file.string()), std::string::npos) << entry.text;
                EXPECT_NE(entry.text.find("disk full"), std::string::npos) << entry.text;
            }
        }
    }
    EXPECT_EQ(CUserDataQueryManager::LoadData<UserData>(PlayerPrefs::GetString("userdata_main")).stone.level,
              1)
        << "both records change together or not at all";

    lumar::testing::AllowWrites(file);
    // Level 37 was kept in memory through the failure. Save(false) puts the write off to the end
    // of the frame, hence the Step.
    user.Save(false);
    driver.Step(1);
    EXPECT_EQ(CUserDataQueryManager::LoadData<UserData>(PlayerPrefs::GetString("userdata_main")).stone.level,
              37);
}

// A child process writes through the player object; the parent reads the file after it ended.
pid_t StartWriter(const std::string& file, const std::vector<std::string>& args)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        // execv takes pointers to non-const char and needs a null pointer at the end of the list.
        // The strings belong to the caller and stay valid until the new program replaces this one.
        std::vector<char*> argv{const_cast<char*>(LUMAR_USERDATA_SAVE_WRITER),
                                const_cast<char*>(file.c_str())};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(LUMAR_USERDATA_SAVE_WRITER, argv.data());
        // Reached only if execv failed. _exit ends the child without running the exit handlers or
        // flushing the stdio buffers it copied from the test process.
        _exit(127);
    }
    return pid;
}

int WaitFor(pid_t pid)
{
    // The raw wait status; callers decode it with WIFEXITED, WEXITSTATUS or WIFSIGNALED.
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

int RunWriter(const std::string& file, const std::vector<std::string>& args)
{
    return WaitFor(StartWriter(file, args));
}

// Starts the saving loop and kills it `killAfterMs` after its first complete save, however slow its
// start; `saved` tells whether that save happened (within 30 s).
int KillSavingWriter(const std::string& file, int killAfterMs, bool& saved)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    // The child inherits the write end of the pipe through fork and exec and gets its descriptor
    // number as text, so it can signal its first complete save.
    const pid_t pid = StartWriter(file, {"loop", std::to_string(ready[1])});
    // The parent must give up its own write end. If the writer dies early, the pipe then has no
    // writer left and the read below returns 0 at once, instead of poll waiting out the full 30 s.
    close(ready[1]);
    pollfd waitReady{ready[0], POLLIN, 0};
    char byte = 0;
    // True only when a byte really arrived; a timeout or a closed pipe leaves saved false.
    saved = poll(&waitReady, 1, 30000) == 1 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
    // SIGKILL cannot be caught, so the writer has no chance to finish or tidy up a save in
    // progress. Waiting afterwards collects the child even if it never saved.
    kill(pid, SIGKILL);
    return WaitFor(pid);
}

TEST_F(CUserTests, RecordWrittenByAnotherProcessReadsBackAfterItEnded)
{
    lumar::testing::TempDir dir;
    const std::string file = (dir.path() / "prefs.sqlite").string();
    const int status = RunWriter(file, {"once", "345"});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::SqlitePrefsBackend>(file));
    CUser& user = MakeUser();
    EXPECT_EQ(user.userData().stone.level, 345);
}

TEST_F(CUserTests, KilledSavingProcessAlwaysLeavesACompleteRecord)
{
    lumar::testing::TempDir dir;
    const std::string file = (dir.path() / "prefs.sqlite").string();
    // The fixed seed repeats the same series of delays, from 0 to 250 ms, in each run of the test.
    std::mt19937 random(2026);
    std::uniform_int_distribution<int> delayMs(0, 250);
    int lastLevel = 0;
    int newer = 0;
    // All rounds share one file, so a later writer meets whatever the killed one left behind.
    for (int round = 0; round < 25; ++round)
    {
        bool saved = false;
        const int status = KillSavingWriter(file, delayMs(random), saved);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "round " << round << ": the writer ended by itself (" << status << ")";
        ASSERT_TRUE(saved) << "round " << round << ": the writer never finished a save";
        // Opened after the writer has ended and closed at the end of the round, before the next
        // writer starts.
        lumar::prefs::SqlitePrefsBackend store(file);
        ASSERT_TRUE(store.isOpen()) << "round " << round;
        auto text = store.Read("userdata_main");
        if (!text)
        {
            EXPECT_EQ(lastLevel, 0) << "round " << round << ": the record vanished";
            continue;
        }
        bool parsed = false;
        UserData record = CUserDataQueryManager::LoadData<UserData>(std::get<std::string>(*text), &parsed);
        ASSERT_TRUE(parsed) << "round " << round << ": torn record";
        EXPECT_GE(record.stone.level, lastLevel) << "round " << round;
        // The writer keeps vitality at 1000 times the stone level, so level 345 needs 345000. A
        // record mixed from two saves would break this. The cast comes before the multiplication
        // to keep it out of int range limits.
        EXPECT_EQ(record.vitality.currentVitality,
                  BigInteger(static_cast<int64_t>(record.stone.level) * 1000))
            << "round " << round;
        EXPECT_TRUE(store.Read("sharingdata").has_value());
        newer += record.stone.level > lastLevel ? 1 : 0;
        lastLevel = record.stone.level;
    }
    // Without progress in at least one round, the checks above could pass on a record that never
    // changed.
    EXPECT_GT(newer, 0) << "no round got to save anything";
}

} // namespace
} // namespace ExpansionMap::UserDataTest

/*
 * Tests the preference stores, both through PlayerPrefs and directly. EachBackend runs the same
 * cases over the memory and SQLite backends; the SQLite tests add reopening, failed batches,
 * unreadable values, damaged files and a writer process that is killed while it writes.
 * PlayerPrefs holds one backend for the whole process, so tests that install one also drop it
 * again. Several failures are checked both by the returned result and by what LogCapture
 * collected. StoreLock is tested last, within one process and across a fork.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <poll.h>
#include <random>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/prefs/StoreLock.h"
#include "tests/engine/prefs/CrashValue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedPrefs.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempDir.h"

using namespace lumar;
using namespace lumar::prefs;

namespace
{
// One store to run the shared cases on: the name becomes the test's suffix, and make may put files
// in the given folder or ignore it.
struct BackendKind
{
    const char* name;
    std::function<std::unique_ptr<PrefsBackend>(const std::filesystem::path& dir)> make;
};

class EachBackend : public ::testing::TestWithParam<BackendKind>
{
protected:
    void SetUp() override { PlayerPrefs::SetBackend(GetParam().make(dir.path())); }
    // Drops the backend before the dir member is destroyed, so no store is still using the folder
    // when it goes.
    void TearDown() override { PlayerPrefs::SetBackend(nullptr); }
    lumar::testing::TempDir dir;
};
} // namespace

TEST_P(EachBackend, EachTypeRoundTripsAndOtherTypesGiveTheFallback)
{
    PlayerPrefs::SetInt("FirstLaunch", 1);
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit an
    // int.
    PlayerPrefs::SetInt("negative", -2147483647 - 1);
    PlayerPrefs::SetFloat("volume", 0.75f);
    // Double quotes, a single quote and multi-byte characters would show any quoting or encoding
    // mistake on the way into the store and back.
    const std::string json = R"({"m_Length": 12, "text": "한국어 / 日本語", "quote": "it's"})";
    PlayerPrefs::SetString("userdata_main", json);
    PlayerPrefs::SetString("empty", "");

    EXPECT_EQ(PlayerPrefs::GetInt("FirstLaunch"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("negative"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), json);
    // A stored empty string is a value, not an absence, so the fallback must not replace it.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "fallback"), "");

    EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7) << "a float read as int gives the fallback";
    EXPECT_EQ(PlayerPrefs::GetString("FirstLaunch", "x"), "x");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);

    // A key holds one value of one type: the string takes the place of the int, which can then no
    // longer be read.
    PlayerPrefs::SetString("FirstLaunch", "now a string");
    EXPECT_EQ(PlayerPrefs::GetString("FirstLaunch"), "now a string");
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLaunch", -1), -1);
}

TEST_P(EachBackend, DeleteKeyAndDeleteAll)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist must do no harm to the others.
    PlayerPrefs::DeleteKey("never-there");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // The store has to stay usable after everything in it was deleted.
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
}

TEST_P(EachBackend, KeysAreDataNotSql)
{
    const std::string hostile = "x'); DROP TABLE prefs; --";
    PlayerPrefs::SetInt("keep", 5);
    PlayerPrefs::SetString(hostile, "v");
    EXPECT_EQ(PlayerPrefs::GetString(hostile), "v");
    EXPECT_EQ(PlayerPrefs::GetInt("keep"), 5);
    // In an SQL LIKE pattern the percent sign matches everything; as a plain key it matches
    // nothing here, so the other key must survive.
    PlayerPrefs::DeleteKey("%");
    EXPECT_TRUE(PlayerPrefs::HasKey(hostile));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, EachBackend,
    ::testing::Values(BackendKind{"Memory", [](const std::filesystem::path&)
                                  { return std::make_unique<MemoryPrefsBackend>(); }},
                      BackendKind{"Sqlite",
                                  [](const std::filesystem::path& d) -> std::unique_ptr<PrefsBackend>
                                  { return std::make_unique<SqlitePrefsBackend>(d / "prefs.sqlite"); }}),
    [](const ::testing::TestParamInfo<BackendKind>& p) { return std::string(p.param.name); });

TEST(SqlitePrefs, ValuesSurviveReopen)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "nested" / "prefs.sqlite";
    {
        // The scope closes the first store, so the values read below can only come from the file.
        SqlitePrefsBackend store(file);
        ASSERT_TRUE(store.isOpen());
        store.Write("i", 42);
        store.Write("f", 1.5f);
        store.Write("s", std::string("text"));
        store.Write("gone", 1);
        store.Delete("gone");
    }
    SqlitePrefsBackend again(file);
    EXPECT_EQ(again.Read("i"), PrefValue(42));
    EXPECT_EQ(again.Read("f"), PrefValue(1.5f));
    EXPECT_EQ(again.Read("s"), PrefValue(std::string("text")));
    EXPECT_FALSE(again.Read("gone"));
}

TEST(PlayerPrefsFile, DefaultStoreLivesInTheDataFolder)
{
    lumar::testing::TempDir dir;
    Application::SetPersistentDataPath(dir.path() / "lumar");
    // Drops whatever backend was in use, so that the next call opens the default store under the
    // path just set.
    PlayerPrefs::SetBackend(nullptr);
    PlayerPrefs::SetInt("AdsOut", 1);
    EXPECT_EQ(PlayerPrefs::DefaultFile(), dir.path() / "lumar" / "prefs.sqlite");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "lumar" / "prefs.sqlite"));
    PlayerPrefs::SetBackend(nullptr); // reopen from the file
    EXPECT_EQ(PlayerPrefs::GetInt("AdsOut"), 1);
    // The backend goes first and the path second, so the store in the temporary folder is closed
    // before later tests run with the default path.
    PlayerPrefs::SetBackend(nullptr);
    Application::SetPersistentDataPath({});
}

TEST(PlayerPrefsFile, ScopedMemoryPrefsKeepTestsAwayFromTheFile)
{
    lumar::testing::TempDir dir;
    Application::SetPersistentDataPath(dir.path());
    PlayerPrefs::SetBackend(nullptr);
    PlayerPrefs::SetInt("kept", 1);
    {
        // Takes the place of the file store until the end of the scope: the key in the file is
        // hidden, and the scratch key never reaches the file.
        lumar::testing::ScopedMemoryPrefs memory;
        EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
        PlayerPrefs::SetInt("scratch", 2);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("scratch"));
    PlayerPrefs::SetBackend(nullptr);
    Application::SetPersistentDataPath({});
}

// A writer process is killed with SIGKILL at random moments; every reopen must succeed and show
// complete values, with the last counter never going back.
TEST(SqlitePrefs, KilledWriterNeverLeavesTornOrLostValues)
{
    lumar::testing::TempDir dir;
    const std::string file = (dir.path() / "prefs.sqlite").string();
    // The fixed seed gives the same series of delays, up to 20 ms, in each run; where a kill lands
    // still depends on timing.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    long lastCounter = 0;
    float lastHalf = 0.0f;
    constexpr int kRounds = 80;
    for (int round = 0; round < kRounds; ++round)
    {
        // The writer sends one byte through this pipe after its first full round. The write end
        // stays open across exec, and its number is passed as an argument.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            execl(LUMAR_PREFS_CRASH_WRITER, LUMAR_PREFS_CRASH_WRITER, file.c_str(), fd.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if exec fails. _exit leaves without running the test program's own
            // cleanup in the child.
            _exit(127);
        }
        // With the parent's copy closed, the writer holds the last write end. If it dies early,
        // poll wakes on the hangup at once and does not sit out its 30 seconds.
        close(ready[1]);
        // Kill at a random moment after the writer's first complete round, however slow its start.
        pollfd waitReady{ready[0], POLLIN, 0};
        const bool started = poll(&waitReady, 1, 30000) == 1;
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting for the writer makes sure that it is gone, and its file locks with it, before
        // the store is opened again.
        waitpid(pid, &status, 0);
        // Checked before started because a hangup also makes poll return 1: a writer that ended by
        // itself is caught here, and one that was merely too slow by the next check.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself (status " << status << ")";
        ASSERT_TRUE(started) << "round " << round << ": the writer never finished a round";

        SqlitePrefsBackend store(file);
        ASSERT_TRUE(store.isOpen()) << "round " << round;
        auto counter = store.Read("counter");
        auto big = store.Read("big");
        // A missing counter is accepted only as long as no earlier round has read one.
        if (!counter)
        {
            EXPECT_EQ(lastCounter, 0) << "round " << round << ": the counter vanished";
            continue;
        }
        const long n = std::get<int>(*counter);
        EXPECT_GE(n, lastCounter) << "round " << round;
        ASSERT_TRUE(big.has_value());
        // The check rebuilds the whole text from the n at its head and compares. For n = 8 that is
        // 1000 + (8 % 7) * 40000 = 41000 pattern characters, so a value cut short or mixed from
        // two writes does not match.
        auto bigN = lumar::testing::CheckCrashValue(std::get<std::string>(*big));
        ASSERT_TRUE(bigN.has_value()) << "round " << round << ": torn value";
        // The writer stores big before counter, so a kill between the two leaves big one ahead. A
        // restart resumes from the counter and writes that same number again, so the lead never
        // grows.
        EXPECT_TRUE(*bigN == n || *bigN == n + 1)
            << "round " << round << ": big " << *bigN << ", counter " << n;
        if (auto half = store.Read("half"))
        {
            // Written after the counter, so it trails it (by more than one across restarts).
            const float h = std::get<float>(*half);
            // The writer stores n * 0.5, so doubling must give a whole number again; with n = 7 it
            // is 3.5 and then 7.
            EXPECT_EQ(h * 2.0f, std::floor(h * 2.0f)) << "round " << round;
            EXPECT_LE(h * 2.0f, static_cast<float>(n)) << "round " << round;
            EXPECT_GE(h, lastHalf) << "round " << round;
            lastHalf = h;
        }
        lastCounter = n;
    }
    EXPECT_GT(lastCounter, 0) << "the writer never got to write";
}

TEST_P(EachBackend, WriteManySetsAndDeletesInOrderAndCopyKeepsTheType)
{
    PlayerPrefs::SetString("old", "gone soon");
    PlayerPrefs::SetInt("level", 37);
    // An empty optional deletes its key. The two changes to the same key show that order counts:
    // the string is written first and the int 2 replaces it.
    const PrefChange changes[] = {
        {"old", std::nullopt}, {"a", PrefValue(std::string("A"))}, {"a", PrefValue(2)}};
    EXPECT_TRUE(PlayerPrefs::WriteMany(changes));
    EXPECT_FALSE(PlayerPrefs::HasKey("old"));
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);

    EXPECT_TRUE(PlayerPrefs::Copy("level", "level.corrupt"));
    EXPECT_EQ(PlayerPrefs::Lookup("level.corrupt").value, PrefValue(37));
    // Copying a key that is not there reports false and must not create the target.
    EXPECT_FALSE(PlayerPrefs::Copy("missing", "x"));
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_EQ(PlayerPrefs::Lookup("missing").status, ReadStatus::Missing);
}

TEST(SqlitePrefs, FailedChangeOfABatchLeavesEveryKeyAsItWas)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    SqlitePrefsBackend store(file);
    store.Write("userdata_main", std::string("old main"));
    store.Write("sharingdata", std::string("old shared"));
    // From here a write to this one key fails with the given message, while the other key stays
    // writable.
    lumar::testing::RefuseWrites(file, "sharingdata", "disk full");
    lumar::testing::LogCapture log;
    // userdata_main is deleted before the refused key is touched, so without a rollback its old
    // value would be lost.
    const PrefChange changes[] = {{"userdata_main", std::nullopt},
                                  {"sharingdata", std::nullopt},
                                  {"userdata_main", PrefValue(std::string("new main"))},
                                  {"sharingdata", PrefValue(std::string("new shared"))}};
    EXPECT_FALSE(store.WriteMany(changes));
    EXPECT_NE(store.lastError().find("disk full"), std::string::npos) << store.lastError();
    // The failure is logged once, with the key that caused it.
    EXPECT_EQ(log.Count(LogLevel::Error, "sharingdata"), 1);
    EXPECT_EQ(store.Read("userdata_main"), PrefValue(std::string("old main")));
    EXPECT_EQ(store.Read("sharingdata"), PrefValue(std::string("old shared")));

    lumar::testing::AllowWrites(file);
    EXPECT_TRUE(store.WriteMany(changes)) << "a failed batch leaves no transaction open";
    // A second store on the same file sees what was really committed, not just what the first one
    // may hold in memory.
    SqlitePrefsBackend again(file);
    EXPECT_EQ(again.Read("userdata_main"), PrefValue(std::string("new main")));
    EXPECT_EQ(again.Read("sharingdata"), PrefValue(std::string("new shared")));
}

TEST(SqlitePrefs, ValueOfAnUnknownStoredTypeIsAFailedReadAndCopiesUnchanged)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    SqlitePrefsBackend store(file);
    // The row is put in with plain SQL because Write takes only ints, floats and strings and
    // cannot produce type 7.
    ASSERT_EQ(lumar::testing::ExecSql(file, "INSERT INTO prefs VALUES ('userdata_main', 7, 'level 37')"), "");
    lumar::testing::LogCapture log;
    const PrefRead read = store.Lookup("userdata_main");
    // Failed is kept apart from Missing, so a caller can tell a value it cannot read from one that
    // was never saved and does not overwrite it as if it were new.
    EXPECT_EQ(read.status, ReadStatus::Failed);
    EXPECT_FALSE(read.value);
    EXPECT_EQ(log.Count(LogLevel::Error, "userdata_main"), 1);
    EXPECT_NE(store.lastError().find("type 7"), std::string::npos) << store.lastError();

    EXPECT_TRUE(store.Copy("userdata_main", "userdata_main.corrupt"));
    EXPECT_EQ(store.Lookup("userdata_main.corrupt").status, ReadStatus::Failed) << "the copy keeps the type";
    // Type 2 is the string type. Changing nothing but the type makes the copy readable, which
    // proves that Copy carried the raw value over without decoding it.
    ASSERT_EQ(lumar::testing::ExecSql(file, "UPDATE prefs SET type = 2 WHERE key = 'userdata_main.corrupt'"),
              "");
    EXPECT_EQ(store.Read("userdata_main.corrupt"), PrefValue(std::string("level 37")));
}

namespace
{
// Reads in binary, so that a damaged file can be compared byte for byte.
std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}
} // namespace

TEST(SqlitePrefs, StoreThatCannotBeOpenedReportsEveryFailedWriteAndKeepsWhatIsThere)
{
    lumar::testing::TempDir dir;
    // A folder where the file belongs: no damage, so nothing is moved.
    const auto file = dir.path() / "prefs.sqlite";
    dir.Write("prefs.sqlite/inside", "kept");
    lumar::testing::LogCapture log;
    SqlitePrefsBackend store(file);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(log.Count(LogLevel::Error, file.string()), 1);
    const PrefChange batch[] = {{"userdata_main", PrefValue(std::string("{}"))}};
    EXPECT_FALSE(store.Write("k", 1));
    EXPECT_FALSE(store.WriteMany(batch));
    EXPECT_FALSE(store.Delete("k"));
    EXPECT_FALSE(store.Copy("k", "k.corrupt"));
    // One entry for each of the four calls above: Write, WriteMany, Delete and Copy. A write that
    // fails must not go unnoticed, even when the caller ignores the result.
    EXPECT_EQ(log.Count(LogLevel::Error, "the store is not open"), 4);
    EXPECT_EQ(log.Count(LogLevel::Error, "userdata_main"), 1);
    EXPECT_EQ(store.Lookup("k").status, ReadStatus::Failed);
    // The error from opening is still there after the failed calls, so the cause is not hidden by
    // its consequences.
    EXPECT_NE(store.lastError().find("unable to open"), std::string::npos) << store.lastError();
    EXPECT_EQ(FileBytes(file / "inside"), "kept");
    // The folder still has its single entry: nothing was moved aside and no new store was put next
    // to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

namespace
{
void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The files of the folder whose name starts with `prefix`.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                     const std::string& prefix)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(prefix))
            found.push_back(entry.path());
    // Directory iteration has no fixed order, so the result is sorted.
    std::sort(found.begin(), found.end());
    return found;
}

// One way to spoil a closed store file. apply edits the bytes in place and may change their
// number: Truncated keeps 4096 + 1000 = 5096 bytes, the first page and part of the second. It
// returns void, which the ASSERT in one of the entries needs.
struct Damage
{
    const char* name;
    std::function<void(std::string& bytes)> apply;
};

// A store of small values: page 1 the schema, 2 the table, 3 the index of its keys.
const Damage kDamages[] = {
    {"Garbage", [](std::string& bytes) { bytes.assign(bytes.size(), 'z'); }},
    {"Truncated", [](std::string& bytes) { bytes.resize(4096 + 1000); }},
    {"ZeroedTablePage",
     [](std::string& bytes) { std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0'); }},
    // Passes SQLite's quick check (which does not compare indexes with their table) but fails on use.
    {"IndexOutOfStepWithItsTable",
     [](std::string& bytes)
     {
         // The key stands in the table page and again in the index page. Searching from byte 8192,
         // the start of page 3, finds the index copy, so the table keeps userdata_main while its
         // index says vserdata_main.
         const std::size_t at = bytes.find("userdata_main", 8192);
         ASSERT_NE(at, std::string::npos);
         bytes[at] = 'v';
     }},
};

class DamagedStore : public ::testing::TestWithParam<Damage>
{
};
} // namespace

TEST_P(DamagedStore, IsMovedAsideWhole_LoggedOnce_AndAFreshStoreSaves)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        // The scope closes the store before its file is read and rewritten below; otherwise an
        // open connection could still change it.
        SqlitePrefsBackend store(file);
        ASSERT_TRUE(store.Write("userdata_main", std::string(R"({"stone":{"level":37}})")));
        ASSERT_TRUE(store.Write("FirstLaunch", 1));
    }
    std::string bytes = FileBytes(file);
    // The damages use fixed offsets, which hold only for three pages of 4096 bytes: the table at
    // 4096 to 8191 and the index from 8192.
    ASSERT_EQ(bytes.size(), 3 * 4096u);
    GetParam().apply(bytes);
    WriteBytes(file, bytes);

    lumar::testing::LogCapture log;
    {
        SqlitePrefsBackend store(file);
        ASSERT_TRUE(store.isOpen());
        // Missing, not Failed: the lookup already answers from the fresh store, so the caller can
        // start over and save.
        EXPECT_EQ(store.Lookup("userdata_main").status, ReadStatus::Missing);
        EXPECT_TRUE(store.Write("userdata_main", std::string("{}")));
    }
    const auto aside = FilesStartingWith(dir.path(), "prefs.sqlite.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileBytes(aside.front()), bytes) << "the damaged file is kept as it was";
    // Opening, looking up and writing together leave one entry, and that entry names the file the
    // old data was moved to.
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, aside.front().string()), 1);

    // Opened while the log is still being captured, to show that the new file is sound and is not
    // moved aside as well.
    SqlitePrefsBackend again(file);
    EXPECT_EQ(again.Read("userdata_main"), PrefValue(std::string("{}")));
    EXPECT_TRUE(log.entries().size() == 1u) << "the fresh store opens without a word";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

TEST(SqlitePrefs, EachDamagedStoreIsKeptThoughTheyShareTheirSecond)
{
    lumar::testing::TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    for (int round = 0; round < 3; ++round)
    {
        // Each round overwrites the fresh store of the round before with garbage of its own
        // letter, so the files moved aside can be told apart by content. The store is closed at
        // the end of each round.
        WriteBytes(file, std::string(8192, static_cast<char>('a' + round)));
        SqlitePrefsBackend store(file);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.Write("k", round));
    }
    std::vector<std::string> kept;
    for (const auto& f : FilesStartingWith(dir.path(), "prefs.sqlite.damaged-"))
        kept.push_back(FileBytes(f));
    // Sorted by content, since the order of the file names need not follow the rounds. Three
    // different contents mean that no file moved aside replaced an earlier one.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{std::string(8192, 'a'), std::string(8192, 'b'),
                                              std::string(8192, 'c')}));
    // Only the last round's store is still in place, so the key holds 2.
    SqlitePrefsBackend again(file);
    EXPECT_EQ(again.Read("k"), PrefValue(2));
}

TEST(StoreLock, OneHolderAtATimeUntilItLetsGo)
{
    lumar::testing::TempDir dir;
    // The data folder does not exist yet, so taking the lock has to create it along with the lock
    // file.
    const auto store = dir.path() / "data" / "prefs.sqlite";
    std::unique_ptr<StoreLock> first;
    std::string error;
    ASSERT_EQ(StoreLock::TryAcquire(store, first, error), StoreLock::Status::Acquired) << error;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "prefs.sqlite.lock"));

    std::unique_ptr<StoreLock> second;
    // The lock must refuse a second holder even in the same process, which a lock owned by the
    // process as a whole would not do. It is an answer of its own, and no lock object is handed
    // out.
    EXPECT_EQ(StoreLock::TryAcquire(store, second, error), StoreLock::Status::HeldElsewhere);
    EXPECT_FALSE(second);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        std::unique_ptr<StoreLock> child;
        std::string childError;
        // The child reports through its exit code, as its test failures would not reach the
        // parent. _exit also skips the destructors of its copies of first and dir, which would
        // otherwise act on the parent's lock file and folder.
        _exit(StoreLock::TryAcquire(store, child, childError) == StoreLock::Status::HeldElsewhere ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process sees the lock held";

    std::unique_ptr<StoreLock> other;
    // The lock belongs to one store file, so another store can be locked while the first is still
    // held.
    EXPECT_EQ(StoreLock::TryAcquire(dir.path() / "other.sqlite", other, error), StoreLock::Status::Acquired);
    // Destroying the holder releases the lock, and the attempt refused before now succeeds.
    first.reset();
    EXPECT_EQ(StoreLock::TryAcquire(store, second, error), StoreLock::Status::Acquired) << error;
}

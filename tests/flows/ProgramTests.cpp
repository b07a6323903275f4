// The lumar executable as a user starts it: options, errors, signals, start-up log and a window.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/SqlitePrefsBackend.h"
#include "tests/support/FaultServer.h"
#include "tests/support/TempDir.h"

// Starts the built program as a child process with a chosen command line and environment, then
// judges it by its exit status, its two output streams and the files it leaves. A test fills a
// Launch through the fixture, adjusts it and passes it to RunLumar, which builds the child's
// environment, spawns it, drains its pipes and returns an Outcome. Runs within one test share the
// fixture's two temporary folders, so a second start finds what the first one stored. Several
// tests seed or read those folders directly, before or between runs, while no child is running.
extern char** environ;

namespace
{

// How a run ended and what it printed. With exitCode -1 and signal 0 both left at their defaults
// the program never ran: either a pipe could not be made, or the spawn failed and err holds the
// system's message.
struct Outcome
{
    int exitCode = -1; // -1 when ended by a signal
    int signal = 0;    // the signal that ended it
    std::string out;
    std::string err;
};

// One start of the program. The args leave out the program's own path, which RunLumar puts in
// front; a signal of 0 means none is sent.
struct Launch
{
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::optional<std::string>>> env; // nullopt: unset
    std::string signalAfter; // once stderr holds this, send `signal`
    int signal = 0;
};

// Builds the child's variables from this process's own: an inherited name that appears in
// launch.env is dropped, then the entries with a value are appended. An unset entry adds nothing,
// so a later value for the same name takes effect: LUMAR_CONTENT_DIR unset by BaseEnv and then
// added with a path reaches the child once, with that path. The reverse does not hold, because an
// unset entry after a value leaves the value in place.
std::vector<std::string> Environment(const Launch& launch)
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry = *e;
        // An entry without an equals sign gives npos here, and the whole entry then counts as the
        // name.
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const auto& [key, value] : launch.env)
            replaced = replaced || key == name;
        if (!replaced)
            env.push_back(entry);
    }
    for (const auto& [key, value] : launch.env)
        if (value)
            env.push_back(key + "=" + *value);
    return env;
}

// Runs the program to its end (killed after 90 s), reading both streams as it goes.
Outcome RunLumar(const Launch& launch)
{
    // The pointer arrays built below point into the strings of args and env, so neither vector may
    // change or go away before the spawn.
    std::vector<std::string> args{LUMAR_PROGRAM};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // The spawn finds the end of the arguments, and of the environment below, by a null pointer.
    argv.push_back(nullptr);
    std::vector<std::string> env = Environment(launch);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the write ends become stdout (1) and stderr (2); its copies of the read ends
    // are closed, since only the parent reads.
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write ends. While it held them the pipes would never report
    // end of file, and the loop below would run to the deadline even after the child had ended.
    close(outPipe[1]);
    close(errPipe[1]);
    Outcome outcome;
    // posix_spawn returns the error number itself instead of setting errno, so the value goes
    // straight to strerror.
    if (spawned != 0)
    {
        close(outPipe[0]);
        close(errPipe[0]);
        outcome.err = std::strerror(spawned);
        return outcome;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // With no signal wanted this starts as true, which turns off the search in stderr.
    bool signalled = launch.signal == 0;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* into[2] = {&outcome.out, &outcome.err};
    // Counts the streams that have not reached end of file. The loop watches both together because
    // a child blocked on one full pipe would otherwise never finish the other.
    int open = 2;
    while (open > 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(pid, SIGKILL);
            ADD_FAILURE() << "lumar did not end in time";
            break;
        }
        // The 200 ms limit brings a silent child back to the deadline check above.
        if (poll(fds, 2, 200) < 0)
            break;
        for (int i = 0; i < 2; ++i)
        {
            // A hang-up counts as readable: when the writer has closed and no bytes are left,
            // POLLHUP can come without POLLIN, and only a read that returns 0 marks the stream as
            // finished.
            if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP)) == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0)
                into[i]->append(buffer, static_cast<std::size_t>(n));
            else
            {
                close(fds[i].fd);
                // poll skips negative descriptors, so a finished stream is no longer watched, and
                // the cleanup after the loop does not close it twice.
                fds[i].fd = -1;
                --open;
            }
        }
        // Searches all of stderr so far and not just the newest piece, so a marker split over two
        // reads is still found. The flag keeps the signal to one sending.
        if (!signalled && outcome.err.find(launch.signalAfter) != std::string::npos)
        {
            kill(pid, launch.signal);
            signalled = true;
        }
    }
    // Descriptors are still open here only when the loop was left early, by the deadline or a
    // failed poll.
    for (auto& fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);
    int status = 0;
    // Collects the child so that it does not stay a zombie, and tells a normal exit from a death
    // by signal; only the matching field of the outcome is set.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    return outcome;
}

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A fresh data and config folder, the build's content, and no display unless the test gives one.
class ProgramFixture : public ::testing::Test
{
protected:
    // Returns a copy the test can extend; entries appended to its env are applied after those of
    // BaseEnv.
    Launch With(std::vector<std::string> args) const
    {
        Launch launch;
        launch.args = std::move(args);
        launch.env = BaseEnv();
        return launch;
    }
    // Sends the program's data and settings to the temporary folders and removes two variables
    // that the caller's shell might carry into the run. DISPLAY and WAYLAND_DISPLAY are not
    // touched here and are inherited, so a test that needs them gone must unset them itself.
    std::vector<std::pair<std::string, std::optional<std::string>>> BaseEnv() const
    {
        return {{"LUMAR_DATA_DIR", data.path().string()},
                {"XDG_CONFIG_HOME", config.path().string()},
                {"LUMAR_CONTENT_DIR", std::nullopt},
                {"SDL_VIDEODRIVER", std::nullopt}};
    }
    // GoogleTest builds a new fixture for each test, so no stored state passes from one test to
    // another.
    lumar::testing::TempDir data;
    lumar::testing::TempDir config;
};

} // namespace

TEST_F(ProgramFixture, UnknownOrMalformedOptionsPrintTheUsageAndExitTwo)
{
    // Covers unknown options, a stray positional argument, a missing value, numbers that are not
    // numbers, are negative or have trailing text (3x), and settings without an equals sign or
    // without a key, in both the separate and the joined form.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"-x"},
        {"--headless", "extra"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames", "3x"},
        {"--fixed-delta", "abc"},
        {"--fixed-delta", "-0.5"},
        {"--set", "novalue"},
        {"--set", "=v"},
        {"--set=novalue"},
    };
    for (const auto& args : cases)
    {
        SCOPED_TRACE(args.back());
        const Outcome o = RunLumar(With(args));
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_TRUE(Has(o.err, "Usage: lumar")) << o.err;
        EXPECT_TRUE(Has(o.err, "--headless")) << o.err;
        // The usage after an error belongs on stderr, so a script reading stdout gets nothing.
        EXPECT_TRUE(o.out.empty()) << o.out;
    }
}

TEST_F(ProgramFixture, VersionPrintsTheVersion)
{
    const Outcome o = RunLumar(With({"--version"}));
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.out, "lumar " LUMAR_VERSION "\n");
}

TEST_F(ProgramFixture, HelpListsTheOptionsTheFilesAndTheEnvironment)
{
    const Outcome o = RunLumar(With({"--help"}));
    EXPECT_EQ(o.exitCode, 0);
    // The paths are the ones in force for this run, not general defaults. LUMAR_CONTENT_DIR occurs
    // twice with different meanings: the macro is the build's content path, expected because the
    // variable is unset, and the quoted text is the variable's name.
    for (const std::string& part : std::vector<std::string>{
             "--headless", "--frames N", "--exit-at-title", "--fixed-delta S", "--set key=value", "--version",
             "--help", (data.path() / "prefs.sqlite").string(),
             (config.path() / "lumar" / "settings.json").string(), std::string(LUMAR_CONTENT_DIR),
             "LUMAR_DATA_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "LUMAR_CONTENT_DIR", "LUMAR_LOG_LEVEL",
             "LUMAR_<KEY>", "DISPLAY", "SIGTERM", "SIGHUP"})
        EXPECT_TRUE(Has(o.out, part)) << part;
    EXPECT_FALSE(std::filesystem::exists(data.path() / "prefs.sqlite")) << "help writes nothing";
}

TEST_F(ProgramFixture, WithoutADisplayItSaysSoAndExitsNonZero)
{
    Launch launch = With({"--exit-at-title"});
    // Both display variables have to go, or a desktop session's remaining one could still give the
    // program a window.
    launch.env.emplace_back("DISPLAY", std::nullopt);
    launch.env.emplace_back("WAYLAND_DISPLAY", std::nullopt);
    const Outcome o = RunLumar(launch);
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(Has(o.err, "no display: run with --headless, or set DISPLAY")) << o.err;
    EXPECT_FALSE(Has(o.err, "title screen reached")) << "no run without a window";
}

TEST_F(ProgramFixture, AMissingContentFolderIsOneErrorNamingThePathSearched)
{
    Launch launch = With({"--headless", "--exit-at-title"});
    const std::string missing = (data.path() / "no-content").string();
    launch.env.emplace_back("LUMAR_CONTENT_DIR", missing);
    const Outcome o = RunLumar(launch);
    EXPECT_EQ(o.exitCode, 1);
    // Compares the whole of stderr, so any further log line before or after the error fails the
    // test.
    EXPECT_EQ(o.err, "lumar: no content folder; searched " + missing + "\n");
}

TEST_F(ProgramFixture, StartUpLogsTheVersionTheDataFolderTheSettingsFileAndTheVideoDriver)
{
    const Outcome o = RunLumar(With({"--headless", "--exit-at-title"}));
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(Has(o.err, "lumar " LUMAR_VERSION ": data folder " + data.path().string() +
                               ", settings file " + (config.path() / "lumar" / "settings.json").string()))
        << o.err;
    EXPECT_TRUE(Has(o.err, "video driver none (headless)")) << o.err;
    EXPECT_TRUE(Has(o.err, "title screen reached")) << o.err;
}

namespace
{
// Entries of `folder` (itself included) whose mode is not the owner's alone: 0700 folders, 0600 files.
std::vector<std::string> OpenEntries(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> open;
    const auto check = [&](const fs::path& path)
    {
        // Reads the entry itself without following a link, so a symbolic link is judged by its own
        // mode and not by its target's.
        const fs::file_status status = fs::symlink_status(path);
        const fs::perms wanted =
            fs::is_directory(status) ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write;
        // The mask takes in the set-id and sticky bits too, so the mode must match exactly: 0644
        // on a file is reported, and so is 0400.
        if ((status.permissions() & fs::perms::mask) != wanted)
            open.push_back(path.filename().string());
    };
    // The recursive iterator does not yield the folder it starts from, so that one is checked
    // separately.
    check(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        check(entry.path());
    return open;
}
} // namespace

TEST_F(ProgramFixture, TheDataFolderAndItsStoresAreTheOwnersOnlyFromAFirstStartAndAfterAnOlderRun)
{
    namespace fs = std::filesystem;
    Outcome o = RunLumar(With({"--headless", "--exit-at-title"}));
    ASSERT_EQ(o.exitCode, 0) << o.err;
    // Without this check a run that stored nothing would pass the mode test with an almost empty
    // folder.
    for (const char* store : {"prefs.sqlite", "server.sqlite", "prefs.sqlite.lock"})
        EXPECT_TRUE(fs::exists(data.path() / store)) << store;
    EXPECT_EQ(OpenEntries(data.path()), std::vector<std::string>{}) << "after a first start";

    // A folder an older version left readable by everyone is tightened at the next start.
    fs::permissions(data.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    // Adds bits and keeps the owner's, so a 0600 file becomes 0644; the folder itself was set to
    // 0755 just above.
    for (const fs::directory_entry& entry : fs::directory_iterator(data.path()))
        fs::permissions(entry.path(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    o = RunLumar(With({"--headless", "--exit-at-title"}));
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(OpenEntries(data.path()), std::vector<std::string>{}) << "after an older run";
}

TEST_F(ProgramFixture, SigtermSigintAndSighupInAHeadlessRunQuitWithTheQuitSave)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    {
        SCOPED_TRACE(signal);
        Launch launch = With({"--headless"});
        // Waiting for the title means the signal meets a running game and not one still starting.
        // Without --exit-at-title or --frames, the signal is what ends this run.
        launch.signalAfter = "title screen reached";
        launch.signal = signal;
        const Outcome o = RunLumar(launch);
        EXPECT_EQ(o.signal, 0) << "ended by the signal's default action";
        EXPECT_EQ(o.exitCode, 0) << o.err;
        const auto quit = o.err.find("quitting on signal " + std::to_string(signal));
        ASSERT_NE(quit, std::string::npos) << o.err;
        // The search begins at the quit message, so a save logged earlier in the run does not
        // satisfy it.
        EXPECT_NE(o.err.find("save : ", quit), std::string::npos) << "the quit save runs after the signal";
    }
}

// A first start whose gateway meets a popup: an unattended run names it and exits 1 instead of
// waiting for a player.
TEST_F(ProgramFixture, AHeadlessRunThatMeetsAGatewayPopupNamesItAndExitsOne)
{
    // One way for the gateway to fail, with the start of the popup text expected in the log.
    struct Case
    {
        const char* name;
        std::vector<lumar::testing::FaultServer::Reply> replies; // empty: nothing listens
        const char* popup;
    };
    // The common dialog is matched only up to its opening bracket, which leaves the text inside
    // free; the other two must name the lost connection in full.
    const Case cases[] = {
        {"no server", {}, "POPUP_SERVER (CONNECTION_LOST)"},
        {"an error answer", {{404, R"({"errorCode":9999})", {}}}, "POPUP_DIALOG_COMMON ("},
        {"an expired token", {{401, R"({"errorCode":9002})", {}}}, "POPUP_SERVER (CONNECTION_LOST)"},
    };
    for (const Case& c : cases)
    {
        // The run must end by itself in both forms, since without --exit-at-title nothing else
        // would stop it before RunLumar's deadline.
        for (const bool exitAtTitle : {true, false})
        {
            SCOPED_TRACE(std::string(c.name) + (exitAtTitle ? ", --exit-at-title" : ""));
            // A new server for each run, so that replies left unused by one run cannot answer the
            // next.
            lumar::testing::FaultServer faults;
            for (const auto& reply : c.replies)
                faults.Push(reply);
            const std::string url = c.replies.empty() ? "http://127.0.0.1:9/" : faults.Url();
            std::vector<std::string> args{"--headless", "--set", "server.url=" + url};
            if (exitAtTitle)
                args.push_back("--exit-at-title");
            const Outcome o = RunLumar(With(args));
            EXPECT_EQ(o.exitCode, 1) << o.err;
            EXPECT_TRUE(Has(o.err, std::string("unattended run: the popup ") + c.popup)) << o.err;
            EXPECT_FALSE(Has(o.err, "title screen reached")) << o.err;
        }
    }
}

TEST_F(ProgramFixture, AWindowedRunKeepsItsGatewayPopupForThePlayer)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs a display (xvfb-run)";
    {
        // The inner block closes the store before the program opens the same file.
        lumar::prefs::SqlitePrefsBackend prefs(data.path() / "prefs.sqlite");
        // A windowed first start would otherwise stop at the terms screen and not get as far as
        // the version check.
        ASSERT_TRUE(prefs.Write("terms_agreement", std::string(R"({"list_agreed":[0,1,4,5]})")));
    }
    // The popup waits for a player who never comes, so the frame limit ends the run, with exit
    // code 0 where the headless run gives 1.
    const Outcome o = RunLumar(With({"--frames", "600", "--set", "server.url=http://127.0.0.1:9/"}));
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(Has(o.err, "version check failed")) << o.err;
    EXPECT_FALSE(Has(o.err, "unattended run")) << o.err;
}

TEST_F(ProgramFixture, AWindowedDebugRunUnderXvfbReachesTheTitleAndExitsZero)
{
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "needs a display (xvfb-run)";
    {
        // A window asks for the terms on the first start; this save has agreed to every variant.
        lumar::prefs::SqlitePrefsBackend prefs(data.path() / "prefs.sqlite");
        ASSERT_TRUE(prefs.Write("terms_agreement", std::string(R"({"list_agreed":[0,1,4,5]})")));
    }
    const Outcome o = RunLumar(With({"--exit-at-title"}));
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(Has(o.err, "video driver x11")) << o.err;
    EXPECT_TRUE(Has(o.err, "title screen reached")) << o.err;
    EXPECT_FALSE(Has(o.err, "no icon")) << o.err;
    // Can only fail in a build with leak checking, where the report is printed to stderr at exit.
    EXPECT_FALSE(Has(o.err, "LeakSanitizer")) << o.err;
}

namespace
{
// Matches names that begin with the store's name and the damaged mark, whatever follows, so the
// live store and its lock file are left out. Subfolders are not searched and the order is
// unspecified.
std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& dir, const std::string& store)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(store + ".damaged-"))
            found.push_back(entry.path());
    return found;
}

// Reads raw bytes with no newline or whitespace handling; a file that cannot be opened gives an
// empty string.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
} // namespace

TEST_F(ProgramFixture, DamagedStoresAreKeptAsideAndTheNextStartsSaveOnOneAccount)
{
    // A SQLite file begins with a fixed header text, so 8192 letters z cannot be taken for a
    // database.
    const std::string junk(8192, 'z');
    // Each stream is a temporary that is flushed and closed at the end of its statement, so the
    // junk is on disk before the program starts.
    for (const char* store : {"prefs.sqlite", "server.sqlite"})
        std::ofstream(data.path() / store, std::ios::binary) << junk;

    const Outcome first = RunLumar(With({"--headless", "--exit-at-title"}));
    EXPECT_EQ(first.exitCode, 0) << first.err;
    for (const char* store : {"prefs.sqlite", "server.sqlite"})
    {
        SCOPED_TRACE(store);
        const auto kept = DamagedCopies(data.path(), store);
        ASSERT_EQ(kept.size(), 1u);
        // The damaged file must be kept byte for byte, not repaired or cut short.
        EXPECT_EQ(ReadAll(kept.front()), junk);
        EXPECT_TRUE(Has(first.err, "moved it to " + kept.front().string())) << first.err;
    }
    EXPECT_TRUE(Has(first.err, "game server: embedded")) << first.err;

    // Declared outside the block so that the value outlives the store, which has to be closed
    // before the second start.
    std::optional<lumar::prefs::PrefValue> account;
    {
        lumar::prefs::SqlitePrefsBackend prefs(data.path() / "prefs.sqlite");
        account = prefs.Read("key_user_idx");
    }
    // Needed for the comparison further down: two missing values would compare equal and hide an
    // account that was never saved.
    ASSERT_TRUE(account.has_value()) << "the first start signed in and saved its account";

    const Outcome second = RunLumar(With({"--headless", "--exit-at-title"}));
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_FALSE(Has(second.err, "damaged")) << second.err;
    lumar::prefs::SqlitePrefsBackend prefs(data.path() / "prefs.sqlite");
    EXPECT_EQ(prefs.Read("key_user_idx"), account) << "the second start plays on the same account";
    // Still the one copy from the first start: the second found a sound store and set nothing more
    // aside.
    EXPECT_EQ(DamagedCopies(data.path(), "prefs.sqlite").size(), 1u);
}

/*
 * Gives a server test a throwaway storage backend: a SQLite file path, or a private PostgreSQL
 * cluster, inside a fresh temp folder. The constructor makes the folder and, for PostgreSQL, runs
 * initdb and pg_ctl as child processes before it sets the connection string. Whether the cluster
 * runs as "nobody" is decided once at start, and later restart and stop commands depend on it. The
 * destructor stops the server first and then deletes the folder.
 */
#include "tests/server/storage/TestDatabase.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace lumar::server::test
{
namespace
{
std::filesystem::path MakeTempFolder()
{
    // As root the cluster runs as "nobody", who may not reach a private TMPDIR: use /tmp.
    const char* base = geteuid() == 0 ? nullptr : std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. With TMPDIR=/var/tmp the pattern is
    // /var/tmp/lumar-store-XXXXXX.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/lumar-store-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real folder name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temp folder under " + pattern);
    return pattern;
}

// The newest installed PostgreSQL's program folder (LUMAR_PG_BINDIR overrides).
std::filesystem::path FindPostgresBin()
{
    if (const char* dir = std::getenv("LUMAR_PG_BINDIR"); dir && *dir)
        return dir;
    std::filesystem::path best;
    int bestVersion = -1;
    std::error_code ec;
    // With the error code, a missing folder gives an empty loop instead of an exception, and the
    // clearer error below is thrown.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec))
    {
        const std::string name = entry.path().filename().string();
        if (!std::filesystem::exists(entry.path() / "bin" / "initdb"))
            continue;
        // Compared as numbers, since as text "9.6" would beat "16"; here they become 9 and 16. A
        // name without leading digits gives 0, which still beats the initial -1.
        int version = std::atoi(name.c_str());
        if (version > bestVersion)
        {
            bestVersion = version;
            best = entry.path() / "bin";
        }
    }
    if (best.empty())
        throw std::runtime_error(
            "no PostgreSQL server programs under /usr/lib/postgresql (install postgresql)");
    return best;
}

// runuser from util-linux; sbin may be missing from PATH.
std::string Runuser()
{
    for (const char* path : {"/usr/sbin/runuser", "/sbin/runuser"})
        if (access(path, X_OK) == 0)
            return path;
    return "runuser";
}

// A file that cannot be opened reads as empty text, so error messages can include a log that was
// not written yet.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs a program with its output appended to `log`; answers its exit status.
int RunProgram(const std::vector<std::string>& args, const std::filesystem::path& log)
{
    // These pointers borrow from `args`, which must stay unchanged until the spawn returns.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Must come after the open of descriptor 1, so that errors land in the same log as normal
    // output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
    {
    }
    // Death by a signal answers -1, as does a failed spawn, so callers need only test for nonzero.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TestDatabase::TestDatabase(StorageEngine engine) : kind(engine), folder(MakeTempFolder())
{
    // The destructor does not run when a constructor throws, so a failed start has to clean up
    // here.
    try
    {
        if (engine == StorageEngine::Sqlite)
            where = (folder / "server.sqlite").string();
        else
            StartPostgres();
    }
    catch (...)
    {
        StopPostgres();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        throw;
    }
}

TestDatabase::~TestDatabase()
{
    StopPostgres();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void TestDatabase::StartPostgres()
{
    binDir = FindPostgresBin();
    std::vector<std::string> prefix;
    if (geteuid() == 0)
    {
        // The server refuses to run as root: the cluster belongs to "nobody".
        const passwd* nobody = getpwnam("nobody");
        if (!nobody)
            throw std::runtime_error(
                "running as root, and there is no user \"nobody\" to own the test cluster");
        // mkdtemp leaves the folder open to its owner alone, so initdb, running as "nobody", could
        // not create the data folder without this.
        if (chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            throw std::runtime_error("cannot give the test cluster's folder to \"nobody\"");
        prefix = {Runuser(), "-u", "nobody", "--"};
        asNobody = true;
    }
    const auto data = folder / "data";
    const auto log = folder / "postgres.log";
    auto run = [&](std::vector<std::string> args)
    {
        args.insert(args.begin(), prefix.begin(), prefix.end());
        return RunProgram(args, log);
    };
    if (run({(binDir / "initdb").string(), "-D", data.string(), "-U", "lumar", "-A", "trust", "-E", "UTF8",
             "--locale=C", "--no-sync"}) != 0)
        throw std::runtime_error("initdb failed:\n" + ReadFile(log));
    if (RunPg({"start"}) != 0)
        throw std::runtime_error("pg_ctl start failed:\n" + ReadFile(log) + ReadFile(folder / "server.log"));
    // Set only once pg_ctl reports success; RestartPostgres and StopPostgres both check it.
    started = true;
    where = "host=" + folder.string() + " port=5432 user=lumar dbname=postgres";
}

int TestDatabase::RunPg(std::vector<std::string> args)
{
    std::vector<std::string> command;
    if (asNobody)
        command = {Runuser(), "-u", "nobody", "--"};
    // The socket lives in this test's own folder, so the fixed port only names the socket file
    // there and clusters do not collide on it. -F turns off fsync, as the data need not survive a
    // crash.
    const std::string serverOptions = "-k '" + folder.string() + "' -c listen_addresses='' -p 5432 -F";
    command.insert(command.end(), {(binDir / "pg_ctl").string(), "-D", (folder / "data").string(), "-l",
                                   (folder / "server.log").string(), "-w", "-t", "60", "-o", serverOptions});
    // The caller's words go last, so they may carry extra options before the action, as in "-m
    // fast restart".
    command.insert(command.end(), args.begin(), args.end());
    return RunProgram(command, folder / "postgres.log");
}

void TestDatabase::RestartPostgres()
{
    if (!started)
        throw std::runtime_error("no PostgreSQL cluster to restart");
    // Fast mode disconnects clients and rolls back their open transactions, but committed data
    // stays. Folder and port do not change, so `where` remains valid.
    if (RunPg({"-m", "fast", "restart"}) != 0)
        throw std::runtime_error("pg_ctl restart failed:\n" + ReadFile(folder / "postgres.log") +
                                 ReadFile(folder / "server.log"));
}

void TestDatabase::StopPostgres() noexcept
{
    if (!started)
        return;
    // Cleared before stopping, which makes a second call do nothing.
    started = false;
    std::vector<std::string> args;
    if (asNobody)
        args = {Runuser(), "-u", "nobody", "--"};
    // Immediate mode skips the shutdown checkpoint; that is fine because the callers delete the
    // data folder next.
    args.insert(args.end(), {(binDir / "pg_ctl").string(), "-D", (folder / "data").string(), "-m",
                             "immediate", "-w", "stop"});
    RunProgram(args, "/dev/null");
}
} // namespace lumar::server::test

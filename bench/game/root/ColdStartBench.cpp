// Cold start of the game executable to its first playable frame (the title screen), on a fresh data
// folder each time, with its embedded game server: headless, and windowed when a display is there
// (xvfb-run; that save has agreed to the terms). `--fixed-delta 0.5` makes each of the loading steps' fixed
// 0.5 s waits one frame, so the wall time is the start-up work itself. The counters split it at the game's
// own log lines (milliseconds from the spawn, averaged over the iterations).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/SqlitePrefsBackend.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// Where the log says a phase ended; the counter is named after it.
struct Marker
{
    const char* counter;
    const char* text;
};

constexpr Marker kMarkers[] = {
    {"server_up_ms", "game server: embedded on"},
    {"engine_ready_ms", ": data folder "},
    {"boot_done_ms", "boot: "},
    {"version_sent_ms", "account/versioncheck/"},
    {"login_sent_ms", "account/login/"},
    {"signed_in_ms", "\"token\""},
    {"step0_ms", "game root: step 0 done"},
    {"step1_ms", "game root: step 1 done"},
    {"title_ms", "title screen reached"},
};

// Milliseconds since local midnight, as the log's "[HH:MM:SS.mmm]" stamps count.
double LocalMillisOfDay(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    return ((local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec) * 1000.0 + static_cast<double>(ms);
}

// The stamp of a log line "[HH:MM:SS.mmm] ...", or -1.
double StampOf(std::string_view line)
{
    int h = 0, m = 0, s = 0, ms = 0;
    if (line.size() < 14 || std::sscanf(line.data(), "[%d:%d:%d.%d]", &h, &m, &s, &ms) != 4)
        return -1.0;
    return ((h * 60.0 + m) * 60.0 + s) * 1000.0 + ms;
}

struct Run
{
    double wallMs = 0.0;
    std::vector<double> markerMs; // -1 when the line never came
    int exitCode = -1;
};

// Runs the game once on a fresh data folder and returns its timings.
Run RunOnce(bool headless)
{
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() /
        ("lumar-cold-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(data);
    if (!headless)
    {
        // A window asks for the terms on the first start: this save has agreed to every variant.
        lumar::prefs::SqlitePrefsBackend prefs(data / "prefs.sqlite");
        prefs.Write("terms_agreement", std::string(R"({"list_agreed":[0,1,4,5]})"));
    }
    std::vector<std::string> args = {LUMAR_PROGRAM, "--exit-at-title", "--fixed-delta", "0.5"};
    if (headless)
        args.insert(args.begin() + 1, "--headless");
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string_view v = *e;
        if (v.rfind("LUMAR_DATA_DIR=", 0) != 0 && v.rfind("LUMAR_LOG_LEVEL=", 0) != 0)
            env.emplace_back(v);
    }
    env.push_back("LUMAR_DATA_DIR=" + data.string());
    env.push_back("LUMAR_LOG_LEVEL=info");
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    Run run;
    const auto startWall = std::chrono::system_clock::now();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string err;
    if (spawned == 0)
    {
        char buffer[4096];
        for (;;)
        {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            err.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(pipeFds[0]);
    run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(data);

    const double origin = LocalMillisOfDay(startWall);
    run.markerMs.assign(std::size(kMarkers), -1.0);
    std::size_t from = 0;
    while (from < err.size())
    {
        std::size_t end = err.find('\n', from);
        if (end == std::string::npos)
            end = err.size();
        const std::string_view line(err.data() + from, end - from);
        for (std::size_t i = 0; i < std::size(kMarkers); ++i)
            if (run.markerMs[i] < 0.0 && line.find(kMarkers[i].text) != std::string_view::npos)
            {
                const double stamp = StampOf(line);
                if (stamp >= 0.0)
                    run.markerMs[i] = stamp - origin;
            }
        from = end + 1;
    }
    if (run.exitCode != 0)
        std::fprintf(stderr, "lumar exited %d:\n%s\n", run.exitCode, err.c_str());
    return run;
}

void ColdStart(benchmark::State& state, bool headless)
{
    if (!headless && std::getenv("DISPLAY") == nullptr)
    {
        state.SkipWithError("needs a display (xvfb-run)");
        return;
    }
    std::vector<double> sums(std::size(kMarkers), 0.0);
    std::vector<int> seen(std::size(kMarkers), 0);
    for (auto _ : state)
    {
        const Run run = RunOnce(headless);
        if (run.exitCode != 0)
        {
            state.SkipWithError("the game did not reach the title");
            return;
        }
        state.SetIterationTime(run.wallMs / 1000.0);
        for (std::size_t i = 0; i < sums.size(); ++i)
            if (run.markerMs[i] >= 0.0)
            {
                sums[i] += run.markerMs[i];
                ++seen[i];
            }
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (seen[i] > 0)
            state.counters[kMarkers[i].counter] = sums[i] / seen[i];
}

} // namespace

BENCHMARK_CAPTURE(ColdStart, headless, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(ColdStart, windowed, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

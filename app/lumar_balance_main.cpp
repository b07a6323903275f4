// lumar-balance: the offline balance calculator on the command line, with a progress bar on stderr.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/compat/NetNumber.h"
#include "engine/core/Application.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/economy/GameFormula.h"
#include "game/tables/RefCoral.h"

namespace
{
using ExpansionMap::BalanceCalculator;

// Set by the signal handler and polled by the frame callback in main, which does the actual
// stopping.
std::atomic<bool> gInterrupted{false};

// Only stores the flag, because very little may be called from inside a signal handler; ForceStop
// is left to ordinary code.
void OnSignal(int)
{
    gInterrupted.store(true);
}

// Empty paths mean "not given": main then puts the data folder in for out, and out in for caches.
// A non-empty error outranks everything else, help included.
struct Arguments
{
    int threads = BalanceCalculator::kDefaultThreadCount;
    std::filesystem::path out;
    std::filesystem::path caches;
    bool help = false;
    std::string error;
};

void PrintHelp()
{
    std::printf(
        "Usage: lumar-balance [--threads N] [--out DIR] [--write-caches DIR]\n"
        "\n"
        "Plays the main map's economy forward level by level and writes the balance sheets (every stone\n"
        "and coral level, the initial coral values, the fish purchase costs) and the level caches.\n"
        "\n"
        "  --threads N         threads in all, sharing the table reading, the corals, the sheets' text\n"
        "                      and the fish costs (default %d)\n"
        "  --out DIR           folder of the sheets (default: the data folder, %s)\n"
        "  --write-caches DIR  content folder whose Table/main/ receives the level caches\n"
        "                      (default: DIR of --out, so the caches land in <out>/Table/main/)\n"
        "  --help              this text\n"
        "\n"
        "Variables: LUMAR_CONTENT_DIR (the tables read), LUMAR_DATA_DIR, LUMAR_LOG_LEVEL.\n"
        "Exit status: 0 done, 1 a run failed or was interrupted, 2 bad usage.\n",
        BalanceCalculator::kDefaultThreadCount,
        lumar::Application::persistentDataPathWithoutCreating().c_str());
}

// Reads up to the first error. An option that lacks its value fails its hasValue test and drops to
// the last branch, hence the wording "unknown or incomplete".
Arguments ReadArguments(int argc, char** argv)
{
    Arguments a;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h")
            a.help = true;
        else if (arg == "--threads" && hasValue)
        {
            const std::string text = argv[++i];
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            // The end pointer refuses trailing text, so "8x" fails at the x. A number too large
            // for long comes back from strtol as the largest long, which the limit of 256 refuses
            // as well.
            if (text.empty() || *end != '\0' || n < 1 || n > 256)
                a.error = "--threads takes a number from 1 to 256, not '" + text + "'";
            else
                a.threads = static_cast<int>(n);
        }
        else if (arg == "--out" && hasValue)
            a.out = argv[++i];
        else if (arg == "--write-caches" && hasValue)
            a.caches = argv[++i];
        else
            a.error = "unknown or incomplete option '" + std::string(arg) + "'";
        if (!a.error.empty())
            break;
    }
    return a;
}

// One line on stderr, redrawn in place on a terminal; elsewhere a line at every tenth of the way.
class ProgressBar
{
public:
    explicit ProgressBar(const BalanceCalculator& watched)
        : calculator(watched), terminal(isatty(STDERR_FILENO) != 0)
    {
    }

    // Safe to call far more often than it prints: unless forced, it returns early when too little
    // has changed. Both last values are updated only when a line is really drawn.
    void Draw(bool force = false)
    {
        const auto now = std::chrono::steady_clock::now();
        const auto [done, wanted] = calculator.StepsDone();
        // Nothing wanted counts as finished, which also avoids a division by zero. With 37 of 250
        // steps done, 3700 / 250 gives 14 percent.
        const int percent = wanted > 0 ? static_cast<int>(done * 100 / wanted) : 100;
        // On a terminal the limit is time, one redraw per 100 ms. Elsewhere it is the tens digit:
        // going from 19 to 20 prints a line, going from 20 to 29 does not.
        if (terminal ? (!force && now - lastDraw < std::chrono::milliseconds(100))
                     : (!force && percent / 10 == lastPercent / 10))
            return;
        lastDraw = now;
        lastPercent = percent;
        constexpr int kWidth = 30;
        // Rounds down: 14 percent fills 14 * 30 / 100 = 4 cells and leaves 26 dots, so the bar is
        // full only at 100.
        const int filled = percent * kWidth / 100;
        // On a terminal the line starts with a return and an erase to the line's end, so a shorter
        // text leaves no remains of a longer one. It has no newline, which is why it is flushed by
        // hand.
        std::fprintf(stderr, "%s[%s%s] %3d%%  corals %d/%d%s", terminal ? "\r\033[K" : "",
                     std::string(static_cast<size_t>(filled), '#').c_str(),
                     std::string(static_cast<size_t>(kWidth - filled), '.').c_str(), percent,
                     calculator.CoralFinishedCount(), calculator.CoralCount(), terminal ? "" : "\n");
        std::fflush(stderr);
    }

    // Forces a last draw past the limits, so the final state is shown even right after another
    // redraw, then ends the line that was being redrawn in place.
    void Finish()
    {
        Draw(true);
        if (terminal)
            std::fputc('\n', stderr);
    }

private:
    const BalanceCalculator& calculator;
    bool terminal;
    std::chrono::steady_clock::time_point lastDraw{};
    // Division truncates toward zero, so -1 / 10 is 0 and equals the tens of 0 to 9 percent: away
    // from a terminal, the first unforced line comes at 10 percent or later.
    int lastPercent = -1;
};
// The coral list and the multi-coral total, as the tool's screen shows them.
void PrintCorals(const BalanceCalculator& calculator)
{
    const std::string maxLevel = lumar::compat::FormatN0(ExpansionMap::GameFormula::coral_maxLevel());
    for (const ExpansionMap::RefCoral& row : ExpansionMap::RefCoral::FindAll())
    {
        std::printf("c [%d] (%s/%s) [sec : %g] \n", row.idx,
                    lumar::compat::FormatN0(calculator.CoralLevelReached(row.idx)).c_str(), maxLevel.c_str(),
                    static_cast<double>(calculator.CoralDurationMs(row.idx)) / 1000.0);
    }
    std::printf("total : %.2f sec\ncompleted coral : %d/%d\n", calculator.GlobalSeconds(),
                calculator.CoralFinishedCount(), calculator.CoralCount());
}
} // namespace

int main(int argc, char** argv)
{
    const Arguments arguments = ReadArguments(argc, argv);
    if (!arguments.error.empty())
    {
        std::fprintf(stderr, "lumar-balance: %s (see --help)\n", arguments.error.c_str());
        return 2;
    }
    if (arguments.help)
    {
        PrintHelp();
        return 0;
    }

    const std::filesystem::path out =
        arguments.out.empty() ? lumar::Application::persistentDataPath() : arguments.out;
    // Resolved after out, since the caches follow --out when they have no folder of their own.
    const std::filesystem::path caches = arguments.caches.empty() ? out : arguments.caches;

    const auto started = std::chrono::steady_clock::now();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    BalanceCalculator calculator(out, caches, nullptr, arguments.threads);
    calculator.threadCount = arguments.threads;
    ProgressBar bar(calculator);
    bool stopped = false;
    const auto frame = [&]
    {
        // The flag stays set once a signal has come, so stopped keeps ForceStop to a single call.
        // It also decides the exit message and status further down.
        if (gInterrupted.load() && !stopped)
        {
            stopped = true;
            calculator.ForceStop();
        }
        bar.Draw();
    };

    const bool ok = calculator.RunAll(calculator.threadCount, frame);
    bar.Finish();
    // Printed for interrupted and failed runs too, so that the corals that did finish can be seen.
    PrintCorals(calculator);

    // Tested before the failures, so an interrupted run is reported as interrupted whatever RunAll
    // returned.
    if (stopped)
    {
        std::fprintf(stderr,
                     "lumar-balance: interrupted; the corals finished before the stop were written\n");
        return 1;
    }
    if (!ok || calculator.FailureCount() > 0)
    {
        std::fprintf(stderr, "lumar-balance: %d run(s) or file(s) failed (see the log above)\n",
                     calculator.FailureCount());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "lumar-balance: done in %.2f s; sheets in %s, caches in %s\n", seconds, out.c_str(),
                 (caches / "Table" / "main").c_str());
    return 0;
}

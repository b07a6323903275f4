#include "engine/platform/QuitSignals.h"

#include <csignal>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace lumar::platform
{

namespace
{

volatile std::sig_atomic_t gReceived = 0;

extern "C" void OnQuitSignal(int signal)
{
    gReceived = signal;
}

void Install(int signal)
{
    if (signal == SIGHUP)
    {
        // Started under nohup: the terminal closing is to leave the game running.
        struct sigaction current = {};
        if (sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            return;
    }
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND; // the next one takes the default action
    sigaction(signal, &action, nullptr);
}

} // namespace

int QuitSignals::AttachToEngine(Engine& engine)
{
    Install(SIGINT);
    Install(SIGTERM);
    Install(SIGHUP); // the terminal closed
    return engine.AddFrameHook(
        FramePhase::BeginFrame,
        [&engine]
        {
            if (gReceived != 0 && !engine.quitRequested())
            {
                Log::Milestone("quitting on signal {}", static_cast<int>(gReceived));
                engine.Quit(0);
            }
        },
        -200);
}

int QuitSignals::received()
{
    return gReceived;
}

void QuitSignals::Reset()
{
    gReceived = 0;
}

} // namespace lumar::platform

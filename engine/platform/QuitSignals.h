#pragma once

namespace lumar
{
class Engine;
}

namespace lumar::platform
{

// SIGINT, SIGTERM and SIGHUP as a request to quit: the next frame calls Engine::Quit(0), the path a
// window close takes, so components see OnApplicationQuit (the quit save). A second signal ends the
// process at once; a SIGHUP ignored at start (nohup) stays ignored. Install before SDL starts, or SDL
// keeps these signals for itself.
class QuitSignals
{
public:
    // Installs the handlers and a BeginFrame hook on `engine`; returns the hook id.
    static int AttachToEngine(Engine& engine);
    // The signal caught since the last Reset (0: none).
    static int received();
    static void Reset();
};

} // namespace lumar::platform

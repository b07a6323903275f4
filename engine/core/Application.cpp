/*
 * Answers process-wide questions by asking the running Engine, with a default for each when there
 * is none. The data folder and the version text need no Engine. The folder is worked out anew on
 * each call, so a changed override or environment variable takes effect at once.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#ifndef LUMAR_VERSION
#define LUMAR_VERSION "0.0.0"
#endif

namespace lumar
{
namespace
{
// A function-local static is built on first use, so the override can be set even during static
// initialization.
std::filesystem::path& DataOverride()
{
    static std::filesystem::path path;
    return path;
}
int fallbackFrameRate = 60;
} // namespace

void Application::Quit(int exitCode)
{
    if (Engine* e = Engine::TryInstance())
        e->Quit(exitCode);
}

bool Application::isHeadless()
{
    Engine* e = Engine::TryInstance();
    return e && e->headless();
}

bool Application::isFocused()
{
    Engine* e = Engine::TryInstance();
    // Without an Engine the application counts as focused.
    return !e || e->applicationFocused();
}

std::filesystem::path Application::persistentDataPath()
{
    std::filesystem::path path = persistentDataPathWithoutCreating();
    // The error code keeps a failure from throwing; it is logged and the path is returned anyway.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec)
        Log::Error("cannot create the data folder {}: {}", path.string(), ec.message());
    return path;
}

std::filesystem::path Application::persistentDataPathWithoutCreating()
{
    std::filesystem::path path = DataOverride();
    if (path.empty())
    {
        // A variable that is set but empty counts as unset.
        if (const char* dir = std::getenv("LUMAR_DATA_DIR"); dir && *dir)
            path = dir;
        else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            path = std::filesystem::path(xdg) / "lumar";
        else if (const char* home = std::getenv("HOME"); home && *home)
            path = std::filesystem::path(home) / ".local" / "share" / "lumar";
        else
            path = std::filesystem::current_path() / "lumar-data";
    }
    return path;
}

void Application::SetPersistentDataPath(std::filesystem::path path)
{
    DataOverride() = std::move(path);
}

const std::string& Application::version()
{
    static const std::string text = LUMAR_VERSION;
    return text;
}

int Application::targetFrameRate()
{
    Engine* e = Engine::TryInstance();
    return e ? e->targetFrameRate() : fallbackFrameRate;
}

void Application::SetTargetFrameRate(int fps)
{
    // Stored even while an Engine runs, so the value remains available without one.
    fallbackFrameRate = fps;
    if (Engine* e = Engine::TryInstance())
        e->SetTargetFrameRate(fps);
}
} // namespace lumar

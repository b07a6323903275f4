#pragma once

#include <filesystem>
#include <string>

namespace lumar
{
// Process-wide application facts and requests.
class Application
{
public:
    // Asks the running Engine to stop after the current frame.
    static void Quit(int exitCode = 0);
    static bool isHeadless();
    static bool isFocused();
    // Folder for the player's files: $LUMAR_DATA_DIR, else $XDG_DATA_HOME/lumar, else
    // ~/.local/share/lumar. Created on first use. A test may set its own.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path); // empty: back to the default
    // The folder persistentDataPath() gives, without creating it (help texts).
    static std::filesystem::path persistentDataPathWithoutCreating();
    // Game version text ("0.1.0").
    static const std::string& version();
    // Frame rate the loop aims for (see Engine::SetTargetFrameRate).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};
} // namespace lumar

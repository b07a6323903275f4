#pragma once

#include <cstdint>

namespace ExpansionMap
{

// Facts about the platform the game runs on.
class PlatformUtil
{
public:
    PlatformUtil() = delete;

    // True in a developer build (the desktop counterpart of running inside the engine's editor):
    // editor defaults of the run-time options, the test login id file, the developer checks.
    static bool IsEditor();

    // The platform type sent with server requests: 1 and 2 the two phone platforms, 3 developer build,
    // 0 any other platform (a player's desktop build).
    static std::uint8_t GetCurrentDevicePlatformType();
};

} // namespace ExpansionMap

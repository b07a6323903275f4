#pragma once

#include <string>

namespace lumar::platform
{

// The system copy buffer: SDL's clipboard while a window's video system runs, else a buffer of
// this process (headless runs and tests).
class Clipboard
{
public:
    static std::string Get();
    static void Set(const std::string& text);
};

} // namespace lumar::platform

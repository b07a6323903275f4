#pragma once

#include <string>
#include <string_view>

namespace lumar::platform
{

// The system clipboard (UTF-8 text) while SDL's video system runs; otherwise (headless runs, tests) a
// clipboard held in memory by the process.
class Clipboard
{
public:
    static std::string GetText();
    static void SetText(std::string_view utf8);
};

} // namespace lumar::platform

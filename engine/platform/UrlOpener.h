#pragma once

#include <string>
#include <string_view>

namespace lumar::platform
{

// Opens web pages, store pages and "mailto:" addresses with the desktop's opener (the setting
// "desktop.url_opener", "xdg-open" by default), started directly with the address as its only
// argument, never through a shell. Only http, https and mailto addresses without spaces or control
// characters are opened.
class UrlOpener
{
public:
    // True when the address may be opened.
    static bool IsOpenable(std::string_view url);
    // Starts the opener and returns at once; false (logged) when the address is refused or the
    // opener could not start. The opener's own outcome is not waited for.
    static bool Open(std::string_view url);
};

} // namespace lumar::platform

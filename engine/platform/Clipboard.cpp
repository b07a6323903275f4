#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace lumar::platform
{

namespace
{
std::string& Held()
{
    static std::string text;
    return text;
}

bool SystemClipboard()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
} // namespace

std::string Clipboard::GetText()
{
    if (!SystemClipboard())
        return Held();
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void Clipboard::SetText(std::string_view utf8)
{
    Held() = std::string(utf8);
    if (SystemClipboard())
        SDL_SetClipboardText(Held().c_str());
}

} // namespace lumar::platform

/*
 * Passes text to and from SDL's clipboard while SDL video is initialised, and otherwise uses a
 * string held in this process.
 */
#include "engine/platform/Clipboard.h"

#include <SDL2/SDL.h>

namespace lumar::platform
{
namespace
{

std::string& LocalBuffer()
{
    static std::string buffer;
    return buffer;
}

bool HasVideo()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string Clipboard::Get()
{
    if (!HasVideo())
        return LocalBuffer();
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    // SDL_GetClipboardText returns an allocated copy that the caller must free.
    SDL_free(text);
    return result;
}

void Clipboard::Set(const std::string& text)
{
    // Written in both cases, so Get still has this text once video has shut down.
    LocalBuffer() = text;
    if (HasVideo())
        SDL_SetClipboardText(text.c_str());
}

} // namespace lumar::platform

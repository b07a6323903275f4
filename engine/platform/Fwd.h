#pragma once

// Forward declarations of the window, input, screen and clipboard; include the full header where a type is
// used.
namespace lumar::platform
{
class Clipboard;
class Input;
class Screen;
struct Touch;
class Window;
} // namespace lumar::platform

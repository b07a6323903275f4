#pragma once

// Forward declarations of fonts; include the full header where a type is used.
namespace lumar::text
{
class Font;
class FontLibrary;
} // namespace lumar::text

#pragma once

#include <glm/vec2.hpp>

namespace ExpansionMap::PrimaryPointer
{

// The primary pointer is the first touch of the frame (the mouse is touch 0).
// True while it is pressed (began, moved or stationary this frame).
bool IsHeld();
// True in the frame it is lifted.
bool IsReleased();
// Its position in screen pixels (y up); the mouse position without any touch.
glm::vec2 Position();
// Touches on the screen this frame, lifted ones excluded.
int HeldCount();

} // namespace ExpansionMap::PrimaryPointer

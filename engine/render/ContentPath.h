#pragma once

#include <string>

namespace lumar::render
{

// Full path of a content file: the resources root joined with a relative path ("Shaders/LowPoly.shader").
std::string ContentFile(const std::string& relative);

} // namespace lumar::render

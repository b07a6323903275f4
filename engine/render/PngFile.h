#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace lumar::render
{

// Writes an RGB or RGBA picture as PNG. Returns false and fills error (when given) on any failure;
// a partly written file is removed.
bool WritePng(const std::string& path, const Image& image, std::string* error = nullptr);

// Reads a PNG of any bit depth or colour type as 8-bit RGBA (or RGB when it has no alpha).
// Returns nothing and fills error on a missing or corrupt file.
std::optional<Image> ReadPng(const std::string& path, std::string* error = nullptr);

} // namespace lumar::render

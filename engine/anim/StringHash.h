#pragma once

#include <string_view>

namespace lumar::anim
{

// Stable 32-bit hash of a name (CRC-32); state hashes are of "layer.state" and of the short name.
int StringToHash(std::string_view text);

} // namespace lumar::anim

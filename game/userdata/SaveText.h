#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// The save writer's text: the same characters as the JSON library's pretty print with a four-space
// indent (dump(4)), written with a fast path for plain ASCII strings and integers. Throws as dump does
// for a string that is not UTF-8.
std::string PrettySaveText(const nlohmann::ordered_json& json);

} // namespace ExpansionMap

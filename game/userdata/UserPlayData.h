#pragma once

#include <cstdint>
#include <string>

namespace ExpansionMap
{

// One map's play data as the game server holds it: the map's server index, the compressed and
// encoded save text, and the server's time stamp.
struct UserPlayData
{
    int32_t tank_id = 0;
    std::string playdata;
    int64_t timestamp = 0;
};

} // namespace ExpansionMap

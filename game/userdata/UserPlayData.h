#pragma once

#include "game/protocol/Records.h"

namespace ExpansionMap
{

// One map's play data as the game server holds it: the map's server index, the compressed and
// encoded save text, and the server's time stamp.
using UserPlayData = Protocol::UserPlayData;

} // namespace ExpansionMap

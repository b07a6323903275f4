#pragma once

#include <cstdint>
#include <string>

namespace ExpansionMap::standin
{

// Stand-in of the account the server hands out at login: only what the game root reads.
struct Account
{
    std::uint8_t player_role = 0;    // 1 tester, 99 cheat role
    std::string runtimeClientOption; // server-given JSON text, may be empty

    bool IsTester() const { return player_role == 1 || player_role == 99; }
};

} // namespace ExpansionMap::standin

#pragma once

namespace ExpansionMap
{
class CUser;

// The cheat user of the master permission and of a GOD account: the master-user flags, every fish
// unlocked and the largest vitality.
class CheatUtil
{
public:
    static void MakeCheatUser(CUser& user);
};

} // namespace ExpansionMap

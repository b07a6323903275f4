#pragma once

#include "game/userdata/standin/Account.h"

namespace ExpansionMap::standin
{

// Stand-in of the holder of the signed-in account (offline play: a default account).
class UserContainer
{
public:
    static UserContainer& Instance();
    Account account;
};

} // namespace ExpansionMap::standin

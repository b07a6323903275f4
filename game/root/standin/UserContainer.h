#pragma once

#include "game/net/protocol/Records.h"

namespace ExpansionMap::standin
{

using Account = Protocol::Account;

// Stand-in of the holder of the signed-in account (offline play: a default account).
class UserContainer
{
public:
    static UserContainer& Instance();
    Account account;
};

} // namespace ExpansionMap::standin

#pragma once

#include "game/base/CSingleton.h"
#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// The signed-in player's account, kept from the login (online or offline) until the game loading
// creates the player object from it. Created, with an empty account, on first use.
class UserContainer : public CSingleton<UserContainer>
{
public:
    // The account becomes the acknowledgement's user; its run-time client options are read later.
    void UpdateUser(const Protocol::LoginAck& ack) { account = ack.user; }

    Protocol::Account account;
};

} // namespace ExpansionMap

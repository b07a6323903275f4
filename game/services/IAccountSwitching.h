#pragma once

#include <string_view>

#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// What the social manager sets off on other floors when a link finds another account.
class IAccountSwitching
{
public:
    static constexpr std::string_view kServiceName = "IAccountSwitching";
    virtual ~IAccountSwitching() = default;

    // The data-conflict popup for a link that found another account.
    virtual void ShowDataConflict(const Protocol::LinkAccountAck& ack) = 0;
    // Restarts the game on the freshly stored data, once the other account's data is the local save.
    virtual void ReloadGame() = 0;
};

} // namespace ExpansionMap

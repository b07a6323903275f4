#pragma once

#include <functional>
#include <string_view>

namespace ExpansionMap
{

// A ping of the game server, to learn that it is reachable before offering what needs it.
class IServerPing
{
public:
    static constexpr std::string_view kServiceName = "IServerPing";
    virtual ~IServerPing() = default;

    // Pings the game server as the player's own request and calls back on its answer only (an
    // unreachable server never calls back); called when the player asks for a hidden-fish shuffle.
    virtual void Ping(std::function<void()> onAnswer) = 0;
};

} // namespace ExpansionMap

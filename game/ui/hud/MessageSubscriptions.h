#pragma once

#include <utility>
#include <vector>

#include "engine/core/Weak.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/MessageHandlerRegistry.h"

namespace ExpansionMap
{

class CUser;

// Game-message handlers a screen registers on the current player, removed together (on Clear or
// when the subscriptions end) unless the player is gone already.
class MessageSubscriptions
{
public:
    MessageSubscriptions() = default;
    MessageSubscriptions(const MessageSubscriptions&) = delete;
    MessageSubscriptions& operator=(const MessageSubscriptions&) = delete;
    ~MessageSubscriptions() { Clear(); }

    // Registers on the current player; false (nothing registered) when there is none.
    bool Add(GAME_MESSAGE message, GameMessageHandler handler);
    void Clear();
    bool empty() const { return ids.empty(); }

private:
    lumar::Weak<CUser> owner;
    std::vector<std::pair<GAME_MESSAGE, MessageHandlerRegistry::HandlerId>> ids;
};

} // namespace ExpansionMap

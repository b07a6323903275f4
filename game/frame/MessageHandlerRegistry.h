#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

// The handler registry of the game-message bus, owned by the player object: per message an
// ordered list of handlers, called synchronously in registration order. A dispatch works on the
// list as it was when the dispatch started, so handlers registered or removed meanwhile take
// effect from the next send. A handler may send further messages (they run depth first). An
// exception thrown by a handler ends the dispatch and reaches the sender.
class MessageHandlerRegistry
{
public:
    // Identifies one registration; the same callable registered twice gets two ids.
    using HandlerId = std::uint64_t;

    // Appends the handler to the message's list; returns its registration id.
    HandlerId RegisterMessageHandler(GAME_MESSAGE message, GameMessageHandler callback);

    // Removes that registration; an unknown id changes nothing and returns false.
    bool UnregisterMessageHandler(GAME_MESSAGE message, HandlerId id);

    // Calls every handler of the message in registration order with `args`; nothing when none.
    void HandleMessage(GAME_MESSAGE message, const GameMessageArgs& args) const;

    // Whether a registration for the message was ever made (an entry exists from then on).
    bool HasEntry(GAME_MESSAGE message) const;

    // The number of handlers currently registered for the message.
    std::size_t HandlerCount(GAME_MESSAGE message) const;

    // Drops every registration.
    void Clear();

private:
    struct Registration
    {
        HandlerId id;
        GameMessageHandler callback;
    };
    using HandlerList = std::vector<Registration>;

    static std::size_t Slot(GAME_MESSAGE message);

    // Copy-on-write: a dispatch holds the list it started with while registrations replace it.
    std::array<std::shared_ptr<const HandlerList>, kGameMessageCount> m_Handlers{};
    HandlerId m_NextId = 1;
};

} // namespace ExpansionMap

/*
 * Keeps one handler list per message in an array indexed by the message's number, and treats a
 * published list as immutable. Registering and unregistering copy the list, change the copy and
 * swap it in, while a dispatch walks the list it took at its start. No lock guards the array, so
 * calls must not overlap across threads.
 */
#include "game/frame/MessageHandlerRegistry.h"

#include <stdexcept>
#include <string>

namespace ExpansionMap
{

const GameMessageArgs& EmptyGameMessageArgs()
{
    static const GameMessageArgs kEmpty;
    return kEmpty;
}

std::size_t MessageHandlerRegistry::Slot(GAME_MESSAGE message)
{
    const auto value = static_cast<std::int32_t>(message);
    if (value < 0 || value >= kGameMessageCount)
    {
        throw std::out_of_range("GAME_MESSAGE value out of range: " + std::to_string(value));
    }
    return static_cast<std::size_t>(value);
}

MessageHandlerRegistry::HandlerId MessageHandlerRegistry::RegisterMessageHandler(GAME_MESSAGE message,
                                                                                 GameMessageHandler callback)
{
    auto& slot = m_Handlers[Slot(message)];
    auto next = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
    // Clear does not reset this counter, so an old id cannot match a newer registration.
    const HandlerId id = m_NextId++;
    next->push_back(Registration{id, std::move(callback)});
    slot = std::move(next);
    return id;
}

bool MessageHandlerRegistry::UnregisterMessageHandler(GAME_MESSAGE message, HandlerId id)
{
    auto& slot = m_Handlers[Slot(message)];
    if (!slot)
    {
        return false;
    }
    for (auto it = slot->rbegin(); it != slot->rend(); ++it)
    {
        if (it->id == id)
        {
            auto next = std::make_shared<HandlerList>(*slot);
            // Turns the reverse position into an index: with three handlers and a match on the
            // last, the distance is 3 and element 2 goes. The list stays even when it becomes
            // empty, so HasEntry remains true.
            next->erase(next->begin() + (std::distance(it, slot->rend()) - 1));
            slot = std::move(next);
            return true;
        }
    }
    return false;
}

void MessageHandlerRegistry::HandleMessage(GAME_MESSAGE message, const GameMessageArgs& args) const
{
    // Holding the list keeps it alive and unchanged while handlers register or unregister.
    const std::shared_ptr<const HandlerList> snapshot = m_Handlers[Slot(message)];
    if (!snapshot)
    {
        return;
    }
    for (const Registration& registration : *snapshot)
    {
        // Calling an empty std::function would throw std::bad_function_call, so it is skipped,
        // though HandlerCount still counts it.
        if (registration.callback)
        {
            registration.callback(args);
        }
    }
}

bool MessageHandlerRegistry::HasEntry(GAME_MESSAGE message) const
{
    return static_cast<bool>(m_Handlers[Slot(message)]);
}

std::size_t MessageHandlerRegistry::HandlerCount(GAME_MESSAGE message) const
{
    const auto& slot = m_Handlers[Slot(message)];
    return slot ? slot->size() : 0;
}

void MessageHandlerRegistry::Clear()
{
    for (auto& slot : m_Handlers)
    {
        slot.reset();
    }
}

} // namespace ExpansionMap

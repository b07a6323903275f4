/*
 * Remembers the ids of handlers registered on one player so that they can be removed together.
 */
#include "game/ui/hud/MessageSubscriptions.h"

#include "game/userdata/CUser.h"

namespace ExpansionMap
{

bool MessageSubscriptions::Add(GAME_MESSAGE message, GameMessageHandler handler)
{
    CUser* user = CUser::Current();
    if (user == nullptr || user->isDestroyed())
        return false;
    // Ids are valid only on the player that issued them, so a change of player drops the old ones
    // before the new owner is stored.
    if (owner.get() != user)
    {
        Clear();
        owner = user;
    }
    ids.emplace_back(message, user->RegisterMessageHandler(message, std::move(handler)));
    return true;
}

void MessageSubscriptions::Clear()
{
    if (CUser* user = owner.get(); user != nullptr && !user->isDestroyed())
    {
        for (const auto& [message, id] : ids)
            user->UnregisterMessageHandler(message, id);
    }
    ids.clear();
    owner = {};
}

} // namespace ExpansionMap

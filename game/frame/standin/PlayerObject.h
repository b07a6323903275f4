#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/frame/MessageHandlerRegistry.h"

namespace ExpansionMap::standin
{

// Stand-in of the account the server hands out at login: only what the game root reads.
struct Account
{
    std::uint8_t player_role = 0;    // 1 tester, 99 cheat role
    std::string runtimeClientOption; // server-given JSON text, may be empty

    bool IsTester() const { return player_role == 1 || player_role == 99; }
};

// Stand-in of the holder of the signed-in account (offline play: a default account).
class UserContainer
{
public:
    static UserContainer& Instance();
    Account account;
};

// Stand-in of the player object: only the message-handler registry of the bus, the account and
// the save request. The real player object owns a MessageHandlerRegistry the same way.
class CUser : public lumar::Component
{
public:
    void Initialize(const Account& account_);

    MessageHandlerRegistry::HandlerId RegisterMessageHandler(GAME_MESSAGE message, GameMessageHandler callback)
    {
        return handlers.RegisterMessageHandler(message, std::move(callback));
    }
    bool UnregisterMessageHandler(GAME_MESSAGE message, MessageHandlerRegistry::HandlerId id)
    {
        return handlers.UnregisterMessageHandler(message, id);
    }
    void HandleMessage(GAME_MESSAGE message, const GameMessageArgs& args) { handlers.HandleMessage(message, args); }

    // Records the request; the stand-in has no records to write.
    void Save(bool immediately);

    Account account;
    MessageHandlerRegistry handlers;
    int saveRequests = 0;      // Save(false) calls
    int immediateSaves = 0;    // Save(true) calls
};

} // namespace ExpansionMap::standin

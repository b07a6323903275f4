#pragma once

#include "engine/core/Component.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CUser;

// The unlock-action recorder on the player object: stores every reported unlock action in the current
// map's unlock progress. The composition root registers it before the fish-unlock manager, so the
// unlock check always sees the stored value. Reports sent before Initialize are lost.
class CActionManager : public lumar::Component
{
public:
    // Keeps the user and registers the handlers.
    void Initialize(CUser& owner);
    void RegisterHandlers();
    // FISH_UNLOCK_ACTION: the stored counter of the action's identity grows by 1.
    void OnRecordUserAction(const GameMessageArgs& args);
    // FISH_UNLOCK_ACTION_OVERWRITE: the stored counter takes the reported value.
    void OnRecordUserActionOverwrite(const GameMessageArgs& args);

    CUser* user = nullptr;
};

} // namespace ExpansionMap

/*
 * Feeds the current player's unlock progress from two bus messages, one that makes a stored
 * counter grow and one that replaces it. Both handlers take the action from argument 0 and use the
 * user pointer without a null check, so Initialize has to run first.
 */
#include "game/progression/CActionManager.h"

#include "game/frame/GAME_MESSAGE.h"
#include "game/userdata/CUser.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap
{

void CActionManager::Initialize(CUser& owner)
{
    // Stored before registering, because RegisterHandlers goes through this pointer.
    user = &owner;
    RegisterHandlers();
}

void CActionManager::RegisterHandlers()
{
    user->RegisterMessageHandler(GAME_MESSAGE::FISH_UNLOCK_ACTION,
                                 [this](const GameMessageArgs& args) { OnRecordUserAction(args); });
    user->RegisterMessageHandler(GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE,
                                 [this](const GameMessageArgs& args) { OnRecordUserActionOverwrite(args); });
}

void CActionManager::OnRecordUserAction(const GameMessageArgs& args)
{
    user->userData().unlockManagement.unlockProgress.RecordActionIncrement(
        GetGameMessageArg<UnlockAction>(args, 0));
}

void CActionManager::OnRecordUserActionOverwrite(const GameMessageArgs& args)
{
    user->userData().unlockManagement.unlockProgress.RecordActionOverwrite(
        GetGameMessageArg<UnlockAction>(args, 0));
}

} // namespace ExpansionMap

/*
 * Turns pause and quit events of the application into an immediate save through CUser, but not
 * until a message has reported that loading finished.
 */
#include "game/userdata/CUserSaveManager.h"

#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CUserSaveManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::USER_LOAD_FINISHED,
                                 [this](const GameMessageArgs&) { OnUserLoadFinished(); });
}

void CUserSaveManager::Save()
{
    // Saving earlier could replace stored records with ones not loaded yet.
    if (isUserDataLoaded && user != nullptr)
        user->Save(true);
}

void CUserSaveManager::OnApplicationPause(bool paused)
{
    if (paused)
        Save();
}

void CUserSaveManager::OnApplicationQuit()
{
    Save();
}

} // namespace ExpansionMap
